{ Conversions of variants (field values of persistent objects) that treat Null and Empty, and
  texts that are no number or date, as a given default instead of raising. }
unit VariantUtils;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Variants;

function VarIsNullOrEmpty(const V: Variant): Boolean;
function VarToStrDef(const V: Variant; const ADefault: string): string;
function VarToIntDef(const V: Variant; ADefault: Integer): Integer;
function VarToFloatDef(const V: Variant; const ADefault: Double): Double;
function VarToDateTimeDef(const V: Variant; const ADefault: TDateTime): TDateTime;
{ True for True, non-zero numbers and the texts "true", "yes", "y", "t", "1" and "ÊÇ". }
function VarToBoolDef(const V: Variant; ADefault: Boolean): Boolean;

implementation

function IsTextVariant(const V: Variant): Boolean;
begin
  Result := (VarType(V) = varString) or (VarType(V) = varOleStr)
    {$IFDEF FPC} or (VarType(V) = varUString){$ENDIF};
end;

function VarIsNullOrEmpty(const V: Variant): Boolean;
begin
  Result := VarIsNull(V) or VarIsEmpty(V);
end;

function VarToStrDef(const V: Variant; const ADefault: string): string;
begin
  if VarIsNullOrEmpty(V) then
    Result := ADefault
  else
    Result := VarToStr(V);
end;

function VarToIntDef(const V: Variant; ADefault: Integer): Integer;
begin
  Result := ADefault;
  if VarIsNullOrEmpty(V) then
    Exit;
  try
    if IsTextVariant(V) then
      Result := StrToIntDef(Trim(VarToStr(V)), ADefault)
    else
      Result := V;
  except
    Result := ADefault;
  end;
end;

function VarToFloatDef(const V: Variant; const ADefault: Double): Double;
begin
  Result := ADefault;
  if VarIsNullOrEmpty(V) then
    Exit;
  try
    if IsTextVariant(V) then
      Result := StrToFloatDef(Trim(VarToStr(V)), ADefault)
    else
      Result := V;
  except
    Result := ADefault;
  end;
end;

function VarToDateTimeDef(const V: Variant; const ADefault: TDateTime): TDateTime;
begin
  Result := ADefault;
  if VarIsNullOrEmpty(V) then
    Exit;
  try
    Result := VarToDateTime(V);
  except
    Result := ADefault;
  end;
end;

function VarToBoolDef(const V: Variant; ADefault: Boolean): Boolean;
var
  S: string;
begin
  Result := ADefault;
  if VarIsNullOrEmpty(V) then
    Exit;
  if VarType(V) = varBoolean then
  begin
    Result := V;
    Exit;
  end;
  S := LowerCase(Trim(VarToStr(V)));
  if (S = 'true') or (S = 'yes') or (S = 'y') or (S = 't') or (S = 'ÊÇ') then
    Result := True
  else if (S = 'false') or (S = 'no') or (S = 'n') or (S = 'f') or (S = '·ñ') then
    Result := False
  else
    Result := StrToFloatDef(S, 0) <> 0;
end;

end.
