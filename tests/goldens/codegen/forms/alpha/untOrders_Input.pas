unit untOrders_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,Mask,RzEdit,acAlphaImageList,sSpinEdit,
  acCoolBar,sGauge,sToolBar,sStatusBar,sListView,sTreeView,sUpDown,acProgressBar,
  sTrackBar,sRichEdit,sPageControl,sTabControl,sSplitter,sSpeedButton,
  sCheckListBox,sScrollBox,sBevel,sMaskEdit,sBitBtn,sPanel,sGroupBox,sScrollBar,
  sComboBox,sListBox,sRadioButton,sCheckBox,sButton,sMemo,sEdit,sLabel,sCurrEdit,
  sCurrencyEdit,sCustomComboEdit,sComboEdit,sMonthCalendar,sComboBoxes,
  sColorSelect,sTooledit,VariantUtils,uDataPersistent,untInProcess,untInputBase;

type
  TfrmOrders_Input=class(TfrmInputBase)
    lblOrderNo: TsLabel;
    edtOrderNo: TsEdit;
    lblCustomerId: TsLabel;
    cbbCustomerId: TsComboBox;
    lblOrderDate: TsLabel;
    edtOrderDate: TsDateEdit;
    lblShipped: TsLabel;
    chkShipped: TsCheckBox;
    lblShippedAt: TsLabel;
    edtShippedAt: TsDateEdit;
    lblRemark: TsLabel;
    mmoRemark: TsMemo;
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
    pgc1: TsPageControl;
    tsOrders: TsTabSheet;
    tsOrderItem: TsTabSheet;
    tlbOrderItem: TsToolBar;
    btnRefreshOrderItem: TToolButton;
    btnAddOrderItem: TToolButton;
    btnEditOrderItem: TToolButton;
    btnDelOrderItem: TToolButton;
    btnExportToXlsOrderItem: TToolButton;
    btnCopyOrderItem: TToolButton;
    dbgrdOrderItem: TDBGrid;
    stat_OrderItem: TsStatusBar;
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
  uOIDGenerator,uCommon,untOrderItem_Input;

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
  Result :=not Orders.OrderId.IsNull and (Orders.OrderId.Value > 0);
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
    OrderId.Value := FOrders.OrderId.Value;
    if FillDataSet(TDataSet(qryOrderItem)) then
    begin
      qryOrderItem.FieldByName(OrderId.Name).Visible := False;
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
    OrderItem.OrderId.Value := FOrders.OrderId.Value;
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
    OrderItem.OrderId.Value := qryOrderItem.FieldByName(OrderItem.OrderId.Name).AsInteger;
    OrderItem.LineNo.Value := qryOrderItem.FieldByName(OrderItem.LineNo.Name).AsInteger;
    OrderItem.Retrieve;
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
    OrderId.Value := qryOrderItem.FieldByName(OrderId.Name).AsInteger;
    LineNo.Value := qryOrderItem.FieldByName(LineNo.Name).AsInteger;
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
  if Orders.OrderNo.IsNull then
    edtOrderNo.Text:=''
  else
    edtOrderNo.Text:=Orders.OrderNo.AsString;
  if Orders.CustomerId.IsNull then
  begin
    cbbCustomerId.ItemIndex:=-1;
    if cbbCustomerId.Style=csDropDown then
      cbbCustomerId.Text:='';
  end
  else begin
    bFound:=False;
    for i:=1 to cbbCustomerId.Items.Count-1 do
      if SameText(FCustomer.KeyOfIndex(i-1),Orders.CustomerId.AsString) then
      begin
        bFound:=True;
        cbbCustomerId.ItemIndex:=i;
        if cbbCustomerId.Style=csDropDown then
          cbbCustomerId.Text:=FCustomer.ValueOfIndex(i-1);
        Break;
      end;
    if not bFound then
    begin
      cbbCustomerId.ItemIndex:=-1;
      if cbbCustomerId.Style=csDropDown then
        cbbCustomerId.Text:='';
    end;
  end;
  if Orders.OrderDate.IsNull then
    edtOrderDate.Text:=''
  else
    edtOrderDate.Date:=Orders.OrderDate.AsDateTime;
  if Orders.Shipped.IsNull then
    chkShipped.Checked:=False
  else
    chkShipped.Checked:=Orders.Shipped.Value;
  if Orders.ShippedAt.IsNull then
    edtShippedAt.Text:=''
  else
    edtShippedAt.Date:=Orders.ShippedAt.AsDateTime;
  if Orders.Remark.IsNull then
    mmoRemark.Text:=''
  else
    mmoRemark.Text:=Orders.Remark.AsString;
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
  if not Orders.OrderNo.IsNull then
  begin
    if (edtOrderNo.Text='') and (Orders.OrderNo.AsString<>'') then
      Orders.OrderNo.ClearValue
    else if Orders.OrderNo.Value<>edtOrderNo.Text then
      Orders.OrderNo.Value:=edtOrderNo.Text;
  end
  else if edtOrderNo.Text<>'' then
    Orders.OrderNo.Value:=edtOrderNo.Text;
  if not Orders.CustomerId.IsNull then
    case cbbCustomerId.Style of
      csDropDown:begin
        if cbbCustomerId.Text='' then
          Orders.CustomerId.ClearValue
        else begin
          s:=FCustomer.KeyOfValue(cbbCustomerId.Text);
          if Orders.CustomerId.AsString<>s then
            Orders.CustomerId.AsString:=s;
        end;
      end;
      csDropDownList:begin
        if cbbCustomerId.ItemIndex<1 then
          Orders.CustomerId.ClearValue
        else begin
          s:=FCustomer.KeyOfIndex(cbbCustomerId.ItemIndex-1);
          if Orders.CustomerId.AsString<>s then
            Orders.CustomerId.AsString:=s;
        end;
      end;
    end
  else
    case cbbCustomerId.Style of
      csDropDown:begin
        if cbbCustomerId.Text<>'' then
          Orders.CustomerId.AsString:=FCustomer.KeyOfValue(cbbCustomerId.Text);
      end;
      csDropDownList:begin
        if cbbCustomerId.ItemIndex>0 then
          Orders.CustomerId.AsString:=FCustomer.KeyOfIndex(cbbCustomerId.ItemIndex-1);
      end;
    end;
  if not Orders.OrderDate.IsNull then
  begin
    if (edtOrderDate.Text='') and (Orders.OrderDate.AsString<>'') then
      Orders.OrderDate.ClearValue
    else if Orders.OrderDate.Value<>edtOrderDate.Date then
      Orders.OrderDate.Value:=edtOrderDate.Date;
  end
  else if edtOrderDate.Text<>'' then
    Orders.OrderDate.Value:=edtOrderDate.Date;
  if not Orders.Shipped.IsNull then
  begin
    if Orders.Shipped.Value<>chkShipped.Checked then
      Orders.Shipped.Value:=chkShipped.Checked;
  end
  else if chkShipped.Checked then
    Orders.Shipped.Value:=chkShipped.Checked;
  if not Orders.ShippedAt.IsNull then
  begin
    if (edtShippedAt.Text='') and (Orders.ShippedAt.AsString<>'') then
      Orders.ShippedAt.ClearValue
    else if Trunc(Orders.ShippedAt.Value)<>Trunc(edtShippedAt.Date) then
      Orders.ShippedAt.Value:=Trunc(edtShippedAt.Date)+Frac(Orders.ShippedAt.Value);
  end
  else if edtShippedAt.Text<>'' then
    Orders.ShippedAt.Value:=edtShippedAt.Date;
  if not Orders.Remark.IsNull then
  begin
    if (mmoRemark.Text='') and (Orders.Remark.AsString<>'') then
      Orders.Remark.ClearValue
    else if Orders.Remark.Value<>mmoRemark.Text then
      Orders.Remark.Value:=mmoRemark.Text;
  end
  else if mmoRemark.Text<>'' then
    Orders.Remark.Value:=mmoRemark.Text;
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
  FCustomer.FillStrings(cbbCustomerId.Items);
  cbbCustomerId.Items.Insert(0,'');
end;

procedure TfrmOrders_Input.SetMaxEditWidth;
begin
  edtOrderNo.MaxLength:=Orders.OrderNo.PhysicalLength;
  cbbCustomerId.MaxLength:=Orders.CustomerId.PhysicalLength;
  mmoRemark.MaxLength:=Orders.Remark.PhysicalLength;
end;

procedure TfrmOrders_Input.SetEditCaption;
begin
  lblOrderNo.Caption:=Orders.OrderNo.BizName;
  lblCustomerId.Caption:=Orders.CustomerId.BizName;
  lblOrderDate.Caption:=Orders.OrderDate.BizName;
  lblShippedAt.Caption:=Orders.ShippedAt.BizName;
  lblRemark.Caption:=Orders.Remark.BizName;
  if ShowMustInputIdentifier then
  begin
    if not Orders.OrderNo.IsNullable then
      lblOrderNo.Caption:=lblOrderNo.Caption+sMustInputIdentifier;
    if not Orders.CustomerId.IsNullable then
      lblCustomerId.Caption:=lblCustomerId.Caption+sMustInputIdentifier;
    if not Orders.OrderDate.IsNullable then
      lblOrderDate.Caption:=lblOrderDate.Caption+sMustInputIdentifier;
    if not Orders.Shipped.IsNullable then
      lblShipped.Caption:=lblShipped.Caption+sMustInputIdentifier;
    if not Orders.ShippedAt.IsNullable then
      lblShippedAt.Caption:=lblShippedAt.Caption+sMustInputIdentifier;
    if not Orders.Remark.IsNullable then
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
  AParent_0:Variant;
begin
  AParent_0:=Orders.CustomerId.Value;
  Orders.ClearMemberValues(True);
  Orders.SetState(posInserted);
  Orders.CustomerId.Value:=AParent_0;
  Orders.New;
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
  Result := True;
  Result := Orders.OrderNo.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.OrderNo.BizName]);
    edtOrderNo.Parent.Show;
    edtOrderNo.SetFocus;
    Exit;
  end;

  Result := Orders.CustomerId.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.CustomerId.BizName]);
    cbbCustomerId.Parent.Show;
    cbbCustomerId.SetFocus;
    Exit;
  end;

  Result := Orders.OrderDate.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.OrderDate.BizName]);
    edtOrderDate.Parent.Show;
    edtOrderDate.SetFocus;
    Exit;
  end;

  Result := Orders.Shipped.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.Shipped.BizName]);
    chkShipped.Parent.Show;
    chkShipped.SetFocus;
    Exit;
  end;

  Result := Orders.ShippedAt.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.ShippedAt.BizName]);
    edtShippedAt.Parent.Show;
    edtShippedAt.SetFocus;
    Exit;
  end;

  Result := Orders.Remark.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Orders.Remark.BizName]);
    mmoRemark.Parent.Show;
    mmoRemark.SetFocus;
    Exit;
  end;
end;

procedure TfrmOrders_Input.SetControlState;
begin
  if Orders.OrderNo.IsAutoIncrement or
     Orders.OrderNo.IsGUID then
  begin
    edtOrderNo.Color:=clBtnFace;
    edtOrderNo.Enabled:=False;
    edtOrderNo.ReadOnly:=True;
  end;

  if Orders.CustomerId.IsAutoIncrement or
     Orders.CustomerId.IsGUID then
  begin
    cbbCustomerId.Color:=clBtnFace;
    cbbCustomerId.Enabled:=False;
  end;

  if Orders.OrderDate.IsAutoIncrement or
     Orders.OrderDate.IsGUID then
  begin
    edtOrderDate.Color:=clBtnFace;
    edtOrderDate.Enabled:=False;
  end;

  if Orders.Shipped.IsAutoIncrement or
     Orders.Shipped.IsGUID then
  begin
    chkShipped.Color:=clBtnFace;
    chkShipped.Enabled:=False;
  end;

  if Orders.ShippedAt.IsAutoIncrement or
     Orders.ShippedAt.IsGUID then
  begin
    edtShippedAt.Color:=clBtnFace;
    edtShippedAt.Enabled:=False;
  end;

  if Orders.Remark.IsAutoIncrement or
     Orders.Remark.IsGUID then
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
