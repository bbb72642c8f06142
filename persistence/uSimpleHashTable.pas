{ String-keyed hash table of 64-bit value ranges: each item holds the next value to hand out and
  the largest value of its range. The identifier generators keep their reserved blocks in it. }
unit uSimpleHashTable;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils;

type
  PHashItemInt64 = ^THashItemInt64;
  THashItemInt64 = record
    Next: PHashItemInt64;
    Key: string;
    MaxValue: Int64;
    Value: Int64;
  end;

  THashTableInt64 = class(TObject)
  private
    Buckets: array of PHashItemInt64;
    FCapacity: Integer;
    FCount: Integer;
    function BucketOf(const AKey: string): Integer;
  public
    { A capacity below 1 is taken as 1: every key still needs a bucket. }
    constructor Create(ACapacity: Integer);
    destructor Destroy; override;
    { Rotates the 32-bit hash left by 2 and folds each byte in with exclusive or. }
    class function HashOf(const AKey: string): Cardinal;
    { Puts a new item in front of its bucket's chain; an older item of the key is hidden by it. }
    procedure Put(const AKey: string; AValue, AMaxValue: Int64);
    { The first item of the key, or nil. }
    function Find(const AKey: string): PHashItemInt64;
    { Sets value and maximum of the key's first item; False when the key is unknown. }
    function ModifyRange(const AKey: string; AValue, AMaxValue: Int64): Boolean;
    { -1 for an unknown key, 0 when its range is used up (Value > MaxValue); otherwise the
      current value, which then grows by one. }
    function IncrementValue(const AKey: string): Int64;
    procedure Clear;
    property Capacity: Integer read FCapacity;
    property Count: Integer read FCount;
  end;

implementation

constructor THashTableInt64.Create(ACapacity: Integer);
begin
  inherited Create;
  if ACapacity < 1 then
    ACapacity := 1;
  FCapacity := ACapacity;
  SetLength(Buckets, FCapacity);
end;

destructor THashTableInt64.Destroy;
begin
  Clear;
  inherited Destroy;
end;

class function THashTableInt64.HashOf(const AKey: string): Cardinal;
var
  I: Integer;
begin
  Result := 0;
  for I := 1 to Length(AKey) do
    Result := ((Result shl 2) or (Result shr 30)) xor Ord(AKey[I]);
end;

function THashTableInt64.BucketOf(const AKey: string): Integer;
begin
  Result := Integer(HashOf(AKey) mod Cardinal(FCapacity));
end;

procedure THashTableInt64.Put(const AKey: string; AValue, AMaxValue: Int64);
var
  Item: PHashItemInt64;
  B: Integer;
begin
  B := BucketOf(AKey);
  New(Item);
  Item^.Key := AKey;
  Item^.Value := AValue;
  Item^.MaxValue := AMaxValue;
  Item^.Next := Buckets[B];
  Buckets[B] := Item;
  Inc(FCount);
end;

function THashTableInt64.Find(const AKey: string): PHashItemInt64;
begin
  Result := Buckets[BucketOf(AKey)];
  while (Result <> nil) and (Result^.Key <> AKey) do
    Result := Result^.Next;
end;

function THashTableInt64.ModifyRange(const AKey: string; AValue, AMaxValue: Int64): Boolean;
var
  Item: PHashItemInt64;
begin
  Item := Find(AKey);
  Result := Item <> nil;
  if Result then
  begin
    Item^.Value := AValue;
    Item^.MaxValue := AMaxValue;
  end;
end;

function THashTableInt64.IncrementValue(const AKey: string): Int64;
var
  Item: PHashItemInt64;
begin
  Item := Find(AKey);
  if Item = nil then
    Result := -1
  else if Item^.Value > Item^.MaxValue then
    Result := 0
  else
  begin
    Result := Item^.Value;
    Inc(Item^.Value);
  end;
end;

procedure THashTableInt64.Clear;
var
  I: Integer;
  Item, Next: PHashItemInt64;
begin
  for I := 0 to High(Buckets) do
  begin
    Item := Buckets[I];
    while Item <> nil do
    begin
      Next := Item^.Next;
      Dispose(Item);
      Item := Next;
    end;
    Buckets[I] := nil;
  end;
  FCount := 0;
end;

end.
