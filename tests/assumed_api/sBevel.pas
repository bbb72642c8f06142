{ assumed API: a minimal stand-in for the AlphaControls unit sBevel, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sBevel;

{$mode delphi}{$H+}

interface

uses
  ExtCtrls;

type
  TsBevel = class(TBevel);

implementation


end.
