{ Checks that a generated entity keeps every value exactly. Arguments: an SQLite file or a
  connection string (its kind recognised from it), table name, and a file of columns (GB2312, one line each, fields separated by tabs):

    column  kind  first-value  second-value

  kind is int, dec, float, bool, date, datetime, time, str or blob (hexadecimal bytes); a value is
  "null" for Null and "-" to leave the member unassigned. The program inserts a row with the first
  values and reads it back, updates it to the second values and reads it back, then (unless the
  columns give the key) inserts a row with the first values once more and deletes it. Each value read back must equal the value
  written. Prints "key" with the key of the kept row and "done"; every difference is one "FAIL"
  line and the exit status is 1. }
program entity_values;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, uDBType, uMultiDBSetting, uDataPersistent, DB_Classes;

type
  TColumnSpec = record
    Name, Kind: string;
    Values: array[1..2] of string;
  end;

var
  Specs: array of TColumnSpec;
  Failures: Integer;

procedure Fail(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Halt(1);
end;

procedure Mismatch(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Inc(Failures);
end;

{ A table name without the quotes the runtime put around it. }
function Bare(const Name: string): string;
begin
  Result := Name;
  if (Length(Result) >= 2) and (Result[1] in ['[', '"', '`']) then
  begin
    Result := Copy(Result, 2, Length(Result) - 2);
    if Name[1] = '"' then
      Result := StringReplace(Result, '""', '"', [rfReplaceAll]);
  end;
end;

function ClassOfTable(const ATable: string): string;
var
  Names: TStringList;
  I: Integer;
  Obj: TPersistentObject;
begin
  Result := '';
  Names := TStringList.Create;
  try
    FillClassNames(Names);
    for I := 0 to Names.Count - 1 do
    begin
      Obj := CreatePersistentObjectByClassName(Names[I]);
      try
        if (Obj <> nil) and SameText(Bare(Obj.TableName), ATable) then
          Result := Names[I];
      finally
        Obj.Free;
      end;
    end;
  finally
    Names.Free;
  end;
end;

procedure ReadSpecs(const AFileName: string);
var
  Lines, Parts: TStringList;
  I: Integer;
begin
  Lines := TStringList.Create;
  Parts := TStringList.Create;
  try
    Lines.LoadFromFile(AFileName);
    Parts.Delimiter := #9;
    Parts.StrictDelimiter := True;
    SetLength(Specs, 0);
    for I := 0 to Lines.Count - 1 do
    begin
      if Trim(Lines[I]) = '' then
        Continue;
      Parts.DelimitedText := Lines[I];
      if Parts.Count <> 4 then
        Fail('columns', 'bad line ' + Lines[I]);
      SetLength(Specs, Length(Specs) + 1);
      with Specs[High(Specs)] do
      begin
        Name := Parts[0];
        Kind := Parts[1];
        Values[1] := Parts[2];
        Values[2] := Parts[3];
      end;
    end;
  finally
    Parts.Free;
    Lines.Free;
  end;
end;

function BytesToHex(const Bytes: string): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(Bytes) do
    Result := Result + IntToHex(Ord(Bytes[I]), 2);
end;

{ Dates and times as yyyy-mm-dd, yyyy-mm-dd hh:nn:ss or hh:nn:ss, whatever the locale. }
function IsoToDateTime(const S: string): TDateTime;
var
  T: string;
begin
  Result := 0;
  T := S;
  if (Length(T) >= 10) and (T[5] = '-') then
  begin
    Result := EncodeDate(StrToInt(Copy(T, 1, 4)), StrToInt(Copy(T, 6, 2)), StrToInt(Copy(T, 9, 2)));
    Delete(T, 1, 11);
  end;
  if T <> '' then
    Result := ComposeDateTime(Result, EncodeTime(StrToInt(Copy(T, 1, 2)), StrToInt(Copy(T, 4, 2)),
      StrToInt(Copy(T, 7, 2)), 0));
end;

function Dotted: TFormatSettings;
begin
  Result := DefaultFormatSettings;
  Result.DecimalSeparator := '.';
  Result.ThousandSeparator := #0;
end;

procedure Assign(M: TMetaField; const Kind, V: string);
begin
  if V = '-' then
    Exit;
  if V = 'null' then
    M.Value := Null
  else if Kind = 'int' then
    M.Value := StrToInt64(V)
  else if Kind = 'dec' then
    M.Value := StrToCurr(V, Dotted)
  else if Kind = 'float' then
    M.Value := StrToFloat(V, Dotted)
  else if Kind = 'bool' then
    M.Value := V = '1'
  else if (Kind = 'date') or (Kind = 'datetime') or (Kind = 'time') then
    M.Value := VarFromDateTime(IsoToDateTime(V))
  else if Kind = 'blob' then
    M.Value := '0x' + V
  else
    M.Value := V;
end;

{ The member's value in the notation of the column file. }
function Shown(M: TMetaField; const Kind: string): string;
begin
  if M.IsNull then
    Result := 'null'
  else if Kind = 'int' then
    Result := IntToStr(M.AsInt64)
  else if Kind = 'dec' then
    Result := CurrToStr(M.AsCurrency, Dotted)
  else if Kind = 'float' then
    Result := FloatToStr(M.AsFloat, Dotted)
  else if Kind = 'bool' then
    Result := IntToStr(Ord(M.AsBoolean))
  else if Kind = 'date' then
    Result := FormatDateTime('yyyy"-"mm"-"dd', M.AsDateTime)
  else if Kind = 'datetime' then
    Result := FormatDateTime('yyyy"-"mm"-"dd hh":"nn":"ss', M.AsDateTime)
  else if Kind = 'time' then
    Result := FormatDateTime('hh":"nn":"ss', M.AsDateTime)
  else if Kind = 'blob' then
    Result := BytesToHex(TBlobF(M).Bytes)
  else
    Result := M.AsString;
end;

function Normal(const Kind, V: string): string;
begin
  if (Kind = 'dec') and (V <> 'null') then
    Result := CurrToStr(StrToCurr(V, Dotted), Dotted)
  else if (Kind = 'float') and (V <> 'null') then
    Result := FloatToStr(StrToFloat(V, Dotted), Dotted)
  else
    Result := V;
end;

function Column(AObject: TPersistentObject; const AName: string): TMetaField;
begin
  Result := AObject.GetMemberByPhysicalName(AName);
  if Result = nil then
    Fail('column', AName);
end;

{ Through the class reference, as generated forms do: only the entity's own constructor, run
  through the runtime's virtual one, gives it its members. }
function NewEntity(const AClass: string): TPersistentObject;
begin
  if GetPersistentObjectClassType(AClass) = nil then
    Fail('create', AClass);
  Result := GetPersistentObjectClassType(AClass).Create;
  if Result.MemberCount = 0 then
    Fail('create', AClass + ' has no members');
end;

procedure Fill(AObject: TPersistentObject; Which: Integer);
var
  I: Integer;
begin
  for I := 0 to High(Specs) do
    Assign(Column(AObject, Specs[I].Name), Specs[I].Kind, Specs[I].Values[Which]);
end;

procedure CopyKeys(ASource, ADest: TPersistentObject);
var
  I: Integer;
begin
  if ASource.PrimaryKeyCount < 1 then
    Fail('key', ASource.ClassName + ' has no key');
  for I := 0 to ASource.PrimaryKeyCount - 1 do
    ADest.PrimaryKeyMembers[I].Value := ASource.PrimaryKeyMembers[I].Value;
end;

function KeyText(AObject: TPersistentObject): string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to AObject.PrimaryKeyCount - 1 do
  begin
    if I > 0 then
      Result := Result + ',';
    Result := Result + VarToStr(AObject.PrimaryKeyMembers[I].Value);
  end;
end;

function KeysGiven(AObject: TPersistentObject): Boolean;
var
  I: Integer;
begin
  Result := False;
  for I := 0 to High(Specs) do
    if Column(AObject, Specs[I].Name).IsPrimaryKey and (Specs[I].Values[1] <> '-') then
      Result := True;
end;

{ Loads the row of ASaved into a fresh object and compares the values of the given pass. }
procedure Check(const Cls, Step: string; ASaved: TPersistentObject; Which: Integer);
var
  Loaded: TPersistentObject;
  I: Integer;
  Want, Got: string;
begin
  Loaded := NewEntity(Cls);
  try
    CopyKeys(ASaved, Loaded);
    if not Loaded.Retrieve(True) then
      Fail(Step, Loaded.LastError);
    for I := 0 to High(Specs) do
    begin
      Want := Specs[I].Values[Which];
      if Want = '-' then
        Continue;
      Want := Normal(Specs[I].Kind, Want);
      Got := Shown(Column(Loaded, Specs[I].Name), Specs[I].Kind);
      if Got <> Want then
        Mismatch(Step, Specs[I].Name + ' wrote ' + Want + ' read ' + Got);
    end;
  finally
    Loaded.Free;
  end;
end;

var
  Cls, ConnStr: string;
  A, B, D: TPersistentObject;
begin
  if ParamCount < 3 then
    Fail('arguments', 'database table columns');
  ConnStr := ParamStr(1);
  if Pos('=', ConnStr) = 0 then
    ConnStr := 'Provider=SQLite;Data Source=' + ConnStr;
  DBSetting.RemoveDBSetting(DefaultConnName);
  DBSetting.AddDBSetting(DefaultConnName, ConnStr, GetDBTypeByConnStr(ConnStr));
  if not RegisterDBPool then
    Fail('RegisterDBPool', DefaultConnName);
  Cls := ClassOfTable(ParamStr(2));
  if Cls = '' then
    Fail('class', 'no class for ' + ParamStr(2));
  ReadSpecs(ParamStr(3));
  Failures := 0;

  A := NewEntity(Cls);
  B := NewEntity(Cls);
  D := NewEntity(Cls);
  try
    Fill(A, 1);
    if not A.Save then
      Fail('insert', A.LastError);
    if Pos(',,', ',' + KeyText(A) + ',') > 0 then
      Fail('insert', 'the key was not read back');
    WriteLn('key ', KeyText(A));
    Check(Cls, 'insert', A, 1);

    CopyKeys(A, B);
    if not B.Retrieve(True) then
      Fail('load', B.LastError);
    Fill(B, 2);
    if not B.Save then
      Fail('update', B.LastError);
    Check(Cls, 'update', B, 2);

    { A second row, deleted again; keys the user gives would collide with the first row. }
    if not KeysGiven(D) then
    begin
      Fill(D, 1);
      if not D.Save then
        Fail('insert again', D.LastError);
      if not D.Delete then
        Fail('delete', D.LastError);
      if D.Retrieve(True) then
        Fail('delete', 'the row is still there');
    end;
  finally
    D.Free;
    B.Free;
    A.Free;
  end;
  if Failures > 0 then
    Halt(1);
  WriteLn('done');
end.
