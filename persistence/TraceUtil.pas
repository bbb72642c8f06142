{ Trace agent: leveled messages from the system or the user, written to a trace file and to a
  trace window when the executable's INI file asks for them ("TraceOuter", "TraceSwitch",
  "InfoProvider"). The agent starts with the unit, before the main window exists. }
unit TraceUtil;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

type
  TLogLevel = (llDebug, llInfo, llWarn, llException, llError, llFatal);
  TInfoProvider = (ipSystem, ipUser);

  ETraceError = class(Exception);

const
  cnstLogLevelText: array[TLogLevel] of string =
    ('调试', '信息', '警告', '异常', '错误', '致命错误');
  cnstInfoProviderText: array[TInfoProvider] of string = ('系统', '用户');
  cnstDefaultTraceFile = 'trace.txt';
  sBadLogPath = '路径错误,不能创建日志文件!';
  sCannotCreateFile = '无法创建文件: ';
  sStartTime = '程序启动时间:%s';
  sTitleAndName = '程序标题:%s 程序名:%s';
  sEndTime = '程序结束时间:%s';

type
  { The switches of the INI file. AppPause is read and kept; it has no effect on tracing. }
  TTraceSwitches = record
    InfoOpen, DebugOpen, ExceptionOpen, WarnOpen, ErrorOpen, AppPause: Boolean;
    SystemOn, UserOn: Boolean;
  end;

  { Appends lines to a text file that stays open while the log lives. }
  TFileLog = class(TObject)
  private
    FFileName: string;
    FStream: TFileStream;
  public
    { A name without directory is taken in the current directory; an empty name gives the
      executable's directory + the current date and time + ".txt". A missing directory is
      created. Raises ETraceError when the directory or the file cannot be made. }
    constructor Create(const AFileName: string);
    destructor Destroy; override;
    procedure AddLog(const ALine: string); overload;
    { Writes "描述:[description] 值:[value]". }
    procedure AddLog(const ADescription, AValue: string); overload;
    property FileName: string read FFileName;
  end;

  { The trace window ("frmTracer", caption "Tracer"): a memo with a check per level. This class
    keeps the memo in memory; a form library replaces it through TraceWindowClass with a real
    stay-on-top window. }
  TMemoLog = class(TObject)
  private
    FLines: TStringList;
    FVisible: Boolean;
    FChecks: array[TLogLevel] of Boolean;
  protected
    function GetChecked(ALevel: TLogLevel): Boolean; virtual;
    procedure SetChecked(ALevel: TLogLevel; Value: Boolean); virtual;
  public
    constructor Create; virtual;
    destructor Destroy; override;
    procedure Show; virtual;
    procedure Hide; virtual;
    function Visible: Boolean; virtual;
    procedure AddText(const AText: string); virtual;
    property Checked[ALevel: TLogLevel]: Boolean read GetChecked write SetChecked;
    property Lines: TStringList read FLines;
  end;
  TMemoLogClass = class of TMemoLog;

  TTraceAgent = class(TObject)
  private
    FFileLog: TFileLog;
    FWindow: TMemoLog;
    FSwitches: TTraceSwitches;
    FRecording: Boolean;
    procedure CopySwitchesToWindow;
    procedure WriteLine(const ALine: string);
  public
    { Reads the switches from AIniFileName; with AWithFile a file log is created under the name
      from "TraceOuter" "FileName" (ETraceError when that fails), with AWithWindow a window. }
    constructor Create(const AIniFileName: string; AWithFile, AWithWindow: Boolean);
    destructor Destroy; override;
    { Whether a message of that level and provider is recorded now. }
    function Passes(ALevel: TLogLevel; AProvider: TInfoProvider): Boolean;
    procedure AddLog(ALevel: TLogLevel; const AMsg: string; AProvider: TInfoProvider = ipSystem);
    { Shows the window, creating it first when there is none. }
    procedure ShowWindow;
    procedure HideWindow;
    property FileLog: TFileLog read FFileLog;
    property Window: TMemoLog read FWindow;
    property Switches: TTraceSwitches read FSwitches;
  end;

{ The recorded line without its line end:
  time + ". 观察者:" + provider + ". 类型:" + level + ". 内容: " + text + ".". }
function TraceLine(const ATime: TDateTime; ALevel: TLogLevel; AProvider: TInfoProvider;
  const AMsg: string): string;
function ReadTraceSwitches(const AIniFileName: string): TTraceSwitches;
{ The agent the INI file asks for ("TraceOuter" "File" and "Form"), or nil when it asks for none;
  a shown window when "Form" is on. }
function CreateTraceAgent(const AIniFileName: string): TTraceAgent;
{ The agent of the application, or nil. }
function TraceAgent: TTraceAgent;
{ Records through the application's agent when there is one. }
procedure Trace(ALevel: TLogLevel; const AMsg: string; AProvider: TInfoProvider = ipSystem);

var
  TraceWindowClass: TMemoLogClass = TMemoLog;

implementation

uses
  IniFiles, uLogFormat;

const
  CRLF = #13#10;

var
  FTraceAgent: TTraceAgent = nil;

function TraceLine(const ATime: TDateTime; ALevel: TLogLevel; AProvider: TInfoProvider;
  const AMsg: string): string;
begin
  Result := FormatLogTime(ATime) + '. 观察者:' + cnstInfoProviderText[AProvider] + '. 类型:' +
    cnstLogLevelText[ALevel] + '. 内容: ' + AMsg + '.';
end;

{ Delphi reads a switch as an integer other than 0; reading it the same way here keeps both
  compilers (and the workbench) agreeing on "1", "0", "2" and text. }
function ReadSwitch(Ini: TIniFile; const Section, Key: string; Default: Boolean): Boolean;
begin
  Result := Ini.ReadInteger(Section, Key, Ord(Default)) <> 0;
end;

function ReadTraceSwitches(const AIniFileName: string): TTraceSwitches;
var
  Ini: TIniFile;
begin
  Ini := TIniFile.Create(AIniFileName);
  try
    Result.InfoOpen := ReadSwitch(Ini, 'TraceSwitch', 'InfoOpen', False);
    Result.DebugOpen := ReadSwitch(Ini, 'TraceSwitch', 'DebugOpen', False);
    Result.ExceptionOpen := ReadSwitch(Ini, 'TraceSwitch', 'ExceptionOpen', False);
    Result.WarnOpen := ReadSwitch(Ini, 'TraceSwitch', 'WarnOpen', False);
    Result.ErrorOpen := ReadSwitch(Ini, 'TraceSwitch', 'ErrorOpen', True);
    Result.AppPause := ReadSwitch(Ini, 'TraceSwitch', 'AppPause', False);
    Result.SystemOn := ReadSwitch(Ini, 'InfoProvider', 'System', False);
    Result.UserOn := ReadSwitch(Ini, 'InfoProvider', 'User', False);
  finally
    Ini.Free;
  end;
end;

{ TFileLog }

constructor TFileLog.Create(const AFileName: string);
var
  Dir: string;
begin
  inherited Create;
  if AFileName = '' then
    FFileName := ExtractFilePath(ParamStr(0)) + FormatFileTime(Now) + '.txt'
  else
    FFileName := ExpandFileName(AFileName);
  Dir := ExtractFileDir(FFileName);
  if (Dir <> '') and not DirectoryExists(Dir) and not ForceDirectories(Dir) then
    raise ETraceError.Create(sBadLogPath);
  try
    if FileExists(FFileName) then
      FStream := TFileStream.Create(FFileName, fmOpenReadWrite or fmShareDenyWrite)
    else
      FStream := TFileStream.Create(FFileName, fmCreate);
  except
    raise ETraceError.Create(sCannotCreateFile + FFileName);
  end;
  FStream.Seek(0, soFromEnd);
  if FStream.Size > 0 then
    AddLog('');
end;

destructor TFileLog.Destroy;
begin
  FStream.Free;
  inherited Destroy;
end;

procedure TFileLog.AddLog(const ALine: string);
var
  S: string;
begin
  S := ALine + CRLF;
  FStream.WriteBuffer(S[1], Length(S));
end;

procedure TFileLog.AddLog(const ADescription, AValue: string);
begin
  AddLog('描述:[' + ADescription + '] 值:[' + AValue + ']');
end;

{ TMemoLog }

constructor TMemoLog.Create;
begin
  inherited Create;
  FLines := TStringList.Create;
end;

destructor TMemoLog.Destroy;
begin
  FLines.Free;
  inherited Destroy;
end;

function TMemoLog.GetChecked(ALevel: TLogLevel): Boolean;
begin
  Result := FChecks[ALevel];
end;

procedure TMemoLog.SetChecked(ALevel: TLogLevel; Value: Boolean);
begin
  FChecks[ALevel] := Value;
end;

procedure TMemoLog.Show;
begin
  FVisible := True;
end;

procedure TMemoLog.Hide;
begin
  FVisible := False;
end;

function TMemoLog.Visible: Boolean;
begin
  Result := FVisible;
end;

procedure TMemoLog.AddText(const AText: string);
begin
  FLines.Text := FLines.Text + AText;
end;

{ TTraceAgent }

constructor TTraceAgent.Create(const AIniFileName: string; AWithFile, AWithWindow: Boolean);
var
  Ini: TIniFile;
  LogName: string;
begin
  inherited Create;
  FSwitches := ReadTraceSwitches(AIniFileName);
  if AWithFile then
  begin
    Ini := TIniFile.Create(AIniFileName);
    try
      LogName := Ini.ReadString('TraceOuter', 'FileName', cnstDefaultTraceFile);
    finally
      Ini.Free;
    end;
    if (LogName <> '') and (ExtractFilePath(LogName) = '') then
      LogName := ExtractFilePath(ExpandFileName(AIniFileName)) + LogName;
    FFileLog := TFileLog.Create(LogName);
  end;
  if AWithWindow then
  begin
    FWindow := TraceWindowClass.Create;
    CopySwitchesToWindow;
  end;
  AddLog(llInfo, Format(sStartTime, [FormatLogTime(Now)]), ipSystem);
  AddLog(llInfo, Format(sTitleAndName,
    [ChangeFileExt(ExtractFileName(ParamStr(0)), ''), ParamStr(0)]), ipSystem);
end;

destructor TTraceAgent.Destroy;
begin
  AddLog(llInfo, Format(sEndTime, [FormatLogTime(Now)]), ipSystem);
  FWindow.Free;
  FFileLog.Free;
  inherited Destroy;
end;

procedure TTraceAgent.CopySwitchesToWindow;
begin
  FWindow.Checked[llInfo] := FSwitches.InfoOpen;
  FWindow.Checked[llDebug] := FSwitches.DebugOpen;
  FWindow.Checked[llError] := FSwitches.ErrorOpen;
  FWindow.Checked[llWarn] := FSwitches.WarnOpen;
end;

function TTraceAgent.Passes(ALevel: TLogLevel; AProvider: TInfoProvider): Boolean;
begin
  case ALevel of
    llDebug: Result := FSwitches.DebugOpen and (FWindow <> nil) and FWindow.Checked[llDebug];
    llInfo: Result := FSwitches.InfoOpen and (FWindow <> nil) and FWindow.Checked[llInfo];
    llWarn: Result := FSwitches.WarnOpen and (FWindow <> nil) and FWindow.Checked[llWarn];
    llError: Result := FSwitches.ErrorOpen and (FWindow <> nil) and FWindow.Checked[llError];
    llException: Result := FSwitches.ExceptionOpen;
  else
    Result := True;
  end;
  if not Result then
    Exit;
  if AProvider = ipSystem then
    Result := FSwitches.SystemOn or not (ALevel in [llInfo, llWarn])
  else
    Result := FSwitches.UserOn;
end;

procedure TTraceAgent.WriteLine(const ALine: string);
begin
  if FFileLog <> nil then
    FFileLog.AddLog(ALine);
  if (FWindow <> nil) and FWindow.Visible then
    FWindow.AddText(ALine + #10);
end;

procedure TTraceAgent.AddLog(ALevel: TLogLevel; const AMsg: string; AProvider: TInfoProvider);
begin
  if not Passes(ALevel, AProvider) then
    Exit;
  try
    WriteLine(TraceLine(Now, ALevel, AProvider, AMsg));
  except
    on E: Exception do
    begin
      { The failure is traced once; a failure while tracing it ends there instead of recursing. }
      if FRecording then
        Exit;
      FRecording := True;
      try
        try
          if Passes(llDebug, ipUser) then
            WriteLine(TraceLine(Now, llDebug, ipUser, E.Message));
        except
        end;
      finally
        FRecording := False;
      end;
    end;
  end;
end;

procedure TTraceAgent.ShowWindow;
begin
  if FWindow = nil then
  begin
    FWindow := TraceWindowClass.Create;
    CopySwitchesToWindow;
  end;
  FWindow.Show;
end;

procedure TTraceAgent.HideWindow;
begin
  if FWindow <> nil then
    FWindow.Hide;
end;

function CreateTraceAgent(const AIniFileName: string): TTraceAgent;
var
  Ini: TIniFile;
  WithFile, WithWindow: Boolean;
begin
  Ini := TIniFile.Create(AIniFileName);
  try
    WithFile := ReadSwitch(Ini, 'TraceOuter', 'File', False);
    WithWindow := ReadSwitch(Ini, 'TraceOuter', 'Form', False);
  finally
    Ini.Free;
  end;
  Result := nil;
  if not (WithFile or WithWindow) then
    Exit;
  Result := TTraceAgent.Create(AIniFileName, WithFile, WithWindow);
  if WithWindow then
    Result.ShowWindow;
end;

function TraceAgent: TTraceAgent;
begin
  Result := FTraceAgent;
end;

procedure Trace(ALevel: TLogLevel; const AMsg: string; AProvider: TInfoProvider);
begin
  if FTraceAgent <> nil then
    FTraceAgent.AddLog(ALevel, AMsg, AProvider);
end;

initialization
  try
    FTraceAgent := CreateTraceAgent(ChangeFileExt(ParamStr(0), '.ini'));
  except
    { A trace file that cannot be made leaves the application without tracing, not unable to
      start. }
    FTraceAgent := nil;
  end;

finalization
  FreeAndNil(FTraceAgent);
end.
