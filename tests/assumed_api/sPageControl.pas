{ assumed API: a minimal stand-in for the AlphaControls unit sPageControl, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sPageControl;

{$mode delphi}{$H+}

interface

uses
  ComCtrls;

type
  TsPageControl = class(TPageControl);
  TsTabSheet = class(TTabSheet);

implementation

end.
