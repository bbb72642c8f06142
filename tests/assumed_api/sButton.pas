{ assumed API: a minimal stand-in for the AlphaControls unit sButton, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sButton;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsButton = class(TButton);

implementation


end.
