{ The settings of generated applications: switches, login information and its scrambling, the
  start-up entry and shortcut, the server time, window states and the skin index. }
unit settings_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, IniFiles, fpcunit, testregistry, test_support, ADODB, uCommon, uGuiIni,
  uLoginScramble, uStartupEntry;

type
  TSettingsTest = class(TTestCase)
  private
    FDir: TTempDir;
    FErrors: TStringList;
    procedure CollectError(Sender: TObject; const AMessage: string);
    function NewCommon: TCommon;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure SwitchesOffWithoutSection;
    procedure SwitchesAreWrittenAtOnce;
    procedure LoginInfoRoundTrip;
    procedure LoginInfoReportsWhatHappened;
    procedure AutoLogonOffClearsPassword;
    procedure LoginKeyIsASetting;
    procedure ScramblingRoundTripAndBrokenValues;
    procedure StartupEntryAndShortcut;
    procedure StartupEntryFailureIsReported;
    procedure ServerTimeOnSQLite;
    procedure FormStateNeedsTopAndLeft;
    procedure FormStateClampsAndRoundTrips;
    procedure SkinIndexReading;
    procedure FileNameHelpers;
  end;

implementation

function IsUpperHex(const S: string): Boolean;
var
  I: Integer;
begin
  Result := True;
  for I := 1 to Length(S) do
    if not (S[I] in ['0'..'9', 'A'..'F']) then
      Result := False;
end;

procedure TSettingsTest.SetUp;
begin
  FDir := TTempDir.Create;
  FErrors := TStringList.Create;
end;

procedure TSettingsTest.TearDown;
begin
  FErrors.Free;
  FDir.Free;
end;

procedure TSettingsTest.CollectError(Sender: TObject; const AMessage: string);
begin
  FErrors.Add(AMessage);
end;

function TSettingsTest.NewCommon: TCommon;
begin
  Result := TCommon.Create(FDir.FileName('客户 App.exe'));
  Result.AppTitle := 'Demo 应用';
  Result.RunEntryLocation := FDir.FileName('autostart');
  Result.ShortcutFolder := FDir.FileName('applications');
  Result.OnError := CollectError;
end;

procedure TSettingsTest.SwitchesOffWithoutSection;
var
  C: TCommon;
begin
  WriteBytes(FDir.FileName('GuiSetupFile.ini'), '[Skin]'#13#10'SkinIndex=2'#13#10);
  C := NewCommon;
  try
    AssertFalse(C.AutoLogon);
    AssertFalse(C.AutoRun);
    AssertFalse(C.JoinStartMenu);
    AssertEquals(FDir.FileName('GuiSetupFile.ini'), C.GuiSetupFile);
  finally
    C.Free;
  end;
end;

procedure TSettingsTest.SwitchesAreWrittenAtOnce;
var
  C, D: TCommon;
begin
  C := NewCommon;
  try
    C.AutoLogon := True;
    C.JoinStartMenu := True;
  finally
    C.Free;
  end;
  D := NewCommon;
  try
    AssertTrue(D.AutoLogon);
    AssertTrue(D.JoinStartMenu);
    AssertFalse(D.AutoRun);
  finally
    D.Free;
  end;
end;

procedure TSettingsTest.LoginInfoRoundTrip;
var
  C, D: TCommon;
begin
  C := NewCommon;
  try
    C.Opt_id := '007';
    C.Opt_Name := '张三 O''Brien';
    C.Opt_Pwd := 'p@ss 密码';
    AssertTrue(C.SaveLoginInfo);
  finally
    C.Free;
  end;
  AssertTrue('password stored in the clear',
    Pos('p@ss', ReadBytes(FDir.FileName('客户 App.ini'))) = 0);
  D := NewCommon;
  try
    AssertTrue(D.LoadLoginInfo);
    AssertEquals('007', D.Opt_id);
    AssertEquals('张三 O''Brien', D.Opt_Name);
    AssertEquals('p@ss 密码', D.Opt_Pwd);
  finally
    D.Free;
  end;
end;

procedure TSettingsTest.LoginInfoReportsWhatHappened;
var
  C: TCommon;
begin
  C := NewCommon;
  try
    AssertFalse('no settings file', C.LoadLoginInfo);
    WriteBytes(FDir.FileName('客户 App.ini'), '[other]'#13#10'Login_name=x'#13#10);
    AssertFalse('no operator', C.LoadLoginInfo);
    WriteBytes(FDir.FileName('客户 App.ini'),
      '[other]'#13#10'Login_id=1'#13#10'Login_pwd=ABC'#13#10);
    C.Opt_Pwd := 'kept';
    AssertFalse('broken password', C.LoadLoginInfo);
    AssertEquals('kept', C.Opt_Pwd);
  finally
    C.Free;
  end;
end;

procedure TSettingsTest.AutoLogonOffClearsPassword;
var
  C: TCommon;
  Ini: TIniFile;
begin
  C := NewCommon;
  try
    C.AutoLogon := True;
    C.Opt_id := 'a';
    C.Opt_Pwd := 'secret';
    C.SaveLoginInfo;
    C.AutoLogon := False;
  finally
    C.Free;
  end;
  Ini := TIniFile.Create(FDir.FileName('客户 App.ini'));
  try
    AssertFalse(Ini.ValueExists('other', 'Login_pwd'));
    AssertEquals('a', Ini.ReadString('other', 'Login_id', ''));
  finally
    Ini.Free;
  end;
end;

procedure TSettingsTest.LoginKeyIsASetting;
var
  C: TCommon;
  Stored: string;
begin
  C := NewCommon;
  try
    C.Opt_id := 'a';
    C.Opt_Pwd := 'secret';
    C.SaveLoginInfo;
    with TIniFile.Create(FDir.FileName('客户 App.ini')) do
    try
      Stored := ReadString('other', 'Login_pwd', '');
      AssertEquals('default key', ScramblePassword('secret', cnstDefaultLoginKey), Stored);
      WriteString(cnstLoginSection, cnstLoginKeyName, 'Kz9!');
      UpdateFile;
    finally
      Free;
    end;
    C.SaveLoginInfo;
    with TIniFile.Create(FDir.FileName('客户 App.ini')) do
    try
      AssertEquals('configured key', ScramblePassword('secret', 'Kz9!'),
        ReadString('other', 'Login_pwd', ''));
    finally
      Free;
    end;
    AssertTrue(C.LoadLoginInfo);
    AssertEquals('secret', C.Opt_Pwd);
  finally
    C.Free;
  end;
end;

procedure TSettingsTest.ScramblingRoundTripAndBrokenValues;
const
  Samples: array[0..4] of string = ('', 'a', 'p@ss word', '密码', #0#255'x');
var
  I: Integer;
  S: string;
begin
  for I := 0 to High(Samples) do
  begin
    S := ScramblePassword(Samples[I], 'Wren');
    AssertTrue('hex only', IsUpperHex(S));
    AssertEquals(32 * Length(Samples[I]), Length(S));
    AssertEquals(Samples[I], UnscramblePassword(S, 'Wren'));
  end;
  S := ScramblePassword('abc', 'Wren');
  AssertEquals('odd digit count', '', UnscramblePassword(Copy(S, 2, MaxInt), 'Wren'));
  AssertEquals('not hexadecimal', '', UnscramblePassword('ZZ' + Copy(S, 3, MaxInt), 'Wren'));
  AssertFalse('other key', UnscramblePassword(S, 'Nerw') = 'abc');
end;

procedure TSettingsTest.StartupEntryAndShortcut;
var
  C: TCommon;
  Entry: string;
begin
  C := NewCommon;
  try
    C.AutoRun := True;
    Entry := FDir.FileName('autostart') + PathDelim + 'Demo 应用.desktop';
    AssertTrue(FileExists(Entry));
    AssertTrue(Pos('Exec="' + FDir.FileName('客户 App.exe') + '"', ReadBytes(Entry)) > 0);
    C.JoinStartMenu := True;
    AssertTrue(FileExists(ShortcutFileName(FDir.FileName('applications'), 'Demo 应用')));
    C.AutoRun := False;
    C.JoinStartMenu := False;
    AssertFalse(FileExists(Entry));
    AssertFalse(FileExists(ShortcutFileName(FDir.FileName('applications'), 'Demo 应用')));
    AssertEquals(0, FErrors.Count);
  finally
    C.Free;
  end;
end;

procedure TSettingsTest.StartupEntryFailureIsReported;
var
  C: TCommon;
begin
  { A plain file where the folder should be: the entry cannot be written. }
  WriteBytes(FDir.FileName('autostart'), 'not a folder');
  C := NewCommon;
  try
    C.AutoRun := True;
    AssertFalse('switch stays off', C.AutoRun);
    AssertEquals(1, FErrors.Count);
    AssertTrue(C.LastError <> '');
  finally
    C.Free;
  end;
  C := NewCommon;
  try
    AssertFalse('nothing stored', C.AutoRun);
  finally
    C.Free;
  end;
end;

procedure TSettingsTest.ServerTimeOnSQLite;
var
  C: TCommon;
  Con: TADOConnection;
  T: TDateTime;
begin
  Con := TADOConnection.Create(nil);
  C := NewCommon;
  try
    Con.ConnectionString := 'Provider=SQLite;Data Source=' + FDir.FileName('time.db');
    Con.Open;
    C.ADOCon := Con;
    T := C.GetCurDBSvrDatetime(True);
    AssertTrue('server time near local time', Abs(T - Now) < 5 / SecsPerDay);
    AssertTrue(Abs(C.TimeDiff) <= 5);
    T := C.GetCurDBSvrDatetime;
    AssertTrue('whole seconds', Abs(T * SecsPerDay - Round(T * SecsPerDay)) < 0.001);
  finally
    C.Free;
    Con.Free;
  end;
end;

procedure TSettingsTest.FormStateNeedsTopAndLeft;
var
  Ini: TGuiIniFile;
  V: TFormStateValues;
begin
  WriteBytes(FDir.FileName('g.ini'), '[frmA_State]'#13#10'Top=50'#13#10'Width=400'#13#10);
  Ini := TGuiIniFile.Create(FDir.FileName('g.ini'));
  try
    V.Top := 7;
    V.Left := 8;
    V.Height := 9;
    V.Width := 10;
    V.WindowState := 0;
    AssertFalse(Ini.ReadFormStateValues('frmA', True, V));
    AssertEquals(7, V.Top);
    AssertEquals(10, V.Width);
  finally
    Ini.Free;
  end;
end;

procedure TSettingsTest.FormStateClampsAndRoundTrips;
var
  Ini: TGuiIniFile;
  V, R: TFormStateValues;
begin
  Ini := TGuiIniFile.Create(FDir.FileName('g.ini'));
  try
    V.Top := -5;
    V.Left := -20;
    V.Height := 300;
    V.Width := 500;
    V.WindowState := 2;
    Ini.WriteFormStateValues('frm Customer', True, V);
    Ini.WriteFormStateValues('frmFixed', False, V);
  finally
    Ini.Free;
  end;
  Ini := TGuiIniFile.Create(FDir.FileName('g.ini'));
  try
    R.Height := 1;
    R.Width := 2;
    AssertTrue(Ini.ReadFormStateValues('frm Customer', True, R));
    AssertEquals(1, R.Left);
    AssertEquals(1, R.Top);
    AssertEquals(300, R.Height);
    AssertEquals(500, R.Width);
    AssertEquals(2, R.WindowState);
    R.Height := 1;
    R.Width := 2;
    AssertTrue(Ini.ReadFormStateValues('frmFixed', False, R));
    AssertEquals('no size for a fixed form', 1, R.Height);
    AssertFalse(Ini.ValueExists('frmFixed_State', 'Width'));
  finally
    Ini.Free;
  end;
end;

procedure TSettingsTest.SkinIndexReading;
var
  Ini: TGuiIniFile;
begin
  Ini := TGuiIniFile.Create(FDir.FileName('g.ini'));
  try
    AssertEquals(-1, Ini.ReadSkinIndex);
    Ini.WriteSkinIndex(3);
    AssertEquals(3, Ini.ReadSkinIndex);
    Ini.WriteString('Skin', 'SkinIndex', 'blue');
    AssertEquals(0, Ini.ReadSkinIndex);
    Ini.CustSkinFile := '/皮肤/my skin.skn';
    AssertEquals('/皮肤/my skin.skn', Ini.CustSkinFile);
  finally
    Ini.Free;
  end;
end;

procedure TSettingsTest.FileNameHelpers;
begin
  AssertEquals('a.b', ExtractPureFileName('/x/a.b.pas'));
  AssertFalse(IsValidFileName('/x/a?.pas'));
  AssertFalse(IsValidFileName('/' + StringOfChar('a', 260)));
  AssertTrue(IsValidFileName('/' + StringOfChar('a', 259)));
  AssertEquals('C:\dir\a_b.pas', GetValidFileName('C:\dir\a:b.pas'));
  AssertEquals('0009', StringDec('0010'));
  AssertEquals(3600 * 24, GetDateDiff(EncodeDate(1899, 12, 30), EncodeDate(1899, 12, 31), DateDiffSeconds));
  AssertEquals(29, LastDayOfTheMonth(EncodeDate(1896, 2, 3)));
end;

initialization
  RegisterTest(TSettingsTest);
end.
