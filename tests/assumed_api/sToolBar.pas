{ assumed API: a minimal stand-in for the AlphaControls unit sToolBar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sToolBar;

{$mode delphi}{$H+}

interface

uses
  ComCtrls;

type
  TsToolBar = class(TToolBar);

implementation

end.
