{ Error log of the application: unhandled exceptions and failed assertions are written to
  "ErrInfo.txt" beside the executable, one dated line per distinct entry. The unit takes over the
  assertion handler and (under the VCL) the application's handler of unhandled exceptions when it
  starts, so it is active before the main window exists. }
unit uExceptionUtil;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, SyncObjs;

const
  cnstErrFileName = 'ErrInfo.txt';

type
  { Shows a text in an error box captioned ACaption. }
  TShowErrorProc = procedure(const AText, ACaption: string);

  TExceptionInfo = class(TObject)
  private
    FLock: TCriticalSection;
    FErrFileName: string;
    FInfoList: TStringList;
    FFileChanged: Boolean;
    FMaxCache: Integer;
    FSaveSame: Boolean;
    FSaveScreen: Boolean;
    FScreenStream: TMemoryStream;
    procedure WriteList;
    function GetCount: Integer;
    function GetLine(Index: Integer): string;
  public
    { Loads the lines already in AErrFileName when it exists. }
    constructor Create(const AErrFileName: string);
    { Writes a changed list once more. }
    destructor Destroy; override;
    { Logs "yyyy-mm-dd hh:nn:ss entry" unless SaveSame is off and a logged line already contains
      the entry; the file is written when the list holds at least MaxCache lines. }
    procedure AddError(const AEntry: string);
    { Handler of unhandled exceptions: logs the sender's path, the exception class and message. }
    procedure SaveException(Sender: TObject; E: Exception);
    { Writes the list when it changed since the last write; failures are swallowed. }
    procedure Flush;
    property ErrFileName: string read FErrFileName;
    property MaxCache: Integer read FMaxCache write FMaxCache;
    property SaveSame: Boolean read FSaveSame write FSaveSame;
    property SaveScreen: Boolean read FSaveScreen write FSaveScreen;
    property Count: Integer read GetCount;
    property Lines[Index: Integer]: string read GetLine;
  end;

  { Switches shared by the whole application: whether failed assertions are logged, and whether
    they (and the exceptions that the persistence criteria catch) are shown to the user. }
  ExceptionMsg = class(TObject)
  public
    class function LogException: Boolean;
    class procedure SetLogException(Value: Boolean);
    class function ShowException: Boolean;
    class procedure SetShowException(Value: Boolean);
    { Shows E's message when ShowException is on. }
    class procedure ShowMsg(E: Exception);
  end;

{ The global error log, created when the unit starts. }
function ExceptionInfo: TExceptionInfo;

{ "Outer->...->Inner": a control's parents, or another component's owners without the
  application object; each link is the name, or the class name when unnamed. }
function GetComponentParents(AComponent: TComponent): string;

{ The logged entry of a failed assertion: CR LF, then four lines indented by 11 blanks. }
function AssertionEntry(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer): string;
{ The text shown for a failed assertion: the four lines joined by CR LF, pairs of blanks removed. }
function AssertionText(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer): string;
{ Logs (and shows) a failed assertion as the installed handler does, without raising. }
procedure ReportFailedAssertion(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer);

var
  { Where error boxes go; the default uses the platform's message box (standard error output
    where there is none). Tests and console programs may replace it. }
  ShowErrorProc: TShowErrorProc;

implementation

uses
{$IFNDEF FPC}
  Windows, Controls, Forms, Graphics, jpeg,
{$ENDIF}
  uSimpleXML, uLogFormat;

const
  CRLF = #13#10;
  Indent = '           ';
  SErrorMessage = '错误信息: %s. ';
  SErrorAddress = '异常地址: %p. ';
  SFileName = '文件名称: %s. ';
  SLineNumber = '行    号: %d. ';

var
  FExceptionInfo: TExceptionInfo = nil;
  FLogException: Boolean = True;
  FShowException: Boolean = False;
  PreviousAssertProc: TAssertErrorProc = nil;

procedure DefaultShowError(const AText, ACaption: string);
begin
{$IFDEF FPC}
  WriteLn(ErrOutput, ACaption, ': ', AText);
{$ELSE}
  Windows.MessageBox(0, PChar(AText), PChar(ACaption), MB_OK or MB_ICONERROR);
{$ENDIF}
end;

function ApplicationTitle: string;
begin
{$IFDEF FPC}
  Result := ChangeFileExt(ExtractFileName(ParamStr(0)), '');
{$ELSE}
  Result := Application.Title;
{$ENDIF}
end;

{ TExceptionInfo }

constructor TExceptionInfo.Create(const AErrFileName: string);
begin
  inherited Create;
  FLock := TCriticalSection.Create;
  FErrFileName := AErrFileName;
  FInfoList := TStringList.Create;
{$IFDEF FPC}
  { The log is a Windows text file wherever it is written. }
  FInfoList.LineBreak := #13#10;
{$ENDIF}
  FMaxCache := 1;
  FScreenStream := TMemoryStream.Create;
  if FileExists(FErrFileName) then
  try
    FInfoList.LoadFromFile(FErrFileName);
  except
    { An unreadable log starts empty; it is rewritten at the next entry. }
    FInfoList.Clear;
  end;
end;

destructor TExceptionInfo.Destroy;
begin
  Flush;
  FScreenStream.Free;
  FInfoList.Free;
  FLock.Free;
  inherited Destroy;
end;

function TExceptionInfo.GetCount: Integer;
begin
  FLock.Enter;
  try
    Result := FInfoList.Count;
  finally
    FLock.Leave;
  end;
end;

function TExceptionInfo.GetLine(Index: Integer): string;
begin
  FLock.Enter;
  try
    Result := FInfoList[Index];
  finally
    FLock.Leave;
  end;
end;

procedure TExceptionInfo.WriteList;
begin
  try
    WriteFileAtomic(FErrFileName, FInfoList.Text);
    FFileChanged := False;
  except
    { The log must never bring the application down; the lines stay for the next write. }
  end;
end;

procedure TExceptionInfo.Flush;
begin
  FLock.Enter;
  try
    if FFileChanged then
      WriteList;
  finally
    FLock.Leave;
  end;
end;

procedure TExceptionInfo.AddError(const AEntry: string);
var
  I: Integer;
begin
  FLock.Enter;
  try
    if not FSaveSame then
      for I := 0 to FInfoList.Count - 1 do
        if Pos(AEntry, FInfoList[I]) > 0 then
          Exit;
    FInfoList.Add(FormatLogTime(Now) + ' ' + AEntry);
    FFileChanged := True;
    if FInfoList.Count >= FMaxCache then
      WriteList;
  finally
    FLock.Leave;
  end;
end;

{$IFNDEF FPC}
procedure SaveScreenPicture(AStream: TMemoryStream);
var
  Bitmap: TBitmap;
  Jpeg: TJPEGImage;
  DC: HDC;
begin
  if Application.MainForm = nil then
    Exit;
  Bitmap := TBitmap.Create;
  Jpeg := TJPEGImage.Create;
  try
    Bitmap.Width := Application.MainForm.Width;
    Bitmap.Height := Application.MainForm.Height;
    DC := GetWindowDC(Application.MainForm.Handle);
    try
      BitBlt(Bitmap.Canvas.Handle, 0, 0, Bitmap.Width, Bitmap.Height, DC, 0, 0, SRCCOPY);
    finally
      ReleaseDC(Application.MainForm.Handle, DC);
    end;
    Jpeg.Assign(Bitmap);
    Jpeg.CompressionQuality := 75;
    AStream.Clear;
    Jpeg.SaveToStream(AStream);
    AStream.SaveToFile(ExtractFilePath(ParamStr(0)) + FormatFileTime(Now) + '.jpg');
  finally
    Jpeg.Free;
    Bitmap.Free;
  end;
end;
{$ENDIF}

procedure TExceptionInfo.SaveException(Sender: TObject; E: Exception);
var
  Path: string;
begin
  Path := '';
  if Sender is TComponent then
    Path := GetComponentParents(TComponent(Sender));
  if (Path = '') and (Sender <> nil) then
    Path := Sender.ClassName;
  AddError(Path + ' ' + E.ClassName + ':' + E.Message);
{$IFNDEF FPC}
  if FSaveScreen then
  try
    FLock.Enter;
    try
      SaveScreenPicture(FScreenStream);
    finally
      FLock.Leave;
    end;
  except
    { A picture that cannot be taken is not worth a second error. }
  end;
{$ENDIF}
end;

{ ExceptionMsg }

class function ExceptionMsg.LogException: Boolean;
begin
  Result := FLogException;
end;

class procedure ExceptionMsg.SetLogException(Value: Boolean);
begin
  FLogException := Value;
end;

class function ExceptionMsg.ShowException: Boolean;
begin
  Result := FShowException;
end;

class procedure ExceptionMsg.SetShowException(Value: Boolean);
begin
  FShowException := Value;
end;

class procedure ExceptionMsg.ShowMsg(E: Exception);
begin
  if FShowException and (E <> nil) and Assigned(ShowErrorProc) then
    ShowErrorProc(E.Message, ApplicationTitle);
end;

function ExceptionInfo: TExceptionInfo;
begin
  Result := FExceptionInfo;
end;

{ The parent of a control, found by class so that this unit needs no form library. }
function ParentOf(AComponent: TComponent): TComponent;
begin
{$IFNDEF FPC}
  if AComponent is TControl then
  begin
    Result := TControl(AComponent).Parent;
    Exit;
  end;
{$ENDIF}
  Result := AComponent.Owner;
  if (Result <> nil) and (Result.ClassName = 'TApplication') then
    Result := nil;
end;

function GetComponentParents(AComponent: TComponent): string;
var
  C: TComponent;
  Link: string;
begin
  Result := '';
  C := AComponent;
  while C <> nil do
  begin
    Link := C.Name;
    if Link = '' then
      Link := C.ClassName;
    if Result = '' then
      Result := Link
    else
      Result := Link + '->' + Result;
    C := ParentOf(C);
  end;
end;

function AssertionLines(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer; const APrefix, ASeparator: string): string;
begin
  Result := APrefix + Format(SErrorMessage, [AMessage]) + ASeparator +
    APrefix + Format(SErrorAddress, [AAddress]) + ASeparator +
    APrefix + Format(SFileName, [AFileName]) + ASeparator +
    APrefix + Format(SLineNumber, [ALineNumber]);
end;

function AssertionEntry(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer): string;
begin
  Result := CRLF + AssertionLines(AMessage, AFileName, ALineNumber, AAddress, Indent, CRLF);
end;

function AssertionText(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer): string;
begin
  Result := StringReplace(AssertionLines(AMessage, AFileName, ALineNumber, AAddress, '', CRLF),
    '  ', '', [rfReplaceAll]);
end;

procedure ReportFailedAssertion(const AMessage, AFileName: string; ALineNumber: Integer;
  AAddress: Pointer);
begin
  if FLogException and (FExceptionInfo <> nil) then
    FExceptionInfo.AddError(AssertionEntry(AMessage, AFileName, ALineNumber, AAddress));
  if FShowException and Assigned(ShowErrorProc) then
    ShowErrorProc(AssertionText(AMessage, AFileName, ALineNumber, AAddress), ApplicationTitle);
end;

{ After the assertion is logged the previous handler runs, which raises EAssertionFailed, so a
  failed assertion still stops the code that made it. }
{$IFDEF FPC}
procedure AssertionHandler(const Msg, FName: ShortString; LineNo: LongInt; ErrorAddr: Pointer);
begin
  ReportFailedAssertion(Msg, FName, LineNo, ErrorAddr);
  if Assigned(PreviousAssertProc) then
    PreviousAssertProc(Msg, FName, LineNo, ErrorAddr)
  else
    raise EAssertionFailed.Create(Msg);
end;
{$ELSE}
procedure AssertionHandler(const Message, Filename: string; LineNumber: Integer;
  ErrorAddr: Pointer);
begin
  ReportFailedAssertion(Message, Filename, LineNumber, ErrorAddr);
  if Assigned(PreviousAssertProc) then
    PreviousAssertProc(Message, Filename, LineNumber, ErrorAddr)
  else
    raise EAssertionFailed.Create(Message);
end;
{$ENDIF}

initialization
  ShowErrorProc := DefaultShowError;
  PreviousAssertProc := AssertErrorProc;
  AssertErrorProc := @AssertionHandler;
  FExceptionInfo := TExceptionInfo.Create(ExtractFilePath(ParamStr(0)) + cnstErrFileName);
{$IFNDEF FPC}
  Application.OnException := FExceptionInfo.SaveException;
{$ENDIF}

finalization
  if @AssertErrorProc = @AssertionHandler then
    AssertErrorProc := PreviousAssertProc;
  FreeAndNil(FExceptionInfo);
end.
