{ assumed API: a minimal stand-in for the AlphaControls unit sListView, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sListView;

{$mode delphi}{$H+}

interface

implementation

end.
