{ assumed API: a minimal stand-in for the AlphaControls unit acAlphaImageList, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit acAlphaImageList;

{$mode delphi}{$H+}

interface

uses
  Controls, ImgList;

type
  TsAlphaImageList = class(TImageList);

implementation

end.
