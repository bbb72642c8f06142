{ Persistent objects and field classes: values and defaults, text limits, validation, keys and
  names, and the save and delete rules, with the database side played by a scripted runner. }
unit datapersistent_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, fpcunit, testregistry, test_support, test_entities,
  uDataPersistent, uDBType, uMultiDBSetting;

type
  { Answers the persistent object's database calls as scripted and counts them. }
  TScriptedRunner = class(TPersistentCriteriaRunner)
  public
    Calls: Integer;
    Ok: Boolean;
    Rows: Integer;
    ErrorText: string;
    NextKey: Int64;
    function Retrieve(AObject: TPersistentObject; var Count: Integer; var AError: string): Boolean; override;
    function RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray; var AError: string): Boolean; override;
    function Insert(AObject: TPersistentObject; var RecordsAffected: Integer; var AError: string): Boolean; override;
    function Update(AObject: TPersistentObject; var RecordsAffected: Integer; var AError: string): Boolean; override;
    function Delete(AObject: TPersistentObject; const AExtraWhere: string; var RecordsAffected: Integer; var AError: string): Boolean; override;
    function FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet; var AError: string): Boolean; override;
    function OpenDataSet(AObject: TPersistentObject; var AError: string): TDataSet; override;
    function ReflectPhysicalSize(AObject: TPersistentObject; var AError: string): Boolean; override;
    function NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64; override;
  end;

  TDataPersistentTest = class(TTestCase)
  private
    FDir: TTempDir;
    FSettings: TDBSetting;
    FRunner: TScriptedRunner;
    FVeto: Boolean;
    FStates: string;
    procedure VetoDelete(var CanDelete: Boolean; var sErrorInfo: string);
    procedure VetoSave(var CanSave: Boolean; var sErrorInfo: string);
    procedure StateChanged(var CurState: TPersistentObjectState);
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure BuiltInDefaults;
    procedure TypedDefaultsAreClamped;
    procedure TextIsCutWithoutSplittingCharacters;
    procedure BinaryAndBlobValues;
    procedure BooleanAndHashTexts;
    procedure MemberStatesFollowWrites;
    procedure ValidationMessages;
    procedure KeyIndexAndSortFlags;
    procedure NamesAreQuotedForTheDialect;
    procedure NewDrawsKeysAndDefaults;
    procedure NewRecordAfterSaveGetsFreshKeys;
    procedure SaveRules;
    procedure DeleteRules;
    procedure LookupLists;
    procedure StreamsFilesAndClones;
  end;

implementation

function TScriptedRunner.Retrieve(AObject: TPersistentObject; var Count: Integer; var AError: string): Boolean;
begin
  Inc(Calls); Count := Rows; AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray; var AError: string): Boolean;
begin
  Inc(Calls); AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.Insert(AObject: TPersistentObject; var RecordsAffected: Integer; var AError: string): Boolean;
begin
  Inc(Calls); RecordsAffected := Rows; AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.Update(AObject: TPersistentObject; var RecordsAffected: Integer; var AError: string): Boolean;
begin
  Inc(Calls); RecordsAffected := Rows; AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.Delete(AObject: TPersistentObject; const AExtraWhere: string; var RecordsAffected: Integer; var AError: string): Boolean;
begin
  Inc(Calls); RecordsAffected := Rows; AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet; var AError: string): Boolean;
begin
  Inc(Calls); AError := ErrorText; Result := Ok;
end;

function TScriptedRunner.OpenDataSet(AObject: TPersistentObject; var AError: string): TDataSet;
begin
  Inc(Calls); AError := ErrorText; Result := nil;
end;

function TScriptedRunner.ReflectPhysicalSize(AObject: TPersistentObject; var AError: string): Boolean;
begin
  Inc(Calls); Result := Ok;
end;

function TScriptedRunner.NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64;
begin
  Inc(Calls); Result := NextKey;
end;

procedure TDataPersistentTest.SetUp;
begin
  FDir := TTempDir.Create;
  FSettings := UseTestDataSources(FDir.Path);
  FRunner := TScriptedRunner.Create;
  FRunner.Ok := True;
  FRunner.Rows := 1;
  gPersistentCriteriaRunner := FRunner;
  FStates := '';
end;

procedure TDataPersistentTest.TearDown;
begin
  gPersistentCriteriaRunner := nil;
  FRunner.Free;
  FSettings.Free;
  FDir.Free;
end;

procedure TDataPersistentTest.VetoDelete(var CanDelete: Boolean; var sErrorInfo: string);
begin
  CanDelete := not FVeto;
  if FVeto then
    sErrorInfo := 'vetoed';
end;

procedure TDataPersistentTest.VetoSave(var CanSave: Boolean; var sErrorInfo: string);
begin
  CanSave := not FVeto;
  if FVeto then
    sErrorInfo := 'vetoed';
end;

procedure TDataPersistentTest.StateChanged(var CurState: TPersistentObjectState);
begin
  FStates := FStates + IntToStr(Ord(CurState));
end;

procedure TDataPersistentTest.BuiltInDefaults;
var
  Item: TTestItem;
begin
  Item := NewTestItem('');
  try
    AssertEquals('1949-10-01 00:00:00', FormatDateTime('yyyy-mm-dd hh:nn:ss', Item.Made.Value));
    AssertEquals('1949-10-01', FormatDateTime('yyyy-mm-dd', Item.OrderDate.Value));
    AssertTrue('a number without default is empty', VarIsEmpty(TMetaField(Item.Qty).Value));
    AssertTrue(Item.Qty.IsNull);
    AssertEquals('', Item.Name.Value);
    AssertTrue(Item.Name.IsNull);
    AssertFalse(Item.Active.Value);
    AssertEquals('0x00', VarToStr(TMetaField(Item.Raw).Value));
    Item.Name.DefaultValue := 'none';
    AssertEquals('none', Item.Name.Value);
    Item.Name.DefaultValueBuiltIn := False;
    AssertTrue(VarIsEmpty(TMetaField(Item.Name).Value));
    TMetaField(Item.Name).Value := Null;
    AssertFalse('Null is a value, not emptiness', Item.Name.IsNull);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.TypedDefaultsAreClamped;
type
  TCase = record
    FieldClass: TMetaFieldClass;
    Stored: string;
    Expected: Extended;
  end;
const
  Cases: array[0..8] of TCase = (
    (FieldClass: TByteF; Stored: '300'; Expected: 255),
    (FieldClass: TByteF; Stored: '-5'; Expected: 0),
    (FieldClass: TInt8F; Stored: '-200'; Expected: -128),
    (FieldClass: TInt32F; Stored: '12'; Expected: 12),
    (FieldClass: TSingleF; Stored: '1e39'; Expected: 3.4e38),
    (FieldClass: TSingleF; Stored: '-1e39'; Expected: -3.4e38),
    (FieldClass: TDoubleF; Stored: '-12.5'; Expected: -12.5),
    (FieldClass: TCurrencyF; Stored: '-1e20'; Expected: -922337203685477.5807),
    (FieldClass: TInt16F; Stored: 'abc'; Expected: 0));
var
  I: Integer;
  F: TMetaField;
  Stored: Variant;
begin
  for I := Low(Cases) to High(Cases) do
  begin
    F := Cases[I].FieldClass.Create(nil);
    try
      if Cases[I].Stored = 'abc' then
        Stored := 'abc'
      else
        Stored := StrToFloat(Cases[I].Stored);
      TMetaField(F).DefaultValue := Stored;
      AssertEquals(F.ClassName + ' ' + Cases[I].Stored, Cases[I].Expected,
        TNumericF(F).DefaultValue, Abs(Cases[I].Expected) * 1e-6);
    finally
      F.Free;
    end;
  end;
end;

procedure TDataPersistentTest.TextIsCutWithoutSplittingCharacters;
const
  Cases: array[0..4, 0..2] of string = (
    ('10', 'abcdefghijklmn', 'abcdefghij'),
    ('5', '中文字', '中文'),
    ('2', 'a中', 'a'),
    ('4', 'ab中', 'ab中'),
    ('0', 'unlimited text', 'unlimited text'));
var
  F: TStringF;
  I: Integer;
begin
  for I := Low(Cases) to High(Cases) do
  begin
    F := TStringF.Create(nil);
    try
      F.PhysicalSize := StrToInt(Cases[I, 0]);
      F.AsString := Cases[I, 1];
      AssertEquals(Cases[I, 1], Cases[I, 2], F.AsString);
      TMetaField(F).Value := Cases[I, 1];
      AssertEquals('through Value: ' + Cases[I, 1], Cases[I, 2], F.Value);
    finally
      F.Free;
    end;
  end;
end;

procedure TDataPersistentTest.BinaryAndBlobValues;
const
  { written value; stored text; AsString }
  Cases: array[0..4, 0..2] of string = (
    ('abc', '0x6162', 'ab'),
    ('0x41424344', '0x4142', 'AB'),
    ('0x4G', '0x3078', '0x'),
    ('0xabcd', '0xabcd', #$AB#$CD),
    ('', '0x', ''));
var
  Item: TTestItem;
  I: Integer;
  Msg: string;
begin
  Item := NewTestItem('');
  try
    Item.Raw.PhysicalSize := 2;
    for I := Low(Cases) to High(Cases) do
    begin
      TMetaField(Item.Raw).Value := Cases[I, 0];
      AssertEquals('stored ' + Cases[I, 0], Cases[I, 1], VarToStr(Item.Raw.RawValue));
      AssertEquals('read ' + Cases[I, 0], Cases[I, 2], Item.Raw.AsString);
    end;
    { AsString writes what it reads. }
    Item.Raw.AsString := 'xy';
    AssertEquals('0x7879', VarToStr(Item.Raw.RawValue));
    AssertEquals('xy', Item.Raw.AsString);
    Msg := '';
    try
      Item.Raw.IsLookupKey := True;
    except
      on E: Exception do Msg := E.Message;
    end;
    AssertEquals('此属性不能设置为查询键属性.', Msg);

    AssertTrue(Item.Photo.IsNull);
    Item.Photo.AsString := '0x00FF41';
    AssertTrue(Item.Photo.Modified);
    AssertEquals(#0#$FF'A', Item.Photo.GetAsStr);
    AssertEquals('0x00FF41', Item.Photo.AsString);
    Item.Photo.SetOriginalValue;
    Item.Photo.AsString := '0x01';
    Item.Photo.Undo;
    AssertEquals('0x00FF41', Item.Photo.AsString);
    Item.Photo.AsMemoryStream := nil;
    AssertTrue(Item.Photo.IsNull);
    Msg := '';
    try
      Item.Photo.Ascending := False;
    except
      on E: Exception do Msg := E.Message;
    end;
    AssertEquals('此属性不能设置为排序属性.', Msg);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.BooleanAndHashTexts;
const
  Words: array[0..8] of string = ('TRUE', 'yes', 'Y', '是', 't', '1', 'false', '2', '');
  Truth: array[0..8] of Boolean = (True, True, True, True, True, True, False, False, False);
var
  I: Integer;
  B: TBoolF;
begin
  for I := Low(Words) to High(Words) do
    AssertEquals('"' + Words[I] + '"', Truth[I], TBoolF.StrToBoolean(Words[I]));
  B := TBoolF.Create(nil);
  try
    B.Value := True;
    AssertEquals('True', B.AsString);
    AssertEquals('1', B.GetAsStr);
    AssertEquals(1, B.AsByte);
    B.Value := False;
    AssertEquals('0', B.GetAsStr);
  finally
    B.Free;
  end;
  AssertEquals(1266, TStringF.StrToHashCode('abc'));
  AssertEquals(0, TStringF.StrToHashCode(''));
end;

procedure TDataPersistentTest.MemberStatesFollowWrites;
var
  Item: TTestItem;
begin
  Item := NewTestItem('');
  try
    Item.OnPersistentObjectStateChanged := StateChanged;
    AssertEquals(Ord(posInserted), Ord(Item.State));
    Item.ID.Value := 5;
    AssertFalse('auto-increment writes do not mark', Item.ID.Modified);
    Item.SetLoadedState;
    AssertFalse(Item.Modified);
    Item.Name.Value := 'x';
    AssertTrue(Item.Name.Modified);
    AssertEquals(Ord(posModified), Ord(Item.State));
    AssertEquals('state change reported', IntToStr(Ord(posModified)), Copy(FStates, Length(FStates), 1));
    Item.Cancel;
    AssertEquals('', Item.Name.AsString);
    AssertTrue(Item.Name.IsNull);
    AssertFalse(Item.Modified);
    Item.Qty.Value := 3;
    Item.Qty.ClearValue;
    AssertTrue(Item.Qty.IsNull);
    AssertTrue(Item.Qty.Modified);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.ValidationMessages;
var
  Item: TTestItem;
  Msg: string;
begin
  Item := NewTestItem('');
  try
    Msg := '';
    AssertFalse(Item.CheckValid(Msg));
    AssertEquals('Item name 的值不能为空.', Msg);
    Item.Name.Value := 'x';
    Msg := '';
    AssertTrue('an empty auto-increment key passes: ' + Msg, Item.CheckValid(Msg));
    Item.ID.IsAutoIncrement := False;
    Item.ID.Value := 7;
    Item.ID.IsAutoIncrement := True;
    AssertFalse(Item.CheckValid(Msg));
    AssertEquals('自增属性不能赋值.', Msg);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.KeyIndexAndSortFlags;
var
  Item: TTestItem;
  Loose: TStringF;
  Msg: string;
begin
  Item := NewTestItem('');
  Loose := TStringF.Create(nil);
  try
    Msg := '';
    try
      Loose.IsPrimaryKey := True;
    except
      on E: Exception do Msg := E.Message;
    end;
    AssertEquals('缺少对象所有者.', Msg);
    AssertEquals(-1, Loose.PrimaryKeyOrder);
    Item.Code.IsPrimaryKey := True;
    AssertFalse(Item.Code.IsNullable);
    AssertEquals(1, Item.Code.PrimaryKeyOrder);
    Item.Code.IsPrimaryKey := False;
    AssertEquals(1, Item.PrimaryKeyCount);

    Item.Code.IsIndex := True;
    Item.Name.IsIndex := True;
    Item.Name.IndexOrder := 2;
    Item.Code.IsIndex := False;
    AssertEquals(1, Item.Name.IndexOrder);
    AssertEquals(0, Item.Code.IndexOrder);

    Item.Price.IsAutoIncrement := True;
    AssertFalse('only integers auto-increment', Item.Price.IsAutoIncrement);
    Item.Qty.MatchType := mtLeftMatch;
    AssertEquals('only text matches', Ord(mtNone), Ord(Item.Qty.MatchType));

    AssertFalse(Item.Sorted);
    Item.Name.Ascending := False;
    Item.Code.Ascending := True;
    AssertEquals(0, Item.Name.OrderByIndex);
    AssertEquals(1, Item.Code.OrderByIndex);
    AssertTrue(Item.Sorted);
    AssertEquals(2, Item.OrderByCount);
  finally
    Loose.Free;
    Item.Free;
  end;
end;

procedure TDataPersistentTest.NamesAreQuotedForTheDialect;
const
  Expected: array[TDatabaseType] of string =
    ('[Order Date]', '[Order Date]', '"Order Date"', '`Order Date`', '"Order Date"', '"Order Date"');
  Tables: array[TDatabaseType] of string =
    ('[Order Items]', '[Order Items]', '"Order Items"', '`Order Items`', '"Order Items"',
    '"Order Items"');
var
  Kind: TDatabaseType;
  Item: TTestItem;
begin
  for Kind := Low(TDatabaseType) to High(TDatabaseType) do
  begin
    Item := NewTestItem(KindConnNames[Kind]);
    try
      AssertEquals(DBTypeToStr(Kind), Expected[Kind], Item.OrderDate.FullPhysicalName);
      if Kind = PostgreSQL then
        { PostgreSQL would fold it to lower case. }
        AssertEquals('capitals are kept', '"Name"', Item.Name.FullPhysicalName)
      else
        AssertEquals('plain names stay plain', 'Name', Item.Name.FullPhysicalName);
      Item.TableName := 'Order Items';
      AssertEquals(Tables[Kind], Item.TableName);
      AssertEquals(Tables[Kind], Item.Made.TableName);
    finally
      Item.Free;
    end;
  end;
  { Another connection re-quotes the names for its own dialect. }
  Item := NewTestItem(KindConnNames[MySql]);
  try
    Item.TableName := 'Order Items';
    Item.ConnName := KindConnNames[Oracle];
    AssertEquals('"Order Items"', Item.TableName);
    AssertEquals('"Order Items"', Item.Code.TableName);
    { Members of several tables are written with their table. }
    Item.Code.TableName := 'Codes';
    AssertEquals('', Item.TableName);
    AssertEquals('Codes.Code', Item.Code.FullPhysicalName);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.NewDrawsKeysAndDefaults;
var
  Item: TTestItem;
begin
  Item := NewTestItem('');
  try
    Item.Code.IsPrimaryKey := True;
    Item.Code.IsGUID := True;
    Item.Code.PhysicalSize := 38;
    Item.Qty.DefaultValue := 4;
    AssertTrue(Item.New);
    AssertEquals(38, Length(Item.Code.AsString));
    AssertEquals('{', Copy(Item.Code.AsString, 1, 1));
    AssertTrue('the auto-increment key is left to the database', Item.ID.IsNull);
    AssertEquals(4, Item.Qty.Value);
  finally
    Item.Free;
  end;
  Item := NewTestItem('');
  try
    Item.ID.IsAutoIncrement := False;
    Item.ID.SetPrimaryKeyCreateWay(CreateByOID);
    FRunner.NextKey := 41;
    AssertTrue(Item.New);
    AssertEquals(41, Item.ID.Value);
    Item.ID.ClearValue;
    FRunner.NextKey := 0;
    AssertFalse(Item.New);
    AssertEquals('Item number 的值不能为空.', Item.LastError);
  finally
    Item.Free;
  end;
end;

{ What a data-entry form does for "new" after a save: clear to defaults, mark inserted, New. Keys
  the runtime gives out must come fresh, never as the built-in 0 or the saved row's key. }
procedure TDataPersistentTest.NewRecordAfterSaveGetsFreshKeys;
var
  Item: TTestItem;
  Guid: string;
begin
  Item := NewTestItem('');
  try
    Item.ID.IsAutoIncrement := False;
    Item.ID.SetPrimaryKeyCreateWay(CreateByOID);
    Item.Code.IsPrimaryKey := True;
    Item.Code.IsGUID := True;
    Item.Qty.DefaultValue := 4;
    FRunner.NextKey := 41;
    AssertTrue('first New', Item.New);
    Guid := Item.Code.AsString;
    Item.Name.Value := 'first';
    AssertTrue('first save', Item.Save);

    Item.ClearMemberValues(True);
    Item.SetState(posInserted);
    FRunner.NextKey := 42;
    AssertTrue('second New: ' + Item.LastError, Item.New);
    AssertEquals(42, Item.ID.Value);
    AssertTrue('a new GUID', (Item.Code.AsString <> '') and (Item.Code.AsString <> Guid));
    AssertEquals('other members take their defaults', 4, Item.Qty.Value);
    Item.Name.Value := 'second';
    FRunner.Calls := 0;
    AssertTrue('second save: ' + Item.LastError, Item.Save);
    AssertEquals('saved once more', 1, FRunner.Calls);
  finally
    Item.Free;
  end;
  Item := NewTestItem('');
  try
    Item.Code.IsPrimaryKey := True;
    Item.Code.DefaultValue := 'A-1';
    Item.Code.Value := 'B-2';
    Item.ClearMemberValues(True);
    AssertEquals('a key the user types keeps its default', 'A-1', Item.Code.AsString);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.SaveRules;
var
  Item: TTestItem;
  N: Integer;
begin
  Item := NewTestItem('');
  try
    Item.Name.Value := 'x';
    AssertTrue(Item.Save);
    AssertEquals(1, FRunner.Calls);
    AssertEquals(Ord(posLoaded), Ord(Item.State));
    AssertFalse(Item.Name.Modified);
    AssertTrue('nothing changed: no database call', Item.Save);
    AssertEquals(1, FRunner.Calls);

    Item.Name.Value := 'y';
    FRunner.Rows := 0;
    AssertFalse(Item.Save(N));
    AssertEquals('数据不存在或已被删除.', Item.LastError);
    FRunner.Ok := False;
    FRunner.ErrorText := 'disk full';
    AssertFalse(Item.Save(N));
    AssertEquals('disk full', Item.LastError);
    AssertEquals(Ord(posModified), Ord(Item.State));

    FRunner.Ok := True;
    FRunner.Rows := 1;
    FVeto := True;
    Item.OnBeforeSave := VetoSave;
    AssertFalse(Item.Save(N));
    AssertEquals('vetoed', Item.LastError);
    AssertEquals(3, FRunner.Calls);

    Item.SetState(posDeleted);
    AssertFalse(Item.Save(N));
    AssertEquals('对象已被删除.', Item.LastError);
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.DeleteRules;
var
  Item: TTestItem;
  N: Integer;
begin
  Item := NewTestItem('');
  try
    Item.SetLoadedState;
    Item.OnBeforeDelete := VetoDelete;
    FVeto := True;
    AssertFalse(Item.Delete(N));
    AssertEquals('a vetoed delete restores the state', Ord(posLoaded), Ord(Item.State));
    AssertEquals(0, FRunner.Calls);
    FVeto := False;
    FRunner.Rows := 0;
    AssertFalse(Item.Delete(N));
    AssertEquals('数据不存在或已被删除.', Item.LastError);
    AssertEquals('a failed delete restores the state', Ord(posLoaded), Ord(Item.State));
    FRunner.Rows := 1;
    AssertTrue(Item.Delete(N));
    AssertEquals(1, N);
    AssertEquals(Ord(posDeleted), Ord(Item.State));
  finally
    Item.Free;
  end;
end;

procedure TDataPersistentTest.LookupLists;
var
  L: TLookupList;
  City: TTestCity;
  N: Integer;
begin
  L := TLookupList.Create;
  try
    L.Add('BJ', 'Beijing');
    L.Add('sh', 'Shanghai');
    AssertEquals(1, L.IndexOfKey('SH'));
    AssertEquals('BJ', L.KeyOfValue('beijing'));
    L.CaseSensitive := True;
    AssertEquals(-1, L.IndexOfKey('SH'));
    L.Modify(Null, 'x');
    L.Delete(Null);
    AssertEquals(2, L.Count);
    L.Modify('sh', 'Hu');
    AssertEquals('Hu', L.ValueOfKey('sh'));
    L.Delete('BJ');
    AssertEquals('sh', L.KeyOfIndex(0));
    AssertTrue(VarIsNull(L.ValueOfIndex(5)));
  finally
    L.Free;
  end;
  City := TTestCity.Create;
  try
    City.CityID.Value := 10;
    City.CityName.Value := 'Xian';
    AssertTrue(City.Save(N));
    AssertEquals('Xian', City.ValueOfKey(10));
    City.CityName.Value := 'Chang''an';
    AssertTrue(City.Save(N));
    AssertEquals('Chang''an', City.ValueOfIndex(0));
    AssertTrue(City.Delete(N));
    AssertEquals(-1, City.IndexOfKey(10));
  finally
    City.Free;
  end;
end;

procedure TDataPersistentTest.StreamsFilesAndClones;
var
  Item, Copy2: TTestItem;
  Clone: TPersistentObject;
  S: TMemoryStream;
begin
  Item := NewTestItem('');
  Copy2 := NewTestItem('');
  S := TMemoryStream.Create;
  try
    Item.Name.Value := 'Tea';
    Item.Qty.Value := -3;
    Item.Price.Value := 2.5;
    Item.Active.Value := True;
    Item.SaveToStream(S, 2);
    S.Position := 0;
    Copy2.LoadFromStream(S, 2);
    AssertEquals('Tea', Copy2.Name.Value);
    AssertEquals(-3, Copy2.Qty.Value);
    AssertEquals(2.5, Copy2.Price.Value, 1e-9);
    AssertTrue(Copy2.Active.Value);

    Item.Name.Value := 'Rice';
    Item.SaveToFile(FDir.FileName('item.ini'), 1);
    Copy2.LoadFromFile(FDir.FileName('item.ini'), 1);
    AssertEquals('Rice', Copy2.Name.Value);
    Copy2.Name.Value := 'kept';
    Copy2.LoadFromFile(FDir.FileName('item.ini'), 7);
    AssertEquals('a missing section changes nothing', 'kept', Copy2.Name.Value);

    Clone := Item.Clone;
    try
      AssertTrue(Clone.EqualTo(Item));
      AssertEquals('Rice', TTestItem(Clone).Name.Value);
      TTestItem(Clone).Name.Value := 'other';
      AssertFalse(Clone.EqualTo(Item));
      AssertTrue('the clone reports changes to its own object', Clone.Modified);
    finally
      Clone.Free;
    end;
  finally
    S.Free;
    Copy2.Free;
    Item.Free;
  end;
end;

initialization
  RegisterTest(TDataPersistentTest);
end.
