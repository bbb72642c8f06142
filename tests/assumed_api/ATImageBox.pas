{ assumed API: the image box of the file viewer pack; generated units only name the unit. }
unit ATImageBox;

{$mode delphi}

interface

implementation

end.
