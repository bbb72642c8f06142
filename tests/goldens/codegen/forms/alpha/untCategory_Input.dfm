inherited frmCategory_Input: TfrmCategory_Input
  Left = 328
  Top = 164
  Caption = '商品类别'
  ClientHeight = 371
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改商品类别。'
      end
    end
  end
  object lblCategoryName: TsLabel
    Left = 20
    Top = 57
    Width = 70
    Height = 12
    Caption = '类别名称'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtCategoryName: TsEdit
    Left = 106
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
  end
  object lblRemark: TsLabel
    Left = 243
    Top = 57
    Width = 70
    Height = 12
    Caption = '备注'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtRemark: TsEdit
    Left = 329
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
  end
end
