{ Delphi-compatibility layer: ShellExecute. Generated programs built to run here open nothing
  with the desktop: the call is written to standard error and reported as done. }
unit ShellAPI;

{$mode delphi}

interface

function ShellExecute(hWnd: THandle; Operation, FileName, Parameters, Directory: PChar;
  ShowCmd: Integer): THandle;

implementation

function ShellExecute(hWnd: THandle; Operation, FileName, Parameters, Directory: PChar;
  ShowCmd: Integer): THandle;
begin
  WriteLn(ErrOutput, 'ShellExecute ', Operation, ' ', FileName, ' ', Parameters, ' (not run)');
  Result := 33;
end;

end.
