unit untAuditLog_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,uDBObject,untBrowseInputBase,untInProcess;

type
  TfrmAuditLog_Browse=class(TfrmBrowseInputBase)
    lblMessage: TLabel;
    edtMessage: TEdit;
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
  frmAuditLog_Browse:TfrmAuditLog_Browse;                                       

function StrToBoolean(ABooleanStr:string): Boolean;

implementation

uses
  GridUtils,uCommon,uExportToExcel;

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
***************************** TfrmAuditLog_Browse ******************************
}

procedure TfrmAuditLog_Browse.SetValueList;
begin
//此处通过调用查询对象类填充下拉框或列表框选择项内容
end;

procedure TfrmAuditLog_Browse.FormCreate(Sender:TObject);
begin
  inherited;
  actEdit.Visible:=False;
  actAppend.Visible:=False;
  btnEdit.Visible:=False;
  btnInsert.Visible:=False;
  ClearValue;
end;

procedure TfrmAuditLog_Browse.FormDestroy(Sender:TObject);
begin
  frmAuditLog_Browse:=nil;
  inherited;
end;

procedure TfrmAuditLog_Browse.FormShow(Sender:TObject);
begin
  inherited;
  edtMessage.SetFocus;
end;

procedure TfrmAuditLog_Browse.ClearValue;
begin
end;

procedure TfrmAuditLog_Browse.SetEditCaption;
begin
  inherited;
  with TAuditLog.Create do
  try
    lblMessage.Caption:=GetFieldAlias('Message');
  finally
    Free;
  end;
end;

function TfrmAuditLog_Browse.EditData(var sError:string): Boolean;
begin
  sError:='';
  Result:=True;
end;

function TfrmAuditLog_Browse.InsertData(var sError:string): Boolean;
begin
  sError:='';
  Result:=True;
end;

function TfrmAuditLog_Browse.DeleteData(var sError:string): Boolean;
begin
  Result:=False;
  sError:='';
  with TAuditLog.Create do
  try
    if LoadDataByNameValue('LogId',dst1.FieldByName('LogId').Value) then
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

function TfrmAuditLog_Browse.RefreshData(var sError:string): Boolean;
var
  iRecNo:Integer;
  aAuditLog:TAuditLog;
begin
  Result:=False;
  sError:='';
  aAuditLog:=TAuditLog.Create;
  try
    if edtMessage.Text <> '' then
    begin
      aAuditLog.Message:=edtMessage.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aAuditLog.FillDataSet(dst1);
        if not Result then
          sError:=aAuditLog.LastError;
      except
        on E:Exception do
          sError:=E.Message;//aAuditLog.LastError;
      end;
//      dst1.FieldByName('LogId').Visible:=False;
    finally
      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then
        dst1.RecNo:=iRecNo;
      dst1.EnableControls;
    end;
  finally
    FreeAndNil(aAuditLog);
  end;
end;

procedure TfrmAuditLog_Browse.ReQuery(Sender:TObject);
var
  s:string;
begin
  SaveRptLayout(dbgrd1);
  RefreshData(s);
  LoadRptLayout(dbgrd1);
end;

initialization
    RegisterClass(TfrmAuditLog_Browse);

finalization
    UnRegisterClass(TfrmAuditLog_Browse);

end.
