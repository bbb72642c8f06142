inherited frmBrowseInputBase: TfrmBrowseInputBase
  Caption = '数据浏览录入基窗体'
  AutoScroll = False
  KeyPreview = True
  OnClose = FormClose
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object pnl1: TPanel
    Left = 560
    Top = 0
    Width = 128
    Height = 453
    Align = alRight
    BevelOuter = bvNone
    TabOrder = 0
    object btnRefresh: TBitBtn
      Left = 16
      Top = 16
      Width = 96
      Height = 25
      Action = actQuery
      TabOrder = 0
    end
    object btnEdit: TBitBtn
      Left = 16
      Top = 51
      Width = 96
      Height = 25
      Action = actEdit
      TabOrder = 1
    end
    object btnInsert: TBitBtn
      Left = 16
      Top = 86
      Width = 96
      Height = 25
      Action = actAppend
      TabOrder = 2
    end
    object btnDelete: TBitBtn
      Left = 16
      Top = 121
      Width = 96
      Height = 25
      Action = actDelete
      TabOrder = 3
    end
    object btnReportSetup: TBitBtn
      Left = 16
      Top = 156
      Width = 96
      Height = 25
      Action = actReportSetup
      TabOrder = 4
    end
    object btnPreview: TBitBtn
      Left = 16
      Top = 191
      Width = 96
      Height = 25
      Action = actPreview
      TabOrder = 5
    end
    object btnExportToExcel1: TBitBtn
      Left = 16
      Top = 226
      Width = 96
      Height = 25
      Action = actPreviewCurrent
      TabOrder = 6
    end
    object btnExportToExcel: TBitBtn
      Left = 16
      Top = 261
      Width = 96
      Height = 25
      Action = actExportToExcel
      TabOrder = 7
    end
    object btnClose: TBitBtn
      Left = 16
      Top = 296
      Width = 96
      Height = 25
      Action = actClose
      TabOrder = 8
    end
  end
  object pnl2: TPanel
    Left = 0
    Top = 0
    Width = 560
    Height = 453
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object grp1: TGroupBox
      Left = 0
      Top = 0
      Width = 560
      Height = 105
      Align = alTop
      Caption = '查询设置(&F)'
      TabOrder = 0
    end
    object grp2: TGroupBox
      Left = 0
      Top = 105
      Width = 560
      Height = 348
      Align = alClient
      Caption = '查询结果(&L)'
      TabOrder = 1
      object dbgrd1: TDBGrid
        Left = 2
        Top = 14
        Width = 556
        Height = 313
        Align = alClient
        DataSource = ds1
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit]
        PopupMenu = pm1
        ReadOnly = True
        TabOrder = 0
        TitleFont.Charset = GB2312_CHARSET
        TitleFont.Color = clWindowText
        TitleFont.Height = -12
        TitleFont.Name = '宋体'
        TitleFont.Style = []
        OnDblClick = dbgrd1DblClick
        OnTitleClick = dbgrd1TitleClick
      end
      object stat1: TStatusBar
        Left = 2
        Top = 327
        Width = 556
        Height = 19
        Panels = <
          item
            Width = 200
          end
          item
            Width = 50
          end>
      end
    end
  end
  object dst1: TADODataSet
    AfterOpen = dst1AfterOpen
    AfterClose = dst1AfterClose
    AfterScroll = dst1AfterScroll
    Left = 24
    Top = 176
  end
  object ds1: TDataSource
    DataSet = dst1
    Left = 56
    Top = 176
  end
  object pm1: TPopupMenu
    Images = il1
    OnPopup = pm1Popup
    Left = 88
    Top = 176
    object mniQuery: TMenuItem
      Action = actQuery
    end
    object mniEdit: TMenuItem
      Action = actEdit
    end
    object mniAppend: TMenuItem
      Action = actAppend
    end
    object mniDelete: TMenuItem
      Action = actDelete
    end
    object mniReportSetup: TMenuItem
      Action = actReportSetup
    end
    object mniPreview: TMenuItem
      Action = actPreview
    end
    object mniPreviewCurrent: TMenuItem
      Action = actPreviewCurrent
    end
    object mniExportToExcel: TMenuItem
      Action = actExportToExcel
    end
    object mniCopy: TMenuItem
      Action = actCopy
    end
    object mniN1: TMenuItem
      Caption = '-'
    end
    object mniClose: TMenuItem
      Action = actClose
    end
  end
  object il1: TImageList
    Left = 120
    Top = 176
  end
  object actlst1: TActionList
    Images = il1
    Left = 152
    Top = 176
    object actQuery: TAction
      Category = 'opt'
      Caption = '查询(&Q)'
      ImageIndex = 6
      OnExecute = actQueryExecute
    end
    object actEdit: TAction
      Category = 'opt'
      Caption = '编辑(&E)'
      Enabled = False
      ImageIndex = 3
      OnExecute = actEditExecute
    end
    object actAppend: TAction
      Category = 'opt'
      Caption = '添加(&A)'
      ImageIndex = 2
      OnExecute = actAppendExecute
    end
    object actDelete: TAction
      Category = 'opt'
      Caption = '删除(&D)'
      Enabled = False
      ImageIndex = 4
      OnExecute = actDeleteExecute
    end
    object actClose: TAction
      Category = 'opt'
      Caption = '关闭'
      ImageIndex = 5
      OnExecute = actCloseExecute
    end
    object actReportSetup: TAction
      Category = 'opt'
      Caption = '页面设置'
      ImageIndex = 1
      OnExecute = actReportSetupExecute
    end
    object actPreview: TAction
      Category = 'opt'
      Caption = '打印列表'
      Enabled = False
      ImageIndex = 0
      OnExecute = actPreviewExecute
    end
    object actPreviewCurrent: TAction
      Category = 'opt'
      Caption = '打印当前'
      Enabled = False
      ImageIndex = 0
      OnExecute = actPreviewCurrentExecute
    end
    object actExportToExcel: TAction
      Category = 'opt'
      Caption = '导出Excel'
      Enabled = False
      ImageIndex = 7
      OnExecute = actExportToExcelExecute
    end
    object actCopy: TAction
      Category = 'opt'
      Caption = '复制(&C)'
      ImageIndex = 8
      OnExecute = actCopyExecute
    end
  end
end
