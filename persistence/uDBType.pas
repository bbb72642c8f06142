{ Database kinds, their stored names and the recognition of a kind from a connection string.
  The first four keep their order and names, so stored ordinals and names keep their meaning;
  SQLite, the embedded kind, is appended after them, and PostgreSQL after SQLite. }
unit uDBType;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

type
  TDatabaseType = (MsAccess, MsSqlServer, Oracle, MySql, SQLite, PostgreSQL);

const
  DatabaseTypeArray: array[TDatabaseType] of string =
    ('MsAccess', 'MsSqlServer', 'Oracle', 'MySql', 'SQLite', 'PostgreSQL');

  { The connection property that names the database when a connection reports no default one. }
  DefaultDBPropertyArray: array[TDatabaseType] of string =
    ('Data Source Name', 'Current Catalog', 'Data Source Name', 'Current Catalog', 'Data Source',
    'Current Catalog');

function DBTypeToStr(ADBType: TDatabaseType): string;
{ The kind whose name equals AText exactly (with case); MsAccess when none does. }
function StrToDBType(const AText: string): TDatabaseType;
{ Like StrToDBType, and tells whether AText named a kind at all. }
function TryStrToDBType(const AText: string; var ADBType: TDatabaseType): Boolean;
procedure GetDBTypeStrings(AList: TStrings);
{ Access, then SQL Server, Oracle, MySQL, SQLite and PostgreSQL provider or driver patterns, compared without
  case; MsSqlServer when nothing matches. }
function GetDBTypeByConnStr(const AConnStr: string): TDatabaseType;

implementation

const
  PatternCount = 20;
  Patterns: array[0..PatternCount - 1] of string = (
    'Provider=Microsoft.Jet.OLEDB', 'Provider=Microsoft.ACE.OLEDB',
    'Driver={Microsoft Access Driver (*.mdb)}',
    'Provider=MSDASQL;Driver={Microsoft Access Driver(*.mdb)}',
    'Provider=SQLOLEDB', 'Provider=SQLNCLI', 'Provider=Microsoft.SQLSERVER.MOBILE.OLEDB.3.0',
    'Driver={SQL Server}', 'Provider=MSDASQL;Driver={SQL Server}', 'Driver={SQL Native Client}',
    'Provider=MSDAORA', 'Provider=OraOLEDB.Oracle', 'Driver={Microsoft ODBC for Oracle}',
    'Driver={Microsoft ODBC Driver for Oracle}',
    'Provider=MySQLProv', 'Driver={mySQL}', 'Driver={MySQL ODBC 3.51 Driver}',
    'Provider=SQLite', 'Driver={SQLite3', 'Driver={PostgreSQL');
  { The kind of each pattern above; the table is checked in order and the first match wins. }
  PatternKinds: array[0..PatternCount - 1] of TDatabaseType = (
    MsAccess, MsAccess, MsAccess, MsAccess,
    MsSqlServer, MsSqlServer, MsSqlServer, MsSqlServer, MsSqlServer, MsSqlServer,
    Oracle, Oracle, Oracle, Oracle,
    MySql, MySql, MySql,
    SQLite, SQLite, PostgreSQL);

function DBTypeToStr(ADBType: TDatabaseType): string;
begin
  Result := DatabaseTypeArray[ADBType];
end;

function TryStrToDBType(const AText: string; var ADBType: TDatabaseType): Boolean;
var
  T: TDatabaseType;
begin
  for T := Low(TDatabaseType) to High(TDatabaseType) do
    if DatabaseTypeArray[T] = AText then
    begin
      ADBType := T;
      Result := True;
      Exit;
    end;
  Result := False;
end;

function StrToDBType(const AText: string): TDatabaseType;
begin
  Result := MsAccess;
  TryStrToDBType(AText, Result);
end;

procedure GetDBTypeStrings(AList: TStrings);
var
  T: TDatabaseType;
begin
  for T := Low(TDatabaseType) to High(TDatabaseType) do
    AList.Add(DatabaseTypeArray[T]);
end;

function GetDBTypeByConnStr(const AConnStr: string): TDatabaseType;
var
  I: Integer;
  Lowered: string;
begin
  Lowered := LowerCase(AConnStr);
  for I := 0 to PatternCount - 1 do
    if (Pos(LowerCase(Patterns[I]), Lowered) > 0) then
    begin
      Result := PatternKinds[I];
      Exit;
    end;
  Result := MsSqlServer;
end;

end.
