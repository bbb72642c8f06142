{ assumed API: a minimal stand-in for the AlphaControls unit acCoolBar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit acCoolBar;

{$mode delphi}{$H+}

interface

implementation

end.
