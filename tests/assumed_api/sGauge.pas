{ assumed API: a minimal stand-in for the AlphaControls unit sGauge, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sGauge;

{$mode delphi}{$H+}

interface

implementation

end.
