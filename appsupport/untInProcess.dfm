object frmInProcess: TfrmInProcess
  Left = 192
  Top = 114
  BorderStyle = bsNone
  Caption = '正在执行您所请求的操作，请稍候……'
  ClientHeight = 108
  ClientWidth = 454
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  FormStyle = fsStayOnTop
  OldCreateOrder = False
  Position = poMainFormCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 12
  object pnlMain: TPanel
    Left = 0
    Top = 0
    Width = 454
    Height = 108
    Align = alClient
    BevelInner = bvLowered
    TabOrder = 0
    object lbInfo: TLabel
      Left = 27
      Top = 20
      Width = 401
      Height = 36
      AutoSize = False
      Caption = '正在执行您所请求的操作，请稍候……'
      WordWrap = True
    end
    object rznmtr1: TRzAnimator
      Left = 12
      Top = 12
      Width = 48
      Height = 48
      Delay = 100
    end
    object rzprgrsbrBlue: TRzProgressBar
      Left = 12
      Top = 72
      Width = 340
      Height = 20
      BorderWidth = 0
      PartsComplete = 0
      Percent = 0
      TotalParts = 100
    end
    object btnCancel: TBitBtn
      Left = 362
      Top = 70
      Width = 80
      Height = 25
      Caption = '取消(&C)'
      Enabled = False
      TabOrder = 0
      OnClick = btnCancelClick
    end
  end
  object ilBlue: TImageList
    Height = 48
    Width = 48
    Left = 16
    Top = 72
  end
  object ilGreen: TImageList
    Height = 48
    Width = 48
    Left = 48
    Top = 72
  end
  object ilPic: TImageList
    Height = 48
    Width = 48
    Left = 80
    Top = 72
  end
  object ilSmile: TImageList
    Height = 48
    Width = 48
    Left = 112
    Top = 72
  end
end
