{ Runs the runtime's conditions against a database and checks that values stay values: a quote,
  a backslash and SQL after them (also behind a GBK character whose second byte is a backslash),
  and the wildcards % and _, are matched as text by equality,
  between and like, built by a condition and by a member's match type, literal and with
  parameters. Argument: a connection string whose database holds an empty table Item with the
  columns of the test entity TTestItem. Prints one line per case; exits non-zero with a "FAIL"
  line when a count is wrong. }
program condition_values;

{$mode delphi}{$H+}

uses
  {$IFDEF UNIX}cthreads,{$ENDIF}
  SysUtils, Classes, Variants, ADODB, uDBType, uMultiDBSetting, uDataPersistent,
  uStatementCriteria, test_entities;

const
  ConnName = 'CaseDB';
  Hostile = 'x\'') or 1=1 -- ';
  { A GBK character whose second byte is a backslash (U+7E17) before the quote. }
  GbkHostile = #$BF#$5C + ''') or 1=1 -- ';
  Names: array[0..6] of string = ('50%', '5_0', '500', 'a!b', Hostile, 'x', GbkHostile);

var
  Conn: TADOConnection;
  Failed: Boolean;

{ Rows the statement's text selects; the parameter form binds each value it names. }
function Run(Stmt: TSqlStatement; WithParam: Boolean): Integer;
var
  Q: TADOQuery;
  I: Integer;
begin
  Q := TADOQuery.Create(nil);
  try
    Q.Connection := Conn;
    Q.SQL.Text := Stmt.GetSQLStr(WithParam);
    for I := 0 to Q.Parameters.Count - 1 do
      Q.Parameters[I].Value := Stmt.ParamValue(Q.Parameters[I].Name);
    Q.Open;
    Result := Q.RecordCount;
  finally
    Q.Free;
  end;
end;

procedure Expect(const ACase: string; Expected, Actual: Integer);
begin
  if Expected = Actual then
    WriteLn('ok ', ACase, ' ', Actual)
  else
  begin
    WriteLn('FAIL ', ACase, ': ', Actual, ' rows, expected ', Expected);
    Failed := True;
  end;
end;

function ByCondition(Step: Integer): Integer;
var
  Item: TTestItem;
  Stmt: TSqlStatement;
  C: TCondition;
begin
  Item := NewTestItem(ConnName);
  try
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
      else
        C.AddNotMatch('Name', '%', vtReviseByType);
      end;
      Result := Run(Stmt, False);
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
end;

function ByMember(Match: TMatchType; const Value: string; WithParam: Boolean): Integer;
var
  Item: TTestItem;
  Stmt: TSqlStatement;
begin
  Item := NewTestItem(ConnName);
  try
    Item.SetLoadedState;
    Item.Name.MatchType := Match;
    Item.Name.Value := Value;
    Stmt := TSelectSqlStatementFactory.CreateSelectSqlStatement(Item);
    try
      Result := Run(Stmt, WithParam);
    finally
      Stmt.Free;
    end;
  finally
    Item.Free;
  end;
end;

var
  I: Integer;
  WithParam: Boolean;
  Q: TADOQuery;
  Form: string;
  Sign: TSignClass;
begin
  if ParamCount < 1 then
  begin
    WriteLn('FAIL arguments: connection string');
    Halt(1);
  end;
  DBSetting.RemoveDBSetting(ConnName);
  DBSetting.AddDBSetting(ConnName, ParamStr(1), GetDBTypeByConnStr(ParamStr(1)));
  Failed := False;
  Conn := TADOConnection.Create(nil);
  try
    Conn.ConnectionString := ParamStr(1);
    Conn.Open;
    Q := TADOQuery.Create(nil);
    try
      Q.Connection := Conn;
      { Names as the runtime writes them for this kind (quoted where the kind folds case). }
      Sign := TSignClassFactory.CreateSignClass(ConnName);
      try
        Q.SQL.Text := 'insert into ' + Sign.RepairName('Item') + ' (' + Sign.RepairName('Name') + ') values (:N)';
      finally
        Sign.Free;
      end;
      for I := Low(Names) to High(Names) do
      begin
        Q.Parameters.ParamByName('N').Value := Names[I];
        Q.ExecSQL;
      end;
    finally
      Q.Free;
    end;
    Expect('equal', 1, ByCondition(0));
    Expect('between', 1, ByCondition(1));
    Expect('like', 1, ByCondition(2));
    Expect('ends with 0%', 1, ByCondition(3));
    Expect('starts with 5_', 1, ByCondition(4));
    Expect('holds !', 1, ByCondition(5));
    Expect('holds no %', 6, ByCondition(6));
    for WithParam := False to True do
    begin
      if WithParam then Form := ' with parameters' else Form := '';
      Expect('member equal' + Form, 1, ByMember(mtNone, Hostile, WithParam));
      Expect('member holds' + Form, 1, ByMember(mtMiddleMatch, Hostile, WithParam));
      Expect('member starts with' + Form, 1, ByMember(mtRightMatch, '5_', WithParam));
      Expect('member ends with' + Form, 1, ByMember(mtLeftMatch, '0%', WithParam));
      Expect('member holds no' + Form, 6, ByMember(mtNotMatch, '!', WithParam));
      Expect('member holds a backslash' + Form, 1, ByMember(mtMiddleMatch, '\', WithParam));
      Expect('member equal, a GBK character before the quote' + Form, 1, ByMember(mtNone, GbkHostile, WithParam));
      Expect('member holds, a GBK character before the quote' + Form, 1, ByMember(mtMiddleMatch, GbkHostile, WithParam));
    end;
  finally
    Conn.Free;
  end;
  if Failed then
    Halt(1);
  WriteLn('done');
end.
