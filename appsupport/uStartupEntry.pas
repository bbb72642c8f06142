{ The start-up entry and the start-menu shortcut of a generated application. On Windows the entry
  is a value under the machine-wide "Run" key of the registry and the shortcut a shell link in the
  "Startup" shell folder; elsewhere both are desktop-entry files: the entry in the XDG autostart
  folder, the shortcut in the XDG applications folder (the start menu). Every routine reports
  failure by its result and AError, never by an exception. }
unit uStartupEntry;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

{ Where the start-up entries go: the registry key on Windows, a folder elsewhere. }
function DefaultRunEntryLocation: string;
{ The folder of the start-menu shortcuts. }
function DefaultShortcutFolder: string;

function WriteRunEntry(const ALocation, AName, AExePath: string; var AError: string): Boolean;
function DeleteRunEntry(const ALocation, AName: string; var AError: string): Boolean;
function RunEntryExists(const ALocation, AName: string): Boolean;

{ The shortcut file of AName in AFolder. }
function ShortcutFileName(const AFolder, AName: string): string;
{ Creates the shortcut unless one exists; the working directory is the executable's. }
function CreateShortcut(const AFolder, AName, AExePath: string; var AError: string): Boolean;
function DeleteShortcut(const AFolder, AName: string; var AError: string): Boolean;

implementation

{$IFDEF MSWINDOWS}
uses
  Windows, Registry, ActiveX, ComObj, ShlObj;

const
  RunKey = 'SOFTWARE\Microsoft\windows\CurrentVersion\Run';

function DefaultRunEntryLocation: string;
begin
  Result := RunKey;
end;

function DefaultShortcutFolder: string;
begin
  Result := '';
  with TRegistry.Create do
  try
    RootKey := HKEY_CURRENT_USER;
    if OpenKeyReadOnly('Software\MicroSoft\Windows\CurrentVersion\Explorer\Shell Folders') then
      Result := ReadString('Startup');
  finally
    Free;
  end;
end;

function WriteRunEntry(const ALocation, AName, AExePath: string; var AError: string): Boolean;
begin
  Result := False;
  try
    with TRegistry.Create do
    try
      RootKey := HKEY_LOCAL_MACHINE;
      if not OpenKey(ALocation, True) then
      begin
        AError := SysErrorMessage(LastError);
        Exit;
      end;
      WriteString(AName, AExePath);
      Result := True;
    finally
      Free;
    end;
  except
    on E: Exception do
      AError := E.Message;
  end;
end;

function DeleteRunEntry(const ALocation, AName: string; var AError: string): Boolean;
begin
  Result := False;
  try
    with TRegistry.Create do
    try
      RootKey := HKEY_LOCAL_MACHINE;
      if OpenKey(ALocation, False) and ValueExists(AName) then
        DeleteValue(AName);
      Result := True;
    finally
      Free;
    end;
  except
    on E: Exception do
      AError := E.Message;
  end;
end;

function RunEntryExists(const ALocation, AName: string): Boolean;
begin
  Result := False;
  with TRegistry.Create do
  try
    RootKey := HKEY_LOCAL_MACHINE;
    if OpenKeyReadOnly(ALocation) then
      Result := ValueExists(AName);
  finally
    Free;
  end;
end;

function ShortcutFileName(const AFolder, AName: string): string;
begin
  Result := IncludeTrailingPathDelimiter(AFolder) + UpperCase(AName) + '.LNK';
end;

function CreateShortcut(const AFolder, AName, AExePath: string; var AError: string): Boolean;
var
  Obj: IUnknown;
  Link: IShellLink;
  FileName: WideString;
begin
  Result := False;
  FileName := ShortcutFileName(AFolder, AName);
  if FileExists(FileName) then
  begin
    Result := True;
    Exit;
  end;
  try
    Obj := CreateComObject(CLSID_ShellLink);
    Link := Obj as IShellLink;
    Link.SetPath(PChar(AExePath));
    Link.SetWorkingDirectory(PChar(ExtractFilePath(AExePath)));
    (Obj as IPersistFile).Save(PWideChar(FileName), False);
    Result := FileExists(FileName);
    if not Result then
      AError := FileName;
  except
    on E: Exception do
      AError := E.Message;
  end;
end;
{$ELSE}

function XdgFolder(const AVariable, AFallback, ASub: string): string;
begin
  Result := GetEnvironmentVariable(AVariable);
  if Result = '' then
    Result := IncludeTrailingPathDelimiter(GetEnvironmentVariable('HOME')) + AFallback;
  Result := IncludeTrailingPathDelimiter(Result) + ASub;
end;

function DefaultRunEntryLocation: string;
begin
  Result := XdgFolder('XDG_CONFIG_HOME', '.config', 'autostart');
end;

function DefaultShortcutFolder: string;
begin
  Result := XdgFolder('XDG_DATA_HOME', '.local/share', 'applications');
end;

function EntryFileName(const AFolder, AName: string): string;
begin
  Result := IncludeTrailingPathDelimiter(AFolder) + AName + '.desktop';
end;

function WriteDesktopEntry(const AFileName, AName, AExePath: string; var AError: string): Boolean;
var
  Lines: TStringList;
  Temp: string;
begin
  Result := False;
  Lines := TStringList.Create;
  try
    try
      if not ForceDirectories(ExtractFileDir(AFileName)) then
      begin
        AError := ExtractFileDir(AFileName);
        Exit;
      end;
      Lines.Add('[Desktop Entry]');
      Lines.Add('Type=Application');
      Lines.Add('Name=' + AName);
      Lines.Add('Exec="' + AExePath + '"');
      Lines.Add('Path=' + ExtractFileDir(AExePath));
      Temp := AFileName + '.tmp';
      Lines.SaveToFile(Temp);
      if not RenameFile(Temp, AFileName) then
      begin
        DeleteFile(Temp);
        AError := AFileName;
        Exit;
      end;
      Result := True;
    except
      on E: Exception do
        AError := E.Message;
    end;
  finally
    Lines.Free;
  end;
end;

function DeleteEntryFile(const AFileName: string; var AError: string): Boolean;
begin
  Result := (not FileExists(AFileName)) or DeleteFile(AFileName);
  if not Result then
    AError := AFileName;
end;

function WriteRunEntry(const ALocation, AName, AExePath: string; var AError: string): Boolean;
begin
  Result := WriteDesktopEntry(EntryFileName(ALocation, AName), AName, AExePath, AError);
end;

function DeleteRunEntry(const ALocation, AName: string; var AError: string): Boolean;
begin
  Result := DeleteEntryFile(EntryFileName(ALocation, AName), AError);
end;

function RunEntryExists(const ALocation, AName: string): Boolean;
begin
  Result := FileExists(EntryFileName(ALocation, AName));
end;

function ShortcutFileName(const AFolder, AName: string): string;
begin
  Result := EntryFileName(AFolder, UpperCase(AName));
end;

function CreateShortcut(const AFolder, AName, AExePath: string; var AError: string): Boolean;
begin
  Result := FileExists(ShortcutFileName(AFolder, AName)) or
    WriteDesktopEntry(ShortcutFileName(AFolder, AName), AName, AExePath, AError);
end;
{$ENDIF}

function DeleteShortcut(const AFolder, AName: string; var AError: string): Boolean;
begin
  Result := (not FileExists(ShortcutFileName(AFolder, AName))) or
    DeleteFile(ShortcutFileName(AFolder, AName));
  if not Result then
    AError := ShortcutFileName(AFolder, AName);
end;

end.
