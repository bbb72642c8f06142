{ Delphi-compatibility layer: Delphi's masked-edit unit; LCL keeps its masked edit in MaskEdit. }
unit Mask;

{$mode delphi}

interface

uses
  MaskEdit;

type
  TCustomMaskEdit = MaskEdit.TCustomMaskEdit;

implementation

end.
