{ The error log: one line per distinct entry, the cache size, failed assertions logged and still
  raised, write failures kept away from the caller. }
unit error_log_test;

{$mode delphi}{$H+}
{$ASSERTIONS ON}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, uExceptionUtil, test_support;

type
  TErrorLogTest = class(TTestCase)
  private
    FDir: TTempDir;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure SameExceptionTwiceGivesOneLine;
    procedure SaveSameAndReloadedLines;
    procedure WritesWhenCacheIsFull;
    procedure AssertionEntryAndShownText;
    procedure FailedAssertionIsLoggedAndStillRaised;
    procedure WriteFailureIsSwallowed;
  end;

implementation

const
  StampLength = 20; { "yyyy-mm-dd hh:nn:ss " }

procedure TErrorLogTest.SetUp;
begin
  FDir := TTempDir.Create;
end;

procedure TErrorLogTest.TearDown;
begin
  FDir.Free;
end;

procedure TErrorLogTest.SameExceptionTwiceGivesOneLine;
var
  Info: TExceptionInfo;
  Form, Panel, Button: TComponent;
  E: Exception;
  Written: string;
begin
  Info := TExceptionInfo.Create(FDir.FileName('ErrInfo.txt'));
  Form := TComponent.Create(nil);
  E := EConvertError.Create('bad number');
  try
    Form.Name := 'frmMain';
    Panel := TComponent.Create(Form);
    Button := TComponent.Create(Panel);
    Button.Name := 'btnSave';
    Info.SaveException(Button, E);
    Info.SaveException(Button, E);
    AssertEquals(1, Info.Count);
    AssertEquals('frmMain->TComponent->btnSave EConvertError:bad number',
      Copy(Info.Lines[0], StampLength + 1, MaxInt));
    AssertEquals('stamp', ' ', Copy(Info.Lines[0], StampLength, 1));
    Info.SaveException(TObject(E), E);
    AssertEquals('a sender without components is named by its class',
      'EConvertError EConvertError:bad number', Copy(Info.Lines[1], StampLength + 1, MaxInt));
    Written := Info.Lines[0] + #13#10 + Info.Lines[1] + #13#10;
  finally
    E.Free;
    Form.Free;
    Info.Free;
  end;
  AssertEquals('file', Written, ReadBytes(FDir.FileName('ErrInfo.txt')));
end;

procedure TErrorLogTest.SaveSameAndReloadedLines;
var
  Info: TExceptionInfo;
begin
  WriteBytes(FDir.FileName('ErrInfo.txt'), '2020-01-01 00:00:00 old failure in module'#13#10);
  Info := TExceptionInfo.Create(FDir.FileName('ErrInfo.txt'));
  try
    Info.AddError('old failure');
    AssertEquals('contained in a reloaded line', 1, Info.Count);
    Info.SaveSame := True;
    Info.AddError('old failure');
    AssertEquals('SaveSame logs it again', 2, Info.Count);
    AssertEquals('old failure', Copy(Info.Lines[1], StampLength + 1, MaxInt));
  finally
    Info.Free;
  end;
end;

procedure TErrorLogTest.WritesWhenCacheIsFull;
var
  Info: TExceptionInfo;
  Name: string;
begin
  Name := FDir.FileName('ErrInfo.txt');
  Info := TExceptionInfo.Create(Name);
  try
    Info.MaxCache := 3;
    Info.AddError('one');
    Info.AddError('two');
    AssertFalse('two lines stay cached', FileExists(Name));
    Info.AddError('three');
    AssertTrue('the third line writes', FileExists(Name));
    Info.MaxCache := 10;
    Info.AddError('four');
    AssertTrue(Pos('four', ReadBytes(Name)) = 0);
  finally
    Info.Free;
  end;
  AssertTrue('written when freed', Pos('four'#13#10, ReadBytes(Name)) > 0);
end;

procedure TErrorLogTest.AssertionEntryAndShownText;
const
  Pad = '           ';
var
  Addr: string;
begin
  Addr := Format('%p', [Pointer(PtrUInt($1234))]);
  AssertEquals(#13#10 +
    Pad + '错误信息: limit. '#13#10 +
    Pad + '异常地址: ' + Addr + '. '#13#10 +
    Pad + '文件名称: unit1.pas. '#13#10 +
    Pad + '行    号: 42. ',
    AssertionEntry('limit', 'unit1.pas', 42, Pointer(PtrUInt($1234))));
  AssertEquals(
    '错误信息: limit. '#13#10 +
    '异常地址: ' + Addr + '. '#13#10 +
    '文件名称: unit1.pas. '#13#10 +
    '行号: 42. ',
    AssertionText('limit', 'unit1.pas', 42, Pointer(PtrUInt($1234))));
end;

var
  Shown: string;

procedure RememberShown(const AText, ACaption: string);
begin
  Shown := AText;
end;

procedure TErrorLogTest.FailedAssertionIsLoggedAndStillRaised;
var
  Msg: string;
  Raised: Boolean;
  OldShow: TShowErrorProc;
  I: Integer;
  Found: Boolean;
begin
  Msg := Format('stock below zero %d', [Random(MaxInt)]);
  OldShow := ShowErrorProc;
  ShowErrorProc := RememberShown;
  ExceptionMsg.SetShowException(True);
  Shown := '';
  Raised := False;
  try
    try
      Assert(False, Msg);
    except
      on E: EAssertionFailed do
        Raised := True;
    end;
  finally
    ExceptionMsg.SetShowException(False);
    ShowErrorProc := OldShow;
  end;
  AssertTrue('the assertion still stops the caller', Raised);
  AssertTrue('shown', Pos('错误信息: ' + Msg + '. ', Shown) = 1);
  Found := False;
  for I := 0 to ExceptionInfo.Count - 1 do
    Found := Found or (Pos('错误信息: ' + Msg + '. ', ExceptionInfo.Lines[I]) > 0);
  AssertTrue('logged', Found);
end;

procedure TErrorLogTest.WriteFailureIsSwallowed;
var
  Info: TExceptionInfo;
begin
  WriteBytes(FDir.FileName('plain'), 'x');
  Info := TExceptionInfo.Create(FDir.FileName('plain/ErrInfo.txt'));
  try
    Info.AddError('cannot be written');
    AssertEquals(1, Info.Count);
  finally
    Info.Free;
  end;
end;

initialization
  RegisterTest(TErrorLogTest);
end.
