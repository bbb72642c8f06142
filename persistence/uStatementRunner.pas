{ Runs the load, save and delete of persistent objects with the statements of uStatementCriteria
  on ADO connections opened from the data-source settings. Values always travel as bound
  parameters; the literal texts of the statements are for display. An object written to several
  tables is written in one transaction. }
unit uStatementRunner;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Variants, DB, ADODB, uDataPersistent, uDBType, uMultiDBSetting,
  uStatementCriteria;

type
  TStatementRunner = class(TPersistentCriteriaRunner)
  private
    FConnections: TStringList;
    function NewQuery(AObject: TPersistentObject; Stmt: TSqlStatement; const SQL: string): TADOQuery;
    procedure AddExtraWhere(AObject: TPersistentObject; Stmt: TSqlStatement);
    procedure LoadRow(AObject: TPersistentObject; Data: TDataSet; const AOnly: TMetaFieldArray);
    function Execute(AObject: TPersistentObject; Stmt: TSqlStatement; var RecordsAffected: Integer;
      var ErrorText: string): Boolean;
  public
    constructor Create;
    destructor Destroy; override;
    { The open connection of a data source, made on first use from its connection string. }
    function Connection(const AConnName: string): TADOConnection;
    procedure CloseConnections;
    { Gives every parameter of AParams the value Stmt names for it; blobs as bytes. }
    class procedure BindParameters(Stmt: TSqlStatement; AParams: TParameters);
    function Retrieve(AObject: TPersistentObject; var Count: Integer; var ErrorText: string): Boolean; override;
    function RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray; var ErrorText: string): Boolean; override;
    function Insert(AObject: TPersistentObject; var RecordsAffected: Integer; var ErrorText: string): Boolean; override;
    function Update(AObject: TPersistentObject; var RecordsAffected: Integer; var ErrorText: string): Boolean; override;
    function Delete(AObject: TPersistentObject; const AExtraWhere: string; var RecordsAffected: Integer; var ErrorText: string): Boolean; override;
    function FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet; var ErrorText: string): Boolean; override;
    function OpenDataSet(AObject: TPersistentObject; var ErrorText: string): TDataSet; override;
    function ReflectPhysicalSize(AObject: TPersistentObject; var ErrorText: string): Boolean; override;
    function NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64; override;
  end;

implementation

const
  SNoDataSource = 'The data source "%s" is not defined.';
  SNotAdoDataSet = 'FillDataSet needs an ADO data set, not %s.';
  SNoKeyGenerator = 'No key generator is available for %s.';

constructor TStatementRunner.Create;
begin
  inherited Create;
  FConnections := TStringList.Create;
end;

destructor TStatementRunner.Destroy;
begin
  CloseConnections;
  FConnections.Free;
  inherited Destroy;
end;

procedure TStatementRunner.CloseConnections;
var
  I: Integer;
begin
  for I := 0 to FConnections.Count - 1 do
    FConnections.Objects[I].Free;
  FConnections.Clear;
end;

function TStatementRunner.Connection(const AConnName: string): TADOConnection;
var
  I: Integer;
begin
  I := FConnections.IndexOf(AConnName);
  if I >= 0 then
  begin
    Result := TADOConnection(FConnections.Objects[I]);
    Exit;
  end;
  if not DBSetting.ConnExist(AConnName) then
    raise EADOError.CreateFmt(SNoDataSource, [AConnName]);
  Result := TADOConnection.Create(nil);
  try
    Result.LoginPrompt := False;
    Result.ConnectionString := DBSetting.GetConnStrByName(AConnName);
    Result.Open;
  except
    Result.Free;
    raise;
  end;
  FConnections.AddObject(AConnName, Result);
end;

class procedure TStatementRunner.BindParameters(Stmt: TSqlStatement; AParams: TParameters);
var
  I: Integer;
  P: TParameter;
  V: Variant;
  M: TMetaField;
  Bytes: TStringStream;
  Original: Boolean;
begin
  for I := 0 to AParams.Count - 1 do
  begin
    P := AParams[I];
    V := Stmt.ParamValue(P.Name);
    M := Stmt.ParamMember(P.Name, Original);
    if VarIsEmpty(V) or VarIsNull(V) then
    begin
      P.Clear;
      if (M is TBlobF) or (M is TBinaryF) then
        P.DataType := ftBlob;
    end
    else if (M is TBlobF) or (M is TBinaryF) then
    begin
      Bytes := TStringStream.Create(VarToStr(V));
      try
        P.LoadFromStream(Bytes, ftBlob);
      finally
        Bytes.Free;
      end;
    end
    else
      P.Value := V;
  end;
end;

function TStatementRunner.NewQuery(AObject: TPersistentObject; Stmt: TSqlStatement;
  const SQL: string): TADOQuery;
begin
  Result := TADOQuery.Create(nil);
  try
    Result.Connection := Connection(AObject.ConnName);
    Result.SQL.Text := SQL;
    BindParameters(Stmt, Result.Parameters);
  except
    Result.Free;
    raise;
  end;
end;

procedure TStatementRunner.AddExtraWhere(AObject: TPersistentObject; Stmt: TSqlStatement);
var
  I: Integer;
begin
  for I := 0 to AObject.WhereSqlCount - 1 do
    if Trim(AObject.WhereSql(I)) <> '' then
      Stmt.NewWhereCondition.AddString(AObject.WhereSql(I));
end;

{ Takes the current row into the members that were selected (or only AOnly when given) as the
  values last loaded. A NULL column leaves its member empty. }
procedure TStatementRunner.LoadRow(AObject: TPersistentObject; Data: TDataSet;
  const AOnly: TMetaFieldArray);
var
  I, J: Integer;
  M: TMetaField;
  Field: TField;
  Wanted: Boolean;
begin
  for I := 0 to AObject.MemberCount - 1 do
  begin
    M := AObject.Members[I];
    if AOnly <> nil then
    begin
      Wanted := False;
      for J := 0 to High(AOnly) do
        Wanted := Wanted or (AOnly[J] = M);
      if not Wanted then
        Continue;
    end
    else if not M.Visible or M.IsLazyLoad then
      Continue;
    Field := Data.FindField(M.ColumnAlias);
    if Field = nil then
      Continue;
    if Field.IsNull then
      M.AssignOriginal(Unassigned)
    else if (M is TBlobF) or (M is TBinaryF) then
      M.AssignOriginal(TBinaryF.BytesToHexText(Field.AsString))
    else
      M.AssignOriginal(Field.Value);
  end;
end;

function TStatementRunner.Retrieve(AObject: TPersistentObject; var Count: Integer;
  var ErrorText: string): Boolean;
var
  Stmt: TSelectSqlStatement;
  Q: TADOQuery;
begin
  Count := 0;
  Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(AObject);
  try
    AddExtraWhere(AObject, Stmt);
    Q := NewQuery(AObject, Stmt, Stmt.GetSQLStr(True));
    try
      Q.Open;
      Count := Q.RecordCount;
      if Count > 0 then
      begin
        Q.First;
        LoadRow(AObject, Q, nil);
      end;
    finally
      Q.Free;
    end;
  finally
    Stmt.Free;
  end;
  Result := True;
end;

function TStatementRunner.RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray;
  var ErrorText: string): Boolean;
var
  Stmt: TSelectSqlStatement;
  Q: TADOQuery;
  I: Integer;
  Columns, Where: string;
  Key: TMetaField;
begin
  Result := False;
  if (Length(AFields) = 0) or not AObject.HasPrimaryKey or (AObject.TableName = '') then
    Exit;
  { Only AFields are read, from the row the key (as loaded) names. }
  Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(AObject);
  try
    Columns := '';
    for I := 0 to High(AFields) do
    begin
      if I > 0 then
        Columns := Columns + ',';
      Columns := Columns + AFields[I].FullPhysicalName + ' as ' + Stmt.RepairName(AFields[I].ColumnAlias);
    end;
    Where := '';
    for I := 0 to AObject.PrimaryKeyCount - 1 do
    begin
      Key := AObject.PrimaryKeyMembers[I];
      if I > 0 then
        Where := Where + ' and ';
      Where := Where + '(' + Key.FullPhysicalName + '=:Ori_' + Stmt.ParamName(Key) + ')';
    end;
    Q := NewQuery(AObject, Stmt, 'select ' + Columns + #13#10 + 'from ' + AObject.TableName +
      #13#10 + 'where ' + Where);
    try
      Q.Open;
      if Q.RecordCount < 1 then
        Exit;
      LoadRow(AObject, Q, AFields);
      Result := True;
    finally
      Q.Free;
    end;
  finally
    Stmt.Free;
  end;
end;

function TStatementRunner.Execute(AObject: TPersistentObject; Stmt: TSqlStatement;
  var RecordsAffected: Integer; var ErrorText: string): Boolean;
var
  Texts: TStringList;
  Conn: TADOConnection;
  Q: TADOQuery;
  I: Integer;
begin
  RecordsAffected := 0;
  Texts := TStringList.Create;
  try
    Stmt.GetSQLStrings(Texts, True);
    Result := True;
    if Texts.Count = 0 then
      Exit;
    Conn := Connection(AObject.ConnName);
    Conn.BeginTrans;
    try
      for I := 0 to Texts.Count - 1 do
      begin
        Q := NewQuery(AObject, Stmt, Texts[I]);
        try
          Inc(RecordsAffected, Q.ExecSQL);
        finally
          Q.Free;
        end;
      end;
      Conn.CommitTrans;
    except
      on E: Exception do
      begin
        Conn.RollbackTrans;
        RecordsAffected := 0;
        ErrorText := E.Message;
        Result := False;
      end;
    end;
  finally
    Texts.Free;
  end;
end;

function TStatementRunner.Insert(AObject: TPersistentObject; var RecordsAffected: Integer;
  var ErrorText: string): Boolean;
var
  Stmt: TInsertSqlStatement;
  I: Integer;
  M: TMetaField;
  Q: TADOQuery;
  Kind: TDatabaseType;
begin
  Stmt := TInsertSqlStatementFactory.CreateInsertSqlStatement(AObject);
  try
    Result := Execute(AObject, Stmt, RecordsAffected, ErrorText);
  finally
    Stmt.Free;
  end;
  { A key the database generated is read back into its member. }
  if not Result or (RecordsAffected < 1) or not DatabaseTypeOfConn(AObject.ConnName, Kind) or
    (Kind <> SQLite) then
    Exit;
  for I := 0 to AObject.MemberCount - 1 do
  begin
    M := AObject.Members[I];
    if M.IsAutoIncrement and M.IsNull then
    begin
      Q := TADOQuery.Create(nil);
      try
        Q.Connection := Connection(AObject.ConnName);
        Q.SQL.Text := 'select last_insert_rowid() as ID';
        Q.Open;
        M.AssignOriginal(Q.Fields[0].AsLargeInt);
      finally
        Q.Free;
      end;
      Break;
    end;
  end;
end;

function TStatementRunner.Update(AObject: TPersistentObject; var RecordsAffected: Integer;
  var ErrorText: string): Boolean;
var
  Stmt: TUpdateSqlStatement;
begin
  Stmt := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(AObject);
  try
    Result := Execute(AObject, Stmt, RecordsAffected, ErrorText);
  finally
    Stmt.Free;
  end;
end;

function TStatementRunner.Delete(AObject: TPersistentObject; const AExtraWhere: string;
  var RecordsAffected: Integer; var ErrorText: string): Boolean;
var
  Stmt: TDeleteSqlStatement;
begin
  Stmt := TDeleteSqlStatementFactory.CreateDeleteSqlStatement(AObject);
  try
    if AExtraWhere <> '' then
      Stmt.NewWhereCondition.AddString(AExtraWhere);
    AddExtraWhere(AObject, Stmt);
    Result := Execute(AObject, Stmt, RecordsAffected, ErrorText);
  finally
    Stmt.Free;
  end;
end;

function TStatementRunner.FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet;
  var ErrorText: string): Boolean;
var
  Stmt: TSelectSqlStatement;
  Target: TCustomADODataSet;
  I: Integer;
begin
  Result := False;
  if not (ADataSet is TCustomADODataSet) then
  begin
    ErrorText := Format(SNotAdoDataSet, [ADataSet.ClassName]);
    Exit;
  end;
  Target := TCustomADODataSet(ADataSet);
  Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(AObject);
  try
    AddExtraWhere(AObject, Stmt);
    { Rows come in key order unless the object asks for another: without an order a server may
      return an edited row elsewhere, and a grid would then show another row at its place. }
    if not (AObject.Sorted and (AObject.OrderByCount > 0)) then
      for I := 0 to AObject.PrimaryKeyMembers.Count - 1 do
        if I = 0 then
          Stmt.NewOrderByCondition.AddString(AObject.PrimaryKeyMembers[I].FullPhysicalName)
        else
          Stmt.NewOrderByCondition.AddString(',' + AObject.PrimaryKeyMembers[I].FullPhysicalName);
    Target.Close;
    Target.Connection := Connection(AObject.ConnName);
    Target.SQL.Text := Stmt.GetSQLStr(True);
    BindParameters(Stmt, Target.Parameters);
    Target.Open;
    Result := True;
  finally
    Stmt.Free;
  end;
end;

function TStatementRunner.OpenDataSet(AObject: TPersistentObject; var ErrorText: string): TDataSet;
var
  Data: TADODataSet;
begin
  Data := TADODataSet.Create(nil);
  try
    if not FillDataSet(AObject, Data, ErrorText) then
      FreeAndNil(Data);
  except
    Data.Free;
    raise;
  end;
  Result := Data;
end;

function TStatementRunner.ReflectPhysicalSize(AObject: TPersistentObject; var ErrorText: string): Boolean;
var
  Stmt: TSelectSqlStatement;
  Q: TADOQuery;
  I: Integer;
  Field: TField;
begin
  Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(AObject);
  try
    Stmt.NewWhereCondition.AddString('1=2');
    Q := NewQuery(AObject, Stmt, Stmt.GetSQLStr(True));
    try
      Q.Open;
      for I := 0 to AObject.MemberCount - 1 do
      begin
        Field := Q.FindField(AObject.Members[I].ColumnAlias);
        if (Field <> nil) and (Field.DataType in [ftString, ftWideString, ftFixedChar]) then
          AObject.Members[I].PhysicalSize := Field.Size;
      end;
    finally
      Q.Free;
    end;
  finally
    Stmt.Free;
  end;
  Result := True;
end;

function TStatementRunner.NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64;
begin
  raise EADOError.CreateFmt(SNoKeyGenerator, [APhysicalName]);
end;

end.
