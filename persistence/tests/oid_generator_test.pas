{ Block identifiers on the sequence table: blocks handed out as 2, 3, 4 then 5 to 7, each data
  source drawing from its own table, the table statements of every kind, and the factory. }
unit oid_generator_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, DB, fpcunit, testregistry, ADODB, uDBType, uADOPool, uOIDGenerator,
  uOIDGeneratorHiLo, test_support;

type
  TOIDGeneratorTest = class(TTestCase)
  private
    FDir: TTempDir;
    FGen: TMsSqlOIDGeneratorHiLo;
    function SeqNum(const APool, AKey: string): Integer;
    procedure Register(const APool, AFile: string);
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure BlocksOnAnEmptyDatabase;
    procedure EachDataSourceUsesItsOwnTable;
    procedure MissingKeyRowGivesNoRange;
    procedure TableStatementsPerKind;
    procedure FactoryAndSingleInstances;
  end;

implementation

procedure TOIDGeneratorTest.SetUp;
begin
  FDir := TTempDir.Create;
  FGen := gOIDGeneratorFactory.CreateInstance('TSQLiteOIDGeneratorHiLo') as TMsSqlOIDGeneratorHiLo;
  FGen.HashTable.Clear;
  FGen.TableName := '';
end;

procedure TOIDGeneratorTest.TearDown;
begin
  FGen.HashTable.Clear;
  ConnPoolManager.Clear;
  FDir.Free;
end;

procedure TOIDGeneratorTest.Register(const APool, AFile: string);
begin
  ConnPoolManager.RegisterNamedPool(APool, 'Provider=SQLite;Data Source=' + FDir.FileName(AFile),
    False, SQLite);
end;

function TOIDGeneratorTest.SeqNum(const APool, AKey: string): Integer;
var
  C: TADOConnection;
  Q: TADOQuery;
begin
  C := nil;
  Q := nil;
  AssertTrue(GetConnAndQry(C, Q, APool));
  try
    Q.SQL.Text := 'select Seq_num from Seq_Maker where Seq_code=''' + AKey + '''';
    Q.Open;
    if Q.IsEmpty then
      Result := -1
    else
      Result := Q.Fields[0].AsInteger;
  finally
    ReturnConnAndQry(C, Q, APool);
  end;
end;

procedure TOIDGeneratorTest.BlocksOnAnEmptyDatabase;
begin
  Register('Main', 'main.db');
  AssertEquals('first call creates table and row', 2, FGen.NewOID('CustomerID'));
  AssertEquals('block 2..4 reserved', 4, SeqNum('Main', 'CustomerID'));
  AssertEquals(3, FGen.NewOID('CustomerID'));
  AssertEquals(4, FGen.NewOID('CustomerID'));
  AssertEquals('no database work within the block', 4, SeqNum('Main', 'CustomerID'));
  AssertEquals(5, FGen.NewOID('CustomerID'));
  AssertEquals('next block 5..7', 7, SeqNum('Main', 'CustomerID'));
  AssertEquals('another key has its own sequence', 2, FGen.NewOID('OrderID'));
  FGen.HashTable.Clear;
  AssertEquals('a restarted program continues after the reserved block', 8,
    FGen.NewOID('CustomerID'));
end;

procedure TOIDGeneratorTest.EachDataSourceUsesItsOwnTable;
begin
  Register('First', 'first.db');
  Register('Second', 'second.db');
  AssertEquals(2, FGen.NewOID('ID', 'Second'));
  AssertEquals(3, FGen.NewOID('ID', 'Second'));
  AssertEquals('the other data source starts its own sequence', 2, FGen.NewOID('ID', 'First'));
  AssertEquals(4, SeqNum('Second', 'ID'));
  AssertEquals(4, SeqNum('First', 'ID'));
  AssertEquals('the current pool is the first one', 3, FGen.NewOID('ID'));
end;

procedure TOIDGeneratorTest.MissingKeyRowGivesNoRange;
var
  Low, High: Int64;
begin
  Register('Main', 'main.db');
  AssertTrue(FGen.CreateSequenceTable);
  AssertTrue('an existing table counts as created', FGen.CreateSequenceTable);
  AssertFalse(FGen.GetOIDRange('Nobody', Low, High));
  AssertTrue(FGen.InsertKey('Nobody', 10, 0, 0));
  AssertTrue(FGen.GetOIDRange('Nobody', Low, High));
  AssertEquals(11, Low);
  AssertEquals(13, High);
  FGen.TableName := ' ';
  AssertFalse('a blank table name', FGen.CreateSequenceTable);
  ConnPoolManager.Clear;
  AssertEquals('no connection: nothing handed out', -1, FGen.NewOID('Other'));
end;

procedure TOIDGeneratorTest.TableStatementsPerKind;
const
  CRLF = #13#10;
  Tail = 'constraint PK_Seq_Maker primary key (Seq_code))';
  Ints = 'Seq_min       integer default 0 not null,' + CRLF +
    'Seq_max       integer default 0 not null,' + CRLF +
    'Seq_num       integer default 0 not null,' + CRLF;
  SqlServer = ' (' + CRLF + 'Seq_code      varchar(30)   not null,' + CRLF +
    'Seq_make_date datetime,' + CRLF +
    'Seq_min       integer   default 0 not null,' + CRLF +
    'Seq_max       integer   default 0 not null,' + CRLF +
    'Seq_num       integer   default 0 not null,' + CRLF + Tail;
  Kinds: array[TDatabaseType] of string = (
    'create table [Ids]' + SqlServer,
    'create table [Ids]' + SqlServer,
    'create table "Ids" (' + CRLF + 'Seq_code      varchar2(30)   not null,' + CRLF +
      'Seq_make_date date,' + CRLF + Ints + Tail,
    'create table `Ids` (' + CRLF + 'Seq_code      varchar(30)   not null,' + CRLF +
      'Seq_make_date date,' + CRLF + Ints + Tail,
    'create table "Ids"' + SqlServer,
    'create table "Ids" (' + CRLF + 'Seq_code      varchar(30)   not null,' + CRLF +
      'Seq_make_date date,' + CRLF + Ints + Tail);
var
  K: TDatabaseType;
  G: TMsSqlOIDGeneratorHiLo;
begin
  for K := Low(TDatabaseType) to High(TDatabaseType) do
  begin
    G := gOIDGeneratorFactory.CreateInstance(cnstOIDGeneratorNames[K]) as TMsSqlOIDGeneratorHiLo;
    G.TableName := 'Ids';
    try
      AssertEquals(DBTypeToStr(K), Kinds[K], G.CreateTableSQL);
    finally
      G.TableName := '';
    end;
  end;
end;

procedure TOIDGeneratorTest.FactoryAndSingleInstances;
var
  F: TOIDGeneratorFactory;
  Old: string;
begin
  F := gOIDGeneratorFactory;
  Old := F.DefaultOIDGeneratorType;
  try
    AssertTrue(gOIDGeneratorClass = TMsSqlOIDGeneratorHiLo);
    AssertEquals('the last class registered is the default', 'TSQLITEOIDGENERATORHILO', Old);
    F.SetOIDGeneratorType(Oracle);
    AssertEquals('TOracleOIDGeneratorHiLo', F.CreateInstance.ClassName);
    AssertTrue('one instance per class', F.CreateInstance('toracleoidgeneratorhilo') =
      TOracleOIDGeneratorHiLo.Create);
    AssertNull(F.CreateInstance('TNoSuchGenerator'));
    F.RegisterClass('tmysqloidgeneratorhilo', TOracleOIDGeneratorHiLo);
    AssertEquals('a taken name is not registered again', 'TMySqlOIDGeneratorHiLo',
      F.CreateInstance('TMySqlOIDGeneratorHiLo').ClassName);
    AssertEquals(3, TMySqlOIDGeneratorHiLo.Create.IncSeed);
    AssertEquals(256, TMySqlOIDGeneratorHiLo.Create.HashTable.Capacity);
  finally
    F.DefaultOIDGeneratorType := Old;
  end;
end;

initialization
  RegisterTest(TOIDGeneratorTest);
end.
