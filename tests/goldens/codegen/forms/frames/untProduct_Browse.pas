unit untProduct_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,DecimalEdit,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmProduct_Browse=class(TfrmBrowseInputBase)
    lblProductName: TLabel;
    edtProductName: TEdit;
    lblCategoryId: TLabel;
    cbbCategoryId: TComboBox;
    lblUnitPrice: TLabel;
    edtUnitPrice: TDecimalEdit;
    lblDiscontinued: TLabel;
    chkDiscontinued: TCheckBox;
  private
    FCategory: TCategory;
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
  frmProduct_Browse:TfrmProduct_Browse;                                         

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untProduct_Input;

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
****************************** TfrmProduct_Browse ******************************
}

procedure TfrmProduct_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCategory:=TCategory.Create;
  FCategory.FillStrings(cbbCategoryId.Items,'CategoryId','CategoryName','(CategoryName is not null) and (CategoryName<>'''')');
  cbbCategoryId.Items.Insert(0,'');
end;

procedure TfrmProduct_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
  ClearValue;
end;

procedure TfrmProduct_Browse.FormDestroy(Sender:TObject);
begin
  frmProduct_Browse:=nil;
  FreeAndNil(FCategory);
  inherited;
end;

procedure TfrmProduct_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtProductName.SetFocus;
end;

procedure TfrmProduct_Browse.ClearValue;
begin
  case cbbCategoryId.Style of
    csDropDown:
    begin
      cbbCategoryId.ItemIndex:=-1;
      cbbCategoryId.Text:='';
    end;
    csDropDownList:
    begin
      cbbCategoryId.ItemIndex:=-1;
    end
  end;
  edtUnitPrice.Text:='';
  chkDiscontinued.AllowGrayed:=True;
  chkDiscontinued.State:=cbGrayed;
end;

procedure TfrmProduct_Browse.SetEditCaption;
begin
  inherited;
  with TProduct.Create do
  try
    lblProductName.Caption:=GetFieldAlias('ProductName');
    lblCategoryId.Caption:=GetFieldAlias('CategoryId');
    lblUnitPrice.Caption:=GetFieldAlias('UnitPrice');
  finally
    Free;
  end;
end;

function TfrmProduct_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmProduct_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    Product.LoadDataByNameValue('ProductId',dst1.FieldByName('ProductId').Value);
    Result:=EditIt;
    if not Result and (Product<>nil) then
      sError:=Product.LastError;
  finally
    //Free;
  end;
end;

function TfrmProduct_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmProduct_Input.Create(nil) do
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

function TfrmProduct_Browse.DeleteData(var sError:string): Boolean;
begin
  Result:=False;
  sError:='';
  with TProduct.Create do
  try
    if LoadDataByNameValue('ProductId',dst1.FieldByName('ProductId').Value) then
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

function TfrmProduct_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aProduct:TProduct;
begin
  Result:=False;
  sError:='';
  aProduct:=TProduct.Create;
  try
    if edtProductName.Text <> '' then
    begin
      aProduct.ProductName:=edtProductName.Text;
    end;
    case cbbCategoryId.Style of
      csDropDown:
      begin
        if cbbCategoryId.Text<>'' then
          aProduct.CategoryId:=StrToIntDef(FCategory.KeyOf(cbbCategoryId.Text),-1);
      end;
      csDropDownList:
      begin
        if cbbCategoryId.ItemIndex>-1 then
          aProduct.CategoryId:=StrToIntDef(FCategory.KeyOf(cbbCategoryId.Items[cbbCategoryId.ItemIndex]),-1);
      end;
    end;
    if edtUnitPrice.Text<>'' then
    begin
      aProduct.UnitPrice:=edtUnitPrice.AsFloat;
    end;
    if chkDiscontinued.State<>cbGrayed then
    begin
      aProduct.Discontinued:=chkDiscontinued.Checked;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aProduct.FillDataSet(dst1);
        if not Result then
          sError:=aProduct.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aProduct.LastError;
      end;
//      dst1.FieldByName('ProductId').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aProduct);
  end;
end;

procedure TfrmProduct_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmProduct_Browse);

finalization
    UnRegisterClass(TfrmProduct_Browse);

end.
