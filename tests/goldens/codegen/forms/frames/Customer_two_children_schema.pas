unit untCustomer_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,ShellAPI,ATViewer,ATImageBox,Mask,
  RzEdit,DecimalEdit,VariantUtils,untInProcess,untInputBase;

type
  TfrmCustomer_Input=class(TfrmInputBase)
    lblCustomerName: TLabel;
    edtCustomerName: TEdit;
    lblSex: TLabel;
    rgSex: TRadioGroup;
    lblBirthday: TLabel;
    edtBirthday: TRzDateTimeEdit;
    lblPhone: TLabel;
    edtPhone: TEdit;
    lblIsVip: TLabel;
    chkIsVip: TCheckBox;
    lblCreditLimit: TLabel;
    edtCreditLimit: TDecimalEdit;
    lblPhoto: TLabel;
    atvwrPhoto: TATViewer;
    lblCreatedAt: TLabel;
    edtCreatedAt: TRzDateTimeEdit;
    btnAddPhoto: TSpeedButton;
    btnClearPhoto: TSpeedButton;
    btnSaveAsPhoto: TSpeedButton;
    btnLoadPhoto: TSpeedButton;
    qryOrders: TADOQuery;
    dsOrders: TDataSource;
    qryCustomer_Note: TADOQuery;
    dsCustomer_Note: TDataSource;
  private
    FCustomer: TCustomer;
    FCreatedInner: Boolean;
    procedure RefreshRelations;
    function Parent_id_Exist: Boolean;
    procedure RefreshData(Sender:TObject);
    procedure RefreshOrders;
    procedure AddOrders;
    procedure EditOrders;
    procedure DelOrders;
    procedure RefreshCustomer_Note;
    procedure AddCustomer_Note;
    procedure EditCustomer_Note;
    procedure DelCustomer_Note;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetCustomer: TCustomer;
    procedure SetCustomer(const Value:TCustomer);
  public
    procedure SetData; override;
    function GetData: Boolean; override;
    function DataModified: Boolean; override;
    procedure NewData; override;
    function SaveData: Boolean; override;
    procedure CancelData; override;
    procedure AddFileToFailList(const AFileName:string);
    procedure DeleteFailList;
    function CheckValid: Boolean; override;
  published
    ilRelation: TImageList;
    pmRelation: TPopupMenu;
    mniRefresh: TMenuItem;
    mniN2: TMenuItem;
    mniAdd: TMenuItem;
    mniEdit: TMenuItem;
    mniDel: TMenuItem;
    mniExportToExcel: TMenuItem;
    mniCopy: TMenuItem;
    actlstRelation: TActionList;
    actRefresh: TAction;
    actAdd: TAction;
    actEdit: TAction;
    actDel: TAction;
    actExportToXls: TAction;
    actCopy: TAction;
    pgc1: TPageControl;
    tsCustomer: TTabSheet;
    tsOrders: TTabSheet;
    tlbOrders: TToolBar;
    btnRefreshOrders: TToolButton;
    btnAddOrders: TToolButton;
    btnEditOrders: TToolButton;
    btnDelOrders: TToolButton;
    btnExportToXlsOrders: TToolButton;
    btnCopyOrders: TToolButton;
    dbgrdOrders: TDBGrid;
    stat_Orders: TStatusBar;
    tsCustomer_Note: TTabSheet;
    tlbCustomer_Note: TToolBar;
    btnRefreshCustomer_Note: TToolButton;
    btnAddCustomer_Note: TToolButton;
    btnEditCustomer_Note: TToolButton;
    btnDelCustomer_Note: TToolButton;
    btnExportToXlsCustomer_Note: TToolButton;
    btnCopyCustomer_Note: TToolButton;
    dbgrdCustomer_Note: TDBGrid;
    stat_Customer_Note: TStatusBar;
    procedure pgc1Change(Sender:TObject);
    procedure actRefreshExecute(Sender:TObject);
    procedure actAddExecute(Sender:TObject);
    procedure actEditExecute(Sender:TObject);
    procedure actDelExecute(Sender:TObject);
    procedure actExportToXlsExecute(Sender:TObject);
    procedure actCopyExecute(Sender:TObject);
    procedure qryOrdersAfterScroll(DataSet:TDataSet);
    procedure qryCustomer_NoteAfterScroll(DataSet:TDataSet);
    procedure RefreshStatusBar(StatusBar:TStatusBar;RecNo,RecCount:Integer);
    procedure FormCreate(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure FormShow(Sender:TObject);
    procedure btnAddPhotoClick(Sender:TObject);
    procedure btnClearPhotoClick(Sender:TObject);
    procedure btnSaveAsPhotoClick(Sender:TObject);
    procedure btnLoadPhotoClick(Sender:TObject);
    procedure atvwrFileUnload(Sender:TObject);
    property Customer: TCustomer read GetCustomer write SetCustomer;
  end;

var
  frmCustomer_Input:TfrmCustomer_Input;                                         

implementation

uses
  untOrders_Input;

{
****************************** TfrmCustomer_Input ******************************
}

procedure TfrmCustomer_Input.RefreshRelations;
var
  ADBGrid:TDBGrid;
  AField:TField;
begin
  if pgc1.ActivePageIndex=0 then
    Exit;
  actRefresh.Enabled := True;
  actAdd.Enabled := Parent_id_Exist;
  ADBGrid:=nil;
  case pgc1.ActivePageIndex of
    1:begin
      ADBGrid:=dbgrdOrders;
    end;
    2:begin
      ADBGrid:=dbgrdCustomer_Note;
    end;
  end;
  if (ADBGrid<>nil) and ADBGrid.DataSource.DataSet.Active and not ADBGrid.DataSource.DataSet.IsEmpty then
  begin
    actEdit.Enabled:=True;
    actDel.Enabled:=True;
    actExportToXls.Enabled:=True;
    AField:=ADBGrid.SelectedField;
    if (AField<>nil) and not AField.IsNull and (
       (AField is TStringField) or
       (AField is TNumericField) or
       (AField is TBooleanField) or
       (AField is TDateTimeField) or
       (AField is TSQLTimeStampField) or
       (AField is TMemoField)) then
      actCopy.Enabled:=True
    else
      actCopy.Enabled:=False;
  end
  else begin
    actEdit.Enabled:=False;
    actDel.Enabled:=False;
    actExportToXls.Enabled:=False;
    actCopy.Enabled:=False;
  end;
end;

procedure TfrmCustomer_Input.pgc1Change(Sender:TObject);
begin
  RefreshRelations;
end;

procedure TfrmCustomer_Input.actRefreshExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      RefreshOrders;
    end;
    2:begin
      RefreshCustomer_Note;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmCustomer_Input.actAddExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      AddOrders;
    end;
    2:begin
      AddCustomer_Note;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmCustomer_Input.actEditExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      EditOrders;
    end;
    2:begin
      EditCustomer_Note;
    end;
  end;
end;

procedure TfrmCustomer_Input.actDelExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      DelOrders;
    end;
    2:begin
      DelCustomer_Note;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmCustomer_Input.actExportToXlsExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      ExportToExcel(dbgrdOrders);
    end;
    2:begin
      ExportToExcel(dbgrdCustomer_Note);
    end;
  end;
end;

procedure TfrmCustomer_Input.actCopyExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      try
        Clipbrd.Clipboard.AsText:=dbgrdOrders.SelectedField.AsString;
      except
        on E:Exception do
          ShowMessage('复制失败.'+E.Message);
      end;
    end;
    2:begin
      try
        Clipbrd.Clipboard.AsText:=dbgrdCustomer_Note.SelectedField.AsString;
      except
        on E:Exception do
          ShowMessage('复制失败.'+E.Message);
      end;
    end;
  end;
end;

function TfrmCustomer_Input.Parent_id_Exist: Boolean;
begin
  Result :=Customer.CustomerId > 0;
end;

procedure TfrmCustomer_Input.RefreshData(Sender:TObject);
begin
  if Sender is TfrmOrders_Input then
    RefreshOrders;
end;

procedure TfrmCustomer_Input.RefreshOrders;
var
  i: Integer;
begin
  with TOrders.Create do
  try
    CustomerId := FCustomer.CustomerId;
    if FillDataSet(qryOrders) then
    begin
      qryOrders.FieldByName('CustomerId').Visible := False;
      for i := 0 to qryOrders.FieldCount - 1 do
        qryOrders.Fields[i].DisplayWidth := 10;
    end;
  finally
    Free;
  end;
end;

procedure TfrmCustomer_Input.AddOrders;
begin
  if not Parent_id_Exist then
  begin
    MsgDlg(Format('请先保存 %s 信息再添加 订单 信息.',[FCustomer.BizName]));
    Exit;
  end;
  with TfrmOrders_Input.Create(nil) do
  try
    OnAfterClose:=RefreshData;
    Orders.CustomerId := FCustomer.CustomerId;
    if NewIt then
    begin
      RefreshOrders;
      qryOrders.Last;
    end;
  finally
//    Free;
  end;
end;

procedure TfrmCustomer_Input.EditOrders;
begin
  with TfrmOrders_Input.Create(nil) do
  try
    OnAfterClose:=RefreshData;
    Orders.OrderId := qryOrders.FieldByName('OrderId').AsInteger;
    Orders.LoadDataByNames('OrderId');
    if EditIt then
    begin
      RefreshOrders;
    end;
  finally
//    Free;
  end;
end;

procedure TfrmCustomer_Input.DelOrders;
begin
  if MessageDlg(sConfirmDelete,mtConfirmation,mbOKCancel,0)=mrCancel then
    Exit;
  with TOrders.Create do
  try
    OrderId := qryOrders.FieldByName('OrderId').AsInteger;
    if Delete then
    begin
//      MsgDlg('删除成功.');
      RefreshOrders;
    end
    else begin
      if GetLastError<>'' then
        MsgDlg('删除数据失败:'+GetLastError)
      else
        MsgDlg('删除数据失败.');
    end;
  finally
    Free;
  end;
end;

procedure TfrmCustomer_Input.RefreshCustomer_Note;
var
  i: Integer;
begin
  with TCustomer_Note.Create do
  try
    CustomerId := FCustomer.CustomerId;
    if FillDataSet(qryCustomer_Note) then
    begin
      qryCustomer_Note.FieldByName('CustomerId').Visible := False;
      for i := 0 to qryCustomer_Note.FieldCount - 1 do
        qryCustomer_Note.Fields[i].DisplayWidth := 10;
    end;
  finally
    Free;
  end;
end;

procedure TfrmCustomer_Input.AddCustomer_Note;
begin
  // Customer Note has no data-entry form.
end;

procedure TfrmCustomer_Input.EditCustomer_Note;
begin
  // Customer Note has no data-entry form.
end;

procedure TfrmCustomer_Input.DelCustomer_Note;
begin
  if MessageDlg(sConfirmDelete,mtConfirmation,mbOKCancel,0)=mrCancel then
    Exit;
  with TCustomer_Note.Create do
  try
    NoteId := qryCustomer_Note.FieldByName('NoteId').AsInteger;
    if Delete then
    begin
//      MsgDlg('删除成功.');
      RefreshCustomer_Note;
    end
    else begin
      if GetLastError<>'' then
        MsgDlg('删除数据失败:'+GetLastError)
      else
        MsgDlg('删除数据失败.');
    end;
  finally
    Free;
  end;
end;

procedure TfrmCustomer_Input.qryOrdersAfterScroll(DataSet:TDataSet);
begin
  RefreshStatusBar(stat_Orders, DataSet.RecNo, DataSet.RecordCount);
end;

procedure TfrmCustomer_Input.qryCustomer_NoteAfterScroll(DataSet:TDataSet);
begin
  RefreshStatusBar(stat_Customer_Note, DataSet.RecNo, DataSet.RecordCount);
end;

procedure TfrmCustomer_Input.RefreshStatusBar(StatusBar:TStatusBar;RecNo,RecCount:Integer);
begin
  if RecNo < 0 then
    RecNo := 0;
  StatusBar.Panels[0].Text := Format('当前记录: %d', [RecNo]);
  if RecCount < 0 then
    RecCount := 0;
  StatusBar.Panels[1].Text := Format('总记录: %d', [RecCount]);
end;

procedure TfrmCustomer_Input.FormCreate(Sender:TObject);
begin
  inherited;
  DeleteFailList;
  FCreatedInner := False;
  pgc1.ActivePageIndex:=0;
  //SetValueList;
end;

procedure TfrmCustomer_Input.FormDestroy(Sender:TObject);
begin
  DeleteFailList;
  atvwrPhoto.Open('');
  if FCreatedInner then
    FreeAndNil(FCustomer);
  inherited;
end;

procedure TfrmCustomer_Input.FormShow(Sender:TObject);
begin
  DeleteFailList;
  atvwrPhoto.OnFileUnload:=atvwrFileUnload;
//  SetValueList;
  if FCustomer = nil then
    GetCustomer;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmCustomer_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  RefreshOrders;
  RefreshCustomer_Note;
  edtCustomerName.Text:=Customer.CustomerName;
  if Customer.Sex='' then
    rgSex.ItemIndex:=-1
  else begin
    bFound:=False;
    for i:=0 to rgSex.Items.Count-1 do
      if SameText(rgSex.Items[i],Customer.Sex) then
      begin
        bFound:=True;
        rgSex.ItemIndex:=i;
        Break;
      end;
    if not bFound then
    begin
      rgSex.ItemIndex:=-1;
    end;
  end;
  if Customer.Birthday=0 then
    edtBirthday.Text:=''
  else
    edtBirthday.Date:=Customer.Birthday;
  edtPhone.Text:=Customer.Phone;
  chkIsVip.Checked:=Customer.IsVip;
  if Customer.CreditLimit=-1 then
    edtCreditLimit.Text:=''
  else
    edtCreditLimit.Text:=Format('%.2f',[Customer.CreditLimit]);
  if Customer.Photo.Size>0 then
    btnLoadPhotoClick(nil)
  else
    atvwrPhoto.Open('');
  if Customer.CreatedAt=0 then
    edtCreatedAt.Text:=''
  else
    edtCreatedAt.Date:=Customer.CreatedAt;
end;

function TfrmCustomer_Input.GetData: Boolean;
begin
  Result:=False;
  Customer.CustomerName:=edtCustomerName.Text;
  if Customer.Sex<>'' then
  begin
    if rgSex.ItemIndex=-1 then
      Customer.Sex:=''
    else if Customer.Sex<>rgSex.Items[rgSex.ItemIndex] then
      Customer.Sex:=rgSex.Items[rgSex.ItemIndex];
  end
  else if rgSex.ItemIndex>-1 then
    Customer.Sex:=rgSex.Items[rgSex.ItemIndex];
  if edtBirthday.Text='' then
    Customer.Birthday:=0
  else
    Customer.Birthday:=edtBirthday.Date;
  Customer.Phone:=edtPhone.Text;
  Customer.IsVip:=chkIsVip.Checked;
  if edtCreditLimit.Text='' then
    Customer.CreditLimit:=-1
  else
    Customer.CreditLimit:=edtCreditLimit.AsFloat;
  if edtCreatedAt.Text='' then
    Customer.CreatedAt:=0
  else if Trunc(Customer.CreatedAt)<>Trunc(edtCreatedAt.Date) then
    Customer.CreatedAt:=Trunc(edtCreatedAt.Date)+Frac(Customer.CreatedAt);
  Result:=True;
end;

procedure TfrmCustomer_Input.EnterFirstCtrl;
begin
  edtCustomerName.Parent.Show;
  edtCustomerName.SetFocus;
end;

procedure TfrmCustomer_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmCustomer_Input.SetMaxEditWidth;
begin
  edtCustomerName.MaxLength:=Customer.GetFieldWidth('CustomerName');
  edtPhone.MaxLength:=Customer.GetFieldWidth('Phone');
  edtCreditLimit.MaxLength:=Customer.GetFieldWidth('CreditLimit');
end;

procedure TfrmCustomer_Input.SetEditCaption;
begin
  lblCustomerName.Caption:=Customer.GetFieldAlias('CustomerName');
  lblSex.Caption:=Customer.GetFieldAlias('Sex');
  lblBirthday.Caption:=Customer.GetFieldAlias('Birthday');
  lblPhone.Caption:=Customer.GetFieldAlias('Phone');
  lblCreditLimit.Caption:=Customer.GetFieldAlias('CreditLimit');
  lblPhoto.Caption:=Customer.GetFieldAlias('Photo');
  lblCreatedAt.Caption:=Customer.GetFieldAlias('CreatedAt');
  if ShowMustInputIdentifier then
  begin
    if not Customer.FieldNullable('CustomerName') then
      lblCustomerName.Caption:=lblCustomerName.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('Sex') then
      lblSex.Caption:=lblSex.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('Birthday') then
      lblBirthday.Caption:=lblBirthday.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('Phone') then
      lblPhone.Caption:=lblPhone.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('IsVip') then
      lblIsVip.Caption:=lblIsVip.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('CreditLimit') then
      lblCreditLimit.Caption:=lblCreditLimit.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('Photo') then
      lblPhoto.Caption:=lblPhoto.Caption+sMustInputIdentifier;
    if not Customer.FieldNullable('CreatedAt') then
      lblCreatedAt.Caption:=lblCreatedAt.Caption+sMustInputIdentifier;
  end;
end;

function TfrmCustomer_Input.DataModified: Boolean;
begin
  if GetData then
    Result := Customer.Modified
  else
    Result:=False;
end;

procedure TfrmCustomer_Input.btnAddPhotoClick(Sender:TObject);
var
  AStream:TMemoryStream;
begin
  with TOpenDialog.Create(nil) do
  try
    Filter:=FileExtFilter;
    if Execute then
    begin
      ShowInfoNoWait('正在读取文件,请稍候...');
      AStream:=TMemoryStream.Create;
      try
        if LoadStreamFromFile(AStream,FileName) then
        begin
          HideInfoNoWait;
          Customer.Photo:=AStream;
          if Customer.Photo.Size<5*M_Byte then
            atvwrPhoto.Open(FileName)
          else if ShowMsgDlg(Format('文件读取成功,大小:%s. 是否显示此文件?'#13#10+
              '注：显示文件可能较慢,建议不显示。',
              [ConversionFileSize(Customer.Photo.Size)]),mtOkCancel)=idOk then
          begin
            ShowInfoNoWait('正在打开文件,请稍候...');
            atvwrPhoto.Open(FileName);
            HideInfoNoWait;
          end;
        end
        else begin
          HideInfoNoWait;
          ShowInfo('读取文件失败.');
        end;
      finally
        AStream.Free;
      end;
    end;
  finally
    Free;
  end;
end;

procedure TfrmCustomer_Input.btnClearPhotoClick(Sender:TObject);
begin
//  if MessageBox(Self.Handle,PChar(Format('确实要删除 %s 吗?',[Customer.GetFieldAlias('Photo')])),'请确认：',MB_OKCANCEL)=ID_CANCEL then
//    Exit;
  if atvwrPhoto.FileName<>'' then
  begin
    Customer.Photo:=nil;
    atvwrPhoto.Open('');
  end;
end;

procedure TfrmCustomer_Input.btnSaveAsPhotoClick(Sender:TObject);
begin
  if Customer.Photo.Size>0 then
    with TSaveDialog.Create(nil) do
    try
      Options:=Options+[ofOverwritePrompt];
      DefaultExt:=ExtractExtNameFromStream(Customer.Photo);
      if (DefaultExt<>'') and (DefaultExt[1]='.') then
        DefaultExt:=Copy(DefaultExt,2,MaxInt);
      FileName:='请输入文件名称';
      if Execute then
      begin
        ShowInfoNoWait('正在另存文件,请稍候...');
        if not SaveStreamToFile(Customer.Photo,FileName) then
        begin
          HideInfoNoWait;
          ShowInfo('文件另存失败.');
          Exit;
        end;
        HideInfoNoWait;
        if ShowMsgDlg('文件另存成功,是否打开此文件?',mtOkCancel,Self)=idOk then
        begin
          ShowInfoNoWait('正在打开文件,请稍候...');
          ShellExecute(Self.Handle,'Open',PChar(FileName),nil,PChar(ExtractFilePath(FileName)),SW_SHOWNORMAL);
          HideInfoNoWait;
        end;
      end;
    finally
      Free;
    end;
end;

procedure TfrmCustomer_Input.btnLoadPhotoClick(Sender:TObject);
var
  AFileName:string;
begin
  if not Customer.IsNew then
  begin
    ShowInfoNoWait('正在提取文件,请稍候...');
    try
      Customer.LoadField('Photo');
      if Customer.Photo.Size>0 then
      begin
        AFileName:=GetTempFileName(ExtractExtNameFromStream(Customer.Photo));
        if SaveStreamToFile(Customer.Photo,AFileName) then
          try
            atvwrPhoto.Open(AFileName);
          except
            HideInfoNoWait;
            ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');
          end
        else begin
          HideInfoNoWait;
          ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');
          Exit;
        end;
      end
      else
        atvwrPhoto.Open('');
    finally
      HideInfoNoWait;
    end;
  end;
end;

procedure TfrmCustomer_Input.NewData;
begin
  Customer.New;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmCustomer_Input.SaveData: Boolean;
begin
  //保存数据
  Result := Customer.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if Customer.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[Customer.GetLastError]);
end;

procedure TfrmCustomer_Input.CancelData;
begin
  Customer.Cancel;
  SetData;
end;

procedure TfrmCustomer_Input.AddFileToFailList(const AFileName:string);
var
  AFile:string;
begin
  AFile:=GetTempFilePath+'DelFail.lst';
  if FileExists(AFileName) then
    with TStringList.Create do
    try
      if FileExists(AFile) then
        LoadFromFile(AFile);
      if IndexOf(AFileName)=-1 then
      begin
        Add(AFileName);
        SaveToFile(AFile);
      end;
    finally
      Free;
    end;
end;

procedure TfrmCustomer_Input.DeleteFailList;
var
  AFile:string;
  i:Integer;
  bSucced:Boolean;
begin
  AFile:=GetTempFilePath+'DelFail.lst';
  if FileExists(AFile) then
  begin
    with TStringList.Create do
    try
      LoadFromFile(AFile);
      bSucced:=True;
      for i:=Count-1 downto 0 do
        if not DeleteFile(Strings[i]) and FileExists(Strings[i]) then
          bSucced:=False;
    finally
      Free;
    end;
    if bSucced then
      DeleteFile(AFile);
  end;
end;

procedure TfrmCustomer_Input.atvwrFileUnload(Sender:TObject);
var
  sFileName:string;
begin
  if Sender is TATViewer then
  begin
    sFileName:=TATViewer(Sender).PreviousFile;
    if FileExists(sFileName) and SameText(ExtractFilePath(sFileName),GetTempFilePath) then
      if not DeleteFile(sFileName) then
        AddFileToFailList(sFileName);
  end;
end;

function TfrmCustomer_Input.CheckValid: Boolean;
begin
  Result := Customer.CheckValid;
  if not Result then
    if Customer.LastError<>'' then
      FLastError:=Customer.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmCustomer_Input.SetControlState;
begin
  if SameText(Customer.AutoIncFieldName,'CustomerName') then
  begin
    edtCustomerName.Color:=clBtnFace;
    edtCustomerName.Enabled:=False;
    edtCustomerName.ReadOnly:=True;
  end;

  if SameText(Customer.AutoIncFieldName,'Sex') then
  begin
    rgSex.Color:=clBtnFace;
    rgSex.Enabled:=False;
  end;

  if SameText(Customer.AutoIncFieldName,'Birthday') then
  begin
    edtBirthday.Color:=clBtnFace;
    edtBirthday.Enabled:=False;
  end;

  if SameText(Customer.AutoIncFieldName,'Phone') then
  begin
    edtPhone.Color:=clBtnFace;
    edtPhone.Enabled:=False;
    edtPhone.ReadOnly:=True;
  end;

  if SameText(Customer.AutoIncFieldName,'IsVip') then
  begin
    chkIsVip.Color:=clBtnFace;
    chkIsVip.Enabled:=False;
  end;

  if SameText(Customer.AutoIncFieldName,'CreditLimit') then
  begin
    edtCreditLimit.Color:=clBtnFace;
    edtCreditLimit.Enabled:=False;
    edtCreditLimit.ReadOnly:=True;
  end;

  if SameText(Customer.AutoIncFieldName,'Photo') then
  begin
    atvwrPhoto.Color:=clBtnFace;
    atvwrPhoto.Enabled:=False;
  end;

  if SameText(Customer.AutoIncFieldName,'CreatedAt') then
  begin
    edtCreatedAt.Color:=clBtnFace;
    edtCreatedAt.Enabled:=False;
  end;
end;

function TfrmCustomer_Input.GetCustomer: TCustomer;
begin
  if FCustomer = nil then
  begin
    FCustomer := TCustomer.Create;
    FCreatedInner := True;
  end;
  Result := FCustomer;
end;

procedure TfrmCustomer_Input.SetCustomer(const Value:TCustomer);
begin
  if FCustomer<>Value then
  begin
    if FCustomer<>nil then
      FreeAndNil(FCustomer);
    FCreatedInner := False;
    FCustomer := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmCustomer_Input);

finalization
  UnRegisterClass(TfrmCustomer_Input);

end.
