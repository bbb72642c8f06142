{ assumed API: a minimal stand-in for the AlphaControls unit sRichEdit, only what generated forms use, so
  that they compile under Free Pascal. Never shipped. }
unit sRichEdit;

{$mode delphi}{$H+}

interface

implementation

end.
