unit untOrders_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,Mask,RzEdit,uDataPersistent,untBrowseInputBase,untInProcess,
  uPersistentCriteria;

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
    procedure OnGetCustomerId(Sender:TField;var Text:String;DisplayText:Boolean);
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

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untOrders_Input;

{
****************************** TfrmOrders_Browse *******************************
}

procedure TfrmOrders_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCustomer:=TCustomer.Create;
  FCustomer.FillStrings(cbbCustomerId.Items);
  cbbCustomerId.Items.Insert(0,'');
end;

procedure TfrmOrders_Browse.FormCreate(Sender:TObject);
begin
  inherited;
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
  chkShipped.AllowGrayed:=True;
  chkShipped.State:=cbGrayed;
end;

procedure TfrmOrders_Browse.OnGetCustomerId(Sender:TField;var Text:String;DisplayText:Boolean);
begin
  if not Sender.IsNull then
    Text:=FCustomer.ValueOf(Sender.AsString);
end;

procedure TfrmOrders_Browse.SetEditCaption;
begin
  inherited;
  with TOrders.Create do
  try
    lblOrderNo.Caption:=OrderNo.BizName;
    lblCustomerId.Caption:=CustomerId.BizName;
    lblOrderDate.Caption:=OrderDate.BizName;
    lblShippedAt.Caption:=ShippedAt.BizName;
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
    Orders.OrderId.Value:=dst1.FieldByName(Orders.OrderId.Name).Value;
    Orders.Retrieve(True);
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
  with gPersistentTrans do
  try
    AOrders := TOrders.Create;
    AOrders.OrderId.Value := dst1.FieldByName(AOrders.OrderId.Name).Value;
    AOrderItem := TOrderItem.Create;
    AOrderItem.OrderId.Value := dst1.FieldByName(AOrders.OrderId.Name).Value;
    BeginTrans;
    if AddDeleteObject(AOrderItem)<0 then
    begin
      sError:='AOrderItem加入删除列表失败.';
      RollbackTrans;
      Exit;
    end;
    AOrderItem:=nil;
    if AddDeleteObject(AOrders)<0 then
    begin
      sError:='AOrders加入删除列表失败.';
      RollbackTrans;
      Exit;
    end;
    AOrders:=nil;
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
    FreeAndNil(AOrderItem);
    FreeAndNil(AOrders);
  end;
end;

function TfrmOrders_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aOrders:TOrders;
  AField:TField;
begin
  Result:=False;
  sError:='';
  aOrders:=TOrders.Create;
  try
    if edtOrderNo.Text <> '' then
    begin
      aOrders.OrderNo.Value:=edtOrderNo.Text;
    end;
    case cbbCustomerId.Style of
      csDropDown:
      begin
        if cbbCustomerId.Text<>'' then
          aOrders.CustomerId.Value:=FCustomer.KeyOfValue(cbbCustomerId.Text);
      end;
      csDropDownList:
      begin
        if cbbCustomerId.ItemIndex>0 then
          aOrders.CustomerId.Value:=FCustomer.KeyOfIndex(cbbCustomerId.ItemIndex-1);
      end;
    end;
    if edtOrderDate.Text <> '' then
    begin
      aOrders.OrderDate.Value:=edtOrderDate.Date;
    end;
    if chkShipped.State<>cbGrayed then
    begin
      aOrders.Shipped.Value:=chkShipped.Checked;
    end;
    if edtShippedAt.Text <> '' then
    begin
      aOrders.ShippedAt.Value:=edtShippedAt.Date;
    end;
    if mmoRemark.Text <> '' then
    begin
      aOrders.Remark.Value:=mmoRemark.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aOrders.FillDataSet(TDataSet(dst1));
        if Result then
        begin
          AField := dst1.FindField('CustomerId');
          if AField<>nil then
            AField.OnGetText:=OnGetCustomerId;
        end
        else
          sError:=aOrders.LastError;
      except
        on E:Exception do
          sError:=aOrders.LastError;
      end;
//      dst1.FieldByName(aOrders.OrderId.Name).Visible:=False;
    finally
      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then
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
