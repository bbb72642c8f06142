{ assumed API: a minimal stand-in for the AlphaControls unit sEdit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sEdit;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsEdit = class(TEdit);

implementation


end.
