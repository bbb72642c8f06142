{ Persistent objects against a real SQLite file: insert with the generated key read back, load
  by key and by other members, lazy members, update, lists, data sets, delete and clear. }
unit runner_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, fpcunit, testregistry, test_support, test_entities,
  uDataPersistent, uDBType, uMultiDBSetting, uStatementRunner, ADODB;

type
  TRunnerTest = class(TTestCase)
  private
    FDir: TTempDir;
    FSettings: TDBSetting;
    FRunner: TStatementRunner;
    function Conn: TADOConnection;
    function NewItem: TTestItem;
    function Stored(const Name, Code: string): TTestItem;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure SaveLoadUpdateDelete;
    procedure LoadByMembersAndLazyMembers;
    procedure ListsAndDataSets;
    procedure DataSetsComeInKeyOrder;
    procedure LookupObjects;
    procedure FailuresAreReportedNotRaised;
    procedure EntitiesLikeGeneratedOnes;
  end;

implementation

procedure TRunnerTest.SetUp;
begin
  FDir := TTempDir.Create;
  FSettings := UseTestDataSources(FDir.Path);
  FRunner := TStatementRunner.Create;
  gPersistentCriteriaRunner := FRunner;
  Conn.Execute('create table Item (ID integer primary key autoincrement, Code varchar(10), ' +
    'Name varchar(40) not null, Price double, Qty integer, Active boolean, Made datetime, ' +
    '"Order Date" datetime, Raw blob, Photo blob)');
  Conn.Execute('create table City (CityID integer primary key, CityName varchar(20))');
end;

procedure TRunnerTest.TearDown;
begin
  gPersistentCriteriaRunner := nil;
  FRunner.Free;
  FSettings.Free;
  FDir.Free;
end;

function TRunnerTest.Conn: TADOConnection;
begin
  Result := FRunner.Connection(KindConnNames[SQLite]);
end;

function TRunnerTest.NewItem: TTestItem;
begin
  Result := NewTestItem(KindConnNames[SQLite]);
end;

function TRunnerTest.Stored(const Name, Code: string): TTestItem;
begin
  Result := NewItem;
  Result.Name.Value := Name;
  Result.Code.Value := Code;
  Result.Qty.Value := Length(Name);
  AssertTrue(Result.LastError, Result.Save);
end;

procedure TRunnerTest.SaveLoadUpdateDelete;
var
  Item, Loaded: TTestItem;
  N: Integer;
begin
  Item := NewItem;
  Loaded := NewItem;
  try
    Item.Name.Value := 'O''Neil';
    Item.Price.Value := 2.25;
    Item.Active.Value := True;
    Item.Made.Value := EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 6, 789);
    Item.Photo.AsString := '0x0001FF';
    AssertTrue(Item.LastError, Item.Save(N));
    AssertEquals(1, N);
    AssertEquals(Ord(posLoaded), Ord(Item.State));
    AssertTrue('generated key read back', Item.ID.Value > 0);

    Loaded.ID.Value := Item.ID.Value;
    AssertTrue(Loaded.LastError, Loaded.Retrieve(True));
    AssertEquals('O''Neil', Loaded.Name.Value);
    AssertEquals(2.25, Loaded.Price.Value, 1e-9);
    AssertTrue(Loaded.Active.Value);
    AssertEquals('2024-02-29 13:45:06.789', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', Loaded.Made.Value));
    AssertEquals('0x0001FF', Loaded.Photo.AsString);
    AssertTrue('a NULL column reads empty', Loaded.Qty.IsNull);
    AssertFalse(Loaded.Modified);

    Loaded.Name.Value := 'Tea';
    Loaded.ID.IsAutoIncrement := False;
    AssertTrue(Loaded.LastError, Loaded.Save);
    Item.SetLoadedState;
    AssertTrue(Item.Retrieve);
    AssertEquals('Tea', Item.Name.Value);

    AssertTrue(Item.LastError, Item.Delete(N));
    AssertEquals(1, N);
    AssertFalse('a deleted object is not saved again', Item.Save(N));
    AssertEquals(0, Loaded.LoadData([Loaded.ID], [Loaded.Name]));
  finally
    Loaded.Free;
    Item.Free;
  end;
end;

procedure TRunnerTest.LoadByMembersAndLazyMembers;
var
  A, B, Probe: TTestItem;
begin
  A := Stored('Apple', 'A1');
  B := Stored('Banana', 'B1');
  Probe := NewItem;
  try
    A.Photo.AsString := '0xCAFE';
    AssertTrue(A.Save);
    Probe.Photo.IsLazyLoad := True;
    Probe.Code.Value := 'B1';
    AssertEquals(1, Probe.LoadData([Probe.Code], []));
    AssertEquals('Banana', Probe.Name.Value);
    AssertEquals(B.ID.Value, Probe.ID.Value);

    Probe.SetLoadedState;
    Probe.Name.MatchType := mtRightMatch;
    Probe.Name.Value := 'App';
    AssertTrue(Probe.LastError, Probe.Retrieve);
    AssertEquals('A1', Probe.Code.Value);
    AssertTrue('the lazy member was not read', Probe.Photo.IsNull);
    AssertEquals(1, Probe.LoadData([], [Probe.Photo]));
    AssertEquals('0xCAFE', Probe.Photo.AsString);
    AssertTrue('the member stays lazy', Probe.Photo.IsLazyLoad);

    Probe.Price.Value := 1.5;
    AssertEquals('single members of the current row', 1, Probe.LoadData([Probe.Price], False));
    AssertTrue(Probe.Price.IsNull);
  finally
    Probe.Free;
    B.Free;
    A.Free;
  end;
end;

procedure TRunnerTest.ListsAndDataSets;
var
  Items: array[0..2] of TTestItem;
  Probe: TTestItem;
  List: TPersistentObjectList;
  Data: TADODataSet;
  I, N: Integer;
begin
  Items[0] := Stored('Apple', 'A1');
  Items[1] := Stored('Banana', 'B1');
  Items[2] := Stored('Cherry', 'C1');
  Probe := NewItem;
  List := nil;
  Data := TADODataSet.Create(nil);
  try
    Probe.SetLoadedState;
    Probe.AddWhereSql('Qty > 5');
    AssertTrue(Probe.LastError, Probe.FillPersistentObjectList(List, []));
    AssertEquals(2, List.Count);
    AssertEquals('Banana', TTestItem(List[0]).Name.Value);
    AssertEquals(Ord(posLoaded), Ord(List[1].State));
    List.Clear;
    Probe.ClearWhereSql;
    AssertTrue(Probe.FillPersistentObjectList(List, [], 2));
    AssertEquals('a row limit', 2, List.Count);

    AssertTrue(Probe.LastError, Probe.FillDataSet(Data, []));
    AssertEquals(3, Data.RecordCount);
    AssertEquals('Apple', Data.FieldByName('Name').AsString);

    AssertTrue(List.DeleteAllPersistentObject(N));
    AssertEquals(2, N);
    AssertEquals(0, List.Count);
    AssertTrue(Probe.Clear(N));
    AssertEquals('clear removes the rest', 1, N);
  finally
    Data.Free;
    List.Free;
    Probe.Free;
    for I := 0 to 2 do
      Items[I].Free;
  end;
end;

{ A browse grid finds its rows by position: they come in key order whatever path the database
  takes (here an index on Code would give Code order). }
procedure TRunnerTest.DataSetsComeInKeyOrder;
var
  Items: array[0..1] of TTestItem;
  Probe: TTestItem;
  Data: TADODataSet;
  I: Integer;
begin
  Conn.Execute('create index ItemCode on Item (Code)');
  Items[0] := Stored('Zucchini', 'Z9');
  Items[1] := Stored('Apple', 'A1');
  Probe := NewItem;
  Data := TADODataSet.Create(nil);
  try
    Probe.SetLoadedState;
    Probe.AddWhereSql('Code > ''''');
    AssertTrue(Probe.LastError, Probe.FillDataSet(Data, []));
    AssertEquals(2, Data.RecordCount);
    AssertEquals('Zucchini', Data.FieldByName('Name').AsString);
    Data.Next;
    AssertEquals('Apple', Data.FieldByName('Name').AsString);
  finally
    Data.Free;
    Probe.Free;
    for I := 0 to 1 do
      Items[I].Free;
  end;
end;

procedure TRunnerTest.LookupObjects;
var
  City: TTestCity;
  Items: TStringList;
begin
  Conn.Execute('insert into City values (1, ''Xian'')');
  Conn.Execute('insert into City values (2, ''Hangzhou'')');
  Conn.Execute('insert into City values (3, null)');
  City := TTestCity.Create;
  Items := TStringList.Create;
  try
    City.ConnName := KindConnNames[SQLite];
    City.TableName := 'City';
    City.SetLoadedState;
    City.FillStrings(Items, '', '', '(CityName is not null) and (CityName<>'''')');
    AssertEquals('Xian,Hangzhou', Items.CommaText);
    AssertEquals(2, City.KeyOfValue('HANGZHOU'));
    AssertEquals('Xian', City.ValueOfKey(1));
    AssertEquals('2', City.KeyOf('Hangzhou'));
    AssertEquals('Hangzhou', City.ValueOf('2'));
    AssertEquals('', City.ValueOf(9));
    AssertEquals(1, City.KeyOfIndex(0));
  finally
    Items.Free;
    City.Free;
  end;
end;

procedure TRunnerTest.FailuresAreReportedNotRaised;
var
  Item: TTestItem;
  N: Integer;
begin
  Item := NewItem;
  try
    Item.Name.Value := 'x';
    Item.ConnName := 'Nowhere';
    AssertFalse(Item.Save(N));
    AssertTrue(Item.LastError, Pos('Nowhere', Item.LastError) > 0);
    Item.ConnName := KindConnNames[SQLite];
    Item.TableName := 'Missing';
    AssertFalse(Item.Save(N));
    AssertTrue(Item.LastError, Pos('Missing', Item.LastError) > 0);
    AssertEquals(Ord(posInserted), Ord(Item.State));
  finally
    Item.Free;
  end;
end;

procedure TRunnerTest.EntitiesLikeGeneratedOnes;
var
  Line, Loaded: TGeneratedLine;
  List: TPersistentObjectList;
  Hex: TADOQuery;
begin
  Conn.Execute('create table "Order Lines" (LineID integer primary key autoincrement, ' +
    '"Order Date" datetime, 数量 integer, Note varchar(20))');
  Line := TGeneratedLine.Create;
  Loaded := TGeneratedLine.Create;
  List := nil;
  try
    Line.OrderDate.Value := EncodeDate(2025, 1, 2);
    Line.Quantity.Value := 12;
    Line.Note.Value := '加急 ''now''';
    AssertTrue(Line.LastError, Line.Save);
    Loaded.LineID.Value := Line.LineID.Value;
    AssertTrue(Loaded.LastError, Loaded.Retrieve);
    AssertEquals(12, Loaded.Quantity.Value);
    AssertEquals('加急 ''now''', Loaded.Note.Value);
    AssertEquals('2025-01-02', FormatDateTime('yyyy-mm-dd', Loaded.OrderDate.Value));
    { The file holds the text as UTF-8, as other programs reading it expect. }
    Hex := TADOQuery.Create(nil);
    try
      Hex.Connection := Conn;
      Hex.SQL.Text := 'select hex(Note) as H from "Order Lines"';
      Hex.Open;
      AssertEquals('E58AA0E680A520276E6F7727', Hex.FieldByName('H').AsString);
    finally
      Hex.Free;
    end;
    Loaded.Quantity.Value := 13;
    AssertTrue(Loaded.LastError, Loaded.Save);
    Line.SetLoadedState;
    AssertTrue(Line.FillPersistentObjectList(List, []));
    AssertEquals(1, List.Count);
    AssertEquals(13, TGeneratedLine(List[0]).Quantity.Value);
    AssertTrue(Line.GetMemberByName('数量') = Line.Quantity);
  finally
    List.Free;
    Loaded.Free;
    Line.Free;
  end;
end;

initialization
  RegisterTest(TRunnerTest);
end.
