{ The per-installation settings of a generated application and a set of small helpers. The single
  object Common holds the logged-on operator and the automatic logon, automatic start and
  start-menu switches ("GuiSetupFile.ini", section "other"); the login information lives in the
  executable's own ".ini", the password scrambled (uLoginScramble). }
unit uCommon;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Types, IniFiles, DB, Grids, DBGrids, Controls, Graphics, Forms, ADODB,
  uDBType;

const
  sSelectNewDBConfigFile = '请指定新的数据源配置文件:';
  sDataSourceFmt = '数据源:%s(%s)';
  sDBConfigFileFmt = '数据源配置文件:%s';
  sDataSourceInvalidFmt = '数据源:%s 无效(无法连接到指定的数据库).';
  sDBConfigFileInvalidFmt = '数据源配置文件:%s 无效(没有有效的数据源名称).';
  sStartupEntryFailed = '无法写入自动运行设置:%s';
  sShortcutFailed = '无法创建快捷方式:%s';

  cnstOtherSection = 'other';
  { Where the key of the password scrambling is kept: the executable's ".ini", section "Login",
    name "ScrambleKey". Without it the built-in default applies, so stored passwords keep reading. }
  cnstLoginSection = 'Login';
  cnstLoginKeyName = 'ScrambleKey';

  { The statement that asks a database for its current time, per kind. }
  ServerTimeSQL: array[TDatabaseType] of string = (
    'select now()', 'select getdate()', 'select sysdate from dual', 'select now()',
    'select datetime(''now'',''localtime'')', 'select localtimestamp');

  DateDiffSeconds = 0;
  DateDiffMinutes = 1;
  DateDiffHours = 2;
  DateDiffDays = 3;

type
  TCommonErrorEvent = procedure(Sender: TObject; const AMessage: string) of object;
  { The application's own check of an operator and password, called by the login form. }
  TLogonCheck = function(const AOperator, APassword: string): Boolean;

  TCommon = class(TObject)
  private
    FAutoLogon: Boolean;
    FAutoRun: Boolean;
    FJoinStartMenu: Boolean;
    FGuiSetupFile: string;
    FSetupIni: string;
    FExePath: string;
    FAppTitle: string;
    FTimeDiff: Integer;
    FLastError: string;
    FRunEntryLocation: string;
    FShortcutFolder: string;
    FOnError: TCommonErrorEvent;
    procedure WriteSwitch(const AName: string; AValue: Boolean);
    procedure SetAutoLogon(const Value: Boolean);
    procedure SetAutoRun(const Value: Boolean);
    procedure SetJoinStartMenu(const Value: Boolean);
    function GetAppTitle: string;
    function LoginKey: string;
    procedure ReportError(const AMessage: string);
  public
    Opt_id: string;
    Opt_Pwd: string;
    Opt_Name: string;
    Opt_num: Integer;
    IsLogon: Boolean;
    ConnStr: WideString;
    ADOCon: TADOConnection;
    MISConnStr: WideString;
    MisADOCon: TADOConnection;
    { The settings of the executable at AExeFileName (the running program by default). }
    constructor Create; overload;
    constructor Create(const AExeFileName: string); overload;
    { Writes "Login_id", the scrambled "Login_pwd" and "Login_name"; False when the file cannot
      be written. }
    function SaveLoginInfo: Boolean;
    { Reads the login information back. False when no operator is stored or the stored password
      cannot be unscrambled; the fields keep their values then. }
    function LoadLoginInfo: Boolean;
    { The login form's check: an empty operator is refused; otherwise LogonCheck decides, which
      the application sets to its own check of the operator and password. Without one every
      named operator logs on. }
    function CheckLogon(const AOperator, APassword: string): Boolean;
    { With IsCur the database's own time (statement of the connection's kind), which also sets
      the stored difference; otherwise the local time plus that difference, in whole seconds. }
    function GetCurDBSvrDatetime(IsCur: Boolean = False): TDateTime;
    { The kind whose time statement GetCurDBSvrDatetime runs. }
    function ServerKind: TDatabaseType;
    { Sorts the data set behind the grid by the column (see GridUtils). }
    procedure MySort(ADBGrid: TDBGrid; Column: TColumn);
    { The serial ports of the machine, sorted; 0 and an unchanged list when none can be read. }
    function FillComPort(AList: TStrings; bClear: Boolean = True): Integer;
    property AutoLogon: Boolean read FAutoLogon write SetAutoLogon;
    property AutoRun: Boolean read FAutoRun write SetAutoRun;
    property JoinStartMenu: Boolean read FJoinStartMenu write SetJoinStartMenu;
    property GuiSetupFile: string read FGuiSetupFile;
    property SetupIniFile: string read FSetupIni;
    property TimeDiff: Integer read FTimeDiff write FTimeDiff;
    { The text of the last failure of a switch, a login file or the server time. }
    property LastError: string read FLastError;
    { The name of the start-up entry and the shortcut: the application's title. }
    property AppTitle: string read GetAppTitle write FAppTitle;
    property RunEntryLocation: string read FRunEntryLocation write FRunEntryLocation;
    property ShortcutFolder: string read FShortcutFolder write FShortcutFolder;
    { Receives failures of the switches; without a handler they are shown in a message box. }
    property OnError: TCommonErrorEvent read FOnError write FOnError;
  end;

var
  Common: TCommon = nil;
  LogonCheck: TLogonCheck = nil;
  AppPath: string;
  SetupIni: string;

{ Date arithmetic. }
function GetDate(AYear, AMonth, ADay: Word): TDateTime;
function LastDayOfTheMonth(ADate: TDateTime): Word;
function GetLastDay(ADate: TDateTime): TDateTime;
function GetNextDay(ADate: TDateTime; ACount: Integer = 1): TDateTime;
function GetNextMonth(ADate: TDateTime; ACount: Integer = 1): TDateTime;
function GetNextYear(ADate: TDateTime; ACount: Integer = 1): TDateTime;
function GetPriorDay(ADate: TDateTime; ACount: Integer = 1): TDateTime;
function GetPriorMonth(ADate: TDateTime; ACount: Integer = 1): TDateTime;
function GetPriorYear(ADate: TDateTime; ACount: Integer = 1): TDateTime;
{ ADate2 - ADate1 in whole seconds, minutes, hours or days (kinds 0 to 3). }
function GetDateDiff(ADate1, ADate2: TDateTime; AKind: Integer): Int64;

{ Sorts a string grid by a column (see GridUtils). }
procedure SortColumn(AGrid: TStringGrid; ACol: Integer; AAscending: Boolean = True;
  ANumeric: Boolean = False);
{ Position of ASub in S from AStart on, 0 when absent. }
function QuickPos(const ASub, S: string; AStart: Integer = 1): Integer;
{ Position of the last ASub in S that starts at or before AStart (0: the end), 0 when absent. }
function QuickPosBack(const ASub, S: string; AStart: Integer = 0): Integer;
{ Lines the controls up side by side from ALeft at the top of the first, AGap pixels apart. }
procedure AlignmentWinControl(const AControls: array of TControl; ALeft, AGap: Integer);
procedure DynArrayDelete(var A: TStringDynArray; AIndex: Integer); overload;
procedure DynArrayDelete(var A: TIntegerDynArray; AIndex: Integer); overload;
procedure DynArraySetZero(var A: TIntegerDynArray);
function Min(A, B: Integer): Integer;
{ The path with a trailing separator. }
function FormatPath(const APath: string): string;
{ The numeric text one less, keeping its width ("0010" gives "0009"); unchanged when not a
  positive number. }
function StringDec(const S: string): string;
{ Blanks at least APixels wide in the canvas's font. }
function PixelWidthToStr(ACanvas: TCanvas; APixels: Integer): string;
{ The file name without directory, cut before the first occurrence of its extension text. }
function ExtractPureFileName(const APath: string): string;
{ At most 260 characters and a file-name part without " * / : < > ? \ |. }
function IsValidFileName(const APath: string): Boolean;
{ The path with each such character of the pure file name replaced by "_". }
function GetValidFileName(const APath: string): string;

implementation

uses
  {$IFDEF MSWINDOWS}Windows, Registry, ActiveX,{$ENDIF}
  Dialogs, GridUtils, uLoginScramble, uStartupEntry;

const
  InvalidFileNameChars = ['"', '*', '/', ':', '<', '>', '?', '\', '|'];

{ TCommon }

constructor TCommon.Create;
begin
  Create(ParamStr(0));
end;

constructor TCommon.Create(const AExeFileName: string);
var
  Ini: TIniFile;
begin
  inherited Create;
  FExePath := AExeFileName;
  FSetupIni := ChangeFileExt(AExeFileName, '.ini');
  FGuiSetupFile := ExtractFilePath(AExeFileName) + 'GuiSetupFile.ini';
  FRunEntryLocation := DefaultRunEntryLocation;
  FShortcutFolder := DefaultShortcutFolder;
  Ini := TIniFile.Create(FGuiSetupFile);
  try
    FJoinStartMenu := Ini.ReadBool(cnstOtherSection, 'JoinStartMenu', False);
    FAutoLogon := Ini.ReadBool(cnstOtherSection, 'AutoLogon', False);
    FAutoRun := Ini.ReadBool(cnstOtherSection, 'AutoRun', False);
  finally
    Ini.Free;
  end;
end;

procedure TCommon.ReportError(const AMessage: string);
begin
  FLastError := AMessage;
  if Assigned(FOnError) then
    FOnError(Self, AMessage)
  else
    MessageDlg(AMessage, mtError, [mbOK], 0);
end;

procedure TCommon.WriteSwitch(const AName: string; AValue: Boolean);
var
  Ini: TIniFile;
begin
  try
    Ini := TIniFile.Create(FGuiSetupFile);
    try
      Ini.WriteBool(cnstOtherSection, AName, AValue);
      Ini.UpdateFile;
    finally
      Ini.Free;
    end;
  except
    on E: Exception do
      ReportError(E.Message);
  end;
end;

function TCommon.GetAppTitle: string;
begin
  Result := FAppTitle;
  if (Result = '') and (Application <> nil) then
    Result := Application.Title;
  if Result = '' then
    Result := ChangeFileExt(ExtractFileName(FExePath), '');
end;

function TCommon.LoginKey: string;
var
  Ini: TIniFile;
begin
  Ini := TIniFile.Create(FSetupIni);
  try
    Result := Ini.ReadString(cnstLoginSection, cnstLoginKeyName, cnstDefaultLoginKey);
  finally
    Ini.Free;
  end;
  if Result = '' then
    Result := cnstDefaultLoginKey;
end;

procedure TCommon.SetAutoLogon(const Value: Boolean);
var
  Ini: TIniFile;
begin
  FAutoLogon := Value;
  WriteSwitch('AutoLogon', Value);
  if Value then
    Exit;
  { Without automatic logon nothing needs the password any more. }
  try
    Ini := TIniFile.Create(FSetupIni);
    try
      if Ini.ValueExists(cnstOtherSection, 'Login_pwd') then
      begin
        Ini.DeleteKey(cnstOtherSection, 'Login_pwd');
        Ini.UpdateFile;
      end;
    finally
      Ini.Free;
    end;
  except
    on E: Exception do
      ReportError(E.Message);
  end;
end;

procedure TCommon.SetAutoRun(const Value: Boolean);
var
  Error: string;
  Done: Boolean;
begin
  Error := '';
  if Value then
    Done := WriteRunEntry(FRunEntryLocation, AppTitle, FExePath, Error)
  else
    Done := DeleteRunEntry(FRunEntryLocation, AppTitle, Error);
  if not Done then
  begin
    ReportError(Format(sStartupEntryFailed, [Error]));
    Exit;
  end;
  FAutoRun := Value;
  WriteSwitch('AutoRun', Value);
end;

procedure TCommon.SetJoinStartMenu(const Value: Boolean);
var
  Error: string;
  Done: Boolean;
begin
  Error := '';
  if Value then
    Done := CreateShortcut(FShortcutFolder, AppTitle, FExePath, Error)
  else
    Done := DeleteShortcut(FShortcutFolder, AppTitle, Error);
  if not Done then
  begin
    ReportError(Format(sShortcutFailed, [Error]));
    Exit;
  end;
  FJoinStartMenu := Value;
  WriteSwitch('JoinStartMenu', Value);
end;

function TCommon.SaveLoginInfo: Boolean;
var
  Ini: TIniFile;
begin
  Result := False;
  try
    Ini := TIniFile.Create(FSetupIni);
    try
      Ini.WriteString(cnstOtherSection, 'Login_id', Opt_id);
      Ini.WriteString(cnstOtherSection, 'Login_pwd', ScramblePassword(Opt_Pwd, LoginKey));
      Ini.WriteString(cnstOtherSection, 'Login_name', Opt_Name);
      Ini.UpdateFile;
      Result := True;
    finally
      Ini.Free;
    end;
  except
    on E: Exception do
      FLastError := E.Message;
  end;
end;

function TCommon.CheckLogon(const AOperator, APassword: string): Boolean;
begin
  Result := Trim(AOperator) <> '';
  if Result and Assigned(LogonCheck) then
    Result := LogonCheck(AOperator, APassword);
end;

function TCommon.LoadLoginInfo: Boolean;
var
  Ini: TIniFile;
  Stored, Pwd: string;
begin
  Result := False;
  if not FileExists(FSetupIni) then
  begin
    FLastError := FSetupIni;
    Exit;
  end;
  Ini := TIniFile.Create(FSetupIni);
  try
    if not Ini.ValueExists(cnstOtherSection, 'Login_id') then
    begin
      FLastError := 'Login_id';
      Exit;
    end;
    Stored := Ini.ReadString(cnstOtherSection, 'Login_pwd', '');
    Pwd := UnscramblePassword(Stored, LoginKey);
    if (Stored <> '') and (Pwd = '') then
    begin
      FLastError := 'Login_pwd';
      Exit;
    end;
    Opt_id := Ini.ReadString(cnstOtherSection, 'Login_id', '');
    Opt_Pwd := Pwd;
    Opt_Name := Ini.ReadString(cnstOtherSection, 'Login_name', '');
    Result := True;
  finally
    Ini.Free;
  end;
end;

function TCommon.ServerKind: TDatabaseType;
begin
  Result := GetDBTypeByConnStr(ADOCon.ConnectionString);
end;

{ "yyyy-mm-dd hh:nn:ss" as the databases and this unit write it, whatever the locale. }
function ParseIsoDateTime(const S: string): TDateTime;
begin
  Result := EncodeDate(StrToInt(Copy(S, 1, 4)), StrToInt(Copy(S, 6, 2)), StrToInt(Copy(S, 9, 2)));
  if Length(S) >= 19 then
    Result := Result + EncodeTime(StrToInt(Copy(S, 12, 2)), StrToInt(Copy(S, 15, 2)),
      StrToInt(Copy(S, 18, 2)), 0);
end;

function WholeSeconds(ADateTime: TDateTime): TDateTime;
begin
  Result := ParseIsoDateTime(FormatDateTime('yyyy-mm-dd hh:nn:ss', ADateTime));
end;

function TCommon.GetCurDBSvrDatetime(IsCur: Boolean): TDateTime;
var
  Query: TADOQuery;
  Field: TField;
begin
  if not IsCur then
  begin
    Result := WholeSeconds(Now + FTimeDiff / SecsPerDay);
    Exit;
  end;
  Query := TADOQuery.Create(nil);
  try
    Query.Connection := ADOCon;
    Query.SQL.Text := ServerTimeSQL[ServerKind];
    Query.Open;
    Field := Query.Fields[0];
    { Some kinds answer with text in the ISO form rather than a date-time value. }
    if Field.DataType in [ftString, ftWideString, ftMemo, ftFixedChar] then
      Result := ParseIsoDateTime(Field.AsString)
    else
      Result := Field.AsDateTime;
    FTimeDiff := Round((Result - Now) * SecsPerDay);
  finally
    Query.Free;
  end;
end;

procedure TCommon.MySort(ADBGrid: TDBGrid; Column: TColumn);
begin
  SortDBGridByColumn(ADBGrid, Column);
end;

function TCommon.FillComPort(AList: TStrings; bClear: Boolean): Integer;
var
  Ports: TStringList;
{$IFDEF MSWINDOWS}
  Names: TStringList;
  I: Integer;
{$ELSE}
  Found: TSearchRec;
  Patterns: array[0..2] of string;
  P: Integer;
{$ENDIF}
begin
  Result := 0;
  Ports := TStringList.Create;
  try
{$IFDEF MSWINDOWS}
    Names := TStringList.Create;
    with TRegistry.Create do
    try
      RootKey := HKEY_LOCAL_MACHINE;
      if not OpenKeyReadOnly('HARDWARE\DEVICEMAP\SERIALCOMM') then
        Exit;
      GetValueNames(Names);
      for I := 0 to Names.Count - 1 do
        Ports.Add(ReadString(Names[I]));
    finally
      Free;
      Names.Free;
    end;
{$ELSE}
    Patterns[0] := '/dev/ttyS*';
    Patterns[1] := '/dev/ttyUSB*';
    Patterns[2] := '/dev/ttyACM*';
    for P := 0 to 2 do
      if FindFirst(Patterns[P], faAnyFile, Found) = 0 then
      begin
        repeat
          Ports.Add('/dev/' + Found.Name);
        until FindNext(Found) <> 0;
        FindClose(Found);
      end;
    if Ports.Count = 0 then
      Exit;
{$ENDIF}
    Ports.Sort;
    if bClear then
      AList.Clear;
    AList.AddStrings(Ports);
    Result := Ports.Count;
  finally
    Ports.Free;
  end;
end;

{ Helpers }

function GetDate(AYear, AMonth, ADay: Word): TDateTime;
begin
  Result := EncodeDate(AYear, AMonth, ADay);
end;

function LastDayOfTheMonth(ADate: TDateTime): Word;
var
  Y, M, D: Word;
begin
  DecodeDate(ADate, Y, M, D);
  Result := MonthDays[IsLeapYear(Y)][M];
end;

function GetLastDay(ADate: TDateTime): TDateTime;
var
  Y, M, D: Word;
begin
  DecodeDate(ADate, Y, M, D);
  Result := EncodeDate(Y, M, LastDayOfTheMonth(ADate));
end;

function GetNextDay(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := ADate + ACount;
end;

function GetNextMonth(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := IncMonth(ADate, ACount);
end;

function GetNextYear(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := IncMonth(ADate, 12 * ACount);
end;

function GetPriorDay(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := ADate - ACount;
end;

function GetPriorMonth(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := IncMonth(ADate, -ACount);
end;

function GetPriorYear(ADate: TDateTime; ACount: Integer): TDateTime;
begin
  Result := IncMonth(ADate, -12 * ACount);
end;

function GetDateDiff(ADate1, ADate2: TDateTime; AKind: Integer): Int64;
var
  Seconds: Int64;
begin
  Seconds := Round((ADate2 - ADate1) * SecsPerDay);
  case AKind of
    DateDiffMinutes: Result := Seconds div 60;
    DateDiffHours: Result := Seconds div 3600;
    DateDiffDays: Result := Seconds div SecsPerDay;
  else
    Result := Seconds;
  end;
end;

procedure SortColumn(AGrid: TStringGrid; ACol: Integer; AAscending, ANumeric: Boolean);
begin
  SortStringGrid(AGrid, ACol, AAscending, ANumeric);
end;

function QuickPos(const ASub, S: string; AStart: Integer): Integer;
begin
  Result := 0;
  if (ASub = '') or (AStart < 1) or (AStart > Length(S)) then
    Exit;
  Result := Pos(ASub, Copy(S, AStart, MaxInt));
  if Result > 0 then
    Result := Result + AStart - 1;
end;

function QuickPosBack(const ASub, S: string; AStart: Integer): Integer;
var
  I: Integer;
begin
  Result := 0;
  if ASub = '' then
    Exit;
  if (AStart <= 0) or (AStart > Length(S) - Length(ASub) + 1) then
    AStart := Length(S) - Length(ASub) + 1;
  for I := AStart downto 1 do
    if Copy(S, I, Length(ASub)) = ASub then
    begin
      Result := I;
      Exit;
    end;
end;

procedure AlignmentWinControl(const AControls: array of TControl; ALeft, AGap: Integer);
var
  I, X, Y: Integer;
begin
  if Length(AControls) = 0 then
    Exit;
  X := ALeft;
  Y := AControls[0].Top;
  for I := 0 to High(AControls) do
  begin
    AControls[I].SetBounds(X, Y, AControls[I].Width, AControls[I].Height);
    X := X + AControls[I].Width + AGap;
  end;
end;

procedure DynArrayDelete(var A: TStringDynArray; AIndex: Integer);
var
  I: Integer;
begin
  if (AIndex < 0) or (AIndex > High(A)) then
    Exit;
  for I := AIndex to High(A) - 1 do
    A[I] := A[I + 1];
  SetLength(A, Length(A) - 1);
end;

procedure DynArrayDelete(var A: TIntegerDynArray; AIndex: Integer);
var
  I: Integer;
begin
  if (AIndex < 0) or (AIndex > High(A)) then
    Exit;
  for I := AIndex to High(A) - 1 do
    A[I] := A[I + 1];
  SetLength(A, Length(A) - 1);
end;

procedure DynArraySetZero(var A: TIntegerDynArray);
var
  I: Integer;
begin
  for I := 0 to High(A) do
    A[I] := 0;
end;

function Min(A, B: Integer): Integer;
begin
  if A < B then
    Result := A
  else
    Result := B;
end;

function FormatPath(const APath: string): string;
begin
  Result := APath;
  if Result <> '' then
    Result := IncludeTrailingPathDelimiter(Result);
end;

function StringDec(const S: string): string;
var
  V: Int64;
begin
  Result := S;
  V := StrToInt64Def(Trim(S), -1);
  if V <= 0 then
    Exit;
  Result := IntToStr(V - 1);
  while Length(Result) < Length(S) do
    Result := '0' + Result;
end;

function PixelWidthToStr(ACanvas: TCanvas; APixels: Integer): string;
begin
  Result := '';
  while ACanvas.TextWidth(Result) < APixels do
    Result := Result + ' ';
end;

function ExtractPureFileName(const APath: string): string;
var
  Ext: string;
  P: Integer;
begin
  Result := ExtractFileName(APath);
  Ext := ExtractFileExt(Result);
  if Ext = '' then
    Exit;
  P := Pos(Ext, Result);
  Result := Copy(Result, 1, P - 1);
end;

function IsValidFileName(const APath: string): Boolean;
var
  Name: string;
  I: Integer;
begin
  Result := Length(APath) <= 260;
  if not Result then
    Exit;
  Name := ExtractFileName(APath);
  for I := 1 to Length(Name) do
    if Name[I] in InvalidFileNameChars then
    begin
      Result := False;
      Exit;
    end;
end;

function GetValidFileName(const APath: string): string;
var
  Dir, Name, Ext: string;
  I: Integer;
begin
  Name := ExtractFileName(APath);
  Dir := Copy(APath, 1, Length(APath) - Length(Name));
  { The directory part of a Windows path ends at the last backslash even off Windows. }
  I := LastDelimiter('\/', APath);
  if I > 0 then
  begin
    Dir := Copy(APath, 1, I);
    Name := Copy(APath, I + 1, MaxInt);
  end;
  Ext := ExtractFileExt(Name);
  Name := Copy(Name, 1, Length(Name) - Length(Ext));
  for I := 1 to Length(Name) do
    if Name[I] in InvalidFileNameChars then
      Name[I] := '_';
  Result := Dir + Name + Ext;
end;

initialization
  {$IFDEF MSWINDOWS}
  CoInitialize(nil);
  {$ENDIF}
  AppPath := ExtractFilePath(ParamStr(0));
  SetupIni := ChangeFileExt(ParamStr(0), '.ini');
  Common := TCommon.Create;

finalization
  FreeAndNil(Common);
  {$IFDEF MSWINDOWS}
  CoUninitialize;
  {$ENDIF}
end.
