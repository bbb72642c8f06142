{ Object identifiers for key members created "by OID": each key (a member's physical name) has its
  own sequence in the database; numbers are reserved from it in blocks and handed out from memory.
  This unit holds the generator base class and the factory that picks the generator of a
  database kind; uOIDGeneratorHiLo holds the generators themselves. }
unit uOIDGenerator;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, SyncObjs, Contnrs, uSimpleHashTable, uDBType;

const
  cnstIncSeed = 3;
  cnstOIDHashBuckets = 256;

  { The generator class of each database kind, by name. }
  cnstOIDGeneratorNames: array[TDatabaseType] of string = (
    'TMsAccessOIDGeneratorHiLo', 'TMsSqlOIDGeneratorHiLo', 'TOracleOIDGeneratorHiLo',
    'TMySqlOIDGeneratorHiLo', 'TSQLiteOIDGeneratorHiLo', 'TPostgreSQLOIDGeneratorHiLo');

type
  { A generator class has a single instance: creating it again returns the existing object. }
  TOIDGeneratorAbs = class(TObject)
  private
    FHashTable: THashTableInt64;
    FIncSeed: Integer;
    FCriticalSection: TCriticalSection;
    FPoolName: string;
    FFloorSQL: string;
  protected
    { The connection pool the current request draws from. }
    property PoolName: string read FPoolName;
    { The statement of the current request that gives the largest key already in use. }
    property FloorSQL: string read FFloorSQL;
    { The hash key of a sequence key in a pool: keys of different databases never share a block. }
    function RangeKey(const AKey: string): string;
    { Fills one key's next number as the block rules say; -1 or 0 when everything failed. }
    function NextFromRanges(const AKey: string): Int64; virtual;
  public
    class function NewInstance: TObject; override;
    procedure FreeInstance; override;
    constructor Create; virtual;
    destructor Destroy; override;
    procedure Lock;
    procedure Unlock;
    { The next number of AKey from the current connection pool's database. }
    function NewOID(const AKey: string): Int64; overload; virtual;
    { The next number of AKey from the sequence table of the data source APoolName, so that an
      object's key always comes from its own database. }
    function NewOID(const AKey, APoolName: string): Int64; overload; virtual;
    { The same; AFloorSQL selects the largest key the table holds already, and a sequence entry
      created for AKey starts above it. }
    function NewOID(const AKey, APoolName, AFloorSQL: string): Int64; overload; virtual;
    property HashTable: THashTableInt64 read FHashTable;
    property IncSeed: Integer read FIncSeed write FIncSeed;
  end;

  TOIDGeneratorClass = class of TOIDGeneratorAbs;

  TOIDGeneratorClassMapping = class(TObject)
  public
    MappingName: string;
    OIDGeneratorClass: TOIDGeneratorClass;
  end;

  TOIDGeneratorFactory = class(TObject)
  private
    FList: TObjectList;
    FInstanceList: TList;
    FsDefaultOIDGeneratorType: string;
  public
    constructor Create;
    destructor Destroy; override;
    { Registers AClass under AName (nothing when the name is taken, without case); the name
      becomes the default type. }
    procedure RegisterClass(const AName: string; AClass: TOIDGeneratorClass;
      AInstance: TOIDGeneratorAbs = nil);
    function CreateInstance: TOIDGeneratorAbs; overload;
    { The generator registered under AName, created on first use; nil when none is. }
    function CreateInstance(const AName: string): TOIDGeneratorAbs; overload;
    { Makes the generator of ADBType the default. }
    procedure SetOIDGeneratorType(ADBType: TDatabaseType);
    { Name=ClassName lines: each registers a known class under another name. }
    procedure AssignOIDGeneratorTypes(AList: TStrings);
    property DefaultOIDGeneratorType: string read FsDefaultOIDGeneratorType
      write FsDefaultOIDGeneratorType;
  end;

function gOIDGeneratorFactory: TOIDGeneratorFactory;

var
  { The class registered first. }
  gOIDGeneratorClass: TOIDGeneratorClass = nil;

implementation

uses
  { The generators register themselves with the factory when their unit starts; naming the unit
    here links them into every program that asks the factory for one. }
  uADOPool, uOIDGeneratorHiLo;

var
  FFactory: TOIDGeneratorFactory = nil;
  SingleInstances: TList = nil;

{ TOIDGeneratorAbs }

class function TOIDGeneratorAbs.NewInstance: TObject;
var
  I: Integer;
begin
  if SingleInstances = nil then
    SingleInstances := TList.Create;
  for I := 0 to SingleInstances.Count - 1 do
    if TObject(SingleInstances[I]).ClassType = Self then
    begin
      Result := TObject(SingleInstances[I]);
      Exit;
    end;
  Result := inherited NewInstance;
  SingleInstances.Add(Result);
end;

procedure TOIDGeneratorAbs.FreeInstance;
begin
  if SingleInstances <> nil then
    SingleInstances.Remove(Self);
  inherited FreeInstance;
end;

constructor TOIDGeneratorAbs.Create;
begin
  { Creating the single instance again must not reset its reserved blocks. }
  if FHashTable <> nil then
    Exit;
  inherited Create;
  FHashTable := THashTableInt64.Create(cnstOIDHashBuckets);
  FIncSeed := cnstIncSeed;
  FCriticalSection := TCriticalSection.Create;
end;

destructor TOIDGeneratorAbs.Destroy;
begin
  if FFactory <> nil then
    FFactory.FInstanceList.Remove(Self);
  FHashTable.Free;
  FCriticalSection.Free;
  inherited Destroy;
end;

procedure TOIDGeneratorAbs.Lock;
begin
  FCriticalSection.Enter;
end;

procedure TOIDGeneratorAbs.Unlock;
begin
  FCriticalSection.Leave;
end;

function TOIDGeneratorAbs.RangeKey(const AKey: string): string;
begin
  if FPoolName = '' then
    Result := AKey
  else
    Result := UpperCase(FPoolName) + #1 + AKey;
end;

function TOIDGeneratorAbs.NextFromRanges(const AKey: string): Int64;
begin
  Result := -1;
end;

function TOIDGeneratorAbs.NewOID(const AKey: string): Int64;
begin
  Result := NewOID(AKey, ConnPoolManager.CurrentPoolName);
end;

function TOIDGeneratorAbs.NewOID(const AKey, APoolName: string): Int64;
begin
  Result := NewOID(AKey, APoolName, '');
end;

function TOIDGeneratorAbs.NewOID(const AKey, APoolName, AFloorSQL: string): Int64;
begin
  Lock;
  try
    FPoolName := APoolName;
    FFloorSQL := AFloorSQL;
    Result := NextFromRanges(AKey);
  finally
    FPoolName := '';
    FFloorSQL := '';
    Unlock;
  end;
end;

{ TOIDGeneratorFactory }

constructor TOIDGeneratorFactory.Create;
begin
  inherited Create;
  FList := TObjectList.Create(True);
  FInstanceList := TList.Create;
end;

destructor TOIDGeneratorFactory.Destroy;
var
  Instance: TObject;
begin
  while FInstanceList.Count > 0 do
  begin
    Instance := TObject(FInstanceList[FInstanceList.Count - 1]);
    FInstanceList.Delete(FInstanceList.Count - 1);
    Instance.Free;
  end;
  FInstanceList.Free;
  FList.Free;
  inherited Destroy;
end;

procedure TOIDGeneratorFactory.RegisterClass(const AName: string; AClass: TOIDGeneratorClass;
  AInstance: TOIDGeneratorAbs);
var
  I: Integer;
  M: TOIDGeneratorClassMapping;
begin
  for I := 0 to FList.Count - 1 do
    if SameText(TOIDGeneratorClassMapping(FList[I]).MappingName, AName) then
      Exit;
  M := TOIDGeneratorClassMapping.Create;
  M.MappingName := UpperCase(AName);
  M.OIDGeneratorClass := AClass;
  FList.Add(M);
  if (AInstance <> nil) and (FInstanceList.IndexOf(AInstance) < 0) then
    FInstanceList.Add(AInstance);
  FsDefaultOIDGeneratorType := M.MappingName;
  if gOIDGeneratorClass = nil then
    gOIDGeneratorClass := AClass;
end;

function TOIDGeneratorFactory.CreateInstance: TOIDGeneratorAbs;
begin
  Result := CreateInstance(FsDefaultOIDGeneratorType);
end;

function TOIDGeneratorFactory.CreateInstance(const AName: string): TOIDGeneratorAbs;
var
  I: Integer;
  M: TOIDGeneratorClassMapping;
begin
  for I := 0 to FInstanceList.Count - 1 do
    if SameText(TObject(FInstanceList[I]).ClassName, AName) then
    begin
      Result := TOIDGeneratorAbs(FInstanceList[I]);
      Exit;
    end;
  for I := 0 to FList.Count - 1 do
  begin
    M := TOIDGeneratorClassMapping(FList[I]);
    if SameText(M.MappingName, AName) then
    begin
      Result := M.OIDGeneratorClass.Create;
      if FInstanceList.IndexOf(Result) < 0 then
        FInstanceList.Add(Result);
      Exit;
    end;
  end;
  Result := nil;
end;

procedure TOIDGeneratorFactory.SetOIDGeneratorType(ADBType: TDatabaseType);
begin
  FsDefaultOIDGeneratorType := UpperCase(cnstOIDGeneratorNames[ADBType]);
end;

procedure TOIDGeneratorFactory.AssignOIDGeneratorTypes(AList: TStrings);
var
  I, J: Integer;
  M: TOIDGeneratorClassMapping;
begin
  for I := 0 to AList.Count - 1 do
    for J := 0 to FList.Count - 1 do
    begin
      M := TOIDGeneratorClassMapping(FList[J]);
      if SameText(M.OIDGeneratorClass.ClassName, AList.Values[AList.Names[I]]) then
      begin
        RegisterClass(AList.Names[I], M.OIDGeneratorClass);
        Break;
      end;
    end;
end;

function gOIDGeneratorFactory: TOIDGeneratorFactory;
begin
  if FFactory = nil then
    FFactory := TOIDGeneratorFactory.Create;
  Result := FFactory;
end;

initialization

finalization
  FreeAndNil(FFactory);
  FreeAndNil(SingleInstances);
end.
