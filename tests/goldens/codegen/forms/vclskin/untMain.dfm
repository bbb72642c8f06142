inherited frmMain: TfrmMain
  Left = 209
  Top = 159
  Width = 670
  Height = 466
  Caption = '主窗口'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  FormStyle = fsMDIForm
  Menu = mmMain
  OldCreateOrder = False
  Position = poDesktopCenter
  WindowMenu = mmiWindow
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnShow = FormShow
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 12
  object imgMain: TImage
    Left = 278
    Top = 153
    Width = 105
    Height = 105
    Align = alCustom
    AutoSize = True
  end
  object mmMain: TMainMenu
    AutoHotkeys = maManual
    AutoLineReduction = maManual
    Images = il1
    Left = 8
    Top = 72
    object mmFile: TMenuItem
      Caption = '文件(&F)'
      object mniNewCategory: TMenuItem
        Caption = '新建商品类别...'
        OnClick = mniNewCategoryClick
      end
      object mniNewCustomer: TMenuItem
        Caption = '新建客户...'
        OnClick = mniNewCustomerClick
      end
      object mniNewProduct: TMenuItem
        Caption = '新建商品...'
        OnClick = mniNewProductClick
      end
      object mniNewOrders: TMenuItem
        Caption = '新建订单...'
        OnClick = mniNewOrdersClick
      end
      object mniNewOrderItem: TMenuItem
        Caption = '新建订单明细...'
        OnClick = mniNewOrderItemClick
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object mniExit: TMenuItem
        Action = actExit
      end
    end
    object mmQuery: TMenuItem
      Caption = '查询(&Q)'
      object mniQryCategory: TMenuItem
        Caption = '查询商品类别...'
        OnClick = mniQryCategoryClick
      end
      object mniQryCustomer: TMenuItem
        Caption = '查询客户...'
        OnClick = mniQryCustomerClick
      end
      object mniQryProduct: TMenuItem
        Caption = '查询商品...'
        OnClick = mniQryProductClick
      end
      object mniQryOrders: TMenuItem
        Caption = '查询订单...'
        OnClick = mniQryOrdersClick
      end
      object mniQryOrderItem: TMenuItem
        Caption = '查询订单明细...'
        OnClick = mniQryOrderItemClick
      end
    end
    object mmTools: TMenuItem
      Caption = '工具(&T)'
      object mniSkin: TMenuItem
        Caption = '外观(&K)'
        ImageIndex = 16
        object mniSkin0: TMenuItem
          Tag = 0
          Caption = '标准'
          RadioItem = True
          OnClick = mniSkin0Click
        end
        object mniSkin1: TMenuItem
          Tag = 1
          Caption = '外观(&1)'
          RadioItem = True
          OnClick = mniSkin0Click
        end
        object mniSkin2: TMenuItem
          Tag = 2
          Caption = '外观(&2)'
          RadioItem = True
          OnClick = mniSkin0Click
        end
        object mniSkin3: TMenuItem
          Tag = 3
          Caption = '外观(&3)'
          RadioItem = True
          OnClick = mniSkin0Click
        end
        object mniSkin4: TMenuItem
          Tag = 4
          Caption = '外观(&4)'
          RadioItem = True
          OnClick = mniSkin0Click
        end
        object mniSkin5: TMenuItem
          Tag = 5
          Caption = '其它'
          RadioItem = True
          OnClick = mniSkin5Click
        end
      end
    end
    object mmiWindow: TMenuItem
      Caption = '窗口(&W)'
      Hint = '对窗口的一些操作'
      object mniCloseCurWin: TMenuItem
        Action = wndwclsCloseCurWin
        ImageIndex = 17
      end
      object mmiCloseAllWin: TMenuItem
        Caption = '关闭所有窗口'
        Hint = '关闭所有打开的窗口'
      end
      object mmiCascadeWin: TMenuItem
        Action = wndwcscd1
      end
    end
  end
  object pnl1: TPanel
    Left = 166
    Top = 185
    Width = 417
    Height = 72
    ParentBackground = False
    TabOrder = 1
    Visible = False
    DesignSize = (
      417
      72)
    object lblMsgTitle: TLabel
      Left = 52
      Top = 10
      Width = 232
      Height = 31
      Alignment = taCenter
      AutoSize = False
      WordWrap = True
    end
    object pb1: TProgressBar
      Left = 16
      Top = 45
      Width = 385
      Height = 17
      Anchors = [akLeft, akBottom]
      TabOrder = 0
    end
    object btnCancel: TBitBtn
      Left = 320
      Top = 8
      Width = 65
      Height = 25
      Caption = '取消'
      TabOrder = 1
    end
  end
  object statMain: TStatusBar
    Left = 0
    Top = 393
    Width = 662
    Height = 19
    Panels = <
      item
        Width = 200
      end
      item
        Width = 160
      end
      item
        Width = 50
      end>
  end
  object actlst1: TActionList
    Images = il1
    Left = 38
    Top = 72
    object wndwclsCloseCurWin: TWindowClose
      Category = 'Window'
      Caption = '关闭当前窗口(&L)'
      Enabled = False
      Hint = 'Close|关闭当前激活的窗口'
      ImageIndex = 17
    end
    object wndwcscd1: TWindowCascade
      Category = 'Window'
      Caption = '层叠窗口(&C)'
      Enabled = False
      Hint = '层叠打开的窗口'
      ImageIndex = 5
    end
    object actExit: TAction
      Caption = '退出(&X)'
      Hint = '关闭程序并退出'
      ImageIndex = 15
      OnExecute = actExitExecute
    end
  end
  object il1: TImageList
    Left = 68
    Top = 72
  end
  object aplctnvnts1: TApplicationEvents
    OnMessage = aplctnvnts1Message
    Left = 98
    Top = 72
  end
end
