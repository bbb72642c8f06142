{ assumed API: a minimal stand-in for the AlphaControls unit sSplitter, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sSplitter;

{$mode delphi}{$H+}

interface

implementation

end.
