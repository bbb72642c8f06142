{ Column fitting and sorting of data grids and string grids. A sorted column's title carries a
  marker, "  ¡÷" ascending or "  ¨Œ" descending; at most one title of a grid carries one. }
unit GridUtils;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, DB, Grids, DBGrids, Graphics{$IFDEF FPC}, BufDataset{$ELSE}, ADODB{$ENDIF};

const
  sSortAscMarker = '  ¡÷';
  sSortDescMarker = '  ¨Œ';

type
  { Receives the percentage done whenever its whole-number value grows. }
  TFitProgressEvent = procedure(APercent: Integer) of object;

  TSortDirection = (sdNone, sdAscending, sdDescending);

{ Each column gets the width of the widest display text among all records and its title,
  plus 4 pixels. The data set's position is kept. }
procedure FitDBGridColumns(AGrid: TDBGrid; AOnProgress: TFitProgressEvent = nil);
{ Each column gets the widest trimmed cell text, title row included, plus 5 pixels. }
procedure FitStringGridColumns(AGrid: TStringGrid; AOnProgress: TFitProgressEvent = nil);
{ Sorts the rows below the fixed rows by a column, as text without case or as numbers, and marks
  the column's title. }
procedure SortStringGrid(AGrid: TStringGrid; ACol: Integer; AAscending: Boolean = True;
  ANumeric: Boolean = False);
{ Orders the data set behind the grid by the column's field: ascending, or the other way round
  when the column already carries a marker. Fields that cannot be ordered are left alone. The
  current record is kept, then the data set moves to its first record. }
procedure SortDBGridByColumn(AGrid: TDBGrid; AColumn: TColumn);

{ The rules under the operations above. }
function SortDirectionOfTitle(const ATitle: string): TSortDirection;
function StripSortMarker(const ATitle: string): string;
function TitleWithMarker(const ATitle: string; ADirection: TSortDirection): string;
{ The direction a click on a title gives: descending after ascending, else ascending. }
function NextSortDirection(const ATitle: string): TSortDirection;
function CanSortFieldType(AType: TFieldType): Boolean;
{ The sort text of a field: "Name ASC", "[Two Words] DESC". }
function SortText(const AFieldName: string; ADirection: TSortDirection): string;
{ Compares two cell texts as the string-grid sort does. }
function CompareCellTexts(const A, B: string; ANumeric: Boolean): Integer;
{ Orders a data set; False when the data set cannot be ordered. }
function ApplyDataSetSort(ADataSet: TDataSet; const AFieldName: string;
  ADirection: TSortDirection): Boolean;
{ Calls AOnProgress when the whole-number percentage of ADone in ATotal passes ALast. }
procedure ReportFitProgress(AOnProgress: TFitProgressEvent; ADone, ATotal: Integer;
  var ALast: Integer);

implementation

function EndsWith(const S, ASuffix: string): Boolean;
begin
  Result := (Length(S) >= Length(ASuffix)) and
    (Copy(S, Length(S) - Length(ASuffix) + 1, Length(ASuffix)) = ASuffix);
end;

function SortDirectionOfTitle(const ATitle: string): TSortDirection;
begin
  if EndsWith(ATitle, sSortAscMarker) then
    Result := sdAscending
  else if EndsWith(ATitle, sSortDescMarker) then
    Result := sdDescending
  else
    Result := sdNone;
end;

function StripSortMarker(const ATitle: string): string;
begin
  case SortDirectionOfTitle(ATitle) of
    sdAscending: Result := Copy(ATitle, 1, Length(ATitle) - Length(sSortAscMarker));
    sdDescending: Result := Copy(ATitle, 1, Length(ATitle) - Length(sSortDescMarker));
  else
    Result := ATitle;
  end;
end;

function TitleWithMarker(const ATitle: string; ADirection: TSortDirection): string;
begin
  Result := StripSortMarker(ATitle);
  case ADirection of
    sdAscending: Result := Result + sSortAscMarker;
    sdDescending: Result := Result + sSortDescMarker;
  end;
end;

function NextSortDirection(const ATitle: string): TSortDirection;
begin
  if SortDirectionOfTitle(ATitle) = sdAscending then
    Result := sdDescending
  else
    Result := sdAscending;
end;

function CanSortFieldType(AType: TFieldType): Boolean;
begin
  Result := not (AType in [ftBoolean, ftBytes, ftVarBytes, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary]);
end;

function SortText(const AFieldName: string; ADirection: TSortDirection): string;
begin
  if Pos(' ', AFieldName) > 0 then
    Result := '[' + AFieldName + ']'
  else
    Result := AFieldName;
  if ADirection = sdDescending then
    Result := Result + ' DESC'
  else
    Result := Result + ' ASC';
end;

function CompareCellTexts(const A, B: string; ANumeric: Boolean): Integer;
var
  X, Y: Double;
begin
  if ANumeric then
  begin
    X := StrToFloatDef(Trim(A), 0);
    Y := StrToFloatDef(Trim(B), 0);
    if X < Y then
      Result := -1
    else if X > Y then
      Result := 1
    else
      Result := 0;
  end
  else
    Result := AnsiCompareText(A, B);
end;

function ApplyDataSetSort(ADataSet: TDataSet; const AFieldName: string;
  ADirection: TSortDirection): Boolean;
{$IFDEF FPC}
var
  IndexName: string;
{$ENDIF}
begin
  Result := False;
{$IFDEF FPC}
  { Over SQLDB the data set orders its buffer through an index of its own. }
  if not (ADataSet is TCustomBufDataset) then
    Exit;
  try
    if ADirection = sdDescending then
    begin
      IndexName := 'wf_desc_' + AFieldName;
      if TCustomBufDataset(ADataSet).IndexDefs.IndexOf(IndexName) < 0 then
        TCustomBufDataset(ADataSet).AddIndex(IndexName, AFieldName, [], AFieldName);
      TCustomBufDataset(ADataSet).IndexName := IndexName;
    end
    else
      TCustomBufDataset(ADataSet).IndexFieldNames := AFieldName;
    Result := True;
  except
    Result := False;
  end;
{$ELSE}
  if not (ADataSet is TCustomADODataSet) then
    Exit;
  TCustomADODataSet(ADataSet).Sort := SortText(AFieldName, ADirection);
  Result := True;
{$ENDIF}
end;

procedure ReportFitProgress(AOnProgress: TFitProgressEvent; ADone, ATotal: Integer;
  var ALast: Integer);
var
  Percent: Integer;
begin
  if (ATotal <= 0) or not Assigned(AOnProgress) then
    Exit;
  Percent := ADone * 100 div ATotal;
  if Percent > ALast then
  begin
    ALast := Percent;
    AOnProgress(Percent);
  end;
end;

procedure FitDBGridColumns(AGrid: TDBGrid; AOnProgress: TFitProgressEvent);
var
  DataSet: TDataSet;
  Widths: array of Integer;
  I, W, Done, Total, Last: Integer;
  Mark: TBookmark;
  Field: TField;
begin
  DataSet := nil;
  if AGrid.DataSource <> nil then
    DataSet := AGrid.DataSource.DataSet;
  SetLength(Widths, AGrid.Columns.Count);
  for I := 0 to AGrid.Columns.Count - 1 do
  begin
    AGrid.Canvas.Font := AGrid.TitleFont;
    Widths[I] := AGrid.Canvas.TextWidth(StripSortMarker(AGrid.Columns[I].Title.Caption));
  end;
  AGrid.Canvas.Font := AGrid.Font;
  if (DataSet <> nil) and DataSet.Active then
  begin
    Total := DataSet.RecordCount;
    Done := 0;
    Last := -1;
    DataSet.DisableControls;
    Mark := DataSet.GetBookmark;
    try
      DataSet.First;
      while not DataSet.Eof do
      begin
        for I := 0 to AGrid.Columns.Count - 1 do
        begin
          Field := AGrid.Columns[I].Field;
          if Field = nil then
            Continue;
          W := AGrid.Canvas.TextWidth(Field.DisplayText);
          if W > Widths[I] then
            Widths[I] := W;
        end;
        Inc(Done);
        ReportFitProgress(AOnProgress, Done, Total, Last);
        DataSet.Next;
      end;
      if DataSet.BookmarkValid(Mark) then
        DataSet.GotoBookmark(Mark);
    finally
      DataSet.FreeBookmark(Mark);
      DataSet.EnableControls;
    end;
  end;
  for I := 0 to AGrid.Columns.Count - 1 do
    AGrid.Columns[I].Width := Widths[I] + 4;
end;

procedure FitStringGridColumns(AGrid: TStringGrid; AOnProgress: TFitProgressEvent);
var
  C, R, W, Widest, Last: Integer;
begin
  Last := -1;
  for C := 0 to AGrid.ColCount - 1 do
  begin
    Widest := 0;
    for R := 0 to AGrid.RowCount - 1 do
    begin
      W := AGrid.Canvas.TextWidth(Trim(AGrid.Cells[C, R]));
      if W > Widest then
        Widest := W;
    end;
    AGrid.ColWidths[C] := Widest + 5;
    ReportFitProgress(AOnProgress, C + 1, AGrid.ColCount, Last);
  end;
end;

procedure SortStringGrid(AGrid: TStringGrid; ACol: Integer; AAscending, ANumeric: Boolean);
var
  I, J, Sign, C: Integer;
  Row: TStringList;
begin
  if AAscending then
    Sign := 1
  else
    Sign := -1;
  Row := TStringList.Create;
  try
    { Insertion sort: stable, and grids are small. }
    for I := AGrid.FixedRows + 1 to AGrid.RowCount - 1 do
    begin
      Row.Assign(AGrid.Rows[I]);
      J := I - 1;
      while (J >= AGrid.FixedRows) and
        (Sign * CompareCellTexts(AGrid.Cells[ACol, J], Row[ACol], ANumeric) > 0) do
      begin
        AGrid.Rows[J + 1].Assign(AGrid.Rows[J]);
        Dec(J);
      end;
      AGrid.Rows[J + 1].Assign(Row);
    end;
  finally
    Row.Free;
  end;
  if AGrid.FixedRows > 0 then
  begin
    for C := 0 to AGrid.ColCount - 1 do
      AGrid.Cells[C, 0] := StripSortMarker(AGrid.Cells[C, 0]);
    if AAscending then
      AGrid.Cells[ACol, 0] := TitleWithMarker(AGrid.Cells[ACol, 0], sdAscending)
    else
      AGrid.Cells[ACol, 0] := TitleWithMarker(AGrid.Cells[ACol, 0], sdDescending);
  end;
end;

procedure SortDBGridByColumn(AGrid: TDBGrid; AColumn: TColumn);
var
  DataSet: TDataSet;
  Direction: TSortDirection;
  I: Integer;
  Mark: TBookmark;
begin
  if (AColumn = nil) or (AColumn.Field = nil) or (AGrid.DataSource = nil) then
    Exit;
  DataSet := AGrid.DataSource.DataSet;
  if (DataSet = nil) or not DataSet.Active or not CanSortFieldType(AColumn.Field.DataType) then
    Exit;
  Direction := NextSortDirection(AColumn.Title.Caption);
  Mark := DataSet.GetBookmark;
  try
    if not ApplyDataSetSort(DataSet, AColumn.Field.FieldName, Direction) then
      Exit;
    for I := 0 to AGrid.Columns.Count - 1 do
      if (AGrid.Columns[I] <> AColumn) and
        (SortDirectionOfTitle(AGrid.Columns[I].Title.Caption) <> sdNone) then
      begin
        AGrid.Columns[I].Title.Caption := StripSortMarker(AGrid.Columns[I].Title.Caption);
        Break;
      end;
    AColumn.Title.Caption := TitleWithMarker(AColumn.Title.Caption, Direction);
    if DataSet.BookmarkValid(Mark) then
      DataSet.GotoBookmark(Mark);
  finally
    DataSet.FreeBookmark(Mark);
  end;
  DataSet.First;
end;

end.
