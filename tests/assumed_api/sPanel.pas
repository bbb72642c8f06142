{ assumed API: a minimal stand-in for the AlphaControls unit sPanel, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit sPanel;

{$mode delphi}{$H+}

interface

uses
  ExtCtrls;

type
  TsPanel = class(TPanel);

implementation


end.
