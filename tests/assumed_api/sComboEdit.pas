{ assumed API: a minimal stand-in for the AlphaControls unit sComboEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sComboEdit;

{$mode delphi}{$H+}

interface

implementation

end.
