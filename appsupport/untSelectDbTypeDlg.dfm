object frmSelectDbTypeDlg: TfrmSelectDbTypeDlg
  Left = 192
  Top = 114
  BorderStyle = bsDialog
  Caption = '请选择数据库类型:'
  ClientHeight = 228
  ClientWidth = 280
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object lblPrompt: TLabel
    Left = 12
    Top = 12
    Width = 108
    Height = 12
    Caption = '请选择数据库类型:'
  end
  object lstDBType: TListBox
    Left = 12
    Top = 30
    Width = 256
    Height = 140
    ItemHeight = 12
    TabOrder = 0
    OnClick = lstDBTypeClick
    OnDblClick = lstDBTypeDblClick
  end
  object bvl1: TBevel
    Left = 8
    Top = 180
    Width = 264
    Height = 2
    Shape = bsTopLine
  end
  object btnOK: TButton
    Left = 112
    Top = 192
    Width = 75
    Height = 25
    Caption = '确定(&O)'
    Default = True
    Enabled = False
    TabOrder = 1
    OnClick = btnOKClick
  end
  object btnCancel: TButton
    Left = 193
    Top = 192
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消(&C)'
    ModalResult = 2
    TabOrder = 2
  end
end
