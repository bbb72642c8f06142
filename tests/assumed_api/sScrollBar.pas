{ assumed API: a minimal stand-in for the AlphaControls unit sScrollBar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sScrollBar;

{$mode delphi}{$H+}

interface

implementation

end.
