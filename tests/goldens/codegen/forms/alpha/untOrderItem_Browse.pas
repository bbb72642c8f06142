unit untOrderItem_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,acAlphaImageList,sSpinEdit,acCoolBar,sGauge,sToolBar,sStatusBar,
  sListView,sTreeView,sUpDown,acProgressBar,sTrackBar,sRichEdit,sPageControl,
  sTabControl,sSplitter,sSpeedButton,sCheckListBox,sScrollBox,sBevel,sMaskEdit,
  sBitBtn,sPanel,sGroupBox,sScrollBar,sComboBox,sListBox,sRadioButton,sCheckBox,
  sButton,sMemo,sEdit,sLabel,sCurrEdit,sCurrencyEdit,sCustomComboEdit,sComboEdit,
  sMonthCalendar,sComboBoxes,sColorSelect,sTooledit,DecimalEdit,uDataPersistent,
  untBrowseInputBase;

type
  TfrmOrderItem_Browse=class(TfrmBrowseInputBase)
    lblProductId: TsLabel;
    cbbProductId: TsComboBox;
    lblQuantity: TsLabel;
    edtQuantity: TsCurrencyEdit;
    lblUnitPrice: TsLabel;
    edtUnitPrice: TsCurrencyEdit;
    lblDiscount: TsLabel;
    edtDiscount: TsCurrencyEdit;
  private
    FProduct: TProduct;
    procedure ClearValue;
    procedure OnGetProductId(Sender:TField;var Text:String;DisplayText:Boolean);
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

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untOrderItem_Input;

{
***************************** TfrmOrderItem_Browse *****************************
}

procedure TfrmOrderItem_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FProduct:=TProduct.Create;
  FProduct.FillStrings(cbbProductId.Items);
  cbbProductId.Items.Insert(0,'');
end;

procedure TfrmOrderItem_Browse.FormCreate(Sender:TObject);
begin
  inherited;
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
  edtQuantity.Text:='';
  edtUnitPrice.Text:='';
  edtDiscount.Text:='';
end;

procedure TfrmOrderItem_Browse.OnGetProductId(Sender:TField;var Text:String;DisplayText:Boolean);
begin
  if not Sender.IsNull then
    Text:=FProduct.ValueOf(Sender.AsString);
end;

procedure TfrmOrderItem_Browse.SetEditCaption;
begin
  inherited;
  with TOrderItem.Create do
  try
    lblProductId.Caption:=ProductId.BizName;
    lblQuantity.Caption:=Quantity.BizName;
    lblUnitPrice.Caption:=UnitPrice.BizName;
    lblDiscount.Caption:=Discount.BizName;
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
    OrderItem.OrderId.Value:=dst1.FieldByName(OrderItem.OrderId.Name).Value;
    OrderItem.LineNo.Value:=dst1.FieldByName(OrderItem.LineNo.Name).Value;
    OrderItem.Retrieve(True);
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
    OrderId.Value:=dst1.FieldByName(OrderId.Name).Value;
    LineNo.Value:=dst1.FieldByName(LineNo.Name).Value;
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

function TfrmOrderItem_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aOrderItem:TOrderItem;
  AField:TField;
begin
  Result:=False;
  sError:='';
  aOrderItem:=TOrderItem.Create;
  try
    case cbbProductId.Style of
      csDropDown:
      begin
        if cbbProductId.Text<>'' then
          aOrderItem.ProductId.Value:=FProduct.KeyOfValue(cbbProductId.Text);
      end;
      csDropDownList:
      begin
        if cbbProductId.ItemIndex>0 then
          aOrderItem.ProductId.Value:=FProduct.KeyOfIndex(cbbProductId.ItemIndex-1);
      end;
    end;
    if edtQuantity.Text<>'' then
    begin
      aOrderItem.Quantity.Value:=edtQuantity.AsInteger;
    end;
    if edtUnitPrice.Text<>'' then
    begin
      aOrderItem.UnitPrice.Value:=edtUnitPrice.AsFloat;
    end;
    if edtDiscount.Text<>'' then
    begin
      aOrderItem.Discount.Value:=edtDiscount.AsFloat;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aOrderItem.FillDataSet(TDataSet(dst1));
        if Result then
        begin
          AField := dst1.FindField('ProductId');
          if AField<>nil then
            AField.OnGetText:=OnGetProductId;
        end
        else
          sError:=aOrderItem.LastError;
      except
        on E:Exception do
          sError:=aOrderItem.LastError;
      end;
//      dst1.FieldByName(aOrderItem.OrderId.Name).Visible:=False;
//      dst1.FieldByName(aOrderItem.LineNo.Name).Visible:=False;
    finally
      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then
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
