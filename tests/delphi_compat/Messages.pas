{ Delphi-compatibility layer: Delphi's message unit, named by every generated form unit. }
unit Messages;

{$mode delphi}

interface

implementation

end.
