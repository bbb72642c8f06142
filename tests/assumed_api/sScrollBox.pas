{ assumed API: a minimal stand-in for the AlphaControls unit sScrollBox, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sScrollBox;

{$mode delphi}{$H+}

interface

implementation

end.
