unit untOrders_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,Mask,RzEdit,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmOrders_Browse=class(TfrmBrowseInputBase)
    lblOrderNo: TLabel;
    edtOrderNo: TEdit;
    lblCustomerId: TLabel;
    cbbCustomerId: TComboBox;
    lblOrderDate: TLabel;
    edtOrderDate: TRzDateTimeEdit;
    lblShipped: TLabel;
    chkShipped: TCheckBox;
    lblShippedAt: TLabel;
    edtShippedAt: TRzDateTimeEdit;
    lblRemark: TLabel;
    mmoRemark: TMemo;
  private
    FCustomer: TCustomer;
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
  frmOrders_Browse:TfrmOrders_Browse;                                           

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untOrders_Input;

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
****************************** TfrmOrders_Browse *******************************
}

procedure TfrmOrders_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCustomer:=TCustomer.Create;
  FCustomer.FillStrings(cbbCustomerId.Items,'CustomerId','CustomerName','(CustomerName is not null) and (CustomerName<>'''')');
  cbbCustomerId.Items.Insert(0,'');
end;

procedure TfrmOrders_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
//  mmoRemark.OnChange:=MemoChange;
  ClearValue;
end;

procedure TfrmOrders_Browse.FormDestroy(Sender:TObject);
begin
  frmOrders_Browse:=nil;
  FreeAndNil(FCustomer);
  inherited;
end;

procedure TfrmOrders_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtOrderNo.SetFocus;
end;

procedure TfrmOrders_Browse.ClearValue;
begin
  case cbbCustomerId.Style of
    csDropDown:
    begin
      cbbCustomerId.ItemIndex:=-1;
      cbbCustomerId.Text:='';
    end;
    csDropDownList:
    begin
      cbbCustomerId.ItemIndex:=-1;
    end
  end;
  chkShipped.AllowGrayed:=True;
  chkShipped.State:=cbGrayed;
end;

procedure TfrmOrders_Browse.SetEditCaption;
begin
  inherited;
  with TOrders.Create do
  try
    lblOrderNo.Caption:=GetFieldAlias('OrderNo');
    lblCustomerId.Caption:=GetFieldAlias('CustomerId');
    lblOrderDate.Caption:=GetFieldAlias('OrderDate');
    lblShippedAt.Caption:=GetFieldAlias('ShippedAt');
  finally
    Free;
  end;
end;

function TfrmOrders_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmOrders_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    Orders.LoadDataByNameValue('OrderId',dst1.FieldByName('OrderId').Value);
    Result:=EditIt;
    if not Result and (Orders<>nil) then
      sError:=Orders.LastError;
  finally
    //Free;
  end;
end;

function TfrmOrders_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmOrders_Input.Create(nil) do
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

function TfrmOrders_Browse.DeleteData(var sError:string): Boolean;
var
  AOrders:TOrders;
  AOrderItem:TOrderItem;
begin
  Result:=False;
  sError:='';
  AOrders:=nil;
  AOrderItem:=nil;
  with TADODBObjTrans.Create do
  try
    AOrders := TOrders.Create;
    if not AOrders.LoadDataByNameValue('OrderId',dst1.FieldByName('OrderId').Value) then
    begin
      sError:=sError+#13#10+'AOrders未找到数据。';
      Exit;
    end;
    AOrderItem := TOrderItem.Create;
    AOrderItem.OrderId := AOrders.OrderId;
    if AddDeleteObject(AOrderItem)<0 then
    begin
      sError:=sError+#13#10+'AOrderItem加入删除列表失败。';
      Exit;
    end;
    AOrderItem:=nil;
    if AddDeleteObject(AOrders)<0 then
    begin
      sError:=sError+#13#10+'AOrders加入删除列表失败。';
      Exit;
    end;
    AOrders:=nil;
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
    FreeAndNil(AOrderItem);
    FreeAndNil(AOrders);
  end;
end;

function TfrmOrders_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aOrders:TOrders;
begin
  Result:=False;
  sError:='';
  aOrders:=TOrders.Create;
  try
    if edtOrderNo.Text <> '' then
    begin
      aOrders.OrderNo:=edtOrderNo.Text;
    end;
    case cbbCustomerId.Style of
      csDropDown:
      begin
        if cbbCustomerId.Text<>'' then
          aOrders.CustomerId:=StrToIntDef(FCustomer.KeyOf(cbbCustomerId.Text),-1);
      end;
      csDropDownList:
      begin
        if cbbCustomerId.ItemIndex>-1 then
          aOrders.CustomerId:=StrToIntDef(FCustomer.KeyOf(cbbCustomerId.Items[cbbCustomerId.ItemIndex]),-1);
      end;
    end;
    if edtOrderDate.Text <> '' then
    begin
      aOrders.OrderDate:=edtOrderDate.Date;
    end;
    if chkShipped.State<>cbGrayed then
    begin
      aOrders.Shipped:=chkShipped.Checked;
    end;
    if edtShippedAt.Text <> '' then
    begin
      aOrders.ShippedAt:=edtShippedAt.Date;
    end;
    if mmoRemark.Text <> '' then
    begin
      aOrders.Remark:=mmoRemark.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aOrders.FillDataSet(dst1);
        if not Result then
          sError:=aOrders.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aOrders.LastError;
      end;
//      dst1.FieldByName('OrderId').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aOrders);
  end;
end;

procedure TfrmOrders_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmOrders_Browse);

finalization
    UnRegisterClass(TfrmOrders_Browse);

end.
