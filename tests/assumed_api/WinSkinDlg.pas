{ assumed API: a minimal stand-in for the VCLSkin dialog unit, which generated main forms name in their
  uses list without using anything of it, so that they compile under Free Pascal. Never shipped. }
unit WinSkinDlg;

{$mode delphi}{$H+}

interface

implementation

end.
