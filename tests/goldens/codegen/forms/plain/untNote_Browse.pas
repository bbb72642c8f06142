unit untNote_Browse;

interface

{$R *.dfm}

uses
  DB_Classes,Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,
  Dialogs,StdCtrls,ExtCtrls,Buttons,Menus,ActnList,ImgList,DB,ADODB,ComCtrls,Grids,
  DBGrids,jpeg,uDataPersistent,untBrowseInputBase;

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

implementation

uses
  GridUtils,uCommon,uExportToExcel,untInputBase,untNote_Input;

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
    lblTitle.Caption:=Title.BizName;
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
    if not dst1.FieldByName(Note.Title.Name).IsNull then
      Note.Title.Value:=dst1.FieldByName(Note.Title.Name).Value;
    if not dst1.FieldByName(Note.Body.Name).IsNull then
      Note.Body.Value:=dst1.FieldByName(Note.Body.Name).Value;
    if not dst1.FieldByName(Note.Raw.Name).IsNull then
      Note.Raw.Value:=TBinaryField(dst1.FieldByName(Note.Raw.Name)).AsString;
    Note.Retrieve(True);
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
    Title.Value:=dst1.FieldByName(Title.Name).Value;
    Body.Value:=dst1.FieldByName(Body.Name).Value;
    Pic.Value:=dst1.FieldByName(Pic.Name).Value;
    Raw.Value:=dst1.FieldByName(Raw.Name).Value;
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
      aNote.Title.Value:=edtTitle.Text;
    end;
    if mmoBody.Text <> '' then
    begin
      aNote.Body.Value:=mmoBody.Text;
    end;
    if dst1.Active then
      iRecNo:=dst1.RecNo
    else
      iRecNo:=0;
    try
      dst1.DisableControls;
      try
        Result:=aNote.FillDataSet(TDataSet(dst1));
        if Result then
        begin
        end
        else
          sError:=aNote.LastError;
      except
        on E:Exception do
          sError:=aNote.LastError;
      end;
    finally
      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then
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
