{ assumed API: a minimal stand-in for the AlphaControls unit sUpDown, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sUpDown;

{$mode delphi}{$H+}

interface

implementation

end.
