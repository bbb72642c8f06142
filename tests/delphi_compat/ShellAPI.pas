{ Delphi-compatibility layer: ShellExecute opens a document with the desktop's program. }
unit ShellAPI;

{$mode delphi}

interface

function ShellExecute(hWnd: THandle; Operation, FileName, Parameters, Directory: PChar;
  ShowCmd: Integer): THandle;

implementation

uses
  LCLIntf;

function ShellExecute(hWnd: THandle; Operation, FileName, Parameters, Directory: PChar;
  ShowCmd: Integer): THandle;
begin
  if OpenDocument(string(FileName)) then
    Result := 33
  else
    Result := 0;
end;

end.
