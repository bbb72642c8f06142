{ Helpers shared by the Pascal tests: paths of the source tree, scratch directories, whole-file
  reads and writes, and golden-file comparison (WF_BLESS=1 rewrites a golden on purpose). }
unit test_support;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes;

function SourceDir: string;
function FixturePath(const Relative: string): string;
function GoldenPath(const Relative: string): string;
function ReadBytes(const FileName: string): string;
procedure WriteBytes(const FileName, Bytes: string);
{ Empty when Actual equals the golden file byte for byte, else a short description of the first
  difference. }
function GoldenMismatch(const Actual, Relative: string): string;

type
  { A fresh directory under the system temp folder, removed with its files when freed. }
  TTempDir = class
  private
    FPath: string;
  public
    constructor Create;
    destructor Destroy; override;
    function FileName(const Name: string): string;
    property Path: string read FPath;
  end;

implementation

function SourceDir: string;
begin
  Result := GetEnvironmentVariable('WF_SOURCE_DIR');
  if Result = '' then
    { Run by hand from the build tree: build-x/persistence/bin/pascal_tests. }
    Result := ExpandFileName(ExtractFilePath(ParamStr(0)) + '../../..');
  Result := IncludeTrailingPathDelimiter(Result);
end;

function FixturePath(const Relative: string): string;
begin
  Result := SourceDir + 'tests/fixtures/' + Relative;
end;

function GoldenPath(const Relative: string): string;
begin
  Result := SourceDir + 'tests/goldens/' + Relative;
end;

function ReadBytes(const FileName: string): string;
var
  S: TFileStream;
begin
  S := TFileStream.Create(FileName, fmOpenRead or fmShareDenyNone);
  try
    SetLength(Result, S.Size);
    if S.Size > 0 then
      S.ReadBuffer(Result[1], S.Size);
  finally
    S.Free;
  end;
end;

procedure WriteBytes(const FileName, Bytes: string);
var
  S: TFileStream;
begin
  ForceDirectories(ExtractFileDir(FileName));
  S := TFileStream.Create(FileName, fmCreate);
  try
    if Bytes <> '' then
      S.WriteBuffer(Bytes[1], Length(Bytes));
  finally
    S.Free;
  end;
end;

function GoldenMismatch(const Actual, Relative: string): string;
var
  Expected: string;
  I: Integer;
begin
  Result := '';
  if GetEnvironmentVariable('WF_BLESS') = '1' then
  begin
    WriteBytes(GoldenPath(Relative), Actual);
    Exit;
  end;
  if not FileExists(GoldenPath(Relative)) then
  begin
    Result := 'golden ' + Relative + ' is missing (bless it with WF_BLESS=1 after reading the text)';
    Exit;
  end;
  Expected := ReadBytes(GoldenPath(Relative));
  if Expected = Actual then
    Exit;
  I := 1;
  while (I <= Length(Expected)) and (I <= Length(Actual)) and (Expected[I] = Actual[I]) do
    Inc(I);
  Result := Format('golden %s differs at byte %d: expected "%s", actual "%s"',
    [Relative, I, Copy(Expected, I, 40), Copy(Actual, I, 40)]);
end;

var
  TempCounter: Integer = 0;

constructor TTempDir.Create;
begin
  inherited Create;
  repeat
    Inc(TempCounter);
    FPath := IncludeTrailingPathDelimiter(GetTempDir(False)) +
      Format('wf-pas-%d-%d-%d', [GetProcessID, TempCounter, Random(1000000)]);
  until not DirectoryExists(FPath);
  ForceDirectories(FPath);
  FPath := IncludeTrailingPathDelimiter(FPath);
end;

procedure RemoveTree(const Dir: string);
var
  Info: TSearchRec;
begin
  if FindFirst(Dir + '*', faAnyFile, Info) = 0 then
  try
    repeat
      if (Info.Name = '.') or (Info.Name = '..') then
        Continue;
      if (Info.Attr and faDirectory) <> 0 then
        RemoveTree(Dir + Info.Name + PathDelim)
      else
        DeleteFile(Dir + Info.Name);
    until FindNext(Info) <> 0;
  finally
    FindClose(Info);
  end;
  RemoveDir(Dir);
end;

destructor TTempDir.Destroy;
begin
  if FPath <> '' then
    RemoveTree(FPath);
  inherited Destroy;
end;

function TTempDir.FileName(const Name: string): string;
begin
  Result := FPath + Name;
end;

initialization
  Randomize;
end.
