{ assumed API: a minimal stand-in for the AlphaControls unit sTabControl, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sTabControl;

{$mode delphi}{$H+}

interface

implementation

end.
