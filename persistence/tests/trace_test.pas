{ The trace agent: the line format shared with the workbench, which levels and providers pass,
  the trace file, and write failures that must not recurse. }
unit trace_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, TraceUtil, test_support;

type
  TTraceTest = class(TTestCase)
  private
    FDir: TTempDir;
    function MakeIni(const Text: string): string;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure LinesMatchSharedVectors;
    procedure LevelAndProviderFilter;
    procedure FileLogAppendsAfterBlankLine;
    procedure AgentFromIniAndBadPath;
    procedure FailedWriteDoesNotRecurse;
  end;

implementation

procedure TTraceTest.SetUp;
begin
  FDir := TTempDir.Create;
end;

procedure TTraceTest.TearDown;
begin
  FDir.Free;
end;

function TTraceTest.MakeIni(const Text: string): string;
begin
  Result := FDir.FileName('app.ini');
  WriteBytes(Result, Text);
end;

procedure TTraceTest.LinesMatchSharedVectors;
var
  Lines, Fields: TStringList;
  I: Integer;
  Time: TDateTime;
begin
  Lines := TStringList.Create;
  Fields := TStringList.Create;
  try
    Lines.LoadFromFile(FixturePath('log_lines.txt'));
    Fields.Delimiter := #9;
    Fields.StrictDelimiter := True;
    for I := 0 to Lines.Count - 1 do
    begin
      if (Lines[I] = '') or (Lines[I][1] = '#') then
        Continue;
      Fields.DelimitedText := Lines[I];
      AssertEquals('fields in ' + Lines[I], 10, Fields.Count);
      Time := EncodeDate(StrToInt(Fields[0]), StrToInt(Fields[1]), StrToInt(Fields[2])) +
        EncodeTime(StrToInt(Fields[3]), StrToInt(Fields[4]), StrToInt(Fields[5]), 0);
      AssertEquals(Fields[9], TraceLine(Time, TLogLevel(StrToInt(Fields[6])),
        TInfoProvider(StrToInt(Fields[7])), Fields[8]));
    end;
  finally
    Fields.Free;
    Lines.Free;
  end;
end;

procedure TTraceTest.LevelAndProviderFilter;
type
  TCase = record
    Ini: string;
    Window: Boolean;
    Level: TLogLevel;
    Provider: TInfoProvider;
    Passes: Boolean;
  end;
const
  AllOn = '[TraceSwitch]'#13#10'InfoOpen=1'#13#10'DebugOpen=1'#13#10'ExceptionOpen=1'#13#10 +
    'WarnOpen=1'#13#10'[InfoProvider]'#13#10'System=1'#13#10'User=1'#13#10;
  Cases: array[0..12] of TCase = (
    (Ini: ''; Window: False; Level: llError; Provider: ipUser; Passes: False),
    (Ini: '[InfoProvider]'#13#10'User=1'#13#10; Window: False; Level: llError; Provider: ipUser; Passes: False),
    (Ini: '[InfoProvider]'#13#10'User=1'#13#10; Window: True; Level: llError; Provider: ipUser; Passes: True),
    (Ini: '[TraceSwitch]'#13#10'ExceptionOpen=1'#13#10; Window: False; Level: llException; Provider: ipSystem; Passes: True),
    (Ini: ''; Window: False; Level: llException; Provider: ipSystem; Passes: False),
    (Ini: ''; Window: False; Level: llFatal; Provider: ipSystem; Passes: True),
    (Ini: ''; Window: False; Level: llFatal; Provider: ipUser; Passes: False),
    (Ini: AllOn; Window: False; Level: llDebug; Provider: ipUser; Passes: False),
    (Ini: AllOn; Window: True; Level: llDebug; Provider: ipUser; Passes: True),
    (Ini: '[TraceSwitch]'#13#10'InfoOpen=1'#13#10; Window: True; Level: llInfo; Provider: ipSystem; Passes: False),
    (Ini: '[TraceSwitch]'#13#10'InfoOpen=1'#13#10; Window: True; Level: llError; Provider: ipSystem; Passes: True),
    (Ini: AllOn; Window: True; Level: llWarn; Provider: ipSystem; Passes: True),
    (Ini: '[TraceSwitch]'#13#10'WarnOpen=2'#13#10'[InfoProvider]'#13#10'System=yes'#13#10;
      Window: True; Level: llWarn; Provider: ipSystem; Passes: False));
var
  I: Integer;
  Agent: TTraceAgent;
begin
  for I := Low(Cases) to High(Cases) do
  begin
    Agent := TTraceAgent.Create(MakeIni(Cases[I].Ini), False, Cases[I].Window);
    try
      AssertEquals(Format('case %d', [I]), Cases[I].Passes,
        Agent.Passes(Cases[I].Level, Cases[I].Provider));
    finally
      Agent.Free;
    end;
  end;
end;

procedure TTraceTest.FileLogAppendsAfterBlankLine;
var
  Log: TFileLog;
  Name: string;
begin
  Name := FDir.FileName('logs/deep/t.txt');
  Log := TFileLog.Create(Name);
  try
    Log.AddLog('first');
  finally
    Log.Free;
  end;
  Log := TFileLog.Create(Name);
  try
    Log.AddLog('库存', '12');
  finally
    Log.Free;
  end;
  AssertEquals('first'#13#10#13#10'描述:[库存] 值:[12]'#13#10, ReadBytes(Name));
end;

procedure TTraceTest.AgentFromIniAndBadPath;
var
  Agent: TTraceAgent;
  Ini, Text: string;
  Raised: string;
begin
  AssertNull('no agent without File or Form', CreateTraceAgent(MakeIni('[TraceSwitch]'#13#10'ErrorOpen=1'#13#10)));
  Ini := MakeIni('[TraceOuter]'#13#10'File=1'#13#10'[TraceSwitch]'#13#10'ExceptionOpen=1'#13#10);
  Agent := CreateTraceAgent(Ini);
  try
    AssertNotNull(Agent);
    AssertNull('File alone makes no window', Agent.Window);
    Agent.AddLog(llError, 'error line', ipSystem);
    Agent.AddLog(llException, 'exception line', ipSystem);
  finally
    Agent.Free;
  end;
  Text := ReadBytes(FDir.FileName('trace.txt'));
  AssertTrue('error needs a window', Pos('error line', Text) = 0);
  AssertTrue('exception written', Pos('类型:异常. 内容: exception line.'#13#10, Text) > 0);

  WriteBytes(FDir.FileName('plain'), 'x');
  Ini := MakeIni('[TraceOuter]'#13#10'File=1'#13#10'FileName=' + FDir.FileName('plain/sub/t.txt') + #13#10);
  Raised := '';
  try
    CreateTraceAgent(Ini).Free;
  except
    on E: ETraceError do
      Raised := E.Message;
  end;
  AssertEquals('路径错误,不能创建日志文件!', Raised);
end;

type
  { A window whose memo fails for lines that hold "boom" (or always). }
  TFailingMemo = class(TMemoLog)
  public
    procedure AddText(const AText: string); override;
  end;

var
  FailAlways: Boolean;

procedure TFailingMemo.AddText(const AText: string);
begin
  if FailAlways or (Pos('boom', AText) > 0) then
    raise EInOutError.Create('memo full');
  inherited AddText(AText);
end;

procedure TTraceTest.FailedWriteDoesNotRecurse;
const
  Ini = '[TraceSwitch]'#13#10'DebugOpen=1'#13#10'ErrorOpen=1'#13#10'[InfoProvider]'#13#10'User=1'#13#10;
var
  Agent: TTraceAgent;
  Old: TMemoLogClass;
begin
  Old := TraceWindowClass;
  TraceWindowClass := TFailingMemo;
  try
    FailAlways := False;
    Agent := TTraceAgent.Create(MakeIni(Ini), False, True);
    try
      Agent.ShowWindow;
      Agent.AddLog(llError, 'boom', ipUser);
      AssertTrue('the failure is traced as debug',
        Pos('类型:调试. 内容: memo full.', Agent.Window.Lines.Text) > 0);
      FailAlways := True;
      Agent.AddLog(llError, 'again', ipUser);
    finally
      FailAlways := False;
      Agent.Free;
    end;
  finally
    TraceWindowClass := Old;
  end;
end;

initialization
  RegisterTest(TTraceTest);
end.
