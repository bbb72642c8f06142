inherited frmCategory_Browse: TfrmCategory_Browse
  Caption = '商品类别查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      object lblCategoryName: TsLabel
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
      object edtCategoryName: TsEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblRemark: TsLabel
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
      object edtRemark: TsEdit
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
