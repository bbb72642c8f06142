{ assumed API: a minimal stand-in for the AlphaControls unit sTreeView, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sTreeView;

{$mode delphi}{$H+}

interface

implementation

end.
