inherited frmProduct_Browse: TfrmProduct_Browse
  Caption = '商品查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      object lblProductName: TsLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '商品名称'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtProductName: TsEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblCategoryId: TsLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '类别'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object cbbCategoryId: TsComboBox
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblUnitPrice: TsLabel
        Left = 16
        Top = 44
        Width = 70
        Height = 12
        Caption = '单价'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtUnitPrice: TsCurrencyEdit
        Left = 102
        Top = 41
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        DecimalPlaces = 2
        Hint = ''
        ShowHint = False
      end
      object lblDiscontinued: TsLabel
        Left = 239
        Top = 44
        Width = 70
        Height = 12
        Caption = '停售'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object chkDiscontinued: TsCheckBox
        Left = 325
        Top = 41
        Width = 121
        Height = 17
        Caption = '停售'
        Hint = ''
        ShowHint = False
      end
    end
  end
end
