{ The cipher base class and the factory that creates ciphers by registered name. }
unit uEncrypt;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}
{ Registration mistakes are reported through assertions, so they must stay on in every build. }
{$C+}

interface

uses
  SysUtils, Classes;

const
  { Default of the seed every cipher starts with (31 printable characters); the setting "Seed" of
    uCipherSettings replaces it. }
  cnstDefaultEncryptSeed = 'Wf#7kQ2@Lm9zR4tX!b8Nc5Hd1Vy6Gs3';

type
  { A cipher rejected its input: a length or padding that no encryption produces. }
  ECipherError = class(Exception);

  TEncryptAbs = class(TObject)
  protected
    FSeed: string;
    FIntSeed: Int64;
    procedure SetIntSeed(const Value: Int64); virtual;
    procedure SetSeed(const Value: string); virtual;
  public
    constructor Create; virtual;
    procedure DecryptStream(Source, Dest: TStream); virtual; abstract;
    function DecryptString(const Text: string): string; virtual; abstract;
    procedure EncryptStream(Source, Dest: TStream); virtual; abstract;
    function EncryptString(const Text: string): string; virtual; abstract;
    { Replaces Seed by random text of the same length, character codes 1 to 254. }
    procedure NewSeed;
    property Seed: string read FSeed write SetSeed;
    property IntSeed: Int64 read FIntSeed write SetIntSeed;
  end;

  TEncryptClass = class of TEncryptAbs;

  TEncryptClassMapping = class(TObject)
  private
    FMappingName: string;
    FEncryptClass: TEncryptClass;
  public
    constructor Create(const AMappingName: string; AEncryptClass: TEncryptClass);
    property MappingName: string read FMappingName;
    property EncryptClass: TEncryptClass read FEncryptClass;
  end;

  TEncryptFactory = class(TObject)
  private
    FMappings: TList;
    FDefaultEncryptionType: string;
    function FindMapping(const AName: string): TEncryptClassMapping;
  public
    constructor Create;
    destructor Destroy; override;
    procedure RegisterClass(const AName: string; AEncryptClass: TEncryptClass);
    function CreateInstance(const AName: string): TEncryptAbs; overload;
    function CreateInstance: TEncryptAbs; overload;
    procedure AssignEncryptionTypes(AList: TStrings);
    property DefaultEncryptionType: string read FDefaultEncryptionType write FDefaultEncryptionType;
  end;

function gEncryptFactory: TEncryptFactory;

implementation

var
  uEncryptFactory: TEncryptFactory = nil;

function gEncryptFactory: TEncryptFactory;
begin
  if uEncryptFactory = nil then
    uEncryptFactory := TEncryptFactory.Create;
  Result := uEncryptFactory;
end;

{ TEncryptAbs }

constructor TEncryptAbs.Create;
begin
  inherited Create;
  SetSeed(cnstDefaultEncryptSeed);
end;

procedure TEncryptAbs.SetIntSeed(const Value: Int64);
begin
  FIntSeed := Value;
end;

procedure TEncryptAbs.SetSeed(const Value: string);
begin
  FSeed := Value;
end;

procedure TEncryptAbs.NewSeed;
var
  S: string;
  I: Integer;
begin
  S := FSeed;
  for I := 1 to Length(S) do
    S[I] := Chr(1 + Random(254));
  SetSeed(S);
end;

{ TEncryptClassMapping }

constructor TEncryptClassMapping.Create(const AMappingName: string; AEncryptClass: TEncryptClass);
begin
  inherited Create;
  FMappingName := AMappingName;
  FEncryptClass := AEncryptClass;
end;

{ TEncryptFactory }

constructor TEncryptFactory.Create;
begin
  inherited Create;
  FMappings := TList.Create;
end;

destructor TEncryptFactory.Destroy;
var
  I: Integer;
begin
  for I := 0 to FMappings.Count - 1 do
    TObject(FMappings[I]).Free;
  FMappings.Free;
  inherited Destroy;
end;

function TEncryptFactory.FindMapping(const AName: string): TEncryptClassMapping;
var
  I: Integer;
begin
  for I := 0 to FMappings.Count - 1 do
  begin
    Result := TEncryptClassMapping(FMappings[I]);
    if SameText(Result.MappingName, AName) then
      Exit;
  end;
  Result := nil;
end;

procedure TEncryptFactory.RegisterClass(const AName: string; AEncryptClass: TEncryptClass);
begin
  Assert(FindMapping(AName) = nil, Format('Encryption class <%s> already registered.', [AName]));
  FMappings.Add(TEncryptClassMapping.Create(AName, AEncryptClass));
  FDefaultEncryptionType := UpperCase(AName);
end;

function TEncryptFactory.CreateInstance(const AName: string): TEncryptAbs;
var
  Mapping: TEncryptClassMapping;
begin
  Mapping := FindMapping(AName);
  Assert(Mapping <> nil, Format('<%s> does not identify a registered Encryption class.', [AName]));
  Result := Mapping.EncryptClass.Create;
end;

function TEncryptFactory.CreateInstance: TEncryptAbs;
begin
  Result := CreateInstance(FDefaultEncryptionType);
end;

procedure TEncryptFactory.AssignEncryptionTypes(AList: TStrings);
var
  I: Integer;
begin
  for I := 0 to FMappings.Count - 1 do
    AList.Add(TEncryptClassMapping(FMappings[I]).MappingName);
end;

initialization

finalization
  FreeAndNil(uEncryptFactory);
end.
