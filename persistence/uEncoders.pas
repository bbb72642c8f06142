{ Text encoders. TEncoder64 is standard Base64 over the alphabet A-Z a-z 0-9 + / with "=" padding;
  it carries the encrypted connection strings of the data-source file. }
unit uEncoders;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils;

type
  EEncoderError = class(Exception);

  TBaseEncoder = class(TObject)
  protected
    FBaseTable: string;
  public
    function EncodeStr(const Text: string): string; virtual; abstract;
    function DecodeStr(const Text: string): string; virtual; abstract;
    property BaseTable: string read FBaseTable;
  end;

  TEncoder64 = class(TBaseEncoder)
  public
    constructor Create;
    function EncodeStr(const Text: string): string; override;
    { Raises EEncoderError for text that is not Base64: a length that is not a multiple of four,
      a character outside the alphabet, or "=" anywhere but in the last two places. A stored
      value that is not Base64 is then recognised instead of decoding to garbage. }
    function DecodeStr(const Text: string): string; override;
  end;

const
  cnstBase64Table = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=';

implementation

const
  SInvalidBase64 = 'Invalid Base64 text.';

constructor TEncoder64.Create;
begin
  inherited Create;
  FBaseTable := cnstBase64Table;
end;

function TEncoder64.EncodeStr(const Text: string): string;
var
  I, N, Out: Integer;
  B0, B1, B2: Byte;
begin
  N := Length(Text);
  SetLength(Result, ((N + 2) div 3) * 4);
  I := 1;
  Out := 1;
  while I <= N do
  begin
    B0 := Ord(Text[I]);
    if I + 1 <= N then B1 := Ord(Text[I + 1]) else B1 := 0;
    if I + 2 <= N then B2 := Ord(Text[I + 2]) else B2 := 0;
    Result[Out] := FBaseTable[(B0 shr 2) + 1];
    Result[Out + 1] := FBaseTable[(((B0 and $03) shl 4) or (B1 shr 4)) + 1];
    if I + 1 <= N then
      Result[Out + 2] := FBaseTable[(((B1 and $0F) shl 2) or (B2 shr 6)) + 1]
    else
      Result[Out + 2] := '=';
    if I + 2 <= N then
      Result[Out + 3] := FBaseTable[(B2 and $3F) + 1]
    else
      Result[Out + 3] := '=';
    Inc(I, 3);
    Inc(Out, 4);
  end;
end;

function TEncoder64.DecodeStr(const Text: string): string;
var
  I, J, N, Pad, Out: Integer;
  V: array[0..3] of Integer;
begin
  N := Length(Text);
  if N mod 4 <> 0 then
    raise EEncoderError.Create(SInvalidBase64);
  Pad := 0;
  if (N > 0) and (Text[N] = '=') then Inc(Pad);
  if (N > 1) and (Text[N - 1] = '=') then Inc(Pad);
  SetLength(Result, (N div 4) * 3);
  Out := 0;
  I := 1;
  while I <= N do
  begin
    for J := 0 to 3 do
    begin
      V[J] := Pos(Text[I + J], FBaseTable) - 1;
      { "=" is the 65th character of the table: valid only as padding at the very end. }
      if (V[J] < 0) or ((V[J] = 64) and (I + J <= N - Pad)) then
        raise EEncoderError.Create(SInvalidBase64);
      if V[J] = 64 then
        V[J] := 0;
    end;
    Result[Out + 1] := Chr((V[0] shl 2) or (V[1] shr 4));
    Result[Out + 2] := Chr(((V[1] and $0F) shl 4) or (V[2] shr 2));
    Result[Out + 3] := Chr(((V[2] and $03) shl 6) or V[3]);
    Inc(Out, 3);
    Inc(I, 4);
  end;
  SetLength(Result, Out - Pad);
end;

end.
