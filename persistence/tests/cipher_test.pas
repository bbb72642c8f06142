{ The connection-string cipher and Base64 encoder against the vectors the workbench shares, plus
  the factory, the stream forms and the cipher settings file. }
unit cipher_test;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, fpcunit, testregistry, test_support,
  uEncrypt, uEncryptBlockCipher, uEncryptDES, uEncoders, uCipherSettings;

type
  TCipherTest = class(TTestCase)
  published
    procedure SharedVectors;
    procedure FactoryByName;
    procedure StreamsMatchStrings;
    procedure StreamLengthErrors;
    procedure NewSeedKeepsLength;
    procedure SettingsFile;
  end;

implementation

function HexToBytes(const Hex: string): string;
var
  I: Integer;
begin
  SetLength(Result, Length(Hex) div 2);
  for I := 1 to Length(Result) do
    Result[I] := Chr(StrToInt('$' + Copy(Hex, 2 * I - 1, 2)));
end;

function BytesToHex(const Bytes: string): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(Bytes) do
    Result := Result + IntToHex(Ord(Bytes[I]), 2);
end;

function StreamBytes(S: TMemoryStream): string;
begin
  SetLength(Result, S.Size);
  if S.Size > 0 then
    Move(S.Memory^, Result[1], S.Size);
end;

{ Splits a vector line at its TABs into exactly three fields. }
procedure SplitFields(const Line: string; var F0, F1, F2: string);
var
  A, B: Integer;
begin
  A := Pos(#9, Line);
  B := A + Pos(#9, Copy(Line, A + 1, MaxInt));
  F0 := Copy(Line, 1, A - 1);
  F1 := Copy(Line, A + 1, B - A - 1);
  F2 := Copy(Line, B + 1, MaxInt);
end;

procedure TCipherTest.SharedVectors;
var
  Lines: TStringList;
  Cipher: TEncryptDES;
  Encoder: TEncoder64;
  I, Vectors, Errors: Integer;
  Name, Plain, Coded, Got: string;
  Raised: Boolean;
begin
  Lines := TStringList.Create;
  Cipher := TEncryptDES.Create;
  Encoder := TEncoder64.Create;
  try
    Lines.LoadFromFile(FixturePath('cipher_vectors.txt'));
    Vectors := 0;
    Errors := 0;
    for I := 0 to Lines.Count - 1 do
    begin
      if (Lines[I] = '') or (Lines[I][1] = '#') then
        Continue;
      SplitFields(Lines[I], Name, Plain, Coded);
      if Name = 'KEY' then
      begin
        AssertEquals('the vectors use the default key', IntToHex(cnstDefaultCipherKey, 16), Plain);
        Continue;
      end;
      if Plain = 'ERROR' then
      begin
        Inc(Errors);
        Raised := False;
        try
          Cipher.DecryptString(Encoder.DecodeStr(Coded));
        except
          on E: EEncoderError do Raised := True;
          on E: ECipherError do Raised := True;
        end;
        AssertTrue(Name + ' must be rejected', Raised);
        Continue;
      end;
      Inc(Vectors);
      AssertEquals(Name + ' encrypts', Coded, Encoder.EncodeStr(Cipher.EncryptString(HexToBytes(Plain))));
      Got := Cipher.DecryptString(Encoder.DecodeStr(Coded));
      AssertEquals(Name + ' decrypts', Plain, BytesToHex(Got));
    end;
    { A file that lost its vectors must not pass as green. }
    AssertTrue('vectors read', Vectors > 0);
    AssertTrue('error cases read', Errors > 0);
  finally
    Encoder.Free;
    Cipher.Free;
    Lines.Free;
  end;
end;

procedure TCipherTest.FactoryByName;
var
  Cipher: TEncryptAbs;
  Names: TStringList;
  Raised: Boolean;
begin
  Cipher := gEncryptFactory.CreateInstance('encryptiondes');
  try
    AssertEquals(TEncryptDES, Cipher.ClassType);
    AssertEquals(cnstDefaultEncryptSeed, Cipher.Seed);
    AssertEquals(31, Length(Cipher.Seed));
  finally
    Cipher.Free;
  end;
  AssertEquals('ENCRYPTIONDES', gEncryptFactory.DefaultEncryptionType);
  Names := TStringList.Create;
  try
    gEncryptFactory.AssignEncryptionTypes(Names);
    AssertEquals('EncryptionDES', Names.CommaText);
  finally
    Names.Free;
  end;
  Raised := False;
  try
    gEncryptFactory.RegisterClass('EncryptionDES', TEncryptDES);
  except
    on E: EAssertionFailed do
      Raised := Pos('Encryption class <EncryptionDES> already registered.', E.Message) > 0;
  end;
  AssertTrue('second registration refused', Raised);
  Raised := False;
  try
    gEncryptFactory.CreateInstance('Rot13').Free;
  except
    on E: EAssertionFailed do
      Raised := Pos('<Rot13> does not identify a registered Encryption class.', E.Message) > 0;
  end;
  AssertTrue('unknown name refused', Raised);
end;

procedure TCipherTest.StreamsMatchStrings;
const
  { Around the 512-block buffer: empty, inside, exactly one buffer, across it. }
  Lengths: array[0..4] of Integer = (0, 13, 4096, 4097, 8200);
var
  Cipher: TEncryptDES;
  Plain, Expected: string;
  Source, Dest, Back: TMemoryStream;
  I, J: Integer;
begin
  Cipher := TEncryptDES.Create;
  Source := TMemoryStream.Create;
  Dest := TMemoryStream.Create;
  Back := TMemoryStream.Create;
  try
    for I := Low(Lengths) to High(Lengths) do
    begin
      SetLength(Plain, Lengths[I]);
      for J := 1 to Length(Plain) do
        Plain[J] := Chr((J * 7) mod 256);
      Expected := Cipher.EncryptString(Plain);
      Source.Size := 0;
      if Plain <> '' then
        Source.WriteBuffer(Plain[1], Length(Plain));
      Dest.WriteBuffer('stale', 5);
      Cipher.EncryptStream(Source, Dest);
      AssertEquals(Format('length %d encrypted', [Lengths[I]]), BytesToHex(Expected),
        BytesToHex(StreamBytes(Dest)));
      Cipher.DecryptStream(Dest, Back);
      AssertEquals(Format('length %d decrypted', [Lengths[I]]), BytesToHex(Plain), BytesToHex(StreamBytes(Back)));
    end;
  finally
    Back.Free;
    Dest.Free;
    Source.Free;
    Cipher.Free;
  end;
end;

procedure TCipherTest.StreamLengthErrors;
const
  Lengths: array[0..2] of Integer = (0, 7, 9);
var
  Cipher: TEncryptDES;
  Source, Dest: TMemoryStream;
  I: Integer;
  Msg: string;
begin
  Cipher := TEncryptDES.Create;
  Source := TMemoryStream.Create;
  Dest := TMemoryStream.Create;
  try
    for I := Low(Lengths) to High(Lengths) do
    begin
      Source.Size := Lengths[I];
      Msg := '';
      try
        Cipher.DecryptStream(Source, Dest);
      except
        on E: ECipherError do Msg := E.Message;
      end;
      AssertEquals('Ciphertext length is not a multiple of 8.', Msg);
      Msg := '';
      try
        Cipher.DecryptString(StringOfChar('x', Lengths[I]));
      except
        on E: ECipherError do Msg := E.Message;
      end;
      AssertEquals('Ciphertext is not a multiple of 8 bytes.', Msg);
    end;
  finally
    Dest.Free;
    Source.Free;
    Cipher.Free;
  end;
end;

procedure TCipherTest.NewSeedKeepsLength;
var
  Cipher: TEncryptDES;
  I: Integer;
begin
  Cipher := TEncryptDES.Create;
  try
    Cipher.NewSeed;
    AssertEquals(31, Length(Cipher.Seed));
    AssertFalse(Cipher.Seed = cnstDefaultEncryptSeed);
    for I := 1 to Length(Cipher.Seed) do
      AssertTrue((Ord(Cipher.Seed[I]) >= 1) and (Ord(Cipher.Seed[I]) <= 254));
  finally
    Cipher.Free;
  end;
end;

procedure TCipherTest.SettingsFile;
const
  { ini text; expected key (hex) and seed; '' seed field means the default seed. }
  Cases: array[0..4, 0..2] of string = (
    ('', '5A3C96E1B0F2478D', ''),
    ('[Other]'#13#10'Key=0000000000000001'#13#10, '5A3C96E1B0F2478D', ''),
    ('[cipher]'#13#10'key = 0123456789abcdef'#13#10'Seed= two blanks '#13#10, '0123456789ABCDEF', ' two blanks '),
    ('; note'#13#10'[Cipher]'#13#10'Key=FFFFFFFFFFFFFFFF'#13#10, 'FFFFFFFFFFFFFFFF', ''),
    ('[Cipher]'#13#10'Seed=s'#13#10'[Next]'#13#10'Key=12', '5A3C96E1B0F2478D', 's'));
  BadKeys: array[0..2] of string = ('123', '0123456789ABCDEG', '0123456789ABCDEF0');
var
  Dir: TTempDir;
  I: Integer;
  Key: Int64;
  Seed, Msg: string;
  Cipher: TEncryptDES;
  Plain: string;
begin
  Dir := TTempDir.Create;
  Cipher := TEncryptDES.Create;
  try
    for I := Low(Cases) to High(Cases) do
    begin
      WriteBytes(Dir.FileName('Cipher.ini'), Cases[I, 0]);
      Key := cnstDefaultCipherKey;
      Seed := cnstDefaultEncryptSeed;
      LoadCipherSettings(Dir.FileName('Cipher.ini'), Key, Seed);
      AssertEquals(Cases[I, 0], Cases[I, 1], IntToHex(Key, 16));
      if Cases[I, 2] = '' then
        AssertEquals(cnstDefaultEncryptSeed, Seed)
      else
        AssertEquals(Cases[I, 2], Seed);
    end;
    for I := Low(BadKeys) to High(BadKeys) do
    begin
      WriteBytes(Dir.FileName('Cipher.ini'), '[Cipher]'#13#10'Key=' + BadKeys[I] + #13#10);
      Msg := '';
      try
        LoadCipherSettings(Dir.FileName('Cipher.ini'), Key, Seed);
      except
        on E: ECipherError do Msg := E.Message;
      end;
      AssertTrue(BadKeys[I], Pos('must be 16 hexadecimal digits', Msg) > 0);
    end;
    { Another key gives other text, and the round keys follow the setting. }
    Plain := 'Provider=SQLite;Data Source=a.db';
    WriteBytes(Dir.FileName('Cipher.ini'), '[Cipher]'#13#10'Key=0123456789ABCDEF'#13#10);
    ApplyCipherSettings(Dir.FileName('Cipher.ini'), Cipher);
    AssertEquals(Plain, Cipher.DecryptString(Cipher.EncryptString(Plain)));
    Seed := Cipher.EncryptString(Plain);
    ApplyCipherSettings(Dir.FileName('missing.ini'), Cipher);
    AssertFalse(Seed = Cipher.EncryptString(Plain));
  finally
    Cipher.Free;
    Dir.Free;
  end;
end;

initialization
  RegisterTest(TCipherTest);
end.
