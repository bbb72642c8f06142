inherited frmCustomer_Input: TfrmCustomer_Input
  Left = 328
  Top = 164
  Caption = '客户'
  ClientHeight = 371
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改客户。'
      end
    end
  end
  object pgc1: TPageControl
    Left = 0
    Top = 42
    Width = 449
    Height = 290
    Align = alClient
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
    OnChange = pgc1Change
    object tsCustomer: TTabSheet
      Caption = '客户'
      object lblCustomerName: TLabel
        Left = 20
        Top = 11
        Width = 70
        Height = 12
        Caption = '客户名称'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCustomerName: TEdit
        Left = 106
        Top = 8
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblSex: TLabel
        Left = 243
        Top = 11
        Width = 70
        Height = 12
        Caption = '性别'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object rgSex: TRadioGroup
        Left = 329
        Top = 8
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
        Left = 20
        Top = 48
        Width = 70
        Height = 12
        Caption = '生日'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtBirthday: TRzDateTimeEdit
        Left = 106
        Top = 45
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
        Left = 243
        Top = 48
        Width = 70
        Height = 12
        Caption = '电话'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtPhone: TEdit
        Left = 329
        Top = 45
        Width = 121
        Height = 20
        Hint = ''
        ShowHint = False
      end
      object lblIsVip: TLabel
        Left = 20
        Top = 73
        Width = 70
        Height = 12
        Caption = 'VIP 客户'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object chkIsVip: TCheckBox
        Left = 106
        Top = 70
        Width = 121
        Height = 17
        Caption = 'VIP 客户'
        Hint = ''
        ShowHint = False
      end
      object lblCreditLimit: TLabel
        Left = 243
        Top = 73
        Width = 70
        Height = 12
        Caption = '信用额度'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCreditLimit: TDecimalEdit
        Left = 329
        Top = 70
        Width = 121
        Height = 20
        ImeMode = imClose
        Text = '0.00'
        Decimal = Decimal2
        Hint = ''
        ShowHint = False
      end
      object lblPhoto: TLabel
        Left = 20
        Top = 98
        Width = 70
        Height = 12
        Caption = '照片'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object atvwrPhoto: TATViewer
        Left = 106
        Top = 95
        Width = 121
        Height = 105
        BevelOuter = bvLowered
        Hint = ''
        ShowHint = False
        OnDblClick = btnAddPhotoClick
        TextFont.Charset = DEFAULT_CHARSET
        TextFont.Color = clWindowText
        TextFont.Height = -13
        TextFont.Name = 'Tahoma'
        TextFont.Style = []
        TextFontOEM.Charset = DEFAULT_CHARSET
        TextFontOEM.Color = clWindowText
        TextFontOEM.Height = -12
        TextFontOEM.Name = 'Tahoma'
        TextFontOEM.Style = []
        TextFontFooter.Charset = DEFAULT_CHARSET
        TextFontFooter.Color = clBlack
        TextFontFooter.Height = -12
        TextFontFooter.Name = 'Tahoma'
        TextFontFooter.Style = []
        TextFontGutter.Charset = DEFAULT_CHARSET
        TextFontGutter.Color = clBlack
        TextFontGutter.Height = -12
        TextFontGutter.Name = 'Tahoma'
        TextFontGutter.Style = []
        MediaLoop = False
        MediaShowControls = True
        MediaShowTracker = True
        ImageColor = clBtnFace
      end
      object lblCreatedAt: TLabel
        Left = 243
        Top = 98
        Width = 70
        Height = 12
        Caption = '创建时间'
        Alignment = taCenter
        Hint = ''
        ShowHint = False
        TransParent = True
      end
      object edtCreatedAt: TRzDateTimeEdit
        Left = 329
        Top = 95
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
      object btnAddPhoto: TSpeedButton
        Left = 78
        Top = 95
        Width = 23
        Height = 22
        Caption = ''
        Hint = '选择文件'
        ShowHint = True
        Glyph.Data = {
          36030000424D3603000000000000360000002800000010000000100000000100
          1800000000000003000000000000000000000000000000000000FF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040404040404040404040404040404040404040404040404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FF208020FF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF20
          8020FF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FF208020208020208020208020208020404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF20
          8020FF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FF208020FF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF40
          4040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FF404040FF00FF404040FF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF40
          4040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040404040404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
        OnClick = btnAddPhotoClick
      end
      object btnClearPhoto: TSpeedButton
        Left = 78
        Top = 119
        Width = 23
        Height = 22
        Caption = ''
        Hint = '删除文件'
        ShowHint = True
        Glyph.Data = {
          36030000424D3603000000000000360000002800000010000000100000000100
          1800000000000003000000000000000000000000000000000000FF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040404040404040404040404040404040404040404040404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FF208020FF00FFFF00FFFF
          00FF208020FF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FF208020FF00FF208020FF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FF208020FF
          00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FF208020FF00FF208020FF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FF208020FF00FFFF00FFFF
          00FF208020FF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF40
          4040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040FF00FFFF00FFFF00FFFF00FF404040FF00FF404040FF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FF40
          4040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          404040404040404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
        OnClick = btnClearPhotoClick
      end
      object btnSaveAsPhoto: TSpeedButton
        Left = 78
        Top = 143
        Width = 23
        Height = 22
        Caption = ''
        Hint = '文件另存为'
        ShowHint = True
        Glyph.Data = {
          36030000424D3603000000000000360000002800000010000000100000000100
          1800000000000003000000000000000000000000000000000000FF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040
          4040404040404040404040404040404040404040404040404040404040404040
          40404040FF00FFFF00FFFF00FF404040208020208020404040FF00FFFF00FFFF
          00FF404040FF00FF404040208020208020404040FF00FFFF00FFFF00FF404040
          208020208020404040FF00FFFF00FFFF00FF404040FF00FF4040402080202080
          20404040FF00FFFF00FFFF00FF404040208020208020404040FF00FFFF00FFFF
          00FF404040FF00FF404040208020208020404040FF00FFFF00FFFF00FF404040
          2080202080204040404040404040404040404040404040404040402080202080
          20404040FF00FFFF00FFFF00FF40404020802020802020802020802020802020
          8020208020208020208020208020208020404040FF00FFFF00FFFF00FF404040
          2080204040404040404040404040404040404040404040404040404040402080
          20404040FF00FFFF00FFFF00FF404040208020404040FF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FF404040208020404040FF00FFFF00FFFF00FF404040
          208020404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF4040402080
          20404040FF00FFFF00FFFF00FF404040208020404040FF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FF404040208020404040FF00FFFF00FFFF00FF404040
          4040404040404040404040404040404040404040404040404040404040404040
          40404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
        OnClick = btnSaveAsPhotoClick
      end
      object btnLoadPhoto: TSpeedButton
        Left = 78
        Top = 167
        Width = 23
        Height = 22
        Caption = ''
        Hint = '载入文件'
        ShowHint = True
        Glyph.Data = {
          36030000424D3603000000000000360000002800000010000000100000000100
          1800000000000003000000000000000000000000000000000000FF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FF40404040404040404040404040404040404040
          4040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040
          208020FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF208020FF00
          FFFF00FFFF00FFFF00FFFF00FF404040FF00FF208020FF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FF208020FF00FFFF00FFFF00FFFF00FF404040
          FF00FFFF00FF208020FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FF208020FF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FF20802020802020
          8020208020208020208020208020208020208020208020FF00FFFF00FF404040
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF4040
          40FF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FF40
          4040404040404040404040404040404040FF00FFFF00FFFF00FFFF00FF404040
          FF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FF404040404040404040404040FF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
          FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
          FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
          00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
        OnClick = btnLoadPhotoClick
      end
    end
    object tsOrders: TTabSheet
      Caption = '订单'
      object dbgrdOrders: TDBGrid
        Left = 0
        Top = 26
        Width = 441
        Height = 217
        Align = alClient
        DataSource = dsOrders
        PopupMenu = pmRelation
        TabOrder = 0
        TitleFont.Charset = DEFAULT_CHARSET
        TitleFont.Color = clWindowText
        TitleFont.Height = -11
        TitleFont.Name = 'Tahoma'
        TitleFont.Style = []
        OnDblClick = actEditExecute
      end
      object stat_Orders: TStatusBar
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
      object tlbOrders: TToolBar
        Left = 0
        Top = 0
        Width = 441
        Height = 26
        AutoSize = True
        ButtonHeight = 26
        ButtonWidth = 27
        Caption = 'tlbOrders'
        Flat = True
        Images = ilRelation
        TabOrder = 1
        object btnRefreshOrders: TToolButton
          Left = 0
          Top = 2
          Action = actRefresh
        end
        object btnAddOrders: TToolButton
          Left = 27
          Top = 2
          Action = actAdd
        end
        object btnEditOrders: TToolButton
          Left = 54
          Top = 2
          Action = actEdit
        end
        object btnDelOrders: TToolButton
          Left = 81
          Top = 2
          Action = actDel
        end
        object btnExportToXlsOrders: TToolButton
          Left = 108
          Top = 2
          Action = actExportToXls
        end
        object btnCopyOrders: TToolButton
          Left = 135
          Top = 2
          Action = actCopy
        end
      end
    end
    object tsCustomer_Note: TTabSheet
      Caption = '客户备注'
      object dbgrdCustomer_Note: TDBGrid
        Left = 0
        Top = 26
        Width = 441
        Height = 217
        Align = alClient
        DataSource = dsCustomer_Note
        PopupMenu = pmRelation
        TabOrder = 0
        TitleFont.Charset = DEFAULT_CHARSET
        TitleFont.Color = clWindowText
        TitleFont.Height = -11
        TitleFont.Name = 'Tahoma'
        TitleFont.Style = []
        OnDblClick = actEditExecute
      end
      object stat_Customer_Note: TStatusBar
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
      object tlbCustomer_Note: TToolBar
        Left = 0
        Top = 0
        Width = 441
        Height = 26
        AutoSize = True
        ButtonHeight = 26
        ButtonWidth = 27
        Caption = 'tlbCustomer_Note'
        Flat = True
        Images = ilRelation
        TabOrder = 1
        object btnRefreshCustomer_Note: TToolButton
          Left = 0
          Top = 2
          Action = actRefresh
        end
        object btnAddCustomer_Note: TToolButton
          Left = 27
          Top = 2
          Action = actAdd
        end
        object btnEditCustomer_Note: TToolButton
          Left = 54
          Top = 2
          Action = actEdit
        end
        object btnDelCustomer_Note: TToolButton
          Left = 81
          Top = 2
          Action = actDel
        end
        object btnExportToXlsCustomer_Note: TToolButton
          Left = 108
          Top = 2
          Action = actExportToXls
        end
        object btnCopyCustomer_Note: TToolButton
          Left = 135
          Top = 2
          Action = actCopy
        end
      end
    end
  end
  object qryOrders: TADOQuery
    AfterScroll = qryOrdersAfterScroll
    Parameters = <>
    Left = 20
    Top = 122
  end
  object dsOrders: TDataSource
    DataSet = qryOrders
    Left = 64
    Top = 122
  end
  object qryCustomer_Note: TADOQuery
    AfterScroll = qryCustomer_NoteAfterScroll
    Parameters = <>
    Left = 108
    Top = 122
  end
  object dsCustomer_Note: TDataSource
    DataSet = qryCustomer_Note
    Left = 152
    Top = 122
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
