{ Criteria: the layer that turns one persistent object into database work. Each operation creates
  a short-lived criteria object, builds its SQL with the statement builders, binds the object's
  members to the statement's parameters, runs it on a pooled connection and, for reads, copies the
  row back. A criteria keeps the reason of a failure in LastError.

  TPersistentTrans is a unit of work: it collects objects to save or delete and runs them in one
  transaction per connection name. The first task that fails stops the run and everything is
  rolled back, so a unit of work is stored whole or not at all.

  TADOCriteriaRunner connects persistent objects to this layer; the unit installs it when it
  starts. }
unit uPersistentCriteria;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Variants, DB, ADODB, uDataPersistent, uStatementCriteria, uADOPool, uConst;

const
  { Seconds a read may run; a read never waits without limit. }
  cnstRetrieveTimeout = 60;

type
  TPersistenceOption = (poSave, poRetrieve, poDelete);

  TTransactionItem = record
    PersistenceOption: TPersistenceOption;
    ObjectItem: TPersistentObject;
  end;

  TTransactionADOConnectionItem = record
    Name: WideString;
    Connection: TADOConnection;
  end;

  TPersistentCriteria = class(TObject)
  private
    FPersistentObject: TPersistentObject;
    FDelimiter: string;
    FStatement: TSqlStatement;
    FLastError: string;
    function GetStatement: TSqlStatement;
  protected
    { The statement of this kind of criteria. }
    function CreateStatement: TSqlStatement; virtual;
    { Binds the members to AParams by name, physical name and their "Ori_" forms. }
    procedure BindParameters(AParams: TParameters);
    { Adds the object's extra where texts as conditions joined with "and". }
    procedure AddCustomWhere;
    procedure HandleError(const APrefix: string; E: Exception; AConn: TADOConnection);
  public
    constructor Create(APersistentObject: TPersistentObject); virtual;
    destructor Destroy; override;
    procedure ClearLastError;
    function PrepareSql(WithParam: Boolean): Boolean; virtual;
    procedure SetValueForParam(AParameter: TParameter; AMember: TMetaField;
      AValueType: TValueType); virtual;
    function GetSQLStr(AWithParam: Boolean): string; virtual;
    procedure AddWhereSql(const AWhereSql: string);
    property PersistentObject: TPersistentObject read FPersistentObject;
    property Delimiter: string read FDelimiter write FDelimiter;
    property Statement: TSqlStatement read GetStatement;
    property LastError: string read FLastError write FLastError;
  end;

  TADOPersistentCriteria = class(TPersistentCriteria)
  private
    FADOConn: TADOConnection;
    FADOConnCreatedInner: Boolean;
  public
    destructor Destroy; override;
    { The transaction's connection while gPersistentTrans is in a transaction; otherwise a pooled
      connection with its own transaction, committed when it is handed back. }
    function GetADOConnection: TADOConnection;
    procedure ReturnADOConnection;
  end;

  TRetrieveCriteria = class(TPersistentCriteria)
  private
    FTopRecordCount: Integer;
  protected
    function CreateStatement: TSqlStatement; override;
  public
    constructor Create(APersistentObject: TPersistentObject); override;
    function FillDataSet(var ADataSet: TDataSet; SetBizName: Boolean): Boolean; virtual; abstract;
    function InstanceCount(InstanceIt: Boolean): Integer; virtual; abstract;
    function LoadData(AMemberArrayToSetValue: TMetaFieldArray): Integer; virtual; abstract;
    function Perform: Integer; virtual; abstract;
    function ReflectPhysicalSize: Boolean; virtual; abstract;
    property TopRecordCount: Integer read FTopRecordCount write FTopRecordCount;
  end;

  TADORetrieveCriteria = class(TRetrieveCriteria)
  private
    FADOConn: TADOConnection;
    FAdoQuery: TADOQuery;
  public
    destructor Destroy; override;
    function ADOQueryReady: Boolean;
    procedure ReturnADOQuery;
    function FillDataSet(var ADataSet: TDataSet; SetBizName: Boolean): Boolean; override;
    function InstanceCount(InstanceIt: Boolean): Integer; override;
    function LoadData(AMemberArrayToSetValue: TMetaFieldArray): Integer; override;
    function Perform: Integer; override;
    function ReflectPhysicalSize: Boolean; override;
    function SetValueForMember(var AMember: TMetaField): Boolean; virtual;
    { The number of matching rows; members are filled only when exactly one row matches. 0 when
      the query could not run or filling the members failed. }
    function SetValuesForPersistentObject(AMemberArrayToSetValue: TMetaFieldArray;
      NilIsAll: Boolean): Integer; virtual;
  end;

  TInsertCriteria = class(TADOPersistentCriteria)
  protected
    function CreateStatement: TSqlStatement; override;
  public
    function Perform(var AffectRecords: Integer): Boolean; virtual; abstract;
  end;

  TUpdateCriteria = class(TADOPersistentCriteria)
  protected
    function CreateStatement: TSqlStatement; override;
  public
    function Perform(var AffectRecords: Integer): Boolean; virtual; abstract;
  end;

  TDeleteCriteria = class(TADOPersistentCriteria)
  protected
    function CreateStatement: TSqlStatement; override;
  public
    function Perform: Integer; virtual; abstract;
  end;

  TADOInsertCriteria = class(TInsertCriteria)
  private
    FADOCmd: TADOCommand;
    FAdoQuery: TADOQuery;
    function Perform1(var AffectRecords: Integer): Boolean;
    function Perform2(var AffectRecords: Integer): Boolean;
    function HasAutoIncrement: Boolean;
  public
    destructor Destroy; override;
    { Fills unassigned keys (GUID, identifier generator, the entity's default) and gives other
      unassigned members the defaults the entity declares. }
    function PrepareSql(WithParam: Boolean): Boolean; override;
    function GetSQLStr(AWithParam: Boolean): string; override;
    function Perform(var AffectRecords: Integer): Boolean; override;
  end;

  TADOUpdateCriteria = class(TUpdateCriteria)
  private
    FADOCmd: TADOCommand;
  public
    destructor Destroy; override;
    function GetSQLStr(AWithParam: Boolean): string; override;
    function Perform(var AffectRecords: Integer): Boolean; override;
  end;

  TADODeleteCriteria = class(TDeleteCriteria)
  private
    FADOCmd: TADOCommand;
  public
    destructor Destroy; override;
    function GetSQLStr(AWithParam: Boolean): string; override;
    function Perform: Integer; override;
  end;

  TRetrieveCriteriaFactory = class(TObject)
  public
    class function CreateRetrieveCriteria(APersistentObject: TPersistentObject): TRetrieveCriteria;
  end;

  TInsertCriteriaFactory = class(TObject)
  public
    class function CreateInsertCriteria(APersistentObject: TPersistentObject): TInsertCriteria;
  end;

  TUpdateCriteriaFactory = class(TObject)
  public
    class function CreateUpdateCriteria(APersistentObject: TPersistentObject): TUpdateCriteria;
  end;

  TDeleteCriteriaFactory = class(TObject)
  public
    class function CreateDeleteCriteria(APersistentObject: TPersistentObject): TDeleteCriteria;
  end;

  TPersistentCriteriaFactory = class(TObject)
  public
    class function NewInstance: TObject; override;
    procedure FreeInstance; override;
    { Retrieve, insert, update or delete by the object's state. }
    function CreatePersistentCriteria(APersistentObject: TPersistentObject): TPersistentCriteria;
  end;

  TPersistentTrans = class(TObject)
  private
    FTasks: array of TTransactionItem;
    FADOConns: array of TTransactionADOConnectionItem;
    FInTrans: Boolean;
    FCheckInstanceExist: Boolean;
    FFailed: Boolean;
    function GetLastErrors: string;
    function GetObjectCount: Integer;
    function AddTask(AOption: TPersistenceOption; ATask: TPersistentObject): Integer;
    procedure ReturnADOConn;
    procedure RollbackConnections;
  public
    destructor Destroy; override;
    procedure BeginTrans;
    function AddSaveObject(ATask: TPersistentObject): Integer;
    function AddDeleteObject(ATask: TPersistentObject): Integer;
    { Runs the tasks in one transaction per connection. True: all committed. False: the first
      failing task stopped the run and every connection was rolled back; InTrans stays set until
      RollbackTrans. }
    function CommitTrans: Boolean;
    procedure RollbackTrans;
    procedure ClearObjects;
    function GetADOConn(APersistentObject: TPersistentObject): TADOConnection;
    { A criteria reports here that a statement failed on a transaction connection. }
    procedure MarkFailed;
    property InTrans: Boolean read FInTrans;
    property LastErrors: string read GetLastErrors;
    property ObjectCount: Integer read GetObjectCount;
    property CheckExistBeforeDelete: Boolean read FCheckInstanceExist write FCheckInstanceExist;
  end;

  { Persistent objects reach the database through these criteria. }
  TADOCriteriaRunner = class(TPersistentCriteriaRunner)
  public
    function Retrieve(AObject: TPersistentObject; var Count: Integer;
      var ErrorText: string): Boolean; override;
    function RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray;
      var ErrorText: string): Boolean; override;
    function Insert(AObject: TPersistentObject; var RecordsAffected: Integer;
      var ErrorText: string): Boolean; override;
    function Update(AObject: TPersistentObject; var RecordsAffected: Integer;
      var ErrorText: string): Boolean; override;
    function Delete(AObject: TPersistentObject; const AExtraWhere: string;
      var RecordsAffected: Integer; var ErrorText: string): Boolean; override;
    function FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet;
      var ErrorText: string): Boolean; override;
    function OpenDataSet(AObject: TPersistentObject; var ErrorText: string): TDataSet; override;
    function ReflectPhysicalSize(AObject: TPersistentObject; var ErrorText: string): Boolean; override;
    function NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64; override;
  end;

function gPersistentTrans: TPersistentTrans;

implementation

uses
  uDBAdapters, uOIDGenerator, uOIDGeneratorHiLo, uExceptionUtil;

const
  CRLF = #13#10;

var
  FPersistentTrans: TPersistentTrans = nil;
  FPersistentCriteriaFactory: TPersistentCriteriaFactory = nil;
  FCriteriaRunner: TADOCriteriaRunner = nil;

function gPersistentTrans: TPersistentTrans;
begin
  if FPersistentTrans = nil then
    FPersistentTrans := TPersistentTrans.Create;
  Result := FPersistentTrans;
end;

{ TPersistentCriteria }

constructor TPersistentCriteria.Create(APersistentObject: TPersistentObject);
begin
  inherited Create;
  FPersistentObject := APersistentObject;
  FDelimiter := ';';
end;

destructor TPersistentCriteria.Destroy;
begin
  FStatement.Free;
  inherited Destroy;
end;

function TPersistentCriteria.CreateStatement: TSqlStatement;
begin
  Result := TSqlStatementFactory.CreateSqlStatement(FPersistentObject);
end;

function TPersistentCriteria.GetStatement: TSqlStatement;
begin
  if FStatement = nil then
  begin
    if FPersistentObject = nil then
      raise Exception.CreateFmt('TPersistentCriteria.GetStatement %s:FPersistentObject',
        [sWantPersistentObject]);
    FStatement := CreateStatement;
  end;
  Result := FStatement;
end;

procedure TPersistentCriteria.ClearLastError;
begin
  FLastError := '';
end;

function TPersistentCriteria.PrepareSql(WithParam: Boolean): Boolean;
begin
  Result := True;
end;

function TPersistentCriteria.GetSQLStr(AWithParam: Boolean): string;
begin
  ClearLastError;
  Result := '';
  if not PrepareSql(False) then
    FLastError := sNoCondition
  else
    Result := Statement.GetSQLStr(AWithParam);
end;

procedure TPersistentCriteria.AddWhereSql(const AWhereSql: string);
begin
  Statement.NewWhereCondition.AddString(AWhereSql);
end;

procedure TPersistentCriteria.AddCustomWhere;
var
  I: Integer;
begin
  for I := 0 to FPersistentObject.WhereSqlCount - 1 do
    if Trim(FPersistentObject.WhereSql(I)) <> '' then
      AddWhereSql(FPersistentObject.WhereSql(I));
end;

procedure LoadParamBytes(AParameter: TParameter; const Bytes: string);
var
  S: TStringStream;
begin
  S := TStringStream.Create(Bytes);
  try
    AParameter.LoadFromStream(S, ftBlob);
  finally
    S.Free;
  end;
end;

function StreamBytes(S: TStream): string;
begin
  SetLength(Result, S.Size);
  if S.Size > 0 then
  begin
    S.Position := 0;
    S.ReadBuffer(Result[1], S.Size);
  end;
end;

procedure TPersistentCriteria.SetValueForParam(AParameter: TParameter; AMember: TMetaField;
  AValueType: TValueType);
var
  V: Variant;
  Bytes: string;
begin
  if (AParameter = nil) or (AMember = nil) then
    Exit;
  if AMember is TBlobF then
  begin
    { An empty blob is the runtime's Null, and the column takes NULL. }
    if (AValueType <> vtOriginal) and AMember.IsNull then
    begin
      AParameter.Value := Null;
      AParameter.DataType := ftBlob;
    end
    else if AValueType = vtOriginal then
      LoadParamBytes(AParameter, StreamBytes(TBlobF(AMember).OriginalStream))
    else
      LoadParamBytes(AParameter, TBlobF(AMember).Bytes);
    Exit;
  end;
  if AMember is TBinaryF then
  begin
    { A binary member's value is hexadecimal text; the column receives the bytes. }
    if AValueType = vtOriginal then
    begin
      V := AMember.OriginalValue;
      if VarIsEmpty(V) or VarIsNull(V) or not TBinaryF.HexTextToBytes(VarToStr(V), Bytes) then
        V := Null;
    end
    else if AMember.IsNull then
      V := Null
    else
      Bytes := AMember.AsString;
    if VarIsNull(V) then
    begin
      AParameter.Value := Null;
      AParameter.DataType := ftBlob;
    end
    else
      LoadParamBytes(AParameter, Bytes);
    Exit;
  end;
  if AValueType = vtOriginal then
    V := AMember.OriginalValue
  else if FStatement <> nil then
    { The statement knows match patterns ("like" values) of its own parameters. }
    V := FStatement.ParamValue(AParameter.Name)
  else
    V := AMember.Value;
  { A member set to Null stays Null here, not its class's built-in default. }
  if (AValueType <> vtOriginal) and VarIsNull(V) and not VarIsEmpty(AMember.RawValue) and
    not VarIsNull(AMember.RawValue) then
    V := AMember.Value;
  if VarIsEmpty(V) or VarIsNull(V) then
    AParameter.Value := Null
  else
  begin
    AParameter.Value := V;
    { The column's kind, not the variant's: a date column is written as a date. }
    if AMember is TDateF then
      AParameter.DataType := ftDate
    else if AMember is TTimeF then
      AParameter.DataType := ftTime
    else if AMember is TDateTimeF then
      AParameter.DataType := ftDateTime;
  end;
end;

procedure TPersistentCriteria.BindParameters(AParams: TParameters);
var
  Left, I: Integer;
  M: TMetaField;
  P: TParameter;
begin
  Left := AParams.Count;
  if Left = 0 then
    Exit;
  for I := 0 to FPersistentObject.MemberCount - 1 do
  begin
    M := FPersistentObject.Members[I];
    { The statement names a member's parameter after the member, made safe for SQL; the
      member's name and column name are tried next. }
    P := AParams.FindParam(Statement.ParamName(M));
    if P = nil then
      P := AParams.FindParam(M.Name);
    if P = nil then
      P := AParams.FindParam(M.PhysicalName);
    if P <> nil then
    begin
      SetValueForParam(P, M, vtNew);
      if Left = 1 then
        Exit;
      Dec(Left);
    end;
    P := AParams.FindParam('Ori_' + Statement.ParamName(M));
    if P = nil then
      P := AParams.FindParam('Ori_' + M.Name);
    if P = nil then
      P := AParams.FindParam('Ori_' + M.PhysicalName);
    if P = nil then
      Continue;
    SetValueForParam(P, M, vtOriginal);
    if Left = 1 then
      Exit;
    Dec(Left);
  end;
end;

procedure TPersistentCriteria.HandleError(const APrefix: string; E: Exception;
  AConn: TADOConnection);
begin
  FLastError := APrefix + E.Message;
  if (AConn <> nil) and AConn.InTransaction then
  try
    AConn.RollbackTrans;
  except
  end;
  if gPersistentTrans.InTrans then
    gPersistentTrans.MarkFailed;
  ExceptionMsg.ShowMsg(E);
end;

{ TADOPersistentCriteria }

destructor TADOPersistentCriteria.Destroy;
begin
  ReturnADOConnection;
  inherited Destroy;
end;

function TADOPersistentCriteria.GetADOConnection: TADOConnection;
begin
  if FADOConn = nil then
  begin
    if gPersistentTrans.InTrans then
      FADOConn := gPersistentTrans.GetADOConn(FPersistentObject)
    else
    begin
      FADOConnCreatedInner := True;
      FADOConn := ConnPoolManager.GetADOCon(FPersistentObject.ConnName, True);
      if FADOConn <> nil then
        FADOConn.BeginTrans;
    end;
  end;
  Result := FADOConn;
end;

procedure TADOPersistentCriteria.ReturnADOConnection;
begin
  if (FADOConn <> nil) and FADOConnCreatedInner then
  begin
    try
      if FADOConn.InTransaction then
        FADOConn.CommitTrans;
    except
      on E: Exception do
      begin
        FLastError := E.Message;
        if FADOConn.InTransaction then
          FADOConn.RollbackTrans;
      end;
    end;
    ConnPoolManager.ReturnADOCon(FPersistentObject.ConnName, FADOConn);
  end;
  FADOConn := nil;
  FADOConnCreatedInner := False;
end;

{ TRetrieveCriteria }

constructor TRetrieveCriteria.Create(APersistentObject: TPersistentObject);
begin
  inherited Create(APersistentObject);
  FTopRecordCount := -1;
end;

function TRetrieveCriteria.CreateStatement: TSqlStatement;
begin
  Result := TSelectSqlStatementFactory.CreateSelectSqlStatement(FPersistentObject);
end;

{ TADORetrieveCriteria }

destructor TADORetrieveCriteria.Destroy;
begin
  ReturnADOQuery;
  inherited Destroy;
end;

function TADORetrieveCriteria.ADOQueryReady: Boolean;
begin
  ClearLastError;
  FAdoQuery := AdoQueryPool.GetAdoQuery(3000, False);
  FADOConn := ConnPoolManager.GetADOCon(FPersistentObject.ConnName, True);
  Result := (FAdoQuery <> nil) and (FADOConn <> nil);
  if Result then
  begin
    FAdoQuery.Close;
    FAdoQuery.Connection := FADOConn;
    Exit;
  end;
  if FAdoQuery = nil then
    FLastError := sNoFreeQuery;
  if FADOConn = nil then
    FLastError := sNoFreeConnection;
  ReturnADOQuery;
end;

procedure TADORetrieveCriteria.ReturnADOQuery;
begin
  if FAdoQuery <> nil then
    AdoQueryPool.ReturnAdoQuery(FAdoQuery);
  if FADOConn <> nil then
    ConnPoolManager.ReturnADOCon(FPersistentObject.ConnName, FADOConn);
  FAdoQuery := nil;
  FADOConn := nil;
end;

function TADORetrieveCriteria.SetValueForMember(var AMember: TMetaField): Boolean;
var
  F: TField;
begin
  F := FAdoQuery.FindField(AMember.Name);
  if F = nil then
    F := FAdoQuery.FindField(AMember.PhysicalName);
  Result := F <> nil;
  if not Result then
    Exit;
  { A NULL column empties the member: the object shows what the row holds. }
  if F.IsNull then
    AMember.AssignOriginal(Unassigned)
  else if (AMember is TBlobF) or (AMember is TBinaryF) then
    AMember.AssignOriginal(TBinaryF.BytesToHexText(F.AsString))
  else
    AMember.AssignOriginal(F.Value);
end;

function TADORetrieveCriteria.SetValuesForPersistentObject(
  AMemberArrayToSetValue: TMetaFieldArray; NilIsAll: Boolean): Integer;
var
  SQL: string;
  FieldsLeft, I: Integer;
  Members: TMetaFieldArray;
  M: TMetaField;
begin
  Result := 0;
  ClearLastError;
  SQL := Trim(Statement.GetSQLStr(True));
  if SQL = '' then
  begin
    FLastError := sCantGenerateSql;
    Exit;
  end;
  if not ADOQueryReady then
    Exit;
  try
    try
      FAdoQuery.Close;
      FAdoQuery.CommandTimeout := cnstRetrieveTimeout;
      FAdoQuery.SQL.Text := SQL;
      BindParameters(FAdoQuery.Parameters);
      FAdoQuery.Open;
      Result := FAdoQuery.RecordCount;
      if Result = 1 then
      begin
        FieldsLeft := FAdoQuery.FieldCount;
        if Length(AMemberArrayToSetValue) > 0 then
          Members := AMemberArrayToSetValue
        else if NilIsAll then
        begin
          SetLength(Members, FPersistentObject.MemberCount);
          for I := 0 to FPersistentObject.MemberCount - 1 do
            Members[I] := FPersistentObject.Members[I];
        end
        else
        begin
          Members := nil;
          FLastError := sNoMemberToSetValue;
        end;
        for I := 0 to High(Members) do
        begin
          M := Members[I];
          if SetValueForMember(M) then
          begin
            Dec(FieldsLeft);
            if FieldsLeft = 0 then
              Break;
          end;
        end;
      end
      else if Result > 1 then
        FLastError := sObjectMany
      else
        FLastError := sDataNotExist;
    except
      on E: Exception do
      begin
        { Members may be half filled: the object is not reported as loaded. }
        Result := 0;
        HandleError('TADORetrieveCriteria.SetValuesForPersistentObject:', E, nil);
      end;
    end;
  finally
    ReturnADOQuery;
  end;
end;

function TADORetrieveCriteria.Perform: Integer;
begin
  ClearLastError;
  if PrepareSql(True) then
    Result := SetValuesForPersistentObject(nil, True)
  else
  begin
    FLastError := sNoCondition;
    Result := 0;
  end;
end;

function TADORetrieveCriteria.LoadData(AMemberArrayToSetValue: TMetaFieldArray): Integer;
begin
  ClearLastError;
  Result := SetValuesForPersistentObject(AMemberArrayToSetValue, True);
end;

function TADORetrieveCriteria.InstanceCount(InstanceIt: Boolean): Integer;
begin
  if InstanceIt then
  begin
    Result := LoadData(nil);
    Exit;
  end;
  ClearLastError;
  Statement.ClearColumnsConditions;
  Statement.NewColumnsCondition.AddString('1');
  Result := SetValuesForPersistentObject(nil, False);
end;

function TADORetrieveCriteria.FillDataSet(var ADataSet: TDataSet; SetBizName: Boolean): Boolean;
var
  SQL: string;
  I: Integer;
  M: TMetaField;
  F: TField;
begin
  ClearLastError;
  Result := False;
  SQL := Trim(GetSQLStr(False));
  if SQL = '' then
    Exit;
  if not gDBAdapter(FPersistentObject.ConnName).OpenSQL(SQL, ADataSet, FLastError) then
    Exit;
  if SetBizName then
    for I := 0 to FPersistentObject.MemberCount - 1 do
    begin
      M := FPersistentObject.Members[I];
      F := ADataSet.FindField(M.Name);
      if F = nil then
        Continue;
      if M.BizName <> '' then
        F.DisplayLabel := M.BizName;
      F.DisplayWidth := M.DisplayWidth;
      F.Visible := M.Visible;
    end;
  Result := True;
end;

function TADORetrieveCriteria.ReflectPhysicalSize: Boolean;
var
  SQL, Name: string;
  I: Integer;
  F: TField;
begin
  ClearLastError;
  Result := False;
  Statement.ClearWhereConditions;
  Statement.NewWhereCondition.AddString('1=2');
  SQL := Trim(Statement.GetSQLStr(False));
  if (SQL = '') or not ADOQueryReady then
    Exit;
  try
    try
      FAdoQuery.Close;
      FAdoQuery.CommandTimeout := cnstRetrieveTimeout;
      FAdoQuery.SQL.Text := SQL;
      FAdoQuery.Open;
      for I := 0 to FPersistentObject.MemberCount - 1 do
      begin
        if FPersistentObject.Members[I].AliasName <> '' then
          Name := FPersistentObject.Members[I].AliasName
        else
          Name := FPersistentObject.Members[I].Name;
        F := FAdoQuery.FindField(Name);
        Result := F <> nil;
        if Result and (F.DataType in [ftString, ftWideString, ftFixedChar]) then
          FPersistentObject.Members[I].PhysicalSize := F.Size;
      end;
    except
      on E: Exception do
      begin
        Result := False;
        HandleError('TADORetrieveCriteria.ReflectPhysicalSize:', E, nil);
      end;
    end;
  finally
    ReturnADOQuery;
  end;
end;

{ TInsertCriteria, TUpdateCriteria, TDeleteCriteria }

function TInsertCriteria.CreateStatement: TSqlStatement;
begin
  Result := TInsertSqlStatementFactory.CreateInsertSqlStatement(FPersistentObject);
end;

function TUpdateCriteria.CreateStatement: TSqlStatement;
begin
  Result := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(FPersistentObject);
end;

function TDeleteCriteria.CreateStatement: TSqlStatement;
begin
  Result := TDeleteSqlStatementFactory.CreateDeleteSqlStatement(FPersistentObject);
end;

function JoinStatements(AList: TStrings): string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to AList.Count - 1 do
    Result := Result + AList[I] + CRLF;
end;

function IsBlankValue(const V: Variant): Boolean;
begin
  Result := VarIsEmpty(V) or VarIsNull(V);
end;

{ The default the entity gave the member, without the member class's built-in one (an empty
  number or date is not stored as 0). }
function StoredDefault(AMember: TMetaField): Variant;
var
  BuiltIn: Boolean;
begin
  BuiltIn := AMember.DefaultValueBuiltIn;
  AMember.DefaultValueBuiltIn := False;
  try
    Result := AMember.DefaultValue;
  finally
    AMember.DefaultValueBuiltIn := BuiltIn;
  end;
end;

{ The next identifier for a key column, from the object's own data source; <= 0 when none. A
  sequence begun now starts above the keys the table holds already. }
function DrawOID(AObject: TPersistentObject; const APhysicalName: string): Int64;
var
  Gen: TOIDGeneratorAbs;
  M: TMetaField;
  Floor: string;
begin
  Gen := gOIDGeneratorFactory.CreateInstance;
  if Gen = nil then
  begin
    Result := 0;
    Exit;
  end;
  Floor := '';
  M := AObject.GetMemberByPhysicalName(APhysicalName);
  if (M <> nil) and (Trim(AObject.TableName) <> '') then
    Floor := 'select max(' + M.FullPhysicalName + ') from ' + AObject.TableName;
  Result := Gen.NewOID(APhysicalName, AObject.ConnName, Floor);
end;

{ TADOInsertCriteria }

destructor TADOInsertCriteria.Destroy;
begin
  ReturnADOConnection;
  FADOCmd.Free;
  FAdoQuery.Free;
  inherited Destroy;
end;

function TADOInsertCriteria.HasAutoIncrement: Boolean;
var
  I: Integer;
begin
  Result := False;
  for I := 0 to FPersistentObject.MemberCount - 1 do
    if FPersistentObject.Members[I].IsAutoIncrement then
    begin
      Result := True;
      Exit;
    end;
end;

function TADOInsertCriteria.GetSQLStr(AWithParam: Boolean): string;
var
  L: TStringList;
begin
  ClearLastError;
  Result := '';
  L := TStringList.Create;
  try
    if HasAutoIncrement then
      Statement.GetSelectSQLStrings(L, AWithParam)
    else
      Statement.GetSQLStrings(L, AWithParam);
    if L.Count < 1 then
      FLastError := sCantGenerateSql
    else
      Result := JoinStatements(L);
  finally
    L.Free;
  end;
end;

function TADOInsertCriteria.PrepareSql(WithParam: Boolean): Boolean;
var
  I: Integer;
  M: TMetaField;
  G: TGUID;
  N: Int64;
begin
  ClearLastError;
  Result := False;
  if FPersistentObject = nil then
  begin
    FLastError := sWantPersistentObject;
    Exit;
  end;
  for I := 0 to FPersistentObject.MemberCount - 1 do
  begin
    M := FPersistentObject.Members[I];
    if M is TBlobF then
      Continue;
    if M.IsPrimaryKey and VarIsEmpty(M.RawValue) and not M.IsAutoIncrement then
    begin
      if M.IsGUID or (M.PrimaryKeyCreateWay = CreateToGuid) then
      begin
        CreateGUID(G);
        M.Value := GUIDToString(G);
      end
      else if M.PrimaryKeyCreateWay = CreateByOID then
      begin
        if M.IsNull then
        begin
          N := DrawOID(FPersistentObject, M.PhysicalName);
          if N <= 0 then
          begin
            FLastError := Format(sWantPropertyValueFmt, [M.BizName]);
            Exit;
          end;
          if M is TNumericF then
            M.AsInt64 := N
          else if M is TStringF then
            M.Value := IntToStr(N);
        end;
      end
      else if not IsBlankValue(StoredDefault(M)) then
        M.Value := StoredDefault(M);
    end
    else if VarIsEmpty(M.RawValue) and not IsBlankValue(StoredDefault(M)) then
      M.Value := StoredDefault(M);
  end;
  Result := True;
end;

function TADOInsertCriteria.Perform(var AffectRecords: Integer): Boolean;
begin
  ClearLastError;
  if HasAutoIncrement then
    Result := Perform2(AffectRecords)
  else
    Result := Perform1(AffectRecords);
end;

function TADOInsertCriteria.Perform1(var AffectRecords: Integer): Boolean;
var
  L: TStringList;
  I, N: Integer;
begin
  AffectRecords := 0;
  Result := False;
  if FPersistentObject = nil then
  begin
    FLastError := sWantPersistentObject;
    Exit;
  end;
  if not PrepareSql(True) then
  begin
    if FLastError = '' then
      FLastError := sNoCondition;
    Exit;
  end;
  L := TStringList.Create;
  try
    if FADOCmd = nil then
      FADOCmd := TADOCommand.Create(nil);
    if FADOCmd.Connection = nil then
      FADOCmd.Connection := GetADOConnection;
    if FADOCmd.Connection = nil then
    begin
      FLastError := sNoFreeConnection;
      Exit;
    end;
    FADOCmd.CommandTimeout := cnstRetrieveTimeout;
    if Statement.GetSQLStrings(L, True) < 1 then
      FLastError := sCantGenerateSql;
    for I := 0 to L.Count - 1 do
    try
      FADOCmd.CommandText := L[I];
      BindParameters(FADOCmd.Parameters);
      N := 0;
      FADOCmd.Execute(N, Null);
      Inc(AffectRecords, N);
      Result := True;
    except
      on E: Exception do
      begin
        Result := False;
        HandleError('TADOInsertCriteria.Perform1:', E, FADOCmd.Connection);
        Break;
      end;
    end;
  finally
    if FADOCmd <> nil then
      FADOCmd.Connection := nil;
    ReturnADOConnection;
    L.Free;
  end;
end;

function TADOInsertCriteria.Perform2(var AffectRecords: Integer): Boolean;
var
  L: TStringList;
  I, J: Integer;
  M: TMetaField;
  F: TField;
  Conn: TADOConnection;
  S: TStringStream;
begin
  AffectRecords := 0;
  Result := False;
  if FPersistentObject = nil then
  begin
    FLastError := sWantPersistentObject;
    Exit;
  end;
  if not PrepareSql(True) then
  begin
    if FLastError = '' then
      FLastError := sNoCondition;
    Exit;
  end;
  L := TStringList.Create;
  try
    if FAdoQuery = nil then
      FAdoQuery := TADOQuery.Create(nil);
    Conn := GetADOConnection;
    if Conn = nil then
    begin
      FLastError := sNoFreeConnection;
      Exit;
    end;
    FAdoQuery.Connection := Conn;
    FAdoQuery.CommandTimeout := cnstRetrieveTimeout;
    if Statement.GetSelectSQLStrings(L, True) < 1 then
      FLastError := sCantGenerateSql;
    for I := 0 to L.Count - 1 do
    begin
      try
        FAdoQuery.Close;
        FAdoQuery.SQL.Text := L[I];
        BindParameters(FAdoQuery.Parameters);
        FAdoQuery.Open;
      except
        on E: Exception do
        begin
          HandleError('TADOInsertCriteria.Perform2:', E, Conn);
          Result := False;
          Break;
        end;
      end;
      try
        FAdoQuery.Append;
        for J := 0 to FPersistentObject.MemberCount - 1 do
        begin
          M := FPersistentObject.Members[J];
          F := FAdoQuery.FindField(M.PhysicalName);
          if (F = nil) or not M.Modified then
            Continue;
          if M is TBlobF then
          begin
            S := TStringStream.Create(TBlobF(M).Bytes);
            try
              TBlobField(F).LoadFromStream(S);
            finally
              S.Free;
            end;
          end
          else if IsBlankValue(M.RawValue) then
            { An explicit Null stays Null, never the member class's built-in default. }
            Continue
          else if F.IsNull and not F.ReadOnly then
          begin
            if M is TBinaryF then
              F.AsString := M.AsString
            else
              F.Value := M.Value;
          end;
        end;
        FAdoQuery.Post;
{$IFNDEF FPC}
        FAdoQuery.UpdateBatch(arAll);
{$ENDIF}
        { Identity and default values come back from the stored row. }
        for J := FPersistentObject.MemberCount - 1 downto 0 do
        begin
          M := FPersistentObject.Members[J];
          F := FAdoQuery.FindField(M.PhysicalName);
          if F = nil then
            Continue;
          if F.IsNull then
            M.AssignOriginal(Unassigned)
          else if (M is TBlobF) or (M is TBinaryF) then
            M.AssignOriginal(TBinaryF.BytesToHexText(F.AsString))
          else
            M.AssignOriginal(F.Value);
        end;
        Inc(AffectRecords);
        Result := True;
      except
        on E: Exception do
        begin
          Result := False;
          HandleError('TADOInsertCriteria.Perform2:', E, Conn);
          Break;
        end;
      end;
    end;
  finally
    if FAdoQuery <> nil then
    begin
      FAdoQuery.Close;
      FAdoQuery.Connection := nil;
    end;
    ReturnADOConnection;
    L.Free;
  end;
end;

{ Runs every statement of the criteria's statement on a command; the result is the rows the last
  statement reported, or -1 when a statement failed. }
function ExecuteStatements(ACriteria: TADOPersistentCriteria; var ACmd: TADOCommand;
  const APrefix: string; var ATotal: Integer): Integer;
var
  L: TStringList;
  I, N: Integer;
begin
  Result := 0;
  ATotal := 0;
  L := TStringList.Create;
  try
    if ACmd = nil then
      ACmd := TADOCommand.Create(nil);
    if ACmd.Connection = nil then
      ACmd.Connection := ACriteria.GetADOConnection;
    if ACmd.Connection = nil then
    begin
      ACriteria.LastError := sNoFreeConnection;
      Result := -1;
      Exit;
    end;
    ACmd.CommandTimeout := cnstRetrieveTimeout;
    if ACriteria.Statement.GetSQLStrings(L, True) < 1 then
    begin
      ACriteria.LastError := sCantGenerateSql;
      Result := -1;
    end;
    for I := 0 to L.Count - 1 do
    try
      ACmd.CommandText := L[I];
      ACriteria.BindParameters(ACmd.Parameters);
      N := 0;
      ACmd.Execute(N, Null);
      Inc(ATotal, N);
      Result := N;
    except
      on E: Exception do
      begin
        ACriteria.HandleError(APrefix, E, ACmd.Connection);
        Result := -1;
        Break;
      end;
    end;
  finally
    ACmd.Connection := nil;
    ACriteria.ReturnADOConnection;
    L.Free;
  end;
end;

{ TADOUpdateCriteria }

destructor TADOUpdateCriteria.Destroy;
begin
  ReturnADOConnection;
  FADOCmd.Free;
  inherited Destroy;
end;

function TADOUpdateCriteria.GetSQLStr(AWithParam: Boolean): string;
var
  L: TStringList;
begin
  ClearLastError;
  Result := '';
  L := TStringList.Create;
  try
    if Statement.GetSQLStrings(L, AWithParam) < 1 then
      FLastError := sCantGenerateSql
    else
      Result := JoinStatements(L);
  finally
    L.Free;
  end;
end;

function TADOUpdateCriteria.Perform(var AffectRecords: Integer): Boolean;
begin
  ClearLastError;
  AffectRecords := 0;
  Result := False;
  if not PrepareSql(True) then
  begin
    FLastError := sNoCondition;
    Exit;
  end;
  AddCustomWhere;
  Result := ExecuteStatements(Self, FADOCmd, 'TADOUpdateCriteria.Perform1:', AffectRecords) >= 0;
  if not Result then
    AffectRecords := 0;
end;

{ TADODeleteCriteria }

destructor TADODeleteCriteria.Destroy;
begin
  ReturnADOConnection;
  FADOCmd.Free;
  inherited Destroy;
end;

function TADODeleteCriteria.GetSQLStr(AWithParam: Boolean): string;
var
  L: TStringList;
begin
  ClearLastError;
  Result := '';
  L := TStringList.Create;
  try
    if Statement.GetSQLStrings(L, AWithParam) < 1 then
      FLastError := sCantGenerateSql
    else
      Result := JoinStatements(L);
  finally
    L.Free;
  end;
end;

function TADODeleteCriteria.Perform: Integer;
var
  Total: Integer;
begin
  ClearLastError;
  AddCustomWhere;
  Result := ExecuteStatements(Self, FADOCmd, 'TADODeleteCriteria.Perform:', Total);
  if Result < 0 then
    Result := 0;
end;

{ Factories }

class function TRetrieveCriteriaFactory.CreateRetrieveCriteria(
  APersistentObject: TPersistentObject): TRetrieveCriteria;
begin
  Result := TADORetrieveCriteria.Create(APersistentObject);
end;

class function TInsertCriteriaFactory.CreateInsertCriteria(
  APersistentObject: TPersistentObject): TInsertCriteria;
begin
  Result := TADOInsertCriteria.Create(APersistentObject);
end;

class function TUpdateCriteriaFactory.CreateUpdateCriteria(
  APersistentObject: TPersistentObject): TUpdateCriteria;
begin
  Result := TADOUpdateCriteria.Create(APersistentObject);
end;

class function TDeleteCriteriaFactory.CreateDeleteCriteria(
  APersistentObject: TPersistentObject): TDeleteCriteria;
begin
  Result := TADODeleteCriteria.Create(APersistentObject);
end;

class function TPersistentCriteriaFactory.NewInstance: TObject;
begin
  if FPersistentCriteriaFactory = nil then
    FPersistentCriteriaFactory := TPersistentCriteriaFactory(inherited NewInstance);
  Result := FPersistentCriteriaFactory;
end;

procedure TPersistentCriteriaFactory.FreeInstance;
begin
  FPersistentCriteriaFactory := nil;
  inherited FreeInstance;
end;

function TPersistentCriteriaFactory.CreatePersistentCriteria(
  APersistentObject: TPersistentObject): TPersistentCriteria;
begin
  case APersistentObject.State of
    posLoaded: Result := TRetrieveCriteriaFactory.CreateRetrieveCriteria(APersistentObject);
    posInserted: Result := TInsertCriteriaFactory.CreateInsertCriteria(APersistentObject);
    posModified: Result := TUpdateCriteriaFactory.CreateUpdateCriteria(APersistentObject);
    posDeleted: Result := TDeleteCriteriaFactory.CreateDeleteCriteria(APersistentObject);
  else
    Result := nil;
  end;
end;

{ TPersistentTrans }

destructor TPersistentTrans.Destroy;
begin
  if FInTrans then
    RollbackTrans;
  ClearObjects;
  inherited Destroy;
end;

procedure TPersistentTrans.BeginTrans;
begin
  FInTrans := True;
end;

procedure TPersistentTrans.MarkFailed;
begin
  FFailed := True;
end;

function TPersistentTrans.AddTask(AOption: TPersistenceOption; ATask: TPersistentObject): Integer;
begin
  Result := Length(FTasks);
  SetLength(FTasks, Result + 1);
  FTasks[Result].PersistenceOption := AOption;
  FTasks[Result].ObjectItem := ATask;
end;

function TPersistentTrans.AddSaveObject(ATask: TPersistentObject): Integer;
begin
  if (ATask = nil) or (GetADOConn(ATask) = nil) then
    Result := -1
  else
    Result := AddTask(poSave, ATask);
end;

function TPersistentTrans.AddDeleteObject(ATask: TPersistentObject): Integer;
var
  Crit: TADORetrieveCriteria;
  Count: Integer;
begin
  Result := -1;
  if (ATask = nil) or (GetADOConn(ATask) = nil) then
    Exit;
  if FCheckInstanceExist then
  begin
    Crit := TADORetrieveCriteria.Create(ATask);
    try
      Count := Crit.InstanceCount(False);
    finally
      Crit.Free;
    end;
    if Count <= 0 then
      Exit;
  end;
  Result := AddTask(poDelete, ATask);
end;

function TPersistentTrans.GetADOConn(APersistentObject: TPersistentObject): TADOConnection;
var
  I, N: Integer;
  C: TADOConnection;
begin
  for I := High(FADOConns) downto 0 do
    if FADOConns[I].Name = WideString(APersistentObject.ConnName) then
    begin
      Result := FADOConns[I].Connection;
      Exit;
    end;
  Result := nil;
  C := ConnPoolManager.GetADOCon(APersistentObject.ConnName, True);
  if C = nil then
    Exit;
  N := Length(FADOConns);
  SetLength(FADOConns, N + 1);
  FADOConns[N].Name := WideString(APersistentObject.ConnName);
  FADOConns[N].Connection := C;
  Result := C;
end;

function TPersistentTrans.CommitTrans: Boolean;
var
  I, Done: Integer;
  Ok: Boolean;
begin
  Result := False;
  if Length(FTasks) = 0 then
    Exit;
  FInTrans := True;
  FFailed := False;
  for I := 0 to High(FADOConns) do
    if not FADOConns[I].Connection.InTransaction then
      FADOConns[I].Connection.BeginTrans;
  Done := 0;
  for I := 0 to High(FTasks) do
  begin
    case FTasks[I].PersistenceOption of
      poSave:
        begin
          if not FTasks[I].ObjectItem.Save then
            Break;
          Inc(Done);
        end;
      poDelete:
        begin
          Ok := FTasks[I].ObjectItem.Delete;
          { A row already gone is fine unless existence was checked; a failing statement never is. }
          if FFailed or (FCheckInstanceExist and not Ok) then
            Break;
          Inc(Done);
        end;
    end;
    if FFailed then
      Break;
  end;
  Result := not FFailed and (Done = Length(FTasks));
  if Result then
  begin
    try
      for I := High(FADOConns) downto 0 do
        if FADOConns[I].Connection.InTransaction then
          FADOConns[I].Connection.CommitTrans;
    except
      Result := False;
    end;
  end;
  if Result then
  begin
    ReturnADOConn;
    FInTrans := False;
  end
  else
    { Nothing of a failed unit of work stays: the caller's RollbackTrans only ends the state. }
    RollbackConnections;
end;

procedure TPersistentTrans.RollbackConnections;
var
  I: Integer;
begin
  for I := 0 to High(FADOConns) do
    if FADOConns[I].Connection.InTransaction then
    try
      FADOConns[I].Connection.RollbackTrans;
    except
    end;
  ReturnADOConn;
end;

procedure TPersistentTrans.RollbackTrans;
begin
  if not FInTrans then
    Exit;
  FInTrans := False;
  RollbackConnections;
end;

procedure TPersistentTrans.ReturnADOConn;
var
  I: Integer;
begin
  for I := High(FADOConns) downto 0 do
    ConnPoolManager.ReturnADOCon(string(FADOConns[I].Name), FADOConns[I].Connection);
  SetLength(FADOConns, 0);
end;

procedure TPersistentTrans.ClearObjects;
var
  I: Integer;
begin
  for I := High(FTasks) downto 0 do
  begin
    FTasks[I].ObjectItem.Free;
    SetLength(FTasks, I);
  end;
  ReturnADOConn;
end;

function TPersistentTrans.GetLastErrors: string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to High(FTasks) do
    if FTasks[I].ObjectItem.LastError <> '' then
      Result := Result + FTasks[I].ObjectItem.ClassName + ':' +
        FTasks[I].ObjectItem.LastError + CRLF;
end;

function TPersistentTrans.GetObjectCount: Integer;
begin
  Result := Length(FTasks);
end;

{ TADOCriteriaRunner }

function TADOCriteriaRunner.Retrieve(AObject: TPersistentObject; var Count: Integer;
  var ErrorText: string): Boolean;
var
  Crit: TADORetrieveCriteria;
begin
  Crit := TADORetrieveCriteria.Create(AObject);
  try
    Crit.AddCustomWhere;
    Count := Crit.Perform;
    ErrorText := Crit.LastError;
    Result := Count > 0;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.RetrieveFields(AObject: TPersistentObject;
  const AFields: TMetaFieldArray; var ErrorText: string): Boolean;
var
  Crit: TADORetrieveCriteria;
begin
  Crit := TADORetrieveCriteria.Create(AObject);
  try
    Result := Crit.LoadData(AFields) = 1;
    ErrorText := Crit.LastError;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.Insert(AObject: TPersistentObject; var RecordsAffected: Integer;
  var ErrorText: string): Boolean;
var
  Crit: TADOInsertCriteria;
begin
  Crit := TADOInsertCriteria.Create(AObject);
  try
    Result := Crit.Perform(RecordsAffected);
    ErrorText := Crit.LastError;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.Update(AObject: TPersistentObject; var RecordsAffected: Integer;
  var ErrorText: string): Boolean;
var
  Crit: TADOUpdateCriteria;
begin
  Crit := TADOUpdateCriteria.Create(AObject);
  try
    Result := Crit.Perform(RecordsAffected);
    ErrorText := Crit.LastError;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.Delete(AObject: TPersistentObject; const AExtraWhere: string;
  var RecordsAffected: Integer; var ErrorText: string): Boolean;
var
  Crit: TADODeleteCriteria;
begin
  Crit := TADODeleteCriteria.Create(AObject);
  try
    if AExtraWhere <> '' then
      Crit.AddWhereSql(AExtraWhere);
    RecordsAffected := Crit.Perform;
    ErrorText := Crit.LastError;
    Result := ErrorText = '';
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet;
  var ErrorText: string): Boolean;
var
  Crit: TADORetrieveCriteria;
begin
  Crit := TADORetrieveCriteria.Create(AObject);
  try
    Crit.AddCustomWhere;
    Result := Crit.FillDataSet(ADataSet, True);
    ErrorText := Crit.LastError;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.OpenDataSet(AObject: TPersistentObject;
  var ErrorText: string): TDataSet;
begin
  Result := TADODataSet.Create(nil);
  try
    if not FillDataSet(AObject, Result, ErrorText) then
      FreeAndNil(Result);
  except
    Result.Free;
    raise;
  end;
end;

function TADOCriteriaRunner.ReflectPhysicalSize(AObject: TPersistentObject;
  var ErrorText: string): Boolean;
var
  Crit: TADORetrieveCriteria;
begin
  Crit := TADORetrieveCriteria.Create(AObject);
  try
    Result := Crit.ReflectPhysicalSize;
    ErrorText := Crit.LastError;
  finally
    Crit.Free;
  end;
end;

function TADOCriteriaRunner.NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64;
begin
  Result := DrawOID(AObject, APhysicalName);
end;

initialization
  FCriteriaRunner := TADOCriteriaRunner.Create;
  if gPersistentCriteriaRunner = nil then
    gPersistentCriteriaRunner := FCriteriaRunner;

finalization
  if gPersistentCriteriaRunner = FCriteriaRunner then
    gPersistentCriteriaRunner := nil;
  FreeAndNil(FCriteriaRunner);
  FreeAndNil(FPersistentTrans);
  FreeAndNil(FPersistentCriteriaFactory);
end.
