{ assumed API: a minimal stand-in for the AlphaControls unit sSpinEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sSpinEdit;

{$mode delphi}{$H+}

interface

implementation

end.
