object frmCheckUpdate: TfrmCheckUpdate
  Left = 192
  Top = 114
  BorderStyle = bsDialog
  Caption = '检查新版本'
  ClientHeight = 120
  ClientWidth = 360
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object lblInfo: TLabel
    Left = 16
    Top = 16
    Width = 328
    Height = 48
    AutoSize = False
    WordWrap = True
  end
  object bvl1: TBevel
    Left = 8
    Top = 72
    Width = 344
    Height = 2
    Shape = bsTopLine
  end
  object btnClose: TButton
    Left = 270
    Top = 84
    Width = 75
    Height = 25
    Cancel = True
    Caption = '关闭(&X)'
    Default = True
    ModalResult = 2
    TabOrder = 0
  end
end
