{ assumed API: a minimal stand-in for the Raize progress bar unit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit RzPrgres;

{$mode delphi}{$H+}

interface

uses
  Classes, Controls, ExtCtrls;

type
  TRzProgressBar = class(TCustomPanel)
  private
    FTotalParts, FPartsComplete, FPercent, FBorderWidth: Integer;
  published
    property TotalParts: Integer read FTotalParts write FTotalParts;
    property PartsComplete: Integer read FPartsComplete write FPartsComplete;
    property Percent: Integer read FPercent write FPercent;
    property BorderWidth: Integer read FBorderWidth write FBorderWidth;
  end;

implementation


end.
