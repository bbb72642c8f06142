inherited frmOrderItem_Input: TfrmOrderItem_Input
  Left = 328
  Top = 164
  Caption = '订单明细'
  ClientHeight = 371
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改订单明细。'
      end
    end
  end
  object lblProductId: TLabel
    Left = 20
    Top = 57
    Width = 70
    Height = 12
    Caption = '商品'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object cbbProductId: TComboBox
    Left = 106
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    ItemIndex = -1
  end
  object lblQuantity: TLabel
    Left = 243
    Top = 57
    Width = 70
    Height = 12
    Caption = '数量'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtQuantity: TDecimalEdit
    Left = 329
    Top = 54
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0'
    Decimal = Decimal0
    Hint = ''
    ShowHint = False
  end
  object lblUnitPrice: TLabel
    Left = 20
    Top = 82
    Width = 70
    Height = 12
    Caption = '单价'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtUnitPrice: TDecimalEdit
    Left = 106
    Top = 79
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0.00'
    Decimal = Decimal2
    Hint = ''
    ShowHint = False
  end
  object lblDiscount: TLabel
    Left = 243
    Top = 82
    Width = 70
    Height = 12
    Caption = '折扣'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtDiscount: TDecimalEdit
    Left = 329
    Top = 79
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0.00'
    Decimal = Decimal2
    Hint = ''
    ShowHint = False
  end
end
