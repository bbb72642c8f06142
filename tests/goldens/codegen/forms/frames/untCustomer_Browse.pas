unit untCustomer_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,Mask,RzEdit,DecimalEdit,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmCustomer_Browse=class(TfrmBrowseInputBase)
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
    lblCreatedAt: TLabel;
    edtCreatedAt: TRzDateTimeEdit;
  private
    procedure ClearValue;
  protected
    procedure SetValueList; override;
    procedure SetEditCaption; override;
    function EditData(var sError:string): Boolean; override;
    function InsertData(var sError:string): Boolean; override;
    function DeleteData(var sError:string): Boolean; override;
    function RefreshData(var sError:string): Boolean; override;
    procedure ReQuery(Sender:TObject); virtual;
  public
  published
    procedure FormCreate(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure FormShow(Sender:TObject);
  end;

var
  frmCustomer_Browse:TfrmCustomer_Browse;                                       

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untCustomer_Input;

{
********************************* StrToBoolean *********************************
}
function StrToBoolean(ABooleanStr:string): Boolean;
var
  LowStr: string;
begin
  LowStr := LowerCase(ABooleanStr);
  if (LowStr = 'true') or (LowStr = 'yes') or (ABooleanStr = '1') or
    (LowStr = 'y') or (LowStr = '是') or (LowStr = 't') then
    Result := True
  else
    Result := False;
end;

{
***************************** TfrmCustomer_Browse ******************************
}

procedure TfrmCustomer_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmCustomer_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
  ClearValue;
end;

procedure TfrmCustomer_Browse.FormDestroy(Sender:TObject);
begin
  frmCustomer_Browse:=nil;
  inherited;
end;

procedure TfrmCustomer_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtCustomerName.SetFocus;
end;

procedure TfrmCustomer_Browse.ClearValue;
begin
  rgSex.ItemIndex:=-1;
  chkIsVip.AllowGrayed:=True;
  chkIsVip.State:=cbGrayed;
  edtCreditLimit.Text:='';
end;

procedure TfrmCustomer_Browse.SetEditCaption;
begin
  inherited;
  with TCustomer.Create do
  try
    lblCustomerName.Caption:=GetFieldAlias('CustomerName');
    lblSex.Caption:=GetFieldAlias('Sex');
    lblBirthday.Caption:=GetFieldAlias('Birthday');
    lblPhone.Caption:=GetFieldAlias('Phone');
    lblCreditLimit.Caption:=GetFieldAlias('CreditLimit');
    lblCreatedAt.Caption:=GetFieldAlias('CreatedAt');
  finally
    Free;
  end;
end;

function TfrmCustomer_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmCustomer_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    Customer.LoadDataByNameValue('CustomerId',dst1.FieldByName('CustomerId').Value);
    Result:=EditIt;
    if not Result and (Customer<>nil) then
      sError:=Customer.LastError;
  finally
    //Free;
  end;
end;

function TfrmCustomer_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmCustomer_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    Result:=NewIt;
  finally
    //Free;
  end;
end;

function TfrmCustomer_Browse.DeleteData(var sError:string): Boolean;
var
  ACustomer:TCustomer;
  AOrders:TOrders;
begin
  Result:=False;
  sError:='';
  ACustomer:=nil;
  AOrders:=nil;
  with TADODBObjTrans.Create do
  try
    ACustomer := TCustomer.Create;
    if not ACustomer.LoadDataByNameValue('CustomerId',dst1.FieldByName('CustomerId').Value) then
    begin
      sError:=sError+#13#10+'ACustomer未找到数据。';
      Exit;
    end;
    AOrders := TOrders.Create;
    AOrders.CustomerId := ACustomer.CustomerId;
    if AddDeleteObject(AOrders)<0 then
    begin
      sError:=sError+#13#10+'AOrders加入删除列表失败。';
      Exit;
    end;
    AOrders:=nil;
    if AddDeleteObject(ACustomer)<0 then
    begin
      sError:=sError+#13#10+'ACustomer加入删除列表失败。';
      Exit;
    end;
    ACustomer:=nil;
    try
      Result := Commit;
      if Result then
        RefreshData(sError)
      else
        sError:=sError+#13#10+LastErrors;
    except
      on E:Exception do
        sError:=sError+#13#10+E.Message;
    end;
  finally
    Free;
    FreeAndNil(AOrders);
    FreeAndNil(ACustomer);
  end;
end;

function TfrmCustomer_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aCustomer:TCustomer;
begin
  Result:=False;
  sError:='';
  aCustomer:=TCustomer.Create;
  try
    if edtCustomerName.Text <> '' then
    begin
      aCustomer.CustomerName:=edtCustomerName.Text;
    end;
    if rgSex.ItemIndex>-1 then
      aCustomer.Sex:=rgSex.Items[rgSex.ItemIndex];
    if edtBirthday.Text <> '' then
    begin
      aCustomer.Birthday:=edtBirthday.Date;
    end;
    if edtPhone.Text <> '' then
    begin
      aCustomer.Phone:=edtPhone.Text;
    end;
    if chkIsVip.State<>cbGrayed then
    begin
      aCustomer.IsVip:=chkIsVip.Checked;
    end;
    if edtCreditLimit.Text<>'' then
    begin
      aCustomer.CreditLimit:=edtCreditLimit.AsFloat;
    end;
    if edtCreatedAt.Text <> '' then
    begin
      aCustomer.CreatedAt:=edtCreatedAt.Date;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aCustomer.FillDataSet(dst1);
        if not Result then
          sError:=aCustomer.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aCustomer.LastError;
      end;
//      dst1.FieldByName('CustomerId').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aCustomer);
  end;
end;

procedure TfrmCustomer_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmCustomer_Browse);

finalization
    UnRegisterClass(TfrmCustomer_Browse);

end.
