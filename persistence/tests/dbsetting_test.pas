{ Database kinds and the data-source file: reading, writing, renaming, and what happens to files
  and values that cannot be read. }
unit dbsetting_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, test_support, uDBType, uMultiDBSetting, uSimpleXML;

type
  TDBTypeTest = class(TTestCase)
  published
    procedure NamesAndRecognition;
  end;

  TDBSettingTest = class(TTestCase)
  private
    FDir: TTempDir;
    FRenames: TStringList;
    procedure Renamed(const OldConnName, NewConnName: string);
    procedure ConnStrChanged(const ConnName: string);
    function ConfigFile: string;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure NameValidity;
    procedure WritesEncryptedFileThatReadsBack;
    procedure WrittenFileMatchesGolden;
    procedure AddExistingNameKeepsEntry;
    procedure RemoveKeepsOrder;
    procedure RenameNotifiesObjectsAndCallbacks;
    procedure StoredValuesThatDoNotDecryptAreKept;
    procedure LowerCaseKindReadsAsAccess;
    procedure CorruptFileIsKeptAside;
    procedure FailedSaveChangesNothing;
    procedure OnlyOneInstance;
  end;

  { An object whose data-source name follows renames. }
  TNamedThing = class(TPersistent)
  private
    FConnName: string;
    FOnRenamed: TNotifyEvent;
  published
    property ConnName: string read FConnName write FConnName;
    property OnRenamed: TNotifyEvent read FOnRenamed write FOnRenamed;
  end;

implementation

uses
  uEncoders, uEncryptDES;

procedure TDBTypeTest.NamesAndRecognition;
const
  Names: array[0..4] of string = ('MsSqlServer', 'mssqlserver', 'SQLite', '', 'Oracle ');
  NameKinds: array[0..4] of TDatabaseType = (MsSqlServer, MsAccess, SQLite, MsAccess, MsAccess);
  ConnStrs: array[0..8] of string = (
    'provider=sqloledb.1;Integrated Security=SSPI',
    'Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb',
    'Provider=MSDASQL;Driver={Microsoft Access Driver(*.mdb)};Provider=SQLOLEDB',
    'Provider=OraOLEDB.Oracle.1;Data Source=orcl',
    'DRIVER={MySQL ODBC 3.51 Driver};Server=x',
    'Provider=SQLite;Data Source=demo.db',
    'Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=h',
    'Provider=Nothing.Known',
    '');
  ConnKinds: array[0..8] of TDatabaseType =
    (MsSqlServer, MsAccess, MsAccess, Oracle, MySql, SQLite, PostgreSQL, MsSqlServer, MsSqlServer);
var
  I: Integer;
  List: TStringList;
begin
  for I := Low(Names) to High(Names) do
    AssertEquals('"' + Names[I] + '"', Ord(NameKinds[I]), Ord(StrToDBType(Names[I])));
  for I := Low(ConnStrs) to High(ConnStrs) do
    AssertEquals(ConnStrs[I], DBTypeToStr(ConnKinds[I]), DBTypeToStr(GetDBTypeByConnStr(ConnStrs[I])));
  List := TStringList.Create;
  try
    GetDBTypeStrings(List);
    AssertEquals('MsAccess,MsSqlServer,Oracle,MySql,SQLite,PostgreSQL', List.CommaText);
  finally
    List.Free;
  end;
end;

procedure TDBSettingTest.SetUp;
begin
  { Only one settings object may exist; another test's may still be there. }
  DBSetting.Free;
  FDir := TTempDir.Create;
  FRenames := TStringList.Create;
end;

procedure TDBSettingTest.TearDown;
begin
  FRenames.Free;
  FDir.Free;
end;

function TDBSettingTest.ConfigFile: string;
begin
  Result := FDir.FileName(cnstDBConfigFileName);
end;

procedure TDBSettingTest.Renamed(const OldConnName, NewConnName: string);
begin
  FRenames.Add(OldConnName + '->' + NewConnName);
end;

procedure TDBSettingTest.ConnStrChanged(const ConnName: string);
begin
  FRenames.Add('connstr ' + ConnName);
end;

procedure TDBSettingTest.NameValidity;
const
  Cases: array[0..6] of string = ('_x', 'Sales', 'sales2', '2sales', '销售', '', ' a');
  Valid: array[0..6] of Boolean = (True, True, True, False, False, False, False);
var
  S: TDBSetting;
  I: Integer;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    for I := Low(Cases) to High(Cases) do
      AssertEquals('"' + Cases[I] + '"', Valid[I], S.ConnNameValid(Cases[I]));
    AssertEquals(-1, S.AddDBSetting('9lives', 'x', MsAccess));
    AssertEquals(0, S.GetConnCount);
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.WritesEncryptedFileThatReadsBack;
var
  S: TDBSetting;
  Bytes: string;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(0, S.AddDBSetting('Sales', 'Provider=SQLOLEDB.1;Password=s3cr"et;User ID=sa', MsSqlServer));
    AssertEquals(1, S.AddDBSetting('My Data', 'Provider=SQLite;Data Source=数据.db', SQLite));
    AssertEquals(2, S.AddDBSetting('_x0041_', 'Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a<b>&.mdb', MsAccess));
  finally
    S.Free;
  end;
  Bytes := ReadBytes(ConfigFile);
  AssertEquals('no connection string in clear', 0, Pos('s3cr', Bytes));
  AssertEquals(0, Pos('Provider', Bytes));
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(3, S.GetConnCount);
    AssertEquals('Sales', S.GetConnName(0));
    AssertEquals('Provider=SQLOLEDB.1;Password=s3cr"et;User ID=sa', S.GetConnStr(0));
    AssertEquals(Ord(MsSqlServer), Ord(S.GetDBType(0)));
    AssertEquals('My Data', S.GetConnName(1));
    AssertEquals('Provider=SQLite;Data Source=数据.db', S.GetConnStrByName('my data'));
    AssertEquals(Ord(SQLite), Ord(S.GetDBTypeByName('MY DATA')));
    AssertEquals('_x0041_', S.GetConnName(2));
    AssertEquals('Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a<b>&.mdb', S.GetDBConn('_x0041_').ConnStr);
    AssertEquals('My Data', S.GetConnNameByStr('PROVIDER=SQLITE;DATA SOURCE=数据.DB'));
    AssertEquals(Ord(MySql), Ord(S.GetDBTypeByName('Nobody', MySql)));
    AssertEquals(Ord(MsSqlServer), Ord(S.GetDBTypeByName('Nobody')));
    AssertEquals('', S.GetConnStr(3));
    AssertEquals('', S.GetDBConn('Nobody').ConnName);
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.WrittenFileMatchesGolden;
var
  S: TDBSetting;
  Mismatch: string;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    S.AddDBSetting('DemoDB', 'Provider=SQLite;Data Source=demo.db', SQLite);
    S.AddDBSetting('Sales', 'Provider=SQLOLEDB.1;Password=secret;User ID=sa;Initial Catalog=Sales', MsSqlServer);
    AssertEquals(2, S.AddDBSetting('K客户', 'Provider=Microsoft.Jet.OLEDB.4.0;Data Source=客户.mdb', MsAccess));
  finally
    S.Free;
  end;
  Mismatch := GoldenMismatch(ReadBytes(ConfigFile), 'pascal/DBConfig.xml');
  AssertEquals('', Mismatch);
end;

procedure TDBSettingTest.AddExistingNameKeepsEntry;
var
  S: TDBSetting;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(0, S.AddDBSetting('Sales', 'first', MsSqlServer));
    AssertEquals(0, S.AddDBSetting('SALES', 'second', Oracle));
    AssertEquals(1, S.GetConnCount);
    AssertEquals('first', S.GetConnStr(0));
    AssertEquals(Ord(MsSqlServer), Ord(S.GetDBType(0)));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.RemoveKeepsOrder;
var
  S: TDBSetting;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    S.AddDBSetting('A', 'a', MsAccess);
    S.AddDBSetting('B', 'b', MySql);
    S.AddDBSetting('C', 'c', Oracle);
    AssertTrue(S.ExchangeDBSetting('A', 'C'));
    AssertFalse(S.ExchangeDBSetting(0, 3));
    AssertEquals(0, S.RemoveDBSetting('c'));
    AssertEquals(-1, S.RemoveDBSetting('c'));
    AssertEquals(-1, S.RemoveDBSetting(5));
  finally
    S.Free;
  end;
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(2, S.GetConnCount);
    AssertEquals('B', S.GetConnName(0));
    AssertEquals('A', S.GetConnName(1));
    AssertEquals('a', S.GetConnStr(1));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.RenameNotifiesObjectsAndCallbacks;
var
  S: TDBSetting;
  A, B: TNamedThing;
begin
  S := TDBSetting.Create(ConfigFile);
  A := TNamedThing.Create;
  B := TNamedThing.Create;
  try
    S.AddDBSetting('Sales', 'x', MsSqlServer);
    S.AddDBSetting('Stock', 'y', MsSqlServer);
    A.ConnName := 'sales';
    B.ConnName := 'Stock';
    AssertTrue(PropertyExist(A, 'connname'));
    AssertFalse('events do not count', PropertyExist(A, 'OnRenamed'));
    AssertFalse(PropertyExist(A, 'Nothing'));
    AssertFalse(PropertyExist(nil, 'ConnName'));
    S.RegNotice(A);
    S.RegNotice(A);
    S.RegNotice(B);
    S.RegNotice(S);
    S.RegNotice(Renamed);
    S.RegNotice(Renamed);
    S.RegNotice(ConnStrChanged);
    AssertFalse('taken by another', S.ChangeConnName('Sales', 'STOCK'));
    AssertFalse('invalid', S.ChangeConnName('Sales', '1st'));
    AssertFalse('unknown', S.ChangeConnName('Nobody', 'Other'));
    AssertEquals('', FRenames.CommaText);
    AssertTrue(S.ChangeConnName('Sales', 'Revenue'));
    AssertEquals('Revenue', A.ConnName);
    AssertEquals('Stock', B.ConnName);
    AssertEquals('Sales->Revenue', FRenames.CommaText);
    AssertTrue(S.ChangeConnName('Stock', 'STOCK'));
    AssertTrue(S.ChangeConnStr('Revenue', 'z'));
    AssertFalse(S.ChangeConnStr('Sales', 'z'));
    AssertEquals('Sales->Revenue,Stock->STOCK,"connstr Revenue"', FRenames.CommaText);
    AssertTrue(S.ChangeDBType('Revenue', SQLite));
  finally
    B.Free;
    A.Free;
    S.Free;
  end;
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals('Revenue,STOCK', S.GetConnName(0) + ',' + S.GetConnName(1));
    AssertEquals('z', S.GetConnStr(0));
    AssertEquals(Ord(SQLite), Ord(S.GetDBType(0)));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.StoredValuesThatDoNotDecryptAreKept;
const
  Entry = '    <%0:s>'#13#10'      <%0:s ConnName="%0:s" ConnStr="%1:s" DBType="SQLite"/>'#13#10'    </%0:s>'#13#10;
var
  S: TDBSetting;
  Encoder: TEncoder64;
  Cipher: TEncryptDES;
  OtherKey: string;
begin
  { Encrypted under another key: Base64 that decodes, padding that does not check. }
  Encoder := TEncoder64.Create;
  Cipher := TEncryptDES.Create;
  try
    Cipher.IntSeed := $0123456789ABCDEF;
    OtherKey := Encoder.EncodeStr(Cipher.EncryptString('Provider=SQLite;Data Source=other.db'));
  finally
    Cipher.Free;
    Encoder.Free;
  end;
  WriteBytes(ConfigFile, '<?xml version="1.0" encoding="GB2312"?>'#13#10'<DBSettings>'#13#10'  <DBSetting>'#13#10 +
    Format(Entry, ['Plain', 'Provider=SQLite;Data Source=plain.db']) +
    Format(Entry, ['Other', OtherKey]) +
    '  </DBSetting>'#13#10'</DBSettings>'#13#10);
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(2, S.GetConnCount);
    AssertEquals('Provider=SQLite;Data Source=plain.db', S.GetConnStr(0));
    AssertEquals(OtherKey, S.GetConnStr(1));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.LowerCaseKindReadsAsAccess;
var
  S: TDBSetting;
begin
  WriteBytes(ConfigFile, '<?xml version="1.0" encoding="UTF-8"?><dbsettings><dbsetting>' +
    '<X><x ConnName="X" ConnStr="" DBType="mssqlserver"/></X>' +
    '<Y><Y connname="Y" dbtype="MySql"/></Y></dbsetting></dbsettings>');
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(2, S.GetConnCount);
    AssertEquals(Ord(MsAccess), Ord(S.GetDBType(0)));
    AssertEquals(Ord(MySql), Ord(S.GetDBTypeByName('y')));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.CorruptFileIsKeptAside;
const
  Broken = '<DBSettings><DBSetting><A><A ConnName="A"';
var
  S: TDBSetting;
begin
  WriteBytes(ConfigFile, Broken);
  WriteBytes(ConfigFile + '.corrupt', 'older');
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals(0, S.GetConnCount);
    AssertTrue(S.LoadError, Pos('DBConfig.xml.corrupt1', S.LoadError) > 0);
    AssertEquals(0, S.AddDBSetting('B', 'b', SQLite));
  finally
    S.Free;
  end;
  AssertEquals(Broken, ReadBytes(ConfigFile + '.corrupt1'));
  AssertEquals('older', ReadBytes(ConfigFile + '.corrupt'));
  S := TDBSetting.Create(ConfigFile);
  try
    AssertEquals('', S.LoadError);
    AssertEquals('B', S.GetConnName(0));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.FailedSaveChangesNothing;
var
  S: TDBSetting;
begin
  S := TDBSetting.Create(FDir.FileName('missing/dir/DBConfig.xml'));
  try
    AssertEquals(-1, S.AddDBSetting('A', 'a', SQLite));
    AssertEquals(0, S.GetConnCount);
    AssertFalse(S.SaveToFile(FDir.FileName('missing/x.dsgp')));
    AssertTrue(S.SaveToFile(FDir.FileName('copy.dsgp')));
  finally
    S.Free;
  end;
end;

procedure TDBSettingTest.OnlyOneInstance;
var
  S: TDBSetting;
  Msg: string;
begin
  S := TDBSetting.Create(ConfigFile);
  try
    AssertTrue(DBSetting = S);
    Msg := '';
    try
      TDBSetting.Create(ConfigFile).Free;
    except
      on E: Exception do Msg := E.Message;
    end;
    AssertEquals('只能通过函数 DBSetting 来访问 TDBSetting 类.', Msg);
  finally
    S.Free;
  end;
  S := TDBSetting.Create(ConfigFile);
  S.Free;
end;

initialization
  RegisterTests([TDBTypeTest, TDBSettingTest]);
end.
