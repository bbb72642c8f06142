object frmInputBase: TfrmInputBase
  Left = 192
  Top = 114
  BorderStyle = bsDialog
  Caption = '数据录入基窗体'
  ClientHeight = 367
  ClientWidth = 545
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  KeyPreview = True
  OldCreateOrder = False
  Position = poMainFormCenter
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object imgMain: TImage
    Left = 25
    Top = 63
    Width = 48
    Height = 48
  end
  object bvl1: TBevel
    Left = 0
    Top = 41
    Width = 545
    Height = 2
    Align = alTop
    Shape = bsTopLine
  end
  object bvl2: TBevel
    Left = 0
    Top = 323
    Width = 545
    Height = 2
    Align = alBottom
    Shape = bsTopLine
  end
  object pnlTop: TPanel
    Left = 0
    Top = 0
    Width = 545
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object imgTop: TImage
      Left = 8
      Top = 4
      Width = 32
      Height = 32
    end
    object pnlTitle: TPanel
      Left = 48
      Top = 0
      Width = 497
      Height = 41
      Align = alRight
      Anchors = [akLeft, akTop, akRight, akBottom]
      BevelOuter = bvNone
      Color = clWhite
      TabOrder = 0
      object lblTitle: TLabel
        Left = 4
        Top = 6
        Width = 489
        Height = 30
        AutoSize = False
        Caption = '　　在这里写上关于本对话框功能或帮助的提示信息。'
        WordWrap = True
      end
    end
  end
  object pnlBottom: TPanel
    Left = 0
    Top = 325
    Width = 545
    Height = 42
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object chkNewDataAfterSave: TCheckBox
      Left = 12
      Top = 4
      Width = 181
      Height = 17
      Caption = '数据保存成功后，自动新建。'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object chkDataCarry: TCheckBox
      Left = 12
      Top = 22
      Width = 181
      Height = 17
      Caption = '开启数据携带功能。'
      TabOrder = 1
      OnClick = chkDataCarryClick
    end
    object btnNew: TBitBtn
      Left = 197
      Top = 10
      Width = 80
      Height = 25
      Anchors = [akRight, akBottom]
      Caption = '新增(&N)'
      TabOrder = 2
      OnClick = btnNewClick
    end
    object btnSave: TBitBtn
      Left = 283
      Top = 10
      Width = 80
      Height = 25
      Anchors = [akRight, akBottom]
      Caption = '保存(&S)'
      TabOrder = 3
      OnClick = btnSaveClick
    end
    object btnCancel: TBitBtn
      Left = 369
      Top = 10
      Width = 80
      Height = 25
      Anchors = [akRight, akBottom]
      Caption = '放弃(&C)'
      TabOrder = 4
      OnClick = btnCancelClick
    end
    object btnClose: TBitBtn
      Left = 455
      Top = 10
      Width = 80
      Height = 25
      Anchors = [akRight, akBottom]
      Cancel = True
      Caption = '关闭(&X)'
      TabOrder = 5
      OnClick = btnCloseClick
    end
  end
end
