object frmAdoConEd: TfrmAdoConEd
  Left = 192
  Top = 114
  BorderStyle = bsDialog
  Caption = '设置数据库链接'
  ClientHeight = 220
  ClientWidth = 440
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  PixelsPerInch = 96
  TextHeight = 12
  object lblConnStr: TLabel
    Left = 12
    Top = 12
    Width = 120
    Height = 12
    Caption = '数据库链接字符串(&S):'
    FocusControl = mmoConnStr
  end
  object mmoConnStr: TMemo
    Left = 12
    Top = 30
    Width = 416
    Height = 130
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object bvl1: TBevel
    Left = 8
    Top = 170
    Width = 424
    Height = 2
    Shape = bsTopLine
  end
  object btnTest: TButton
    Left = 12
    Top = 184
    Width = 96
    Height = 25
    Caption = '测试连接(&T)'
    TabOrder = 1
    OnClick = btnTestClick
  end
  object btnOK: TButton
    Left = 272
    Top = 184
    Width = 75
    Height = 25
    Caption = '确定(&O)'
    Default = True
    TabOrder = 2
    OnClick = btnOKClick
  end
  object btnCancel: TButton
    Left = 353
    Top = 184
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消(&C)'
    ModalResult = 2
    TabOrder = 3
  end
end
