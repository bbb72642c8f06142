unit untMain;

interface

{$R *.dfm}

uses
  untAppBase,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,JPEG,ComCtrls,ImgList,Menus,Buttons,StdActns,AppEvnts,
  ActnList,uGuiIni,acAlphaImageList,sSpinEdit,acCoolBar,sGauge,sToolBar,sStatusBar,
  sListView,sTreeView,sUpDown,acProgressBar,sTrackBar,sRichEdit,sPageControl,
  sTabControl,sSplitter,sSpeedButton,sCheckListBox,sScrollBox,sBevel,sMaskEdit,
  sBitBtn,sPanel,sGroupBox,sScrollBar,sComboBox,sListBox,sRadioButton,sCheckBox,
  sButton,sMemo,sEdit,sLabel,sCurrEdit,sCurrencyEdit,sCustomComboEdit,sComboEdit,
  sMonthCalendar,sComboBoxes,sColorSelect,sTooledit,sSkinManager;

const
  sModuleName='Demo';                                                           

type
  TWindowCloseAll=class;
  TfrmMain=class;

  TWindowCloseAll=class(TWindowAction)
  private
  protected
  public
    constructor Create(AOwner:TComponent); override;
    procedure ExecuteTarget(Target:TObject); override;
    procedure UpdateTarget(Target:TObject); override;
  published
  end;

  TfrmMain=class(TfrmAppBase)
  private
    actCloseAllWin: TWindowCloseAll;
    bCanceled: Boolean;
    procedure SkinMenuClick(const SkinIndex:Integer;Sender:TObject);
    procedure SkinReplace(AIndex:Integer);
  protected
  public
    procedure InProcess(sTitle:string); overload;
    procedure InProcess(sTitle:string;iPos,iMax:Integer;CanCancel:Boolean=True); overload;
    procedure ProcessFinished;
    procedure DisableOther(const AEnabledCtrl:TWinControl);
    procedure EnabledOther(const AEnabledCtrl:TWinControl);
  published
    aplctnvnts1: TApplicationEvents;
    imgMain: TImage;
    mmMain: TMainMenu;
    mmFile: TMenuItem;
    mniNewCategory: TMenuItem;
    mniQryCategory: TMenuItem;
    mniNewCustomer: TMenuItem;
    mniQryCustomer: TMenuItem;
    mniNewProduct: TMenuItem;
    mniQryProduct: TMenuItem;
    mniNewOrders: TMenuItem;
    mniQryOrders: TMenuItem;
    mniNewOrderItem: TMenuItem;
    mniQryOrderItem: TMenuItem;
    N3: TMenuItem;
    mniExit: TMenuItem;
    mmQuery: TMenuItem;
    statMain: TsStatusBar;
    mmTools: TMenuItem;
    mniSkin: TMenuItem;
    mniSkin0: TMenuItem;
    mniSkin1: TMenuItem;
    mniSkin2: TMenuItem;
    mniSkin3: TMenuItem;
    mniSkin4: TMenuItem;
    mniSkin5: TMenuItem;
    mmiWindow: TMenuItem;
    actlst1: TActionList;
    wndwclsCloseCurWin: TWindowClose;
    wndwcscd1: TWindowCascade;
    pnl1: TsPanel;
    lblMsgTitle: TsLabel;
    pb1: TsProgressBar;
    btnCancel: TsBitBtn;
    mniCloseCurWin: TMenuItem;
    mmiCascadeWin: TMenuItem;
    mmiCloseAllWin: TMenuItem;
    actExit: TAction;
    il1: TImageList;
    procedure mniNewCategoryClick(Sender:TObject);
    procedure mniQryCategoryClick(Sender:TObject);
    procedure mniNewCustomerClick(Sender:TObject);
    procedure mniQryCustomerClick(Sender:TObject);
    procedure mniNewProductClick(Sender:TObject);
    procedure mniQryProductClick(Sender:TObject);
    procedure mniNewOrdersClick(Sender:TObject);
    procedure mniQryOrdersClick(Sender:TObject);
    procedure mniNewOrderItemClick(Sender:TObject);
    procedure mniQryOrderItemClick(Sender:TObject);
    procedure mniSkin0Click(Sender:TObject);
    procedure mniSkin5Click(Sender:TObject);
    procedure FormCreate(Sender:TObject);
    procedure FormShow(Sender:TObject);
    procedure FormResize(Sender:TObject);
    procedure aplctnvnts1Message(var Msg:tagMSG;var Handled:Boolean);
    procedure FormCloseQuery(Sender:TObject;var CanClose:Boolean);
    procedure actExitExecute(Sender:TObject);
  end;

var
  frmMain:TfrmMain;                                                             

implementation

uses
  DB_Classes,untCustomer_Input,uCommon,untCategory_Input,untCategory_Browse,
  untCustomer_Browse,untProduct_Input,untProduct_Browse,untOrders_Input,
  untOrders_Browse,untOrderItem_Input,untOrderItem_Browse,untInputBase;

{
******************************** ShowChildForm *********************************
}
procedure ShowChildForm(var AForm; AFormClass:TFormClass; AWindowState:TWindowState=wsMaximized);
begin
  if TForm(AForm) = nil then
  begin
    TForm(AForm) := AFormClass.Create(Application);
    TForm(AForm).FormStyle:=fsMDIChild;
    TForm(AForm).WindowState := AWindowState;
    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(TForm(AForm));
  end;
  TForm(AForm).BringToFront;
end;

{
******************************** ShowModalForm *********************************
}
function ShowModalForm(AFormClass:TFormClass): Integer;
var
  AForm:TForm;
begin
  AForm:=AFormClass.Create(nil);
  with AForm do
  try
    FormStyle:=fsNormal;
    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(AForm);
    Result:=ShowModal;
  finally
    Free;
  end;
end;

{
********************************* NewDataForm **********************************
}
function NewDataForm(AFormClass:TfrmInputFormClass): Integer;
var
  AForm:TfrmInputBase;
begin
  AForm:=AFormClass.Create(nil);
  with AForm do
  try
    FormStyle:=fsNormal;
    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(AForm);
    NewData;
    Result:=ShowModal;
  finally
    Free;
  end;
end;

{
******************************* TWindowCloseAll ********************************
}

constructor TWindowCloseAll.Create(AOwner:TComponent);
begin
  inherited Create(AOwner);
  if AOwner is TMenuItem then
  begin
    if TMenuItem(AOwner).Caption<>'' then
      Caption:=TMenuItem(AOwner).Caption
    else
      Caption:='关闭所有窗口';
    if TMenuItem(AOwner).Hint<>'' then
      Hint:=TMenuItem(AOwner).Hint
    else
      Hint:='关闭所有打开的窗口';
  end;
end;

procedure TWindowCloseAll.ExecuteTarget(Target:TObject);
begin
  with GetForm(Target) do
    while ActiveMDIChild <> nil do
    begin
      ActiveMDIChild.Close;
      Application.ProcessMessages;
    end;
end;

procedure TWindowCloseAll.UpdateTarget(Target:TObject);
begin
  Enabled := GetForm(Target).ActiveMDIChild <> nil;
end;

{
*********************************** TfrmMain ***********************************
}

procedure TfrmMain.mniNewCategoryClick(Sender:TObject);
begin
  //ShowModalForm(TfrmCategory_Input);
  NewDataForm(TfrmCategory_Input);
end;

procedure TfrmMain.mniQryCategoryClick(Sender:TObject);
begin
  ShowChildForm(frmCategory_Browse,TfrmCategory_Browse);
end;

procedure TfrmMain.mniNewCustomerClick(Sender:TObject);
begin
  //ShowModalForm(TfrmCustomer_Input);
  NewDataForm(TfrmCustomer_Input);
end;

procedure TfrmMain.mniQryCustomerClick(Sender:TObject);
begin
  ShowChildForm(frmCustomer_Browse,TfrmCustomer_Browse);
end;

procedure TfrmMain.mniNewProductClick(Sender:TObject);
begin
  //ShowModalForm(TfrmProduct_Input);
  NewDataForm(TfrmProduct_Input);
end;

procedure TfrmMain.mniQryProductClick(Sender:TObject);
begin
  ShowChildForm(frmProduct_Browse,TfrmProduct_Browse);
end;

procedure TfrmMain.mniNewOrdersClick(Sender:TObject);
begin
  //ShowModalForm(TfrmOrders_Input);
  NewDataForm(TfrmOrders_Input);
end;

procedure TfrmMain.mniQryOrdersClick(Sender:TObject);
begin
  ShowChildForm(frmOrders_Browse,TfrmOrders_Browse);
end;

procedure TfrmMain.mniNewOrderItemClick(Sender:TObject);
begin
  //ShowModalForm(TfrmOrderItem_Input);
  NewDataForm(TfrmOrderItem_Input);
end;

procedure TfrmMain.mniQryOrderItemClick(Sender:TObject);
begin
  ShowChildForm(frmOrderItem_Browse,TfrmOrderItem_Browse);
end;

procedure TfrmMain.mniSkin0Click(Sender:TObject);
begin
  SkinMenuClick(TMenuItem(Sender).Tag,Sender);
end;

procedure TfrmMain.mniSkin5Click(Sender:TObject);
begin
  with TOpenDialog.Create(nil) do
  try
    InitialDir:=ExtractFilePath(ParamStr(0))+'外观';
    Filter:='外观文件(*.asz)|*.asz';
    if Execute then
    begin
      gGuiIni.CustSkinFile:=FileName;
      uGuiIni.gGuiIni.WriteSkinIndex(TMenuItem(Sender).Tag);
      sknmngr1.SkinName:=FileName;
      sknmngr1.Active:=True;
      TMenuItem(Sender).Checked := True;
    end;
  finally
    Free;
  end;
end;

procedure TfrmMain.SkinMenuClick(const SkinIndex:Integer;Sender:TObject);
begin
  if Sender is TMenuItem then
  begin
    SkinReplace(SkinIndex);
    TMenuItem(Sender).Checked := True;
  end;
end;

procedure TfrmMain.SkinReplace(AIndex:Integer);
var
  i: Integer;
  CurWin: TForm;
begin
  uGuiIni.gGuiIni.WriteSkinIndex(AIndex);
  if (AIndex >= 1) and (AIndex <= sknmngr1.InternalSkins.Count) then
  begin
    sknmngr1.SkinName:=sknmngr1.InternalSkins[AIndex-1].Name;
    sknmngr1.Active := True;
    CurWin := Self.ActiveMDIChild;
    if CurWin <> nil then
      CurWin.BringToFront;
  end
  else begin
    sknmngr1.Active := False;
//    if AIndex >= 0 then
//      ShowMessage('没有可供更换的外观。');
  end;
  if Self.MDIChildCount = 0 then
    Self.RecreateWnd;
end;

procedure TfrmMain.FormCreate(Sender:TObject);
var
  AFileName: string;
begin
  actCloseAllWin := TWindowCloseAll.Create(mmiCloseAllWin);
  mmiCloseAllWin.Action := actCloseAllWin;
  actCloseAllWin.ImageIndex := 6;
  AFileName := ExtractFilePath(ParamStr(0)) + 'main.bmp';
  if FileExists(AFileName) then
    try
      imgMain.Picture.LoadFromFile(AFileName);
    except
    end;
  case uGuiIni.gGuiIni.ReadSkinIndex of
    1: mniSkin1.Click;
    2: mniSkin2.Click;
    3: mniSkin3.Click;
    4: mniSkin4.Click;
    5: begin
      AFileName:=gGuiIni.CustSkinFile;
      if FileExists(AFileName) then
      begin
        try
          sknmngr1.SkinName:=AFileName;
          sknmngr1.Active:=True;
        except
          ShowMessage('加载外观文件失败,可能文件格式无效.');
        end;
        mniSkin5.Checked := True;
      end
      else mniSkin0.Click;
    end;
    else mniSkin0.Click;
  end;
  //Application.OnHelp:=ApplicationOnHelp;
  //Application.OnHint:=HintHandler;
end;

procedure TfrmMain.FormShow(Sender:TObject);
begin
end;

procedure TfrmMain.FormResize(Sender:TObject);
begin
  if Application.Terminated then Exit;
  if Self.Width<822 then
    Self.Width:=822;
  if Self.Height<545 then
    Self.Height:=545;
  imgMain.Left:= (Self.ClientWidth - imgMain.Width) div 2;
  imgMain.Top:= (Self.ClientHeight - imgMain.Height) div 2-18;
end;

procedure TfrmMain.aplctnvnts1Message(var Msg:tagMSG;var Handled:Boolean);
//var
//  i: SmallInt;
begin
  if Msg.message = WM_MOUSEWHEEL then
  begin
    Msg.message := WM_KEYDOWN;
    if Msg.wParam > 0 then
      Msg.wParam := VK_UP
    else
      Msg.wParam := VK_DOWN;
    Handled := False;
  end;
end;

procedure TfrmMain.FormCloseQuery(Sender:TObject;var CanClose:Boolean);
begin
  if MessageBox(Self.Handle, '确实要退出吗?', '提示', MB_OKCANCEL + MB_ICONQUESTION
    + MB_DEFBUTTON2 + MB_TOPMOST) = IDOK then
  begin
    CanClose:=True;
  end
  else begin
    CanClose:=False;
  end;
end;

procedure TfrmMain.InProcess(sTitle:string);
begin
  InProcess(sTitle, 0, 0, False);
end;

procedure TfrmMain.InProcess(sTitle:string;iPos,iMax:Integer;CanCancel:Boolean=True);
begin
  if not pnl1.Visible then
  begin
    bCanceled := False;
    pnl1.Top := (Self.ClientHeight - pnl1.Height) div 2 - 10;
    pnl1.Left := (Self.Width - pnl1.Width) div 2;
    btnCancel.Visible := CanCancel;
    if CanCancel then
      lblMsgTitle.Left := (btnCancel.Left + (btnCancel.Width div 2) - lblMsgTitle.Width) div 2
    else
      lblMsgTitle.Left := (pnl1.Width - lblMsgTitle.Width) div 2;
    pnl1.Visible := True;
    pnl1.Refresh;
    DisableOther(pnl1);
  end;
  pb1.Visible := iMax > 0;
  if pb1.Visible and (iPos <= iMax) then
  begin
    pb1.Max := iMax;
    pb1.Position := iPos;
    sTitle := format('%s (%d/%d)', [sTitle, iPos, iMax]);
  end;
  lblMsgTitle.Caption := sTitle;
  if CanCancel then
    Application.ProcessMessages;
end;

procedure TfrmMain.ProcessFinished;
begin
  pnl1.Visible:=False;
  Screen.Cursor:=crDefault;
  EnabledOther(pnl1);
end;

procedure TfrmMain.DisableOther(const AEnabledCtrl:TWinControl);
var
  i: Integer;
  ACtrl: TControl;
begin
  if (AEnabledCtrl = nil) or (AEnabledCtrl.Parent = nil) then
    Exit;
  for i := 0 to AEnabledCtrl.Parent.ControlCount - 1 do
  begin
    ACtrl := AEnabledCtrl.Parent.Controls[i];
    if (ACtrl <> AEnabledCtrl) and (ACtrl.Parent <> AEnabledCtrl) then
    begin
      ACtrl.Enabled := False;
      ACtrl.Cursor := crHourGlass;
    end;
  end;
end;

procedure TfrmMain.EnabledOther(const AEnabledCtrl:TWinControl);
var
  i: Integer;
  ACtrl: TControl;
begin
  if (AEnabledCtrl = nil) or (AEnabledCtrl.Parent = nil) then
    Exit;
  for i := 0 to AEnabledCtrl.Parent.ControlCount - 1 do
  begin
    ACtrl := AEnabledCtrl.Parent.Controls[i];
    if (ACtrl <> AEnabledCtrl) and (ACtrl.Parent <> AEnabledCtrl) then
    begin
      ACtrl.Enabled := True;
      ACtrl.Cursor := crDefault;
    end;
  end;
end;

procedure TfrmMain.actExitExecute(Sender:TObject);
begin
  Self.Close;
end;

end.
