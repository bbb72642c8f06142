{ Criteria and units of work against a real SQLite file on pooled connections: rows loaded and
  refused, binary values stored as bytes, generated keys and identifier keys, extra conditions,
  and transactions that commit whole or roll back whole. }
unit criteria_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, fpcunit, testregistry, test_support, test_entities, ADODB,
  uDataPersistent, uDBType, uMultiDBSetting, uADOPool, uOIDGenerator, uPersistentCriteria;

type
  TCriteriaTest = class(TTestCase)
  private
    FDir: TTempDir;
    FSettings: TDBSetting;
    FRunner: TADOCriteriaRunner;
    function Scalar(const SQL: string): string;
    procedure Exec(const SQL: string);
    function NewItem: TTestItem;
    function Stored(const Name: string; Qty: Integer): TTestItem;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure RetrieveRefusesManyAndCounts;
    procedure BinaryAndNullColumns;
    procedure GeneratedAndIdentifierKeys;
    procedure ExtraConditionsJoinWithAnd;
    procedure FailingDeleteReportsAndReturnsZero;
    procedure UnitOfWorkCommitsWhole;
    procedure FailedUnitOfWorkRollsBackWhole;
    procedure NoFreeConnectionAddsNoTask;
  end;

implementation

const
  Lite = 'LiteDB';

procedure TCriteriaTest.SetUp;
begin
  FDir := TTempDir.Create;
  FSettings := UseTestDataSources(FDir.Path);
  ConnPoolManager.RegisterNamedPool(Lite, FSettings.GetConnStrByName(Lite), False, SQLite);
  gOIDGeneratorFactory.SetOIDGeneratorType(SQLite);
  gOIDGeneratorFactory.CreateInstance.HashTable.Clear;
  FRunner := TADOCriteriaRunner.Create;
  gPersistentCriteriaRunner := FRunner;
  Exec('create table Item (ID integer primary key autoincrement, Code varchar(10), ' +
    'Name varchar(40) not null, Price double, Qty integer, Active boolean, Made datetime, ' +
    '"Order Date" datetime, Raw blob, Photo blob)');
end;

procedure TCriteriaTest.TearDown;
begin
  gPersistentTrans.RollbackTrans;
  gPersistentTrans.ClearObjects;
  gPersistentTrans.CheckExistBeforeDelete := False;
  gPersistentCriteriaRunner := nil;
  FRunner.Free;
  ConnPoolManager.Clear;
  FSettings.Free;
  FDir.Free;
end;

procedure TCriteriaTest.Exec(const SQL: string);
var
  C: TADOConnection;
begin
  C := ConnPoolManager.GetADOCon(Lite);
  try
    C.Execute(SQL);
  finally
    ConnPoolManager.ReturnADOCon(Lite, C);
  end;
end;

function TCriteriaTest.Scalar(const SQL: string): string;
var
  C: TADOConnection;
  Q: TADOQuery;
begin
  C := nil;
  Q := nil;
  AssertTrue(GetConnAndQry(C, Q, Lite));
  try
    Q.SQL.Text := SQL;
    Q.Open;
    Result := Q.Fields[0].AsString;
  finally
    ReturnConnAndQry(C, Q, Lite);
  end;
end;

function TCriteriaTest.NewItem: TTestItem;
begin
  Result := NewTestItem(Lite);
end;

function TCriteriaTest.Stored(const Name: string; Qty: Integer): TTestItem;
begin
  Result := NewItem;
  Result.Name.Value := Name;
  Result.Qty.Value := Qty;
  AssertTrue(Result.LastError, Result.Save);
end;

procedure TCriteriaTest.RetrieveRefusesManyAndCounts;
var
  A, B, C, Probe: TTestItem;
  Crit: TADORetrieveCriteria;
  Data: TADODataSet;
begin
  A := Stored('pen', 1);
  B := Stored('pen', 2);
  C := Stored('pen', 3);
  Probe := NewItem;
  Crit := nil;
  try
    Probe.SetLoadedState;
    Probe.Code.AssignOriginal('keep');
    Probe.Name.Value := 'pen';
    Crit := TADORetrieveCriteria.Create(Probe);
    Crit.AddWhereSql('Qty < 3');
    AssertEquals('two rows', 2, Crit.Perform);
    AssertEquals('要实例化的数据太多.', Crit.LastError);
    AssertEquals('nothing loaded', 'keep', Probe.Code.Value);
    FreeAndNil(Crit);

    Crit := TADORetrieveCriteria.Create(Probe);
    AssertEquals('counted without loading', 3, Crit.InstanceCount(False));
    AssertEquals('keep', Probe.Code.Value);
    FreeAndNil(Crit);

    Crit := TADORetrieveCriteria.Create(Probe);
    Crit.AddWhereSql('Qty = 9');
    AssertEquals(0, Crit.Perform);
    AssertEquals('数据不存在.', Crit.LastError);
    FreeAndNil(Crit);

    Crit := TADORetrieveCriteria.Create(Probe);
    Crit.AddWhereSql('Qty = 2');
    AssertEquals(1, Crit.Perform);
    AssertEquals(Integer(B.ID.Value), Integer(Probe.ID.Value));
    AssertTrue('the NULL code empties the member', Probe.Code.IsNull);
    AssertEquals('a free query and connection after each read', 0,
      ConnPoolManager.GetNamedPool(Lite).CheckedOut);

    Data := TADODataSet.Create(nil);
    try
      Probe.SetLoadedState;
      Probe.Qty.AssignOriginal(Unassigned);
      Probe.Name.Value := 'pen';
      AssertTrue(Probe.LastError, Probe.FillDataSet(Data, []));
      AssertEquals(3, Data.RecordCount);
      AssertEquals('captions from the members', 'Item name',
        Data.FieldByName('Name').DisplayLabel);
    finally
      Data.Free;
    end;
  finally
    Crit.Free;
    Probe.Free;
    C.Free;
    B.Free;
    A.Free;
  end;
end;

procedure TCriteriaTest.BinaryAndNullColumns;
var
  Item, Loaded: TTestItem;
begin
  Item := NewItem;
  Loaded := NewItem;
  try
    Item.Name.Value := 'bin';
    Item.Raw.Value := '0x01AB';
    AssertTrue(Item.LastError, Item.Save);
    AssertEquals('the column holds the two bytes', '01AB',
      Scalar('select hex(Raw) from Item where ID=' + IntToStr(Integer(Item.ID.Value))));
    Loaded.ID.Value := Item.ID.Value;
    AssertTrue(Loaded.LastError, Loaded.Retrieve(True));
    AssertEquals('0x01AB', VarToStr(Loaded.Raw.Value));
  finally
    Loaded.Free;
    Item.Free;
  end;
end;

procedure TCriteriaTest.GeneratedAndIdentifierKeys;
var
  Item, Other: TTestItem;
  Crit: TADOInsertCriteria;
  N: Integer;
begin
  Item := Stored('auto', 1);
  try
    AssertEquals('the append path reads the generated key back',
      Scalar('select max(ID) from Item'), VarToStr(Item.ID.Value));
  finally
    Item.Free;
  end;

  Item := NewItem;
  Other := NewItem;
  try
    Item.ID.IsAutoIncrement := False;
    Item.ID.SetPrimaryKeyCreateWay(CreateByOID);
    Item.Name.Value := 'oid';
    Crit := TADOInsertCriteria.Create(Item);
    try
      AssertTrue(Crit.LastError, Crit.Perform(N));
    finally
      Crit.Free;
    end;
    AssertEquals('first block starts at 2', 2, Integer(Item.ID.Value));
    AssertEquals('1', Scalar('select count(*) from Item where ID=2 and Name=''oid'''));

    Other.ConnName := 'Nowhere';
    Other.ID.IsAutoIncrement := False;
    Other.ID.SetPrimaryKeyCreateWay(CreateByOID);
    Other.Name.Value := 'none';
    Crit := TADOInsertCriteria.Create(Other);
    try
      AssertFalse(Crit.Perform(N));
      AssertEquals('Item number 的值不能为空.', Crit.LastError);
    finally
      Crit.Free;
    end;
  finally
    Other.Free;
    Item.Free;
  end;
end;

procedure TCriteriaTest.ExtraConditionsJoinWithAnd;
var
  Item: TTestItem;
  N: Integer;
begin
  Item := Stored('cup', 2);
  try
    Item.ID.IsAutoIncrement := False;
    Item.Name.Value := 'mug';
    Item.AddWhereSql('Qty > 5');
    AssertFalse('the extra condition excludes the row', Item.Save(N));
    AssertEquals(0, N);
    AssertEquals('cup', Scalar('select Name from Item'));
    Item.ClearWhereSql;
    Item.AddWhereSql('Qty = 2');
    AssertTrue(Item.LastError, Item.Save(N));
    AssertEquals('mug', Scalar('select Name from Item'));
  finally
    Item.Free;
  end;
end;

procedure TCriteriaTest.FailingDeleteReportsAndReturnsZero;
var
  Item: TTestItem;
  Crit: TADODeleteCriteria;
begin
  Item := Stored('locked', 1);
  try
    Exec('create trigger KeepLocked before delete on Item when old.Name = ''locked'' ' +
      'begin select raise(abort, ''row is referenced''); end');
    Crit := TADODeleteCriteria.Create(Item);
    try
      AssertEquals(0, Crit.Perform);
      AssertEquals('TADODeleteCriteria.Perform:', Copy(Crit.LastError, 1, 27));
      AssertTrue(Crit.LastError, Pos('row is referenced', Crit.LastError) > 0);
    finally
      Crit.Free;
    end;
    AssertEquals('1', Scalar('select count(*) from Item'));
    AssertEquals(0, ConnPoolManager.GetNamedPool(Lite).CheckedOut);
  finally
    Item.Free;
  end;
end;

procedure TCriteriaTest.UnitOfWorkCommitsWhole;
var
  A, B, Gone: TTestItem;
  T: TPersistentTrans;
begin
  T := gPersistentTrans;
  AssertFalse('no tasks: nothing to commit', T.CommitTrans);
  AssertFalse(T.InTrans);
  A := Stored('old', 1);
  B := NewItem;
  B.Name.Value := 'new';
  T.BeginTrans;
  AssertEquals(0, T.AddDeleteObject(A));
  AssertEquals(1, T.AddSaveObject(B));
  AssertTrue(T.LastErrors, T.CommitTrans);
  AssertFalse(T.InTrans);
  AssertEquals('new', Scalar('select group_concat(Name) from Item'));
  T.ClearObjects;
  AssertEquals(0, T.ObjectCount);

  T.CheckExistBeforeDelete := True;
  Gone := NewItem;
  try
    Gone.ID.Value := 999;
    Gone.SetLoadedState;
    AssertEquals('a missing row is not added', -1, T.AddDeleteObject(Gone));
    AssertEquals(0, T.ObjectCount);
  finally
    Gone.Free;
  end;
  T.ClearObjects;
  AssertEquals('connections handed back', 0, ConnPoolManager.GetNamedPool(Lite).CheckedOut);
end;

procedure TCriteriaTest.FailedUnitOfWorkRollsBackWhole;
var
  Free, Locked, Bad: TTestItem;
  T: TPersistentTrans;
begin
  T := gPersistentTrans;
  Free := Stored('free', 1);
  Locked := Stored('locked', 2);
  Exec('create table Note (ItemID integer references Item (ID), Text varchar(20))');
  Exec('insert into Note values (' + VarToStr(Locked.ID.Value) + ', ''keeps it'')');
  T.BeginTrans;
  T.AddDeleteObject(Free);
  T.AddDeleteObject(Locked);
  AssertFalse('a delete refused by a foreign key fails the unit of work', T.CommitTrans);
  AssertTrue(T.InTrans);
  AssertEquals('nothing is half deleted', '2', Scalar('select count(*) from Item'));
  AssertTrue(T.LastErrors, Pos('TTestItem:TADODeleteCriteria.Perform:', T.LastErrors) > 0);
  T.RollbackTrans;
  AssertFalse(T.InTrans);
  T.ClearObjects;

  Bad := NewItem;
  Free := NewItem;
  Free.Name.Value := 'first';
  Bad.Name.Value := 'second';
  Bad.TableName := 'Missing';
  T.BeginTrans;
  T.AddSaveObject(Free);
  T.AddSaveObject(Bad);
  AssertFalse(T.CommitTrans);
  AssertEquals('the first save is rolled back too', '0',
    Scalar('select count(*) from Item where Name=''first'''));
  T.RollbackTrans;
  T.ClearObjects;
  AssertEquals(0, ConnPoolManager.GetNamedPool(Lite).CheckedOut);
end;

procedure TCriteriaTest.NoFreeConnectionAddsNoTask;
var
  Pool: TADOConnPool;
  Held: TADOConnection;
  Item: TTestItem;
begin
  Pool := ConnPoolManager.RegisterNamedPool('Tiny',
    TADOConnPool.Create(FSettings.GetConnStrByName(Lite), 1, 1));
  Pool.WaitTimeout := 1;
  Held := Pool.GetADOCon(True, 1000);
  Item := NewItem;
  try
    Item.ConnName := 'Tiny';
    AssertNull(gPersistentTrans.GetADOConn(Item));
    AssertEquals(-1, gPersistentTrans.AddSaveObject(Item));
    AssertEquals(0, gPersistentTrans.ObjectCount);
  finally
    Item.Free;
    Pool.ReturnADOCon(Held, True);
  end;
end;

initialization
  RegisterTest(TCriteriaTest);
end.
