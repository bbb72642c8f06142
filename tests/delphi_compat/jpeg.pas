{ Delphi-compatibility layer: Delphi's JPEG unit registers the JPEG image format; LCL's graphics
  know it already. }
unit JPEG;

{$mode delphi}

interface

implementation

end.
