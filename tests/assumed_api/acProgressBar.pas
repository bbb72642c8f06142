{ assumed API: a minimal stand-in for the AlphaControls unit acProgressBar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit acProgressBar;

{$mode delphi}{$H+}

interface

uses
  ComCtrls;

type
  TsProgressBar = class(TProgressBar);

implementation

end.
