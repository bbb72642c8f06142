unit untOrderItem_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,DecimalEdit,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmOrderItem_Browse=class(TfrmBrowseInputBase)
    lblProductId: TLabel;
    cbbProductId: TComboBox;
    lblQuantity: TLabel;
    edtQuantity: TDecimalEdit;
    lblUnitPrice: TLabel;
    edtUnitPrice: TDecimalEdit;
    lblDiscount: TLabel;
    edtDiscount: TDecimalEdit;
  private
    FProduct: TProduct;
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
  frmOrderItem_Browse:TfrmOrderItem_Browse;                                     

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untOrderItem_Input;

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
***************************** TfrmOrderItem_Browse *****************************
}

procedure TfrmOrderItem_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FProduct:=TProduct.Create;
  FProduct.FillStrings(cbbProductId.Items,'ProductId','ProductName','(ProductName is not null) and (ProductName<>'''')');
  cbbProductId.Items.Insert(0,'');
end;

procedure TfrmOrderItem_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
  ClearValue;
end;

procedure TfrmOrderItem_Browse.FormDestroy(Sender:TObject);
begin
  frmOrderItem_Browse:=nil;
  FreeAndNil(FProduct);
  inherited;
end;

procedure TfrmOrderItem_Browse.FormShow(Sender:TObject);
begin
  inherited;
  cbbProductId.SetFocus;
end;

procedure TfrmOrderItem_Browse.ClearValue;
begin
  case cbbProductId.Style of
    csDropDown:
    begin
      cbbProductId.ItemIndex:=-1;
      cbbProductId.Text:='';
    end;
    csDropDownList:
    begin
      cbbProductId.ItemIndex:=-1;
    end
  end;
  edtQuantity.Text:='';
  edtUnitPrice.Text:='';
  edtDiscount.Text:='';
end;

procedure TfrmOrderItem_Browse.SetEditCaption;
begin
  inherited;
  with TOrderItem.Create do
  try
    lblProductId.Caption:=GetFieldAlias('ProductId');
    lblQuantity.Caption:=GetFieldAlias('Quantity');
    lblUnitPrice.Caption:=GetFieldAlias('UnitPrice');
    lblDiscount.Caption:=GetFieldAlias('Discount');
  finally
    Free;
  end;
end;

function TfrmOrderItem_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmOrderItem_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    if not dst1.FieldByName('OrderId').IsNull then
      OrderItem.OrderId:=dst1.FieldByName('OrderId').AsInteger;
    if not dst1.FieldByName('LineNo').IsNull then
      OrderItem.LineNo:=dst1.FieldByName('LineNo').AsInteger;
    OrderItem.LoadDataByNames('OrderId;LineNo');
    Result:=EditIt;
    if not Result and (OrderItem<>nil) then
      sError:=OrderItem.LastError;
  finally
    //Free;
  end;
end;

function TfrmOrderItem_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmOrderItem_Input.Create(nil) do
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

function TfrmOrderItem_Browse.DeleteData(var sError:string): Boolean;
begin
  Result:=False;
  sError:='';
  with TOrderItem.Create do
  try
    if not dst1.FieldByName('OrderId').IsNull then
      OrderId:=dst1.FieldByName('OrderId').AsInteger;
    if not dst1.FieldByName('LineNo').IsNull then
      LineNo:=dst1.FieldByName('LineNo').AsInteger;
    if LoadDataByNames('OrderId;LineNo') then
    try
      Result:=Delete;
      if Result then
        RefreshData(sError)
      else
        sError:=LastError;
    except
      on E:Exception do
        sError:=E.Message;
    end
    else
      sError:=LastError;
  finally
    Free;
  end;
end;

function TfrmOrderItem_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aOrderItem:TOrderItem;
begin
  Result:=False;
  sError:='';
  aOrderItem:=TOrderItem.Create;
  try
    case cbbProductId.Style of
      csDropDown:
      begin
        if cbbProductId.Text<>'' then
          aOrderItem.ProductId:=StrToIntDef(FProduct.KeyOf(cbbProductId.Text),-1);
      end;
      csDropDownList:
      begin
        if cbbProductId.ItemIndex>-1 then
          aOrderItem.ProductId:=StrToIntDef(FProduct.KeyOf(cbbProductId.Items[cbbProductId.ItemIndex]),-1);
      end;
    end;
    if edtQuantity.Text<>'' then
    begin
      aOrderItem.Quantity:=edtQuantity.AsInteger;
    end;
    if edtUnitPrice.Text<>'' then
    begin
      aOrderItem.UnitPrice:=edtUnitPrice.AsFloat;
    end;
    if edtDiscount.Text<>'' then
    begin
      aOrderItem.Discount:=edtDiscount.AsFloat;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aOrderItem.FillDataSet(dst1);
        if not Result then
          sError:=aOrderItem.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aOrderItem.LastError;
      end;
//      dst1.FieldByName('OrderId').Visible:=False;
//      dst1.FieldByName('LineNo').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aOrderItem);
  end;
end;

procedure TfrmOrderItem_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmOrderItem_Browse);

finalization
    UnRegisterClass(TfrmOrderItem_Browse);

end.
