{ assumed API: a minimal stand-in for the AlphaControls unit sComboBox, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sComboBox;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsComboBox = class(TComboBox);

implementation

end.
