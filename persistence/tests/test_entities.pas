{ Entity classes the Pascal tests share, written the way generated entity units are. }
unit test_entities;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, uDataPersistent, uDBType, uMultiDBSetting;

type
  TTestItem = class(TPersistentObject)
  private
    FID: TInt32F;
    FCode: TStringF;
    FName: TStringF;
    FPrice: TDoubleF;
    FQty: TInt16F;
    FActive: TBoolF;
    FMade: TDateTimeF;
    FOrderDate: TDateF;
    FRaw: TBinaryF;
    FPhoto: TBlobF;
    procedure CreateObj(var AObj: TPersistentObject);
  public
    constructor Create; override;
    function Clone(OnlyStructure: Boolean = False): TPersistentObject; override;
  published
    property ID: TInt32F read FID;
    property Code: TStringF read FCode write FCode;
    property Name: TStringF read FName write FName;
    property Price: TDoubleF read FPrice write FPrice;
    property Qty: TInt16F read FQty write FQty;
    property Active: TBoolF read FActive write FActive;
    property Made: TDateTimeF read FMade write FMade;
    property OrderDate: TDateF read FOrderDate write FOrderDate;
    property Raw: TBinaryF read FRaw write FRaw;
    property Photo: TBlobF read FPhoto write FPhoto;
  end;

  TTestCity = class(TLookupPersistentObject)
  private
    FCityID: TInt32F;
    FCityName: TStringF;
    procedure CreateObj(var AObj: TPersistentObject);
  public
    constructor Create; override;
  published
    property CityID: TInt32F read FCityID;
    property CityName: TStringF read FCityName;
  end;

  { Set up the way generated entity units do it: members carry only their column names, one with
    a blank and one in Chinese. Table "Order Lines". }
  TGeneratedLine = class(TPersistentObject)
  private
    FLineID: TInt32F;
    FOrderDate: TDateTimeF;
    FQuantity: TInt32F;
    FNote: TStringF;
    procedure CreateObj(var AObj: TPersistentObject);
  public
    constructor Create; override;
  published
    property LineID: TInt32F read FLineID;
    property OrderDate: TDateTimeF read FOrderDate;
    property Quantity: TInt32F read FQuantity;
    property Note: TStringF read FNote;
  end;

  { Table "Order" with columns "begin" and "Group": every name a reserved word somewhere. }
  TReservedOrder = class(TPersistentObject)
  private
    FID: TInt32F;
    FBegin: TStringF;
    FGroup: TInt32F;
    procedure CreateObj(var AObj: TPersistentObject);
  public
    constructor Create; override;
  published
    property ID: TInt32F read FID;
    property Begin_: TStringF read FBegin;
    property Group: TInt32F read FGroup;
  end;

{ An item on the given connection with the table name "Item". }
function NewTestItem(const AConnName: string): TTestItem;

const
  { One data source per database kind, as UseTestDataSources registers them. }
  KindConnNames: array[TDatabaseType] of string = ('AccessDB', 'SqlDB', 'OraDB', 'MyDB', 'LiteDB', 'PgDB');

{ Replaces the data-source settings by a file in ADir holding one data source per kind; the SQLite
  one is the file ADir/lite.db. The caller frees the result. }
function UseTestDataSources(const ADir: string): TDBSetting;

implementation

constructor TTestItem.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent := CreateObj;
  FID := TInt32F.Create(Self);
  FCode := TStringF.Create(Self);
  FName := TStringF.Create(Self);
  FPrice := TDoubleF.Create(Self);
  FQty := TInt16F.Create(Self);
  FActive := TBoolF.Create(Self);
  FMade := TDateTimeF.Create(Self);
  FOrderDate := TDateF.Create(Self);
  FRaw := TBinaryF.Create(Self);
  FPhoto := TBlobF.Create(Self);
  FPrimaryKeyMembers.Add(FID);
  with FID do
  begin
    Name := 'ID';
    BizName := 'Item number';
    IsAutoIncrement := True;
    IsNullable := False;
    PhysicalName := 'ID';
  end;
  with FCode do
  begin
    Name := 'Code';
    PhysicalName := 'Code';
    PhysicalSize := 10;
  end;
  with FName do
  begin
    Name := 'Name';
    BizName := 'Item name';
    IsNullable := False;
    PhysicalName := 'Name';
    PhysicalSize := 40;
  end;
  FPrice.Name := 'Price';
  FPrice.PhysicalName := 'Price';
  FPrice.PhysicalScale := 2;
  FQty.Name := 'Qty';
  FQty.PhysicalName := 'Qty';
  FActive.Name := 'Active';
  FActive.PhysicalName := 'Active';
  FMade.Name := 'Made';
  FMade.PhysicalName := 'Made';
  FOrderDate.Name := 'OrderDate';
  FOrderDate.PhysicalName := 'Order Date';
  FRaw.Name := 'Raw';
  FRaw.PhysicalName := 'Raw';
  FRaw.PhysicalSize := 4;
  FPhoto.Name := 'Photo';
  FPhoto.PhysicalName := 'Photo';
end;

function TTestItem.Clone(OnlyStructure: Boolean): TPersistentObject;
begin
  Result := TTestItem.Create;
  Result.ConnName := ConnName;
  Result.TableName := TableName;
  if not OnlyStructure then
    CloneAllMembers(Result);
end;

procedure TTestItem.CreateObj(var AObj: TPersistentObject);
begin
  AObj := TTestItem.Create;
  AObj.ConnName := ConnName;
  AObj.TableName := TableName;
end;

constructor TTestCity.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent := CreateObj;
  FCityID := TInt32F.Create(Self);
  FCityName := TStringF.Create(Self);
  FPrimaryKeyMembers.Add(FCityID);
  FCityID.Name := 'CityID';
  FCityID.PhysicalName := 'CityID';
  FCityID.IsLookupKey := True;
  FCityName.Name := 'CityName';
  FCityName.PhysicalName := 'CityName';
  FCityName.IsLookupValue := True;
end;

procedure TTestCity.CreateObj(var AObj: TPersistentObject);
begin
  AObj := TTestCity.Create;
  AObj.ConnName := ConnName;
  AObj.TableName := TableName;
end;

constructor TGeneratedLine.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent := CreateObj;
  FLineID := TInt32F.Create(Self);
  FOrderDate := TDateTimeF.Create(Self);
  FQuantity := TInt32F.Create(Self);
  FNote := TStringF.Create(Self);
  Self.ConnName := 'LiteDB';
  Self.TableName := 'Order Lines';
  FPrimaryKeyMembers.Add(FLineID);
  with FLineID do
  begin
    BizName := 'LineID';
    IsAutoIncrement := True;
    IsNullable := False;
    PhysicalName := 'LineID';
  end;
  with FOrderDate do
  begin
    BizName := 'Order Date';
    PhysicalName := 'Order Date';
  end;
  with FQuantity do
  begin
    BizName := '数量';
    PhysicalName := '数量';
  end;
  with FNote do
  begin
    BizName := '备注';
    PhysicalName := 'Note';
    PhysicalSize := 20;
  end;
end;

procedure TGeneratedLine.CreateObj(var AObj: TPersistentObject);
begin
  AObj := TGeneratedLine.Create;
end;

constructor TReservedOrder.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent := CreateObj;
  FID := TInt32F.Create(Self);
  FBegin := TStringF.Create(Self);
  FGroup := TInt32F.Create(Self);
  FPrimaryKeyMembers.Add(FID);
  FID.Name := 'ID';
  FID.PhysicalName := 'ID';
  FID.IsAutoIncrement := True;
  FID.IsNullable := False;
  FBegin.Name := 'begin';
  FBegin.PhysicalName := 'begin';
  FBegin.PhysicalSize := 20;
  FGroup.Name := 'Group';
  FGroup.PhysicalName := 'Group';
end;

procedure TReservedOrder.CreateObj(var AObj: TPersistentObject);
begin
  AObj := TReservedOrder.Create;
  AObj.ConnName := ConnName;
  AObj.TableName := TableName;
end;

function UseTestDataSources(const ADir: string): TDBSetting;
const
  ConnStrs: array[TDatabaseType] of string = (
    'Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb', 'Provider=SQLOLEDB.1;Data Source=srv',
    'Provider=OraOLEDB.Oracle.1;Data Source=orcl', 'Provider=MySQLProv;Data Source=my', '',
    'Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=pg;Database=pg');
var
  Kind: TDatabaseType;
begin
  DBSetting.Free;
  Result := TDBSetting.Create(IncludeTrailingPathDelimiter(ADir) + cnstDBConfigFileName);
  for Kind := Low(TDatabaseType) to High(TDatabaseType) do
    if Kind = SQLite then
      Result.AddDBSetting(KindConnNames[Kind], 'Provider=SQLite;Data Source=' +
        IncludeTrailingPathDelimiter(ADir) + 'lite.db', Kind)
    else
      Result.AddDBSetting(KindConnNames[Kind], ConnStrs[Kind], Kind);
end;

function NewTestItem(const AConnName: string): TTestItem;
begin
  Result := TTestItem.Create;
  Result.ConnName := AConnName;
  Result.TableName := 'Item';
end;

end.
