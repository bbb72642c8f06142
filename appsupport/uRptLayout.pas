{ "RptLayout.ini" in the program's folder: per browse form the width of each grid column by its
  title caption, and the report settings of the form, in their stored text forms. }
unit uRptLayout;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, IniFiles, uReportSetup;

const
  cnstRptLayoutFileName = 'RptLayout.ini';
  cnstDefaultColumnWidth = 10;

{ The column section of a grid: "<form>.<grid parent>". }
function ColumnSectionName(const AFormName, AGridParentName: string): string;
{ The report section of a form: "<form>Rpt". }
function ReportSectionName(const AFormName: string): string;
{ Erases both sections, then writes one key per column with a caption (AColumns holds
  caption=width lines, in grid order) and the report settings. }
procedure WriteRptLayout(const AFileName, AColumnSection, AReportSection: string;
  AColumns: TStrings; const ASetup: TReportSetup);
{ The stored widths of the column section, caption=width lines; empty when there is none. }
procedure ReadColumnWidths(const AFileName, AColumnSection: string; AWidths: TStrings);
{ Reads the report section into ASetup. ATitleLoaded tells whether the file held a title; else
  the title is ADefaultTitle. }
procedure ReadReportSetup(const AFileName, AReportSection, ADefaultTitle: string;
  var ASetup: TReportSetup; var ATitleLoaded: Boolean);

implementation

function ColumnSectionName(const AFormName, AGridParentName: string): string;
begin
  Result := AFormName + '.' + AGridParentName;
end;

function ReportSectionName(const AFormName: string): string;
begin
  Result := AFormName + 'Rpt';
end;

procedure WriteRptLayout(const AFileName, AColumnSection, AReportSection: string;
  AColumns: TStrings; const ASetup: TReportSetup);
var
  Ini: TIniFile;
  I: Integer;
begin
  Ini := TIniFile.Create(AFileName);
  try
    Ini.EraseSection(AColumnSection);
    Ini.EraseSection(AReportSection);
    for I := 0 to AColumns.Count - 1 do
      if AColumns.Names[I] <> '' then
        Ini.WriteInteger(AColumnSection, AColumns.Names[I],
          StrToIntDef(AColumns.Values[AColumns.Names[I]], cnstDefaultColumnWidth));
    Ini.WriteString(AReportSection, 'ReportTitle', ASetup.ReportTitle);
    Ini.WriteString(AReportSection, 'PaperSize', PaperSizeToString(ASetup.PaperSize));
    Ini.WriteInteger(AReportSection, 'PaperWidth', ASetup.PaperWidth);
    Ini.WriteInteger(AReportSection, 'PaperLength', ASetup.PaperLength);
    Ini.WriteInteger(AReportSection, 'TopMargin', ASetup.TopMargin);
    Ini.WriteInteger(AReportSection, 'BottomMargin', ASetup.BottomMargin);
    Ini.WriteInteger(AReportSection, 'LeftMargin', ASetup.LeftMargin);
    Ini.WriteInteger(AReportSection, 'RightMargin', ASetup.RightMargin);
    Ini.WriteString(AReportSection, 'PrintOrientation',
      OrientationToString(ASetup.PrintOrientation));
    Ini.WriteString(AReportSection, 'Units', UnitToString(ASetup.Units));
    Ini.WriteInteger(AReportSection, 'PageNumberPos', Ord(ASetup.PageNumberPos));
    Ini.UpdateFile;
  finally
    Ini.Free;
  end;
end;

procedure ReadColumnWidths(const AFileName, AColumnSection: string; AWidths: TStrings);
var
  Ini: TIniFile;
  Keys: TStringList;
  I: Integer;
begin
  AWidths.Clear;
  if not FileExists(AFileName) then
    Exit;
  Ini := TIniFile.Create(AFileName);
  Keys := TStringList.Create;
  try
    Ini.ReadSection(AColumnSection, Keys);
    for I := 0 to Keys.Count - 1 do
      AWidths.Add(Keys[I] + '=' +
        IntToStr(Ini.ReadInteger(AColumnSection, Keys[I], cnstDefaultColumnWidth)));
  finally
    Keys.Free;
    Ini.Free;
  end;
end;

procedure ReadReportSetup(const AFileName, AReportSection, ADefaultTitle: string;
  var ASetup: TReportSetup; var ATitleLoaded: Boolean);
var
  Ini: TIniFile;
  Pos: Integer;
begin
  Ini := TIniFile.Create(AFileName);
  try
    ATitleLoaded := Ini.ValueExists(AReportSection, 'ReportTitle');
    ASetup.ReportTitle := Ini.ReadString(AReportSection, 'ReportTitle', ADefaultTitle);
    ASetup.PaperSize := StringToPaperSize(Ini.ReadString(AReportSection, 'PaperSize', 'A4'));
    ASetup.PaperWidth := Ini.ReadInteger(AReportSection, 'PaperWidth', 210);
    ASetup.PaperLength := Ini.ReadInteger(AReportSection, 'PaperLength', 297);
    ASetup.TopMargin := Ini.ReadInteger(AReportSection, 'TopMargin', DefaultMargin);
    ASetup.BottomMargin := Ini.ReadInteger(AReportSection, 'BottomMargin', DefaultMargin);
    ASetup.LeftMargin := Ini.ReadInteger(AReportSection, 'LeftMargin', DefaultMargin);
    ASetup.RightMargin := Ini.ReadInteger(AReportSection, 'RightMargin', DefaultMargin);
    ASetup.PrintOrientation := StringToOrientation(Ini.ReadString(AReportSection,
      'PrintOrientation', ''));
    ASetup.Units := StringToUnit(Ini.ReadString(AReportSection, 'Units', 'MM'));
    Pos := Ini.ReadInteger(AReportSection, 'PageNumberPos', Ord(ppBottomMiddle));
    if (Pos < Ord(Low(TPageNumberPos))) or (Pos > Ord(High(TPageNumberPos))) then
      Pos := Ord(ppBottomMiddle);
    ASetup.PageNumberPos := TPageNumberPos(Pos);
  finally
    Ini.Free;
  end;
end;

end.
