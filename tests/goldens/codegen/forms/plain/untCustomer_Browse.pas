unit untCustomer_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,Mask,RzEdit,DecimalEdit,uDataPersistent,untBrowseInputBase,
  untInProcess,uPersistentCriteria;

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

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untCustomer_Input;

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
  chkIsVip.AllowGrayed:=True;
  chkIsVip.State:=cbGrayed;
  edtCreditLimit.Text:='';
end;

procedure TfrmCustomer_Browse.SetEditCaption;
begin
  inherited;
  with TCustomer.Create do
  try
    lblCustomerName.Caption:=CustomerName.BizName;
    lblSex.Caption:=Sex.BizName;
    lblBirthday.Caption:=Birthday.BizName;
    lblPhone.Caption:=Phone.BizName;
    lblCreditLimit.Caption:=CreditLimit.BizName;
    lblCreatedAt.Caption:=CreatedAt.BizName;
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
    Customer.CustomerId.Value:=dst1.FieldByName(Customer.CustomerId.Name).Value;
    Customer.Retrieve(True);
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
  with gPersistentTrans do
  try
    ACustomer := TCustomer.Create;
    ACustomer.CustomerId.Value := dst1.FieldByName(ACustomer.CustomerId.Name).Value;
    AOrders := TOrders.Create;
    AOrders.CustomerId.Value := dst1.FieldByName(ACustomer.CustomerId.Name).Value;
    BeginTrans;
    if AddDeleteObject(AOrders)<0 then
    begin
      sError:='AOrders加入删除列表失败.';
      RollbackTrans;
      Exit;
    end;
    AOrders:=nil;
    if AddDeleteObject(ACustomer)<0 then
    begin
      sError:='ACustomer加入删除列表失败.';
      RollbackTrans;
      Exit;
    end;
    ACustomer:=nil;
    try
      Result := CommitTrans;
      if Result then
        RefreshData(sError)
      else begin
        sError:=LastErrors;
        RollbackTrans;
      end;
    except
      Result := False;
      sError:=LastErrors;
      RollbackTrans;
    end;
  finally
    ClearObjects;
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
      aCustomer.CustomerName.Value:=edtCustomerName.Text;
    end;
    if rgSex.ItemIndex>-1 then
      aCustomer.Sex.Value:=rgSex.Items[rgSex.ItemIndex];
    if edtBirthday.Text <> '' then
    begin
      aCustomer.Birthday.Value:=edtBirthday.Date;
    end;
    if edtPhone.Text <> '' then
    begin
      aCustomer.Phone.Value:=edtPhone.Text;
    end;
    if chkIsVip.State<>cbGrayed then
    begin
      aCustomer.IsVip.Value:=chkIsVip.Checked;
    end;
    if edtCreditLimit.Text<>'' then
    begin
      aCustomer.CreditLimit.Value:=edtCreditLimit.AsFloat;
    end;
    if edtCreatedAt.Text <> '' then
    begin
      aCustomer.CreatedAt.Value:=edtCreatedAt.Date;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aCustomer.FillDataSet(TDataSet(dst1));
        if Result then
        begin
        end
        else
          sError:=aCustomer.LastError;
      except
        on E:Exception do
          sError:=aCustomer.LastError;
      end;
//      dst1.FieldByName(aCustomer.CustomerId.Name).Visible:=False;
    finally
      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then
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
