inherited frmOrderItem_Browse: TfrmOrderItem_Browse
  Caption = '订单明细查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      object lblProductId: TLabel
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
      object cbbProductId: TComboBox
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblQuantity: TLabel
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
      object edtQuantity: TDecimalEdit
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0'
        Decimal = Decimal0
        Hint = ''
        ShowHint = False
      end
      object lblUnitPrice: TLabel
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
      object edtUnitPrice: TDecimalEdit
        Left = 102
        Top = 41
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        Decimal = Decimal2
        Hint = ''
        ShowHint = False
      end
      object lblDiscount: TLabel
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
      object edtDiscount: TDecimalEdit
        Left = 325
        Top = 41
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        Decimal = Decimal2
        Hint = ''
        ShowHint = False
      end
    end
  end
end
