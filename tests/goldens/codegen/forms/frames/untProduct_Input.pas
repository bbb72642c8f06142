unit untProduct_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,DecimalEdit,VariantUtils,untInProcess,
  untInputBase;

type
  TfrmProduct_Input=class(TfrmInputBase)
    lblProductName: TLabel;
    edtProductName: TEdit;
    lblCategoryId: TLabel;
    cbbCategoryId: TComboBox;
    lblUnitPrice: TLabel;
    edtUnitPrice: TDecimalEdit;
    lblDiscontinued: TLabel;
    chkDiscontinued: TCheckBox;
  private
    FProduct: TProduct;
    FCreatedInner: Boolean;
    FCategory: TCategory;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetProduct: TProduct;
    procedure SetProduct(const Value:TProduct);
  public
    procedure SetData; override;
    function GetData: Boolean; override;
    function DataModified: Boolean; override;
    procedure NewData; override;
    function SaveData: Boolean; override;
    procedure CancelData; override;
    function CheckValid: Boolean; override;
  published
    procedure FormCreate(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure FormShow(Sender:TObject);
    property Product: TProduct read GetProduct write SetProduct;
  end;

var
  frmProduct_Input:TfrmProduct_Input;                                           

implementation

{
****************************** TfrmProduct_Input *******************************
}

procedure TfrmProduct_Input.FormCreate(Sender:TObject);
begin
  inherited;
  FCreatedInner := False;
  //SetValueList;
end;

procedure TfrmProduct_Input.FormDestroy(Sender:TObject);
begin
  if FCreatedInner then
    FreeAndNil(FProduct);
  FreeAndNil(FCategory);
  inherited;
end;

procedure TfrmProduct_Input.FormShow(Sender:TObject);
begin
//  SetValueList;
  if FProduct = nil then
    GetProduct;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmProduct_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  edtProductName.Text:=Product.ProductName;
  if Product.CategoryId<0 then
  begin
    cbbCategoryId.ItemIndex:=-1;
    if cbbCategoryId.Style=csDropDown then
      cbbCategoryId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbCategoryId.Items.Count-1 do
      if SameText(FCategory.KeyOf(cbbCategoryId.Items[i]),IntToStr(Product.CategoryId)) then
      begin
        bFound:=True;
        cbbCategoryId.ItemIndex:=i;
        if cbbCategoryId.Style=csDropDown then
          cbbCategoryId.Text:=cbbCategoryId.Items[i];
        Break;
      end;
    if not bFound then
    begin
      cbbCategoryId.ItemIndex:=-1;
      if cbbCategoryId.Style=csDropDown then
        cbbCategoryId.Text:='';
    end;
  end;
  if Product.UnitPrice=-1 then
    edtUnitPrice.Text:=''
  else
    edtUnitPrice.Text:=Format('%.2f',[Product.UnitPrice]);
  chkDiscontinued.Checked:=Product.Discontinued;
end;

function TfrmProduct_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  Product.ProductName:=edtProductName.Text;
  if Product.CategoryId<>-1 then
    case cbbCategoryId.Style of
      csDropDown:begin
        if cbbCategoryId.Text='' then
          Product.CategoryId:=-1
        else begin
          s:=FCategory.KeyOf(cbbCategoryId.Text);
          if Product.CategoryId<>StrToIntDef(s,-1) then
            Product.CategoryId:=StrToIntDef(s,-1);
        end;
      end;
      csDropDownList:begin
        if cbbCategoryId.ItemIndex=-1 then
          Product.CategoryId:=-1
        else begin
          s:=FCategory.KeyOf(cbbCategoryId.Items[cbbCategoryId.ItemIndex]);
          if Product.CategoryId<>StrToIntDef(s,-1) then
            Product.CategoryId:=StrToIntDef(s,-1);
        end;
      end;
    end
  else
    case cbbCategoryId.Style of
      csDropDown:begin
        if cbbCategoryId.Text<>'' then
          Product.CategoryId:=StrToIntDef(FCategory.KeyOf(cbbCategoryId.Text),-1);
      end;
      csDropDownList:begin
        if cbbCategoryId.ItemIndex>-1 then
          Product.CategoryId:=StrToIntDef(FCategory.KeyOf(cbbCategoryId.Items[cbbCategoryId.ItemIndex]),-1);
      end;
    end;
  if edtUnitPrice.Text='' then
    Product.UnitPrice:=-1
  else
    Product.UnitPrice:=edtUnitPrice.AsFloat;
  Product.Discontinued:=chkDiscontinued.Checked;
  Result:=True;
end;

procedure TfrmProduct_Input.EnterFirstCtrl;
begin
  edtProductName.Parent.Show;
  edtProductName.SetFocus;
end;

procedure TfrmProduct_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCategory:=TCategory.Create;
  FCategory.FillStrings(cbbCategoryId.Items,'CategoryId','CategoryName','(CategoryName is not null) and (CategoryName<>'''')');
  cbbCategoryId.Items.Insert(0,'');
end;

procedure TfrmProduct_Input.SetMaxEditWidth;
begin
  edtProductName.MaxLength:=Product.GetFieldWidth('ProductName');
  cbbCategoryId.MaxLength:=Product.GetFieldWidth('CategoryId');
  edtUnitPrice.MaxLength:=Product.GetFieldWidth('UnitPrice');
end;

procedure TfrmProduct_Input.SetEditCaption;
begin
  lblProductName.Caption:=Product.GetFieldAlias('ProductName');
  lblCategoryId.Caption:=Product.GetFieldAlias('CategoryId');
  lblUnitPrice.Caption:=Product.GetFieldAlias('UnitPrice');
  if ShowMustInputIdentifier then
  begin
    if not Product.FieldNullable('ProductName') then
      lblProductName.Caption:=lblProductName.Caption+sMustInputIdentifier;
    if not Product.FieldNullable('CategoryId') then
      lblCategoryId.Caption:=lblCategoryId.Caption+sMustInputIdentifier;
    if not Product.FieldNullable('UnitPrice') then
      lblUnitPrice.Caption:=lblUnitPrice.Caption+sMustInputIdentifier;
    if not Product.FieldNullable('Discontinued') then
      lblDiscontinued.Caption:=lblDiscontinued.Caption+sMustInputIdentifier;
  end;
end;

function TfrmProduct_Input.DataModified: Boolean;
begin
  if GetData then
    Result := Product.Modified
  else
    Result:=False;
end;

procedure TfrmProduct_Input.NewData;
begin
  Product.New;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmProduct_Input.SaveData: Boolean;
begin
  //保存数据
  Result := Product.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if Product.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[Product.GetLastError]);
end;

procedure TfrmProduct_Input.CancelData;
begin
  Product.Cancel;
  SetData;
end;

function TfrmProduct_Input.CheckValid: Boolean;
begin
  Result := Product.CheckValid;
  if not Result then
    if Product.LastError<>'' then
      FLastError:=Product.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmProduct_Input.SetControlState;
begin
  if SameText(Product.AutoIncFieldName,'ProductName') then
  begin
    edtProductName.Color:=clBtnFace;
    edtProductName.Enabled:=False;
    edtProductName.ReadOnly:=True;
  end;

  if SameText(Product.AutoIncFieldName,'CategoryId') then
  begin
    cbbCategoryId.Color:=clBtnFace;
    cbbCategoryId.Enabled:=False;
  end;

  if SameText(Product.AutoIncFieldName,'UnitPrice') then
  begin
    edtUnitPrice.Color:=clBtnFace;
    edtUnitPrice.Enabled:=False;
    edtUnitPrice.ReadOnly:=True;
  end;

  if SameText(Product.AutoIncFieldName,'Discontinued') then
  begin
    chkDiscontinued.Color:=clBtnFace;
    chkDiscontinued.Enabled:=False;
  end;
end;

function TfrmProduct_Input.GetProduct: TProduct;
begin
  if FProduct = nil then
  begin
    FProduct := TProduct.Create;
    FCreatedInner := True;
  end;
  Result := FProduct;
end;

procedure TfrmProduct_Input.SetProduct(const Value:TProduct);
begin
  if FProduct<>Value then
  begin
    if FProduct<>nil then
      FreeAndNil(FProduct);
    FCreatedInner := False;
    FProduct := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmProduct_Input);

finalization
  UnRegisterClass(TfrmProduct_Input);

end.
