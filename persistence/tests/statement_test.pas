{ SQL statements and conditions: the texts of every database kind against goldens, condition
  fragments, and the SQLite forms run on a real SQLite file. }
unit statement_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, fpcunit, testregistry, test_support, test_entities,
  uDataPersistent, uDBType, uMultiDBSetting, uStatementCriteria, ADODB;

type
  TStatementTest = class(TTestCase)
  private
    FDir: TTempDir;
    FSettings: TDBSetting;
    function FilledItem(Kind: TDatabaseType): TTestItem;
    function OpenLite: TADOConnection;
    function Run(Conn: TADOConnection; Stmt: TSqlStatement; WithParam: Boolean): Integer;
    function CountRows(Conn: TADOConnection; const Where: string): Integer;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure StatementTextsOfEveryKind;
    procedure ConditionFragments;
    procedure WhereConditionsAreJoined;
    procedure ValuesOfStatements;
    procedure MissingObjectIsRefused;
    procedure ObjectsOverSeveralTables;
    procedure SQLiteFormsRunOnAFile;
    procedure HostileValuesFindNothingAndHarmNothing;
    procedure LikePatternsEscapeWildcardsPerKind;
    procedure ValuesAreMatchedLiterallyOnSQLite;
    procedure NamesQuotedPerKind;
    procedure ReservedNamesRunOnSQLite;
  end;

implementation

const
  CRLF = #13#10;
  CreateItem = 'create table Item (ID integer primary key autoincrement, Code varchar(10), ' +
    'Name varchar(40) not null, Price double, Qty integer, Active boolean, Made datetime, ' +
    '"Order Date" datetime, Raw blob, Photo blob)';

procedure TStatementTest.SetUp;
begin
  FDir := TTempDir.Create;
  FSettings := UseTestDataSources(FDir.Path);
end;

procedure TStatementTest.TearDown;
begin
  FSettings.Free;
  FDir.Free;
end;

function TStatementTest.FilledItem(Kind: TDatabaseType): TTestItem;
begin
  Result := NewTestItem(KindConnNames[Kind]);
  Result.Code.Value := 'AB';
  Result.Name.Value := 'O''Neil';
  Result.Price.Value := 12.5;
  Result.Qty.Value := 3;
  Result.Active.Value := True;
  Result.Made.Value := EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 6, 789);
  Result.OrderDate.Value := EncodeDate(2024, 3, 1);
  Result.Raw.AsString := 'ab';
  Result.Photo.AsString := '0x00FF';
end;

function Section(const Title, Text: string): string;
begin
  Result := '-- ' + Title + CRLF + Text + CRLF + CRLF;
end;

procedure TStatementTest.StatementTextsOfEveryKind;
var
  Kind: TDatabaseType;
  Item: TTestItem;
  Stmt: TSqlStatement;
  Text, Mismatch: string;
  WithParam: Boolean;
  Form: string;
begin
  for Kind := Low(TDatabaseType) to High(TDatabaseType) do
  begin
    Text := '';
    for WithParam := False to True do
    begin
      if WithParam then Form := ' with parameters' else Form := '';
      Item := FilledItem(Kind);
      try
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertTrue(Stmt is TInsertSqlStatement);
          Text := Text + Section('insert' + Form, Stmt.GetSQLStr(WithParam));
        finally
          Stmt.Free;
        end;
        { As loaded: key 7; then the name and price change. }
        Item.ID.Value := 7;
        Item.SetLoadedState;
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertTrue(Stmt is TSelectSqlStatement);
          Text := Text + Section('select by key' + Form, Stmt.GetSQLStr(WithParam));
        finally
          Stmt.Free;
        end;
        Item.Name.Value := 'Tea & Co';
        Item.Price.Value := 0.25;
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertTrue(Stmt is TUpdateSqlStatement);
          Text := Text + Section('update' + Form, Stmt.GetSQLStr(WithParam));
        finally
          Stmt.Free;
        end;
        Item.SetLoadedState;
        Item.Code.MatchType := mtRightMatch;
        Item.Code.Value := 'A';
        Item.Name.Ascending := False;
        Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
        try
          Text := Text + Section('select matching, sorted' + Form, Stmt.GetSQLStr(WithParam));
        finally
          Stmt.Free;
        end;
        Item.SetLoadedState;
        Item.SetState(posDeleted);
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertTrue(Stmt is TDeleteSqlStatement);
          Text := Text + Section('delete' + Form, Stmt.GetSQLStr(WithParam));
        finally
          Stmt.Free;
        end;
      finally
        Item.Free;
      end;
    end;
    Mismatch := GoldenMismatch(Text, 'pascal/statements_' + DBTypeToStr(Kind) + '.sql');
    AssertEquals(DBTypeToStr(Kind), '', Mismatch);
  end;
end;

procedure TStatementTest.ConditionFragments;
var
  Item: TTestItem;
  C: TCondition;

  procedure Check(const Expected: string);
  begin
    AssertEquals(Expected, C.CurrentStepSQL);
  end;

begin
  Item := NewTestItem(KindConnNames[MsSqlServer]);
  C := TCondition.Create(Item);
  try
    C.AddMatchPrefix(Item.Code, '''AB''');
    Check('Code like ''AB%''');
    C.AddNotMatchSuffix('Code', '''AB''');
    Check('Code not like ''%AB''');
    C.AddEqualTo('Name', 'O''Neil', vtReviseByType);
    Check('(Name=''O''''Neil'')');
    C.AddEqualTo('Name', ':Name', vtReviseByType);
    Check('(Name=:Name)');
    C.AddEqualTo('Name', '', vtReviseByType);
    Check('(Name='''')');
    C.AddGreaterEqual(Item.Price, 1.5, vtReviseByType);
    Check('(Price>=1.5)');
    C.AddEqualTo(Item.OrderDate, EncodeDate(2024, 3, 1), vtReviseByType);
    Check('([Order Date]=''2024-03-01 00:00:00.000'')');
    C.AddNotEqualField('Code', 'Name');
    Check('(Code<>Name)');
    C.AddIsNull('Nothing');
    Check('(Nothing is null)');
    C.AddIn(Item.Qty, [1, 2, 3]);
    Check('Qty in (1,2,3)');
    C.AddNotIn('Code', ['a''b', 'c']);
    Check('Code not in (''a''''b'',''c'')');
    C.AddBetween(Item.Qty, 1, 5, True);
    Check('Qty not between (1) and (5)');
    C.AddBetween('Name', 'a'') or 1=1 --', ':Hi');
    Check('Name between (''a'''') or 1=1 --'') and (:Hi)');
    C.AddBetween(Item.Qty, 'Price', 'Price*2', False, vtCustom);
    Check('Qty between (Price) and (Price*2)');
    { Only ":" and a name is a parameter; other text after ":" is a value. }
    C.AddEqualTo('Name', ':x) or (1=1', vtReviseByType);
    Check('(Name='':x) or (1=1'')');
    C.AddMultiplyOperate(Item.Price, 2, 'Double Price');
    Check('(Price*2) as [Double Price]');
    C.AddModuleOperateField('Qty', 'ID', 'Rest');
    Check('(Qty%ID) as Rest');
    C.AddCountDistinct('Code', 'n');
    Check('count(distinct Code) as n');
    C.AddAvgAll('Price');
    Check('avg(all Price)');
    C.AddCountAsterisk;
    Check('count(*)');
    C.AddCountAsterisk('Order');
    Check('count(*) as [Order]');
    C.AddAttribute('Qty', 4);
    Check('Qty=4');
    C.AddAttributeValue(Null);
    Check('null');
    C.Clear;
    C.AddEqualTo('Qty', 1, vtReviseByType);
    C.AddOrLink;
    C.AddEqualTo('Qty', 2, vtReviseByType);
    C.AddParenthesis;
    AssertEquals('((Qty=1) or (Qty=2))', C.ConditionSQL);
    C.AddParenthesis(False);
    Check('()');
  finally
    C.Free;
    Item.Free;
  end;
end;

procedure TStatementTest.WhereConditionsAreJoined;
var
  Item: TTestItem;
  Stmt: TSelectSqlStatement;
begin
  Item := NewTestItem(KindConnNames[MySql]);
  try
    Item.SetLoadedState;
    Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
    try
      Stmt.ClearColumnsConditions;
      Stmt.NewColumnsCondition.AddCountAsterisk('n');
      Stmt.NewWhereCondition.AddEqualTo('Qty', 1, vtReviseByType);
      Stmt.NewWhereCondition.AddEqualTo('Qty', 2, vtReviseByType);
      AssertEquals('select count(*) as n' + CRLF + 'from Item' + CRLF +
        'where (Qty=1)' + CRLF + '     and (Qty=2)', Stmt.GetSQLStr);
      Stmt.ClearWhereConditions;
      with Stmt.NewWhereCondition do
      begin
        AddEqualTo('Qty', 1, vtReviseByType);
        AddOrLink;
      end;
      Stmt.NewWhereCondition.AddEqualTo('Qty', 2, vtReviseByType);
      Stmt.AddGroupBy('Code', 'count(*)>1');
      AssertEquals('select count(*) as n' + CRLF + 'from Item' + CRLF +
        'where (Qty=1) or ' + CRLF + '     (Qty=2)' + CRLF + 'group by Code having count(*)>1',
        Stmt.GetSQLStr);
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
end;

procedure TStatementTest.ValuesOfStatements;
var
  Item: TTestItem;
  Stmt: TSqlStatement;
begin
  Item := NewTestItem(KindConnNames[MsSqlServer]);
  try
    Item.Active.Value := True;
    Item.Name.Value := 'O''Neil';
    Item.SetLoadedState;
    Stmt := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(Item);
    try
      AssertEquals('1', Stmt.GetFieldValue(Item.Active, True));
      AssertEquals('''O''''Neil''', Stmt.GetFieldValue(Item.Name, True));
      AssertEquals('null', Stmt.GetFieldValue(Item.Qty, True));
      AssertEquals('empty member of a loaded object', '', Stmt.GetFieldValue(Item.Qty, False));
      Item.SetState(posInserted);
      AssertEquals('null', Stmt.GetFieldValue(Item.Qty, False));
      Item.Qty.PhysicalDefaultExist := True;
      AssertEquals('default', Stmt.GetFieldValue(Item.Qty, False));
      Item.Qty.DefaultValue := 9;
      AssertEquals('9', Stmt.GetFieldValue(Item.Qty, False));
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
  { MySQL reads a backslash in a literal as an escape; a lone one would end the literal early. }
  Item := NewTestItem(KindConnNames[MySql]);
  try
    Item.Name.Value := 'x\'') or 1=1 -- ';
    Item.SetLoadedState;
    Stmt := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(Item);
    try
      AssertEquals('''x\\'''') or 1=1 -- ''', Stmt.GetFieldValue(Item.Name, True));
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
  Item := NewTestItem(KindConnNames[SQLite]);
  try
    Item.Name.Value := 'a\b';
    Item.SetLoadedState;
    Stmt := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(Item);
    try
      AssertEquals('''a\b''', Stmt.GetFieldValue(Item.Name, True));
    finally
      Stmt.Free;
    end;
    { An insert takes no where clause, even when a caller added conditions. }
    Item.SetState(posInserted);
    Stmt := TInsertSqlStatementFactory.CreateInsertSqlStatement(Item);
    try
      Stmt.NewWhereCondition.AddString('1=1');
      AssertEquals(0, Pos('where', Stmt.GetSQLStr));
      AssertEquals(0, Pos('where', Stmt.GetSQLStr(True)));
    finally
      Stmt.Free;
    end;
    { An object with nothing to write gives no statement. }
    Item.SetLoadedState;
    Stmt := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(Item);
    try
      AssertEquals('', Stmt.GetSQLStr);
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
end;

procedure TStatementTest.MissingObjectIsRefused;
var
  Msg: string;
  Stmt: TSqlStatement;
begin
  AssertTrue(TSqlStatementFactory.CreateSqlStatement(nil) = nil);
  Msg := '';
  try
    TCondition.Create(nil).Free;
  except
    on E: ESqlStatementError do Msg := E.Message;
  end;
  AssertEquals('TCondition.Create:缺少实体对象.', Msg);
  Stmt := TDeleteSqlStatement.Create(nil);
  try
    Msg := '';
    try
      Stmt.SignClass.GetAndSign;
    except
      on E: ESqlStatementError do Msg := E.Message;
    end;
    AssertEquals('TSqlStatement.GetSignClass缺少实体对象.:FPersistentObjectObj', Msg);
  finally
    Stmt.Free;
  end;
end;

procedure TStatementTest.ObjectsOverSeveralTables;
const
  { The insert leaves out the table Code refers to; the select joins the tables by the relation. }
  Expected: array[0..2] of string = (
    'insert into Codes' + CRLF + '(Codes.Code)' + CRLF + 'values (' + CRLF + '''c''' + CRLF + ')',
    'select Codes.Code as Code' + CRLF + '     ,Item.Name as Name' + CRLF + 'from Item' + CRLF +
      '     ,Codes' + CRLF + 'where (Item.ID=Codes.Code)' + CRLF + '     and (Item.Name=''n'')' +
      CRLF + '     and (Codes.Code=''c'')',
    'delete from Item' + CRLF + 'where (Item.ID=4);' + CRLF + 'delete from Codes' + CRLF +
      'where (Codes.Code=''c'')');
var
  Item: TTestItem;
  Stmt: TSqlStatement;
  I: Integer;
begin
  Item := NewTestItem(KindConnNames[MsSqlServer]);
  try
    { Code lives in table Codes and refers to the item's key. }
    Item.Code.TableName := 'Codes';
    Item.ID.RegChildRelation(Item.Code);
    Item.Code.RegFatherRelation(Item.ID);
    for I := 0 to Item.MemberCount - 1 do
      Item.Members[I].Visible := (Item.Members[I] = Item.Name) or (Item.Members[I] = Item.Code);
    Item.ID.Value := 4;
    Item.Code.Value := 'c';
    Item.Name.Value := 'n';
    for I := 0 to 2 do
    begin
      case I of
        0: Item.SetState(posInserted);
        1: Item.SetLoadedState;
        2: Item.SetState(posDeleted);
      end;
      Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
      try
        AssertEquals(Expected[I], Stmt.GetSQLStr);
      finally
        Stmt.Free;
      end;
    end;
  finally
    Item.Free;
  end;
end;

function TStatementTest.OpenLite: TADOConnection;
begin
  Result := TADOConnection.Create(nil);
  Result.ConnectionString := FSettings.GetConnStrByName(KindConnNames[SQLite]);
  Result.Open;
end;

{ Runs a statement's text; the parameter form binds each value the statement names. }
function TStatementTest.Run(Conn: TADOConnection; Stmt: TSqlStatement; WithParam: Boolean): Integer;
var
  Q: TADOQuery;
  I: Integer;
  P: TParameter;
  V: Variant;
  Bytes: TStringStream;
begin
  Q := TADOQuery.Create(nil);
  try
    Q.Connection := Conn;
    Q.SQL.Text := Stmt.GetSQLStr(WithParam);
    for I := 0 to Q.Parameters.Count - 1 do
    begin
      P := Q.Parameters[I];
      V := Stmt.ParamValue(P.Name);
      AssertFalse('unknown parameter ' + P.Name, VarIsEmpty(V));
      if (SameText(P.Name, 'Photo') or SameText(P.Name, 'Raw')) and not VarIsNull(V) then
      begin
        Bytes := TStringStream.Create(VarToStr(V));
        try
          P.LoadFromStream(Bytes, ftBlob);
        finally
          Bytes.Free;
        end;
      end
      else
        P.Value := V;
    end;
    if Stmt is TSelectSqlStatement then
    begin
      Q.Open;
      Result := Q.RecordCount;
    end
    else
      Result := Q.ExecSQL;
  finally
    Q.Free;
  end;
end;

function TStatementTest.CountRows(Conn: TADOConnection; const Where: string): Integer;
var
  Q: TADOQuery;
begin
  Q := TADOQuery.Create(nil);
  try
    Q.Connection := Conn;
    Q.SQL.Text := 'select * from Item where ' + Where;
    Q.Open;
    Result := Q.RecordCount;
  finally
    Q.Free;
  end;
end;

procedure TStatementTest.SQLiteFormsRunOnAFile;
var
  Conn: TADOConnection;
  Item: TTestItem;
  Stmt: TSqlStatement;
  WithParam: Boolean;
  Id: Integer;
  Q: TADOQuery;
begin
  Conn := OpenLite;
  try
    Conn.Execute(CreateItem);
    for WithParam := False to True do
    begin
      Item := FilledItem(SQLite);
      try
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertEquals('insert', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Q := TADOQuery.Create(nil);
        try
          Q.Connection := Conn;
          Q.SQL.Text := 'select * from Item order by ID desc';
          Q.Open;
          Id := Q.FieldByName('ID').AsInteger;
          AssertEquals('O''Neil', Q.FieldByName('Name').AsString);
          AssertEquals(12.5, Q.FieldByName('Price').AsFloat, 1e-9);
          AssertEquals('2024-02-29 13:45:06.789',
            FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', Q.FieldByName('Made').AsDateTime));
          AssertEquals(#0#$FF, Q.FieldByName('Photo').AsString);
          AssertEquals('ab', Q.FieldByName('Raw').AsString);
        finally
          Q.Free;
        end;
        Item.ID.Value := Id;
        Item.SetLoadedState;
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertEquals('select by key', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        { Without a key every stored value must match, dates and texts included. }
        Item.ID.ClearValue;
        Item.SetLoadedState;
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertEquals('select by all values', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Item.ID.Value := Id;
        Item.SetLoadedState;
        Item.Name.Value := 'Tea & Co';
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertEquals('update', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        AssertEquals(1, CountRows(Conn, 'Name=''Tea & Co'''));
        Item.SetLoadedState;
        Item.Code.MatchType := mtRightMatch;
        Item.Code.Value := 'A';
        Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
        try
          AssertEquals('select matching', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Item.Code.Value := 'B';
        Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
        try
          AssertEquals('select not matching', 0, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Item.Code.Value := 'AB';
        Item.SetLoadedState;
        Item.SetState(posDeleted);
        Stmt := TSqlStatementFactory.CreateSqlStatement(Item);
        try
          AssertEquals('delete', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        AssertEquals(0, CountRows(Conn, '1=1'));
      finally
        Item.Free;
      end;
    end;
  finally
    Conn.Free;
  end;
end;

procedure TStatementTest.HostileValuesFindNothingAndHarmNothing;
const
  Hostile: array[0..2] of string = ('x'' or 1=1 --', '''', 'a''); drop table Item; --');
var
  Conn: TADOConnection;
  Item: TTestItem;
  Stmt: TSqlStatement;
  I: Integer;
  WithParam: Boolean;
  Match: TMatchType;
begin
  Conn := OpenLite;
  try
    Conn.Execute(CreateItem);
    Conn.Execute('insert into Item (Code, Name) values (''c1'', ''first'')');
    Conn.Execute('insert into Item (Code, Name) values (''c2'', ''second'')');
    for I := Low(Hostile) to High(Hostile) do
      for WithParam := False to True do
        for Match := mtNone to mtMiddleMatch do
        begin
          Item := NewTestItem(KindConnNames[SQLite]);
          try
            Item.SetLoadedState;
            Item.Name.MatchType := Match;
            Item.Name.Value := Hostile[I];
            Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
            try
              AssertEquals(Hostile[I], 0, Run(Conn, Stmt, WithParam));
            finally
              Stmt.Free;
            end;
            Item.SetLoadedState;
            Item.Code.Value := Hostile[I];
            Item.SetState(posDeleted);
            Stmt := TDeleteSqlStatementFactory.CreateDeleteSqlStatement(Item);
            try
              AssertEquals(Hostile[I], 0, Run(Conn, Stmt, WithParam));
            finally
              Stmt.Free;
            end;
          finally
            Item.Free;
          end;
          AssertEquals('rows intact after ' + Hostile[I], 2, CountRows(Conn, '1=1'));
        end;
  finally
    Conn.Free;
  end;
end;

procedure TStatementTest.LikePatternsEscapeWildcardsPerKind;
const
  { The value 5%_[!' matched as the start of a name. }
  Expected: array[TDatabaseType] of string = (
    'Name like ''5[%][_][[]!''''%''',
    'Name like ''5!%!_![!!''''%'' escape ''!''',
    'Name like ''5!%!_[!!''''%'' escape ''!''',
    'Name like ''5!%!_[!!''''%'' escape ''!''',
    'Name like ''5!%!_[!!''''%'' escape ''!''',
    '"Name" like ''5!%!_[!!''''%'' escape ''!''');
var
  Kind: TDatabaseType;
  Item: TTestItem;
  C: TCondition;
begin
  for Kind := Low(TDatabaseType) to High(TDatabaseType) do
  begin
    Item := NewTestItem(KindConnNames[Kind]);
    C := TCondition.Create(Item);
    try
      C.AddMatchPrefix('Name', '5%_[!''', True, vtReviseByType);
      AssertEquals(DBTypeToStr(Kind), Expected[Kind], C.CurrentStepSQL);
      { A raw pattern stays the caller's. }
      C.AddMatch(Item.Name, '''A_B''');
      AssertEquals(DBTypeToStr(Kind), Copy(Expected[Kind], 1, Pos(' ', Expected[Kind])) + 'like ''%A_B%''',
        C.CurrentStepSQL);
    finally
      C.Free;
      Item.Free;
    end;
  end;
end;

{ Wildcards and quotes in a value are text to match: equality, between and like find exactly the
  rows that hold the value, by condition and by the member rule, literal and with parameters. }
procedure TStatementTest.ValuesAreMatchedLiterallyOnSQLite;
const
  Hostile = 'x\'') or 1=1 -- ';
  Names: array[0..5] of string = ('50%', '5_0', '500', 'a!b', Hostile, 'x');
var
  Conn: TADOConnection;
  Item: TTestItem;
  Stmt: TSelectSqlStatement;
  I: Integer;
  WithParam: Boolean;

  function Count(const Step: Integer): Integer;
  var
    C: TCondition;
  begin
    Item.SetLoadedState;
    Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
    try
      C := Stmt.NewWhereCondition;
      case Step of
        0: C.AddEqualTo('Name', Hostile, vtReviseByType);
        1: C.AddBetween('Name', Hostile, Hostile);
        2: C.AddMatch(Item.Name, Hostile, True, vtReviseByType);
        3: C.AddMatchSuffix('Name', '0%', True, vtReviseByType);
        4: C.AddMatchPrefix('Name', '5_', True, vtReviseByType);
        5: C.AddMatch('Name', '!', True, vtReviseByType);
        6: C.AddNotMatch('Name', '%', vtReviseByType);
      end;
      Result := Run(Conn, Stmt, False);
    finally
      Stmt.Free;
    end;
  end;

  function CountByMember(Match: TMatchType; const Value: string): Integer;
  begin
    Item.SetLoadedState;
    Item.Name.MatchType := Match;
    Item.Name.Value := Value;
    Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
    try
      Result := Run(Conn, Stmt, WithParam);
    finally
      Stmt.Free;
      Item.Name.ClearValue;
      Item.Name.MatchType := mtNone;
    end;
  end;

begin
  Conn := OpenLite;
  Item := NewTestItem(KindConnNames[SQLite]);
  try
    Conn.Execute(CreateItem);
    for I := Low(Names) to High(Names) do
      Conn.Execute('insert into Item (Name) values (' + QuotedStr(Names[I]) + ')');
    AssertEquals('equal', 1, Count(0));
    AssertEquals('between', 1, Count(1));
    AssertEquals('like', 1, Count(2));
    AssertEquals('ends with 0%', 1, Count(3));
    AssertEquals('starts with 5_', 1, Count(4));
    AssertEquals('holds !', 1, Count(5));
    AssertEquals('holds no %', 5, Count(6));
    for WithParam := False to True do
    begin
      AssertEquals('member equal', 1, CountByMember(mtNone, Hostile));
      AssertEquals('member holds', 1, CountByMember(mtMiddleMatch, Hostile));
      AssertEquals('member starts with', 1, CountByMember(mtRightMatch, '5_'));
      AssertEquals('member ends with', 1, CountByMember(mtLeftMatch, '0%'));
      AssertEquals('member holds no', 5, CountByMember(mtNotMatch, '!'));
      AssertEquals('member holds a backslash', 1, CountByMember(mtMiddleMatch, '\'));
    end;
    AssertEquals('rows intact', 6, CountRows(Conn, '1=1'));
  finally
    Item.Free;
    Conn.Free;
  end;
end;

procedure TStatementTest.NamesQuotedPerKind;
type
  TNameCase = record
    Kind: TDatabaseType;
    Name, Quoted: string;
  end;
const
  Cases: array[0..19] of TNameCase = (
    (Kind: MsSqlServer; Name: 'Order'; Quoted: '[Order]'),
    (Kind: MsSqlServer; Name: 'begin'; Quoted: '[begin]'),
    (Kind: MsSqlServer; Name: 'Code'; Quoted: 'Code'),
    (Kind: MsSqlServer; Name: 'Order Date'; Quoted: '[Order Date]'),
    (Kind: MsSqlServer; Name: '1st'; Quoted: '[1st]'),
    (Kind: MsSqlServer; Name: 'a]b'; Quoted: '[a]]b]'),
    (Kind: MsSqlServer; Name: '[Order]'; Quoted: '[Order]'),
    (Kind: MsSqlServer; Name: '_x9'; Quoted: '_x9'),
    (Kind: MsSqlServer; Name: #$CA#$FD#$C1#$BF; Quoted: #$CA#$FD#$C1#$BF),
    (Kind: Oracle; Name: 'Order'; Quoted: '"Order"'),
    (Kind: Oracle; Name: 'LEVEL'; Quoted: '"LEVEL"'),
    (Kind: Oracle; Name: 'begin'; Quoted: 'begin'),
    (Kind: MySql; Name: 'Key'; Quoted: '`Key`'),
    (Kind: MySql; Name: 'a`b'; Quoted: '`a``b`'),
    (Kind: MySql; Name: 'begin'; Quoted: 'begin'),
    (Kind: MsAccess; Name: 'Date'; Quoted: '[Date]'),
    (Kind: MsAccess; Name: 'Group'; Quoted: '[Group]'),
    (Kind: SQLite; Name: 'begin'; Quoted: '"begin"'),
    (Kind: SQLite; Name: 'say "hi"'; Quoted: '"say ""hi"""'),
    (Kind: SQLite; Name: 'Boss''s'; Quoted: '"Boss''s"'));
var
  I: Integer;
  Signs: TSignClass;
begin
  for I := Low(Cases) to High(Cases) do
  begin
    Signs := TSignClassFactory.CreateSignClass(KindConnNames[Cases[I].Kind]);
    try
      AssertEquals(DBTypeToStr(Cases[I].Kind) + ' ' + Cases[I].Name, Cases[I].Quoted,
        Signs.RepairName(Cases[I].Name));
      if Cases[I].Name[1] <> Signs.GetLeftDelimiter then
        AssertEquals('unquoted again', Cases[I].Name,
          Signs.UnquoteName(Signs.RepairName(Cases[I].Name)));
    finally
      Signs.Free;
    end;
  end;
end;

{ Runs the statements of an object whose table and columns are reserved words. }
procedure TStatementTest.ReservedNamesRunOnSQLite;
var
  Conn: TADOConnection;
  Order: TReservedOrder;
  Stmt: TSqlStatement;
  WithParam: Boolean;
  Q: TADOQuery;
begin
  Conn := OpenLite;
  try
    Conn.Execute('create table "Order" ("ID" integer primary key autoincrement, ' +
      '"begin" varchar(20), "Group" integer)');
    for WithParam := False to True do
    begin
      Order := TReservedOrder.Create;
      try
        Order.ConnName := KindConnNames[SQLite];
        Order.TableName := 'Order';
        Order.Begin_.Value := 'first';
        Order.Group.Value := 2;
        Order.SetState(posInserted);
        Stmt := TSqlStatementFactory.CreateSqlStatement(Order);
        try
          AssertEquals('insert', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Q := TADOQuery.Create(nil);
        try
          Q.Connection := Conn;
          Q.SQL.Text := 'select max("ID") from "Order"';
          Q.Open;
          Order.ID.Value := Q.Fields[0].AsInteger;
          Order.SetLoadedState;
          Stmt := TSqlStatementFactory.CreateSqlStatement(Order);
          try
            Q.Close;
            Q.SQL.Text := Stmt.GetSQLStr(WithParam);
            if WithParam then
              Q.Parameters.ParamByName('ID').Value := Stmt.ParamValue('ID');
            Q.Open;
          finally
            Stmt.Free;
          end;
          AssertEquals('select by key', 1, Q.RecordCount);
          AssertEquals('first', Q.FieldByName('begin').AsString);
          AssertEquals(2, Q.FieldByName('Group').AsInteger);
        finally
          Q.Free;
        end;
        Order.Begin_.Value := 'changed';
        Stmt := TSqlStatementFactory.CreateSqlStatement(Order);
        try
          AssertEquals('update', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        { Without the key every value is compared by its quoted column. }
        Order.ID.ClearValue;
        Order.SetLoadedState;
        Stmt := TSqlStatementFactory.CreateSqlStatement(Order);
        try
          AssertEquals('select by all values', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
        Order.SetState(posDeleted);
        Stmt := TSqlStatementFactory.CreateSqlStatement(Order);
        try
          AssertEquals('delete', 1, Run(Conn, Stmt, WithParam));
        finally
          Stmt.Free;
        end;
      finally
        Order.Free;
      end;
    end;
  finally
    Conn.Free;
  end;
end;

initialization
  RegisterTest(TStatementTest);
end.
