{ assumed API: a minimal stand-in for the AlphaControls unit sSpeedButton, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sSpeedButton;

{$mode delphi}{$H+}

interface

uses
  Buttons;

type
  TsSpeedButton = class(TSpeedButton);

implementation

end.
