{ assumed API: a minimal stand-in for the AlphaControls unit sMemo, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sMemo;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsMemo = class(TMemo);

implementation


end.
