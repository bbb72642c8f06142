{ assumed API: a minimal stand-in for the AlphaControls unit sStatusBar, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sStatusBar;

{$mode delphi}{$H+}

interface

uses
  ComCtrls;

type
  TsStatusBar = class(TStatusBar);

implementation


end.
