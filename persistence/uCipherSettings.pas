{ The key and seed of the connection-string cipher are settings: "Cipher.ini" beside
  "DBConfig.xml" may hold

    [Cipher]
    Key=<16 hexadecimal digits, most significant first>
    Seed=<the seed text, taken as written after "=">

  The workbench reads the same file. A missing file, section or name keeps the built-in default,
  so existing data-source files keep reading. }
unit uCipherSettings;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, uEncrypt;

const
  cnstCipherSettingsFileName = 'Cipher.ini';

{ Fills Key and Seed from the file, leaving what it does not name. A Key that is not 16
  hexadecimal digits raises ECipherError: a wrong key would make every stored string unreadable. }
procedure LoadCipherSettings(const IniFileName: string; var Key: Int64; var Seed: string);
{ Applies the settings of the file to a cipher (built-in defaults where the file names nothing). }
procedure ApplyCipherSettings(const IniFileName: string; Cipher: TEncryptAbs);

implementation

uses
  uEncryptBlockCipher;

function ParseKey(const Text, FileName: string): Int64;
var
  I, Digit: Integer;
begin
  Result := 0;
  if Length(Text) <> 16 then
    Digit := -1
  else
    Digit := 0;
  I := 1;
  while (Digit >= 0) and (I <= Length(Text)) do
  begin
    case Text[I] of
      '0'..'9': Digit := Ord(Text[I]) - Ord('0');
      'a'..'f': Digit := Ord(Text[I]) - Ord('a') + 10;
      'A'..'F': Digit := Ord(Text[I]) - Ord('A') + 10;
    else
      Digit := -1;
    end;
    Result := (Result shl 4) or Digit;
    Inc(I);
  end;
  if Digit < 0 then
    raise ECipherError.CreateFmt('The cipher key in %s must be 16 hexadecimal digits, not "%s".',
      [FileName, Text]);
end;

procedure LoadCipherSettings(const IniFileName: string; var Key: Int64; var Seed: string);
var
  Lines: TStringList;
  I, Eq, Close: Integer;
  Raw, Line, Name: string;
  InSection: Boolean;
begin
  if not FileExists(IniFileName) then
    Exit;
  Lines := TStringList.Create;
  try
    Lines.LoadFromFile(IniFileName);
    InSection := False;
    for I := 0 to Lines.Count - 1 do
    begin
      Raw := Lines[I];
      Line := Trim(Raw);
      if (Line = '') or (Line[1] = ';') then
        Continue;
      if Line[1] = '[' then
      begin
        Close := Pos(']', Line);
        InSection := (Close > 0) and SameText(Trim(Copy(Line, 2, Close - 2)), 'Cipher');
        Continue;
      end;
      Eq := Pos('=', Raw);
      if (not InSection) or (Eq = 0) then
        Continue;
      Name := Trim(Copy(Raw, 1, Eq - 1));
      if SameText(Name, 'Key') then
        Key := ParseKey(Trim(Copy(Raw, Eq + 1, MaxInt)), IniFileName)
      else if SameText(Name, 'Seed') then
        Seed := Copy(Raw, Eq + 1, MaxInt);
    end;
  finally
    Lines.Free;
  end;
end;

procedure ApplyCipherSettings(const IniFileName: string; Cipher: TEncryptAbs);
var
  Key: Int64;
  Seed: string;
begin
  Key := cnstDefaultCipherKey;
  Seed := cnstDefaultEncryptSeed;
  LoadCipherSettings(IniFileName, Key, Seed);
  Cipher.IntSeed := Key;
  Cipher.Seed := Seed;
end;

end.
