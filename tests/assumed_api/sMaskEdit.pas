{ assumed API: a minimal stand-in for the AlphaControls unit sMaskEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sMaskEdit;

{$mode delphi}{$H+}

interface

implementation

end.
