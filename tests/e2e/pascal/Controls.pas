{ Stand-in for the VCL unit of the same name: the modal results generated units compare with. }
unit Controls;

{$mode delphi}{$H+}

interface

type
  TModalResult = Integer;

const
  mrNone = 0;
  mrOk = 1;
  mrCancel = 2;

implementation

end.
