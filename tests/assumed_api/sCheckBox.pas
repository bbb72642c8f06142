{ assumed API: a minimal stand-in for the AlphaControls unit sCheckBox, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sCheckBox;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsCheckBox = class(TCheckBox);

implementation


end.
