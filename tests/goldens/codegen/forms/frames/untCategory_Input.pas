unit untCategory_Input;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,ImgList,Buttons,Grids,DBGrids,DB,ADODB,Menus,JPEG,
  ExtDlgs,ComCtrls,Clipbrd,ActnList,ToolWin,VariantUtils,untInProcess,untInputBase;

type
  TfrmCategory_Input=class(TfrmInputBase)
    lblCategoryName: TLabel;
    edtCategoryName: TEdit;
    lblRemark: TLabel;
    edtRemark: TEdit;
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
  edtCategoryName.Text:=Category.CategoryName;
  edtRemark.Text:=Category.Remark;
end;

function TfrmCategory_Input.GetData: Boolean;
begin
  Result:=False;
  Category.CategoryName:=edtCategoryName.Text;
  Category.Remark:=edtRemark.Text;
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
  edtCategoryName.MaxLength:=Category.GetFieldWidth('CategoryName');
  edtRemark.MaxLength:=Category.GetFieldWidth('Remark');
end;

procedure TfrmCategory_Input.SetEditCaption;
begin
  lblCategoryName.Caption:=Category.GetFieldAlias('CategoryName');
  lblRemark.Caption:=Category.GetFieldAlias('Remark');
  if ShowMustInputIdentifier then
  begin
    if not Category.FieldNullable('CategoryName') then
      lblCategoryName.Caption:=lblCategoryName.Caption+sMustInputIdentifier;
    if not Category.FieldNullable('Remark') then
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
  Result := Category.CheckValid;
  if not Result then
    if Category.LastError<>'' then
      FLastError:=Category.LastError
    else
      FLastError:='数据合法性检查失败.';
end;

procedure TfrmCategory_Input.SetControlState;
begin
  if SameText(Category.AutoIncFieldName,'CategoryName') then
  begin
    edtCategoryName.Color:=clBtnFace;
    edtCategoryName.Enabled:=False;
    edtCategoryName.ReadOnly:=True;
  end;

  if SameText(Category.AutoIncFieldName,'Remark') then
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
