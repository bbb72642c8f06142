inherited frmCategory_Browse: TfrmCategory_Browse
  Caption = '商品类别查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      object lblCategoryName: TLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '类别名称'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCategoryName: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblRemark: TLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '备注'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtRemark: TEdit
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
    end
  end
end
