inherited frmAuditLog_Browse: TfrmAuditLog_Browse
  Caption = '日志查询'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      object lblMessage: TsLabel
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
      object edtMessage: TsEdit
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
