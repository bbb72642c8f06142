{ Block identifier generators on the sequence table ("Seq_Maker" unless named otherwise), one per
  database kind; they differ in how the table name is quoted and in the column types of the table
  they create. Each call that reserves numbers raises Seq_num by IncSeed in one transaction and
  hands the block ending at the new Seq_num out from memory. }
unit uOIDGeneratorHiLo;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Variants, DB, ADODB, uOIDGenerator;

const
  cnstSeqMakerTableName = 'Seq_Maker';

type
  TMsSqlOIDGeneratorHiLo = class(TOIDGeneratorAbs)
  private
    FADODst: TADOQuery;
    FTableName: string;
    function GetConnection: TADOConnection;
    procedure ReturnConnection(AConn: TADOConnection);
  protected
    function NextFromRanges(const AKey: string): Int64; override;
    { The table name in this kind's quotes. }
    function QuotedTableName: string; virtual;
    { The column lines of the creation statement, each ending with a comma. }
    function ColumnLines: string; virtual;
    function GetADODst: TADOQuery;
  public
    destructor Destroy; override;
    { Reserves the next block of IncSeed numbers of AKey: (ALow, AHigh) ends at the new Seq_num.
      Rolls back and gives False on every failure. }
    function GetOIDRange(const AKey: string; out ALow, AHigh: Int64): Boolean; virtual;
    { True when the table exists or was created. }
    function CreateSequenceTable: Boolean; virtual;
    function InsertKey(const AKey: string; ANumber, AMaximum, AMinimum: Integer): Boolean; virtual;
    { The largest key FloorSQL finds, 0 without one. }
    function KeyFloor: Int64; virtual;
    { The statement that creates the sequence table. }
    function CreateTableSQL: string;
    function GetSeqMakerTableName: string;
    procedure SetSeqMakerTableName(const Value: string);
    property TableName: string read GetSeqMakerTableName write SetSeqMakerTableName;
  end;

  { Access runs the SQL Server statements. }
  TMsAccessOIDGeneratorHiLo = class(TMsSqlOIDGeneratorHiLo);

  TOracleOIDGeneratorHiLo = class(TMsSqlOIDGeneratorHiLo)
  protected
    function QuotedTableName: string; override;
    function ColumnLines: string; override;
  end;

  TMySqlOIDGeneratorHiLo = class(TMsSqlOIDGeneratorHiLo)
  protected
    function QuotedTableName: string; override;
    function ColumnLines: string; override;
  end;

  TSQLiteOIDGeneratorHiLo = class(TMsSqlOIDGeneratorHiLo)
  protected
    function QuotedTableName: string; override;
  end;

  TPostgreSQLOIDGeneratorHiLo = class(TMsSqlOIDGeneratorHiLo)
  protected
    function QuotedTableName: string; override;
    function ColumnLines: string; override;
  end;

implementation

uses
  uADOPool;

const
  CRLF = #13#10;
  SqlServerColumns =
    'Seq_code      varchar(30)   not null,' + CRLF +
    'Seq_make_date datetime,' + CRLF +
    'Seq_min       integer   default 0 not null,' + CRLF +
    'Seq_max       integer   default 0 not null,' + CRLF +
    'Seq_num       integer   default 0 not null,' + CRLF;
  IntegerColumns =
    'Seq_min       integer default 0 not null,' + CRLF +
    'Seq_max       integer default 0 not null,' + CRLF +
    'Seq_num       integer default 0 not null,' + CRLF;

{ TMsSqlOIDGeneratorHiLo }

destructor TMsSqlOIDGeneratorHiLo.Destroy;
begin
  FADODst.Free;
  inherited Destroy;
end;

function TMsSqlOIDGeneratorHiLo.GetSeqMakerTableName: string;
begin
  if FTableName = '' then
    Result := cnstSeqMakerTableName
  else
    Result := FTableName;
end;

procedure TMsSqlOIDGeneratorHiLo.SetSeqMakerTableName(const Value: string);
begin
  FTableName := Value;
end;

function TMsSqlOIDGeneratorHiLo.QuotedTableName: string;
begin
  Result := '[' + TableName + ']';
end;

function TMsSqlOIDGeneratorHiLo.ColumnLines: string;
begin
  Result := SqlServerColumns;
end;

function TMsSqlOIDGeneratorHiLo.CreateTableSQL: string;
begin
  Result := 'create table ' + QuotedTableName + ' (' + CRLF + ColumnLines +
    'constraint PK_Seq_Maker primary key (Seq_code))';
end;

function TMsSqlOIDGeneratorHiLo.GetADODst: TADOQuery;
begin
  if FADODst = nil then
  begin
    FADODst := TADOQuery.Create(nil);
    FADODst.CommandTimeout := 15;
  end;
  Result := FADODst;
end;

{ Outside NewOID (no pool chosen) the current pool serves. }
function TMsSqlOIDGeneratorHiLo.GetConnection: TADOConnection;
begin
  if PoolName = '' then
    Result := ConnPoolManager.GetADOCon(True)
  else
    Result := ConnPoolManager.GetADOCon(PoolName, True);
end;

procedure TMsSqlOIDGeneratorHiLo.ReturnConnection(AConn: TADOConnection);
begin
  if PoolName = '' then
    ConnPoolManager.ReturnADOCon(AConn)
  else
    ConnPoolManager.ReturnADOCon(PoolName, AConn);
end;

function TMsSqlOIDGeneratorHiLo.GetOIDRange(const AKey: string; out ALow, AHigh: Int64): Boolean;
var
  C: TADOConnection;
  Q: TADOQuery;
  N: Int64;
begin
  Result := False;
  ALow := 0;
  AHigh := 0;
  C := GetConnection;
  if C = nil then
    Exit;
  Q := GetADODst;
  try
    try
      Q.Close;
      Q.Connection := C;
      C.BeginTrans;
      Q.SQL.Text := Format('select 1 from %s where Seq_code=:Seq_code', [QuotedTableName]);
      Q.Parameters.ParamByName('Seq_code').Value := AKey;
      Q.Open;
      if Q.IsEmpty then
      begin
        C.RollbackTrans;
        Exit;
      end;
      Q.Close;
      Q.SQL.Text := Format('update %s set seq_num=seq_num+:seq_seed where Seq_code=:Seq_code',
        [QuotedTableName]);
      Q.Parameters.ParamByName('seq_seed').Value := IncSeed;
      Q.Parameters.ParamByName('Seq_code').Value := AKey;
      if Q.ExecSQL < 1 then
      begin
        C.RollbackTrans;
        Exit;
      end;
      Q.SQL.Text := Format('select seq_num from %s where Seq_code=:Seq_code', [QuotedTableName]);
      Q.Parameters.ParamByName('Seq_code').Value := AKey;
      Q.Open;
      if Q.IsEmpty then
      begin
        C.RollbackTrans;
        Exit;
      end;
      N := Q.Fields[0].Value;
      Q.Close;
      C.CommitTrans;
      AHigh := N;
      ALow := N - IncSeed + 1;
      Result := True;
    except
      if C.InTransaction then
      try
        C.RollbackTrans;
      except
      end;
      Result := False;
    end;
  finally
    Q.Close;
    Q.Connection := nil;
    ReturnConnection(C);
  end;
end;

function TMsSqlOIDGeneratorHiLo.CreateSequenceTable: Boolean;
var
  C: TADOConnection;
  Q: TADOQuery;
begin
  Result := False;
  if Trim(TableName) = '' then
    Exit;
  C := GetConnection;
  if C = nil then
    Exit;
  Q := GetADODst;
  try
    Q.Close;
    Q.Connection := C;
    try
      Q.SQL.Text := 'select 1 from ' + QuotedTableName;
      Q.Open;
      Result := True;
    except
      Q.Close;
      try
        C.Execute(CreateTableSQL);
        Result := True;
      except
        Result := False;
      end;
    end;
  finally
    Q.Close;
    Q.Connection := nil;
    ReturnConnection(C);
  end;
end;

function TMsSqlOIDGeneratorHiLo.InsertKey(const AKey: string; ANumber, AMaximum,
  AMinimum: Integer): Boolean;
var
  C: TADOConnection;
  Q: TADOQuery;
begin
  Result := False;
  C := GetConnection;
  if C = nil then
    Exit;
  Q := GetADODst;
  try
    try
      Q.Close;
      Q.Connection := C;
      Q.SQL.Text := Format('insert into %s (Seq_code,Seq_min,Seq_max,Seq_num,Seq_make_date) ' +
        'values (:Seq_code,:Seq_min,:Seq_max,:Seq_num,:Seq_make_date)', [QuotedTableName]);
      Q.Parameters.ParamByName('Seq_code').Value := AKey;
      Q.Parameters.ParamByName('Seq_min').Value := AMinimum;
      Q.Parameters.ParamByName('Seq_max').Value := AMaximum;
      Q.Parameters.ParamByName('Seq_num').Value := ANumber;
      Q.Parameters.ParamByName('Seq_make_date').Value := Now;
      Result := Q.ExecSQL > 0;
    except
      Result := False;
    end;
  finally
    Q.Close;
    Q.Connection := nil;
    ReturnConnection(C);
  end;
end;

function TMsSqlOIDGeneratorHiLo.KeyFloor: Int64;
var
  C: TADOConnection;
  Q: TADOQuery;
begin
  Result := 0;
  if Trim(FloorSQL) = '' then
    Exit;
  C := GetConnection;
  if C = nil then
    Exit;
  Q := GetADODst;
  try
    try
      Q.Close;
      Q.Connection := C;
      Q.SQL.Text := FloorSQL;
      Q.Open;
      if not Q.IsEmpty and not Q.Fields[0].IsNull then
        Result := Q.Fields[0].Value;
    except
      Result := 0;
    end;
  finally
    Q.Close;
    Q.Connection := nil;
    ReturnConnection(C);
  end;
end;

function TMsSqlOIDGeneratorHiLo.NextFromRanges(const AKey: string): Int64;
var
  Key: string;
  Low, High, Start: Int64;
  Found: Boolean;
begin
  Key := RangeKey(AKey);
  Result := HashTable.IncrementValue(Key);
  if Result > 0 then
    Exit;
  Found := GetOIDRange(AKey, Low, High);
  if Found and (Result = 0) then
  begin
    HashTable.ModifyRange(Key, Low + 1, High);
    Result := Low;
    Exit;
  end;
  { A new entry starts above the keys the table holds already, so that the first number drawn
    does not collide with rows written before. }
  if not Found then
  begin
    Start := KeyFloor;
    if Start < 1 then
      Start := 1;
    Found := CreateSequenceTable and InsertKey(AKey, Start, 0, 0) and GetOIDRange(AKey, Low, High);
  end;
  if Found then
  begin
    { A new entry hides an older, used-up one of the same key. }
    HashTable.Put(Key, Low + 1, High);
    Result := Low;
  end;
end;

{ TOracleOIDGeneratorHiLo }

function TOracleOIDGeneratorHiLo.QuotedTableName: string;
begin
  Result := '"' + TableName + '"';
end;

function TOracleOIDGeneratorHiLo.ColumnLines: string;
begin
  Result := 'Seq_code      varchar2(30)   not null,' + CRLF + 'Seq_make_date date,' + CRLF +
    IntegerColumns;
end;

{ TMySqlOIDGeneratorHiLo }

function TMySqlOIDGeneratorHiLo.QuotedTableName: string;
begin
  Result := '`' + TableName + '`';
end;

function TMySqlOIDGeneratorHiLo.ColumnLines: string;
begin
  Result := 'Seq_code      varchar(30)   not null,' + CRLF + 'Seq_make_date date,' + CRLF +
    IntegerColumns;
end;

{ TSQLiteOIDGeneratorHiLo }

function TSQLiteOIDGeneratorHiLo.QuotedTableName: string;
begin
  Result := '"' + TableName + '"';
end;

{ TPostgreSQLOIDGeneratorHiLo }

function TPostgreSQLOIDGeneratorHiLo.QuotedTableName: string;
begin
  Result := '"' + TableName + '"';
end;

function TPostgreSQLOIDGeneratorHiLo.ColumnLines: string;
begin
  Result := 'Seq_code      varchar(30)   not null,' + CRLF + 'Seq_make_date date,' + CRLF +
    IntegerColumns;
end;

initialization
  gOIDGeneratorFactory.RegisterClass('TMsSqlOIDGeneratorHiLo', TMsSqlOIDGeneratorHiLo);
  gOIDGeneratorFactory.RegisterClass('TMsAccessOIDGeneratorHiLo', TMsAccessOIDGeneratorHiLo);
  gOIDGeneratorFactory.RegisterClass('TOracleOIDGeneratorHiLo', TOracleOIDGeneratorHiLo);
  gOIDGeneratorFactory.RegisterClass('TMySqlOIDGeneratorHiLo', TMySqlOIDGeneratorHiLo);
  gOIDGeneratorFactory.RegisterClass('TPostgreSQLOIDGeneratorHiLo', TPostgreSQLOIDGeneratorHiLo);
  { The last class registered is the default: SQLite, the embedded kind. }
  gOIDGeneratorFactory.RegisterClass('TSQLiteOIDGeneratorHiLo', TSQLiteOIDGeneratorHiLo);
end.
