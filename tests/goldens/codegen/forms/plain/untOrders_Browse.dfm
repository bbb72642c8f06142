inherited frmOrders_Browse: TfrmOrders_Browse
  Caption = '订单查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TPanel
    inherited grp1: TGroupBox
      Height=165
      object lblOrderNo: TLabel
        Left = 16
        Top = 19
        Width = 70
        Height = 12
        Caption = '订单号'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtOrderNo: TEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblCustomerId: TLabel
        Left = 239
        Top = 19
        Width = 70
        Height = 12
        Caption = '客户'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object cbbCustomerId: TComboBox
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblOrderDate: TLabel
        Left = 16
        Top = 44
        Width = 70
        Height = 12
        Caption = '订单日期'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtOrderDate: TRzDateTimeEdit
        Left = 102
        Top = 41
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
      object lblShipped: TLabel
        Left = 239
        Top = 44
        Width = 70
        Height = 12
        Caption = '已发货'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object chkShipped: TCheckBox
        Left = 325
        Top = 41
        Width = 121
        Height = 17
        Caption = '已发货'
        Hint = ''
        ShowHint = False
      end
      object lblShippedAt: TLabel
        Left = 16
        Top = 69
        Width = 70
        Height = 12
        Caption = '发货时间'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtShippedAt: TRzDateTimeEdit
        Left = 102
        Top = 66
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
      object lblRemark: TLabel
        Left = 239
        Top = 69
        Width = 70
        Height = 12
        Caption = '备注'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object mmoRemark: TMemo
        Left = 325
        Top = 66
        Width = 121
        Height = 89
        Hint = ''
        ShowHint = False
      end
    end
  end
end
