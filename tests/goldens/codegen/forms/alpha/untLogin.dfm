object frmLogin: TfrmLogin
  Left = 192
  Top = 175
  BorderStyle = bsDialog
  Caption = '用户登录'
  ClientHeight = 274
  ClientWidth = 430
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesktopCenter
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object bvl1: TsBevel
    Left = 0
    Top = 228
    Width = 430
    Height = 3
    Align = alBottom
    Shape = bsBottomLine
  end
  object img: TImage
    Left = 25
    Top = 79
    Width = 46
    Height = 52
    AutoSize = True
    Stretch = True
    Transparent = True
  end
  object lblDBSrvrTimeCap: TsLabel
    Left = 119
    Top = 84
    Width = 198
    Height = 12
    Caption = '服务器当前时间(请校对本机的时间):'
    Font.Charset = GB2312_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '宋体'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object lblDBServerTime: TsLabel
    Left = 119
    Top = 103
    Width = 194
    Height = 12
    AutoSize = False
    Font.Charset = GB2312_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '宋体'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object lblOptId: TsLabel
    Left = 119
    Top = 141
    Width = 84
    Height = 12
    Caption = '操作员编号(&I):'
    FocusControl = cbbOptId
    Font.Charset = GB2312_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '宋体'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object lblOptPWD: TsLabel
    Left = 119
    Top = 171
    Width = 84
    Height = 12
    Caption = '操作员密码(&P):'
    FocusControl = edtOptPWD
    Font.Charset = GB2312_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '宋体'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object pnlTop: TPanel
    Left = 0
    Top = 0
    Width = 430
    Height = 62
    Align = alTop
    Color = clWhite
    TabOrder = 0
    object img1: TImage
      Left = 1
      Top = 1
      Width = 51
      Height = 60
      Align = alLeft
      Center = True
    end
    object pnl1: TPanel
      Left = 52
      Top = 1
      Width = 377
      Height = 60
      Align = alClient
      BevelOuter = bvNone
      BorderWidth = 4
      Color = clWindow
      TabOrder = 0
      object lblTitle: TsLabel
        Left = 11
        Top = 3
        Width = 360
        Height = 52
        Align = alClient
        Caption = '　　请使用系统管理员分配给您的操作员编号和密码登录，登录之前不能使用系统的任何功能。'#13#10'　　第一次使用本系统时，请以操作员“system”和使用说明中给出的初始密码登录。'
        Transparent = True
        WordWrap = True
      end
    end
  end
  object pnlBottom: TsPanel
    Left = 0
    Top = 232
    Width = 430
    Height = 42
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object btnOK: TsBitBtn
      Left = 312
      Top = 8
      Width = 75
      Height = 25
      Caption = '登录'
      TabOrder = 0
      OnClick = BtnOkClick
    end
  end
  object cbbOptId: TsComboBox
    Left = 205
    Top = 139
    Width = 180
    Height = 21
    ImeName = '中文 (简体) - 微软拼音'
    ItemHeight = 13
    TabOrder = 2
  end
  object edtOptPWD: TsEdit
    Left = 205
    Top = 168
    Width = 180
    Height = 21
    ImeName = '中文 (简体) - 微软拼音'
    MaxLength = 15
    PasswordChar = '*'
    TabOrder = 3
  end
  object tmr1: TTimer
    OnTimer = tmr1Timer
    Left = 21
    Top = 152
  end
end
