inherited frmCustomer_Browse: TfrmCustomer_Browse
  Caption = '客户查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      Height=133
      object lblCustomerName: TsLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '客户名称'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCustomerName: TsEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblSex: TsLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '性别'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object rgSex: TsRadioGroup
        Left = 325
        Top = 16
        Width = 121
        Height = 32
        Hint = ''
        ShowHint = False
        ParentShowHint = True
        Items.Strings = (
          'M'
          'F'
          )
        Caption = '性别'
        ItemIndex = -1
        Columns = 2
      end
      object lblBirthday: TsLabel
        Left = 16
        Top = 56
        Width = 70
        Height = 12
        Caption = '生日'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtBirthday: TsDateEdit
        Left = 102
        Top = 53
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblPhone: TsLabel
        Left = 239
        Top = 56
        Width = 70
        Height = 12
        Caption = '电话'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtPhone: TsEdit
        Left = 325
        Top = 53
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblIsVip: TsLabel
        Left = 16
        Top = 81
        Width = 70
        Height = 12
        Caption = 'VIP 客户'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object chkIsVip: TsCheckBox
        Left = 102
        Top = 78
        Width = 121
        Height = 17
        Caption = 'VIP 客户'
        Hint = ''
        ShowHint = False
      end
      object lblCreditLimit: TsLabel
        Left = 239
        Top = 81
        Width = 70
        Height = 12
        Caption = '信用额度'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCreditLimit: TsCurrencyEdit
        Left = 325
        Top = 78
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        DecimalPlaces = 2
        Hint = ''
        ShowHint = False
      end
      object lblCreatedAt: TsLabel
        Left = 16
        Top = 106
        Width = 70
        Height = 12
        Caption = '创建时间'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCreatedAt: TsDateEdit
        Left = 102
        Top = 103
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
    end
  end
end
