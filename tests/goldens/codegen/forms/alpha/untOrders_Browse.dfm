inherited frmOrders_Browse: TfrmOrders_Browse
  Caption = '订单查询与编辑'
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnl2: TsPanel
    inherited grp1: TsGroupBox
      Height=165
      object lblOrderNo: TsLabel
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
      object edtOrderNo: TsEdit
        Left = 102
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblCustomerId: TsLabel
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
      object cbbCustomerId: TsComboBox
        Left = 325
        Top = 16
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblOrderDate: TsLabel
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
      object edtOrderDate: TsDateEdit
        Left = 102
        Top = 41
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblShipped: TsLabel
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
      object chkShipped: TsCheckBox
        Left = 325
        Top = 41
        Width = 121
        Height = 17
        Caption = '已发货'
        Hint = ''
        ShowHint = False
      end
      object lblShippedAt: TsLabel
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
      object edtShippedAt: TsDateEdit
        Left = 102
        Top = 66
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblRemark: TsLabel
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
      object mmoRemark: TsMemo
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
