inherited frmEveryKind_Input: TfrmEveryKind_Input
  Left = 328
  Top = 164
  Caption = '全部控件'
  ClientHeight = 470
  ClientWidth = 563
  PixelsPerInch = 96
  TextHeight = 12
  inherited pnlTop: TPanel
    inherited pnlTitle: TPanel
      inherited lblTitle: TLabel
        Caption = '　　在这里可以修改全部控件。'
      end
    end
  end
  object lblOption1: TLabel
    Left = 20
    Top = 57
    Width = 70
    Height = 12
    Caption = '选项 1'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object cbbOption1: TComboBox
    Left = 106
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    ItemIndex = -1
  end
  object lblOption2: TLabel
    Left = 243
    Top = 57
    Width = 70
    Height = 12
    Caption = '选项 2'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object cbbOption2: TComboBox
    Left = 329
    Top = 54
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    ParentShowHint = True
    Items.Strings = (
      'Big One'
      'It''s'
      'Small'
      )
    ItemIndex = -1
  end
  object lblOption3: TLabel
    Left = 20
    Top = 82
    Width = 70
    Height = 12
    Caption = '选项 3'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object rgOption3: TRadioGroup
    Left = 106
    Top = 79
    Width = 121
    Height = 32
    Hint = ''
    ShowHint = False
    Caption = ''
    ItemIndex = -1
    Columns = 2
  end
  object lblOption4: TLabel
    Left = 243
    Top = 82
    Width = 70
    Height = 12
    Caption = '选项 4'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object rgOption4: TRadioGroup
    Left = 329
    Top = 79
    Width = 121
    Height = 32
    Hint = ''
    ShowHint = False
    ParentShowHint = True
    Items.Strings = (
      'Big One'
      'It''s'
      'Small'
      )
    Caption = '选项 4'
    ItemIndex = -1
    Columns = 2
  end
  object lblOption5: TLabel
    Left = 20
    Top = 119
    Width = 70
    Height = 12
    Caption = '选项 5'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object ccbOption5: TCheckedComboBox
    Left = 106
    Top = 116
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    Text = ''
    Columns = 2
  end
  object lblOption6: TLabel
    Left = 243
    Top = 119
    Width = 70
    Height = 12
    Caption = '选项 6'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object ccbOption6: TCheckedComboBox
    Left = 329
    Top = 116
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
    ParentShowHint = True
    Items.Strings = (
      'Big One'
      'It''s'
      'Small'
      )
    Text = ''
    Columns = 2
  end
  object lblFByteF: TLabel
    Left = 20
    Top = 144
    Width = 70
    Height = 12
    Caption = 'lblFByteF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFByteF: TDecimalEdit
    Left = 106
    Top = 141
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0'
    Decimal = Decimal0
    Hint = ''
    ShowHint = False
  end
  object lblFInt64F: TLabel
    Left = 243
    Top = 144
    Width = 70
    Height = 12
    Caption = 'lblFInt64F'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFInt64F: TDecimalEdit
    Left = 329
    Top = 141
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0'
    Decimal = Decimal0
    Hint = ''
    ShowHint = False
  end
  object lblFDoubleF: TLabel
    Left = 20
    Top = 169
    Width = 70
    Height = 12
    Caption = 'lblFDoubleF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFDoubleF: TDecimalEdit
    Left = 106
    Top = 166
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0.0000'
    Decimal = Decimal4
    Hint = ''
    ShowHint = False
  end
  object lblFCurrencyF: TLabel
    Left = 243
    Top = 169
    Width = 70
    Height = 12
    Caption = 'lblFCurrencyF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFCurrencyF: TDecimalEdit
    Left = 329
    Top = 166
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0.0000'
    Decimal = Decimal4
    Hint = ''
    ShowHint = False
  end
  object lblFExtendedF: TLabel
    Left = 20
    Top = 194
    Width = 70
    Height = 12
    Caption = 'lblFExtendedF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFExtendedF: TDecimalEdit
    Left = 106
    Top = 191
    Width = 121
    Height = 20
    ImeMode = imClose
    Text = '0.0000'
    Decimal = Decimal4
    Hint = ''
    ShowHint = False
  end
  object lblFDateTimeF: TLabel
    Left = 243
    Top = 194
    Width = 70
    Height = 12
    Caption = 'lblFDateTimeF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFDateTimeF: TRzDateTimeEdit
    Left = 329
    Top = 191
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
  object lblFDateF: TLabel
    Left = 20
    Top = 219
    Width = 70
    Height = 12
    Caption = 'lblFDateF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFDateF: TRzDateTimeEdit
    Left = 106
    Top = 216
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
  object lblFTimeF: TLabel
    Left = 243
    Top = 219
    Width = 70
    Height = 12
    Caption = 'lblFTimeF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFTimeF: TRzDateTimeEdit
    Left = 329
    Top = 216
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
    Format = 'hh:nn:ss'
    EditType = etTime
    Hint = ''
    ShowHint = False
  end
  object lblFStringF: TLabel
    Left = 20
    Top = 244
    Width = 70
    Height = 12
    Caption = 'lblFStringF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFStringF: TEdit
    Left = 106
    Top = 241
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
  end
  object lblFBinaryF: TLabel
    Left = 243
    Top = 244
    Width = 70
    Height = 12
    Caption = 'lblFBinaryF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object edtFBinaryF: TEdit
    Left = 329
    Top = 241
    Width = 121
    Height = 20
    Hint = ''
    ShowHint = False
  end
  object lblFTextF: TLabel
    Left = 20
    Top = 269
    Width = 70
    Height = 12
    Caption = 'lblFTextF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object mmoFTextF: TMemo
    Left = 106
    Top = 266
    Width = 121
    Height = 89
    Hint = ''
    ShowHint = False
  end
  object lblFBoolF: TLabel
    Left = 243
    Top = 269
    Width = 70
    Height = 12
    Caption = 'lblFBoolF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object chkFBoolF: TCheckBox
    Left = 329
    Top = 266
    Width = 121
    Height = 17
    Caption = 'FBoolF'
    Hint = ''
    ShowHint = False
  end
  object lblFBlobF: TLabel
    Left = 20
    Top = 294
    Width = 70
    Height = 12
    Caption = 'lblFBlobF'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object atvwrFBlobF: TATViewer
    Left = 106
    Top = 291
    Width = 121
    Height = 105
    BevelOuter = bvLowered
    Hint = ''
    ShowHint = False
    OnDblClick = btnAddFBlobFClick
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
  object lblFMetaField: TLabel
    Left = 243
    Top = 294
    Width = 70
    Height = 12
    Caption = 'lblFMetaField'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object lblNeverSet: TLabel
    Left = 329
    Top = 294
    Width = 70
    Height = 12
    Caption = '未设置'
    Alignment = taCenter
    Hint = ''
    ShowHint = False
    TransParent = True
  end
  object chkNeverSet: TCheckBox
    Left = 20
    Top = 316
    Width = 121
    Height = 17
    Caption = '未设置'
    Hint = ''
    ShowHint = False
  end
  object btnAddFBlobF: TSpeedButton
    Left = 78
    Top = 291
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
    OnClick = btnAddFBlobFClick
  end
  object btnClearFBlobF: TSpeedButton
    Left = 78
    Top = 315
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
    OnClick = btnClearFBlobFClick
  end
  object btnSaveAsFBlobF: TSpeedButton
    Left = 78
    Top = 339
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
    OnClick = btnSaveAsFBlobFClick
  end
  object btnLoadFBlobF: TSpeedButton
    Left = 78
    Top = 363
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
    OnClick = btnLoadFBlobFClick
  end
end
