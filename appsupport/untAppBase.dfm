object frmAppBase: TfrmAppBase
  Left = 192
  Top = 114
  Width = 696
  Height = 480
  Caption = '应用程序基窗体'
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 12
  object skndt1: TSkinData
    Active = False
    DisableTag = 99
    Left = 16
    Top = 16
  end
  object sknstr1: TSkinStore
    Left = 56
    Top = 16
  end
end
