unit untCategory_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmCategory_Browse=class(TfrmBrowseInputBase)
    lblCategoryName: TLabel;
    edtCategoryName: TEdit;
    lblRemark: TLabel;
    edtRemark: TEdit;
  private
    procedure ClearValue;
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
  frmCategory_Browse:TfrmCategory_Browse;                                       

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untCategory_Input;

{
********************************* StrToBoolean *********************************
}
function StrToBoolean(ABooleanStr:string): Boolean;
var
  LowStr: string;
begin
  LowStr := LowerCase(ABooleanStr);
  if (LowStr = 'true') or (LowStr = 'yes') or (ABooleanStr = '1') or
    (LowStr = 'y') or (LowStr = '是') or (LowStr = 't') then
    Result := True
  else
    Result := False;
end;

{
***************************** TfrmCategory_Browse ******************************
}

procedure TfrmCategory_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmCategory_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
  ClearValue;
end;

procedure TfrmCategory_Browse.FormDestroy(Sender:TObject);
begin
  frmCategory_Browse:=nil;
  inherited;
end;

procedure TfrmCategory_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtCategoryName.SetFocus;
end;

procedure TfrmCategory_Browse.ClearValue;
begin
end;

procedure TfrmCategory_Browse.SetEditCaption;
begin
  inherited;
  with TCategory.Create do
  try
    lblCategoryName.Caption:=GetFieldAlias('CategoryName');
    lblRemark.Caption:=GetFieldAlias('Remark');
  finally
    Free;
  end;
end;

function TfrmCategory_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmCategory_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    Category.LoadDataByNameValue('CategoryId',dst1.FieldByName('CategoryId').Value);
    Result:=EditIt;
    if not Result and (Category<>nil) then
      sError:=Category.LastError;
  finally
    //Free;
  end;
end;

function TfrmCategory_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmCategory_Input.Create(nil) do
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

function TfrmCategory_Browse.DeleteData(var sError:string): Boolean;
begin
  Result:=False;
  sError:='';
  with TCategory.Create do
  try
    if LoadDataByNameValue('CategoryId',dst1.FieldByName('CategoryId').Value) then
    try
      Result:=Delete;
      if Result then
        RefreshData(sError)
      else
        sError:=LastError;
    except
      on E:Exception do
        sError:=E.Message;
    end
    else
      sError:=LastError;
  finally
    Free;
  end;
end;

function TfrmCategory_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aCategory:TCategory;
begin
  Result:=False;
  sError:='';
  aCategory:=TCategory.Create;
  try
    if edtCategoryName.Text <> '' then
    begin
      aCategory.CategoryName:=edtCategoryName.Text;
    end;
    if edtRemark.Text <> '' then
    begin
      aCategory.Remark:=edtRemark.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aCategory.FillDataSet(dst1);
        if not Result then
          sError:=aCategory.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aCategory.LastError;
      end;
//      dst1.FieldByName('CategoryId').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aCategory);
  end;
end;

procedure TfrmCategory_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmCategory_Browse);

finalization
    UnRegisterClass(TfrmCategory_Browse);

end.
