{ Runs a generated entity class against a database: two inserts, a load by key, an update and
  a delete, all through the classes of the generated units DB_Classes and DB_Properties.
  Arguments: an SQLite file or a connection string (its kind recognised from it), table name,
  name of a text column. Prints one line per step; exits
  non-zero with a "FAIL" line when a step fails. }
program entity_roundtrip;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  Interfaces, SysUtils, Classes, Variants, uDBType, uMultiDBSetting, uDataPersistent, DB_Classes;

procedure Fail(const Step, Reason: string);
begin
  WriteLn('FAIL ', Step, ': ', Reason);
  Halt(1);
end;

function Bare(const Name: string): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(Name) do
    if not (Name[I] in ['[', ']', '"', '`']) then
      Result := Result + Name[I];
end;

{ The generated class whose table is ATable. }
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

function NewEntity(const AClass: string): TPersistentObject;
begin
  Result := CreatePersistentObjectByClassName(AClass);
  if Result = nil then
    Fail('create', AClass);
end;

function Column(AObject: TPersistentObject; const AName: string): TMetaField;
begin
  Result := AObject.GetMemberByPhysicalName(AName);
  if Result = nil then
    Fail('column', AName);
end;

function Key(AObject: TPersistentObject): TMetaField;
begin
  if AObject.PrimaryKeyCount < 1 then
    Fail('key', AObject.ClassName + ' has no key');
  Result := AObject.PrimaryKeyMembers[0];
end;

var
  Cls, Col, ConnStr: string;
  A, B, C: TPersistentObject;
begin
  if ParamCount < 3 then
    Fail('arguments', 'database table column');
  { DBConfig.xml beside the program may name the data source already, from an earlier run. }
  DBSetting.RemoveDBSetting(DefaultConnName);
  ConnStr := ParamStr(1);
  if Pos('=', ConnStr) = 0 then
    ConnStr := 'Provider=SQLite;Data Source=' + ConnStr;
  DBSetting.AddDBSetting(DefaultConnName, ConnStr, GetDBTypeByConnStr(ConnStr));
  if not RegisterDBPool then
    Fail('RegisterDBPool', DefaultConnName);
  Cls := ClassOfTable(ParamStr(2));
  if Cls = '' then
    Fail('class', 'no class for ' + ParamStr(2));
  Col := ParamStr(3);
  WriteLn('class ', Cls);

  A := NewEntity(Cls);
  B := NewEntity(Cls);
  C := NewEntity(Cls);
  try
    Column(A, Col).Value := 'first';
    if not A.Save then
      Fail('insert first', A.LastError);
    Column(B, Col).Value := 'second';
    if not B.Save then
      Fail('insert second', B.LastError);
    WriteLn('keys ', VarToStr(Key(A).Value), ' ', VarToStr(Key(B).Value));

    Key(C).Value := Key(A).Value;
    if not C.Retrieve(True) then
      Fail('load', C.LastError);
    WriteLn('loaded ', VarToStr(Column(C, Col).Value));

    Column(C, Col).Value := 'changed';
    if not C.Save then
      Fail('update', C.LastError);
    if not B.Delete then
      Fail('delete', B.LastError);
    WriteLn('done');
  finally
    C.Free;
    B.Free;
    A.Free;
  end;
end.
