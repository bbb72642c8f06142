{ The grid report: a report built at run time from the columns of a data grid (layout in
  uGridReportLayout), with the page set up from a TReportSetup, previewed at once. }
unit p_DBGrd;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Graphics, Controls, Forms, DB, DBGrids, Printers, QuickRpt, QRCtrls,
  uReportSetup, uGridReportLayout;

type
  Tqrp_DBGrd = class(TForm)
    qrpGrid: TQuickRep;
    procedure FormCreate(Sender: TObject);
    procedure FormDestroy(Sender: TObject);
  private
    FPaperSize: TPaperSize;
    FPageNumberPos: TPageNumberPos;
    FHorzLines: Boolean;
    FVertLines: Boolean;
    FSuppressed: TSuppressedFields;
    FDataSet: TDataSet;
    FRecNo: Integer;
    procedure SetPaperSize(const Value: TPaperSize);
    function GetPaperWidth: Integer;
    procedure SetPaperWidth(const Value: Integer);
    function GetPaperLength: Integer;
    procedure SetPaperLength(const Value: Integer);
    function GetOrientation: TReportOrientation;
    procedure SetOrientation(const Value: TReportOrientation);
    function GetUnits: TReportUnit;
    procedure SetUnits(const Value: TReportUnit);
    function GetMargin(const Index: Integer): Integer;
    procedure SetMargin(const Index: Integer; const Value: Integer);
    procedure SuppressedPrint(Sender: TObject; var Value: string);
  public
    { Builds the report from the grid, adds the titles and the print date, and previews it.
      Raises when the grid holds no printable data. }
    procedure Print(AGrid: TDBGrid; const AMainTitle, ASubTitle: string);
    { The page of a report setup. }
    procedure ApplySetup(const ASetup: TReportSetup);
    property PaperSize: TPaperSize read FPaperSize write SetPaperSize;
    property PaperWidth: Integer read GetPaperWidth write SetPaperWidth;
    property PaperLength: Integer read GetPaperLength write SetPaperLength;
    property Orientation: TReportOrientation read GetOrientation write SetOrientation;
    property Units: TReportUnit read GetUnits write SetUnits;
    property TopMargin: Integer index 0 read GetMargin write SetMargin;
    property BottomMargin: Integer index 1 read GetMargin write SetMargin;
    property LeftMargin: Integer index 2 read GetMargin write SetMargin;
    property RightMargin: Integer index 3 read GetMargin write SetMargin;
    property PageNumberPos: TPageNumberPos read FPageNumberPos write FPageNumberPos;
    property HorzLines: Boolean read FHorzLines write FHorzLines;
    property VertLines: Boolean read FVertLines write FVertLines;
    property SuppressedFields: TSuppressedFields read FSuppressed;
  end;

  { Places the layout's items as report controls. }
  TQRGridBuilder = class(TGridReportBuilder)
  private
    FReport: TQuickRep;
    FOnSuppressedPrint: TQRLabelOnPrintEvent;
    FSuppressed: TSuppressedFields;
  protected
    function Band(ABand: TReportBand): TQRBand;
    property Report: TQuickRep read FReport;
  public
    constructor Create(AReport: TQuickRep; ASuppressed: TSuppressedFields;
      AOnSuppressedPrint: TQRLabelOnPrintEvent);
    function BandWidth: Integer; override;
    function TextHeight(const AText: string; ASize: Integer; ABold: Boolean): Integer; override;
    procedure SetBandHeight(ABand: TReportBand; AHeight: Integer); override;
    function BandHeight(ABand: TReportBand): Integer; override;
    procedure AddLabel(ABand: TReportBand; const AName, ACaption: string; X, Y, AWidth: Integer;
      AAlign: TReportAlign; ASize: Integer; ABold: Boolean); override;
    procedure AddDataField(const AFieldName: string; X, Y, AWidth: Integer; AAlign: TReportAlign;
      AKind: TReportFieldKind; const AMask: string); override;
    procedure AddLine(ABand: TReportBand; X, Y, AWidth, AHeight: Integer); override;
    procedure AddSystemField(ABand: TReportBand; APageNumber: Boolean; const AText: string;
      X, Y, AWidth: Integer; AAlign: TReportAlign); override;
    procedure RemovePageFooter; override;
  end;

{ The report columns of a grid, in grid order. }
function GridReportColumnsOf(AGrid: TDBGrid): TGridReportColumns;
function ReportFieldKindOf(AType: TFieldType): TReportFieldKind;
function ReportAlignOf(AAlignment: TAlignment): TReportAlign;
{ The report's paper of a page-setup paper: custom for 381, 241 and custom. }
function PaperSizeToQRPaperSize(APaperSize: TPaperSize): TQRPaperSize;
{ The page-setup paper of a report paper: the default reads as A4, unknown ones as custom. }
function QRPaperSizeToPaperSize(AQRPaperSize: TQRPaperSize): TPaperSize;
{ Previews a grid with a report setup. }
procedure PreviewDBGrid(AGrid: TDBGrid; const ASetup: TReportSetup; AHorzLines: Boolean = True;
  AVertLines: Boolean = True; const ASubTitle: string = '');

var
  qrp_DBGrd: Tqrp_DBGrd;

implementation

{$R *.dfm}

function ReportFieldKindOf(AType: TFieldType): TReportFieldKind;
begin
  case AType of
    ftMemo, ftFmtMemo: Result := rfRichText;
    ftSmallint, ftInteger, ftWord, ftAutoInc, ftLargeint: Result := rfInteger;
    ftFloat, ftCurrency, ftBCD, ftFMTBcd: Result := rfFloat;
    ftDate: Result := rfDate;
    ftTime: Result := rfTime;
    ftDateTime, ftTimeStamp: Result := rfDateTime;
  else
    Result := rfText;
  end;
end;

function ReportAlignOf(AAlignment: TAlignment): TReportAlign;
begin
  case AAlignment of
    taRightJustify: Result := raRight;
    taCenter: Result := raCenter;
  else
    Result := raLeft;
  end;
end;

function QRAlignOf(AAlign: TReportAlign): TAlignment;
begin
  case AAlign of
    raRight: Result := taRightJustify;
    raCenter: Result := taCenter;
  else
    Result := taLeftJustify;
  end;
end;

function GridReportColumnsOf(AGrid: TDBGrid): TGridReportColumns;
var
  I: Integer;
begin
  Result := nil;
  SetLength(Result, AGrid.Columns.Count);
  for I := 0 to AGrid.Columns.Count - 1 do
    with AGrid.Columns[I] do
    begin
      Result[I].Caption := Title.Caption;
      Result[I].FieldName := FieldName;
      Result[I].Width := Width;
      Result[I].Visible := Visible;
      Result[I].TitleAlignment := ReportAlignOf(Title.Alignment);
      Result[I].Alignment := ReportAlignOf(Alignment);
      if Field <> nil then
        Result[I].Kind := ReportFieldKindOf(Field.DataType)
      else
        Result[I].Kind := rfText;
    end;
end;

function PaperSizeToQRPaperSize(APaperSize: TPaperSize): TQRPaperSize;
begin
  case APaperSize of
    psA3: Result := A3;
    psA4: Result := A4;
    psA5: Result := A5;
    psB4: Result := B4;
    psB5: Result := B5;
  else
    Result := Custom;
  end;
end;

function QRPaperSizeToPaperSize(AQRPaperSize: TQRPaperSize): TPaperSize;
begin
  case AQRPaperSize of
    Default, A4: Result := psA4;
    A3: Result := psA3;
    A5: Result := psA5;
    B4: Result := psB4;
    B5: Result := psB5;
  else
    Result := psCustom;
  end;
end;

{ TQRGridBuilder }

constructor TQRGridBuilder.Create(AReport: TQuickRep; ASuppressed: TSuppressedFields;
  AOnSuppressedPrint: TQRLabelOnPrintEvent);
begin
  inherited Create;
  FReport := AReport;
  FSuppressed := ASuppressed;
  FOnSuppressedPrint := AOnSuppressedPrint;
end;

function TQRGridBuilder.Band(ABand: TReportBand): TQRBand;
begin
  case ABand of
    bandTitle:
      begin
        FReport.Bands.HasTitle := True;
        Result := FReport.Bands.TitleBand;
      end;
    bandColumnHeader:
      begin
        FReport.Bands.HasColumnHeader := True;
        Result := FReport.Bands.ColumnHeaderBand;
      end;
    bandDetail:
      begin
        FReport.Bands.HasDetail := True;
        Result := FReport.Bands.DetailBand;
      end;
  else
    begin
      FReport.Bands.HasPageFooter := True;
      Result := FReport.Bands.PageFooterBand;
    end;
  end;
end;

function TQRGridBuilder.BandWidth: Integer;
begin
  Result := Band(bandDetail).Width;
end;

function TQRGridBuilder.TextHeight(const AText: string; ASize: Integer; ABold: Boolean): Integer;
var
  Canvas: TBitmap;
begin
  Canvas := TBitmap.Create;
  try
    Canvas.Canvas.Font := FReport.Font;
    if ASize > 0 then
      Canvas.Canvas.Font.Size := ASize;
    if ABold then
      Canvas.Canvas.Font.Style := [fsBold];
    Result := Canvas.Canvas.TextHeight(AText);
  finally
    Canvas.Free;
  end;
end;

procedure TQRGridBuilder.SetBandHeight(ABand: TReportBand; AHeight: Integer);
begin
  Band(ABand).Height := AHeight;
end;

function TQRGridBuilder.BandHeight(ABand: TReportBand): Integer;
begin
  Result := Band(ABand).Height;
end;

procedure TQRGridBuilder.AddLabel(ABand: TReportBand; const AName, ACaption: string;
  X, Y, AWidth: Integer; AAlign: TReportAlign; ASize: Integer; ABold: Boolean);
var
  L: TQRLabel;
begin
  L := TQRLabel.Create(FReport.Owner);
  L.Parent := Band(ABand);
  if FReport.Owner.FindComponent(AName) = nil then
    L.Name := AName;
  L.AutoSize := False;
  L.SetBounds(X, Y, AWidth, L.Height);
  L.Alignment := QRAlignOf(AAlign);
  if ASize > 0 then
    L.Font.Size := ASize;
  if ABold then
    L.Font.Style := [fsBold];
  L.Caption := ACaption;
end;

procedure TQRGridBuilder.AddDataField(const AFieldName: string; X, Y, AWidth: Integer;
  AAlign: TReportAlign; AKind: TReportFieldKind; const AMask: string);
var
  T: TQRDBText;
  R: TQRDBRichText;
begin
  if AKind = rfRichText then
  begin
    R := TQRDBRichText.Create(FReport.Owner);
    R.Parent := Band(bandDetail);
    R.SetBounds(X, Y, AWidth, R.Height);
    R.DataSet := FReport.DataSet;
    R.DataField := AFieldName;
    Exit;
  end;
  T := TQRDBText.Create(FReport.Owner);
  T.Parent := Band(bandDetail);
  T.SetBounds(X, Y, AWidth, T.Height);
  T.DataSet := FReport.DataSet;
  T.DataField := AFieldName;
  T.Alignment := QRAlignOf(AAlign);
  T.Mask := AMask;
  if FSuppressed.IsSuppressed(AFieldName) then
    T.OnPrint := FOnSuppressedPrint;
end;

procedure TQRGridBuilder.AddLine(ABand: TReportBand; X, Y, AWidth, AHeight: Integer);
var
  S: TQRShape;
begin
  S := TQRShape.Create(FReport.Owner);
  S.Parent := Band(ABand);
  if AWidth > AHeight then
    S.Shape := qrsHorLine
  else
    S.Shape := qrsVertLine;
  S.SetBounds(X, Y, AWidth, AHeight);
end;

procedure TQRGridBuilder.AddSystemField(ABand: TReportBand; APageNumber: Boolean;
  const AText: string; X, Y, AWidth: Integer; AAlign: TReportAlign);
var
  D: TQRSysData;
begin
  D := TQRSysData.Create(FReport.Owner);
  D.Parent := Band(ABand);
  if APageNumber then
    D.Data := qrsPageNumber
  else
    D.Data := qrsDate;
  D.Text := AText;
  D.Alignment := QRAlignOf(AAlign);
  D.SetBounds(X, Y, AWidth, D.Height);
end;

procedure TQRGridBuilder.RemovePageFooter;
begin
  FReport.Bands.HasPageFooter := False;
end;

{ Tqrp_DBGrd }

procedure Tqrp_DBGrd.FormCreate(Sender: TObject);
begin
  FSuppressed := TSuppressedFields.Create;
  FHorzLines := True;
  FVertLines := True;
  FPaperSize := psCustom;
  PaperSize := psA4;
  PaperLength := 297;
  PaperWidth := 210;
  Orientation := roPortrait;
  Units := ruMM;
  TopMargin := DefaultMargin;
  BottomMargin := DefaultMargin;
  LeftMargin := DefaultMargin;
  RightMargin := DefaultMargin;
  FPageNumberPos := ppBottomMiddle;
end;

procedure Tqrp_DBGrd.FormDestroy(Sender: TObject);
begin
  if (FDataSet <> nil) and FDataSet.Active and (FRecNo > 0) and
    (FRecNo <= FDataSet.RecordCount) then
    FDataSet.RecNo := FRecNo;
  FSuppressed.Free;
end;

procedure Tqrp_DBGrd.SetPaperSize(const Value: TPaperSize);
begin
  if Value = FPaperSize then
    Exit;
  FPaperSize := Value;
  qrpGrid.Page.PaperSize := PaperSizeToQRPaperSize(Value);
end;

function Tqrp_DBGrd.GetPaperWidth: Integer;
begin
  Result := Round(qrpGrid.Page.Width);
end;

procedure Tqrp_DBGrd.SetPaperWidth(const Value: Integer);
begin
  if Value <> PaperWidth then
    qrpGrid.Page.Width := Value;
end;

function Tqrp_DBGrd.GetPaperLength: Integer;
begin
  Result := Round(qrpGrid.Page.Length);
end;

procedure Tqrp_DBGrd.SetPaperLength(const Value: Integer);
begin
  if Value <> PaperLength then
    qrpGrid.Page.Length := Value;
end;

function Tqrp_DBGrd.GetOrientation: TReportOrientation;
begin
  if qrpGrid.Page.Orientation = poLandscape then
    Result := roLandscape
  else
    Result := roPortrait;
end;

procedure Tqrp_DBGrd.SetOrientation(const Value: TReportOrientation);
begin
  { A custom paper keeps the width and length the user gave it. }
  if (Value = Orientation) or (FPaperSize = psCustom) then
    Exit;
  if Value = roLandscape then
    qrpGrid.Page.Orientation := poLandscape
  else
    qrpGrid.Page.Orientation := poPortrait;
end;

function Tqrp_DBGrd.GetUnits: TReportUnit;
begin
  Result := TReportUnit(Ord(qrpGrid.Units));
end;

procedure Tqrp_DBGrd.SetUnits(const Value: TReportUnit);
begin
  if Value <> Units then
    qrpGrid.Units := TQRUnit(Ord(Value));
end;

function Tqrp_DBGrd.GetMargin(const Index: Integer): Integer;
begin
  case Index of
    0: Result := Round(qrpGrid.Page.TopMargin);
    1: Result := Round(qrpGrid.Page.BottomMargin);
    2: Result := Round(qrpGrid.Page.LeftMargin);
  else
    Result := Round(qrpGrid.Page.RightMargin);
  end;
end;

procedure Tqrp_DBGrd.SetMargin(const Index: Integer; const Value: Integer);
begin
  if Value = GetMargin(Index) then
    Exit;
  case Index of
    0: qrpGrid.Page.TopMargin := Value;
    1: qrpGrid.Page.BottomMargin := Value;
    2: qrpGrid.Page.LeftMargin := Value;
  else
    qrpGrid.Page.RightMargin := Value;
  end;
end;

procedure Tqrp_DBGrd.ApplySetup(const ASetup: TReportSetup);
begin
  PaperSize := ASetup.PaperSize;
  PaperWidth := ASetup.PaperWidth;
  PaperLength := ASetup.PaperLength;
  Orientation := ASetup.PrintOrientation;
  Units := ASetup.Units;
  TopMargin := ASetup.TopMargin;
  BottomMargin := ASetup.BottomMargin;
  LeftMargin := ASetup.LeftMargin;
  RightMargin := ASetup.RightMargin;
  PageNumberPos := ASetup.PageNumberPos;
end;

procedure Tqrp_DBGrd.SuppressedPrint(Sender: TObject; var Value: string);
begin
  if Sender is TQRDBText then
    Value := FSuppressed.TextToPrint(TQRDBText(Sender).DataField, Value);
end;

procedure Tqrp_DBGrd.Print(AGrid: TDBGrid; const AMainTitle, ASubTitle: string);
var
  Builder: TQRGridBuilder;
begin
  FDataSet := nil;
  if AGrid.DataSource <> nil then
    FDataSet := AGrid.DataSource.DataSet;
  if (FDataSet = nil) or not FDataSet.Active or FDataSet.IsEmpty then
    raise Exception.Create(sNoPrintableData);
  FRecNo := FDataSet.RecNo;
  qrpGrid.DataSet := FDataSet;
  qrpGrid.Font.Name := AGrid.Font.Name;
  qrpGrid.Font.Size := AGrid.Font.Size;
  FSuppressed.Reset;
  Builder := TQRGridBuilder.Create(qrpGrid, FSuppressed, SuppressedPrint);
  try
    LayoutGridReport(Builder, GridReportColumnsOf(AGrid), AMainTitle, ASubTitle, FPageNumberPos,
      FHorzLines, FVertLines);
  finally
    Builder.Free;
  end;
  qrpGrid.Preview;
end;

procedure PreviewDBGrid(AGrid: TDBGrid; const ASetup: TReportSetup; AHorzLines,
  AVertLines: Boolean; const ASubTitle: string);
var
  Report: Tqrp_DBGrd;
begin
  Report := Tqrp_DBGrd.Create(nil);
  try
    Report.ApplySetup(ASetup);
    Report.HorzLines := AHorzLines;
    Report.VertLines := AVertLines;
    Report.Print(AGrid, ASetup.ReportTitle, ASubTitle);
  finally
    Report.Free;
  end;
end;

end.
