{ The rows of a string-grid report: a copy of the grid's cell texts taken when printing starts (the
  grid may change while the preview is open), the report columns of its columns, and a cursor over
  the rows below the fixed rows that gives each column's text to print. }
unit uStrGridReport;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, uGridReportLayout, GridUtils;

type
  TStringGridRows = class(TObject)
  private
    FRows: TList;
    FWidths: array of Integer;
    FColCount: Integer;
    FFixedRows: Integer;
    FCurrent: Integer;
    FLastPrinted: TStringList;
    function Row(ARow: Integer): TStringList;
    function LastPrintedRow: Integer;
  public
    constructor Create(AColCount, ARowCount, AFixedRows: Integer);
    destructor Destroy; override;
    procedure SetCell(ACol, ARow: Integer; const AText: string);
    function Cell(ACol, ARow: Integer): string;
    procedure SetColWidth(ACol, AWidth: Integer);
    { A column's text in the last fixed row, without a sort marker; empty without fixed rows. }
    function ColumnTitle(ACol: Integer): string;
    { Whether a row below the fixed rows holds any text. Trailing blank rows (the empty row a
      grid keeps for typing) are never printed. }
    function HasPrintableRows: Boolean;
    { The report columns, in grid order; the field name of a column is its index. }
    function ReportColumns: TGridReportColumns;
    { The cursor: First stands before the first row below the fixed rows, Next moves to the next
      printed row and tells whether there is one. }
    procedure First;
    function Next: Boolean;
    property CurrentRow: Integer read FCurrent;
    { The text of a column in the current row. A suppressed column (its title or its index is in
      the list) prints its text only when it differs from what it printed in the row above. }
    function TextToPrint(ACol: Integer; ASuppressed: TSuppressedFields): string;
    property ColCount: Integer read FColCount;
    property FixedRows: Integer read FFixedRows;
  end;

{ The column a data field of the layout stands for; -1 for a name that is no column index. }
function StrGridColumnOfField(const AFieldName: string): Integer;

implementation

function StrGridColumnOfField(const AFieldName: string): Integer;
begin
  Result := StrToIntDef(AFieldName, -1);
end;

constructor TStringGridRows.Create(AColCount, ARowCount, AFixedRows: Integer);
var
  I, C: Integer;
  Cells: TStringList;
begin
  inherited Create;
  FColCount := AColCount;
  FFixedRows := AFixedRows;
  SetLength(FWidths, AColCount);
  FRows := TList.Create;
  for I := 0 to ARowCount - 1 do
  begin
    Cells := TStringList.Create;
    for C := 0 to AColCount - 1 do
      Cells.Add('');
    FRows.Add(Cells);
  end;
  FLastPrinted := TStringList.Create;
  First;
end;

destructor TStringGridRows.Destroy;
var
  I: Integer;
begin
  for I := 0 to FRows.Count - 1 do
    TStringList(FRows[I]).Free;
  FRows.Free;
  FLastPrinted.Free;
  inherited Destroy;
end;

function TStringGridRows.Row(ARow: Integer): TStringList;
begin
  Result := TStringList(FRows[ARow]);
end;

procedure TStringGridRows.SetCell(ACol, ARow: Integer; const AText: string);
begin
  Row(ARow)[ACol] := AText;
end;

function TStringGridRows.Cell(ACol, ARow: Integer): string;
begin
  Result := Row(ARow)[ACol];
end;

procedure TStringGridRows.SetColWidth(ACol, AWidth: Integer);
begin
  FWidths[ACol] := AWidth;
end;

function TStringGridRows.ColumnTitle(ACol: Integer): string;
begin
  if FFixedRows = 0 then
    Result := ''
  else
    Result := StripSortMarker(Cell(ACol, FFixedRows - 1));
end;

function TStringGridRows.LastPrintedRow: Integer;
var
  C: Integer;
begin
  Result := FRows.Count - 1;
  while Result >= FFixedRows do
  begin
    for C := 0 to FColCount - 1 do
      if Trim(Cell(C, Result)) <> '' then
        Exit;
    Dec(Result);
  end;
end;

function TStringGridRows.HasPrintableRows: Boolean;
begin
  Result := LastPrintedRow >= FFixedRows;
end;

function TStringGridRows.ReportColumns: TGridReportColumns;
var
  C: Integer;
begin
  Result := nil;
  SetLength(Result, FColCount);
  for C := 0 to FColCount - 1 do
  begin
    Result[C].Caption := ColumnTitle(C);
    Result[C].FieldName := IntToStr(C);
    Result[C].Width := FWidths[C];
    Result[C].Visible := True;
    Result[C].TitleAlignment := raLeft;
    Result[C].Alignment := raLeft;
    Result[C].Kind := rfText;
  end;
end;

procedure TStringGridRows.First;
var
  C: Integer;
begin
  FCurrent := FFixedRows - 1;
  FLastPrinted.Clear;
  for C := 0 to FColCount - 1 do
    FLastPrinted.AddObject('', nil);
end;

function TStringGridRows.Next: Boolean;
begin
  Result := FCurrent < LastPrintedRow;
  if Result then
    Inc(FCurrent);
end;

function TStringGridRows.TextToPrint(ACol: Integer; ASuppressed: TSuppressedFields): string;
begin
  Result := Cell(ACol, FCurrent);
  if (ASuppressed = nil) or not (ASuppressed.IsSuppressed(ColumnTitle(ACol)) or
    ASuppressed.IsSuppressed(IntToStr(ACol))) then
    Exit;
  { The object slot marks a column that printed already; its string is what it printed. }
  if (FLastPrinted.Objects[ACol] <> nil) and (FLastPrinted[ACol] = Result) then
    Result := ''
  else
  begin
    FLastPrinted[ACol] := Result;
    FLastPrinted.Objects[ACol] := Self;
  end;
end;

end.
