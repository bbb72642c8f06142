unit uDBObject;

{ Frame classes: persistent objects whose columns generated code reads and writes as plain typed
  properties (O.Name instead of O.Name.Value). A generated class declares each column as an indexed
  property whose index is the member's position. A column's empty value stands for Null in both
  directions: -1 for numbers, 0 for dates and times, '' for text; a flag reads False when Null and
  stays Null when False is written. Built on the persistence runtime. }

interface

uses
  Classes, SysUtils, Variants, DB, uDataPersistent, uPersistentCriteria;

type
  TDBObject = class(TLookupPersistentObject)
  private
    function MemberNamed(const AName: string): TMetaField;
    function MembersNamed(const ANames: string; var AFields: TMetaFieldArray): Boolean;
    function LoadFields: TMetaFieldArray;
  protected
    function GetBoolProp(Index: Integer): Boolean;
    procedure SetBoolProp(Index: Integer; Value: Boolean);
    function GetIntProp(Index: Integer): Integer;
    procedure SetIntProp(Index: Integer; Value: Integer);
    function GetInt64Prop(Index: Integer): Int64;
    procedure SetInt64Prop(Index: Integer; Value: Int64);
    function GetFloatProp(Index: Integer): Double;
    procedure SetFloatProp(Index: Integer; Value: Double);
    function GetDateProp(Index: Integer): TDateTime;
    procedure SetDateProp(Index: Integer; Value: TDateTime);
    function GetStrProp(Index: Integer): string;
    procedure SetStrProp(Index: Integer; const Value: string);
    function GetStreamProp(Index: Integer): TMemoryStream;
    procedure SetStreamProp(Index: Integer; Value: TMemoryStream);
  public
    { Starts a new record: the values cleared to their defaults, no key, inserted when saved. }
    function New: Boolean; override;
    function IsNew: Boolean;
    { Checks every member; the first failure's text is in LastError. }
    function CheckValid: Boolean; reintroduce; overload;
    function CheckValid(var ErrorInfo: string): Boolean; overload; override;
    { Members are named by their column (or the name set on them). }
    function GetFieldAlias(const AName: string): string;
    function GetFieldWidth(const AName: string): Integer;
    function FieldNullable(const AName: string): Boolean;
    function AutoIncFieldName: string;
    { Loads the row whose named columns (separated by ";") equal the values set on them. }
    function LoadDataByNames(const ANames: string): Boolean;
    function LoadDataByNameValue(const AName: string; const AValue: Variant): Boolean;
    { Loads one column of the current row, a file column left out of the first load. }
    function LoadField(const AName: string): Boolean;
  end;

  { Deletes and saves of several objects in one transaction. It owns the objects it took; a refused
    object stays the caller's. }
  TADODBObjTrans = class(TObject)
  private
    FTrans: TPersistentTrans;
    FLastErrors: string;
  public
    constructor Create;
    destructor Destroy; override;
    function AddDeleteObject(AObject: TPersistentObject): Integer;
    function AddSaveObject(AObject: TPersistentObject): Integer;
    { Runs every task; all or nothing. }
    function Commit: Boolean;
    property LastErrors: string read FLastErrors;
  end;

implementation

{ TDBObject }

function TDBObject.MemberNamed(const AName: string): TMetaField;
begin
  Result := GetMemberByName(AName);
  if Result = nil then
    Result := GetMemberByPhysicalName(AName);
end;

function TDBObject.MembersNamed(const ANames: string; var AFields: TMetaFieldArray): Boolean;
var
  Rest, Name: string;
  P: Integer;
  M: TMetaField;
begin
  Result := False;
  SetLength(AFields, 0);
  Rest := ANames;
  while Rest <> '' do
  begin
    P := Pos(';', Rest);
    if P = 0 then
      P := Length(Rest) + 1;
    Name := Trim(Copy(Rest, 1, P - 1));
    System.Delete(Rest, 1, P);
    if Name = '' then
      Continue;
    M := MemberNamed(Name);
    if M = nil then
    begin
      LastErrorText := Format('%s 没有字段 %s.', [TableName, Name]);
      Exit;
    end;
    SetLength(AFields, Length(AFields) + 1);
    AFields[High(AFields)] := M;
  end;
  Result := Length(AFields) > 0;
end;

function TDBObject.LoadFields: TMetaFieldArray;
var
  I, N: Integer;
begin
  SetLength(Result, MemberCount);
  N := 0;
  for I := 0 to MemberCount - 1 do
    if Members[I].Visible and not Members[I].IsLazyLoad then
    begin
      Result[N] := Members[I];
      Inc(N);
    end;
  SetLength(Result, N);
end;

function TDBObject.GetBoolProp(Index: Integer): Boolean;
begin
  Result := not Members[Index].IsNull and Members[Index].AsBoolean;
end;

procedure TDBObject.SetBoolProp(Index: Integer; Value: Boolean);
var
  M: TMetaField;
begin
  M := Members[Index];
  if M.IsNull then
  begin
    if Value then
      M.AsBoolean := True;
  end
  else if M.AsBoolean <> Value then
    M.AsBoolean := Value;
end;

function TDBObject.GetIntProp(Index: Integer): Integer;
begin
  if Members[Index].IsNull then
    Result := -1
  else
    Result := Members[Index].AsInteger;
end;

procedure TDBObject.SetIntProp(Index: Integer; Value: Integer);
var
  M: TMetaField;
begin
  M := Members[Index];
  if Value = -1 then
  begin
    if not M.IsNull then
      M.ClearValue;
  end
  else if M.IsNull or (M.AsInteger <> Value) then
    M.AsInteger := Value;
end;

function TDBObject.GetInt64Prop(Index: Integer): Int64;
begin
  if Members[Index].IsNull then
    Result := -1
  else
    Result := Members[Index].AsInt64;
end;

procedure TDBObject.SetInt64Prop(Index: Integer; Value: Int64);
var
  M: TMetaField;
begin
  M := Members[Index];
  if Value = -1 then
  begin
    if not M.IsNull then
      M.ClearValue;
  end
  else if M.IsNull or (M.AsInt64 <> Value) then
    M.AsInt64 := Value;
end;

function TDBObject.GetFloatProp(Index: Integer): Double;
begin
  if Members[Index].IsNull then
    Result := -1
  else
    Result := Members[Index].AsFloat;
end;

procedure TDBObject.SetFloatProp(Index: Integer; Value: Double);
var
  M: TMetaField;
begin
  M := Members[Index];
  if Value = -1 then
  begin
    if not M.IsNull then
      M.ClearValue;
  end
  else if M.IsNull or (M.AsFloat <> Value) then
    M.AsFloat := Value;
end;

function TDBObject.GetDateProp(Index: Integer): TDateTime;
begin
  if Members[Index].IsNull then
    Result := 0
  else
    Result := Members[Index].AsDateTime;
end;

procedure TDBObject.SetDateProp(Index: Integer; Value: TDateTime);
var
  M: TMetaField;
begin
  M := Members[Index];
  if Value = 0 then
  begin
    if not M.IsNull then
      M.ClearValue;
  end
  else if M.IsNull or (M.AsDateTime <> Value) then
    M.AsDateTime := Value;
end;

function TDBObject.GetStrProp(Index: Integer): string;
begin
  if Members[Index].IsNull then
    Result := ''
  else
    Result := Members[Index].AsString;
end;

procedure TDBObject.SetStrProp(Index: Integer; const Value: string);
var
  M: TMetaField;
begin
  M := Members[Index];
  if Value = '' then
  begin
    if not M.IsNull then
      M.ClearValue;
  end
  else if M.IsNull or (M.AsString <> Value) then
    M.AsString := Value;
end;

function TDBObject.GetStreamProp(Index: Integer): TMemoryStream;
begin
  Result := (Members[Index] as TBlobF).AsMemoryStream;
end;

{ The member keeps a copy: the caller still owns the stream it passed. nil clears the file. }
procedure TDBObject.SetStreamProp(Index: Integer; Value: TMemoryStream);
var
  Copied: TMemoryStream;
begin
  if Value = nil then
  begin
    Members[Index].ClearValue;
    Exit;
  end;
  Copied := TMemoryStream.Create;
  try
    Value.Position := 0;
    Copied.LoadFromStream(Value);
  except
    Copied.Free;
    raise;
  end;
  (Members[Index] as TBlobF).AsMemoryStream := Copied;
end;

function TDBObject.New: Boolean;
begin
  ClearMemberValues(True);
  SetState(posInserted);
  Result := inherited New;
end;

function TDBObject.IsNew: Boolean;
begin
  Result := Inserted;
end;

function TDBObject.CheckValid: Boolean;
var
  ErrorInfo: string;
begin
  ErrorInfo := '';
  Result := CheckValid(ErrorInfo);
  if not Result then
    LastErrorText := ErrorInfo;
end;

function TDBObject.CheckValid(var ErrorInfo: string): Boolean;
begin
  Result := inherited CheckValid(ErrorInfo);
end;

function TDBObject.GetFieldAlias(const AName: string): string;
var
  M: TMetaField;
begin
  M := MemberNamed(AName);
  if M = nil then
    Result := AName
  else if Trim(M.BizName) <> '' then
    Result := M.BizName
  else
    Result := M.Name;
end;

function TDBObject.GetFieldWidth(const AName: string): Integer;
var
  M: TMetaField;
begin
  M := MemberNamed(AName);
  if M = nil then
    Result := 0
  else
    Result := M.PhysicalLength;
end;

function TDBObject.FieldNullable(const AName: string): Boolean;
var
  M: TMetaField;
begin
  M := MemberNamed(AName);
  Result := (M = nil) or M.IsNullable;
end;

function TDBObject.AutoIncFieldName: string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to MemberCount - 1 do
    if Members[I].IsAutoIncrement then
    begin
      Result := Members[I].Name;
      Exit;
    end;
end;

function TDBObject.LoadDataByNames(const ANames: string): Boolean;
var
  WhereFields: TMetaFieldArray;
begin
  Result := MembersNamed(ANames, WhereFields) and (LoadData(WhereFields, LoadFields) > 0);
end;

function TDBObject.LoadDataByNameValue(const AName: string; const AValue: Variant): Boolean;
var
  M: TMetaField;
begin
  Result := False;
  M := MemberNamed(AName);
  if M = nil then
  begin
    LastErrorText := Format('%s 没有字段 %s.', [TableName, AName]);
    Exit;
  end;
  M.Value := AValue;
  Result := LoadDataByNames(AName);
end;

function TDBObject.LoadField(const AName: string): Boolean;
var
  Fields: TMetaFieldArray;
begin
  Result := MembersNamed(AName, Fields) and (LoadData(nil, Fields) > 0);
end;

{ TADODBObjTrans }

constructor TADODBObjTrans.Create;
begin
  inherited Create;
  FTrans := TPersistentTrans.Create;
end;

destructor TADODBObjTrans.Destroy;
begin
  FTrans.Free;
  inherited Destroy;
end;

function TADODBObjTrans.AddDeleteObject(AObject: TPersistentObject): Integer;
begin
  if not FTrans.InTrans then
    FTrans.BeginTrans;
  Result := FTrans.AddDeleteObject(AObject);
end;

function TADODBObjTrans.AddSaveObject(AObject: TPersistentObject): Integer;
begin
  if not FTrans.InTrans then
    FTrans.BeginTrans;
  Result := FTrans.AddSaveObject(AObject);
end;

function TADODBObjTrans.Commit: Boolean;
begin
  FLastErrors := '';
  if not FTrans.InTrans then
    FTrans.BeginTrans;
  try
    Result := FTrans.CommitTrans;
  except
    on E: Exception do
    begin
      Result := False;
      FLastErrors := E.Message;
    end;
  end;
  if not Result then
  begin
    if FLastErrors = '' then
      FLastErrors := FTrans.LastErrors;
    FTrans.RollbackTrans;
  end;
end;

end.
