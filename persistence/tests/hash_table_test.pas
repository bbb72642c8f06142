{ The identifier hash table: the hash function, ranges handed out value by value, colliding keys
  kept apart, newer ranges hiding older ones. }
unit hash_table_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, fpcunit, testregistry, uSimpleHashTable;

type
  THashTableTest = class(TTestCase)
  published
    procedure HashOfKnownKeys;
    procedure RangesAndCollidingKeys;
  end;

implementation

procedure THashTableTest.HashOfKnownKeys;
const
  Keys: array[0..3] of string = ('', 'AB', 'Seq_code_of_a_long_key', '客户ID');
  Hashes: array[0..3] of Cardinal = (0, 326, 1588989648, 136400);
var
  I: Integer;
begin
  for I := Low(Keys) to High(Keys) do
    AssertEquals(Keys[I], Int64(Hashes[I]), Int64(THashTableInt64.HashOf(Keys[I])));
end;

procedure THashTableTest.RangesAndCollidingKeys;
var
  T: THashTableInt64;
begin
  T := THashTableInt64.Create(256);
  try
    { Both keys fall into bucket 208 of 256. }
    AssertEquals(-1, T.IncrementValue('Seq_code_of_a_long_key'));
    T.Put('Seq_code_of_a_long_key', 3, 4);
    T.Put('客户ID', 10, 10);
    AssertEquals(3, T.IncrementValue('Seq_code_of_a_long_key'));
    AssertEquals(4, T.IncrementValue('Seq_code_of_a_long_key'));
    AssertEquals('used up', 0, T.IncrementValue('Seq_code_of_a_long_key'));
    AssertEquals(10, T.IncrementValue('客户ID'));
    AssertEquals(0, T.IncrementValue('客户ID'));
    AssertTrue(T.ModifyRange('客户ID', 20, 22));
    AssertEquals(20, T.IncrementValue('客户ID'));
    AssertFalse(T.ModifyRange('unknown', 1, 1));
    T.Put('客户ID', 50, 52);
    AssertEquals('the newer range hides the older', 50, T.IncrementValue('客户ID'));
    AssertEquals(3, T.Count);
    T.Clear;
    AssertEquals(0, T.Count);
    AssertEquals(-1, T.IncrementValue('客户ID'));
  finally
    T.Free;
  end;
  T := THashTableInt64.Create(-5);
  try
    T.Put('k', 1, 1);
    AssertEquals('a table without buckets still works', 1, T.IncrementValue('k'));
  finally
    T.Free;
  end;
end;

initialization
  RegisterTest(THashTableTest);
end.
