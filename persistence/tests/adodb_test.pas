{ The ADO layer over SQLite: statements, parameters, transactions, generated keys, clones. }
unit adodb_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Variants, DB, fpcunit, testregistry, ADODB, test_support;

type
  TADODBTest = class(TTestCase)
  private
    FDir: TTempDir;
    FConn: TADOConnection;
    function ConnStr: string;
    function NewConnection: TADOConnection;
    function CountRows(Conn: TADOConnection; const Where: string): Integer;
  protected
    procedure SetUp; override;
    procedure TearDown; override;
  published
    procedure ConnectionStringValues;
    procedure UnknownProviderIsRefused;
    procedure TypedParametersRoundTrip;
    procedure AppendPostReadsGeneratedKeyAndCommits;
    procedure TransactionsCommitAndRollBack;
    procedure CommandReportsRowsAffected;
    procedure CloneOpensTheSameRows;
    procedure LockedDatabaseFailsAfterTimeout;
    procedure RefusedRowIsNotKept;
    procedure FailedStatementLeavesNoLock;
    procedure QuotedTableNamesKeepTheirKeys;
  end;

implementation

function TADODBTest.ConnStr: string;
begin
  Result := 'Provider=SQLite;Data Source=' + FDir.FileName('t.db');
end;

function TADODBTest.NewConnection: TADOConnection;
begin
  Result := TADOConnection.Create(nil);
  Result.ConnectionString := ConnStr;
  Result.LoginPrompt := False;
  Result.Open;
end;

function TADODBTest.CountRows(Conn: TADOConnection; const Where: string): Integer;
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

procedure TADODBTest.SetUp;
begin
  FDir := TTempDir.Create;
  FConn := NewConnection;
  FConn.Execute('create table Item (ID integer primary key autoincrement, Name varchar(40) not null, ' +
    'Qty integer, Price double, Made datetime, Photo blob)');
end;

procedure TADODBTest.TearDown;
begin
  FConn.Free;
  FDir.Free;
end;

procedure TADODBTest.ConnectionStringValues;
const
  Cases: array[0..5, 0..2] of string = (
    ('Provider=SQLite;Data Source=/tmp/a.db', 'data source', '/tmp/a.db'),
    ('Provider = SQLite ; Data Source = x.db ;', 'Provider', 'SQLite'),
    ('Data Source="C:\a;b.mdb";Provider=Microsoft.Jet.OLEDB.4.0', 'Data Source', 'C:\a;b.mdb'),
    ('Password=''p=1'';User ID=sa', 'password', 'p=1'),
    ('Provider=SQLOLEDB;Persist Security Info', 'Persist Security Info', ''),
    ('Provider=SQLOLEDB', 'Data Source', ''));
var
  I: Integer;
begin
  for I := Low(Cases) to High(Cases) do
    AssertEquals(Cases[I, 0], Cases[I, 2], ConnStrValue(Cases[I, 0], Cases[I, 1]));
end;

procedure TADODBTest.UnknownProviderIsRefused;
var
  C: TADOConnection;
begin
  C := TADOConnection.Create(nil);
  try
    C.ConnectionString := 'Provider=Nobody.OLEDB;Data Source=x';
    try
      C.Open;
      Fail('an unknown provider opened');
    except
      on E: EADOError do
        AssertTrue(E.Message, Pos('Nobody.OLEDB', E.Message) > 0);
    end;
    AssertFalse(C.Connected);
  finally
    C.Free;
  end;
end;

procedure TADODBTest.TypedParametersRoundTrip;
var
  Q: TADOQuery;
  Blob: TMemoryStream;
  Bytes: string;
  When: TDateTime;
begin
  Bytes := #0#1#255'O''Neil'#0;
  When := EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 6, 789);
  Q := TADOQuery.Create(nil);
  Blob := TMemoryStream.Create;
  try
    Blob.WriteBuffer(Bytes[1], Length(Bytes));
    Q.Connection := FConn;
    Q.SQL.Text := 'insert into Item (Name, Qty, Price, Made, Photo) values (:Name, :Qty, :Price, :Made, :Photo)';
    Q.Parameters.FindParam('Name').Value := 'O''Neil; drop table Item --';
    Q.Parameters.FindParam('Qty').Value := Null;
    Q.Parameters.ParamByName('Price').Value := 12.5;
    Q.Parameters.ParamByName('Made').Value := When;
    Q.Parameters.FindParam('Photo').LoadFromStream(Blob, ftBlob);
    AssertTrue(Q.Parameters.FindParam('Nothing') = nil);
    AssertEquals(1, Q.ExecSQL);

    Q.SQL.Text := 'select * from Item where Name = :Name';
    Q.Parameters.ParamByName('Name').Value := 'O''Neil; drop table Item --';
    Q.Open;
    AssertEquals(1, Q.RecordCount);
    AssertTrue(Q.FieldByName('Qty').IsNull);
    AssertEquals(12.5, Q.FieldByName('Price').AsFloat, 0);
    AssertEquals(FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', When),
      FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', Q.FieldByName('Made').AsDateTime));
    AssertEquals(Bytes, Q.FieldByName('Photo').AsString);
  finally
    Blob.Free;
    Q.Free;
  end;
end;

procedure TADODBTest.AppendPostReadsGeneratedKeyAndCommits;
var
  Q: TADODataSet;
  Other: TADOConnection;
  First: Integer;
begin
  Q := TADODataSet.Create(nil);
  Other := NewConnection;
  try
    Q.Connection := FConn;
    Q.CommandText := 'select * from Item';
    Q.Open;
    AssertEquals(0, Q.RecordCount);
    Q.Append;
    Q.FieldByName('Name').AsString := 'a';
    Q.Post;
    First := Q.FieldByName('ID').AsInteger;
    AssertTrue('generated key read back', First > 0);
    Q.Append;
    Q.FieldByName('Name').AsString := 'b';
    Q.Post;
    AssertEquals(First + 1, Q.FieldByName('ID').AsInteger);
    AssertEquals(2, Q.RecordCount);
    { Outside BeginTrans every post is final at once, as another connection sees. }
    AssertEquals(2, CountRows(Other, '1=1'));
    Q.First;
    { Through the plain data-set type too, as grids and navigators call it. }
    TDataSet(Q).Delete;
    AssertEquals(1, CountRows(Other, '1=1'));
  finally
    Other.Free;
    Q.Free;
  end;
end;

procedure TADODBTest.TransactionsCommitAndRollBack;
var
  Other: TADOConnection;
begin
  Other := NewConnection;
  try
    AssertEquals(1, FConn.BeginTrans);
    AssertTrue(FConn.InTransaction);
    FConn.Execute('insert into Item (Name) values (''gone'')');
    AssertEquals(1, CountRows(FConn, 'Name=''gone'''));
    FConn.RollbackTrans;
    AssertFalse(FConn.InTransaction);
    AssertEquals(0, CountRows(Other, 'Name=''gone'''));

    FConn.BeginTrans;
    AssertEquals(2, FConn.BeginTrans);
    FConn.Execute('insert into Item (Name) values (''kept'')');
    FConn.CommitTrans;
    AssertTrue('inner commit leaves the transaction open', FConn.InTransaction);
    FConn.CommitTrans;
    AssertEquals(1, CountRows(Other, 'Name=''kept'''));
    try
      FConn.CommitTrans;
      Fail('CommitTrans without BeginTrans passed');
    except
      on E: EADOError do ;
    end;
  finally
    Other.Free;
  end;
end;

procedure TADODBTest.CommandReportsRowsAffected;
var
  Cmd: TADOCommand;
  N: Integer;
begin
  FConn.Execute('insert into Item (Name, Qty) values (''a'', 1)');
  FConn.Execute('insert into Item (Name, Qty) values (''b'', 1)');
  FConn.Execute('insert into Item (Name, Qty) values (''c'', 2)');
  Cmd := TADOCommand.Create(nil);
  try
    Cmd.Connection := FConn;
    Cmd.CommandText := 'update Item set Qty = :NewQty where Qty = :OldQty';
    Cmd.Parameters.ParamByName('NewQty').Value := 5;
    Cmd.Parameters.ParamByName('OldQty').Value := 1;
    N := -1;
    Cmd.Execute(N, Null);
    AssertEquals(2, N);
    FConn.Execute('delete from Item where Qty = 9', N);
    AssertEquals(0, N);
  finally
    Cmd.Free;
  end;
  AssertEquals(2, CountRows(FConn, 'Qty=5'));
end;

procedure TADODBTest.CloneOpensTheSameRows;
var
  Q, C: TADOQuery;
begin
  FConn.Execute('insert into Item (Name, Qty) values (''a'', 1)');
  FConn.Execute('insert into Item (Name, Qty) values (''b'', 1)');
  FConn.Execute('insert into Item (Name, Qty) values (''c'', 2)');
  Q := TADOQuery.Create(nil);
  C := TADOQuery.Create(nil);
  try
    Q.Connection := FConn;
    Q.SQL.Text := 'select Name from Item where Qty = :Q order by Name';
    Q.Parameters.ParamByName('Q').Value := 1;
    Q.Open;
    Q.Last;
    C.Clone(Q);
    AssertEquals(2, C.RecordCount);
    AssertEquals('a', C.FieldByName('Name').AsString);
    C.Next;
    AssertEquals('b', C.FieldByName('Name').AsString);
    AssertEquals('the source keeps its position', 'b', Q.FieldByName('Name').AsString);
  finally
    C.Free;
    Q.Free;
  end;
end;

procedure TADODBTest.LockedDatabaseFailsAfterTimeout;
var
  Other: TADOConnection;
begin
  Other := NewConnection;
  try
    Other.CommandTimeout := 0;
    FConn.BeginTrans;
    FConn.Execute('insert into Item (Name) values (''held'')');
    try
      Other.Execute('insert into Item (Name) values (''blocked'')');
      Fail('a write into a locked database passed');
    except
      on E: EDatabaseError do
        AssertTrue(E.Message, Pos('locked', LowerCase(E.Message)) > 0);
    end;
    FConn.RollbackTrans;
    Other.Execute('insert into Item (Name) values (''later'')');
    AssertEquals(1, CountRows(FConn, '1=1'));
  finally
    Other.Free;
  end;
end;

procedure TADODBTest.RefusedRowIsNotKept;
var
  Q: TADOQuery;
begin
  FConn.Execute('insert into Item (ID, Name) values (7, ''first'')');
  Q := TADOQuery.Create(nil);
  try
    Q.Connection := FConn;
    Q.SQL.Text := 'select * from Item';
    Q.Open;
    { Only the database knows that the key is taken. }
    Q.Append;
    Q.FieldByName('ID').AsInteger := 7;
    Q.FieldByName('Name').AsString := 'second';
    try
      Q.Post;
      Fail('a row with a taken key was stored');
    except
      on E: EDatabaseError do ;
    end;
    AssertEquals(1, Q.RecordCount);
    Q.Append;
    Q.FieldByName('Name').AsString := 'third';
    Q.Post;
    AssertEquals(2, CountRows(FConn, '1=1'));
  finally
    Q.Free;
  end;
end;

procedure TADODBTest.FailedStatementLeavesNoLock;
var
  Other: TADOConnection;
  Q: TADOQuery;
begin
  FConn.Execute('insert into Item (ID, Name) values (1, ''first'')');
  Other := NewConnection;
  Q := TADOQuery.Create(nil);
  try
    Other.CommandTimeout := 0;
    try
      FConn.Execute('insert into Item (ID, Name) values (1, ''again'')');
      Fail('a taken key was stored');
    except
      on E: EDatabaseError do ;
    end;
    Q.Connection := FConn;
    Q.SQL.Text := 'insert into Item (ID, Name) values (:ID, ''again'')';
    Q.Parameters.ParamByName('ID').Value := 1;
    try
      Q.ExecSQL;
      Fail('a taken key was stored');
    except
      on E: EDatabaseError do ;
    end;
    Q.SQL.Text := 'select * from Nowhere';
    try
      Q.Open;
      Fail('a missing table opened');
    except
      on E: EDatabaseError do ;
    end;
    { Another connection can write at once. }
    Other.Execute('insert into Item (Name) values (''second'')');
    AssertEquals(2, CountRows(Other, '1=1'));
  finally
    Q.Free;
    Other.Free;
  end;
end;

{ Tables whose names need quoting, each with a unique column besides its key (SQLite names the
  index after the table): posts read the generated key back and edits and deletions reach only
  their own row. }
procedure TADODBTest.QuotedTableNamesKeepTheirKeys;
const
  Tables: array[0..3] of string = ('"Boss''s"', '"Order"', '"Order Lines"', '"say ""hi"""');
var
  I, First: Integer;
  Q: TADODataSet;

  function Names: string;
  var
    R: TADOQuery;
  begin
    Result := '';
    R := TADOQuery.Create(nil);
    try
      R.Connection := FConn;
      R.SQL.Text := 'select Name from ' + Tables[I] + ' order by ID';
      R.Open;
      while not R.Eof do
      begin
        Result := Result + R.Fields[0].AsString + ';';
        R.Next;
      end;
    finally
      R.Free;
    end;
  end;

begin
  for I := Low(Tables) to High(Tables) do
  begin
    FConn.Execute('create table ' + Tables[I] + ' (ID integer primary key autoincrement, ' +
      'Code varchar(5) unique, Name varchar(10))');
    Q := TADODataSet.Create(nil);
    try
      Q.Connection := FConn;
      Q.CommandText := 'select * from ' + Tables[I];
      Q.Open;
      Q.Append;
      Q.FieldByName('Code').AsString := 'a';
      Q.FieldByName('Name').AsString := 'first';
      Q.Post;
      First := Q.FieldByName('ID').AsInteger;
      AssertTrue(Tables[I] + ' key read back', First > 0);
      Q.Append;
      Q.FieldByName('Code').AsString := 'b';
      Q.FieldByName('Name').AsString := 'second';
      Q.Post;
      AssertEquals(Tables[I], First + 1, Q.FieldByName('ID').AsInteger);
      Q.First;
      Q.Edit;
      Q.FieldByName('Name').AsString := 'changed';
      Q.Post;
      AssertEquals(Tables[I], 'changed;second;', Names);
      Q.Last;
      Q.Delete;
      AssertEquals(Tables[I], 'changed;', Names);
    finally
      Q.Free;
    end;
  end;
end;

initialization
  RegisterTest(TADODBTest);
end.
