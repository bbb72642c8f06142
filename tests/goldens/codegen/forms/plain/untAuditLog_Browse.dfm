inherited frmAuditLog_Browse: TfrmAuditLog_Browse
  Caption = '日志查询'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      object lblMessage: TLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '内容'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtMessage: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
    end
  end
end
