{ assumed API: a minimal stand-in for the AlphaControls unit sGroupBox, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sGroupBox;

{$mode delphi}{$H+}

interface

uses
  StdCtrls, ExtCtrls;

type
  TsGroupBox = class(TGroupBox);
  TsRadioGroup = class(TRadioGroup);

implementation


end.
