{ assumed API: a minimal stand-in for the AlphaControls unit sBitBtn, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sBitBtn;

{$mode delphi}{$H+}

interface

uses
  Buttons;

type
  TsBitBtn = class(TBitBtn);

implementation


end.
