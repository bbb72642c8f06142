{ The DES block cipher (registered as "EncryptionDES"). Each 8-byte block is two 32-bit halves,
  each little-endian, run through the sixteen DES rounds; encryption applies the round keys from
  the sixteenth to the first and decryption from the first to the sixteenth. }
unit uEncryptDES;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, uEncrypt, uEncryptBlockCipher;

type
  TEncryptDES = class(TEncryptBlockCipher)
  private
    FRoundKeys: array[0..15] of Int64;
    function Rounds(Value: Int64; Reversed: Boolean): Int64;
  protected
    procedure SetIntSeed(const Value: Int64); override;
  public
    procedure EncryptBlock(var Block); override;
    procedure DecryptBlock(var Block); override;
    function EncryptedBlock(Value: Int64): Int64; override;
    function DecryptedBlock(Value: Int64): Int64; override;
  end;

implementation

{ The standard DES tables; positions count from 1 at the most significant bit of the input. }
const
  DesIP: array[0..63] of Byte = (
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7);
  DesFP: array[0..63] of Byte = (
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9, 49, 17, 57, 25);
  DesE: array[0..47] of Byte = (
    32, 1, 2, 3, 4, 5, 4, 5, 6, 7, 8, 9, 8, 9, 10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1);
  DesP: array[0..31] of Byte = (
    16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
    2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25);
  DesPC1: array[0..55] of Byte = (
    57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18, 10, 2,
    59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36, 63, 55, 47, 39,
    31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37,
    29, 21, 13, 5, 28, 20, 12, 4);
  DesPC2: array[0..47] of Byte = (
    14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4,
    26, 8, 16, 7, 27, 20, 13, 2, 41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32);
  DesShifts: array[0..15] of Byte = (
    1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1);
  DesS: array[0..7, 0..63] of Byte = (
    (14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7,
     0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8,
     4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0,
     15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13),
    (15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10,
     3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15,
     13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9),
    (10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8,
     13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1,
     13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7,
     1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12),
    (7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15,
     13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9,
     10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4,
     3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14),
    (2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9,
     14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6,
     4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14,
     11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3),
    (12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11,
     10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8,
     9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6,
     4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13),
    (4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1,
     13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6,
     1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2,
     6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12),
    (13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7,
     1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2,
     7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8,
     2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11));

{ Picks bits of an InBits-wide value by the positions of Table. }
function Permute(Value: Int64; InBits: Integer; const Table: array of Byte): Int64;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to High(Table) do
    Result := (Result shl 1) or ((Value shr (InBits - Table[I])) and 1);
end;

function Feistel(Half: Int64; RoundKey: Int64): Int64;
var
  X: Int64;
  Box, Six, Row, Column: Integer;
  Outp: Int64;
begin
  X := Permute(Half, 32, DesE) xor RoundKey;
  Outp := 0;
  for Box := 0 to 7 do
  begin
    Six := Integer((X shr (42 - 6 * Box)) and $3F);
    Row := ((Six and $20) shr 4) or (Six and 1);
    Column := (Six shr 1) and $F;
    Outp := (Outp shl 4) or DesS[Box, Row * 16 + Column];
  end;
  Result := Permute(Outp, 32, DesP);
end;

function Rotate28(Half: Int64; Count: Integer): Int64;
begin
  Result := ((Half shl Count) or (Half shr (28 - Count))) and $0FFFFFFF;
end;

procedure TEncryptDES.SetIntSeed(const Value: Int64);
var
  CD, C, D: Int64;
  Round: Integer;
begin
  inherited SetIntSeed(Value);
  CD := Permute(Value, 64, DesPC1);
  C := (CD shr 28) and $0FFFFFFF;
  D := CD and $0FFFFFFF;
  for Round := 0 to 15 do
  begin
    C := Rotate28(C, DesShifts[Round]);
    D := Rotate28(D, DesShifts[Round]);
    FRoundKeys[Round] := Permute((C shl 28) or D, 56, DesPC2);
  end;
end;

function TEncryptDES.Rounds(Value: Int64; Reversed: Boolean): Int64;
var
  X, Left, Right, Next, K: Int64;
  Round: Integer;
begin
  X := Permute(Value, 64, DesIP);
  Left := (X shr 32) and $FFFFFFFF;
  Right := X and $FFFFFFFF;
  for Round := 0 to 15 do
  begin
    if Reversed then
      K := FRoundKeys[15 - Round]
    else
      K := FRoundKeys[Round];
    Next := Left xor Feistel(Right, K);
    Left := Right;
    Right := Next;
  end;
  Result := Permute((Right shl 32) or Left, 64, DesFP);
end;

function TEncryptDES.EncryptedBlock(Value: Int64): Int64;
begin
  Result := Rounds(Value, True);
end;

function TEncryptDES.DecryptedBlock(Value: Int64): Int64;
begin
  Result := Rounds(Value, False);
end;

procedure TEncryptDES.EncryptBlock(var Block);
begin
  StoreCipherBlock(EncryptedBlock(LoadCipherBlock(Block)), Block);
end;

procedure TEncryptDES.DecryptBlock(var Block);
begin
  StoreCipherBlock(DecryptedBlock(LoadCipherBlock(Block)), Block);
end;

initialization
  gEncryptFactory.RegisterClass('EncryptionDES', TEncryptDES);
end.
