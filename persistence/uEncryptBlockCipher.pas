{ The block-cipher framework: 8-byte blocks, the last block padded with bytes that each hold the
  number of padding bytes (1 to 8; a whole block of eights when the text fills its blocks). }
unit uEncryptBlockCipher;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, uEncrypt;

const
  cnstCipherBlockSize = 8;
  { Default of the 64-bit key; the setting "Key" of uCipherSettings replaces it. }
  cnstDefaultCipherKey = Int64($5A3C96E1B0F2478D);

type
  TEncryptBlockCipher = class(TEncryptAbs)
  protected
    { Number of data bytes in a decrypted last block; raises ECipherError unless the padding is
      1 to 8 bytes all equal to their count, which is what a wrong key or a text that was never
      encrypted gives away. }
    function CheckedDataLength(const Block): Integer;
  public
    constructor Create; override;
    procedure DecryptStream(Source, Dest: TStream); override;
    function DecryptString(const Text: string): string; override;
    procedure EncryptStream(Source, Dest: TStream); override;
    function EncryptString(const Text: string): string; override;
    class function CiphertextLength(PlaintextLength: Integer): Integer;
    { One 8-byte block, in place. }
    procedure EncryptBlock(var Block); virtual; abstract;
    procedure DecryptBlock(var Block); virtual; abstract;
    { One block as a 64-bit value: the first four bytes, read little-endian, are its high half. }
    function EncryptedBlock(Value: Int64): Int64; virtual; abstract;
    function DecryptedBlock(Value: Int64): Int64; virtual; abstract;
  end;

{ The 64-bit value of an 8-byte block and back; each 32-bit half is little-endian. }
function LoadCipherBlock(const Block): Int64;
procedure StoreCipherBlock(Value: Int64; var Block);

implementation

const
  SNotMultiple = 'Ciphertext is not a multiple of %d bytes.';
  SStreamNotMultiple = 'Ciphertext length is not a multiple of %d.';
  SBadPadding = 'Ciphertext padding is invalid.';
  BufferBlocks = 512;

type
  TBlockBytes = array[0..cnstCipherBlockSize - 1] of Byte;

function LoadCipherBlock(const Block): Int64;
var
  B: TBlockBytes absolute Block;
  Hi, Lo: Int64;
begin
  Hi := Int64(B[0]) or (Int64(B[1]) shl 8) or (Int64(B[2]) shl 16) or (Int64(B[3]) shl 24);
  Lo := Int64(B[4]) or (Int64(B[5]) shl 8) or (Int64(B[6]) shl 16) or (Int64(B[7]) shl 24);
  Result := (Hi shl 32) or Lo;
end;

procedure StoreCipherBlock(Value: Int64; var Block);
var
  B: TBlockBytes absolute Block;
  I: Integer;
begin
  for I := 0 to 3 do
  begin
    B[I] := Byte((Value shr (32 + 8 * I)) and $FF);
    B[4 + I] := Byte((Value shr (8 * I)) and $FF);
  end;
end;

constructor TEncryptBlockCipher.Create;
begin
  inherited Create;
  SetIntSeed(cnstDefaultCipherKey);
end;

class function TEncryptBlockCipher.CiphertextLength(PlaintextLength: Integer): Integer;
begin
  Result := (PlaintextLength div cnstCipherBlockSize + 1) * cnstCipherBlockSize;
end;

function TEncryptBlockCipher.CheckedDataLength(const Block): Integer;
var
  B: TBlockBytes absolute Block;
  Pad, I: Integer;
begin
  Pad := B[cnstCipherBlockSize - 1];
  if (Pad < 1) or (Pad > cnstCipherBlockSize) then
    raise ECipherError.Create(SBadPadding);
  for I := cnstCipherBlockSize - Pad to cnstCipherBlockSize - 1 do
    if B[I] <> Pad then
      raise ECipherError.Create(SBadPadding);
  Result := cnstCipherBlockSize - Pad;
end;

function TEncryptBlockCipher.EncryptString(const Text: string): string;
var
  N, Full, I: Integer;
  Pad: Char;
begin
  N := Length(Text);
  Full := (N div cnstCipherBlockSize) * cnstCipherBlockSize;
  SetLength(Result, CiphertextLength(N));
  if N > 0 then
    Move(Text[1], Result[1], N);
  Pad := Chr(cnstCipherBlockSize - N mod cnstCipherBlockSize);
  for I := N + 1 to Length(Result) do
    Result[I] := Pad;
  I := 0;
  while I <= Full do
  begin
    EncryptBlock(Result[I + 1]);
    Inc(I, cnstCipherBlockSize);
  end;
end;

function TEncryptBlockCipher.DecryptString(const Text: string): string;
var
  M, Last, I: Integer;
begin
  M := Length(Text);
  if (M = 0) or (M mod cnstCipherBlockSize <> 0) then
    raise ECipherError.CreateFmt(SNotMultiple, [cnstCipherBlockSize]);
  Result := Text;
  UniqueString(Result);
  Last := M - cnstCipherBlockSize;
  DecryptBlock(Result[Last + 1]);
  I := CheckedDataLength(Result[Last + 1]);
  SetLength(Result, Last + I);
  I := 0;
  while I < Last do
  begin
    DecryptBlock(Result[I + 1]);
    Inc(I, cnstCipherBlockSize);
  end;
end;

procedure TEncryptBlockCipher.EncryptStream(Source, Dest: TStream);
var
  Buffer, Tail: string;
  Got, I: Integer;
begin
  Source.Position := 0;
  Dest.Size := 0;
  SetLength(Buffer, BufferBlocks * cnstCipherBlockSize);
  repeat
    Got := Source.Read(Buffer[1], Length(Buffer));
    if (Got = Length(Buffer)) and (Source.Position < Source.Size) then
    begin
      I := 0;
      while I < Got do
      begin
        EncryptBlock(Buffer[I + 1]);
        Inc(I, cnstCipherBlockSize);
      end;
      Dest.WriteBuffer(Buffer[1], Got);
    end
    else
    begin
      { The last buffer carries the padding block. }
      Tail := EncryptString(Copy(Buffer, 1, Got));
      Dest.WriteBuffer(Tail[1], Length(Tail));
      Break;
    end;
  until False;
end;

procedure TEncryptBlockCipher.DecryptStream(Source, Dest: TStream);
var
  Buffer: string;
  Remaining, Chunk, Keep, I: Int64;
begin
  Remaining := Source.Size;
  if (Remaining = 0) or (Remaining mod cnstCipherBlockSize <> 0) then
    raise ECipherError.CreateFmt(SStreamNotMultiple, [cnstCipherBlockSize]);
  Source.Position := 0;
  Dest.Size := 0;
  SetLength(Buffer, BufferBlocks * cnstCipherBlockSize);
  while Remaining > 0 do
  begin
    Chunk := Remaining;
    if Chunk > Length(Buffer) then
      Chunk := Length(Buffer);
    Source.ReadBuffer(Buffer[1], Chunk);
    Dec(Remaining, Chunk);
    I := 0;
    while I < Chunk do
    begin
      DecryptBlock(Buffer[I + 1]);
      Inc(I, cnstCipherBlockSize);
    end;
    Keep := Chunk;
    if Remaining = 0 then
      Keep := Chunk - cnstCipherBlockSize + CheckedDataLength(Buffer[Chunk - cnstCipherBlockSize + 1]);
    if Keep > 0 then
      Dest.WriteBuffer(Buffer[1], Keep);
  end;
end;

end.
