inherited frmOrders_Input: TfrmOrders_Input
  Left = 328
  Top = 164
  Caption = '订单'
  ClientHeight = 371
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改订单。'
      end
    end
  end
  object pgc1: TsPageControl
    Left = 0
    Top = 42
    Width = 449
    Height = 290
    Align = alClient
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
    OnChange = pgc1Change
    object tsOrders: TsTabSheet
      Caption = '订单'
      object lblOrderNo: TsLabel
        Left = 20
        Top = 11
        Width = 70
        Height = 12
        Caption = '订单号'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtOrderNo: TsEdit
        Left = 106
        Top = 8
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblCustomerId: TsLabel
        Left = 243
        Top = 11
        Width = 70
        Height = 12
        Caption = '客户'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object cbbCustomerId: TsComboBox
        Left = 329
        Top = 8
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
        ItemIndex = -1
      end
      object lblOrderDate: TsLabel
        Left = 20
        Top = 36
        Width = 70
        Height = 12
        Caption = '订单日期'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtOrderDate: TsDateEdit
        Left = 106
        Top = 33
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblShipped: TsLabel
        Left = 243
        Top = 36
        Width = 70
        Height = 12
        Caption = '已发货'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object chkShipped: TsCheckBox
        Left = 329
        Top = 33
        Width = 121
        Height = 17
        Caption = '已发货'
        Hint = ''
        ShowHint = False
      end
      object lblShippedAt: TsLabel
        Left = 20
        Top = 61
        Width = 70
        Height = 12
        Caption = '发货时间'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtShippedAt: TsDateEdit
        Left = 106
        Top = 58
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblRemark: TsLabel
        Left = 243
        Top = 61
        Width = 70
        Height = 12
        Caption = '备注'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object mmoRemark: TsMemo
        Left = 329
        Top = 58
        Width = 121
        Height = 89
        Hint = ''
        ShowHint = False
      end
    end
    object tsOrderItem: TsTabSheet
      Caption = '订单明细'
      object dbgrdOrderItem: TDBGrid
        Left = 0
        Top = 26
        Width = 441
        Height = 217
        Align = alClient
        DataSource = dsOrderItem
        PopupMenu = pmRelation
        TabOrder = 0
        TitleFont.Charset = DEFAULT_CHARSET
        TitleFont.Color = clWindowText
        TitleFont.Height = -11
        TitleFont.Name = 'Tahoma'
        TitleFont.Style = []
        OnDblClick = actEditExecute
      end
      object stat_OrderItem: TsStatusBar
        Left = 0
        Top = 324
        Width = 493
        Height = 19
        Panels = <
          item
            Width = 200
          end
          item
            Width = 200
          end>
      end
      object tlbOrderItem: TsToolBar
        Left = 0
        Top = 0
        Width = 441
        Height = 26
        AutoSize = True
        ButtonHeight = 26
        ButtonWidth = 27
        Caption = 'tlbOrderItem'
        Flat = True
        Images = ilRelation
        TabOrder = 1
        object btnRefreshOrderItem: TToolButton
          Left = 0
          Top = 2
          Action = actRefresh
        end
        object btnAddOrderItem: TToolButton
          Left = 27
          Top = 2
          Action = actAdd
        end
        object btnEditOrderItem: TToolButton
          Left = 54
          Top = 2
          Action = actEdit
        end
        object btnDelOrderItem: TToolButton
          Left = 81
          Top = 2
          Action = actDel
        end
        object btnExportToXlsOrderItem: TToolButton
          Left = 108
          Top = 2
          Action = actExportToXls
        end
        object btnCopyOrderItem: TToolButton
          Left = 135
          Top = 2
          Action = actCopy
        end
      end
    end
  end
  object qryOrderItem: TADOQuery
    AfterScroll = qryOrderItemAfterScroll
    Parameters = <>
    Left = 20
    Top = 152
  end
  object dsOrderItem: TDataSource
    DataSet = qryOrderItem
    Left = 64
    Top = 152
  end
  object ilRelation: TImageList
    Height = 20
    Width = 20
    Left = 40
    Top = 292
  end
  object pmRelation: TPopupMenu
    Images = ilRelation
    Left = 6
    Top = 292
    object mniRefresh: TMenuItem
      Action = actRefresh
    end
    object mniN2: TMenuItem
      Caption = '-'
    end
    object mniAdd: TMenuItem
      Action = actAdd
    end
    object mniEdit: TMenuItem
      Action = actEdit
    end
    object mniDel: TMenuItem
      Action = actDel
    end
    object mniExportToExcel: TMenuItem
      Action = actExportToXls
    end
    object mniCopy: TMenuItem
      Action = actCopy
    end
  end
  object actlstRelation: TActionList
    Images = ilRelation
    Left = 116
    Top = 164
    object actRefresh: TAction
      Caption = '刷新(&R)'
      ImageIndex = 0
      OnExecute = actRefreshExecute
    end
    object actAdd: TAction
      Caption = '添加(&N)'
      ImageIndex = 1
      OnExecute = actAddExecute
    end
    object actEdit: TAction
      Caption = '修改(&E)'
      ImageIndex = 2
      OnExecute = actEditExecute
    end
    object actDel: TAction
      Caption = '删除(&D)'
      ImageIndex = 3
      OnExecute = actDelExecute
    end
    object actExportToXls: TAction
      Caption = '导出Excel(&X)'
      ImageIndex = 7
      OnExecute = actExportToXlsExecute
    end
    object actCopy: TAction
      Caption = '复制(&C)'
      ImageIndex = 6
      OnExecute = actCopyExecute
    end
  end
end
