{ assumed API: a minimal stand-in for the AlphaControls unit sCheckListBox, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sCheckListBox;

{$mode delphi}{$H+}

interface

implementation

end.
