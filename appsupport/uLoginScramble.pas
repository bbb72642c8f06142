{ The scrambled form of the stored login password. This is obfuscation, not encryption: anyone
  holding the key (a setting with a default value every installation shares) reads the password
  back. It only keeps the password from being read at a glance in the settings file.

  The password's bytes are written as upper-case hexadecimal pairs; then, for each key byte in
  turn, every byte of the current text is combined with it by exclusive-or and written as pairs
  again. Unscrambling runs the key backwards. }
unit uLoginScramble;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils;

const
  cnstDefaultLoginKey = 'Wren';

function ScramblePassword(const APassword, AKey: string): string;
{ Empty when the text is not a whole number of hexadecimal pairs at any step. }
function UnscramblePassword(const AStored, AKey: string): string;

implementation

function BytesToHex(const S: string): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(S) do
    Result := Result + IntToHex(Ord(S[I]), 2);
end;

function HexToBytes(const Hex: string; var Bytes: string): Boolean;
var
  I, V: Integer;
begin
  Result := False;
  Bytes := '';
  if Odd(Length(Hex)) then
    Exit;
  SetLength(Bytes, Length(Hex) div 2);
  for I := 1 to Length(Bytes) do
  begin
    V := StrToIntDef('$' + Copy(Hex, 2 * I - 1, 2), -1);
    if V < 0 then
      Exit;
    Bytes[I] := Chr(V);
  end;
  Result := True;
end;

function XorAll(const S: string; AKeyByte: Char): string;
var
  I: Integer;
begin
  Result := S;
  for I := 1 to Length(Result) do
    Result[I] := Chr(Ord(Result[I]) xor Ord(AKeyByte));
end;

function ScramblePassword(const APassword, AKey: string): string;
var
  I: Integer;
begin
  Result := BytesToHex(APassword);
  for I := 1 to Length(AKey) do
    Result := BytesToHex(XorAll(Result, AKey[I]));
end;

function UnscramblePassword(const AStored, AKey: string): string;
var
  I: Integer;
  Text, Bytes: string;
begin
  Result := '';
  Text := AStored;
  for I := Length(AKey) downto 1 do
  begin
    if not HexToBytes(Text, Bytes) then
      Exit;
    Text := XorAll(Bytes, AKey[I]);
  end;
  if HexToBytes(Text, Bytes) then
    Result := Bytes;
end;

end.
