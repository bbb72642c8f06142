unit untOrderItem_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,DecimalEdit,VariantUtils,untInProcess,
  untInputBase;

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
  if OrderItem.ProductId<0 then
  begin
    cbbProductId.ItemIndex:=-1;
    if cbbProductId.Style=csDropDown then
      cbbProductId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbProductId.Items.Count-1 do
      if SameText(FProduct.KeyOf(cbbProductId.Items[i]),IntToStr(OrderItem.ProductId)) then
      begin
        bFound:=True;
        cbbProductId.ItemIndex:=i;
        if cbbProductId.Style=csDropDown then
          cbbProductId.Text:=cbbProductId.Items[i];
        Break;
      end;
    if not bFound then
    begin
      cbbProductId.ItemIndex:=-1;
      if cbbProductId.Style=csDropDown then
        cbbProductId.Text:='';
    end;
  end;
  if OrderItem.Quantity=-1 then
    edtQuantity.Text:=''
  else
    edtQuantity.Text:=IntToStr(OrderItem.Quantity);
  if OrderItem.UnitPrice=-1 then
    edtUnitPrice.Text:=''
  else
    edtUnitPrice.Text:=Format('%.2f',[OrderItem.UnitPrice]);
  if OrderItem.Discount=-1 then
    edtDiscount.Text:=''
  else
    edtDiscount.Text:=Format('%.2f',[OrderItem.Discount]);
end;

function TfrmOrderItem_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  if OrderItem.ProductId<>-1 then
    case cbbProductId.Style of
      csDropDown:begin
        if cbbProductId.Text='' then
          OrderItem.ProductId:=-1
        else begin
          s:=FProduct.KeyOf(cbbProductId.Text);
          if OrderItem.ProductId<>StrToIntDef(s,-1) then
            OrderItem.ProductId:=StrToIntDef(s,-1);
        end;
      end;
      csDropDownList:begin
        if cbbProductId.ItemIndex=-1 then
          OrderItem.ProductId:=-1
        else begin
          s:=FProduct.KeyOf(cbbProductId.Items[cbbProductId.ItemIndex]);
          if OrderItem.ProductId<>StrToIntDef(s,-1) then
            OrderItem.ProductId:=StrToIntDef(s,-1);
        end;
      end;
    end
  else
    case cbbProductId.Style of
      csDropDown:begin
        if cbbProductId.Text<>'' then
          OrderItem.ProductId:=StrToIntDef(FProduct.KeyOf(cbbProductId.Text),-1);
      end;
      csDropDownList:begin
        if cbbProductId.ItemIndex>-1 then
          OrderItem.ProductId:=StrToIntDef(FProduct.KeyOf(cbbProductId.Items[cbbProductId.ItemIndex]),-1);
      end;
    end;
  if edtQuantity.Text='' then
    OrderItem.Quantity:=-1
  else
    OrderItem.Quantity:=edtQuantity.AsInteger;
  if edtUnitPrice.Text='' then
    OrderItem.UnitPrice:=-1
  else
    OrderItem.UnitPrice:=edtUnitPrice.AsFloat;
  if edtDiscount.Text='' then
    OrderItem.Discount:=-1
  else
    OrderItem.Discount:=edtDiscount.AsFloat;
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
  FProduct.FillStrings(cbbProductId.Items,'ProductId','ProductName','(ProductName is not null) and (ProductName<>'''')');
  cbbProductId.Items.Insert(0,'');
end;

procedure TfrmOrderItem_Input.SetMaxEditWidth;
begin
  cbbProductId.MaxLength:=OrderItem.GetFieldWidth('ProductId');
  edtQuantity.MaxLength:=OrderItem.GetFieldWidth('Quantity');
  edtUnitPrice.MaxLength:=OrderItem.GetFieldWidth('UnitPrice');
  edtDiscount.MaxLength:=OrderItem.GetFieldWidth('Discount');
end;

procedure TfrmOrderItem_Input.SetEditCaption;
begin
  lblProductId.Caption:=OrderItem.GetFieldAlias('ProductId');
  lblQuantity.Caption:=OrderItem.GetFieldAlias('Quantity');
  lblUnitPrice.Caption:=OrderItem.GetFieldAlias('UnitPrice');
  lblDiscount.Caption:=OrderItem.GetFieldAlias('Discount');
  if ShowMustInputIdentifier then
  begin
    if not OrderItem.FieldNullable('ProductId') then
      lblProductId.Caption:=lblProductId.Caption+sMustInputIdentifier;
    if not OrderItem.FieldNullable('Quantity') then
      lblQuantity.Caption:=lblQuantity.Caption+sMustInputIdentifier;
    if not OrderItem.FieldNullable('UnitPrice') then
      lblUnitPrice.Caption:=lblUnitPrice.Caption+sMustInputIdentifier;
    if not OrderItem.FieldNullable('Discount') then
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
  AParent_0:Integer;
begin
  AParent_0:=OrderItem.OrderId;
  OrderItem.New;
  OrderItem.OrderId:=AParent_0;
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
  Result := OrderItem.CheckValid;
  if not Result then
    if OrderItem.LastError<>'' then
      FLastError:=OrderItem.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmOrderItem_Input.SetControlState;
begin
  if SameText(OrderItem.AutoIncFieldName,'ProductId') then
  begin
    cbbProductId.Color:=clBtnFace;
    cbbProductId.Enabled:=False;
  end;

  if SameText(OrderItem.AutoIncFieldName,'Quantity') then
  begin
    edtQuantity.Color:=clBtnFace;
    edtQuantity.Enabled:=False;
    edtQuantity.ReadOnly:=True;
  end;

  if SameText(OrderItem.AutoIncFieldName,'UnitPrice') then
  begin
    edtUnitPrice.Color:=clBtnFace;
    edtUnitPrice.Enabled:=False;
    edtUnitPrice.ReadOnly:=True;
  end;

  if SameText(OrderItem.AutoIncFieldName,'Discount') then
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
