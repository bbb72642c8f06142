inherited frmProduct_Browse: TfrmProduct_Browse
  Caption = '商品查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      object lblProductName: TLabel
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
      object edtProductName: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblCategoryId: TLabel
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
      object cbbCategoryId: TComboBox
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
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
      object lblDiscontinued: TLabel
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
      object chkDiscontinued: TCheckBox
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
