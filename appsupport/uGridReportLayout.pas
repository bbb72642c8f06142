{ The layout of a grid report: title labels and data fields of the visible columns in a header and
  a detail band, wrapping into further lines where the band is too narrow, grid lines, titles,
  the print date and the page number. The layout talks to a report builder, so the same layout
  drives the report classes of the Delphi side and any other builder. }
unit uGridReportLayout;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, uReportSetup;

const
  sNoPrintableData = '指定的表格中没有可供打印的数据!';
  sPrintDate = '打印日期: ';
  MinPrintedColumnWidth = 10;
  ColumnGap = 5;
  FirstColumnX = 10;
  FirstLineY = 2;

type
  TReportBand = (bandTitle, bandColumnHeader, bandDetail, bandPageFooter);
  TReportAlign = (raLeft, raRight, raCenter);
  { How a data field prints its value. }
  TReportFieldKind = (rfText, rfRichText, rfInteger, rfFloat, rfDate, rfTime, rfDateTime);

  TGridReportColumn = record
    Caption: string;
    FieldName: string;
    Width: Integer;
    Visible: Boolean;
    TitleAlignment: TReportAlign;
    Alignment: TReportAlign;
    Kind: TReportFieldKind;
  end;
  TGridReportColumns = array of TGridReportColumn;

  { What the layout asks of a report. Coordinates are pixels inside a band. }
  TGridReportBuilder = class(TObject)
  public
    { Width available to the columns. }
    function BandWidth: Integer; virtual; abstract;
    { Height of a text in the report font at a size (0: the report's own size). }
    function TextHeight(const AText: string; ASize: Integer; ABold: Boolean): Integer; virtual; abstract;
    procedure SetBandHeight(ABand: TReportBand; AHeight: Integer); virtual; abstract;
    function BandHeight(ABand: TReportBand): Integer; virtual; abstract;
    procedure AddLabel(ABand: TReportBand; const AName, ACaption: string; X, Y, AWidth: Integer;
      AAlign: TReportAlign; ASize: Integer; ABold: Boolean); virtual; abstract;
    procedure AddDataField(const AFieldName: string; X, Y, AWidth: Integer; AAlign: TReportAlign;
      AKind: TReportFieldKind; const AMask: string); virtual; abstract;
    procedure AddLine(ABand: TReportBand; X, Y, AWidth, AHeight: Integer); virtual; abstract;
    { The print date (with its caption) or the page number. }
    procedure AddSystemField(ABand: TReportBand; APageNumber: Boolean; const AText: string;
      X, Y, AWidth: Integer; AAlign: TReportAlign); virtual; abstract;
    procedure RemovePageFooter; virtual; abstract;
  end;

  { Remembers the text each suppressed field printed in the row above. }
  TSuppressedFields = class(TObject)
  private
    FNames: TStringList;
    FLast: TStringList;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Add(const AFieldName: string);
    function IsSuppressed(const AFieldName: string): Boolean;
    { The text to print for a value: empty when the field is suppressed and printed the same
      text in the row above. }
    function TextToPrint(const AFieldName, AText: string): string;
    procedure Reset;
    property Names: TStringList read FNames;
  end;

{ The display mask of a field kind: "#,##0.####" for numbers with places, the date and time
  forms for dates and times, empty otherwise. }
function MaskOfKind(AKind: TReportFieldKind): string;
{ Lays the report out. Returns the right edge of the last column (the width of every line). }
function LayoutGridReport(ABuilder: TGridReportBuilder; const AColumns: TGridReportColumns;
  const AMainTitle, ASubTitle: string; APageNumberPos: TPageNumberPos;
  AHorzLines, AVertLines: Boolean): Integer;

implementation

function MaskOfKind(AKind: TReportFieldKind): string;
begin
  case AKind of
    rfFloat: Result := '#,##0.####';
    rfDate: Result := 'yyyy"/"mm"/"dd';
    rfTime: Result := 'hh:nn:ss';
    rfDateTime: Result := 'yyyy"/"mm"/"dd hh:nn:ss';
  else
    Result := '';
  end;
end;

{ TSuppressedFields }

constructor TSuppressedFields.Create;
begin
  inherited Create;
  FNames := TStringList.Create;
  FLast := TStringList.Create;
end;

destructor TSuppressedFields.Destroy;
begin
  FLast.Free;
  FNames.Free;
  inherited Destroy;
end;

procedure TSuppressedFields.Add(const AFieldName: string);
begin
  if not IsSuppressed(AFieldName) then
    FNames.Add(LowerCase(AFieldName));
end;

function TSuppressedFields.IsSuppressed(const AFieldName: string): Boolean;
begin
  Result := FNames.IndexOf(LowerCase(AFieldName)) >= 0;
end;

function TSuppressedFields.TextToPrint(const AFieldName, AText: string): string;
var
  Key: string;
  I: Integer;
begin
  Result := AText;
  if not IsSuppressed(AFieldName) then
    Exit;
  Key := LowerCase(AFieldName);
  I := FLast.IndexOfName(Key);
  if (I >= 0) and (FLast.Values[Key] = AText) then
    Result := ''
  else if I >= 0 then
    FLast.Values[Key] := AText
  else
    FLast.Add(Key + '=' + AText);
end;

procedure TSuppressedFields.Reset;
begin
  FLast.Clear;
end;

function LayoutGridReport(ABuilder: TGridReportBuilder; const AColumns: TGridReportColumns;
  const AMainTitle, ASubTitle: string; APageNumberPos: TPageNumberPos;
  AHorzLines, AVertLines: Boolean): Integer;
var
  I, X, Y, LineHeight, Right, TitleHeight, MainHeight, SubHeight, DateHeight, Width, NumberY: Integer;
  Align: TReportAlign;
begin
  LineHeight := ABuilder.TextHeight('A', 0, False) + 4;
  ABuilder.SetBandHeight(bandColumnHeader, LineHeight + FirstLineY);
  ABuilder.SetBandHeight(bandDetail, LineHeight + FirstLineY);
  X := FirstColumnX;
  Y := FirstLineY;
  Right := 0;
  for I := 0 to High(AColumns) do
  begin
    if not AColumns[I].Visible or (AColumns[I].Width < MinPrintedColumnWidth) then
      Continue;
    if (X > FirstColumnX) and (X + AColumns[I].Width > ABuilder.BandWidth) then
    begin
      X := FirstColumnX;
      Y := Y + LineHeight;
      ABuilder.SetBandHeight(bandColumnHeader, ABuilder.BandHeight(bandColumnHeader) + LineHeight);
      ABuilder.SetBandHeight(bandDetail, ABuilder.BandHeight(bandDetail) + LineHeight);
    end;
    ABuilder.AddLabel(bandColumnHeader, 'Col' + IntToStr(I), AColumns[I].Caption, X, Y,
      AColumns[I].Width, AColumns[I].TitleAlignment, 0, False);
    Align := AColumns[I].Alignment;
    if AColumns[I].Kind = rfInteger then
      Align := raRight;
    ABuilder.AddDataField(AColumns[I].FieldName, X, Y, AColumns[I].Width, Align,
      AColumns[I].Kind, MaskOfKind(AColumns[I].Kind));
    if X + AColumns[I].Width > Right then
      Right := X + AColumns[I].Width;
    if AVertLines then
    begin
      ABuilder.AddLine(bandColumnHeader, X + AColumns[I].Width + ColumnGap div 2, Y, 1, LineHeight);
      ABuilder.AddLine(bandDetail, X + AColumns[I].Width + ColumnGap div 2, Y, 1, LineHeight);
    end;
    X := X + AColumns[I].Width + ColumnGap;
  end;
  if Right > 0 then
    Right := Right + ColumnGap div 2 + 1;
  if AVertLines then
  begin
    ABuilder.AddLine(bandColumnHeader, 0, 0, 1, ABuilder.BandHeight(bandColumnHeader));
    ABuilder.AddLine(bandDetail, 0, 0, 1, ABuilder.BandHeight(bandDetail));
  end;
  if AHorzLines then
  begin
    ABuilder.AddLine(bandDetail, 0, ABuilder.BandHeight(bandDetail) - 1, Right, 1);
    ABuilder.AddLine(bandColumnHeader, 0, 0, Right, 1);
  end;
  ABuilder.AddLine(bandColumnHeader, 0, ABuilder.BandHeight(bandColumnHeader) - 1, Right, 1);

  TitleHeight := 0;
  if (AMainTitle <> '') or (ASubTitle <> '') then
  begin
    MainHeight := 0;
    SubHeight := 0;
    Width := ABuilder.BandWidth;
    if AMainTitle <> '' then
    begin
      MainHeight := ABuilder.TextHeight(AMainTitle, 15, True);
      ABuilder.AddLabel(bandTitle, 'lblMainTitle', AMainTitle, 0, 0, Width, raCenter, 15, True);
    end;
    if ASubTitle <> '' then
    begin
      SubHeight := ABuilder.TextHeight(ASubTitle, 9, False);
      if AMainTitle <> '' then
        ABuilder.AddLabel(bandTitle, 'lblSubTitle', ASubTitle, 0, MainHeight + 4, Width, raCenter, 9, False)
      else
        ABuilder.AddLabel(bandTitle, 'lblSubTitle', ASubTitle, 0, 0, Width, raCenter, 9, False);
    end;
    TitleHeight := MainHeight + SubHeight + 12;
  end;
  DateHeight := ABuilder.TextHeight(sPrintDate, 0, False);
  ABuilder.AddSystemField(bandTitle, False, sPrintDate, 0, TitleHeight, ABuilder.BandWidth, raRight);
  TitleHeight := TitleHeight + DateHeight + 10;
  ABuilder.SetBandHeight(bandTitle, TitleHeight);

  NumberY := 0;
  case APageNumberPos of
    ppNone:
      ABuilder.RemovePageFooter;
    ppTopLeft:
      ABuilder.AddSystemField(bandTitle, True, '', 0, NumberY, ABuilder.BandWidth, raLeft);
    ppTopMiddle:
      ABuilder.AddSystemField(bandTitle, True, '', 0, NumberY, ABuilder.BandWidth, raCenter);
    ppTopRight:
      ABuilder.AddSystemField(bandTitle, True, '', 0, NumberY, ABuilder.BandWidth, raRight);
  else
    begin
      case APageNumberPos of
        ppBottomLeft: Align := raLeft;
        ppBottomRight: Align := raRight;
      else
        Align := raCenter;
      end;
      ABuilder.AddSystemField(bandPageFooter, True, '', 0, 1, ABuilder.BandWidth, Align);
      ABuilder.SetBandHeight(bandPageFooter, ABuilder.TextHeight('1', 0, False) + 2);
    end;
  end;
  Result := Right;
end;

end.
