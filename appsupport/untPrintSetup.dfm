object frmPrintSetup: TfrmPrintSetup
  Left = 192
  Top = 114
  BorderStyle = bsDialog
  Caption = '页面设置'
  ClientHeight = 356
  ClientWidth = 520
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 12
  object lblMainTitle: TLabel
    Left = 12
    Top = 16
    Width = 60
    Height = 12
    Caption = '标题(&A):'
  end
  object edtMainTitle: TEdit
    Left = 84
    Top = 12
    Width = 260
    Height = 20
    TabOrder = 0
  end
  object lblSubTitle: TLabel
    Left = 12
    Top = 44
    Width = 60
    Height = 12
    Caption = '副标题(&S):'
  end
  object edtSubTitle: TEdit
    Left = 84
    Top = 40
    Width = 260
    Height = 20
    TabOrder = 1
  end
  object grpPaper: TGroupBox
    Left = 12
    Top = 72
    Width = 332
    Height = 80
    Caption = '纸张'
    TabOrder = 2
    object lblPaperSize: TLabel
      Left = 12
      Top = 22
      Width = 60
      Height = 12
      Caption = '纸张大小(&P):'
    end
    object cbbPaperSize: TComboBox
      Left = 96
      Top = 18
      Width = 120
      Height = 20
      Style = csDropDownList
      ItemHeight = 12
      TabOrder = 0
      OnChange = cbbPaperSizeChange
      OnDropDown = cbbPaperSizeDropDown
    end
    object lblWidth: TLabel
      Left = 12
      Top = 52
      Width = 60
      Height = 12
      Caption = '宽度(&W):'
    end
    object sedtWidth: TSpinEdit
      Left = 72
      Top = 48
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
    end
    object lblWidthUnit: TLabel
      Left = 136
      Top = 52
      Width = 60
      Height = 12
      Caption = '毫米'
    end
    object lblLength: TLabel
      Left = 176
      Top = 52
      Width = 60
      Height = 12
      Caption = '高度(&E):'
    end
    object sedtLength: TSpinEdit
      Left = 236
      Top = 48
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
    end
    object lblLengthUnit: TLabel
      Left = 300
      Top = 52
      Width = 60
      Height = 12
      Caption = '毫米'
    end
  end
  object grpMargins: TGroupBox
    Left = 12
    Top = 160
    Width = 332
    Height = 80
    Caption = '页边距:'
    TabOrder = 3
    object lblTop: TLabel
      Left = 12
      Top = 22
      Width = 60
      Height = 12
      Caption = '上(&T):'
    end
    object sedtTop: TSpinEdit
      Left = 60
      Top = 18
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
      OnChange = MarginChange
    end
    object lblBottom: TLabel
      Left = 170
      Top = 22
      Width = 60
      Height = 12
      Caption = '下(&B):'
    end
    object sedtBottom: TSpinEdit
      Left = 218
      Top = 18
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
      OnChange = MarginChange
    end
    object lblLeft: TLabel
      Left = 12
      Top = 52
      Width = 60
      Height = 12
      Caption = '左(&L):'
    end
    object sedtLeft: TSpinEdit
      Left = 60
      Top = 48
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
      OnChange = MarginChange
    end
    object lblRight: TLabel
      Left = 170
      Top = 52
      Width = 60
      Height = 12
      Caption = '右(&R):'
    end
    object sedtRight: TSpinEdit
      Left = 218
      Top = 48
      Width = 60
      Height = 21
      MaxValue = 2000
      MinValue = 0
      TabOrder = 0
      Value = 10
      OnChange = MarginChange
    end
    object lblMarginUnit: TLabel
      Left = 284
      Top = 52
      Width = 60
      Height = 12
      Caption = '毫米'
    end
  end
  object grpOrientation: TGroupBox
    Left = 12
    Top = 248
    Width = 332
    Height = 64
    Caption = '方向:'
    TabOrder = 4
    object imgPortrait: TImage
      Left = 12
      Top = 18
      Width = 32
      Height = 40
    end
    object imgLandscape: TImage
      Left = 12
      Top = 24
      Width = 40
      Height = 32
      Visible = False
    end
    object rbPortrait: TRadioButton
      Left = 64
      Top = 18
      Width = 80
      Height = 17
      Caption = '纵向(&I)'
      Checked = True
      TabOrder = 0
      TabStop = True
      OnClick = rbOrientationClick
    end
    object rbLandscape: TRadioButton
      Left = 64
      Top = 40
      Width = 80
      Height = 17
      Caption = '横向(&C)'
      TabOrder = 1
      OnClick = rbOrientationClick
    end
    object chkPageNumber: TCheckBox
      Left = 160
      Top = 18
      Width = 100
      Height = 17
      Caption = '打印页号(&N)'
      Checked = True
      State = cbChecked
      TabOrder = 2
      OnClick = chkPageNumberClick
    end
    object cbbPageNumberPos: TComboBox
      Left = 160
      Top = 38
      Width = 160
      Height = 20
      Style = csDropDownList
      ItemHeight = 12
      TabOrder = 3
      OnChange = MarginChange
    end
  end
  object grpPreview: TGroupBox
    Left = 356
    Top = 8
    Width = 152
    Height = 304
    Caption = '预览:'
    TabOrder = 5
    object pbPreview: TPaintBox
      Left = 8
      Top = 20
      Width = 136
      Height = 276
      OnPaint = pbPreviewPaint
    end
  end
  object btnOK: TButton
    Left = 246
    Top = 322
    Width = 75
    Height = 25
    Caption = '确定'
    Default = True
    ModalResult = 1
    TabOrder = 6
  end
  object btnCancel: TButton
    Left = 330
    Top = 322
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消'
    ModalResult = 2
    TabOrder = 7
  end
  object btnDefault: TButton
    Left = 414
    Top = 322
    Width = 94
    Height = 25
    Caption = '恢复默认值...'
    TabOrder = 8
    OnClick = btnDefaultClick
  end
end
