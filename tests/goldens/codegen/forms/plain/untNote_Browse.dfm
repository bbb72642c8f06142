inherited frmNote_Browse: TfrmNote_Browse
  Caption = '备注查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      Height=115
      object lblTitle: TLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '标题'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtTitle: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblBody: TLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '正文'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object mmoBody: TMemo
        Left = 325
        Top = 16
        Width = 121
        Height = 89
        Hint = ''
        ShowHint = False
      end
    end
  end
end
