{ Delphi-compatibility layer: the few Windows API names generated units use, for compiling them
  with Free Pascal on Linux. Every generated form unit names Windows first, so Delphi's DB names
  that Free Pascal's DB unit lacks are declared here too. }
unit Windows;

{$mode delphi}

interface

uses
  DB;

type
  TSQLTimeStampField = class(TDateTimeField);

const
  IDOK = 1;
  IDCANCEL = 2;
  MB_OK = 0;
  MB_OKCANCEL = 1;
  SW_SHOWNORMAL = 1;

implementation

end.
