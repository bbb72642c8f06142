{ The string-grid report: the grid report's twin for string grids. It inherits the page model and
  the layout from Tqrp_DBGrd and prints cell texts instead of fields: the rows below the fixed
  rows, copied when printing starts, each column under the text of its last fixed row. }
unit p_StrGrd;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Graphics, Controls, Forms, Grids, QuickRpt, QRCtrls, uReportSetup,
  uGridReportLayout, uStrGridReport, p_DBGrd;

type
  Tqrp_StrGrd = class(Tqrp_DBGrd)
  private
    FRows: TStringGridRows;
    procedure NeedData(Sender: TObject; var MoreData: Boolean);
    procedure CellPrint(Sender: TObject; var Value: string);
  public
    destructor Destroy; override;
    { Builds the report from the grid, adds the titles and the print date, and previews it.
      Raises when no row below the fixed rows holds any text. Suppressed columns are named by
      their title or their index. }
    procedure PrintGrid(AGrid: TStringGrid; const AMainTitle, ASubTitle: string);
  end;

  { Places the cells of the layout's data fields as labels that print the current row. }
  TQRStrGridBuilder = class(TQRGridBuilder)
  private
    FOnCellPrint: TQRLabelOnPrintEvent;
  public
    constructor Create(AReport: TQuickRep; AOnCellPrint: TQRLabelOnPrintEvent);
    procedure AddDataField(const AFieldName: string; X, Y, AWidth: Integer; AAlign: TReportAlign;
      AKind: TReportFieldKind; const AMask: string); override;
  end;

{ The cell texts and column widths of a string grid. }
function StringGridRowsOf(AGrid: TStringGrid): TStringGridRows;
{ Previews a string grid with a report setup. }
procedure PreviewStrGrid(AGrid: TStringGrid; const ASetup: TReportSetup; AHorzLines: Boolean = True;
  AVertLines: Boolean = True; const ASubTitle: string = '');

var
  qrp_StrGrd: Tqrp_StrGrd;

implementation

{$R *.dfm}

function StringGridRowsOf(AGrid: TStringGrid): TStringGridRows;
var
  C, R: Integer;
begin
  Result := TStringGridRows.Create(AGrid.ColCount, AGrid.RowCount, AGrid.FixedRows);
  for C := 0 to AGrid.ColCount - 1 do
  begin
    Result.SetColWidth(C, AGrid.ColWidths[C]);
    for R := 0 to AGrid.RowCount - 1 do
      Result.SetCell(C, R, AGrid.Cells[C, R]);
  end;
end;

{ TQRStrGridBuilder }

constructor TQRStrGridBuilder.Create(AReport: TQuickRep; AOnCellPrint: TQRLabelOnPrintEvent);
begin
  inherited Create(AReport, nil, nil);
  FOnCellPrint := AOnCellPrint;
end;

procedure TQRStrGridBuilder.AddDataField(const AFieldName: string; X, Y, AWidth: Integer;
  AAlign: TReportAlign; AKind: TReportFieldKind; const AMask: string);
var
  L: TQRLabel;
begin
  L := TQRLabel.Create(Report.Owner);
  L.Parent := Band(bandDetail);
  L.AutoSize := False;
  L.SetBounds(X, Y, AWidth, L.Height);
  if AAlign = raRight then
    L.Alignment := taRightJustify
  else if AAlign = raCenter then
    L.Alignment := taCenter
  else
    L.Alignment := taLeftJustify;
  L.Tag := StrGridColumnOfField(AFieldName);
  L.Caption := '';
  L.OnPrint := FOnCellPrint;
end;

{ Tqrp_StrGrd }

destructor Tqrp_StrGrd.Destroy;
begin
  inherited Destroy;
  FRows.Free;
end;

procedure Tqrp_StrGrd.NeedData(Sender: TObject; var MoreData: Boolean);
begin
  MoreData := FRows.Next;
end;

procedure Tqrp_StrGrd.CellPrint(Sender: TObject; var Value: string);
begin
  if (Sender is TQRLabel) and (TQRLabel(Sender).Tag >= 0) and
    (TQRLabel(Sender).Tag < FRows.ColCount) then
    Value := FRows.TextToPrint(TQRLabel(Sender).Tag, SuppressedFields);
end;

procedure Tqrp_StrGrd.PrintGrid(AGrid: TStringGrid; const AMainTitle, ASubTitle: string);
var
  Builder: TQRStrGridBuilder;
begin
  FRows.Free;
  FRows := StringGridRowsOf(AGrid);
  if not FRows.HasPrintableRows then
    raise Exception.Create(sNoPrintableData);
  FRows.First;
  qrpGrid.DataSet := nil;
  qrpGrid.OnNeedData := NeedData;
  qrpGrid.Font.Name := AGrid.Font.Name;
  qrpGrid.Font.Size := AGrid.Font.Size;
  Builder := TQRStrGridBuilder.Create(qrpGrid, CellPrint);
  try
    LayoutGridReport(Builder, FRows.ReportColumns, AMainTitle, ASubTitle, PageNumberPos,
      HorzLines, VertLines);
  finally
    Builder.Free;
  end;
  qrpGrid.Preview;
end;

procedure PreviewStrGrid(AGrid: TStringGrid; const ASetup: TReportSetup; AHorzLines,
  AVertLines: Boolean; const ASubTitle: string);
var
  Report: Tqrp_StrGrd;
begin
  Report := Tqrp_StrGrd.Create(nil);
  try
    Report.ApplySetup(ASetup);
    Report.HorzLines := AHorzLines;
    Report.VertLines := AVertLines;
    Report.PrintGrid(AGrid, ASetup.ReportTitle, ASubTitle);
  finally
    Report.Free;
  end;
end;

end.
