{ assumed API: a minimal stand-in for the AlphaControls unit sCurrEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sCurrEdit;

{$mode delphi}{$H+}

interface

implementation

end.
