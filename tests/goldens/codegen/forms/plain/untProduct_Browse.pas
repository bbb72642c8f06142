unit untProduct_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,DecimalEdit,uDataPersistent,untBrowseInputBase;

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
    procedure OnGetCategoryId(Sender:TField;var Text:String;DisplayText:Boolean);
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

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untProduct_Input;

{
****************************** TfrmProduct_Browse ******************************
}

procedure TfrmProduct_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCategory:=TCategory.Create;
  FCategory.FillStrings(cbbCategoryId.Items);
  cbbCategoryId.Items.Insert(0,'');
end;

procedure TfrmProduct_Browse.FormCreate(Sender:TObject);
begin
  inherited;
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
  edtUnitPrice.Text:='';
  chkDiscontinued.AllowGrayed:=True;
  chkDiscontinued.State:=cbGrayed;
end;

procedure TfrmProduct_Browse.OnGetCategoryId(Sender:TField;var Text:String;DisplayText:Boolean);
begin
  if not Sender.IsNull then
    Text:=FCategory.ValueOf(Sender.AsString);
end;

procedure TfrmProduct_Browse.SetEditCaption;
begin
  inherited;
  with TProduct.Create do
  try
    lblProductName.Caption:=ProductName.BizName;
    lblCategoryId.Caption:=CategoryId.BizName;
    lblUnitPrice.Caption:=UnitPrice.BizName;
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
    Product.ProductId.Value:=dst1.FieldByName(Product.ProductId.Name).Value;
    Product.Retrieve(True);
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
    ProductId.Value:=dst1.FieldByName(ProductId.Name).Value;
    if Retrieve(False) then
    try
      Result:=Delete;
      if Result then
        RefreshData(sError)
      else
        sError:=LastError;
    except
      sError:=LastError;
    end;
  finally
    Free;
  end;
end;

function TfrmProduct_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aProduct:TProduct;
  AField:TField;
begin
  Result:=False;
  sError:='';
  aProduct:=TProduct.Create;
  try
    if edtProductName.Text <> '' then
    begin
      aProduct.ProductName.Value:=edtProductName.Text;
    end;
    case cbbCategoryId.Style of
      csDropDown:
      begin
        if cbbCategoryId.Text<>'' then
          aProduct.CategoryId.Value:=FCategory.KeyOfValue(cbbCategoryId.Text);
      end;
      csDropDownList:
      begin
        if cbbCategoryId.ItemIndex>0 then
          aProduct.CategoryId.Value:=FCategory.KeyOfIndex(cbbCategoryId.ItemIndex-1);
      end;
    end;
    if edtUnitPrice.Text<>'' then
    begin
      aProduct.UnitPrice.Value:=edtUnitPrice.AsFloat;
    end;
    if chkDiscontinued.State<>cbGrayed then
    begin
      aProduct.Discontinued.Value:=chkDiscontinued.Checked;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aProduct.FillDataSet(TDataSet(dst1));
        if Result then
        begin
          AField := dst1.FindField('CategoryId');
          if AField<>nil then
            AField.OnGetText:=OnGetCategoryId;
        end
        else
          sError:=aProduct.LastError;
      except
        on E:Exception do
          sError:=aProduct.LastError;
      end;
//      dst1.FieldByName(aProduct.ProductId.Name).Visible:=False;
    finally
      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then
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
