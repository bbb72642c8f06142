{ Database adapters: one per data source name, statements and values, results opened into data
  sets without keeping a pooled data set, transactions that a read inside them leaves alone. }
unit db_adapter_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, sqldb, fpcunit, testregistry, ADODB, uDBType, uADOPool,
  uDBAdapters, test_support;

type
  TDbAdapterTest = class(TTestCase)
  private
    FDir: TTempDir;
    FAdapter: TDbAdapter;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure OneAdapterPerName;
    procedure StatementsAndValues;
    procedure OpenSQLTargets;
    procedure TransactionsSurviveReads;
  end;

implementation

procedure TDbAdapterTest.SetUp;
var
  N: Integer;
  Err: string;
begin
  FDir := TTempDir.Create;
  ConnPoolManager.RegisterNamedPool('Shop', 'Provider=SQLite;Data Source=' +
    FDir.FileName('shop.db'), False, SQLite);
  FAdapter := gDBAdapter('Shop');
  AssertTrue(FAdapter.ExecuteSQL('create table Item (ID integer primary key, Name varchar(20))',
    N, Err));
  AssertTrue(FAdapter.ExecuteSQL('insert into Item values (1, ''pen''), (2, ''ink'')', N, Err));
  AssertEquals(2, N);
end;

procedure TDbAdapterTest.TearDown;
begin
  DbAdapterList.Clear;
  ConnPoolManager.Clear;
  FDir.Free;
end;

procedure TDbAdapterTest.OneAdapterPerName;
begin
  AssertTrue(gDBAdapter('SHOP') = FAdapter);
  AssertTrue(gDBAdapter('Other') <> FAdapter);
  AssertEquals(1, DbAdapterList.DbAdapterPos('other'));
end;

procedure TDbAdapterTest.StatementsAndValues;
var
  N: Integer;
  Err, S: string;
  V: Variant;
begin
  AssertFalse(FAdapter.ExecuteSQL('insert into Nowhere values (1)', N, Err));
  AssertTrue('error text', Pos('Nowhere', Err) > 0);
  AssertTrue(FAdapter.GetSQLValue('select Name from Item where ID=2', S, Err));
  AssertEquals('ink', S);
  AssertTrue(FAdapter.GetSQLValue('select ID, Name from Item where ID=1', V, Err));
  AssertEquals(0, VarArrayLowBound(V, 1));
  AssertEquals(1, VarArrayHighBound(V, 1));
  AssertEquals(1, Integer(V[0]));
  AssertEquals('pen', string(V[1]));
  AssertFalse(FAdapter.GetSQLValue('select nothing from nowhere', S, Err));
  AssertTrue(Err <> '');
end;

procedure TDbAdapterTest.OpenSQLTargets;
var
  D: TADODataSet;
  Q: TSQLQuery;
  Err: string;
  FreeBefore: Integer;
begin
  AssertFalse(FAdapter.OpenSQL('select * from Item', nil, Err));
  AssertEquals('对象指针 ( ADataSet ) 为nil.', Err);
  Q := TSQLQuery.Create(nil);
  try
    AssertFalse(FAdapter.OpenSQL('select * from Item', Q, Err));
    AssertEquals('未知对象类型', Err);
  finally
    Q.Free;
  end;
  FreeBefore := AdoDataSetPool.FreeCount;
  D := TADODataSet.Create(nil);
  try
    AssertTrue(Err, FAdapter.OpenSQL('select * from Item order by ID', D, Err));
    AssertEquals(2, D.RecordCount);
    AssertEquals('pen', D.FieldByName('Name').AsString);
    AssertEquals('no pooled data set kept', FreeBefore, AdoDataSetPool.FreeCount);
    AssertFalse(FAdapter.OpenSQL('select * from Missing', D, Err));
    AssertTrue(Pos('Missing', Err) > 0);
    AssertEquals(FreeBefore, AdoDataSetPool.FreeCount);
  finally
    D.Free;
  end;
end;

procedure TDbAdapterTest.TransactionsSurviveReads;
var
  N: Integer;
  Err, S: string;
begin
  FAdapter.BeginTrans;
  AssertEquals(1, FAdapter.TranCount);
  AssertTrue(FAdapter.inTransaction);
  AssertTrue(FAdapter.ExecuteSQL('insert into Item values (3, ''cap'')', N, Err));
  AssertTrue(FAdapter.GetSQLValue('select count(*) from Item', S, Err));
  AssertEquals('a read sees the open transaction', '3', S);
  AssertTrue('and leaves it open', FAdapter.inTransaction);
  FAdapter.RollbackTrans;
  AssertEquals(0, FAdapter.TranCount);
  AssertTrue(FAdapter.GetSQLValue('select count(*) from Item', S, Err));
  AssertEquals('rolled back', '2', S);
  FAdapter.BeginTrans;
  AssertTrue(FAdapter.ExecuteSQL('delete from Item where ID=1', N, Err));
  FAdapter.CommitTrans;
  AssertEquals(0, FAdapter.TranCount);
  FAdapter.Close;
  AssertTrue(FAdapter.GetSQLValue('select count(*) from Item', S, Err));
  AssertEquals('committed', '1', S);
end;

initialization
  RegisterTest(TDbAdapterTest);
end.
