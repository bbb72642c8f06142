{ The string-grid report: its columns and titles taken from the grid's copy, which rows print, and
  the cell texts of suppressed columns, laid out against the recording builder. }
unit string_grid_report_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, uReportSetup, uGridReportLayout, uStrGridReport,
  p_StrGrd, report_test;

type
  TStringGridReportTest = class(TTestCase)
  published
    procedure TitlesFromTheLastFixedRowAndNarrowColumnsLeftOut;
    procedure TrailingBlankRowsAreNotPrinted;
    procedure SuppressedColumnsPrintChangesOnly;
  end;

implementation

{ Three columns under a title row: the names, a column too narrow to print, the cities. }
function Sample(const Names, Cities: array of string): TStringGridRows;
var
  I: Integer;
begin
  Result := TStringGridRows.Create(3, Length(Names) + 2, 2);
  Result.SetCell(0, 0, 'group');
  Result.SetCell(0, 1, 'Name  ' + #$A1#$F7);
  Result.SetCell(1, 1, 'Id');
  Result.SetCell(2, 1, 'City');
  Result.SetColWidth(0, 80);
  Result.SetColWidth(1, 9);
  Result.SetColWidth(2, 60);
  for I := 0 to High(Names) do
  begin
    Result.SetCell(0, I + 2, Names[I]);
    Result.SetCell(1, I + 2, IntToStr(I));
    Result.SetCell(2, I + 2, Cities[I]);
  end;
end;

function PrintedRows(ARows: TStringGridRows; ASuppressed: TSuppressedFields): string;
var
  C: Integer;
begin
  Result := '';
  ARows.First;
  while ARows.Next do
  begin
    for C := 0 to ARows.ColCount - 1 do
      Result := Result + ARows.TextToPrint(C, ASuppressed) + ',';
    Result := Result + ';';
  end;
end;

procedure TStringGridReportTest.TitlesFromTheLastFixedRowAndNarrowColumnsLeftOut;
var
  Rows: TStringGridRows;
  B: TRecordingBuilder;
begin
  Rows := Sample(['a'], ['x']);
  B := TRecordingBuilder.Create(700);
  try
    AssertEquals('the sort marker is not printed', 'Name', Rows.ColumnTitle(0));
    LayoutGridReport(B, Rows.ReportColumns, 'T', '', ppNone, True, True);
    AssertTrue(B.Items.Text, B.Items.IndexOf('label header Col0 Name 10,2 w80 left') >= 0);
    AssertTrue(B.Items.Text, B.Items.IndexOf('field 0 10,2 w80 left ') >= 0);
    AssertTrue(B.Items.Text, B.Items.IndexOf('label header Col2 City 95,2 w60 left') >= 0);
    AssertEquals('the narrow column is left out', 2, B.Count('field'));
    AssertEquals(2, StrGridColumnOfField('2'));
  finally
    B.Free;
    Rows.Free;
  end;
end;

procedure TStringGridReportTest.TrailingBlankRowsAreNotPrinted;
var
  Rows: TStringGridRows;
begin
  Rows := Sample(['a', '', ' '], ['x', 'y', '']);
  try
    Rows.SetCell(1, 4, '');
    AssertTrue(Rows.HasPrintableRows);
    AssertEquals('a,0,x,;,1,y,;', PrintedRows(Rows, nil));
  finally
    Rows.Free;
  end;
  { Only the titles, or blank rows below them: nothing to print. }
  Rows := TStringGridRows.Create(2, 3, 1);
  try
    Rows.SetCell(0, 0, 'Name');
    Rows.SetCell(1, 2, '  ');
    AssertFalse(Rows.HasPrintableRows);
    Rows.First;
    AssertFalse(Rows.Next);
  finally
    Rows.Free;
  end;
end;

procedure TStringGridReportTest.SuppressedColumnsPrintChangesOnly;
var
  Rows: TStringGridRows;
  S: TSuppressedFields;
begin
  Rows := Sample(['a', 'a', 'b', 'b', 'a'], ['p', 'p', 'p', 'q', 'q']);
  S := TSuppressedFields.Create;
  try
    S.Add('NAME');
    S.Add('2');
    AssertEquals('a,0,p,;,1,,;b,2,,;,3,q,;a,4,,;', PrintedRows(Rows, S));
    AssertEquals('printing again starts afresh', 'a,0,p,;,1,,;b,2,,;,3,q,;a,4,,;', PrintedRows(Rows, S));
  finally
    S.Free;
    Rows.Free;
  end;
end;

initialization
  RegisterTest(TStringGridReportTest);
end.
