{ assumed API: a minimal stand-in for the AlphaControls unit sCustomComboEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sCustomComboEdit;

{$mode delphi}{$H+}

interface

implementation

end.
