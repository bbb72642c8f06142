{ Console runner for the support library's fpcunit suites, built like the runtime's: prints every
  failure, then "N passed, N failed", and exits non-zero when anything failed. An optional argument
  runs only the tests whose "Suite.Test" path contains it (case-insensitive). }
program appsupport_tests;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, fpcunit, testregistry,
  test_support in '../../persistence/tests/test_support.pas',
  settings_test in 'settings_test.pas',
  input_base_test in 'input_base_test.pas',
  report_test in 'report_test.pas',
  string_grid_report_test in 'string_grid_report_test.pas',
  export_test in 'export_test.pas',
  misc_test in 'misc_test.pas';

type
  TCountingListener = class(TInterfacedObject, ITestListener)
  public
    Passed, Failed: Integer;
    CurrentFailed: Boolean;
    procedure AddFailure(ATest: TTest; AFailure: TTestFailure);
    procedure AddError(ATest: TTest; AError: TTestFailure);
    procedure StartTest(ATest: TTest);
    procedure EndTest(ATest: TTest);
    procedure StartTestSuite(ATestSuite: TTestSuite);
    procedure EndTestSuite(ATestSuite: TTestSuite);
  end;

procedure TCountingListener.AddFailure(ATest: TTest; AFailure: TTestFailure);
begin
  CurrentFailed := True;
  WriteLn('FAIL ', ATest.TestSuiteName, '.', ATest.TestName, ': ', AFailure.ExceptionMessage);
end;

procedure TCountingListener.AddError(ATest: TTest; AError: TTestFailure);
begin
  CurrentFailed := True;
  WriteLn('ERROR ', ATest.TestSuiteName, '.', ATest.TestName, ': ', AError.ExceptionClassName,
    ': ', AError.ExceptionMessage);
end;

procedure TCountingListener.StartTest(ATest: TTest);
begin
  CurrentFailed := False;
end;

procedure TCountingListener.EndTest(ATest: TTest);
begin
  if CurrentFailed then
    Inc(Failed)
  else
    Inc(Passed);
end;

procedure TCountingListener.StartTestSuite(ATestSuite: TTestSuite);
begin
end;

procedure TCountingListener.EndTestSuite(ATestSuite: TTestSuite);
begin
end;

{ Collects the leaf tests whose path contains Filter into Suite. }
procedure Select(ATest: TTest; const Path, Filter: string; Suite: TTestSuite);
var
  I: Integer;
  Name: string;
begin
  if ATest is TTestSuite then
  begin
    for I := 0 to TTestSuite(ATest).ChildTestCount - 1 do
    begin
      Name := TTestSuite(ATest).Test[I].TestName;
      if Path <> '' then
        Name := Path + '.' + Name;
      Select(TTestSuite(ATest).Test[I], Name, Filter, Suite);
    end;
  end
  else if Pos(LowerCase(Filter), LowerCase(Path)) > 0 then
    Suite.AddTest(ATest);
end;

var
  Listener: TCountingListener;
  Result: TTestResult;
  Chosen: TTestSuite;
  Root: TTest;
begin
  Listener := TCountingListener.Create;
  Listener._AddRef;
  Result := TTestResult.Create;
  try
    Result.AddListener(Listener);
    Root := GetTestRegistry;
    if ParamCount > 0 then
    begin
      Chosen := TTestSuite.Create('selected');
      Select(Root, '', ParamStr(1), Chosen);
      Root := Chosen;
    end;
    Root.Run(Result);
    WriteLn(Listener.Passed, ' passed, ', Listener.Failed, ' failed');
    if (Listener.Failed > 0) or (Listener.Passed = 0) then
      ExitCode := 1;
  finally
    Result.Free;
  end;
end.
