{ Database adapters: one object per data source name that runs a statement, reads a single value
  or row, opens a result into a data set, and counts transactions. Errors come back as text with
  a False result; nothing is raised.

  An adapter holds its connection between calls (as a long link, so pool cleaning never takes it
  away mid-transaction) but borrows a data set only for the length of one call. }
unit uDBAdapters;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Variants, DB, ADODB, uADOPool;

resourcestring
  sUnknownClassType = '未知对象类型';
  sObjectIsNilFmt = '对象指针 ( %s ) 为nil.';

type
  TDbAdapter = class(TObject)
  private
    FAutoCommit: Boolean;
    FinTransaction: Boolean;
    FMaxTransLevel: Byte;
  public
    constructor Create; virtual;
    function GetConnection: TADOConnection; virtual; abstract;
    function GetConnStr: string; virtual; abstract;
    procedure SetConnStr(const AConnStr: string); virtual; abstract;
    procedure BeginTrans; virtual; abstract;
    procedure Close; virtual; abstract;
    procedure CommitTrans; virtual; abstract;
    procedure Connect; virtual; abstract;
    function ExecuteSQL(const ASQL: string; out ARecordsAffected: Integer;
      out AErrorText: string): Boolean; virtual; abstract;
    function GetSQLValue(const ASQL: string; out AValue: string;
      out AErrorText: string): Boolean; overload; virtual; abstract;
    function GetSQLValue(const ASQL: string; out AValue: Variant;
      out AErrorText: string): Boolean; overload; virtual; abstract;
    function inTransaction: Boolean; virtual; abstract;
    function NewConnection: TADOConnection; virtual; abstract;
    function OpenSQL(const ASQL: string; ADataSet: TDataSet;
      out AErrorText: string): Boolean; virtual; abstract;
    procedure RollbackTrans; virtual; abstract;
    function TranCount: Integer; virtual; abstract;
    property AutoCommit: Boolean read FAutoCommit write FAutoCommit;
    property Connection: TADOConnection read GetConnection;
    property ConnStr: string read GetConnStr write SetConnStr;
    property MaxTransLevel: Byte read FMaxTransLevel write FMaxTransLevel;
  end;

  TMsSqlDbAdapter = class(TDbAdapter)
  private
    FADOConnection: TADOConnection;
    FTranCount: Integer;
    FConnNameStr: string;
    function GetConnected: Boolean;
    procedure ReleaseConnection;
    procedure Borrow;
  public
    constructor CreateFor(const AConnName: string);
    destructor Destroy; override;
    { The held connection; one is borrowed when none is held. }
    function GetConnection: TADOConnection; override;
    function GetConnStr: string; override;
    { Switches the adapter to the data source whose connection string is AConnStr. }
    procedure SetConnStr(const AConnStr: string); override;
    procedure BeginTrans; override;
    { Commits an open transaction and hands the connection back. }
    procedure Close; override;
    procedure CommitTrans; override;
    { Keeps a held, connected connection; otherwise borrows one and opens it. Errors are
      swallowed. }
    procedure Connect; override;
    function ExecuteSQL(const ASQL: string; out ARecordsAffected: Integer;
      out AErrorText: string): Boolean; override;
    function GetSQLValue(const ASQL: string; out AValue: string;
      out AErrorText: string): Boolean; overload; override;
    function GetSQLValue(const ASQL: string; out AValue: Variant;
      out AErrorText: string): Boolean; overload; override;
    function inTransaction: Boolean; override;
    { Hands the held connection back and borrows another. }
    function NewConnection: TADOConnection; override;
    function OpenSQL(const ASQL: string; ADataSet: TDataSet;
      out AErrorText: string): Boolean; override;
    procedure RollbackTrans; override;
    function TranCount: Integer; override;
    property Connected: Boolean read GetConnected;
    property ConnName: string read FConnNameStr;
  end;

  TDbAdapterFactory = class(TObject)
  public
    function CreateDBAdapter(const AConnName: string): TDbAdapter;
  end;

  TDbAdapterList = class(TObject)
  private
    FDbAdapterList: TStringList;
  public
    constructor Create;
    destructor Destroy; override;
    { Adds the adapter under its name when the name is not there yet; the list owns it. }
    function AddDbAdapter(const AConnName: string; AAdapter: TDbAdapter): Boolean;
    function GetDbAdapter(const AConnName: string): TDbAdapter;
    function DbAdapterPos(const AConnName: string): Integer;
    procedure RemoveDbAdapter(const AConnName: string);
    procedure Clear;
  end;

function DbAdapterFactory: TDbAdapterFactory;
{ The adapter of a data source name (without case), created on first use. }
function gDBAdapter(const AConnName: string): TDbAdapter;
function DbAdapterList: TDbAdapterList;

implementation

uses
{$IFNDEF FPC}
  DBClient, Provider,
{$ENDIF}
  uMultiDBSetting;

var
  FDbAdapterList: TDbAdapterList = nil;
  FDbAdapterFactory: TDbAdapterFactory = nil;

{ TDbAdapter }

constructor TDbAdapter.Create;
begin
  inherited Create;
  FAutoCommit := True;
  FinTransaction := False;
  FMaxTransLevel := 5;
end;

{ TMsSqlDbAdapter }

constructor TMsSqlDbAdapter.CreateFor(const AConnName: string);
begin
  Create;
  FConnNameStr := AConnName;
end;

destructor TMsSqlDbAdapter.Destroy;
begin
  ReleaseConnection;
  inherited Destroy;
end;

procedure TMsSqlDbAdapter.ReleaseConnection;
begin
  if FADOConnection <> nil then
    ConnPoolManager.ReturnADOCon(FConnNameStr, FADOConnection);
  FADOConnection := nil;
  FTranCount := 0;
end;

procedure TMsSqlDbAdapter.Borrow;
begin
  ReleaseConnection;
  FADOConnection := ConnPoolManager.GetADOCon(FConnNameStr, True);
end;

function TMsSqlDbAdapter.GetConnected: Boolean;
begin
  Result := (FADOConnection <> nil) and FADOConnection.Connected;
end;

function TMsSqlDbAdapter.GetConnection: TADOConnection;
begin
  if FADOConnection = nil then
    Borrow;
  Result := FADOConnection;
end;

function TMsSqlDbAdapter.NewConnection: TADOConnection;
begin
  Borrow;
  Result := FADOConnection;
end;

procedure TMsSqlDbAdapter.Connect;
begin
  try
    if not GetConnected then
    begin
      Borrow;
      if (FADOConnection <> nil) and not FADOConnection.Connected then
        FADOConnection.Open;
    end;
  except
    { Reported by the statement that needed the connection. }
  end;
end;

function TMsSqlDbAdapter.GetConnStr: string;
begin
  if FADOConnection = nil then
    Result := ''
  else
    Result := FADOConnection.ConnectionString;
end;

procedure TMsSqlDbAdapter.SetConnStr(const AConnStr: string);
var
  Name: string;
begin
  if (FADOConnection = nil) or (FADOConnection.ConnectionString = AConnStr) then
    Exit;
  { A pooled connection is never pointed at another database: the adapter moves to the pool of
    the data source that has this string. }
  Name := DBSetting.GetConnNameByStr(AConnStr);
  if Name = '' then
    Exit;
  ReleaseConnection;
  FConnNameStr := Name;
end;

procedure TMsSqlDbAdapter.BeginTrans;
begin
  Connect;
  if FADOConnection = nil then
    FTranCount := 0
  else
    FTranCount := FADOConnection.BeginTrans;
end;

procedure TMsSqlDbAdapter.CommitTrans;
begin
  if inTransaction then
  begin
    FADOConnection.CommitTrans;
    if FTranCount > 0 then
      Dec(FTranCount);
  end;
end;

procedure TMsSqlDbAdapter.RollbackTrans;
begin
  if inTransaction then
    FADOConnection.RollbackTrans;
  if inTransaction and (FTranCount > 0) then
    Dec(FTranCount)
  else
    FTranCount := 0;
end;

function TMsSqlDbAdapter.inTransaction: Boolean;
begin
  Result := (FADOConnection <> nil) and FADOConnection.InTransaction;
end;

function TMsSqlDbAdapter.TranCount: Integer;
begin
  Result := FTranCount;
end;

procedure TMsSqlDbAdapter.Close;
begin
  try
    while inTransaction do
      FADOConnection.CommitTrans;
  except
  end;
  ReleaseConnection;
end;

function TMsSqlDbAdapter.ExecuteSQL(const ASQL: string; out ARecordsAffected: Integer;
  out AErrorText: string): Boolean;
begin
  Result := False;
  ARecordsAffected := 0;
  AErrorText := '';
  Connect;
  if not GetConnected then
  begin
    AErrorText := sNoFreeConnection;
    Exit;
  end;
  try
    FADOConnection.Execute(ASQL, ARecordsAffected);
    Result := True;
  except
    on E: Exception do
      AErrorText := E.Message;
  end;
end;

function TMsSqlDbAdapter.OpenSQL(const ASQL: string; ADataSet: TDataSet;
  out AErrorText: string): Boolean;
var
  Dst: TADODataSet;
{$IFNDEF FPC}
  Provider: TDataSetProvider;
{$ENDIF}
begin
  Result := False;
  AErrorText := '';
  if ADataSet = nil then
  begin
    AErrorText := Format(sObjectIsNilFmt, ['ADataSet']);
    Exit;
  end;
  Connect;
  if not GetConnected then
  begin
    AErrorText := sNoFreeConnection;
    Exit;
  end;
  Dst := AdoDataSetPool.GetAdoDataSet(False, 3000);
  if Dst = nil then
  begin
    AErrorText := sNoFreeQuery;
    Exit;
  end;
  try
    try
      Dst.Connection := FADOConnection;
      Dst.CommandText := ASQL;
      Dst.Open;
      if ADataSet is TCustomADODataSet then
      begin
        TCustomADODataSet(ADataSet).Clone(Dst);
        Result := True;
      end
{$IFNDEF FPC}
      else if ADataSet is TCustomClientDataSet then
      begin
        Provider := TDataSetProvider.Create(nil);
        try
          Provider.DataSet := Dst;
          TCustomClientDataSet(ADataSet).Data := Provider.Data;
        finally
          Provider.Free;
        end;
        Result := True;
      end
{$ENDIF}
      else
        AErrorText := sUnknownClassType;
    except
      on E: Exception do
      begin
        AErrorText := E.Message;
        Result := False;
      end;
    end;
  finally
    AdoDataSetPool.ReturnAdoDataSet(Dst);
  end;
end;

function TMsSqlDbAdapter.GetSQLValue(const ASQL: string; out AValue: string;
  out AErrorText: string): Boolean;
var
  D: TADODataSet;
begin
  AValue := '';
  D := TADODataSet.Create(nil);
  try
    Result := OpenSQL(ASQL, D, AErrorText);
    if Result and (D.FieldCount > 0) and not D.IsEmpty then
      AValue := D.Fields[0].AsString;
  finally
    D.Free;
  end;
end;

function TMsSqlDbAdapter.GetSQLValue(const ASQL: string; out AValue: Variant;
  out AErrorText: string): Boolean;
var
  D: TADODataSet;
  I: Integer;
begin
  AValue := Null;
  D := TADODataSet.Create(nil);
  try
    Result := OpenSQL(ASQL, D, AErrorText);
    if Result and (D.FieldCount > 0) and not D.IsEmpty then
    begin
      AValue := VarArrayCreate([0, D.FieldCount - 1], varVariant);
      for I := 0 to D.FieldCount - 1 do
        AValue[I] := D.Fields[I].Value;
    end;
  finally
    D.Free;
  end;
end;

{ TDbAdapterFactory }

function TDbAdapterFactory.CreateDBAdapter(const AConnName: string): TDbAdapter;
begin
  { Every database kind is served through ADO by the same adapter. }
  Result := TMsSqlDbAdapter.CreateFor(AConnName);
end;

{ TDbAdapterList }

constructor TDbAdapterList.Create;
begin
  inherited Create;
  FDbAdapterList := TStringList.Create;
  FDbAdapterList.CaseSensitive := False;
end;

destructor TDbAdapterList.Destroy;
begin
  Clear;
  FDbAdapterList.Free;
  inherited Destroy;
end;

function TDbAdapterList.DbAdapterPos(const AConnName: string): Integer;
begin
  Result := FDbAdapterList.IndexOf(AConnName);
end;

function TDbAdapterList.AddDbAdapter(const AConnName: string; AAdapter: TDbAdapter): Boolean;
begin
  Result := (AAdapter <> nil) and (DbAdapterPos(AConnName) < 0);
  if Result then
    FDbAdapterList.AddObject(AConnName, AAdapter);
end;

function TDbAdapterList.GetDbAdapter(const AConnName: string): TDbAdapter;
var
  I: Integer;
begin
  I := DbAdapterPos(AConnName);
  if I < 0 then
    Result := nil
  else
    Result := TDbAdapter(FDbAdapterList.Objects[I]);
end;

procedure TDbAdapterList.RemoveDbAdapter(const AConnName: string);
var
  I: Integer;
begin
  I := DbAdapterPos(AConnName);
  if I < 0 then
    Exit;
  FDbAdapterList.Objects[I].Free;
  FDbAdapterList.Delete(I);
end;

procedure TDbAdapterList.Clear;
var
  I: Integer;
begin
  for I := FDbAdapterList.Count - 1 downto 0 do
    FDbAdapterList.Objects[I].Free;
  FDbAdapterList.Clear;
end;

function DbAdapterFactory: TDbAdapterFactory;
begin
  if FDbAdapterFactory = nil then
    FDbAdapterFactory := TDbAdapterFactory.Create;
  Result := FDbAdapterFactory;
end;

function DbAdapterList: TDbAdapterList;
begin
  Result := FDbAdapterList;
end;

function gDBAdapter(const AConnName: string): TDbAdapter;
begin
  Result := FDbAdapterList.GetDbAdapter(AConnName);
  if Result = nil then
  begin
    Result := DbAdapterFactory.CreateDBAdapter(AConnName);
    FDbAdapterList.AddDbAdapter(AConnName, Result);
  end;
end;

initialization
  FDbAdapterList := TDbAdapterList.Create;

finalization
  FreeAndNil(FDbAdapterList);
  FreeAndNil(FDbAdapterFactory);
end.
