{ The base of every generated query-and-browse form: a condition box, a result grid over a data
  set, actions to query, edit, add, delete, set up the page, print and export, the grid's column
  widths and report settings kept in "RptLayout.ini". The decisions behind the actions are unit
  routines below the class, so they can be checked without a screen. }
unit untBrowseInputBase;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  {$IFDEF FPC}LCLIntf, LCLType,{$ELSE}Windows, Messages,{$ENDIF}
  SysUtils, Variants, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls, ExtCtrls, Buttons,
  Menus, ActnList, ImgList, DB, ADODB, ComCtrls, Grids, DBGrids, untMDIChildBase, uReportSetup;

const
  sCurrentRecordFmt = '当前记录: %d';
  sRecordCountFmt = '总记录数: %d';
  sBrowseConfirmDelete = '确实要删除数据吗?';
  sDeletingData = '正在删除数据，请稍等...';
  sReadDataFail = '读取数据失败.';
  sDeleteDataFail = '删除数据失败.';
  sCopyFail = '复制失败.';
  sBrowseReportTitleSuffix = '结果';

type
  TfrmBrowseInputBase = class(TfrmMDIChildBase)
    pnl1: TPanel;
    btnRefresh: TBitBtn;
    btnEdit: TBitBtn;
    btnInsert: TBitBtn;
    btnDelete: TBitBtn;
    btnReportSetup: TBitBtn;
    btnPreview: TBitBtn;
    btnExportToExcel1: TBitBtn;
    btnExportToExcel: TBitBtn;
    btnClose: TBitBtn;
    pnl2: TPanel;
    grp1: TGroupBox;
    grp2: TGroupBox;
    dbgrd1: TDBGrid;
    stat1: TStatusBar;
    dst1: TADODataSet;
    ds1: TDataSource;
    pm1: TPopupMenu;
    mniQuery: TMenuItem;
    mniEdit: TMenuItem;
    mniAppend: TMenuItem;
    mniDelete: TMenuItem;
    mniReportSetup: TMenuItem;
    mniPreview: TMenuItem;
    mniPreviewCurrent: TMenuItem;
    mniExportToExcel: TMenuItem;
    mniCopy: TMenuItem;
    mniN1: TMenuItem;
    mniClose: TMenuItem;
    il1: TImageList;
    actlst1: TActionList;
    actQuery: TAction;
    actEdit: TAction;
    actAppend: TAction;
    actDelete: TAction;
    actClose: TAction;
    actReportSetup: TAction;
    actPreview: TAction;
    actPreviewCurrent: TAction;
    actExportToExcel: TAction;
    actCopy: TAction;
    procedure FormCreate(Sender: TObject);
    procedure FormShow(Sender: TObject);
    procedure FormClose(Sender: TObject; var Action: TCloseAction);
    procedure FormDestroy(Sender: TObject);
    procedure FormKeyPress(Sender: TObject; var Key: Char);
    procedure actQueryExecute(Sender: TObject);
    procedure actEditExecute(Sender: TObject);
    procedure actAppendExecute(Sender: TObject);
    procedure actDeleteExecute(Sender: TObject);
    procedure actCloseExecute(Sender: TObject);
    procedure actReportSetupExecute(Sender: TObject);
    procedure actPreviewExecute(Sender: TObject);
    procedure actPreviewCurrentExecute(Sender: TObject);
    procedure actExportToExcelExecute(Sender: TObject);
    procedure actCopyExecute(Sender: TObject);
    procedure dst1AfterOpen(DataSet: TDataSet);
    procedure dst1AfterScroll(DataSet: TDataSet);
    procedure dst1AfterClose(DataSet: TDataSet);
    procedure dbgrd1DblClick(Sender: TObject);
    procedure dbgrd1TitleClick(Column: TColumn);
    procedure pm1Popup(Sender: TObject);
  private
    FLayoutFileName: string;
    FReportSetupMade: Boolean;
    FReportTitleLoaded: Boolean;
    FOnAfterClose: TNotifyEvent;
    FAutoLoadFormPos: Boolean;
    FAutoSaveFormPos: Boolean;
    function GetCanEdit: Boolean;
    procedure SetCanEdit(const Value: Boolean);
    function GetCanDelete: Boolean;
    procedure SetCanDelete(const Value: Boolean);
    function GetCanAdd: Boolean;
    procedure SetCanAdd(const Value: Boolean);
    function GetCanReportSetup: Boolean;
    procedure SetCanReportSetup(const Value: Boolean);
    function GetCanPreview: Boolean;
    procedure SetCanPreview(const Value: Boolean);
    function GetCanPreviewCurrent: Boolean;
    procedure SetCanPreviewCurrent(const Value: Boolean);
    procedure SetAutoLoadFormPos(const Value: Boolean);
    function DataSetHasRows: Boolean;
    procedure ShowRecordState;
    { Refreshes after a change and returns to the record number it had. }
    procedure RefreshAndReturn;
    function DefaultReportTitle: string;
  protected
    ReportSetupRec: TReportSetup;
    procedure RefreshActionState;
    procedure SaveRptLayout(const dbGrd: TDBGrid; sSectionName: string = ''); virtual;
    function LoadRptLayout(const dbgrd: TDBGrid; sSectionName: string = ''): Boolean; virtual;
    procedure ReportSetup; virtual;
    procedure Preview; virtual;
    procedure PreviewCurrent; virtual;
    procedure SetEditCaption; virtual;
    procedure SetValueList; virtual;
    function EditData(var sError: string): Boolean; virtual; abstract;
    function InsertData(var sError: string): Boolean; virtual; abstract;
    function DeleteData(var sError: string): Boolean; virtual; abstract;
    function RefreshData(var sError: string): Boolean; virtual; abstract;
  public
    class function ExportToExcel(const ADBGrid: TDBGrid; bShowOpenIfTrue: Boolean = True): Boolean;
    procedure MemoChange(Sender: TObject);
    class function MemoLinesShowingLong(AMemo: TMemo): Integer;
    procedure LoadFormPos;
    procedure SaveFormPos;
    property LayoutFileName: string read FLayoutFileName write FLayoutFileName;
    property CanEdit: Boolean read GetCanEdit write SetCanEdit;
    property CanDelete: Boolean read GetCanDelete write SetCanDelete;
    property CanAdd: Boolean read GetCanAdd write SetCanAdd;
    property CanReportSetup: Boolean read GetCanReportSetup write SetCanReportSetup;
    property CanPreview: Boolean read GetCanPreview write SetCanPreview;
    property CanPreviewCurrent: Boolean read GetCanPreviewCurrent write SetCanPreviewCurrent;
    property ReportTitleLoaded: Boolean read FReportTitleLoaded;
    property OnAfterClose: TNotifyEvent read FOnAfterClose write FOnAfterClose;
    property AutoLoadFormPos: Boolean read FAutoLoadFormPos write SetAutoLoadFormPos;
    property AutoSaveFormPos: Boolean read FAutoSaveFormPos write FAutoSaveFormPos;
  end;

  TfrmBrowseFormClass = class of TfrmBrowseInputBase;

{ The two status texts of a record number and count; negative values show as 0. }
procedure RecordStatusTexts(ARecNo, ACount: Integer; var ACurrent, ATotal: string);
{ The record number to return to after a refresh: the old one, the last when there are fewer,
  1 when there was none. }
function RecordToReturnTo(AOldRecNo, ANewCount: Integer): Integer;
{ Whether a field's text may be copied. }
function CanCopyFieldType(AType: TFieldType): Boolean;
{ The width stored for a caption in caption=width lines. }
function StoredColumnWidth(AWidths: TStrings; const ACaption: string; var AWidth: Integer): Boolean;

var
  frmBrowseInputBase: TfrmBrowseInputBase;

implementation

uses
  Clipbrd, GridUtils, uGuiIni, uRptLayout, untInProcess, untInputBase, untPrintSetup, p_DBGrd,
  uExportToExcel;

{$R *.dfm}

procedure RecordStatusTexts(ARecNo, ACount: Integer; var ACurrent, ATotal: string);
begin
  if ARecNo < 0 then
    ARecNo := 0;
  if ACount < 0 then
    ACount := 0;
  ACurrent := Format(sCurrentRecordFmt, [ARecNo]);
  ATotal := Format(sRecordCountFmt, [ACount]);
end;

function RecordToReturnTo(AOldRecNo, ANewCount: Integer): Integer;
begin
  Result := AOldRecNo;
  if Result < 1 then
    Result := 1;
  if (ANewCount > 0) and (Result > ANewCount) then
    Result := ANewCount;
end;

function CanCopyFieldType(AType: TFieldType): Boolean;
begin
  Result := AType in [ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency,
    ftBCD, ftDate, ftTime, ftDateTime, ftAutoInc, ftMemo, ftFixedChar, ftWideString, ftLargeint,
    ftTimeStamp, ftFMTBcd];
end;

function StoredColumnWidth(AWidths: TStrings; const ACaption: string; var AWidth: Integer): Boolean;
begin
  Result := (ACaption <> '') and (AWidths.IndexOfName(ACaption) >= 0);
  if Result then
    AWidth := StrToIntDef(AWidths.Values[ACaption], cnstDefaultColumnWidth);
end;

{ TfrmBrowseInputBase }

procedure TfrmBrowseInputBase.FormCreate(Sender: TObject);
begin
  FAutoSaveFormPos := True;
  AutoLoadFormPos := True;
  FLayoutFileName := ExtractFilePath(ParamStr(0)) + cnstRptLayoutFileName;
  FReportSetupMade := False;
  ReportSetupRec := DefaultReportSetup(DefaultReportTitle);
  SetValueList;
end;

procedure TfrmBrowseInputBase.FormShow(Sender: TObject);
begin
  RefreshActionState;
  LoadRptLayout(dbgrd1);
end;

procedure TfrmBrowseInputBase.FormClose(Sender: TObject; var Action: TCloseAction);
begin
  Action := caFree;
end;

procedure TfrmBrowseInputBase.FormDestroy(Sender: TObject);
begin
  if Assigned(FOnAfterClose) then
    FOnAfterClose(Self);
  if FAutoSaveFormPos then
    SaveFormPos;
  if frmBrowseInputBase = Self then
    frmBrowseInputBase := nil;
end;

procedure TfrmBrowseInputBase.FormKeyPress(Sender: TObject; var Key: Char);
begin
  if (Key = #13) and not (ActiveControl is TCustomMemo) and not (ActiveControl is TCustomDBGrid) then
  begin
    SelectNext(ActiveControl, True, True);
    Key := #0;
  end;
end;

function TfrmBrowseInputBase.DefaultReportTitle: string;
begin
  Result := Caption + sBrowseReportTitleSuffix;
end;

function TfrmBrowseInputBase.DataSetHasRows: Boolean;
var
  DataSet: TDataSet;
begin
  DataSet := nil;
  if dbgrd1.DataSource <> nil then
    DataSet := dbgrd1.DataSource.DataSet;
  Result := (DataSet <> nil) and DataSet.Active and not DataSet.IsEmpty;
end;

procedure TfrmBrowseInputBase.RefreshActionState;
var
  HasRows: Boolean;
begin
  actQuery.Enabled := btnRefresh.Enabled;
  actAppend.Enabled := btnInsert.Enabled;
  actClose.Enabled := btnClose.Enabled;
  HasRows := DataSetHasRows;
  actEdit.Enabled := HasRows;
  actDelete.Enabled := HasRows;
  actPreview.Enabled := HasRows;
  actPreviewCurrent.Enabled := HasRows;
  actExportToExcel.Enabled := HasRows;
end;

procedure TfrmBrowseInputBase.ShowRecordState;
var
  Current, Total: string;
begin
  if dst1.Active then
    RecordStatusTexts(dst1.RecNo, dst1.RecordCount, Current, Total)
  else
    RecordStatusTexts(0, 0, Current, Total);
  stat1.Panels[0].Text := Current;
  stat1.Panels[1].Text := Total;
end;

procedure TfrmBrowseInputBase.dst1AfterOpen(DataSet: TDataSet);
begin
  ShowRecordState;
end;

procedure TfrmBrowseInputBase.dst1AfterScroll(DataSet: TDataSet);
begin
  ShowRecordState;
end;

procedure TfrmBrowseInputBase.dst1AfterClose(DataSet: TDataSet);
begin
  ShowRecordState;
  RefreshActionState;
end;

procedure TfrmBrowseInputBase.SaveRptLayout(const dbGrd: TDBGrid; sSectionName: string);
var
  Columns: TStringList;
  I: Integer;
begin
  if sSectionName = '' then
    sSectionName := ColumnSectionName(Name, dbGrd.Parent.Name);
  Columns := TStringList.Create;
  try
    for I := 0 to dbGrd.Columns.Count - 1 do
      if dbGrd.Columns[I].Title.Caption <> '' then
        Columns.Add(dbGrd.Columns[I].Title.Caption + '=' + IntToStr(dbGrd.Columns[I].Width));
    try
      WriteRptLayout(FLayoutFileName, sSectionName, ReportSectionName(Name), Columns,
        ReportSetupRec);
    except
      { A layout that cannot be stored costs the user column widths, not the window. }
    end;
  finally
    Columns.Free;
  end;
end;

function TfrmBrowseInputBase.LoadRptLayout(const dbgrd: TDBGrid; sSectionName: string): Boolean;
var
  Widths: TStringList;
  I, W: Integer;
begin
  Result := False;
  if sSectionName = '' then
    sSectionName := ColumnSectionName(Name, dbgrd.Parent.Name);
  Widths := TStringList.Create;
  try
    ReadColumnWidths(FLayoutFileName, sSectionName, Widths);
    for I := 0 to dbgrd.Columns.Count - 1 do
      if StoredColumnWidth(Widths, dbgrd.Columns[I].Title.Caption, W) then
      begin
        dbgrd.Columns[I].Width := W;
        Result := True;
      end;
  finally
    Widths.Free;
  end;
  ReadReportSetup(FLayoutFileName, ReportSectionName(Name), DefaultReportTitle, ReportSetupRec,
    FReportTitleLoaded);
  FReportSetupMade := True;
  if not Result then
    FitDBGridColumns(dbgrd);
  dbgrd.Invalidate;
end;

procedure TfrmBrowseInputBase.ReportSetup;
begin
  if EditReportSetup(ReportSetupRec) then
  begin
    ReportSetupRec.Units := ruMM;
    FReportSetupMade := True;
  end;
end;

procedure TfrmBrowseInputBase.Preview;
begin
  SaveRptLayout(dbgrd1);
  PreviewDBGrid(dbgrd1, ReportSetupRec, True, True);
end;

procedure TfrmBrowseInputBase.PreviewCurrent;
begin
end;

procedure TfrmBrowseInputBase.SetEditCaption;
begin
end;

procedure TfrmBrowseInputBase.SetValueList;
begin
end;

procedure TfrmBrowseInputBase.actQueryExecute(Sender: TObject);
var
  Error: string;
begin
  Error := '';
  try
    if RefreshData(Error) then
    begin
      RefreshActionState;
      LoadRptLayout(dbgrd1);
    end
    else if Error <> '' then
      ErrorDlg(sReadDataFail + Error, Self)
    else
      ErrorDlg(sReadDataFail, Self);
  except
    ErrorDlg(sReadDataFail, Self);
  end;
end;

procedure TfrmBrowseInputBase.RefreshAndReturn;
var
  RecNo: Integer;
  Error: string;
begin
  RecNo := 1;
  if dst1.Active and not dst1.IsEmpty then
    RecNo := dst1.RecNo;
  Error := '';
  if not RefreshData(Error) then
  begin
    ErrorDlg(sReadDataFail + Error, Self);
    Exit;
  end;
  if dst1.Active and not dst1.IsEmpty then
    dst1.RecNo := RecordToReturnTo(RecNo, dst1.RecordCount);
  RefreshActionState;
  LoadRptLayout(dbgrd1);
end;

procedure TfrmBrowseInputBase.actEditExecute(Sender: TObject);
var
  Error: string;
begin
  Error := '';
  try
    if EditData(Error) then
      RefreshAndReturn;
  except
  end;
end;

procedure TfrmBrowseInputBase.actAppendExecute(Sender: TObject);
var
  Error: string;
begin
  Error := '';
  try
    if InsertData(Error) then
      RefreshAndReturn;
  except
  end;
end;

procedure TfrmBrowseInputBase.actDeleteExecute(Sender: TObject);
var
  Error: string;
  Done: Boolean;
begin
  if MessageDlg(sBrowseConfirmDelete, mtConfirmation, [mbOK, mbCancel], 0) <> mrOk then
    Exit;
  Error := '';
  ShowInfoNoWait(sDeletingData);
  try
    Done := DeleteData(Error);
  finally
    HideInfoNoWait;
  end;
  if Done then
    RefreshAndReturn
  else
    ErrorDlg(sDeleteDataFail + Error, Self);
end;

procedure TfrmBrowseInputBase.actCloseExecute(Sender: TObject);
begin
  Close;
end;

procedure TfrmBrowseInputBase.actReportSetupExecute(Sender: TObject);
begin
  ReportSetup;
end;

procedure TfrmBrowseInputBase.actPreviewExecute(Sender: TObject);
begin
  Preview;
end;

procedure TfrmBrowseInputBase.actPreviewCurrentExecute(Sender: TObject);
begin
  PreviewCurrent;
end;

procedure TfrmBrowseInputBase.actExportToExcelExecute(Sender: TObject);
begin
  ExportToExcel(dbgrd1);
end;

procedure TfrmBrowseInputBase.actCopyExecute(Sender: TObject);
var
  Field: TField;
begin
  Field := dbgrd1.SelectedField;
  if Field = nil then
    Exit;
  try
    Clipboard.AsText := Field.AsString;
  except
    on E: Exception do
      ErrorDlg(sCopyFail + E.Message, Self);
  end;
end;

procedure TfrmBrowseInputBase.dbgrd1DblClick(Sender: TObject);
var
  P: TPoint;
begin
  P := dbgrd1.ScreenToClient(Mouse.CursorPos);
  if (dbgrd1.MouseCoord(P.X, P.Y).Y >= 1) and actEdit.Enabled then
    actEdit.Execute;
end;

procedure TfrmBrowseInputBase.dbgrd1TitleClick(Column: TColumn);
begin
  SortDBGridByColumn(dbgrd1, Column);
end;

procedure TfrmBrowseInputBase.pm1Popup(Sender: TObject);
var
  Field: TField;
begin
  actExportToExcel.Enabled := DataSetHasRows;
  Field := dbgrd1.SelectedField;
  actCopy.Enabled := DataSetHasRows and (Field <> nil) and not Field.IsNull and
    CanCopyFieldType(Field.DataType);
end;

class function TfrmBrowseInputBase.ExportToExcel(const ADBGrid: TDBGrid;
  bShowOpenIfTrue: Boolean): Boolean;
begin
  Result := ExportGridWithDialog(ADBGrid, bShowOpenIfTrue);
end;

procedure TfrmBrowseInputBase.MemoChange(Sender: TObject);
var
  Memo: TMemo;
begin
  if not (Sender is TMemo) then
    Exit;
  Memo := TMemo(Sender);
  if Memo.Lines.Count > MemoLinesShowingLong(Memo) then
  begin
    Memo.ScrollBars := ssBoth;
    Memo.SelStart := Length(Memo.Text);
  end;
end;

class function TfrmBrowseInputBase.MemoLinesShowingLong(AMemo: TMemo): Integer;
begin
  Result := TfrmInputBase.MemoLinesShowingLong(AMemo);
end;

procedure TfrmBrowseInputBase.LoadFormPos;
begin
  gGuiIni.ReadFormState(Self);
end;

procedure TfrmBrowseInputBase.SaveFormPos;
begin
  try
    gGuiIni.WriteFormState(Self);
  except
  end;
end;

procedure TfrmBrowseInputBase.SetAutoLoadFormPos(const Value: Boolean);
begin
  FAutoLoadFormPos := Value;
  if Value then
    LoadFormPos;
end;

function TfrmBrowseInputBase.GetCanEdit: Boolean;
begin
  Result := actEdit.Visible;
end;

procedure TfrmBrowseInputBase.SetCanEdit(const Value: Boolean);
begin
  actEdit.Visible := Value;
end;

function TfrmBrowseInputBase.GetCanDelete: Boolean;
begin
  Result := actDelete.Visible;
end;

procedure TfrmBrowseInputBase.SetCanDelete(const Value: Boolean);
begin
  actDelete.Visible := Value;
end;

function TfrmBrowseInputBase.GetCanAdd: Boolean;
begin
  Result := actAppend.Visible;
end;

procedure TfrmBrowseInputBase.SetCanAdd(const Value: Boolean);
begin
  actAppend.Visible := Value;
end;

function TfrmBrowseInputBase.GetCanReportSetup: Boolean;
begin
  Result := actReportSetup.Visible;
end;

procedure TfrmBrowseInputBase.SetCanReportSetup(const Value: Boolean);
begin
  actReportSetup.Visible := Value;
end;

function TfrmBrowseInputBase.GetCanPreview: Boolean;
begin
  Result := actPreview.Visible;
end;

procedure TfrmBrowseInputBase.SetCanPreview(const Value: Boolean);
begin
  actPreview.Visible := Value;
end;

function TfrmBrowseInputBase.GetCanPreviewCurrent: Boolean;
begin
  Result := actPreviewCurrent.Visible;
end;

procedure TfrmBrowseInputBase.SetCanPreviewCurrent(const Value: Boolean);
begin
  actPreviewCurrent.Visible := Value;
end;

end.
