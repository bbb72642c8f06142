{ assumed API: a minimal stand-in for the Raize animator unit, only what our support units use, so that
  they compile under Free Pascal. Never shipped. }
unit RzAnimtr;

{$mode delphi}{$H+}

interface

uses
  Classes, Controls, ImgList;

type
  TRzAnimator = class(TGraphicControl)
  private
    FImageList: TCustomImageList;
    FImageIndex, FDelay: Integer;
    FActive: Boolean;
  published
    property ImageList: TCustomImageList read FImageList write FImageList;
    property ImageIndex: Integer read FImageIndex write FImageIndex;
    property Delay: Integer read FDelay write FDelay;
    property Active: Boolean read FActive write FActive;
  end;

implementation


end.
