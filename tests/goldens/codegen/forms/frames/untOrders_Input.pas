unit untOrders_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,Mask,RzEdit,VariantUtils,untInProcess,
  untInputBase;

type
  TfrmOrders_Input=class(TfrmInputBase)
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
    qryOrderItem: TADOQuery;
    dsOrderItem: TDataSource;
  private
    FOrders: TOrders;
    FCreatedInner: Boolean;
    FCustomer: TCustomer;
    procedure RefreshRelations;
    function Parent_id_Exist: Boolean;
    procedure RefreshData(Sender:TObject);
    procedure RefreshOrderItem;
    procedure AddOrderItem;
    procedure EditOrderItem;
    procedure DelOrderItem;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetOrders: TOrders;
    procedure SetOrders(const Value:TOrders);
  public
    procedure SetData; override;
    function GetData: Boolean; override;
    function DataModified: Boolean; override;
    procedure NewData; override;
    function SaveData: Boolean; override;
    procedure CancelData; override;
    function CheckValid: Boolean; override;
  published
    ilRelation: TImageList;
    pmRelation: TPopupMenu;
    mniRefresh: TMenuItem;
    mniN2: TMenuItem;
    mniAdd: TMenuItem;
    mniEdit: TMenuItem;
    mniDel: TMenuItem;
    mniExportToExcel: TMenuItem;
    mniCopy: TMenuItem;
    actlstRelation: TActionList;
    actRefresh: TAction;
    actAdd: TAction;
    actEdit: TAction;
    actDel: TAction;
    actExportToXls: TAction;
    actCopy: TAction;
    pgc1: TPageControl;
    tsOrders: TTabSheet;
    tsOrderItem: TTabSheet;
    tlbOrderItem: TToolBar;
    btnRefreshOrderItem: TToolButton;
    btnAddOrderItem: TToolButton;
    btnEditOrderItem: TToolButton;
    btnDelOrderItem: TToolButton;
    btnExportToXlsOrderItem: TToolButton;
    btnCopyOrderItem: TToolButton;
    dbgrdOrderItem: TDBGrid;
    stat_OrderItem: TStatusBar;
    procedure pgc1Change(Sender:TObject);
    procedure actRefreshExecute(Sender:TObject);
    procedure actAddExecute(Sender:TObject);
    procedure actEditExecute(Sender:TObject);
    procedure actDelExecute(Sender:TObject);
    procedure actExportToXlsExecute(Sender:TObject);
    procedure actCopyExecute(Sender:TObject);
    procedure qryOrderItemAfterScroll(DataSet:TDataSet);
    procedure RefreshStatusBar(StatusBar:TStatusBar;RecNo,RecCount:Integer);
    procedure FormCreate(Sender:TObject);
    procedure FormDestroy(Sender:TObject);
    procedure FormShow(Sender:TObject);
    property Orders: TOrders read GetOrders write SetOrders;
  end;

var
  frmOrders_Input:TfrmOrders_Input;                                             

implementation

uses
  untOrderItem_Input;

{
******************************* TfrmOrders_Input *******************************
}

procedure TfrmOrders_Input.RefreshRelations;
var
  ADBGrid:TDBGrid;
  AField:TField;
begin
  if pgc1.ActivePageIndex=0 then
    Exit;
  actRefresh.Enabled := True;
  actAdd.Enabled := Parent_id_Exist;
  ADBGrid:=nil;
  case pgc1.ActivePageIndex of
    1:begin
      ADBGrid:=dbgrdOrderItem;
    end;
  end;
  if (ADBGrid<>nil) and ADBGrid.DataSource.DataSet.Active and not ADBGrid.DataSource.DataSet.IsEmpty then
  begin
    actEdit.Enabled:=True;
    actDel.Enabled:=True;
    actExportToXls.Enabled:=True;
    AField:=ADBGrid.SelectedField;
    if (AField<>nil) and not AField.IsNull and (
       (AField is TStringField) or
       (AField is TNumericField) or
       (AField is TBooleanField) or
       (AField is TDateTimeField) or
       (AField is TSQLTimeStampField) or
       (AField is TMemoField)) then
      actCopy.Enabled:=True
    else
      actCopy.Enabled:=False;
  end
  else begin
    actEdit.Enabled:=False;
    actDel.Enabled:=False;
    actExportToXls.Enabled:=False;
    actCopy.Enabled:=False;
  end;
end;

procedure TfrmOrders_Input.pgc1Change(Sender:TObject);
begin
  RefreshRelations;
end;

procedure TfrmOrders_Input.actRefreshExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      RefreshOrderItem;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmOrders_Input.actAddExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      AddOrderItem;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmOrders_Input.actEditExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      EditOrderItem;
    end;
  end;
end;

procedure TfrmOrders_Input.actDelExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      DelOrderItem;
    end;
  end;
  RefreshRelations;
end;

procedure TfrmOrders_Input.actExportToXlsExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      ExportToExcel(dbgrdOrderItem);
    end;
  end;
end;

procedure TfrmOrders_Input.actCopyExecute(Sender:TObject);
begin
  case pgc1.ActivePageIndex of
    1:begin
      try
        Clipbrd.Clipboard.AsText:=dbgrdOrderItem.SelectedField.AsString;
      except
        on E:Exception do
          ShowMessage('复制失败.'+E.Message);
      end;
    end;
  end;
end;

function TfrmOrders_Input.Parent_id_Exist: Boolean;
begin
  Result :=Orders.OrderId > 0;
end;

procedure TfrmOrders_Input.RefreshData(Sender:TObject);
begin
  if Sender is TfrmOrderItem_Input then
    RefreshOrderItem;
end;

procedure TfrmOrders_Input.RefreshOrderItem;
var
  i: Integer;
begin
  with TOrderItem.Create do
  try
    OrderId := FOrders.OrderId;
    if FillDataSet(qryOrderItem) then
    begin
      qryOrderItem.FieldByName('OrderId').Visible := False;
      for i := 0 to qryOrderItem.FieldCount - 1 do
        qryOrderItem.Fields[i].DisplayWidth := 10;
    end;
  finally
    Free;
  end;
end;

procedure TfrmOrders_Input.AddOrderItem;
begin
  if not Parent_id_Exist then
  begin
    MsgDlg(Format('请先保存 %s 信息再添加 订单明细 信息.',[FOrders.BizName]));
    Exit;
  end;
  with TfrmOrderItem_Input.Create(nil) do
  try
    OnAfterClose:=RefreshData;
    OrderItem.OrderId := FOrders.OrderId;
    if NewIt then
    begin
      RefreshOrderItem;
      qryOrderItem.Last;
    end;
  finally
//    Free;
  end;
end;

procedure TfrmOrders_Input.EditOrderItem;
begin
  with TfrmOrderItem_Input.Create(nil) do
  try
    OnAfterClose:=RefreshData;
    OrderItem.OrderId := qryOrderItem.FieldByName('OrderId').AsInteger;
    OrderItem.LineNo := qryOrderItem.FieldByName('LineNo').AsInteger;
    OrderItem.LoadDataByNames('OrderId;LineNo');
    if EditIt then
    begin
      RefreshOrderItem;
    end;
  finally
//    Free;
  end;
end;

procedure TfrmOrders_Input.DelOrderItem;
begin
  if MessageDlg(sConfirmDelete,mtConfirmation,mbOKCancel,0)=mrCancel then
    Exit;
  with TOrderItem.Create do
  try
    OrderId := qryOrderItem.FieldByName('OrderId').AsInteger;
    LineNo := qryOrderItem.FieldByName('LineNo').AsInteger;
    if Delete then
    begin
//      MsgDlg('删除成功.');
      RefreshOrderItem;
    end
    else begin
      if GetLastError<>'' then
        MsgDlg('删除数据失败:'+GetLastError)
      else
        MsgDlg('删除数据失败.');
    end;
  finally
    Free;
  end;
end;

procedure TfrmOrders_Input.qryOrderItemAfterScroll(DataSet:TDataSet);
begin
  RefreshStatusBar(stat_OrderItem, DataSet.RecNo, DataSet.RecordCount);
end;

procedure TfrmOrders_Input.RefreshStatusBar(StatusBar:TStatusBar;RecNo,RecCount:Integer);
begin
  if RecNo < 0 then
    RecNo := 0;
  StatusBar.Panels[0].Text := Format('当前记录: %d', [RecNo]);
  if RecCount < 0 then
    RecCount := 0;
  StatusBar.Panels[1].Text := Format('总记录: %d', [RecCount]);
end;

procedure TfrmOrders_Input.FormCreate(Sender:TObject);
begin
  inherited;
  FCreatedInner := False;
  pgc1.ActivePageIndex:=0;
  //SetValueList;
//  mmoRemark.OnChange:=TMemoChange;
end;

procedure TfrmOrders_Input.FormDestroy(Sender:TObject);
begin
  if FCreatedInner then
    FreeAndNil(FOrders);
  FreeAndNil(FCustomer);
  inherited;
end;

procedure TfrmOrders_Input.FormShow(Sender:TObject);
begin
//  SetValueList;
  if FOrders = nil then
    GetOrders;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmOrders_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  RefreshOrderItem;
  edtOrderNo.Text:=Orders.OrderNo;
  if Orders.CustomerId<0 then
  begin
    cbbCustomerId.ItemIndex:=-1;
    if cbbCustomerId.Style=csDropDown then
      cbbCustomerId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=0 to cbbCustomerId.Items.Count-1 do
      if SameText(FCustomer.KeyOf(cbbCustomerId.Items[i]),IntToStr(Orders.CustomerId)) then
      begin
        bFound:=True;
        cbbCustomerId.ItemIndex:=i;
        if cbbCustomerId.Style=csDropDown then
          cbbCustomerId.Text:=cbbCustomerId.Items[i];
        Break;
      end;
    if not bFound then
    begin
      cbbCustomerId.ItemIndex:=-1;
      if cbbCustomerId.Style=csDropDown then
        cbbCustomerId.Text:='';
    end;
  end;
  if Orders.OrderDate=0 then
    edtOrderDate.Text:=''
  else
    edtOrderDate.Date:=Orders.OrderDate;
  chkShipped.Checked:=Orders.Shipped;
  if Orders.ShippedAt=0 then
    edtShippedAt.Text:=''
  else
    edtShippedAt.Date:=Orders.ShippedAt;
  mmoRemark.Text:=Orders.Remark;
  try
    if mmoRemark.Lines.Count>MemoLinesShowingLong(mmoRemark) then
      mmoRemark.ScrollBars:=ssBoth;
  except
  end;
end;

function TfrmOrders_Input.GetData: Boolean;
var
  s:string;
begin
  Result:=False;
  Orders.OrderNo:=edtOrderNo.Text;
  if Orders.CustomerId<>-1 then
    case cbbCustomerId.Style of
      csDropDown:begin
        if cbbCustomerId.Text='' then
          Orders.CustomerId:=-1
        else begin
          s:=FCustomer.KeyOf(cbbCustomerId.Text);
          if Orders.CustomerId<>StrToIntDef(s,-1) then
            Orders.CustomerId:=StrToIntDef(s,-1);
        end;
      end;
      csDropDownList:begin
        if cbbCustomerId.ItemIndex=-1 then
          Orders.CustomerId:=-1
        else begin
          s:=FCustomer.KeyOf(cbbCustomerId.Items[cbbCustomerId.ItemIndex]);
          if Orders.CustomerId<>StrToIntDef(s,-1) then
            Orders.CustomerId:=StrToIntDef(s,-1);
        end;
      end;
    end
  else
    case cbbCustomerId.Style of
      csDropDown:begin
        if cbbCustomerId.Text<>'' then
          Orders.CustomerId:=StrToIntDef(FCustomer.KeyOf(cbbCustomerId.Text),-1);
      end;
      csDropDownList:begin
        if cbbCustomerId.ItemIndex>-1 then
          Orders.CustomerId:=StrToIntDef(FCustomer.KeyOf(cbbCustomerId.Items[cbbCustomerId.ItemIndex]),-1);
      end;
    end;
  if edtOrderDate.Text='' then
    Orders.OrderDate:=0
  else
    Orders.OrderDate:=edtOrderDate.Date;
  Orders.Shipped:=chkShipped.Checked;
  if edtShippedAt.Text='' then
    Orders.ShippedAt:=0
  else if Trunc(Orders.ShippedAt)<>Trunc(edtShippedAt.Date) then
    Orders.ShippedAt:=Trunc(edtShippedAt.Date)+Frac(Orders.ShippedAt);
  Orders.Remark:=mmoRemark.Text;
  Result:=True;
end;

procedure TfrmOrders_Input.EnterFirstCtrl;
begin
  edtOrderNo.Parent.Show;
  edtOrderNo.SetFocus;
end;

procedure TfrmOrders_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
  FCustomer:=TCustomer.Create;
  FCustomer.FillStrings(cbbCustomerId.Items,'CustomerId','CustomerName','(CustomerName is not null) and (CustomerName<>'''')');
  cbbCustomerId.Items.Insert(0,'');
end;

procedure TfrmOrders_Input.SetMaxEditWidth;
begin
  edtOrderNo.MaxLength:=Orders.GetFieldWidth('OrderNo');
  cbbCustomerId.MaxLength:=Orders.GetFieldWidth('CustomerId');
  mmoRemark.MaxLength:=Orders.GetFieldWidth('Remark');
end;

procedure TfrmOrders_Input.SetEditCaption;
begin
  lblOrderNo.Caption:=Orders.GetFieldAlias('OrderNo');
  lblCustomerId.Caption:=Orders.GetFieldAlias('CustomerId');
  lblOrderDate.Caption:=Orders.GetFieldAlias('OrderDate');
  lblShippedAt.Caption:=Orders.GetFieldAlias('ShippedAt');
  lblRemark.Caption:=Orders.GetFieldAlias('Remark');
  if ShowMustInputIdentifier then
  begin
    if not Orders.FieldNullable('OrderNo') then
      lblOrderNo.Caption:=lblOrderNo.Caption+sMustInputIdentifier;
    if not Orders.FieldNullable('CustomerId') then
      lblCustomerId.Caption:=lblCustomerId.Caption+sMustInputIdentifier;
    if not Orders.FieldNullable('OrderDate') then
      lblOrderDate.Caption:=lblOrderDate.Caption+sMustInputIdentifier;
    if not Orders.FieldNullable('Shipped') then
      lblShipped.Caption:=lblShipped.Caption+sMustInputIdentifier;
    if not Orders.FieldNullable('ShippedAt') then
      lblShippedAt.Caption:=lblShippedAt.Caption+sMustInputIdentifier;
    if not Orders.FieldNullable('Remark') then
      lblRemark.Caption:=lblRemark.Caption+sMustInputIdentifier;
  end;
end;

function TfrmOrders_Input.DataModified: Boolean;
begin
  if GetData then
    Result := Orders.Modified
  else
    Result:=False;
end;

procedure TfrmOrders_Input.NewData;
var
  AParent_0:Integer;
begin
  AParent_0:=Orders.CustomerId;
  Orders.New;
  Orders.CustomerId:=AParent_0;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmOrders_Input.SaveData: Boolean;
begin
  //保存数据
  Result := Orders.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if Orders.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[Orders.GetLastError]);
end;

procedure TfrmOrders_Input.CancelData;
begin
  Orders.Cancel;
  SetData;
end;

function TfrmOrders_Input.CheckValid: Boolean;
begin
  Result := Orders.CheckValid;
  if not Result then
    if Orders.LastError<>'' then
      FLastError:=Orders.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmOrders_Input.SetControlState;
begin
  if SameText(Orders.AutoIncFieldName,'OrderNo') then
  begin
    edtOrderNo.Color:=clBtnFace;
    edtOrderNo.Enabled:=False;
    edtOrderNo.ReadOnly:=True;
  end;

  if SameText(Orders.AutoIncFieldName,'CustomerId') then
  begin
    cbbCustomerId.Color:=clBtnFace;
    cbbCustomerId.Enabled:=False;
  end;

  if SameText(Orders.AutoIncFieldName,'OrderDate') then
  begin
    edtOrderDate.Color:=clBtnFace;
    edtOrderDate.Enabled:=False;
  end;

  if SameText(Orders.AutoIncFieldName,'Shipped') then
  begin
    chkShipped.Color:=clBtnFace;
    chkShipped.Enabled:=False;
  end;

  if SameText(Orders.AutoIncFieldName,'ShippedAt') then
  begin
    edtShippedAt.Color:=clBtnFace;
    edtShippedAt.Enabled:=False;
  end;

  if SameText(Orders.AutoIncFieldName,'Remark') then
  begin
    mmoRemark.Color:=clBtnFace;
    mmoRemark.Enabled:=False;
    mmoRemark.ReadOnly:=True;
  end;
end;

function TfrmOrders_Input.GetOrders: TOrders;
begin
  if FOrders = nil then
  begin
    FOrders := TOrders.Create;
    FCreatedInner := True;
  end;
  Result := FOrders;
end;

procedure TfrmOrders_Input.SetOrders(const Value:TOrders);
begin
  if FOrders<>Value then
  begin
    if FOrders<>nil then
      FreeAndNil(FOrders);
    FCreatedInner := False;
    FOrders := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmOrders_Input);

finalization
  UnRegisterClass(TfrmOrders_Input);

end.
