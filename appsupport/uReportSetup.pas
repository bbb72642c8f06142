{ The printed page of a grid report: paper, orientation, units, margins and page-number place,
  their captions and stored text forms, and the paper dimensions. The page-setup dialog, the grid
  report and "RptLayout.ini" share these. }
unit uReportSetup;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

type
  TPaperSize = (psA3, psA4, psA5, psB4, psB5, ps381, ps241, psCustom);
  TPageNumberPos = (ppNone, ppTopLeft, ppTopMiddle, ppTopRight, ppBottomLeft, ppBottomMiddle,
    ppBottomRight);
  TReportOrientation = (roPortrait, roLandscape);
  TReportUnit = (ruMM, ruInches, ruPixels, ruCharacters, ruNative);

  TReportSetup = record
    ReportTitle: string;
    PaperSize: TPaperSize;
    PaperWidth: Integer;
    PaperLength: Integer;
    PrintOrientation: TReportOrientation;
    Units: TReportUnit;
    TopMargin: Integer;
    BottomMargin: Integer;
    LeftMargin: Integer;
    RightMargin: Integer;
    PageNumberPos: TPageNumberPos;
  end;

const
  ChnPaperSize: array[TPaperSize] of string = ('A3', 'A4', 'A5', 'B4', 'B5', '381', '241', '×Ô¶¨Òå');
  EngPaperSize: array[TPaperSize] of string = ('A3', 'A4', 'A5', 'B4', 'B5', '381', '241', 'Custom');
  ChnPrinterOrientation: array[TReportOrientation] of string = ('×ÝÏò', 'ºáÏò');
  EngPrinterOrientation: array[TReportOrientation] of string = ('Portrait', 'Landscape');
  ChnUnit: array[TReportUnit] of string = ('ºÁÃ×', 'Ó¢´ç', 'ÏñËØ', '×Ö·û', 'Ä¬ÈÏÉèÖÃ');
  EngUnit: array[TReportUnit] of string = ('MM', 'Inches', 'Pixels', 'Characters', 'Native');
  { Captions of the position list; item i is position i + 1. }
  ChnPageNumberPos: array[ppTopLeft..ppBottomRight] of string = ('Ò³Ãæ¶¥¶Ë×ó²à', 'Ò³Ãæ¶¥¶ËÖÐ¼ä',
    'Ò³Ãæ¶¥¶ËÓÒ²à', 'Ò³Ãæµ×¶Ë×ó²à', 'Ò³Ãæµ×¶ËÖÐ¼ä', 'Ò³Ãæµ×¶ËÓÒ²à');
  { Width and length in millimetres, portrait; custom starts as A4. }
  PaperWidths: array[TPaperSize] of Integer = (297, 210, 148, 257, 182, 279, 241, 210);
  PaperLengths: array[TPaperSize] of Integer = (420, 297, 210, 364, 257, 381, 279, 297);
  sDefaultMainTitle = 'ÇëÊäÈë±¨±í±êÌâ';
  DefaultMargin = 10;

function PaperSizeToString(APaperSize: TPaperSize): string;
{ Any text but a stored form reads as custom. }
function StringToPaperSize(const AText: string): TPaperSize;
function OrientationToString(AOrientation: TReportOrientation): string;
{ "Landscape" reads as landscape, every other text as portrait. }
function StringToOrientation(const AText: string): TReportOrientation;
function UnitToString(AUnit: TReportUnit): string;
{ Any text but a stored form reads as native. }
function StringToUnit(const AText: string): TReportUnit;
{ The paper of a caption; a caption that names none reads as A4, the default paper. }
function CaptionToPaperSize(const ACaption: string): TPaperSize;
{ Width and length of a paper in an orientation (exchanged for landscape); the custom size is
  ACustomWidth x ACustomLength. }
procedure PaperDimensions(APaperSize: TPaperSize; AOrientation: TReportOrientation;
  ACustomWidth, ACustomLength: Integer; var AWidth, ALength: Integer);
{ The page-setup defaults: A4 portrait, margins 10, page number bottom middle, units mm. }
function DefaultReportSetup(const ATitle: string): TReportSetup;

implementation

function PaperSizeToString(APaperSize: TPaperSize): string;
begin
  Result := EngPaperSize[APaperSize];
end;

function StringToPaperSize(const AText: string): TPaperSize;
var
  P: TPaperSize;
begin
  Result := psCustom;
  for P := Low(TPaperSize) to High(TPaperSize) do
    if EngPaperSize[P] = AText then
    begin
      Result := P;
      Exit;
    end;
end;

function OrientationToString(AOrientation: TReportOrientation): string;
begin
  Result := EngPrinterOrientation[AOrientation];
end;

function StringToOrientation(const AText: string): TReportOrientation;
begin
  if AText = EngPrinterOrientation[roLandscape] then
    Result := roLandscape
  else
    Result := roPortrait;
end;

function UnitToString(AUnit: TReportUnit): string;
begin
  Result := EngUnit[AUnit];
end;

function StringToUnit(const AText: string): TReportUnit;
var
  U: TReportUnit;
begin
  Result := ruNative;
  for U := Low(TReportUnit) to High(TReportUnit) do
    if EngUnit[U] = AText then
    begin
      Result := U;
      Exit;
    end;
end;

function CaptionToPaperSize(const ACaption: string): TPaperSize;
var
  P: TPaperSize;
begin
  Result := psA4;
  for P := Low(TPaperSize) to High(TPaperSize) do
    if ChnPaperSize[P] = ACaption then
    begin
      Result := P;
      Exit;
    end;
end;

procedure PaperDimensions(APaperSize: TPaperSize; AOrientation: TReportOrientation;
  ACustomWidth, ACustomLength: Integer; var AWidth, ALength: Integer);
var
  W, L: Integer;
begin
  if APaperSize = psCustom then
  begin
    { The custom size is kept as the user entered it, in the current orientation. }
    AWidth := ACustomWidth;
    ALength := ACustomLength;
    Exit;
  end;
  W := PaperWidths[APaperSize];
  L := PaperLengths[APaperSize];
  if AOrientation = roLandscape then
  begin
    AWidth := L;
    ALength := W;
  end
  else
  begin
    AWidth := W;
    ALength := L;
  end;
end;

function DefaultReportSetup(const ATitle: string): TReportSetup;
begin
  Result.ReportTitle := ATitle;
  Result.PaperSize := psA4;
  Result.PaperWidth := PaperWidths[psA4];
  Result.PaperLength := PaperLengths[psA4];
  Result.PrintOrientation := roPortrait;
  Result.Units := ruMM;
  Result.TopMargin := DefaultMargin;
  Result.BottomMargin := DefaultMargin;
  Result.LeftMargin := DefaultMargin;
  Result.RightMargin := DefaultMargin;
  Result.PageNumberPos := ppBottomMiddle;
end;

end.
