{ Pools of ADO objects: named pools of connections (one per data source name) and one shared pool
  each of queries and data sets. Every database operation borrows a connection and a query or
  data set and hands them back, so ADO objects are created rarely and connections are reused.

  A borrowed object carries a use stamp in its Tag (see uPoolSync): the time it became free, minus
  the time it was handed out, or 0 for a long link that cleaning never takes back. Each pool
  guards its list with a critical section and counts hand-outs with a semaphore; a caller waits
  for the semaphore before it enters the critical section, so a waiting caller never keeps others
  from handing objects back. }
unit uADOPool;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, SyncObjs, DB, ADODB, uDBType, uPoolSync
{$IFNDEF FPC}
  , ExtCtrls
{$ENDIF}
  ;

resourcestring
  sNoFreeConnection = '数据库连接池中没有空闲的连接可供使用.';
  sNoFreeQuery = '查询组件池中没有空闲的查询组件可供使用.';
  sFailToConnectDBTryAgain = '数据库 %s 连接失败,请执行以下步骤:'#13#10#13#10 +
    '1.检查数据库服务是否启动;'#13#10'2.按“确定”重新配置数据库连接.';
  sConnectFailTitle = '数据库连接失败:';
  sRegDBConnFail = '注册数据库连接 %s 失败.';
  sPoolAlreadyRegistered = '命名为 %s 的数据库连接池已注册.';

const
  cnstTestConnectSQL = 'select 1';
  cnstOracleTestConnectSQL = 'select 1 from dual';
  cnstIdleLimit = 600000;       { a free object idle this long is freed while above the minimum }
  cnstInUseLimit = 1800000;     { an object in use this long is taken back }

type
  EADOPoolError = class(Exception);

  { A cleaning timer: cleaning is due when Enabled and Interval milliseconds have passed since
    the last cleaning. Under the VCL a real timer also runs it on the main thread. }
  TPoolCleanTimer = class(TObject)
  private
    FEnabled: Boolean;
    FInterval: Cardinal;
    FName: string;
{$IFNDEF FPC}
    FTimer: TTimer;
{$ENDIF}
    procedure SetEnabled(Value: Boolean);
  public
    constructor Create(const AName: string; AInterval: Cardinal; AOnTimer: TNotifyEvent);
    destructor Destroy; override;
    property Enabled: Boolean read FEnabled write SetEnabled;
    property Interval: Cardinal read FInterval;
    property Name: string read FName;
  end;

  TADOConnPool = class(TObject)
  private
    FCriticalSection: TCriticalSection;
    FSemaphore: TCountingSemaphore;
    FConnList: TList;
    FCleanTimer: TPoolCleanTimer;
    FConnMin: Integer;
    FConnMax: Integer;
    FWaitTimeout: Integer;
    FConnStr: string;
    FDBConnected: Boolean;
    LastRecoverADOConTime: Int64;
    FCheckedOut: Integer;
    FTestConnectedBeforeGetADOCon: Boolean;
    FTestConnectSQL: string;
    FCommandTimeout: Integer;
    FTakeBackTime: Integer;
    FAutoTakeBack: Boolean;
    FDefaultDB: string;
    function GetConnCount: Integer;
    function GetFreeCount: Integer;
    procedure SetConnStr(const Value: string);
    function TestConnection(AConn: TADOConnection): Boolean;
    function TakeFree(ALongLink: Boolean): TADOConnection;
  public
    constructor Create(const AConnStr: string; AMinSize: Integer = 1; AMaxSize: Integer = 64);
    destructor Destroy; override;
    { Frees connections idle for 10 minutes while more than the minimum exist, takes back
      connections in use longer than TakeBackTime when AutoTakeBack is on, and tops the pool up. }
    procedure CleanOnTime(Sender: TObject); virtual;
    { A new open connection stamped free, or nil when it cannot connect. }
    function CreateADOConn: TADOConnection; virtual;
    { Creates connections until the minimum exists or ATimeout milliseconds have passed. }
    procedure FillPool(ATimeout: Integer); virtual;
    { Frees every free connection, as after a failure to connect. }
    procedure ClearPool; virtual;
    { A connection, or nil when none is free or can be made within ATimeout milliseconds. }
    function GetADOCon(ALongLink: Boolean; ATimeout: Integer): TADOConnection;
    { Takes a connection of this pool back; one still used by more than one data set or command
      stays checked out. }
    procedure ReturnADOCon(AConn: TADOConnection; ARollback: Boolean);
    function OwnsConnection(AConn: TADOConnection): Boolean;
    { Borrows a connection, runs the test statement and hands it back; sets DBConnected. }
    function TryToConnect: Boolean;
    property ConnCount: Integer read GetConnCount;
    property FreeCount: Integer read GetFreeCount;
    property MinPoolSize: Integer read FConnMin write FConnMin;
    property MaxPoolSize: Integer read FConnMax;
    property TakeBackTime: Integer read FTakeBackTime write FTakeBackTime;
    property WaitTimeout: Integer read FWaitTimeout write FWaitTimeout;
    property CommandTimeout: Integer read FCommandTimeout write FCommandTimeout;
    property DBConnected: Boolean read FDBConnected;
    property ConnStr: string read FConnStr write SetConnStr;
    property CheckedOut: Integer read FCheckedOut;
    property AutoTakeBack: Boolean read FAutoTakeBack write FAutoTakeBack;
    property TestConnectedBeforeGetADOCon: Boolean read FTestConnectedBeforeGetADOCon
      write FTestConnectedBeforeGetADOCon;
    property DefaultDB: string read FDefaultDB write FDefaultDB;
    property TestConnectSQL: string read FTestConnectSQL write FTestConnectSQL;
    property CleanTimer: TPoolCleanTimer read FCleanTimer;
  end;

  TNamedPool = record
    Name: string;
    CommandTimeout: Integer;
    Pool: TADOConnPool;
  end;

  TConnPoolMgr = class(TObject)
  private
    FPools: array of TNamedPool;
    FCurrentPoolName: string;
    FCurrentIndex: Integer;
    procedure SetCurrentPoolName(const Value: string);
  public
    constructor Create;
    destructor Destroy; override;
    { Registers a pool for a data source; nil for an empty name or a pool that cannot be made.
      Raises EADOPoolError when the name is taken. The first pool becomes the current one. }
    function RegisterNamedPool(const AName, AConnStr: string; ATestConnected: Boolean;
      ADBType: TDatabaseType = MsSqlServer): TADOConnPool; overload;
    function RegisterNamedPool(const AName: string; APool: TADOConnPool): TADOConnPool; overload;
    procedure UnregisterNamedPool(const AName: string);
    function TestPoolConnected(const AName: string): Boolean;
    function GetPoolCount: Integer;
    function NamedPoolIndex(const AName: string): Integer;
    function GetNamedPool(const AName: string): TADOConnPool;
    function GetADOCon(ALongLink: Boolean = False): TADOConnection; overload;
    function GetADOCon(const APoolName: string; ALongLink: Boolean = False): TADOConnection; overload;
    procedure ReturnADOCon(AConn: TADOConnection); overload;
    procedure ReturnADOCon(const APoolName: string; AConn: TADOConnection); overload;
    procedure Clear;
    property CurrentPoolName: string read FCurrentPoolName write SetCurrentPoolName;
    property PoolCount: Integer read GetPoolCount;
  end;

  { The shared pool of queries (TAdoQueryPool) or data sets (TAdoDataSetPool). }
  TAdoComponentPool = class(TObject)
  private
    FCriticalSection: TCriticalSection;
    FSemaphore: TCountingSemaphore;
    FList: TList;
    FCleanTimer: TPoolCleanTimer;
    FMinCount: Integer;
    FMaxCount: Integer;
    FWaitTimeout: Integer;
    FLastRecoverTime: Int64;
    function GetCount: Integer;
    function GetFreeCount: Integer;
    function GetItem(Index: Integer): TCustomADODataSet;
  protected
    function CreateObject: TCustomADODataSet; virtual; abstract;
    function TimerPrefix: string; virtual; abstract;
    procedure ResetObject(AObject: TCustomADODataSet); virtual;
    function GetObject(ATimeout: Integer; ALongLink: Boolean): TCustomADODataSet;
    procedure ReturnObject(AObject: TCustomADODataSet);
    procedure Fill;
  public
    constructor Create; virtual;
    destructor Destroy; override;
    procedure CleanOnTime(Sender: TObject);
    { Frees free objects idle over 10 minutes while more than the minimum exist and takes back
      objects in use over 30 minutes; long links stay. Then tops the pool up to the minimum. }
    procedure CleanUnusedOrDead;
    function Contains(AObject: TCustomADODataSet): Boolean;
    property Count: Integer read GetCount;
    property FreeCount: Integer read GetFreeCount;
    property Items[Index: Integer]: TCustomADODataSet read GetItem;
    property MinCount: Integer read FMinCount;
    property MaxCount: Integer read FMaxCount;
    property WaitTimeout: Integer read FWaitTimeout write FWaitTimeout;
    property LastRecoverTime: Int64 read FLastRecoverTime;
    property CleanTimer: TPoolCleanTimer read FCleanTimer;
  end;

  TAdoQueryPool = class(TAdoComponentPool)
  protected
    function CreateObject: TCustomADODataSet; override;
    function TimerPrefix: string; override;
  public
    function CreateADOQuery: TADOQuery;
    function GetAdoQuery(ATimeout: Integer; ALongLink: Boolean = False): TADOQuery;
    procedure ReturnAdoQuery(AQuery: TADOQuery);
  end;

  TAdoDataSetPool = class(TAdoComponentPool)
  protected
    function CreateObject: TCustomADODataSet; override;
    function TimerPrefix: string; override;
    procedure ResetObject(AObject: TCustomADODataSet); override;
  public
    function GetAdoDataSet(ALongLink: Boolean; ATimeout: Integer): TADODataSet;
    procedure ReturnAdoDataSet(ADataSet: TADODataSet);
  end;

function GetConnAndDst(var AConn: TADOConnection; var ADataSet: TADODataSet;
  const APoolName: string; ALongLink: Boolean = False): Boolean;
procedure ReturnConnAndDst(var AConn: TADOConnection; var ADataSet: TADODataSet;
  const APoolName: string);
function GetConnAndQry(var AConn: TADOConnection; var AQuery: TADOQuery;
  const APoolName: string; ALongLink: Boolean = False): Boolean;
procedure ReturnConnAndQry(var AConn: TADOConnection; var AQuery: TADOQuery;
  const APoolName: string);

{ The data sets and commands that currently use a connection. }
function ConnectionUseCount(AConn: TADOConnection): Integer;

var
  ConnPoolManager: TConnPoolMgr = nil;
  AdoQueryPool: TAdoQueryPool = nil;
  AdoDataSetPool: TAdoDataSetPool = nil;

implementation

uses
{$IFDEF FPC}
  sqldb, sqlite3conn, sqlite3dyn
{$ELSE}
  Windows, Forms, ActiveX
{$ENDIF}
  ;

{ Lets the main thread serve its pending work while a caller waits; other threads just yield. }
procedure ProcessPendingMessages;
begin
  if GetCurrentThreadId = MainThreadID then
{$IFDEF FPC}
    CheckSynchronize
{$ELSE}
    Application.ProcessMessages
{$ENDIF}
  else
    Sleep(1);
end;

function ConnectionUseCount(AConn: TADOConnection): Integer;
{$IFDEF FPC}
var
  I: Integer;
{$ENDIF}
begin
{$IFDEF FPC}
  Result := 0;
  if AConn.SQLConnection = nil then
    Exit;
  for I := 0 to AConn.SQLConnection.DataSetCount - 1 do
    if AConn.SQLConnection.DataSets[I].Active then
      Inc(Result);
{$ELSE}
  Result := AConn.DataSetCount + AConn.CommandCount;
{$ENDIF}
end;

function TickName(const APrefix: string): string;
begin
  Result := APrefix + IntToStr(PoolTickCount);
end;

{ TPoolCleanTimer }

constructor TPoolCleanTimer.Create(const AName: string; AInterval: Cardinal;
  AOnTimer: TNotifyEvent);
begin
  inherited Create;
  FName := AName;
  FInterval := AInterval;
{$IFNDEF FPC}
  FTimer := TTimer.Create(nil);
  FTimer.Name := AName;
  FTimer.Interval := AInterval;
  FTimer.OnTimer := AOnTimer;
  FTimer.Enabled := False;
{$ENDIF}
end;

destructor TPoolCleanTimer.Destroy;
begin
{$IFNDEF FPC}
  FTimer.Free;
{$ENDIF}
  inherited Destroy;
end;

procedure TPoolCleanTimer.SetEnabled(Value: Boolean);
begin
  FEnabled := Value;
{$IFNDEF FPC}
  FTimer.Enabled := Value;
{$ENDIF}
end;

{ TADOConnPool }

constructor TADOConnPool.Create(const AConnStr: string; AMinSize, AMaxSize: Integer);
begin
  inherited Create;
  if AMaxSize < 1 then
    AMaxSize := 1;
  if AMinSize > AMaxSize then
    AMinSize := AMaxSize;
  FCriticalSection := TCriticalSection.Create;
  FSemaphore := TCountingSemaphore.Create(AMaxSize, AMaxSize);
  FConnList := TList.Create;
  FConnMin := AMinSize;
  FConnMax := AMaxSize;
  FWaitTimeout := 30;
  FCommandTimeout := 30;
  FTakeBackTime := cnstInUseLimit;
  FConnStr := AConnStr;
  FTestConnectSQL := cnstTestConnectSQL;
  LastRecoverADOConTime := PoolTickCount;
  FCleanTimer := TPoolCleanTimer.Create(TickName('_ADOConPoolTmr_'), 180000, CleanOnTime);
  FCleanTimer.Enabled := True;
end;

destructor TADOConnPool.Destroy;
var
  I: Integer;
begin
  FCleanTimer.Free;
  for I := FConnList.Count - 1 downto 0 do
    TADOConnection(FConnList[I]).Free;
  FConnList.Free;
  FSemaphore.Free;
  FCriticalSection.Free;
  inherited Destroy;
end;

function TADOConnPool.GetConnCount: Integer;
begin
  FCriticalSection.Enter;
  try
    Result := FConnList.Count;
  finally
    FCriticalSection.Leave;
  end;
end;

function TADOConnPool.GetFreeCount: Integer;
var
  I: Integer;
begin
  Result := 0;
  FCriticalSection.Enter;
  try
    for I := 0 to FConnList.Count - 1 do
      if TADOConnection(FConnList[I]).Tag > 0 then
        Inc(Result);
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TADOConnPool.SetConnStr(const Value: string);
var
  I: Integer;
begin
  FCriticalSection.Enter;
  try
    if Value = FConnStr then
      Exit;
    FConnStr := Value;
    { Free connections still point at the old database: drop them. }
    for I := FConnList.Count - 1 downto 0 do
      if TADOConnection(FConnList[I]).Tag > 0 then
      begin
        TADOConnection(FConnList[I]).Free;
        FConnList.Delete(I);
      end;
    FDBConnected := False;
  finally
    FCriticalSection.Leave;
  end;
end;

function TADOConnPool.CreateADOConn: TADOConnection;
begin
  Result := TADOConnection.Create(nil);
  try
    Result.ConnectionString := FConnStr;
    Result.LoginPrompt := False;
    Result.CommandTimeout := FCommandTimeout;
    Result.Open;
    { SQLite leaves foreign keys unchecked unless each connection asks for them; the other
      kinds always check them, and the runtime relies on a refused delete. }
    if GetDBTypeByConnStr(FConnStr) = SQLite then
{$IFDEF FPC}
      { Outside any transaction, where SQLite accepts the switch. }
      sqlite3_exec((Result.SQLConnection as TSQLite3Connection).Handle,
        'PRAGMA foreign_keys = ON', nil, nil, nil);
{$ELSE}
      Result.Execute('PRAGMA foreign_keys = ON');
{$ENDIF}
    if FDefaultDB = '' then
      FDefaultDB := Result.DefaultDatabase;
    Result.Tag := FreeStamp(PoolTickCount);
  except
    FreeAndNil(Result);
  end;
end;

function TADOConnPool.TestConnection(AConn: TADOConnection): Boolean;
begin
  try
    AConn.CommandTimeout := 1;
    AConn.Execute(FTestConnectSQL);
    AConn.CommandTimeout := 15;
    Result := True;
  except
    Result := False;
  end;
end;

{ The free connection idle for the longest time, stamped as handed out; nil when none passes. }
function TADOConnPool.TakeFree(ALongLink: Boolean): TADOConnection;
var
  I: Integer;
  Now, Age, Best: Int64;
  C: TADOConnection;
begin
  Result := nil;
  Now := PoolTickCount;
  Best := -1;
  for I := 0 to FConnList.Count - 1 do
  begin
    C := TADOConnection(FConnList[I]);
    if C.Tag <= 0 then
      Continue;
    Age := StampAge(C.Tag, Now);
    if Age > Best then
    begin
      Best := Age;
      Result := C;
    end;
  end;
  if (Result <> nil) and FTestConnectedBeforeGetADOCon and not TestConnection(Result) then
    Result := nil;
  if Result <> nil then
    if ALongLink then
      Result.Tag := 0
    else
      Result.Tag := InUseStamp(Now);
end;

function TADOConnPool.GetADOCon(ALongLink: Boolean; ATimeout: Integer): TADOConnection;
var
  Start: Int64;
  Due: Boolean;
begin
  Result := nil;
  { Waiting happens outside the critical section: a caller that waits for a connection must not
    keep another from handing one back. }
  if not FSemaphore.WaitFor(Cardinal(FWaitTimeout) * 1000) then
    Exit;
  Start := PoolTickCount;
  repeat
    FCriticalSection.Enter;
    try
      Due := FCleanTimer.Enabled and
        (PoolTickCount - LastRecoverADOConTime >= FCleanTimer.Interval);
    finally
      FCriticalSection.Leave;
    end;
    if Due then
      CleanOnTime(Self);
    ProcessPendingMessages;
    FCriticalSection.Enter;
    try
      Result := TakeFree(ALongLink);
      if (Result = nil) and (FConnList.Count < FConnMax) then
      begin
        Result := CreateADOConn;
        if Result <> nil then
        begin
          if ALongLink then
            Result.Tag := 0
          else
            Result.Tag := InUseStamp(PoolTickCount);
          FConnList.Add(Result);
        end;
      end;
      if Result <> nil then
        Inc(FCheckedOut);
    finally
      FCriticalSection.Leave;
    end;
  until (Result <> nil) or (PoolTickCount - Start >= ATimeout);
  if Result <> nil then
  begin
    FDBConnected := True;
    if FTestConnectedBeforeGetADOCon then
      FillPool(3000);
  end
  else
  begin
    FSemaphore.Release;
    ClearPool;
  end;
end;

function TADOConnPool.OwnsConnection(AConn: TADOConnection): Boolean;
begin
  FCriticalSection.Enter;
  try
    Result := (AConn <> nil) and (FConnList.IndexOf(AConn) >= 0);
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TADOConnPool.ReturnADOCon(AConn: TADOConnection; ARollback: Boolean);
begin
  if AConn = nil then
    Exit;
  FCriticalSection.Enter;
  try
    if FConnList.IndexOf(AConn) < 0 then
      Exit;
    if AConn.Tag > 0 then
      Exit; { already free: a second return must not release the semaphore twice }
    if ConnectionUseCount(AConn) > 1 then
      Exit;
    if ARollback and AConn.InTransaction then
    try
      AConn.RollbackTrans;
    except
      { A connection that cannot roll back is closed; the pool reopens it when needed. }
      AConn.Close;
    end;
    AConn.Tag := FreeStamp(PoolTickCount);
    FSemaphore.Release;
    Dec(FCheckedOut);
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TADOConnPool.FillPool(ATimeout: Integer);
var
  Start: Int64;
  C: TADOConnection;
begin
  Start := PoolTickCount;
  FCriticalSection.Enter;
  try
    while (FConnList.Count < FConnMin) and (PoolTickCount - Start < ATimeout) do
    begin
      C := CreateADOConn;
      if C = nil then
        Break;
      FConnList.Add(C);
    end;
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TADOConnPool.ClearPool;
var
  I: Integer;
begin
  FCriticalSection.Enter;
  try
    for I := FConnList.Count - 1 downto 0 do
      if TADOConnection(FConnList[I]).Tag > 0 then
      begin
        TADOConnection(FConnList[I]).Free;
        FConnList.Delete(I);
      end;
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TADOConnPool.CleanOnTime(Sender: TObject);
var
  I: Integer;
  Now: Int64;
  C: TADOConnection;
begin
  FCriticalSection.Enter;
  try
    Now := PoolTickCount;
    LastRecoverADOConTime := Now;
    I := 0;
    while I < FConnList.Count do
    begin
      C := TADOConnection(FConnList[I]);
      if (C.Tag > 0) and (StampAge(C.Tag, Now) > cnstIdleLimit) and
        (FConnList.Count > FConnMin) then
      begin
        C.Free;
        FConnList.Delete(I);
        Continue;
      end;
      if FAutoTakeBack and (C.Tag < 0) and (StampAge(C.Tag, Now) > FTakeBackTime) then
      begin
        if C.InTransaction then
        try
          C.RollbackTrans;
        except
        end;
        C.Tag := FreeStamp(Now);
        FSemaphore.Release;
        Dec(FCheckedOut);
      end;
      Inc(I);
    end;
  finally
    FCriticalSection.Leave;
  end;
end;

function TADOConnPool.TryToConnect: Boolean;
var
  C: TADOConnection;
begin
  Result := False;
  C := GetADOCon(False, 3000);
  if C = nil then
  begin
    FDBConnected := False;
    Exit;
  end;
  try
    Result := TestConnection(C);
  finally
    ReturnADOCon(C, True);
  end;
  FDBConnected := Result;
end;

{ TConnPoolMgr }

constructor TConnPoolMgr.Create;
begin
  inherited Create;
  FCurrentIndex := -1;
end;

destructor TConnPoolMgr.Destroy;
begin
  Clear;
  inherited Destroy;
end;

function TConnPoolMgr.NamedPoolIndex(const AName: string): Integer;
var
  I: Integer;
begin
  Result := -1;
  for I := 0 to High(FPools) do
    if SameText(FPools[I].Name, AName) then
    begin
      Result := I;
      Exit;
    end;
end;

function TConnPoolMgr.GetNamedPool(const AName: string): TADOConnPool;
var
  I: Integer;
begin
  I := NamedPoolIndex(AName);
  if I < 0 then
    Result := nil
  else
    Result := FPools[I].Pool;
end;

function TConnPoolMgr.GetPoolCount: Integer;
begin
  Result := Length(FPools);
end;

procedure TConnPoolMgr.SetCurrentPoolName(const Value: string);
begin
  FCurrentIndex := NamedPoolIndex(Value);
  if FCurrentIndex >= 0 then
    FCurrentPoolName := FPools[FCurrentIndex].Name
  else
    FCurrentPoolName := '';
end;

function TConnPoolMgr.RegisterNamedPool(const AName: string; APool: TADOConnPool): TADOConnPool;
var
  N: Integer;
begin
  Result := nil;
  if (Trim(AName) = '') or (APool = nil) then
    Exit;
  if NamedPoolIndex(AName) >= 0 then
    raise EADOPoolError.CreateFmt(sPoolAlreadyRegistered, [AName]);
  N := Length(FPools);
  SetLength(FPools, N + 1);
  FPools[N].Name := AName;
  FPools[N].CommandTimeout := APool.CommandTimeout;
  FPools[N].Pool := APool;
  if FCurrentIndex < 0 then
    SetCurrentPoolName(AName);
  Result := APool;
end;

function TConnPoolMgr.RegisterNamedPool(const AName, AConnStr: string; ATestConnected: Boolean;
  ADBType: TDatabaseType): TADOConnPool;
var
  Pool: TADOConnPool;
begin
  Result := nil;
  if Trim(AName) = '' then
    Exit;
  if NamedPoolIndex(AName) >= 0 then
    raise EADOPoolError.CreateFmt(sPoolAlreadyRegistered, [AName]);
  Pool := TADOConnPool.Create(AConnStr);
  if ADBType = Oracle then
    Pool.TestConnectSQL := cnstOracleTestConnectSQL;
  Pool.TestConnectedBeforeGetADOCon := ATestConnected;
  Result := RegisterNamedPool(AName, Pool);
  if ATestConnected then
    Pool.TryToConnect;
end;

procedure TConnPoolMgr.UnregisterNamedPool(const AName: string);
var
  I, J: Integer;
begin
  I := NamedPoolIndex(AName);
  if I < 0 then
    Exit;
  FPools[I].Pool.Free;
  for J := I to High(FPools) - 1 do
    FPools[J] := FPools[J + 1];
  SetLength(FPools, Length(FPools) - 1);
  SetCurrentPoolName(FCurrentPoolName);
end;

function TConnPoolMgr.TestPoolConnected(const AName: string): Boolean;
var
  Pool: TADOConnPool;
begin
  Pool := GetNamedPool(AName);
  Result := (Pool <> nil) and Pool.TryToConnect;
end;

function TConnPoolMgr.GetADOCon(ALongLink: Boolean): TADOConnection;
begin
  Result := GetADOCon(FCurrentPoolName, ALongLink);
end;

function TConnPoolMgr.GetADOCon(const APoolName: string; ALongLink: Boolean): TADOConnection;
var
  Pool: TADOConnPool;
begin
  Pool := GetNamedPool(APoolName);
  if Pool = nil then
    Result := nil
  else
    Result := Pool.GetADOCon(ALongLink, 3000);
end;

procedure TConnPoolMgr.ReturnADOCon(AConn: TADOConnection);
begin
  ReturnADOCon(FCurrentPoolName, AConn);
end;

procedure TConnPoolMgr.ReturnADOCon(const APoolName: string; AConn: TADOConnection);
var
  Pool: TADOConnPool;
begin
  Pool := GetNamedPool(APoolName);
  if Pool <> nil then
    Pool.ReturnADOCon(AConn, True);
end;

procedure TConnPoolMgr.Clear;
var
  I: Integer;
begin
  for I := High(FPools) downto 0 do
    FPools[I].Pool.Free;
  SetLength(FPools, 0);
  FCurrentIndex := -1;
  FCurrentPoolName := '';
end;

{ TAdoComponentPool }

constructor TAdoComponentPool.Create;
begin
  inherited Create;
  FCriticalSection := TCriticalSection.Create;
  FSemaphore := TCountingSemaphore.Create(MaxInt, MaxInt);
  FList := TList.Create;
  FMinCount := 10;
  FMaxCount := 500;
  FWaitTimeout := 180;
  Fill;
  FCleanTimer := TPoolCleanTimer.Create(TickName(TimerPrefix), Cardinal(FWaitTimeout) * 1000,
    CleanOnTime);
  FCleanTimer.Enabled := True;
  FLastRecoverTime := PoolTickCount;
end;

destructor TAdoComponentPool.Destroy;
var
  I: Integer;
begin
  FCleanTimer.Free;
  for I := FList.Count - 1 downto 0 do
    TObject(FList[I]).Free;
  FList.Free;
  FSemaphore.Free;
  FCriticalSection.Free;
  inherited Destroy;
end;

procedure TAdoComponentPool.Fill;
var
  O: TCustomADODataSet;
begin
  while FList.Count < FMinCount do
  begin
    O := CreateObject;
    O.Tag := FreeStamp(PoolTickCount);
    FList.Add(O);
  end;
end;

function TAdoComponentPool.GetCount: Integer;
begin
  FCriticalSection.Enter;
  try
    Result := FList.Count;
  finally
    FCriticalSection.Leave;
  end;
end;

function TAdoComponentPool.GetFreeCount: Integer;
var
  I: Integer;
begin
  Result := 0;
  FCriticalSection.Enter;
  try
    for I := 0 to FList.Count - 1 do
      if TCustomADODataSet(FList[I]).Tag > 0 then
        Inc(Result);
  finally
    FCriticalSection.Leave;
  end;
end;

function TAdoComponentPool.GetItem(Index: Integer): TCustomADODataSet;
begin
  FCriticalSection.Enter;
  try
    Result := TCustomADODataSet(FList[Index]);
  finally
    FCriticalSection.Leave;
  end;
end;

function TAdoComponentPool.Contains(AObject: TCustomADODataSet): Boolean;
begin
  FCriticalSection.Enter;
  try
    Result := (AObject <> nil) and (FList.IndexOf(AObject) >= 0);
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TAdoComponentPool.ResetObject(AObject: TCustomADODataSet);
begin
end;

function TAdoComponentPool.GetObject(ATimeout: Integer; ALongLink: Boolean): TCustomADODataSet;
var
  Start, Now, Age, Best: Int64;
  I: Integer;
  O: TCustomADODataSet;
  Due: Boolean;
begin
  Result := nil;
  if not FSemaphore.WaitFor(Cardinal(FWaitTimeout) * 1000) then
    Exit;
  Start := PoolTickCount;
  repeat
    ProcessPendingMessages;
    FCriticalSection.Enter;
    try
      Now := PoolTickCount;
      Best := -1;
      for I := 0 to FList.Count - 1 do
      begin
        O := TCustomADODataSet(FList[I]);
        if O.Tag <= 0 then
          Continue;
        Age := StampAge(O.Tag, Now);
        if Age > Best then
        begin
          Best := Age;
          Result := O;
        end;
      end;
      if (Result = nil) and (FList.Count < FMaxCount) then
      try
        Result := CreateObject;
        FList.Add(Result);
      except
        Result := nil;
      end;
      if Result <> nil then
        Result.Tag := InUseStamp(Now);
    finally
      FCriticalSection.Leave;
    end;
  until (Result <> nil) or (PoolTickCount - Start >= ATimeout);
  FCriticalSection.Enter;
  try
    Due := FCleanTimer.Enabled and (PoolTickCount - FLastRecoverTime >= FCleanTimer.Interval);
  finally
    FCriticalSection.Leave;
  end;
  if Due then
    CleanUnusedOrDead;
  if Result = nil then
    FSemaphore.Release
  else if ALongLink then
    Result.Tag := 0;
end;

procedure TAdoComponentPool.ReturnObject(AObject: TCustomADODataSet);
begin
  if AObject = nil then
    Exit;
  FCriticalSection.Enter;
  try
    if FList.IndexOf(AObject) < 0 then
      Exit;
    if AObject.Tag > 0 then
      Exit; { already free: a second return must not release the semaphore twice }
    if AObject.Active then
      AObject.Close;
    AObject.Connection := nil;
    ResetObject(AObject);
    AObject.Tag := FreeStamp(PoolTickCount);
    FSemaphore.Release;
  finally
    FCriticalSection.Leave;
  end;
end;

procedure TAdoComponentPool.CleanOnTime(Sender: TObject);
begin
  CleanUnusedOrDead;
end;

procedure TAdoComponentPool.CleanUnusedOrDead;
var
  I: Integer;
  Now: Int64;
  O: TCustomADODataSet;
  Drop: Boolean;
begin
  FCriticalSection.Enter;
  try
    if FList.Count = 0 then
      Exit;
    Now := PoolTickCount;
    FLastRecoverTime := Now;
    I := 0;
    while I < FList.Count do
    begin
      O := TCustomADODataSet(FList[I]);
      Drop := ((O.Tag > 0) and (StampAge(O.Tag, Now) > cnstIdleLimit) and
          (FList.Count > FMinCount)) or
        ((O.Tag < 0) and (StampAge(O.Tag, Now) > cnstInUseLimit));
      if Drop then
      begin
        if O.Tag < 0 then
          FSemaphore.Release;
        O.Free;
        FList.Delete(I);
      end
      else
        Inc(I);
    end;
    Fill;
  finally
    FCriticalSection.Leave;
  end;
end;

{ TAdoQueryPool }

function TAdoQueryPool.TimerPrefix: string;
begin
  Result := '_AdoQryPoolTmr_';
end;

function TAdoQueryPool.CreateADOQuery: TADOQuery;
begin
  Result := TADOQuery.Create(nil);
  Result.Name := TickName('_ADOQuery');
  Result.CommandTimeout := 15;
  Result.Tag := FreeStamp(PoolTickCount);
end;

function TAdoQueryPool.CreateObject: TCustomADODataSet;
begin
  Result := CreateADOQuery;
end;

function TAdoQueryPool.GetAdoQuery(ATimeout: Integer; ALongLink: Boolean): TADOQuery;
begin
  Result := TADOQuery(GetObject(ATimeout, ALongLink));
end;

procedure TAdoQueryPool.ReturnAdoQuery(AQuery: TADOQuery);
begin
  ReturnObject(AQuery);
end;

{ TAdoDataSetPool }

function TAdoDataSetPool.TimerPrefix: string;
begin
  Result := '_AdoDstPoolTmr_';
end;

function TAdoDataSetPool.CreateObject: TCustomADODataSet;
var
  D: TADODataSet;
begin
  D := TADODataSet.Create(nil);
  D.Name := TickName('_ADODst');
  D.CommandTimeout := 15;
  D.Tag := FreeStamp(PoolTickCount);
  Result := D;
end;

procedure TAdoDataSetPool.ResetObject(AObject: TCustomADODataSet);
begin
{$IFNDEF FPC}
  if TADODataSet(AObject).CommandType <> cmdText then
    TADODataSet(AObject).CommandType := cmdText;
{$ENDIF}
end;

function TAdoDataSetPool.GetAdoDataSet(ALongLink: Boolean; ATimeout: Integer): TADODataSet;
begin
  Result := TADODataSet(GetObject(ATimeout, ALongLink));
end;

procedure TAdoDataSetPool.ReturnAdoDataSet(ADataSet: TADODataSet);
begin
  ReturnObject(ADataSet);
end;

{ Helpers }

function GetConnAndDst(var AConn: TADOConnection; var ADataSet: TADODataSet;
  const APoolName: string; ALongLink: Boolean): Boolean;
begin
  Result := False;
  if AConn = nil then
  begin
    AConn := ConnPoolManager.GetADOCon(APoolName, ALongLink);
    if AConn = nil then
      Exit;
  end;
  ADataSet := AdoDataSetPool.GetAdoDataSet(False, 3000);
  if ADataSet = nil then
  begin
    ConnPoolManager.ReturnADOCon(APoolName, AConn);
    AConn := nil;
    Exit;
  end;
  if ADataSet.Connection <> AConn then
  begin
    if ADataSet.Active then
      ADataSet.Close;
    ADataSet.Connection := AConn;
  end;
  Result := True;
end;

procedure ReturnConnAndDst(var AConn: TADOConnection; var ADataSet: TADODataSet;
  const APoolName: string);
begin
  { The data set goes first so that the connection is no longer in use when it is taken back. }
  if ADataSet <> nil then
    AdoDataSetPool.ReturnAdoDataSet(ADataSet);
  if AConn <> nil then
    ConnPoolManager.ReturnADOCon(APoolName, AConn);
  ADataSet := nil;
  AConn := nil;
end;

function GetConnAndQry(var AConn: TADOConnection; var AQuery: TADOQuery;
  const APoolName: string; ALongLink: Boolean): Boolean;
begin
  Result := False;
  if AConn = nil then
  begin
    AConn := ConnPoolManager.GetADOCon(APoolName, ALongLink);
    if AConn = nil then
      Exit;
  end;
  AQuery := AdoQueryPool.GetAdoQuery(3000, False);
  if AQuery = nil then
  begin
    ConnPoolManager.ReturnADOCon(APoolName, AConn);
    AConn := nil;
    Exit;
  end;
  if AQuery.Connection <> AConn then
  begin
    if AQuery.Active then
      AQuery.Close;
    AQuery.Connection := AConn;
  end;
  Result := True;
end;

procedure ReturnConnAndQry(var AConn: TADOConnection; var AQuery: TADOQuery;
  const APoolName: string);
begin
  if AQuery <> nil then
    AdoQueryPool.ReturnAdoQuery(AQuery);
  if AConn <> nil then
    ConnPoolManager.ReturnADOCon(APoolName, AConn);
  AQuery := nil;
  AConn := nil;
end;

initialization
{$IFNDEF FPC}
  CoInitialize(nil);
{$ENDIF}
  ConnPoolManager := TConnPoolMgr.Create;
  AdoQueryPool := TAdoQueryPool.Create;
  AdoDataSetPool := TAdoDataSetPool.Create;

finalization
  FreeAndNil(AdoDataSetPool);
  FreeAndNil(AdoQueryPool);
  FreeAndNil(ConnPoolManager);
{$IFNDEF FPC}
  CoUninitialize;
{$ENDIF}
end.
