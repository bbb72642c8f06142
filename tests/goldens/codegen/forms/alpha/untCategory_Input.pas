unit untCategory_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,acAlphaImageList,sSpinEdit,acCoolBar,
  sGauge,sToolBar,sStatusBar,sListView,sTreeView,sUpDown,acProgressBar,sTrackBar,
  sRichEdit,sPageControl,sTabControl,sSplitter,sSpeedButton,sCheckListBox,
  sScrollBox,sBevel,sMaskEdit,sBitBtn,sPanel,sGroupBox,sScrollBar,sComboBox,
  sListBox,sRadioButton,sCheckBox,sButton,sMemo,sEdit,sLabel,sCurrEdit,
  sCurrencyEdit,sCustomComboEdit,sComboEdit,sMonthCalendar,sComboBoxes,
  sColorSelect,sTooledit,VariantUtils,uDataPersistent,untInProcess,untInputBase;

type
  TfrmCategory_Input=class(TfrmInputBase)
    lblCategoryName: TsLabel;
    edtCategoryName: TsEdit;
    lblRemark: TsLabel;
    edtRemark: TsEdit;
  private
    FCategory: TCategory;
    FCreatedInner: Boolean;
    procedure EnterFirstCtrl;
  protected
    procedure SetValueList; override;
    procedure SetMaxEditWidth; override;
    procedure SetEditCaption; override;
    procedure SetControlState; override;
    function GetCategory: TCategory;
    procedure SetCategory(const Value:TCategory);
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
    property Category: TCategory read GetCategory write SetCategory;
  end;

var
  frmCategory_Input:TfrmCategory_Input;                                         

implementation

{
****************************** TfrmCategory_Input ******************************
}

procedure TfrmCategory_Input.FormCreate(Sender:TObject);
begin
  inherited;
  FCreatedInner := False;
  //SetValueList;
end;

procedure TfrmCategory_Input.FormDestroy(Sender:TObject);
begin
  if FCreatedInner then
    FreeAndNil(FCategory);
  inherited;
end;

procedure TfrmCategory_Input.FormShow(Sender:TObject);
begin
//  SetValueList;
  if FCategory = nil then
    GetCategory;
  inherited;
  EnterFirstCtrl;
end;

procedure TfrmCategory_Input.SetData;
var
  i:Integer;
  bFound:Boolean;
begin
  if Category.CategoryName.IsNull then
    edtCategoryName.Text:=''
  else
    edtCategoryName.Text:=Category.CategoryName.AsString;
  if Category.Remark.IsNull then
    edtRemark.Text:=''
  else
    edtRemark.Text:=Category.Remark.AsString;
end;

function TfrmCategory_Input.GetData: Boolean;
begin
  Result:=False;
  if not Category.CategoryName.IsNull then
  begin
    if (edtCategoryName.Text='') and (Category.CategoryName.AsString<>'') then
      Category.CategoryName.ClearValue
    else if Category.CategoryName.Value<>edtCategoryName.Text then
      Category.CategoryName.Value:=edtCategoryName.Text;
  end
  else if edtCategoryName.Text<>'' then
    Category.CategoryName.Value:=edtCategoryName.Text;
  if not Category.Remark.IsNull then
  begin
    if (edtRemark.Text='') and (Category.Remark.AsString<>'') then
      Category.Remark.ClearValue
    else if Category.Remark.Value<>edtRemark.Text then
      Category.Remark.Value:=edtRemark.Text;
  end
  else if edtRemark.Text<>'' then
    Category.Remark.Value:=edtRemark.Text;
  Result:=True;
end;

procedure TfrmCategory_Input.EnterFirstCtrl;
begin
  edtCategoryName.Parent.Show;
  edtCategoryName.SetFocus;
end;

procedure TfrmCategory_Input.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmCategory_Input.SetMaxEditWidth;
begin
  edtCategoryName.MaxLength:=Category.CategoryName.PhysicalLength;
  edtRemark.MaxLength:=Category.Remark.PhysicalLength;
end;

procedure TfrmCategory_Input.SetEditCaption;
begin
  lblCategoryName.Caption:=Category.CategoryName.BizName;
  lblRemark.Caption:=Category.Remark.BizName;
  if ShowMustInputIdentifier then
  begin
    if not Category.CategoryName.IsNullable then
      lblCategoryName.Caption:=lblCategoryName.Caption+sMustInputIdentifier;
    if not Category.Remark.IsNullable then
      lblRemark.Caption:=lblRemark.Caption+sMustInputIdentifier;
  end;
end;

function TfrmCategory_Input.DataModified: Boolean;
begin
  if GetData then
    Result := Category.Modified
  else
    Result:=False;
end;

procedure TfrmCategory_Input.NewData;
begin
  Category.ClearMemberValues(True);
  Category.SetState(posInserted);
  Category.New;
  if DataCarryOpened then
    GetData;
  SetData;
end;

function TfrmCategory_Input.SaveData: Boolean;
begin
  //保存数据
  Result := Category.Save;
  if Result then
  begin
    if not DataChanged then
      DataChanged := True;
    if Assigned(OnAfterSave) then
      OnAfterSave(Self);
  end
  else if Category.LastError<>'' then
    FLastError:=Format(sDataSaveFailFmt,[Category.GetLastError]);
end;

procedure TfrmCategory_Input.CancelData;
begin
  Category.Cancel;
  SetData;
end;

function TfrmCategory_Input.CheckValid: Boolean;
begin
  Result := True;
  Result := Category.CategoryName.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Category.CategoryName.BizName]);
    edtCategoryName.Parent.Show;
    edtCategoryName.SetFocus;
    Exit;
  end;

  Result := Category.Remark.CheckValid(FLastError);
  if not Result then
  begin
    if FLastError='' then
      FLastError:=Format(sEntryValue,[Category.Remark.BizName]);
    edtRemark.Parent.Show;
    edtRemark.SetFocus;
    Exit;
  end;
end;

procedure TfrmCategory_Input.SetControlState;
begin
  if Category.CategoryName.IsAutoIncrement or
     Category.CategoryName.IsGUID then
  begin
    edtCategoryName.Color:=clBtnFace;
    edtCategoryName.Enabled:=False;
    edtCategoryName.ReadOnly:=True;
  end;

  if Category.Remark.IsAutoIncrement or
     Category.Remark.IsGUID then
  begin
    edtRemark.Color:=clBtnFace;
    edtRemark.Enabled:=False;
    edtRemark.ReadOnly:=True;
  end;
end;

function TfrmCategory_Input.GetCategory: TCategory;
begin
  if FCategory = nil then
  begin
    FCategory := TCategory.Create;
    FCreatedInner := True;
  end;
  Result := FCategory;
end;

procedure TfrmCategory_Input.SetCategory(const Value:TCategory);
begin
  if FCategory<>Value then
  begin
    if FCategory<>nil then
      FreeAndNil(FCategory);
    FCreatedInner := False;
    FCategory := Value;
  end;
  SetData;
end;

initialization
  RegisterClass(TfrmCategory_Input);

finalization
  UnRegisterClass(TfrmCategory_Input);

end.
