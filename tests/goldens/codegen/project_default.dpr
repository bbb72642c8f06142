program Demo;

uses
  Windows,
  SysUtils,
  Forms,
  IniFiles,
  Controls,
  uGuiIni,
  uCommon in 'uCommon.pas',
  untMain in 'untMain.pas' {frmMain},
  untLogin in 'untLogin.pas' {frmLogin},
  untAppBase in 'untAppBase.pas' {frmAppBase},
  untMDIChildBase in 'untMDIChildBase.pas' {frmMDIChildBase},
  untInputBase in 'untInputBase.pas' {frmInputBase},
  untBrowseInputBase in 'untBrowseInputBase.pas' {frmBrowseInputBase},
  untSelectDbTypeDlg in 'untSelectDbTypeDlg.pas' {frmSelectDbTypeDlg},
  DB_Classes in 'DB_Classes.pas',
  untCustomer_Input in 'untCustomer_Input.pas' {frmCustomer_Input};

var
  Mutex: hWnd;

function CreateMutex(sAppTitle:string): Boolean;
var
  PrevInstHandle: THandle;
  AppTitle: PChar;
begin
  AppTitle := PChar(sAppTitle);
  Result := True;
  Mutex := Windows.CreateMutex(nil, False, AppTitle);
  if (GetLastError = ERROR_ALREADY_EXISTS) or (Mutex = 0) then
  begin
    Result := False;
    SetWindowText(Application.Handle, '');
    PrevInstHandle := FindWindow(nil, AppTitle);
    if PrevInstHandle <> 0 then
    begin
      if IsIconic(PrevInstHandle) then
        ShowWindow(PrevInstHandle, SW_RESTORE)
      else
        BringWindowToTop(PrevInstHandle);
      SetForegroundWindow(PrevInstHandle);
    end;
    if Mutex <> 0 then
      Mutex := 0;
  end;
end;

procedure DestroyMutex;
begin
  if Mutex <> 0 then
    CloseHandle(Mutex);
end;

{$R *.res}

var
  sAppTitle:string='бнЪО ''Demo''';

begin
  Application.Initialize;
  with TIniFile.Create(ExtractFilePath(ParamStr(0))+'GuiSetupFile.ini') do
  try
    sAppTitle:=ReadString('AppTitle','AppTitle','бнЪО ''Demo''');
    WriteString('AppTitle','AppTitle',sAppTitle);
  finally
    Free;
  end;
  TApplication(Application).Title := sAppTitle;
  if CreateMutex(sAppTitle) then
  begin
//    with TfrmSplash.Create(nil) do
//    try
//      SetBusy;
//      Show;
//      Repaint;
      if not DB_Classes.RegisterDBPool then
        Exit;
//      CurOperator:=TOperator.Create('system');
//    finally
//      Free;
//    end;
    Application.CreateForm(TfrmMain, frmMain);
    with TfrmLogin.Create(nil) do
    try
      if ShowModal <> mrOK then
        Exit;
    finally
      Free;
    end;
    Application.Run;
  end
  else
    DestroyMutex;
end.
