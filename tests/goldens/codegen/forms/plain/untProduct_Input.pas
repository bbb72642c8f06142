unit untProduct_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,DecimalEdit,VariantUtils,
  uDataPersistent,untInProcess,untInputBase;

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
  if Product.ProductName.IsNull then
    edtProductName.Text:=''
  else
    edtProductName.Text:=Product.ProductName.AsString;
  if Product.CategoryId.IsNull then
  begin
    cbbCategoryId.ItemIndex:=-1;
    if cbbCategoryId.Style=csDropDown then
      cbbCategoryId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=1 to cbbCategoryId.Items.Count-1 do
      if SameText(FCategory.KeyOfIndex(i-1),Product.CategoryId.AsString) then
      begin
        bFound:=True;
        cbbCategoryId.ItemIndex:=i;
        if cbbCategoryId.Style=csDropDown then
          cbbCategoryId.Text:=FCategory.ValueOfIndex(i-1);
        Break;
      end;
    if not bFound then
    begin
      cbbCategoryId.ItemIndex:=-1;
      if cbbCategoryId.Style=csDropDown then
        cbbCategoryId.Text:='';
    end;
  end;
  if Product.UnitPrice.IsNull then
    edtUnitPrice.Text:=''
  else
    edtUnitPrice.Text:=Product.UnitPrice.AsString;
  if Product.Discontinued.IsNull then
    chkDiscontinued.Checked:=False
  else
    chkDiscontinued.Checked:=Product.Discontinued.Value;
end;

function TfrmProduct_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  if not Product.ProductName.IsNull then
  begin
    if (edtProductName.Text='') and (Product.ProductName.AsString<>'') then
      Product.ProductName.ClearValue
    else if Product.ProductName.Value<>edtProductName.Text then
      Product.ProductName.Value:=edtProductName.Text;
  end
  else if edtProductName.Text<>'' then
    Product.ProductName.Value:=edtProductName.Text;
  if not Product.CategoryId.IsNull then
    case cbbCategoryId.Style of
      csDropDown:begin
        if cbbCategoryId.Text='' then
          Product.CategoryId.ClearValue
        else begin
          s:=FCategory.KeyOfValue(cbbCategoryId.Text);
          if Product.CategoryId.AsString<>s then
            Product.CategoryId.AsString:=s;
        end;
      end;
      csDropDownList:begin
        if cbbCategoryId.ItemIndex<1 then
          Product.CategoryId.ClearValue
        else begin
          s:=FCategory.KeyOfIndex(cbbCategoryId.ItemIndex-1);
          if Product.CategoryId.AsString<>s then
            Product.CategoryId.AsString:=s;
        end;
      end;
    end
  else
    case cbbCategoryId.Style of
      csDropDown:begin
        if cbbCategoryId.Text<>'' then
          Product.CategoryId.AsString:=FCategory.KeyOfValue(cbbCategoryId.Text);
      end;
      csDropDownList:begin
        if cbbCategoryId.ItemIndex>0 then
          Product.CategoryId.AsString:=FCategory.KeyOfIndex(cbbCategoryId.ItemIndex-1);
      end;
    end;
  if not Product.UnitPrice.IsNull then
  begin
    if edtUnitPrice.Text='' then
      Product.UnitPrice.ClearValue
    else if not SameText(Product.UnitPrice.AsString,edtUnitPrice.Text) then
      Product.UnitPrice.Value:=edtUnitPrice.AsFloat;
  end
  else if edtUnitPrice.Text<>'' then
    Product.UnitPrice.Value:=edtUnitPrice.AsFloat;
  if not Product.Discontinued.IsNull then
  begin
    if Product.Discontinued.Value<>chkDiscontinued.Checked then
      Product.Discontinued.Value:=chkDiscontinued.Checked;
  end
  else if chkDiscontinued.Checked then
    Product.Discontinued.Value:=chkDiscontinued.Checked;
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
  FCategory.FillStrings(cbbCategoryId.Items);
  cbbCategoryId.Items.Insert(0,'');
end;

procedure TfrmProduct_Input.SetMaxEditWidth;
begin
  edtProductName.MaxLength:=Product.ProductName.PhysicalLength;
  cbbCategoryId.MaxLength:=Product.CategoryId.PhysicalLength;
  edtUnitPrice.MaxLength:=Product.UnitPrice.PhysicalLength;
end;

procedure TfrmProduct_Input.SetEditCaption;
begin
  lblProductName.Caption:=Product.ProductName.BizName;
  lblCategoryId.Caption:=Product.CategoryId.BizName;
  lblUnitPrice.Caption:=Product.UnitPrice.BizName;
  if ShowMustInputIdentifier then
  begin
    if not Product.ProductName.IsNullable then
      lblProductName.Caption:=lblProductName.Caption+sMustInputIdentifier;
    if not Product.CategoryId.IsNullable then
      lblCategoryId.Caption:=lblCategoryId.Caption+sMustInputIdentifier;
    if not Product.UnitPrice.IsNullable then
      lblUnitPrice.Caption:=lblUnitPrice.Caption+sMustInputIdentifier;
    if not Product.Discontinued.IsNullable then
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
  Product.ClearMemberValues(True);
  Product.SetState(posInserted);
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
  Result := True;
  Result := Product.ProductName.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Product.ProductName.BizName]);
    edtProductName.Parent.Show;
    edtProductName.SetFocus;
    Exit;
  end;

  Result := Product.CategoryId.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Product.CategoryId.BizName]);
    cbbCategoryId.Parent.Show;
    cbbCategoryId.SetFocus;
    Exit;
  end;

  Result := Product.UnitPrice.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Product.UnitPrice.BizName]);
    edtUnitPrice.Parent.Show;
    edtUnitPrice.SetFocus;
    Exit;
  end;

  Result := Product.Discontinued.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Product.Discontinued.BizName]);
    chkDiscontinued.Parent.Show;
    chkDiscontinued.SetFocus;
    Exit;
  end;
end;

procedure TfrmProduct_Input.SetControlState;
begin
  if Product.ProductName.IsAutoIncrement or
     Product.ProductName.IsGUID then
  begin
    edtProductName.Color:=clBtnFace;
    edtProductName.Enabled:=False;
    edtProductName.ReadOnly:=True;
  end;

  if Product.CategoryId.IsAutoIncrement or
     Product.CategoryId.IsGUID then
  begin
    cbbCategoryId.Color:=clBtnFace;
    cbbCategoryId.Enabled:=False;
  end;

  if Product.UnitPrice.IsAutoIncrement or
     Product.UnitPrice.IsGUID then
  begin
    edtUnitPrice.Color:=clBtnFace;
    edtUnitPrice.Enabled:=False;
    edtUnitPrice.ReadOnly:=True;
  end;

  if Product.Discontinued.IsAutoIncrement or
     Product.Discontinued.IsGUID then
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
