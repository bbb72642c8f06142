{ assumed API: a minimal stand-in for the AlphaControls unit sRadioButton, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sRadioButton;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsRadioButton = class(TRadioButton);

implementation

end.
