unit untNote_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmNote_Browse=class(TfrmBrowseInputBase)
    lblTitle: TLabel;
    edtTitle: TEdit;
    lblBody: TLabel;
    mmoBody: TMemo;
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
  frmNote_Browse:TfrmNote_Browse;                                               

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untNote_Input;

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
******************************* TfrmNote_Browse ********************************
}

procedure TfrmNote_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmNote_Browse.FormCreate(Sender:TObject);
begin
  inherited;
//  actEdit.Visible:=False;
//  actAppend.Visible:=False;
//  btnEdit.Visible:=False;
//  btnInsert.Visible:=False;
//  mmoBody.OnChange:=MemoChange;
  ClearValue;
end;

procedure TfrmNote_Browse.FormDestroy(Sender:TObject);
begin
  frmNote_Browse:=nil;
  inherited;
end;

procedure TfrmNote_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtTitle.SetFocus;
end;

procedure TfrmNote_Browse.ClearValue;
begin
end;

procedure TfrmNote_Browse.SetEditCaption;
begin
  inherited;
  with TNote.Create do
  try
    lblTitle.Caption:=GetFieldAlias('Title');
  finally
    Free;
  end;
end;

function TfrmNote_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmNote_Input.Create(nil) do
  try
    //数据修改后,重刷新
    OnAfterSave:=ReQuery;
    //窗体关闭后,重刷新数据
    //OnAfterClose:=ReQuery;
    //为对象属性赋值
    if not dst1.FieldByName('Title').IsNull then
      Note.Title:=dst1.FieldByName('Title').AsString;
    if not dst1.FieldByName('Body').IsNull then
      Note.Body:=dst1.FieldByName('Body').AsString;
    if not dst1.FieldByName('Raw').IsNull then
      Note.Raw:=TBinaryField(dst1.FieldByName('Raw')).AsString;
    Note.LoadDataByNames('Title;Body;Raw');
    Result:=EditIt;
    if not Result and (Note<>nil) then
      sError:=Note.LastError;
  finally
    //Free;
  end;
end;

function TfrmNote_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  with TfrmNote_Input.Create(nil) do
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

function TfrmNote_Browse.DeleteData(var sError:string): Boolean;
begin
  Result:=False;
  sError:='';
  with TNote.Create do
  try
    if not dst1.FieldByName('Title').IsNull then
      Title:=dst1.FieldByName('Title').AsString;
    if not dst1.FieldByName('Body').IsNull then
      Body:=dst1.FieldByName('Body').AsString;
    if not dst1.FieldByName('Raw').IsNull then
      Raw:=TBinaryField(dst1.FieldByName('Raw')).AsString;
    if LoadDataByNames('Title;Body;Raw') then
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

function TfrmNote_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aNote:TNote;
begin
  Result:=False;
  sError:='';
  aNote:=TNote.Create;
  try
    if edtTitle.Text <> '' then
    begin
      aNote.Title:=edtTitle.Text;
    end;
    if mmoBody.Text <> '' then
    begin
      aNote.Body:=mmoBody.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aNote.FillDataSet(dst1);
        if not Result then
          sError:=aNote.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aNote.LastError;
      end;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aNote);
  end;
end;

procedure TfrmNote_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmNote_Browse);

finalization
    UnRegisterClass(TfrmNote_Browse);

end.
