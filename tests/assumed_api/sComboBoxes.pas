{ assumed API: a minimal stand-in for the AlphaControls unit sComboBoxes, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sComboBoxes;

{$mode delphi}{$H+}

interface

implementation

end.
