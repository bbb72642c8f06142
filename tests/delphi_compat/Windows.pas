{ Delphi-compatibility layer: the few Windows API names generated units use, for compiling them
  with Free Pascal on Linux. Every generated form unit names Windows first, so Delphi's DB names
  that Free Pascal's DB unit lacks are declared here too. The single-instance guard of generated
  program files calls the mutex and window functions below; they do nothing and report that no
  other instance runs. }
unit Windows;

{$mode delphi}

interface

uses
  DB;

type
  TSQLTimeStampField = class(TDateTimeField);
  HWND = PtrUInt;
  BOOL = LongBool;
  DWORD = LongWord;
  THandle = System.THandle;

const
  IDOK = 1;
  IDCANCEL = 2;
  MB_OK = 0;
  MB_OKCANCEL = 1;
  SW_SHOWNORMAL = 1;
  SW_RESTORE = 9;
  ERROR_ALREADY_EXISTS = 183;

function CreateMutex(lpMutexAttributes: Pointer; bInitialOwner: BOOL; lpName: PChar): THandle;
function GetLastError: DWORD;
function SetWindowText(Wnd: HWND; lpString: PChar): BOOL;
function FindWindow(lpClassName, lpWindowName: PChar): HWND;
function IsIconic(Wnd: HWND): BOOL;
function ShowWindow(Wnd: HWND; nCmdShow: Integer): BOOL;
function BringWindowToTop(Wnd: HWND): BOOL;
function SetForegroundWindow(Wnd: HWND): BOOL;
function CloseHandle(hObject: THandle): BOOL;

implementation

function CreateMutex(lpMutexAttributes: Pointer; bInitialOwner: BOOL; lpName: PChar): THandle;
begin
  Result := 1;
end;

function GetLastError: DWORD;
begin
  Result := 0;
end;

function SetWindowText(Wnd: HWND; lpString: PChar): BOOL;
begin
  Result := True;
end;

function FindWindow(lpClassName, lpWindowName: PChar): HWND;
begin
  Result := 0;
end;

function IsIconic(Wnd: HWND): BOOL;
begin
  Result := False;
end;

function ShowWindow(Wnd: HWND; nCmdShow: Integer): BOOL;
begin
  Result := True;
end;

function BringWindowToTop(Wnd: HWND): BOOL;
begin
  Result := True;
end;

function SetForegroundWindow(Wnd: HWND): BOOL;
begin
  Result := True;
end;

function CloseHandle(hObject: THandle): BOOL;
begin
  Result := True;
end;

end.
