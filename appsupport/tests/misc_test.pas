{ The small units generated code names: variant conversions, the connection-string editor's
  test and joining, and the version check that has no server to ask. }
unit misc_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, fpcunit, testregistry, test_support, VariantUtils, untAdoConEd,
  uAutoCheckNewVersion, UpgradeWithDB, untCheckUpdate;

type
  TMiscTest = class(TTestCase)
  published
    procedure VariantConversions;
    procedure ConnectionStrings;
    procedure VersionCheckSaysNoServer;
  end;

implementation

procedure TMiscTest.VariantConversions;
begin
  AssertTrue(VarIsNullOrEmpty(Null));
  AssertTrue(VarIsNullOrEmpty(Unassigned));
  AssertFalse(VarIsNullOrEmpty(0));
  AssertEquals(-1, VarToIntDef(Null, -1));
  AssertEquals(-1, VarToIntDef('12a', -1));
  AssertEquals(12, VarToIntDef(' 12 ', -1));
  AssertEquals(7, VarToIntDef(7, -1));
  AssertEquals(2.5, VarToFloatDef(2.5, 0), 0);
  AssertEquals(0, VarToFloatDef('x', 0), 0);
  AssertEquals('无', VarToStrDef(Null, '无'));
  AssertEquals(EncodeDate(1899, 12, 30), VarToDateTimeDef(Null, EncodeDate(1899, 12, 30)), 0);
  AssertEquals(EncodeDate(1850, 1, 2), VarToDateTimeDef(VarFromDateTime(EncodeDate(1850, 1, 2)), 0), 0);
  AssertTrue(VarToBoolDef('是', False));
  AssertTrue(VarToBoolDef('Yes', False));
  AssertFalse(VarToBoolDef('0', True));
  AssertTrue(VarToBoolDef(Null, True));
end;

procedure TMiscTest.ConnectionStrings;
var
  Dir: TTempDir;
begin
  AssertEquals('Provider=SQLite;Data Source=a b.db',
    JoinConnStrLines('Provider=SQLite;'#13#10'Data Source=a b.db'#13#10));
  Dir := TTempDir.Create;
  try
    AssertEquals('', TestConnectionString('Provider=SQLite;Data Source=' + Dir.FileName('客户 数据.db')));
    AssertTrue(TestConnectionString('') <> '');
    AssertTrue(TestConnectionString('Provider=SQLite;Data Source=' +
      Dir.FileName('no such dir') + PathDelim + 'x.db') <> '');
  finally
    Dir.Free;
  end;
end;

procedure TMiscTest.VersionCheckSaysNoServer;
var
  Check: TAutoCheckNewVersionDB;
  Upgrade: TUpgradeWithDB;
begin
  Check := TAutoCheckNewVersionDB.Create(nil);
  Upgrade := TUpgradeWithDB.Create;
  try
    AssertFalse(Check.AutoCheckNewVersion);
    AssertEquals(sNoUpgradeServer, Check.LastMessage);
    Upgrade.ModuleName := 'Demo';
    AssertFalse(Upgrade.NeedToUpgrade);
    AssertEquals(sNoUpgradeServer, CheckUpdateText);
  finally
    Upgrade.Free;
    Check.Free;
  end;
end;

initialization
  RegisterTest(TMiscTest);
end.
