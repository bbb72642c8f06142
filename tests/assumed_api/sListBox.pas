{ assumed API: a minimal stand-in for the AlphaControls unit sListBox, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sListBox;

{$mode delphi}{$H+}

interface

uses
  StdCtrls;

type
  TsListBox = class(TListBox);

implementation


end.
