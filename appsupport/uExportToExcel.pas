{ Export of a data set, as a grid shows it, into an Excel worksheet (BIFF4, uBiff4Writer), with
  a small progress window that can cancel, and the save-dialog flow the base forms use. }
unit uExportToExcel;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  {$IFDEF FPC}LCLIntf, LCLType,{$ELSE}Windows, ShellAPI,{$ENDIF}
  SysUtils, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, ComCtrls, DB,
  DBGrids, uBiff4Writer;

const
  sExporting = '正在导出数据，请等待……';
  sConfirmStopExport = '真的要终止数据的导出吗？';
  sConfirmTitle = '确认';
  sNoDataToExport = '没有要导出的数据,请先执行查询操作.';
  sExcelFilter = 'Excel 文件(*.xls)|*.xls';
  sAskFileName = '请指定要保存的文件名:';
  sDefaultExportName = '请指定要保存的文件名.xls';
  sFileExistsFmt = '文件 %s 已经存在,是否覆盖?';
  sExportFail = '数据导出失败.';
  sExportSuccOpen = '数据导出成功,是否打开文件?';
  { Grid columns narrower than this are left out of the export. }
  MinExportedColumnWidth = 10;

type
  TExportExcel = class(TComponent)
  private
    FDataSet: TDataSet;
    FDBGrid: TDBGrid;
    FFileName: string;
    FShowProgress: Boolean;
    FLastError: string;
    FProgressForm: TForm;
    FProgressBar: TProgressBar;
    FCanceled: Boolean;
    procedure CreateProgressForm;
    procedure CancelClick(Sender: TObject);
    procedure Progress(ADone, ATotal: Integer; var ACancel: Boolean);
  protected
    procedure Notification(AComponent: TComponent; Operation: TOperation); override;
    { The fields to export: those of the grid's visible columns at least 10 pixels wide, or the
      visible fields of the data set without a grid. }
    procedure CollectFields(AFields: TList); virtual;
  public
    constructor Create(AOwner: TComponent); override;
    { Writes the file; False with LastError on failure or cancel. }
    function Execute: Boolean; virtual;
    property LastError: string read FLastError;
  published
    property DataSet: TDataSet read FDataSet write FDataSet;
    property DBGrid: TDBGrid read FDBGrid write FDBGrid;
    property FileName: string read FFileName write FFileName;
    property ShowProgress: Boolean read FShowProgress write FShowProgress default True;
  end;

  { Writes the worksheet file directly, record by record. }
  TExportDirect = class(TExportExcel);

{ Exports the grid's data set to an .xls file the user names, asking before overwriting, and
  offers to open the result. False when there is nothing to export, the user cancels or the
  export fails. }
function ExportGridWithDialog(ADBGrid: TDBGrid; bShowOpenIfTrue: Boolean = True): Boolean;
{ Exports a data set to a file without dialogs. }
function ExportDataSetToFile(ADataSet: TDataSet; ADBGrid: TDBGrid; const AFileName: string;
  AShowProgress: Boolean; var AError: string): Boolean;

implementation

constructor TExportExcel.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FShowProgress := True;
end;

procedure TExportExcel.Notification(AComponent: TComponent; Operation: TOperation);
begin
  inherited Notification(AComponent, Operation);
  if Operation = opRemove then
  begin
    if AComponent = FDataSet then
      FDataSet := nil;
    if AComponent = FDBGrid then
      FDBGrid := nil;
  end;
end;

procedure TExportExcel.CollectFields(AFields: TList);
var
  I: Integer;
begin
  AFields.Clear;
  if FDBGrid <> nil then
  begin
    for I := 0 to FDBGrid.Columns.Count - 1 do
      with FDBGrid.Columns[I] do
        if Visible and (Width >= MinExportedColumnWidth) and (Field <> nil) then
          AFields.Add(Field);
  end
  else
    for I := 0 to FDataSet.FieldCount - 1 do
      if FDataSet.Fields[I].Visible then
        AFields.Add(FDataSet.Fields[I]);
end;

function FontOf(AFont: TFont): TBiff4Font;
begin
  Result.Name := AFont.Name;
  Result.Size := AFont.Size;
  Result.Bold := fsBold in AFont.Style;
  Result.Italic := fsItalic in AFont.Style;
  Result.Underline := fsUnderline in AFont.Style;
  Result.StrikeOut := fsStrikeOut in AFont.Style;
end;

procedure TExportExcel.CreateProgressForm;
var
  Info: TLabel;
  Cancel: TButton;
begin
  FProgressForm := TForm.CreateNew(nil);
  FProgressForm.BorderStyle := bsNone;
  FProgressForm.ClientWidth := 280;
  FProgressForm.ClientHeight := 120;
  FProgressForm.Position := poScreenCenter;
  FProgressForm.FormStyle := fsStayOnTop;
  Info := TLabel.Create(FProgressForm);
  Info.Parent := FProgressForm;
  Info.SetBounds(16, 16, 248, 20);
  Info.Caption := sExporting;
  FProgressBar := TProgressBar.Create(FProgressForm);
  FProgressBar.Parent := FProgressForm;
  FProgressBar.SetBounds(16, 44, 248, 18);
  Cancel := TButton.Create(FProgressForm);
  Cancel.Parent := FProgressForm;
  Cancel.SetBounds(102, 78, 76, 25);
  Cancel.Caption := '取消(&C)';
  Cancel.OnClick := CancelClick;
  FProgressForm.Show;
end;

procedure TExportExcel.CancelClick(Sender: TObject);
begin
  if Application.MessageBox(PChar(sConfirmStopExport), PChar(sConfirmTitle),
    MB_OKCANCEL or MB_ICONQUESTION) = IDOK then
    FCanceled := True;
end;

procedure TExportExcel.Progress(ADone, ATotal: Integer; var ACancel: Boolean);
begin
  if FProgressBar <> nil then
  begin
    if ATotal > 0 then
      FProgressBar.Position := ADone * 100 div ATotal;
    Application.ProcessMessages;
  end;
  ACancel := FCanceled;
end;

function TExportExcel.Execute: Boolean;
var
  Writer: TBiff4Writer;
  Fields: TList;
begin
  Result := False;
  FLastError := '';
  FCanceled := False;
  if (FDataSet = nil) and (FDBGrid <> nil) and (FDBGrid.DataSource <> nil) then
    FDataSet := FDBGrid.DataSource.DataSet;
  if (FDataSet = nil) or not FDataSet.Active then
  begin
    FLastError := sNoDataToExport;
    Exit;
  end;
  Fields := TList.Create;
  Writer := TBiff4Writer.Create;
  try
    CollectFields(Fields);
    if FDBGrid <> nil then
    begin
      Writer.HeaderFont := FontOf(FDBGrid.TitleFont);
      Writer.DataFont := FontOf(FDBGrid.Font);
    end;
    Writer.OnProgress := Progress;
    if FShowProgress then
      CreateProgressForm;
    try
      Result := Writer.WriteFile(FFileName, FDataSet, Fields);
      FLastError := Writer.LastError;
    finally
      FreeAndNil(FProgressForm);
      FProgressBar := nil;
    end;
  finally
    Writer.Free;
    Fields.Free;
  end;
end;

function ExportDataSetToFile(ADataSet: TDataSet; ADBGrid: TDBGrid; const AFileName: string;
  AShowProgress: Boolean; var AError: string): Boolean;
begin
  with TExportDirect.Create(nil) do
  try
    DataSet := ADataSet;
    DBGrid := ADBGrid;
    FileName := AFileName;
    ShowProgress := AShowProgress;
    Result := Execute;
    AError := LastError;
  finally
    Free;
  end;
end;

procedure OpenWithAssociatedProgram(const AFileName: string);
begin
  {$IFDEF FPC}
  OpenDocument(AFileName);
  {$ELSE}
  ShellExecute(Application.Handle, 'Open', PChar(AFileName), nil,
    PChar(ExtractFilePath(AFileName)), SW_SHOWNORMAL);
  {$ENDIF}
end;

function ExportGridWithDialog(ADBGrid: TDBGrid; bShowOpenIfTrue: Boolean): Boolean;
var
  DataSet: TDataSet;
  Target, Error: string;
begin
  Result := False;
  DataSet := nil;
  if ADBGrid.DataSource <> nil then
    DataSet := ADBGrid.DataSource.DataSet;
  if (DataSet = nil) or not DataSet.Active or DataSet.IsEmpty then
  begin
    MessageDlg(sNoDataToExport, mtInformation, [mbOK], 0);
    Exit;
  end;
  with TSaveDialog.Create(nil) do
  try
    Filter := sExcelFilter;
    Title := sAskFileName;
    FileName := sDefaultExportName;
    DefaultExt := 'xls';
    if not Execute then
      Exit;
    Target := FileName;
  finally
    Free;
  end;
  if FileExists(Target) and
    (MessageDlg(Format(sFileExistsFmt, [Target]), mtConfirmation, [mbYes, mbNo], 0) <> mrYes) then
    Exit;
  Error := '';
  Result := ExportDataSetToFile(DataSet, ADBGrid, Target, True, Error);
  if not Result then
  begin
    if Error <> '' then
      MessageDlg(sExportFail + Error, mtError, [mbOK], 0)
    else
      MessageDlg(sExportFail, mtError, [mbOK], 0);
    Exit;
  end;
  if bShowOpenIfTrue and
    (MessageDlg(sExportSuccOpen, mtConfirmation, [mbYes, mbNo], 0) = mrYes) then
    OpenWithAssociatedProgram(Target);
end;

end.
