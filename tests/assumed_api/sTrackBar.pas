{ assumed API: a minimal stand-in for the AlphaControls unit sTrackBar, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sTrackBar;

{$mode delphi}{$H+}

interface

implementation

end.
