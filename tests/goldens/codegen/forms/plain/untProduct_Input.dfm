inherited frmProduct_Input: TfrmProduct_Input
  Left = 328
  Top = 164
  Caption = '商品'
  ClientHeight = 371
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改商品。'
      end
    end
  end
  object lblProductName: TLabel
    Left = 20
    Top = 57
    Width = 70
    Height = 12
    Caption = '商品名称'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtProductName: TEdit
    Left = 106
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
  end
  object lblCategoryId: TLabel
    Left = 243
    Top = 57
    Width = 70
    Height = 12
    Caption = '类别'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object cbbCategoryId: TComboBox
    Left = 329
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    ItemIndex = -1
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
  object lblDiscontinued: TLabel
    Left = 243
    Top = 82
    Width = 70
    Height = 12
    Caption = '停售'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object chkDiscontinued: TCheckBox
    Left = 329
    Top = 79
    Width = 121
    Height = 17
    Caption = '停售'
    Hint = ''
    ShowHint = False
  end
end
