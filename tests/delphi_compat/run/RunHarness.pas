{ Loaded first into a generated program built to run on Linux (wrenforge-cli check DIR --run).

  - The build converts the project's GB2312 sources and form texts to UTF-8, the text of the
    widget set; the runtime's data layer sets the GB2312 code page when it starts, so this unit,
    which names it and therefore starts after it, sets UTF-8 back. Data then travels as UTF-8 from
    the database to the screen and back.
  - Dates are shown and read as year-month-day, as on the systems generated applications come
    from.
  - When the environment variable WRENFORGE_RUN_MAP names a file, the screen rectangle of every
    visible control of every shown form is written to it a few times a second, one line each:
    "Form.Control<TAB>left<TAB>top<TAB>width<TAB>height", and for a grid also each data row
    ("Form.Grid#row"). Scripted sessions find where to click and type there; everything they do
    goes through the X server as a user's mouse and keys would. }
unit RunHarness;

{$mode delphi}{$H+}

interface

implementation

uses
  Classes, SysUtils, Types, Controls, Forms, ExtCtrls, Grids, ADODB;

type
  // Reaches the grid's protected row properties.
  TGridAccess = class(TCustomGrid);

  TControlMap = class
  private
    FFileName: string;
    FTimer: TTimer;
    procedure Idle(Sender: TObject; var Done: Boolean);
    procedure Tick(Sender: TObject);
    procedure AddControl(Lines: TStrings; const Prefix: string; C: TControl);
  public
    constructor Create(const AFileName: string);
  end;

var
  Map: TControlMap = nil;

constructor TControlMap.Create(const AFileName: string);
begin
  inherited Create;
  FFileName := AFileName;
  Application.AddOnIdleHandler(Idle);
end;

procedure TControlMap.Idle(Sender: TObject; var Done: Boolean);
begin
  // The timer needs the widget set running, which it is once the application idles.
  if FTimer = nil then
  begin
    FTimer := TTimer.Create(nil);
    FTimer.Interval := 200;
    FTimer.OnTimer := Tick;
    FTimer.Enabled := True;
  end;
end;

function RectLine(const Name: string; const TopLeft: TPoint; W, H: Integer): string;
begin
  Result := Format('%s'#9'%d'#9'%d'#9'%d'#9'%d', [Name, TopLeft.X, TopLeft.Y, W, H]);
end;

procedure TControlMap.AddControl(Lines: TStrings; const Prefix: string; C: TControl);
var
  I, Row: Integer;
  R: TRect;
  Grid: TGridAccess;
begin
  if not C.IsVisible then
    Exit;
  if C.Name <> '' then
    Lines.Add(RectLine(Prefix + C.Name, C.ClientToScreen(Point(0, 0)), C.Width, C.Height));
  if C is TCustomGrid then
  begin
    Grid := TGridAccess(C);
    for Row := Grid.TopRow to Grid.TopRow + Grid.VisibleRowCount - 1 do
      if Row < Grid.RowCount then
      begin
        R := Grid.CellRect(Grid.FixedCols, Row);
        Lines.Add(RectLine(Format('%s%s#%d', [Prefix, C.Name, Row - Grid.FixedRows + 1]),
          C.ClientToScreen(R.TopLeft), R.Right - R.Left, R.Bottom - R.Top));
      end;
  end;
  if C is TWinControl then
    for I := 0 to TWinControl(C).ControlCount - 1 do
      AddControl(Lines, Prefix, TWinControl(C).Controls[I]);
end;

procedure TControlMap.Tick(Sender: TObject);
var
  Lines: TStringList;
  I, J: Integer;
  F: TCustomForm;
begin
  Lines := TStringList.Create;
  try
    for I := 0 to Screen.CustomFormCount - 1 do
    begin
      F := Screen.CustomForms[I];
      if F.Visible and (F.Name <> '') then
      begin
        Lines.Add(RectLine(F.Name, F.ClientToScreen(Point(0, 0)), F.ClientWidth, F.ClientHeight));
        for J := 0 to F.ControlCount - 1 do
          AddControl(Lines, F.Name + '.', F.Controls[J]);
      end;
    end;
    // Written aside and renamed, so a reader never sees half a map.
    Lines.SaveToFile(FFileName + '.tmp');
    RenameFile(FFileName + '.tmp', FFileName);
  except
    // A form closing while it is listed: the next tick writes the map again.
  end;
  Lines.Free;
end;

initialization
  DefaultSystemCodePage := CP_UTF8;
  // Dates as the systems generated applications come from show them.
  DefaultFormatSettings.ShortDateFormat := 'yyyy-mm-dd';
  DefaultFormatSettings.DateSeparator := '-';
  DefaultFormatSettings.LongTimeFormat := 'hh:nn:ss';
  DefaultFormatSettings.TimeSeparator := ':';
  if GetEnvironmentVariable('WRENFORGE_RUN_MAP') <> '' then
    Map := TControlMap.Create(GetEnvironmentVariable('WRENFORGE_RUN_MAP'));
finalization
  if Map <> nil then
  begin
    Map.FTimer.Free;
    Map.Free;
  end;
end.
