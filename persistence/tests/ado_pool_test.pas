{ The pools: use stamps, named connection pools, hand-out limits with waiting callers, the
  cleaning rules of the query pool on a test clock, and eight threads sharing one pool. }
unit ado_pool_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, DB, fpcunit, testregistry, ADODB, uDBType, uPoolSync, uADOPool, test_support;

type
  TADOPoolTest = class(TTestCase)
  private
    FDir: TTempDir;
    function ConnStr: string;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure Stamps;
    procedure NamedPools;
    procedure ConnectionInUseByTwoDataSetsStaysCheckedOut;
    procedure WaitingCallerGetsReturnedConnection;
    procedure QueryPoolCleaning;
    procedure EightThreadsShareOnePool;
  end;

implementation

var
  TestNow: Int64;

function TestClock: Int64;
begin
  Result := TestNow;
end;

procedure TADOPoolTest.SetUp;
begin
  FDir := TTempDir.Create;
end;

procedure TADOPoolTest.TearDown;
begin
  ConnPoolManager.Clear;
  PoolClock := nil;
  FDir.Free;
end;

function TADOPoolTest.ConnStr: string;
begin
  Result := 'Provider=SQLite;Data Source=' + FDir.FileName('pool.db');
end;

procedure TADOPoolTest.Stamps;
const
  Ticks: array[0..3] of Int64 = (0, 5, MaxInt, Int64(MaxInt) + 7);
  Free: array[0..3] of Integer = (1, 5, MaxInt, MaxInt);
  InUse: array[0..3] of Integer = (-1, -5, -MaxInt, -MaxInt - 1);
var
  I: Integer;
begin
  for I := Low(Ticks) to High(Ticks) do
  begin
    AssertEquals(Format('free %d', [Ticks[I]]), Free[I], FreeStamp(Ticks[I]));
    AssertEquals(Format('in use %d', [Ticks[I]]), InUse[I], InUseStamp(Ticks[I]));
  end;
  AssertEquals(7, StampAge(FreeStamp(3), 10));
  AssertEquals(7, StampAge(InUseStamp(3), 10));
  AssertEquals('long links have no age', 0, StampAge(0, 10));
end;

procedure TADOPoolTest.NamedPools;
var
  Pool: TADOConnPool;
  C: TADOConnection;
  Raised: Boolean;
begin
  Pool := ConnPoolManager.RegisterNamedPool('Sales', ConnStr, True, SQLite);
  AssertNotNull(Pool);
  AssertTrue('tested at registration', Pool.DBConnected);
  AssertNull('empty name', ConnPoolManager.RegisterNamedPool(' ', ConnStr, False));
  Raised := False;
  try
    ConnPoolManager.RegisterNamedPool('SALES', ConnStr, False);
  except
    on E: EADOPoolError do
      Raised := Pos('SALES', E.Message) > 0;
  end;
  AssertTrue('a taken name is refused', Raised);
  ConnPoolManager.RegisterNamedPool('Broken', 'Provider=SQLite;Data Source=' +
    FDir.FileName('no/such/dir/x.db'), False);
  AssertEquals('Sales', ConnPoolManager.CurrentPoolName);
  AssertTrue(Pool = ConnPoolManager.GetNamedPool('sales'));
  AssertEquals(1, ConnPoolManager.NamedPoolIndex('BROKEN'));
  AssertFalse(ConnPoolManager.TestPoolConnected('Broken'));
  AssertTrue(ConnPoolManager.TestPoolConnected('Sales'));
  AssertNull('unknown pool', ConnPoolManager.GetADOCon('Nowhere', False));

  C := ConnPoolManager.GetADOCon(True);
  AssertNotNull(C);
  AssertEquals('long link', 0, C.Tag);
  AssertEquals(1, Pool.CheckedOut);
  C.BeginTrans;
  C.Execute('create table T (A integer)');
  ConnPoolManager.ReturnADOCon(C);
  AssertEquals(0, Pool.CheckedOut);
  AssertFalse('returned with its transaction rolled back', C.InTransaction);
  ConnPoolManager.ReturnADOCon(C);
  AssertEquals('a second return changes nothing', 0, Pool.CheckedOut);
  ConnPoolManager.UnregisterNamedPool('SALES');
  AssertEquals(1, ConnPoolManager.PoolCount);
  AssertEquals('no current pool left', '', ConnPoolManager.CurrentPoolName);
end;

procedure TADOPoolTest.ConnectionInUseByTwoDataSetsStaysCheckedOut;
var
  Pool: TADOConnPool;
  C: TADOConnection;
  Q1, Q2: TADOQuery;
begin
  Pool := ConnPoolManager.RegisterNamedPool('Main', ConnStr, False);
  C := Pool.GetADOCon(False, 3000);
  Q1 := TADOQuery.Create(nil);
  Q2 := TADOQuery.Create(nil);
  try
    Q1.Connection := C;
    Q2.Connection := C;
    Q1.SQL.Text := 'select 1 as A';
    Q2.SQL.Text := 'select 2 as B';
    Q1.Open;
    Q2.Open;
    Pool.ReturnADOCon(C, True);
    AssertEquals('two open data sets', 1, Pool.CheckedOut);
    Q2.Close;
    Pool.ReturnADOCon(C, True);
    AssertEquals('one open data set', 0, Pool.CheckedOut);
    AssertTrue(C.Tag > 0);
  finally
    Q1.Free;
    Q2.Free;
  end;
end;

type
  TWaiter = class(TThread)
  public
    Pool: TADOConnPool;
    Got: TADOConnection;
    procedure Execute; override;
  end;

procedure TWaiter.Execute;
begin
  Got := Pool.GetADOCon(False, 3000);
end;

procedure TADOPoolTest.WaitingCallerGetsReturnedConnection;
var
  Pool: TADOConnPool;
  A, B: TADOConnection;
  W: TWaiter;
begin
  Pool := ConnPoolManager.RegisterNamedPool('Small', TADOConnPool.Create(ConnStr, 1, 2));
  Pool.WaitTimeout := 5;
  A := Pool.GetADOCon(True, 1000);
  B := Pool.GetADOCon(True, 1000);
  AssertNotNull(A);
  AssertNotNull(B);
  W := TWaiter.Create(True);
  try
    W.Pool := Pool;
    W.Start;
    Sleep(200);
    AssertNull('the third caller waits', W.Got);
    { The waiting caller must not block this return. }
    Pool.ReturnADOCon(B, True);
    W.WaitFor;
    AssertTrue('the waiting caller got the returned connection', W.Got = B);
    AssertEquals(2, Pool.ConnCount);
  finally
    W.Free;
  end;
  Pool.WaitTimeout := 1;
  AssertNull('nothing free within the wait', Pool.GetADOCon(False, 100));
end;

procedure TADOPoolTest.QueryPoolCleaning;
var
  P: TAdoQueryPool;
  Held, Long: TADOQuery;
  I: Integer;
begin
  TestNow := 1000;
  PoolClock := TestClock;
  P := TAdoQueryPool.Create;
  try
    AssertEquals(10, P.Count);
    Held := P.GetAdoQuery(1000);
    Long := P.GetAdoQuery(1000, True);
    AssertEquals('long link stamp', 0, Long.Tag);
    AssertTrue('in use stamp', Held.Tag < 0);
    P.ReturnAdoQuery(Held);
    Held := P.GetAdoQuery(1000);

    TestNow := TestNow + 29 * 60000;
    P.CleanUnusedOrDead;
    AssertTrue('29 minutes in use: kept', P.Contains(Held));
    AssertEquals('idle over 10 minutes but only 10 exist', 10, P.Count);

    TestNow := TestNow + 2 * 60000;
    P.CleanUnusedOrDead;
    AssertEquals('31 minutes in use: taken back; only the long link is out', 9, P.FreeCount);
    AssertTrue('long links stay', P.Contains(Long));
    AssertEquals('topped up to 10', 10, P.Count);

    { Thirteen queries: three above the minimum. All but the long link become free now. }
    for I := 1 to 12 do
      P.GetAdoQuery(1000);
    AssertEquals(13, P.Count);
    for I := 0 to P.Count - 1 do
      if P.Items[I] <> Long then
        P.ReturnAdoQuery(TADOQuery(P.Items[I]));
    TestNow := TestNow + 11 * 60000;
    P.CleanUnusedOrDead;
    AssertEquals('idle ones freed down to the minimum', 10, P.Count);
    AssertTrue(P.Contains(Long));
    AssertEquals(TestNow, P.LastRecoverTime);
  finally
    P.Free;
  end;
end;

type
  TWorker = class(TThread)
  public
    Done, Failed: Integer;
    LastError: string;
    procedure Execute; override;
  end;

procedure TWorker.Execute;
var
  I: Integer;
  C: TADOConnection;
  Q: TADOQuery;
begin
  for I := 1 to 25 do
  begin
    C := nil;
    Q := nil;
    if not GetConnAndQry(C, Q, 'Stress') then
    begin
      Inc(Failed);
      Continue;
    end;
    try
      try
        Q.SQL.Text := 'insert into T (A) values (:A)';
        Q.Parameters.ParamByName('A').AsInteger := I;
        Q.ExecSQL;
        Inc(Done);
      except
        on E: Exception do
        begin
          Inc(Failed);
          LastError := E.Message;
        end;
      end;
    finally
      ReturnConnAndQry(C, Q, 'Stress');
    end;
  end;
end;

procedure TADOPoolTest.EightThreadsShareOnePool;
var
  Pool: TADOConnPool;
  Workers: array[0..7] of TWorker;
  C: TADOConnection;
  Q: TADOQuery;
  I, Done: Integer;
begin
  Pool := ConnPoolManager.RegisterNamedPool('Stress', TADOConnPool.Create(ConnStr, 1, 3));
  C := Pool.GetADOCon(False, 3000);
  C.Execute('create table T (A integer)');
  Pool.ReturnADOCon(C, True);
  for I := 0 to High(Workers) do
  begin
    Workers[I] := TWorker.Create(True);
    Workers[I].Start;
  end;
  Done := 0;
  for I := 0 to High(Workers) do
  begin
    Workers[I].WaitFor;
    AssertEquals('worker ' + IntToStr(I) + ': ' + Workers[I].LastError, 0, Workers[I].Failed);
    Inc(Done, Workers[I].Done);
    Workers[I].Free;
  end;
  AssertEquals(200, Done);
  AssertEquals('everything handed back', 0, Pool.CheckedOut);
  AssertTrue('never more than the maximum', Pool.ConnCount <= 3);
  C := nil;
  Q := nil;
  AssertTrue(GetConnAndQry(C, Q, 'Stress'));
  try
    Q.SQL.Text := 'select count(*) as N from T';
    Q.Open;
    AssertEquals(200, Q.FieldByName('N').AsInteger);
  finally
    ReturnConnAndQry(C, Q, 'Stress');
  end;
end;

initialization
  RegisterTest(TADOPoolTest);
end.
