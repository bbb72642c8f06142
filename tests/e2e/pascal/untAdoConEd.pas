{ Stand-in for the connection-string dialog: an unattended run never edits the string. }
unit untAdoConEd;

{$mode delphi}{$H+}

interface

function EditConnectionString(var ConnStr: WideString; const ACaption: string): Boolean;

implementation

function EditConnectionString(var ConnStr: WideString; const ACaption: string): Boolean;
begin
  Result := False;
end;

end.
