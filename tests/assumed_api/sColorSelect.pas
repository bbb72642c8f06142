{ assumed API: a minimal stand-in for the AlphaControls unit sColorSelect, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sColorSelect;

{$mode delphi}{$H+}

interface

implementation

end.
