inherited frmOrderItem_Browse: TfrmOrderItem_Browse
  Caption = '订单明细查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      object lblProductId: TsLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '商品'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object cbbProductId: TsComboBox
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblQuantity: TsLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '数量'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtQuantity: TsCurrencyEdit
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0'
        DecimalPlaces = 0
        Hint = ''
        ShowHint = False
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
      object lblDiscount: TsLabel
        Left = 239
        Top = 44
        Width = 70
        Height = 12
        Caption = '折扣'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtDiscount: TsCurrencyEdit
        Left = 325
        Top = 41
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        DecimalPlaces = 2
        Hint = ''
        ShowHint = False
      end
    end
  end
end
