unit untOrderItem_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,DecimalEdit,VariantUtils,
  uDataPersistent,untInProcess,untInputBase;

type
  TfrmOrderItem_Input=class(TfrmInputBase)
    lblProductId: TLabel;
    cbbProductId: TComboBox;
    lblQuantity: TLabel;
    edtQuantity: TDecimalEdit;
    lblUnitPrice: TLabel;
    edtUnitPrice: TDecimalEdit;
    lblDiscount: TLabel;
    edtDiscount: TDecimalEdit;
  private
    FOrderItem: TOrderItem;
    FCreatedInner: Boolean;
    FProduct: TProduct;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetOrderItem: TOrderItem;
    procedure SetOrderItem(const Value:TOrderItem);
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
    property OrderItem: TOrderItem read GetOrderItem write SetOrderItem;
  end;

var
  frmOrderItem_Input:TfrmOrderItem_Input;                                       

implementation

{
***************************** TfrmOrderItem_Input ******************************
}

procedure TfrmOrderItem_Input.FormCreate(Sender:TObject);
begin
  inherited;
  FCreatedInner := False;
  //SetValueList;
end;

procedure TfrmOrderItem_Input.FormDestroy(Sender:TObject);
begin
  if FCreatedInner then
    FreeAndNil(FOrderItem);
  FreeAndNil(FProduct);
  inherited;
end;

procedure TfrmOrderItem_Input.FormShow(Sender:TObject);
begin
//  SetValueList;
  if FOrderItem = nil then
    GetOrderItem;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmOrderItem_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  if OrderItem.ProductId.IsNull then
  begin
    cbbProductId.ItemIndex:=-1;
    if cbbProductId.Style=csDropDown then
      cbbProductId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=1 to cbbProductId.Items.Count-1 do
      if SameText(FProduct.KeyOfIndex(i-1),OrderItem.ProductId.AsString) then
      begin
        bFound:=True;
        cbbProductId.ItemIndex:=i;
        if cbbProductId.Style=csDropDown then
          cbbProductId.Text:=FProduct.ValueOfIndex(i-1);
        Break;
      end;
    if not bFound then
    begin
      cbbProductId.ItemIndex:=-1;
      if cbbProductId.Style=csDropDown then
        cbbProductId.Text:='';
    end;
  end;
  if OrderItem.Quantity.IsNull then
    edtQuantity.Text:=''
  else
    edtQuantity.Text:=OrderItem.Quantity.AsString;
  if OrderItem.UnitPrice.IsNull then
    edtUnitPrice.Text:=''
  else
    edtUnitPrice.Text:=OrderItem.UnitPrice.AsString;
  if OrderItem.Discount.IsNull then
    edtDiscount.Text:=''
  else
    edtDiscount.Text:=OrderItem.Discount.AsString;
end;

function TfrmOrderItem_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  if not OrderItem.ProductId.IsNull then
    case cbbProductId.Style of
      csDropDown:begin
        if cbbProductId.Text='' then
          OrderItem.ProductId.ClearValue
        else begin
          s:=FProduct.KeyOfValue(cbbProductId.Text);
          if OrderItem.ProductId.AsString<>s then
            OrderItem.ProductId.AsString:=s;
        end;
      end;
      csDropDownList:begin
        if cbbProductId.ItemIndex<1 then
          OrderItem.ProductId.ClearValue
        else begin
          s:=FProduct.KeyOfIndex(cbbProductId.ItemIndex-1);
          if OrderItem.ProductId.AsString<>s then
            OrderItem.ProductId.AsString:=s;
        end;
      end;
    end
  else
    case cbbProductId.Style of
      csDropDown:begin
        if cbbProductId.Text<>'' then
          OrderItem.ProductId.AsString:=FProduct.KeyOfValue(cbbProductId.Text);
      end;
      csDropDownList:begin
        if cbbProductId.ItemIndex>0 then
          OrderItem.ProductId.AsString:=FProduct.KeyOfIndex(cbbProductId.ItemIndex-1);
      end;
    end;
  if not OrderItem.Quantity.IsNull then
  begin
    if edtQuantity.Text='' then
      OrderItem.Quantity.ClearValue
    else if OrderItem.Quantity.Value<>edtQuantity.AsInteger then
      OrderItem.Quantity.Value:=edtQuantity.AsInteger;
  end
  else if edtQuantity.Text<>'' then
    OrderItem.Quantity.Value:=edtQuantity.AsInteger;
  if not OrderItem.UnitPrice.IsNull then
  begin
    if edtUnitPrice.Text='' then
      OrderItem.UnitPrice.ClearValue
    else if not SameText(OrderItem.UnitPrice.AsString,edtUnitPrice.Text) then
      OrderItem.UnitPrice.Value:=edtUnitPrice.AsFloat;
  end
  else if edtUnitPrice.Text<>'' then
    OrderItem.UnitPrice.Value:=edtUnitPrice.AsFloat;
  if not OrderItem.Discount.IsNull then
  begin
    if edtDiscount.Text='' then
      OrderItem.Discount.ClearValue
    else if not SameText(OrderItem.Discount.AsString,edtDiscount.Text) then
      OrderItem.Discount.Value:=edtDiscount.AsFloat;
  end
  else if edtDiscount.Text<>'' then
    OrderItem.Discount.Value:=edtDiscount.AsFloat;
  Result:=True;
end;

procedure TfrmOrderItem_Input.EnterFirstCtrl;
begin
  cbbProductId.Parent.Show;
  cbbProductId.SetFocus;
  edtQuantity.Parent.Show;
  edtQuantity.SetFocus;
end;

procedure TfrmOrderItem_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FProduct:=TProduct.Create;
  FProduct.FillStrings(cbbProductId.Items);
  cbbProductId.Items.Insert(0,'');
end;

procedure TfrmOrderItem_Input.SetMaxEditWidth;
begin
  cbbProductId.MaxLength:=OrderItem.ProductId.PhysicalLength;
  edtQuantity.MaxLength:=OrderItem.Quantity.PhysicalLength;
  edtUnitPrice.MaxLength:=OrderItem.UnitPrice.PhysicalLength;
  edtDiscount.MaxLength:=OrderItem.Discount.PhysicalLength;
end;

procedure TfrmOrderItem_Input.SetEditCaption;
begin
  lblProductId.Caption:=OrderItem.ProductId.BizName;
  lblQuantity.Caption:=OrderItem.Quantity.BizName;
  lblUnitPrice.Caption:=OrderItem.UnitPrice.BizName;
  lblDiscount.Caption:=OrderItem.Discount.BizName;
  if ShowMustInputIdentifier then
  begin
    if not OrderItem.ProductId.IsNullable then
      lblProductId.Caption:=lblProductId.Caption+sMustInputIdentifier;
    if not OrderItem.Quantity.IsNullable then
      lblQuantity.Caption:=lblQuantity.Caption+sMustInputIdentifier;
    if not OrderItem.UnitPrice.IsNullable then
      lblUnitPrice.Caption:=lblUnitPrice.Caption+sMustInputIdentifier;
    if not OrderItem.Discount.IsNullable then
      lblDiscount.Caption:=lblDiscount.Caption+sMustInputIdentifier;
  end;
end;

function TfrmOrderItem_Input.DataModified: Boolean;
begin
  if GetData then
    Result := OrderItem.Modified
  else
    Result:=False;
end;

procedure TfrmOrderItem_Input.NewData;
var
  AParent_0:Variant;
begin
  AParent_0:=OrderItem.OrderId.Value;
  OrderItem.ClearMemberValues(True);
  OrderItem.SetState(posInserted);
  OrderItem.OrderId.Value:=AParent_0;
  OrderItem.New;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmOrderItem_Input.SaveData: Boolean;
begin
  //保存数据
  Result := OrderItem.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if OrderItem.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[OrderItem.GetLastError]);
end;

procedure TfrmOrderItem_Input.CancelData;
begin
  OrderItem.Cancel;
  SetData;
end;

function TfrmOrderItem_Input.CheckValid: Boolean;
begin
  Result := True;
  Result := OrderItem.ProductId.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[OrderItem.ProductId.BizName]);
    cbbProductId.Parent.Show;
    cbbProductId.SetFocus;
    Exit;
  end;

  Result := OrderItem.Quantity.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[OrderItem.Quantity.BizName]);
    edtQuantity.Parent.Show;
    edtQuantity.SetFocus;
    Exit;
  end;

  Result := OrderItem.UnitPrice.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[OrderItem.UnitPrice.BizName]);
    edtUnitPrice.Parent.Show;
    edtUnitPrice.SetFocus;
    Exit;
  end;

  Result := OrderItem.Discount.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[OrderItem.Discount.BizName]);
    edtDiscount.Parent.Show;
    edtDiscount.SetFocus;
    Exit;
  end;
end;

procedure TfrmOrderItem_Input.SetControlState;
begin
  if OrderItem.ProductId.IsAutoIncrement or
     OrderItem.ProductId.IsGUID then
  begin
    cbbProductId.Color:=clBtnFace;
    cbbProductId.Enabled:=False;
  end;

  if OrderItem.Quantity.IsAutoIncrement or
     OrderItem.Quantity.IsGUID then
  begin
    edtQuantity.Color:=clBtnFace;
    edtQuantity.Enabled:=False;
    edtQuantity.ReadOnly:=True;
  end;

  if OrderItem.UnitPrice.IsAutoIncrement or
     OrderItem.UnitPrice.IsGUID then
  begin
    edtUnitPrice.Color:=clBtnFace;
    edtUnitPrice.Enabled:=False;
    edtUnitPrice.ReadOnly:=True;
  end;

  if OrderItem.Discount.IsAutoIncrement or
     OrderItem.Discount.IsGUID then
  begin
    edtDiscount.Color:=clBtnFace;
    edtDiscount.Enabled:=False;
    edtDiscount.ReadOnly:=True;
  end;
end;

function TfrmOrderItem_Input.GetOrderItem: TOrderItem;
begin
  if FOrderItem = nil then
  begin
    FOrderItem := TOrderItem.Create;
    FCreatedInner := True;
  end;
  Result := FOrderItem;
end;

procedure TfrmOrderItem_Input.SetOrderItem(const Value:TOrderItem);
begin
  if FOrderItem<>Value then
  begin
    if FOrderItem<>nil then
      FreeAndNil(FOrderItem);
    FCreatedInner := False;
    FOrderItem := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmOrderItem_Input);

finalization
  UnRegisterClass(TfrmOrderItem_Input);

end.
