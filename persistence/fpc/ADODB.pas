{ The ADO components the runtime uses, for Free Pascal, over SQLDB. Under Delphi the real ADODB
  unit is used instead; this unit offers the same names and calling forms for exactly what the
  runtime calls: connections with connection-level transactions, commands, queries and data sets
  with Parameters, exact RecordCount, Append/Post that writes at once and reads a generated key
  back, Clone and CommandTimeout.

  Connection strings keep their ADO form. "Provider=SQLite;Data Source=<file>" opens an SQLite
  file. MySQL and MariaDB are reached through SQLDB's ODBC connection and the MariaDB ODBC driver:
  "Provider=MySQLProv;Location=<host>;Port=<port>;Data Source=<database>;User ID=..;Password=.."
  (the driver is named by the environment variable WRENFORGE_MYSQL_ODBC_DRIVER, else
  "MariaDB Unicode"), or an ODBC form whose Driver names a MySQL or MariaDB driver. PostgreSQL is
  reached through SQLDB's own PostgreSQL connection: the ODBC form generated applications use
  under Delphi ("Provider=MSDASQL;Driver=<the PostgreSQL driver>;Server=..;Port=..;Database=..;
  Uid=..;Pwd=..;ConnSettings=..") is read for its server, port, database, login and the
  statement the driver sends on connecting.
  Text travels in the GBK character set, the runtime's own code page. ADO writes every change as it is posted and, outside BeginTrans, commits each statement on
  its own; the SQLDB transaction is driven the same way here. }
unit ADODB;

{$mode delphi}{$H+}

interface

uses
  {$IFDEF UNIX}cwstring,{$ENDIF}
  SysUtils, Classes, Variants, DB, sqldb, sqlite3conn, odbcconn, pqconnection;

type
  EADOError = class(EDatabaseError);

  TParameterDirection = (pdUnknown, pdInput, pdOutput, pdInputOutput, pdReturnValue);
  TDataType = TFieldType;
  TCommandType = (cmdUnknown, cmdText, cmdTable, cmdStoredProc, cmdFile, cmdTableDirect);
  TCursorLocation = (clUseServer, clUseClient);
  TADOLockType = (ltUnspecified, ltReadOnly, ltPessimistic, ltOptimistic, ltBatchOptimistic);

  { One parameter of a statement; the SQLDB parameter already has Name, DataType, Value, Size and
    LoadFromStream (stream, blob type) as ADO's has. }
  TParameter = TParam;

  { The parameters of a statement, addressed as ADO does. It adds no fields or virtual methods to
    TParams, so the parameter list of a SQLDB query can be viewed as one. }
  TParameters = class(TParams)
  private
    function GetItem(Index: Integer): TParameter;
  public
    function CreateParameter(const Name: string; DataType: TDataType;
      Direction: TParameterDirection; Size: Integer; const Value: Variant): TParameter;
    function AddParameter: TParameter;
    property Items[Index: Integer]: TParameter read GetItem; default;
  end;

  TADOConnection = class(TComponent)
  private
    FConnectionString: string;
    FLoginPrompt: Boolean;
    FKeepConnection: Boolean;
    FCommandTimeout: Integer;
    FConnectionTimeout: Integer;
    FCursorLocation: TCursorLocation;
    FConnection: TSQLConnection;
    FTransaction: TSQLTransaction;
    FTransLevel: Integer;
    FDefaultDatabase: string;
    function GetConnected: Boolean;
    procedure SetConnected(Value: Boolean);
    procedure SetConnectionString(const Value: string);
    procedure SetCommandTimeout(Value: Integer);
    function GetInTransaction: Boolean;
    procedure ApplyTimeout;
    procedure ApplyConnSettings;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Open; overload;
    procedure Open(const UserID, Password: string); overload;
    procedure Close;
    function BeginTrans: Integer;
    procedure CommitTrans;
    procedure RollbackTrans;
    procedure Execute(const CommandText: string); overload;
    procedure Execute(const CommandText: string; var RecordsAffected: Integer); overload;
    { Commits the work of a statement that ran outside BeginTrans, as ADO's auto-commit does. }
    procedure StatementDone;
    { Ends the implicit transaction of a statement that failed outside BeginTrans, so that no
      lock is left behind. }
    procedure StatementFailed;
    { Makes sure the connection is open and a SQLDB transaction can run a statement. }
    procedure Prepare;
    property SQLConnection: TSQLConnection read FConnection;
    property SQLTransaction: TSQLTransaction read FTransaction;
    property InTransaction: Boolean read GetInTransaction;
    property DefaultDatabase: string read FDefaultDatabase write FDefaultDatabase;
  published
    property ConnectionString: string read FConnectionString write SetConnectionString;
    property Connected: Boolean read GetConnected write SetConnected default False;
    property LoginPrompt: Boolean read FLoginPrompt write FLoginPrompt default True;
    property KeepConnection: Boolean read FKeepConnection write FKeepConnection default True;
    { Seconds a statement may wait for a locked database before it fails. }
    property CommandTimeout: Integer read FCommandTimeout write SetCommandTimeout default 30;
    property ConnectionTimeout: Integer read FConnectionTimeout write FConnectionTimeout default 15;
    property CursorLocation: TCursorLocation read FCursorLocation write FCursorLocation default clUseClient;
  end;

  TCustomADODataSet = class(TSQLQuery)
  private
    FConnection: TADOConnection;
    FCommandTimeout: Integer;
    FLockType: TADOLockType;
    procedure SetConnection(Value: TADOConnection);
    function GetParameters: TParameters;
    procedure SetParameters(Value: TParameters);
    function GetCommandText: string;
    procedure SetCommandText(const Value: string);
  protected
    procedure Notification(AComponent: TComponent; Operation: TOperation); override;
    procedure DoAfterOpen; override;
    procedure OpenCursor(InfoQuery: Boolean); override;
    procedure ApplyAtOnce;
  public
    constructor Create(AOwner: TComponent); override;
    { Writes the posted or deleted row to the database at once; a key the database generated is
      read back into its field. }
    procedure Post; override;
    procedure Delete; override;
    { Runs a statement that returns no rows; the result is the number of rows it touched. }
    function ExecSQL: Integer; reintroduce;
    { Opens the rows of Source's statement (same connection, text and parameter values) in this
      data set, positioned on the first row. }
    procedure Clone(Source: TCustomADODataSet; LockType: TADOLockType = ltUnspecified);
    { Written by form texts: streaming a published collection needs a writer. }
    property Parameters: TParameters read GetParameters write SetParameters;
    property CommandText: string read GetCommandText write SetCommandText;
  published
    property Connection: TADOConnection read FConnection write SetConnection;
    property CommandTimeout: Integer read FCommandTimeout write FCommandTimeout default 30;
    property LockType: TADOLockType read FLockType write FLockType default ltOptimistic;
  end;

  { Form texts of both set Parameters (an empty list: "Parameters = <>"), so it is published. }
  TADOQuery = class(TCustomADODataSet)
  published
    property Parameters;
  end;

  TADODataSet = class(TCustomADODataSet)
  published
    property CommandText;
    property Parameters;
  end;

  TADOCommand = class(TComponent)
  private
    FConnection: TADOConnection;
    FQuery: TSQLQuery;
    FCommandTimeout: Integer;
    FCommandType: TCommandType;
    procedure SetConnection(Value: TADOConnection);
    function GetCommandText: string;
    procedure SetCommandText(const Value: string);
    function GetParameters: TParameters;
  protected
    procedure Notification(AComponent: TComponent; Operation: TOperation); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Execute; overload;
    procedure Execute(var RecordsAffected: Integer; const Parameters: Variant); overload;
    property Parameters: TParameters read GetParameters;
  published
    property Connection: TADOConnection read FConnection write SetConnection;
    property CommandText: string read GetCommandText write SetCommandText;
    property CommandTimeout: Integer read FCommandTimeout write FCommandTimeout default 30;
    property CommandType: TCommandType read FCommandType write FCommandType default cmdText;
  end;

{ The value of Key (case-insensitive) in an ADO connection string; empty when absent. Values may be
  quoted with double or single quotes. }
function ConnStrValue(const ConnStr, Key: string): string;

implementation

uses
  sqlite3dyn;

type
  { SQLite as SQLDB drives it, except that the keys of a table are read with quoted names: SQLite
    names the index of a key after its table (sqlite_autoindex_<table>_1), so a table whose name
    holds a quote or a blank would break the unquoted lookup, and a data set without its key
    would neither read a generated key back nor find its row to update or delete. }
  TLiteConnection = class(TSQLite3Connection)
  protected
    procedure UpdateIndexDefs(IndexDefs: TIndexDefs; TableName: string); override;
    procedure AddFieldDefs(cursor: TSQLCursor; FieldDefs: TFieldDefs); override;
    procedure Execute(cursor: TSQLCursor; atransaction: TSQLTransaction; AParams: TParams); override;
    procedure ApplyRecUpdate(Query: TCustomSQLQuery; UpdateKind: TUpdateKind); override;
    procedure PrepareStatement(cursor: TSQLCursor; ATransaction: TSQLTransaction; buf: string;
      AParams: TParams); override;
  end;

  { Reaches the table name SQLDB read from a data set's statement. }
  TQueryAccess = class(TCustomSQLQuery);

  { The fields of SQLDB's SQLite cursor up to its statement handle, in their declared order (FPC
    3.2.2), so that the declared type of a result column can be asked for. }
  TLiteCursorFields = class(TSQLCursor)
  public
    FHandle: Pointer;
    FConnection: TObject;
    FStatement: psqlite3_stmt;
  end;

  { MySQL and MariaDB through ODBC. The driver manager may not tell SQLDB that the server is MySQL
    (MariaDB's driver names itself), so a key the server generated is read back here with
    LAST_INSERT_ID() on the same connection. }
  TMySqlOdbcConnection = class(TODBCConnection)
  protected
    procedure DoInternalConnect; override;
  public
    constructor Create(AOwner: TComponent); override;
    function RefreshLastInsertID(Query: TCustomSQLQuery; Field: TField): Boolean; override;
    procedure ApplyRecUpdate(Query: TCustomSQLQuery; UpdateKind: TUpdateKind); override;
  end;

const
  SNoConnection = '%s: no connection assigned.';
  SUnsupportedProvider = 'Provider "%s" is not supported by this ADO layer (connection string: %s).';
  SNoDataSource = 'The connection string names no Data Source.';
  SNoTransaction = 'CommitTrans or RollbackTrans without BeginTrans.';

{ Statement text and names are in the application's code page (GB2312); SQLite takes and gives
  UTF-8. These two convert between them; text without any non-ASCII byte is the same in both. }
function IsAscii(const S: string): Boolean;
var
  I: Integer;
begin
  Result := False;
  for I := 1 to Length(S) do
    if Ord(S[I]) > 127 then
      Exit;
  Result := True;
end;

function AppToUtf8(const S: string): string;
var
  U: UTF8String;
begin
  if IsAscii(S) then
  begin
    Result := S;
    Exit;
  end;
  U := UTF8Encode(UnicodeString(S));
  SetLength(Result, Length(U));
  if Length(U) > 0 then
    Move(U[1], Result[1], Length(U));
end;

function Utf8ToApp(const S: string): string;
begin
  if IsAscii(S) then
    Result := S
  else
    Result := string(UTF8Decode(S));
end;

{ A name in SQLite's double quotes, inner quotes doubled; a name already quoted stays. }
function LiteQuoted(const Name: string): string;
begin
  if (Length(Name) >= 2) and (Name[1] = '"') and (Name[Length(Name)] = '"') then
    Result := Name
  else
    Result := '"' + StringReplace(Name, '"', '""', [rfReplaceAll]) + '"';
end;

procedure TLiteConnection.UpdateIndexDefs(IndexDefs: TIndexDefs; TableName: string);
var
  TableInfo, IndexList, IndexInfo: TArrayStringArray;
  I, J: Integer;
  KeyFields, IndexFields: TStringList;
  Options: TIndexOptions;
  Same: Boolean;
  Db: string;
begin
  { An unquoted Database.Table names the table of an attached database. }
  Db := '';
  I := Pos('.', TableName);
  if (Pos('"', TableName) = 0) and (I > 0) then
  begin
    Db := Copy(TableName, 1, I);
    Delete(TableName, 1, I);
  end;
  KeyFields := TStringList.Create;
  IndexFields := TStringList.Create;
  try
    KeyFields.Delimiter := ';';
    IndexFields.Delimiter := ';';
    { Column 5 of table_info is the column's place in the primary key, 0 outside it. }
    TableInfo := stringsquery(AppToUtf8('PRAGMA ' + Db + 'table_info(' + LiteQuoted(TableName) + ');'));
    for I := Low(TableInfo) to High(TableInfo) do
      if (High(TableInfo[I]) >= 5) and (TableInfo[I][5] >= '1') then
        KeyFields.Add(Utf8ToApp(TableInfo[I][1]));
    IndexList := stringsquery(AppToUtf8('PRAGMA ' + Db + 'index_list(' + LiteQuoted(TableName) + ');'));
    for I := Low(IndexList) to High(IndexList) do
    begin
      if IndexList[I][2] = '1' then
        Options := [ixUnique]
      else
        Options := [];
      IndexInfo := stringsquery('PRAGMA ' + Db + 'index_info(' + LiteQuoted(IndexList[I][1]) + ');');
      IndexFields.Clear;
      for J := Low(IndexInfo) to High(IndexInfo) do
        IndexFields.Add(Utf8ToApp(IndexInfo[J][2]));
      Same := (KeyFields.Count > 0) and (IndexFields.Count = KeyFields.Count);
      for J := 0 to IndexFields.Count - 1 do
        Same := Same and (KeyFields.IndexOf(IndexFields[J]) >= 0);
      if Same then
      begin
        Options := Options + [ixPrimary];
        KeyFields.Clear;
      end;
      IndexDefs.Add(Utf8ToApp(IndexList[I][1]), IndexFields.DelimitedText, Options);
    end;
    { An INTEGER PRIMARY KEY column is the row id and has no index of its own. }
    if KeyFields.Count > 0 then
      IndexDefs.Add('$PRIMARY_KEY$', KeyFields.DelimitedText, [ixPrimary, ixUnique]);
  finally
    IndexFields.Free;
    KeyFields.Free;
  end;
end;

{ The base name of a declared column type, upper case, without its size: "NUMERIC(10, 2)" gives
  "NUMERIC". }
function DeclaredBase(const Declared: string): string;
var
  P: Integer;
begin
  Result := UpperCase(Declared);
  P := Pos('(', Result);
  if P > 0 then
    Result := Copy(Result, 1, P - 1);
  Result := Trim(Result);
end;

{ The key fields of the data set's table, as UpdateIndexDefs gave them. }
function PrimaryKeyFields(FieldDefs: TFieldDefs): string;
var
  I: Integer;
  IndexDefs: TIndexDefs;
begin
  Result := '';
  if not (FieldDefs.Dataset is TSQLQuery) then
    Exit;
  IndexDefs := TSQLQuery(FieldDefs.Dataset).ServerIndexDefs;
  for I := IndexDefs.Count - 1 downto 0 do
    if ixPrimary in IndexDefs[I].Options then
    begin
      Result := IndexDefs[I].Fields;
      Exit;
    end;
end;

procedure TLiteConnection.AddFieldDefs(cursor: TSQLCursor; FieldDefs: TFieldDefs);
var
  I: Integer;
  Stmt: psqlite3_stmt;
  Declared: PAnsiChar;
  Base, Keys: string;
begin
  inherited AddFieldDefs(cursor, FieldDefs);
  Stmt := TLiteCursorFields(cursor).FStatement;
  Keys := PrimaryKeyFields(FieldDefs);
  for I := 0 to FieldDefs.Count - 1 do
  begin
    FieldDefs[I].Name := Utf8ToApp(FieldDefs[I].Name);
    Declared := sqlite3_column_decltype(Stmt, FieldDefs[I].FieldNo - 1);
    if Declared = nil then
      Continue;
    Base := DeclaredBase(Declared);
    { SQLDB compares the UTF-8 column name with the key: a key named in other characters is
      recognised here as the row id it is. }
    if (UpperCase(string(Declared)) = 'INTEGER') and SameText(FieldDefs[I].Name, Keys) then
      FieldDefs[I].DataType := ftAutoInc;
    { SQLDB reads a NUMERIC or DECIMAL without places as a whole number; SQLite stores whatever
      number it is given there, fractions included. }
    if ((Base = 'NUMERIC') or (Base = 'DECIMAL')) and (Pos('(', Declared) = 0) then
      FieldDefs[I].DataType := ftFloat
    { BIT and BOOL columns hold 0/1 like BOOLEAN ones; as text fields they would store 'True'. }
    else if (Base = 'BIT') or (Base = 'BOOL') then
    begin
      FieldDefs[I].Size := 0;
      FieldDefs[I].DataType := ftBoolean;
    end;
  end;
end;

{ Dates and times go to SQLite as ISO-8601 text, the form its own functions and other programs
  write (SQLDB would store Julian day numbers). }
function IsoDateTimeText(DataType: TFieldType; const Value: TDateTime): string;
var
  H, M, S, MS: Word;
begin
  case DataType of
    ftDate: Result := FormatDateTime('yyyy"-"mm"-"dd', Value);
    ftTime: Result := FormatDateTime('hh":"nn":"ss', Value);
  else
    Result := FormatDateTime('yyyy"-"mm"-"dd hh":"nn":"ss', Value);
  end;
  DecodeTime(Value, H, M, S, MS);
  if (MS <> 0) and (DataType <> ftDate) then
    Result := Result + FormatDateTime('"."zzz', Value);
end;

procedure TLiteConnection.Execute(cursor: TSQLCursor; atransaction: TSQLTransaction; AParams: TParams);
var
  Texts: TParams;
  I: Integer;
  P: TParam;
begin
  Texts := nil;
  try
    if AParams <> nil then
      for I := 0 to AParams.Count - 1 do
      begin
        P := AParams[I];
        if (P.DataType in [ftDate, ftTime, ftDateTime, ftTimeStamp]) and not P.IsNull then
        begin
          if Texts = nil then
          begin
            Texts := TParams.Create(TParam);
            Texts.Assign(AParams);
          end;
          Texts[I].AsString := IsoDateTimeText(P.DataType, P.AsDateTime);
        end;
      end;
    if Texts <> nil then
      inherited Execute(cursor, atransaction, Texts)
    else
      inherited Execute(cursor, atransaction, AParams);
  finally
    Texts.Free;
  end;
end;

type
  TNameQuote = function(const Name: string): string;

{ Inserts the appended row of Query with each assigned column named as Quote writes it and with
  positional parameters: SQLDB's own statement names its parameters after the columns and breaks on
  a quote inside a column name. A row without any assigned column inserts DefaultRow (the table's
  defaults, in the database's words). }
procedure InsertAppendedRow(Conn: TSQLConnection; Query: TCustomSQLQuery; Quote: TNameQuote;
  const DefaultRow: string);
var
  Insert: TSQLQuery;
  Names, Values: string;
  I: Integer;
  F: TField;
  Used: TList;
begin
  Names := '';
  Values := '';
  Used := TList.Create;
  Insert := TSQLQuery.Create(nil);
  try
    for I := 0 to Query.Fields.Count - 1 do
    begin
      F := Query.Fields[I];
      if F.IsNull or F.ReadOnly or not (pfInUpdate in F.ProviderFlags) then
        Continue;
      if Used.Count > 0 then
      begin
        Names := Names + ',';
        Values := Values + ',';
      end;
      Names := Names + Quote(F.FieldName);
      Values := Values + ':p' + IntToStr(Used.Count);
      Used.Add(F);
    end;
    Insert.DataBase := Conn;
    Insert.Transaction := Query.SQLTransaction;
    if Used.Count = 0 then
      Insert.SQL.Text := 'insert into ' + TQueryAccess(Query).TableName + ' ' + DefaultRow
    else
      Insert.SQL.Text := 'insert into ' + TQueryAccess(Query).TableName + ' (' + Names +
        ') values (' + Values + ')';
    for I := 0 to Used.Count - 1 do
      Insert.Params[I].AssignFieldValue(TField(Used[I]), TField(Used[I]).Value);
    Insert.ExecSQL;
  finally
    Insert.Free;
    Used.Free;
  end;
end;

{ Appended rows are inserted with their columns quoted as SQLite quotes names; changes and
  deletions stay SQLDB's. }
procedure TLiteConnection.ApplyRecUpdate(Query: TCustomSQLQuery; UpdateKind: TUpdateKind);
begin
  if UpdateKind = ukInsert then
    InsertAppendedRow(Self, Query, LiteQuoted, 'default values')
  else
    inherited ApplyRecUpdate(Query, UpdateKind);
end;

procedure TLiteConnection.PrepareStatement(cursor: TSQLCursor; ATransaction: TSQLTransaction;
  buf: string; AParams: TParams);
begin
  inherited PrepareStatement(cursor, ATransaction, AppToUtf8(buf), AParams);
end;

constructor TMySqlOdbcConnection.Create(AOwner: TComponent);
const
  BackQuotes: TQuoteChars = ('`', '`');
begin
  inherited Create(AOwner);
  { The statements SQLDB writes for posted rows quote names as MySQL does. }
  FieldNameQuoteChars := BackQuotes;
end;

{ A name in MySQL's back quotes, inner back quotes doubled; a name already quoted stays. }
function MySqlQuoted(const Name: string): string;
begin
  if (Length(Name) >= 2) and (Name[1] = '`') and (Name[Length(Name)] = '`') then
    Result := Name
  else
    Result := '`' + StringReplace(Name, '`', '``', [rfReplaceAll]) + '`';
end;

{ Appended rows as on SQLite, in MySQL's quotes. }
procedure TMySqlOdbcConnection.ApplyRecUpdate(Query: TCustomSQLQuery; UpdateKind: TUpdateKind);
begin
  if UpdateKind = ukInsert then
    InsertAppendedRow(Self, Query, MySqlQuoted, '() values ()')
  else
    inherited ApplyRecUpdate(Query, UpdateKind);
end;

procedure TMySqlOdbcConnection.DoInternalConnect;
begin
  inherited DoInternalConnect;
  Include(FConnOptions, sqLastInsertID);
end;

function TMySqlOdbcConnection.RefreshLastInsertID(Query: TCustomSQLQuery; Field: TField): Boolean;
var
  Q: TSQLQuery;
begin
  Q := TSQLQuery.Create(nil);
  try
    Q.DataBase := Self;
    Q.Transaction := Query.Transaction;
    Q.SQL.Text := 'SELECT LAST_INSERT_ID()';
    Q.Open;
    Field.AsLargeInt := Q.Fields[0].AsLargeInt;
    Result := True;
  finally
    Q.Free;
  end;
end;

{ Adds "Key=Value" for each pair of an ODBC connection string; braces around a value are kept. }
procedure ConnStrPairs(const ConnStr: string; Pairs: TStrings);
var
  I, N, Start: Integer;
  Name: string;
begin
  I := 1;
  N := Length(ConnStr);
  while I <= N do
  begin
    Start := I;
    while (I <= N) and (ConnStr[I] <> '=') and (ConnStr[I] <> ';') do
      Inc(I);
    Name := Trim(Copy(ConnStr, Start, I - Start));
    Start := I + 1;
    if (I <= N) and (ConnStr[I] = '=') then
    begin
      Inc(I);
      if (I <= N) and (ConnStr[I] = '{') then
        while (I <= N) and (ConnStr[I] <> '}') do
          Inc(I);
      while (I <= N) and (ConnStr[I] <> ';') do
        Inc(I);
    end;
    if Name <> '' then
      Pairs.Add(Name + '=' + Trim(Copy(ConnStr, Start, I - Start)));
    Inc(I);
  end;
end;

function Unbraced(const Value: string): string;
begin
  Result := Value;
  if (Length(Result) >= 2) and (Result[1] = '{') and (Result[Length(Result)] = '}') then
    Result := Copy(Result, 2, Length(Result) - 2);
end;

function IsMySqlConnStr(const ConnStr: string): Boolean;
var
  Driver: string;
begin
  Driver := LowerCase(ConnStrValue(ConnStr, 'Driver'));
  Result := SameText(Copy(ConnStrValue(ConnStr, 'Provider'), 1, 9), 'MySQLProv') or
    (Pos('mysql', Driver) > 0) or (Pos('mariadb', Driver) > 0);
end;

{ An unopened ODBC connection for a MySQL connection string; Database is the database it names. }
function NewMySqlConnection(const ConnStr: string; var Database: string): TSQLConnection;
var
  Conn: TMySqlOdbcConnection;
  Pairs: TStringList;
  I: Integer;
  Key, Value: string;
begin
  Conn := TMySqlOdbcConnection.Create(nil);
  Pairs := TStringList.Create;
  try
    Conn.UserName := ConnStrValue(ConnStr, 'User ID');
    if Conn.UserName = '' then
      Conn.UserName := ConnStrValue(ConnStr, 'UID');
    Conn.Password := ConnStrValue(ConnStr, 'Password');
    if Conn.Password = '' then
      Conn.Password := ConnStrValue(ConnStr, 'PWD');
    if ConnStrValue(ConnStr, 'Driver') = '' then
    begin
      { ADO form: Location is the host, Data Source the database. }
      Conn.Driver := GetEnvironmentVariable('WRENFORGE_MYSQL_ODBC_DRIVER');
      if Conn.Driver = '' then
        Conn.Driver := 'MariaDB Unicode';
      Conn.Params.Add('SERVER=' + ConnStrValue(ConnStr, 'Location'));
      if ConnStrValue(ConnStr, 'Port') <> '' then
        Conn.Params.Add('PORT=' + ConnStrValue(ConnStr, 'Port'));
      Database := ConnStrValue(ConnStr, 'Data Source');
    end
    else
    begin
      ConnStrPairs(ConnStr, Pairs);
      for I := 0 to Pairs.Count - 1 do
      begin
        Key := Pairs.Names[I];
        Value := Pairs.ValueFromIndex[I];
        if SameText(Key, 'Driver') then
          Conn.Driver := Unbraced(Value)
        else if SameText(Key, 'Database') then
          Database := Value
        else if not (SameText(Key, 'Provider') or SameText(Key, 'User ID') or SameText(Key, 'UID') or
          SameText(Key, 'Password') or SameText(Key, 'PWD') or SameText(Key, 'CHARSET')) then
          Conn.Params.Add(Key + '=' + Value);
      end;
    end;
    if Database <> '' then
      Conn.Params.Add('DATABASE=' + Database);
    { The server speaks GBK on this connection; SQLDB must take what it reads as GBK too, not
      as the code page ODBC names by default, or Chinese text and names read back as '?'. }
    Conn.Params.Add('CHARSET=gbk');
    Conn.CharSet := 'gbk';
  finally
    Pairs.Free;
  end;
  Result := Conn;
end;


function IsPostgreSQLConnStr(const ConnStr: string): Boolean;
begin
  Result := Pos('postgresql', LowerCase(ConnStrValue(ConnStr, 'Driver'))) > 0;
end;

{ The first non-empty value among two keys of a connection string. }
function ValueOf(const ConnStr, Key, OtherKey: string): string;
begin
  Result := ConnStrValue(ConnStr, Key);
  if Result = '' then
    Result := ConnStrValue(ConnStr, OtherKey);
end;

{ An unopened PostgreSQL connection for an ODBC-form connection string; Database is the database
  it names. Text travels in GBK, the runtime's own code page. }
function NewPostgreSQLConnection(const ConnStr: string; var Database: string): TSQLConnection;
var
  Conn: TPQConnection;
begin
  Conn := TPQConnection.Create(nil);
  Conn.HostName := ValueOf(ConnStr, 'Server', 'Servername');
  if ConnStrValue(ConnStr, 'Port') <> '' then
    Conn.Params.Add('port=' + ConnStrValue(ConnStr, 'Port'));
  Database := ConnStrValue(ConnStr, 'Database');
  Conn.DatabaseName := Database;
  Conn.UserName := ValueOf(ConnStr, 'Uid', 'User ID');
  Conn.Password := ValueOf(ConnStr, 'Pwd', 'Password');
  Conn.Params.Add('client_encoding=GBK');
  Result := Conn;
end;

function ConnStrValue(const ConnStr, Key: string): string;
var
  I, N, Start: Integer;
  Name, Value: string;
  Quote: Char;
begin
  Result := '';
  I := 1;
  N := Length(ConnStr);
  while I <= N do
  begin
    Start := I;
    while (I <= N) and (ConnStr[I] <> '=') and (ConnStr[I] <> ';') do
      Inc(I);
    Name := Trim(Copy(ConnStr, Start, I - Start));
    Value := '';
    if (I <= N) and (ConnStr[I] = '=') then
    begin
      Inc(I);
      while (I <= N) and (ConnStr[I] = ' ') do
        Inc(I);
      if (I <= N) and ((ConnStr[I] = '"') or (ConnStr[I] = '''')) then
      begin
        Quote := ConnStr[I];
        Inc(I);
        Start := I;
        while (I <= N) and (ConnStr[I] <> Quote) do
          Inc(I);
        Value := Copy(ConnStr, Start, I - Start);
        while (I <= N) and (ConnStr[I] <> ';') do
          Inc(I);
      end
      else
      begin
        Start := I;
        while (I <= N) and (ConnStr[I] <> ';') do
          Inc(I);
        Value := Trim(Copy(ConnStr, Start, I - Start));
      end;
    end;
    if SameText(Name, Key) then
    begin
      Result := Value;
      Exit;
    end;
    Inc(I);
  end;
end;

{ TParameters }

function TParameters.GetItem(Index: Integer): TParameter;
begin
  Result := TParameter(inherited Items[Index]);
end;

function TParameters.AddParameter: TParameter;
begin
  Result := TParameter(Add);
end;

function TParameters.CreateParameter(const Name: string; DataType: TDataType;
  Direction: TParameterDirection; Size: Integer; const Value: Variant): TParameter;
begin
  Result := AddParameter;
  Result.Name := Name;
  Result.DataType := DataType;
  case Direction of
    pdOutput: Result.ParamType := ptOutput;
    pdInputOutput: Result.ParamType := ptInputOutput;
    pdReturnValue: Result.ParamType := ptResult;
  else
    Result.ParamType := ptInput;
  end;
  Result.Size := Size;
  if not VarIsEmpty(Value) then
    Result.Value := Value;
end;

{ TADOConnection }

constructor TADOConnection.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FLoginPrompt := True;
  FKeepConnection := True;
  FCommandTimeout := 30;
  FConnectionTimeout := 15;
  FCursorLocation := clUseClient;
end;

destructor TADOConnection.Destroy;
begin
  Close;
  inherited Destroy;
end;

function TADOConnection.GetConnected: Boolean;
begin
  Result := (FConnection <> nil) and FConnection.Connected;
end;

procedure TADOConnection.SetConnected(Value: Boolean);
begin
  if Value then
    Open
  else
    Close;
end;

procedure TADOConnection.SetConnectionString(const Value: string);
begin
  if Value = FConnectionString then
    Exit;
  Close;
  FConnectionString := Value;
end;

procedure TADOConnection.SetCommandTimeout(Value: Integer);
begin
  FCommandTimeout := Value;
  if Connected then
    ApplyTimeout;
end;

procedure TADOConnection.ApplyTimeout;
begin
  if FConnection is TSQLite3Connection then
    sqlite3_busy_timeout(TSQLite3Connection(FConnection).Handle, FCommandTimeout * 1000);
end;

procedure TADOConnection.Open;
var
  Provider, Source: string;
begin
  if Connected then
    Exit;
  Provider := ConnStrValue(FConnectionString, 'Provider');
  FreeAndNil(FTransaction);
  FreeAndNil(FConnection);
  Source := '';
  if SameText(Provider, 'SQLite') then
  begin
    Source := ConnStrValue(FConnectionString, 'Data Source');
    if Source = '' then
      raise EADOError.Create(SNoDataSource);
    FConnection := TLiteConnection.Create(nil);
    FConnection.DatabaseName := Source;
    Source := ChangeFileExt(ExtractFileName(Source), '');
  end
  else if IsMySqlConnStr(FConnectionString) then
    FConnection := NewMySqlConnection(FConnectionString, Source)
  else if IsPostgreSQLConnStr(FConnectionString) then
    FConnection := NewPostgreSQLConnection(FConnectionString, Source)
  else
    raise EADOError.CreateFmt(SUnsupportedProvider, [Provider, FConnectionString]);
  FTransaction := TSQLTransaction.Create(nil);
  FConnection.Transaction := FTransaction;
  FTransaction.DataBase := FConnection;
  FConnection.LoginPrompt := False;
  try
    FConnection.Open;
  except
    FreeAndNil(FTransaction);
    FreeAndNil(FConnection);
    raise;
  end;
  FTransLevel := 0;
  FDefaultDatabase := Source;
  ApplyTimeout;
  ApplyConnSettings;
end;

{ What the PostgreSQL driver sends once a connection is made ("ConnSettings=SET search_path TO
  rental"): how a data source reaches the tables of a schema other than public. }
procedure TADOConnection.ApplyConnSettings;
var
  Settings: string;
begin
  if not IsPostgreSQLConnStr(FConnectionString) then
    Exit;
  Settings := Trim(Unbraced(ConnStrValue(FConnectionString, 'ConnSettings')));
  if Settings = '' then
    Exit;
  FConnection.ExecuteDirect(Settings, FTransaction);
  FTransaction.Commit;
end;

procedure TADOConnection.Open(const UserID, Password: string);
begin
  Open;
end;

procedure TADOConnection.Close;
var
  I: Integer;
begin
  if FConnection = nil then
    Exit;
  { Data sets on this connection close with it, as under ADO. }
  for I := 0 to FConnection.DataSetCount - 1 do
    FConnection.DataSets[I].Close;
  if FTransaction.Active then
    FTransaction.Rollback;
  FConnection.Close;
  FreeAndNil(FTransaction);
  FreeAndNil(FConnection);
  FTransLevel := 0;
end;

procedure TADOConnection.Prepare;
begin
  Open;
  if not FTransaction.Active then
    FTransaction.StartTransaction;
end;

function TADOConnection.BeginTrans: Integer;
begin
  Open;
  if FTransLevel = 0 then
  begin
    { Work done so far outside a transaction is already final under ADO. }
    if FTransaction.Active then
      FTransaction.Commit;
    FTransaction.StartTransaction;
  end;
  Inc(FTransLevel);
  Result := FTransLevel;
end;

procedure TADOConnection.CommitTrans;
begin
  if FTransLevel = 0 then
    raise EADOError.Create(SNoTransaction);
  Dec(FTransLevel);
  if FTransLevel = 0 then
    FTransaction.Commit;
end;

procedure TADOConnection.RollbackTrans;
begin
  if FTransLevel = 0 then
    raise EADOError.Create(SNoTransaction);
  FTransLevel := 0;
  FTransaction.Rollback;
end;

function TADOConnection.GetInTransaction: Boolean;
begin
  Result := FTransLevel > 0;
end;

procedure TADOConnection.StatementDone;
begin
  if (FTransLevel = 0) and (FTransaction <> nil) and FTransaction.Active then
    FTransaction.Commit;
end;

procedure TADOConnection.StatementFailed;
begin
  if (FTransLevel = 0) and (FTransaction <> nil) and FTransaction.Active then
    FTransaction.Rollback;
end;

procedure TADOConnection.Execute(const CommandText: string);
var
  Dummy: Integer;
begin
  Execute(CommandText, Dummy);
end;

procedure TADOConnection.Execute(const CommandText: string; var RecordsAffected: Integer);
var
  Q: TSQLQuery;
begin
  Prepare;
  Q := TSQLQuery.Create(nil);
  try
    Q.DataBase := FConnection;
    Q.Transaction := FTransaction;
    Q.ParamCheck := False;
    Q.SQL.Text := CommandText;
    try
      try
        Q.ExecSQL;
        RecordsAffected := Q.RowsAffected;
      finally
        Q.Close;
      end;
    except
      StatementFailed;
      raise;
    end;
  finally
    Q.Free;
  end;
  StatementDone;
end;

{ TCustomADODataSet }

constructor TCustomADODataSet.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FCommandTimeout := 30;
  FLockType := ltOptimistic;
  { Fetch every row at open: RecordCount is exact and the rows survive the commit that ends an
    auto-committed statement. }
  PacketRecords := -1;
  Options := Options + [sqoKeepOpenOnCommit];
end;

procedure TCustomADODataSet.SetConnection(Value: TADOConnection);
begin
  if Value = FConnection then
    Exit;
  Close;
  { Leave the old connection's lists now: a pooled data set handed on with them would change them
    later from another thread, while the connection's new owner uses them. }
  DataBase := nil;
  Transaction := nil;
  if FConnection <> nil then
    FConnection.RemoveFreeNotification(Self);
  FConnection := Value;
  if FConnection <> nil then
    FConnection.FreeNotification(Self);
end;

procedure TCustomADODataSet.Notification(AComponent: TComponent; Operation: TOperation);
begin
  inherited Notification(AComponent, Operation);
  if (Operation = opRemove) and (AComponent = FConnection) then
  begin
    Close;
    FConnection := nil;
  end;
end;

function TCustomADODataSet.GetParameters: TParameters;
begin
  Result := TParameters(Params);
end;

procedure TCustomADODataSet.SetParameters(Value: TParameters);
begin
  Params.Assign(Value);
end;

function TCustomADODataSet.GetCommandText: string;
begin
  Result := SQL.Text;
end;

procedure TCustomADODataSet.SetCommandText(const Value: string);
begin
  SQL.Text := Value;
end;

procedure TCustomADODataSet.OpenCursor(InfoQuery: Boolean);
begin
  { SQLDB runs an insert with a RETURNING clause through a data set of this class that it made for
    itself, on its own connection. }
  if (FConnection = nil) and (DataBase <> nil) then
  begin
    inherited OpenCursor(InfoQuery);
    Exit;
  end;
  if FConnection = nil then
    raise EADOError.CreateFmt(SNoConnection, [Name]);
  FConnection.Prepare;
  DataBase := FConnection.SQLConnection;
  Transaction := FConnection.SQLTransaction;
  try
    inherited OpenCursor(InfoQuery);
  except
    FConnection.StatementFailed;
    raise;
  end;
end;

procedure TCustomADODataSet.DoAfterOpen;
var
  I: Integer;
begin
  { The database checks NOT NULL itself, and a column it fills from its default is no missing
    value. The row id of an appended row comes back through the connection's last insert id;
    PostgreSQL reports serial columns as plain integers, so there every key column is read back
    from the insert's RETURNING clause, which gives a key the program set unchanged. }
  for I := 0 to Fields.Count - 1 do
  begin
    Fields[I].Required := False;
    if (FConnection <> nil) and (FConnection.SQLConnection is TPQConnection) and
      ((Fields[I].DataType = ftAutoInc) or (pfInKey in Fields[I].ProviderFlags)) then
      Fields[I].ProviderFlags := Fields[I].ProviderFlags + [pfRefreshOnInsert];
  end;
  if FConnection <> nil then
    FConnection.StatementDone;
  inherited DoAfterOpen;
end;

procedure TCustomADODataSet.ApplyAtOnce;
begin
  try
    ApplyUpdates(0);
  except
    { A row the database refused is not kept as if it were stored. }
    CancelUpdates;
    FConnection.StatementFailed;
    raise;
  end;
  FConnection.StatementDone;
end;

procedure TCustomADODataSet.Post;
begin
  inherited Post;
  ApplyAtOnce;
end;

procedure TCustomADODataSet.Delete;
begin
  inherited Delete;
  ApplyAtOnce;
end;

function TCustomADODataSet.ExecSQL: Integer;
begin
  if FConnection = nil then
    raise EADOError.CreateFmt(SNoConnection, [Name]);
  FConnection.Prepare;
  DataBase := FConnection.SQLConnection;
  Transaction := FConnection.SQLTransaction;
  try
    inherited ExecSQL;
  except
    FConnection.StatementFailed;
    raise;
  end;
  Result := RowsAffected;
  FConnection.StatementDone;
end;

procedure TCustomADODataSet.Clone(Source: TCustomADODataSet; LockType: TADOLockType);
begin
  Close;
  Connection := Source.Connection;
  SQL.Text := Source.SQL.Text;
  Params.Assign(Source.Params);
  if LockType <> ltUnspecified then
    FLockType := LockType
  else
    FLockType := Source.LockType;
  Open;
end;

{ TADOCommand }

constructor TADOCommand.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FQuery := TSQLQuery.Create(nil);
  FCommandTimeout := 30;
  FCommandType := cmdText;
end;

destructor TADOCommand.Destroy;
begin
  FQuery.Free;
  inherited Destroy;
end;

procedure TADOCommand.SetConnection(Value: TADOConnection);
begin
  if FConnection <> nil then
    FConnection.RemoveFreeNotification(Self);
  FConnection := Value;
  if FConnection <> nil then
    FConnection.FreeNotification(Self);
end;

procedure TADOCommand.Notification(AComponent: TComponent; Operation: TOperation);
begin
  inherited Notification(AComponent, Operation);
  if (Operation = opRemove) and (AComponent = FConnection) then
  begin
    FQuery.Close;
    FQuery.DataBase := nil;
    FQuery.Transaction := nil;
    FConnection := nil;
  end;
end;

function TADOCommand.GetCommandText: string;
begin
  Result := FQuery.SQL.Text;
end;

procedure TADOCommand.SetCommandText(const Value: string);
begin
  FQuery.SQL.Text := Value;
end;

function TADOCommand.GetParameters: TParameters;
begin
  Result := TParameters(FQuery.Params);
end;

procedure TADOCommand.Execute;
var
  Dummy: Integer;
begin
  Execute(Dummy, Null);
end;

procedure TADOCommand.Execute(var RecordsAffected: Integer; const Parameters: Variant);
begin
  if FConnection = nil then
    raise EADOError.CreateFmt(SNoConnection, [Name]);
  FConnection.Prepare;
  FQuery.DataBase := FConnection.SQLConnection;
  FQuery.Transaction := FConnection.SQLTransaction;
  try
    try
      FQuery.ExecSQL;
      RecordsAffected := FQuery.RowsAffected;
    finally
      FQuery.Close;
    end;
  except
    FConnection.StatementFailed;
    raise;
  end;
  FConnection.StatementDone;
end;

initialization
  { The runtime's strings are GB2312 (code page 936), as on the systems generated applications
    come from; SQLite keeps text as UTF-8, and SQLDB converts between the two by this setting. }
  DefaultSystemCodePage := 936;
end.
