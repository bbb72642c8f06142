inherited frmCustomer_Browse: TfrmCustomer_Browse
  Caption = '客户查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      Height=133
      object lblCustomerName: TLabel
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
      object edtCustomerName: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblSex: TLabel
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
      object rgSex: TRadioGroup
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
      object lblBirthday: TLabel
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
      object edtBirthday: TRzDateTimeEdit
        Left = 102
        Top = 53
        Width = 121
        Height = 20
        CaptionTodayBtn = '今天'
        CaptionClearBtn = '清除'
        CaptionAM = '上午'
        CaptionPM = '下午'
        CaptionSet = '确定'
        ReadOnlyColor = clBtnFace
        ReadOnlyColorOnFocus = True
        HowToUseMsg = '单击鼠标左键设置小时，'#13'单击鼠标右键设置分钟，'#13'同时按住 Ctrl 键可将分钟限制在5分钟内。'
        Format = 'yyyy-mm-dd'
        EditType = etDate
        Hint = ''
        ShowHint = False
      end
      object lblPhone: TLabel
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
      object edtPhone: TEdit
        Left = 325
        Top = 53
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblIsVip: TLabel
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
      object chkIsVip: TCheckBox
        Left = 102
        Top = 78
        Width = 121
        Height = 17
        Caption = 'VIP 客户'
        Hint = ''
        ShowHint = False
      end
      object lblCreditLimit: TLabel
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
      object edtCreditLimit: TDecimalEdit
        Left = 325
        Top = 78
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        Decimal = Decimal2
        Hint = ''
        ShowHint = False
      end
      object lblCreatedAt: TLabel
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
      object edtCreatedAt: TRzDateTimeEdit
        Left = 102
        Top = 103
        Width = 121
        Height = 20
        CaptionTodayBtn = '今天'
        CaptionClearBtn = '清除'
        CaptionAM = '上午'
        CaptionPM = '下午'
        CaptionSet = '确定'
        ReadOnlyColor = clBtnFace
        ReadOnlyColorOnFocus = True
        HowToUseMsg = '单击鼠标左键设置小时，'#13'单击鼠标右键设置分钟，'#13'同时按住 Ctrl 键可将分钟限制在5分钟内。'
        Format = 'yyyy-mm-dd'
        EditType = etDate
        Hint = ''
        ShowHint = False
      end
    end
  end
end
