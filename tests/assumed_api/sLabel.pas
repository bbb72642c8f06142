{ assumed API: a minimal stand-in for the AlphaControls unit sLabel, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sLabel;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsLabel = class(TLabel);

implementation


end.
