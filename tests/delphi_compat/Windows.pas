{ Delphi-compatibility layer: the few Windows API names generated units use, for compiling them
  with Free Pascal on Linux. Every generated form unit names Windows first, so Delphi's DB names
  that Free Pascal's DB unit lacks are declared here too. The single-instance guard of generated
  program files calls the mutex and window functions below; they do nothing and report that no
  other instance runs. }
unit Windows;

{$mode delphi}

interface

uses
  DB, LCLType;

type
  TSQLTimeStampField = class(TDateTimeField);
  HWND = PtrUInt;
  BOOL = LongBool;
  DWORD = LongWord;
  THandle = System.THandle;
  tagMSG = LCLType.tagMSG;

const
  IDOK = 1;
  IDCANCEL = 2;
  MB_OK = 0;
  MB_OKCANCEL = 1;
  SW_SHOWNORMAL = 1;
  SW_RESTORE = 9;
  ERROR_ALREADY_EXISTS = 183;
  MB_ICONERROR = $10;
  MB_ICONQUESTION = $20;
  MB_ICONWARNING = $30;
  MB_ICONINFORMATION = $40;
  MB_DEFBUTTON2 = $100;
  MB_TOPMOST = $40000;
  VK_UP = $26;
  VK_DOWN = $28;
  // Delphi's message unit has it; LCL's, which generated units get, does not.
  WM_MOUSEWHEEL = $020A;

function CreateMutex(lpMutexAttributes: Pointer; bInitialOwner: BOOL; lpName: PChar): THandle;
function GetLastError: DWORD;
function SetWindowText(Wnd: HWND; lpString: PChar): BOOL;
function FindWindow(lpClassName, lpWindowName: PChar): HWND;
function IsIconic(Wnd: HWND): BOOL;
function ShowWindow(Wnd: HWND; nCmdShow: Integer): BOOL;
function BringWindowToTop(Wnd: HWND): BOOL;
function SetForegroundWindow(Wnd: HWND): BOOL;
function CloseHandle(hObject: THandle): BOOL;
// A real message box: the application's own dialog with the same buttons and answer.
function MessageBox(Wnd: HWND; lpText, lpCaption: PChar; uType: LongWord): Integer;

implementation

uses
  Forms;

function MessageBox(Wnd: HWND; lpText, lpCaption: PChar; uType: LongWord): Integer;
begin
  Result := Application.MessageBox(lpText, lpCaption, uType);
end;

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
