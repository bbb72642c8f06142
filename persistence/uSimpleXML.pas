{ A small XML document for the runtime's settings files: an element tree whose values live in
  attributes, names compared without case, and the layout the workbench writes and reads (GB2312
  declaration, two blanks per level, CR LF, self-closing empty elements, escaped values).
  Text is handled as GB2312 bytes whatever encoding a declaration names.

  Element names come from data (data-source names), so a name that is not a valid XML name is
  written with escapes "_xHHHH_" for the offending characters, as the workbench does, and read
  back unchanged. Characters outside ASCII are GB2312 bytes here and always written as they are. }
unit uSimpleXML;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes;

type
  EXmlError = class(Exception);

  TXmlNode = class(TObject)
  private
    FName: string;
    FParent: TXmlNode;
    FChildren: TList;
    FAttrNames: TStringList;
    FAttrValues: TStringList;
    FText: string;
    function GetChild(Index: Integer): TXmlNode;
    function GetChildCount: Integer;
    function GetAttributeCount: Integer;
    function GetAttributeName(Index: Integer): string;
    function GetAttributeValueAt(Index: Integer): string;
  public
    constructor Create(const AName: string);
    destructor Destroy; override;
    function AddChild(const AName: string): TXmlNode;
    { First child of that name (any case); nil when there is none. }
    function FindChild(const AName: string): TXmlNode;
    function FindOrCreateChild(const AName: string): TXmlNode;
    procedure RemoveChild(Index: Integer);
    procedure ClearChildren;
    function IndexOfAttribute(const AName: string): Integer;
    function HasAttribute(const AName: string): Boolean;
    function AttributeValue(const AName: string; const Default: string = ''): string;
    { Keeps the place of an existing attribute (any case of its name), else appends. }
    procedure SetAttribute(const AName, AValue: string);
    property Name: string read FName write FName;
    property Parent: TXmlNode read FParent;
    property Text: string read FText write FText;
    property ChildCount: Integer read GetChildCount;
    property Children[Index: Integer]: TXmlNode read GetChild; default;
    property AttributeCount: Integer read GetAttributeCount;
    property AttributeNames[Index: Integer]: string read GetAttributeName;
    property AttributeValues[Index: Integer]: string read GetAttributeValueAt;
  end;

  TXmlDocument = class(TObject)
  private
    FRoot: TXmlNode;
  public
    destructor Destroy; override;
    procedure Clear;
    function ResetRoot(const AName: string): TXmlNode;
    { Parses the text; raises EXmlError (with the line) when it is not well-formed. }
    procedure LoadFromString(const Text: string);
    function SaveToString: string;
    { Writes a temporary file beside FileName and renames it over FileName, so a failed write
      never leaves half a file. Raises on failure. }
    procedure SaveToFile(const FileName: string);
    property Root: TXmlNode read FRoot;
  end;

{ Reversible element-name escapes, the same as the workbench's. }
function EncodeXmlName(const Logical: string): string;
function DecodeXmlName(const Encoded: string): string;
{ The five predefined entities and control characters escaped for an attribute value. }
function EscapeXmlValue(const Value: string): string;

{ Whole-file helpers that work on bytes. }
function ReadFileText(const FileName: string): string;
procedure WriteFileAtomic(const FileName, Bytes: string);

implementation

const
  CRLF = #13#10;
  EmptyName = '_x_';

{ ---- names ---- }

function IsHexChar(C: Char): Boolean;
begin
  Result := C in ['0'..'9', 'a'..'f', 'A'..'F'];
end;

{ Length of an escape "_xHHHH_" or "_xHHHHHHHH_" at Pos, or 0. }
function EscapeLength(const S: string; P: Integer): Integer;
var
  Digits, K: Integer;
  AllHex: Boolean;
begin
  Result := 0;
  if (P + 1 > Length(S)) or (S[P] <> '_') or (S[P + 1] <> 'x') then
    Exit;
  Digits := 4;
  while Digits <= 8 do
  begin
    if P + 2 + Digits <= Length(S) then
    begin
      AllHex := True;
      for K := 0 to Digits - 1 do
        AllHex := AllHex and IsHexChar(S[P + 2 + K]);
      if AllHex and (S[P + 2 + Digits] = '_') then
      begin
        Result := Digits + 3;
        Exit;
      end;
    end;
    Inc(Digits, 4);
  end;
end;

function EncodeXmlName(const Logical: string): string;
var
  I: Integer;
  C: Char;
  Plain: Boolean;
begin
  if Logical = '' then
  begin
    Result := EmptyName;
    Exit;
  end;
  Result := '';
  for I := 1 to Length(Logical) do
  begin
    C := Logical[I];
    if Ord(C) >= $80 then
      Plain := True
    else if I = 1 then
      Plain := C in ['A'..'Z', 'a'..'z', '_']
    else
      Plain := C in ['A'..'Z', 'a'..'z', '_', '0'..'9', '-', '.'];
    if Plain and (C = '_') and ((EscapeLength(Logical, I) > 0) or (Logical = EmptyName)) then
      Plain := False;
    if Plain then
      Result := Result + C
    else
      Result := Result + '_x' + IntToHex(Ord(C), 4) + '_';
  end;
end;

function DecodeXmlName(const Encoded: string): string;
var
  I, Len, Value: Integer;
begin
  if Encoded = EmptyName then
  begin
    Result := '';
    Exit;
  end;
  Result := '';
  I := 1;
  while I <= Length(Encoded) do
  begin
    Len := EscapeLength(Encoded, I);
    { Only ASCII escapes stand for a byte of this text; wider ones are kept as written. }
    if (Len = 7) then
    begin
      Value := StrToInt('$' + Copy(Encoded, I + 2, 4));
      if Value < $80 then
      begin
        Result := Result + Chr(Value);
        Inc(I, Len);
        Continue;
      end;
    end;
    Result := Result + Encoded[I];
    Inc(I);
  end;
end;

function EscapeXmlValue(const Value: string): string;
var
  I: Integer;
  C: Char;
begin
  Result := '';
  for I := 1 to Length(Value) do
  begin
    C := Value[I];
    case C of
      '&': Result := Result + '&amp;';
      '<': Result := Result + '&lt;';
      '>': Result := Result + '&gt;';
      '''': Result := Result + '&apos;';
      '"': Result := Result + '&quot;';
    else
      if (Ord(C) < $20) or (Ord(C) = $7F) then
        Result := Result + '&#' + IntToStr(Ord(C)) + ';'
      else
        Result := Result + C;
    end;
  end;
end;

{ ---- files ---- }

function ReadFileText(const FileName: string): string;
var
  S: TFileStream;
begin
  S := TFileStream.Create(FileName, fmOpenRead or fmShareDenyWrite);
  try
    SetLength(Result, S.Size);
    if S.Size > 0 then
      S.ReadBuffer(Result[1], S.Size);
  finally
    S.Free;
  end;
end;

procedure WriteFileAtomic(const FileName, Bytes: string);
var
  Temp: string;
  S: TFileStream;
begin
  Temp := FileName + '.tmp';
  S := TFileStream.Create(Temp, fmCreate);
  try
    try
      if Bytes <> '' then
        S.WriteBuffer(Bytes[1], Length(Bytes));
    finally
      S.Free;
    end;
  except
    DeleteFile(Temp);
    raise;
  end;
  if not RenameFile(Temp, FileName) then
  begin
    { Renaming over an existing file fails on some systems: replace it in two steps. }
    if not (DeleteFile(FileName) and RenameFile(Temp, FileName)) then
    begin
      DeleteFile(Temp);
      raise EXmlError.CreateFmt('%s could not be written.', [FileName]);
    end;
  end;
end;

{ ---- TXmlNode ---- }

constructor TXmlNode.Create(const AName: string);
begin
  inherited Create;
  FName := AName;
  FChildren := TList.Create;
  FAttrNames := TStringList.Create;
  FAttrValues := TStringList.Create;
end;

destructor TXmlNode.Destroy;
begin
  ClearChildren;
  FChildren.Free;
  FAttrNames.Free;
  FAttrValues.Free;
  inherited Destroy;
end;

function TXmlNode.GetChild(Index: Integer): TXmlNode;
begin
  Result := TXmlNode(FChildren[Index]);
end;

function TXmlNode.GetChildCount: Integer;
begin
  Result := FChildren.Count;
end;

function TXmlNode.GetAttributeCount: Integer;
begin
  Result := FAttrNames.Count;
end;

function TXmlNode.GetAttributeName(Index: Integer): string;
begin
  Result := FAttrNames[Index];
end;

function TXmlNode.GetAttributeValueAt(Index: Integer): string;
begin
  Result := FAttrValues[Index];
end;

function TXmlNode.AddChild(const AName: string): TXmlNode;
begin
  Result := TXmlNode.Create(AName);
  Result.FParent := Self;
  FChildren.Add(Result);
end;

function TXmlNode.FindChild(const AName: string): TXmlNode;
var
  I: Integer;
begin
  for I := 0 to FChildren.Count - 1 do
  begin
    Result := TXmlNode(FChildren[I]);
    if SameText(Result.Name, AName) then
      Exit;
  end;
  Result := nil;
end;

function TXmlNode.FindOrCreateChild(const AName: string): TXmlNode;
begin
  Result := FindChild(AName);
  if Result = nil then
    Result := AddChild(AName);
end;

procedure TXmlNode.RemoveChild(Index: Integer);
begin
  TXmlNode(FChildren[Index]).Free;
  FChildren.Delete(Index);
end;

procedure TXmlNode.ClearChildren;
var
  I: Integer;
begin
  for I := 0 to FChildren.Count - 1 do
    TXmlNode(FChildren[I]).Free;
  FChildren.Clear;
end;

function TXmlNode.IndexOfAttribute(const AName: string): Integer;
var
  I: Integer;
begin
  for I := 0 to FAttrNames.Count - 1 do
    if SameText(FAttrNames[I], AName) then
    begin
      Result := I;
      Exit;
    end;
  Result := -1;
end;

function TXmlNode.HasAttribute(const AName: string): Boolean;
begin
  Result := IndexOfAttribute(AName) >= 0;
end;

function TXmlNode.AttributeValue(const AName: string; const Default: string): string;
var
  I: Integer;
begin
  I := IndexOfAttribute(AName);
  if I >= 0 then
    Result := FAttrValues[I]
  else
    Result := Default;
end;

procedure TXmlNode.SetAttribute(const AName, AValue: string);
var
  I: Integer;
begin
  I := IndexOfAttribute(AName);
  if I >= 0 then
    FAttrValues[I] := AValue
  else
  begin
    FAttrNames.Add(AName);
    FAttrValues.Add(AValue);
  end;
end;

{ ---- parser ---- }

type
  TXmlParser = class(TObject)
  private
    S: string;
    P: Integer;
    procedure Error(const Msg: string);
    function AtEnd: Boolean;
    function LookingAt(const Token: string): Boolean;
    procedure Expect(const Token: string);
    procedure SkipBlanks;
    procedure SkipPast(const Token: string);
    function ReadName: string;
    function Decode(const Raw: string): string;
    function ParseElement: TXmlNode;
  public
    function Parse(const Text: string): TXmlNode;
  end;

procedure TXmlParser.Error(const Msg: string);
var
  Line, I: Integer;
begin
  Line := 1;
  for I := 1 to P - 1 do
    if (I <= Length(S)) and (S[I] = #10) then
      Inc(Line);
  raise EXmlError.CreateFmt('line %d: %s', [Line, Msg]);
end;

function TXmlParser.AtEnd: Boolean;
begin
  Result := P > Length(S);
end;

function TXmlParser.LookingAt(const Token: string): Boolean;
begin
  Result := Copy(S, P, Length(Token)) = Token;
end;

procedure TXmlParser.Expect(const Token: string);
begin
  if not LookingAt(Token) then
    Error(Format('"%s" expected', [Token]));
  Inc(P, Length(Token));
end;

procedure TXmlParser.SkipBlanks;
begin
  while (P <= Length(S)) and (S[P] in [' ', #9, #13, #10]) do
    Inc(P);
end;

procedure TXmlParser.SkipPast(const Token: string);
var
  Q: Integer;
begin
  Q := Pos(Token, Copy(S, P, MaxInt));
  if Q = 0 then
    Error(Format('"%s" missing', [Token]));
  Inc(P, Q - 1 + Length(Token));
end;

function TXmlParser.ReadName: string;
var
  Start: Integer;
begin
  Start := P;
  while (P <= Length(S)) and not (S[P] in [' ', #9, #13, #10, '=', '/', '>', '<', '"', '''']) do
    Inc(P);
  if P = Start then
    Error('name expected');
  Result := Copy(S, Start, P - Start);
end;

function TXmlParser.Decode(const Raw: string): string;
var
  I, J, Code: Integer;
  Entity: string;
begin
  Result := '';
  I := 1;
  while I <= Length(Raw) do
  begin
    if Raw[I] = '<' then
      Error('"<" inside a value');
    if Raw[I] <> '&' then
    begin
      Result := Result + Raw[I];
      Inc(I);
      Continue;
    end;
    J := I + 1;
    while (J <= Length(Raw)) and (Raw[J] <> ';') do
      Inc(J);
    if J > Length(Raw) then
      Error('unterminated entity');
    Entity := Copy(Raw, I + 1, J - I - 1);
    if Entity = 'amp' then Result := Result + '&'
    else if Entity = 'lt' then Result := Result + '<'
    else if Entity = 'gt' then Result := Result + '>'
    else if Entity = 'apos' then Result := Result + ''''
    else if Entity = 'quot' then Result := Result + '"'
    else if (Entity <> '') and (Entity[1] = '#') then
    begin
      if (Length(Entity) > 1) and (Entity[2] in ['x', 'X']) then
        Code := StrToIntDef('$' + Copy(Entity, 3, MaxInt), -1)
      else
        Code := StrToIntDef(Copy(Entity, 2, MaxInt), -1);
      if Code < 0 then
        Error('bad character reference &' + Entity + ';');
      { Only ASCII has a byte of its own here; a wider character stays as its reference. }
      if Code < $80 then
        Result := Result + Chr(Code)
      else
        Result := Result + '&' + Entity + ';';
    end
    else
      Error('unknown entity &' + Entity + ';');
    I := J + 1;
  end;
end;

function TXmlParser.ParseElement: TXmlNode;
var
  Name, AttrName, Closing: string;
  Quote: Char;
  Start: Integer;
  Child: TXmlNode;
  TextPart: string;
begin
  Expect('<');
  Name := ReadName;
  Result := TXmlNode.Create(DecodeXmlName(Name));
  try
    repeat
      SkipBlanks;
      if AtEnd then
        Error('unterminated element <' + Name + '>');
      if LookingAt('/>') then
      begin
        Inc(P, 2);
        Exit;
      end;
      if LookingAt('>') then
      begin
        Inc(P);
        Break;
      end;
      AttrName := ReadName;
      SkipBlanks;
      Expect('=');
      SkipBlanks;
      if AtEnd or not (S[P] in ['"', '''']) then
        Error('quoted value expected');
      Quote := S[P];
      Inc(P);
      Start := P;
      while (P <= Length(S)) and (S[P] <> Quote) do
        Inc(P);
      if AtEnd then
        Error('unterminated value');
      Result.SetAttribute(AttrName, Decode(Copy(S, Start, P - Start)));
      Inc(P);
    until False;
    TextPart := '';
    repeat
      if AtEnd then
        Error('element <' + Name + '> is not closed');
      if LookingAt('</') then
      begin
        Inc(P, 2);
        Closing := ReadName;
        if Closing <> Name then
          Error(Format('</%s> closes <%s>', [Closing, Name]));
        SkipBlanks;
        Expect('>');
        Break;
      end
      else if LookingAt('<!--') then
        SkipPast('-->')
      else if LookingAt('<![CDATA[') then
      begin
        Inc(P, 9);
        Start := P;
        SkipPast(']]>');
        TextPart := TextPart + Copy(S, Start, P - 3 - Start);
      end
      else if LookingAt('<?') then
        SkipPast('?>')
      else if LookingAt('<') then
      begin
        Child := ParseElement;
        Child.FParent := Result;
        Result.FChildren.Add(Child);
      end
      else
      begin
        Start := P;
        while (P <= Length(S)) and (S[P] <> '<') do
          Inc(P);
        TextPart := TextPart + Decode(Copy(S, Start, P - Start));
      end;
    until False;
    if Trim(TextPart) <> '' then
      Result.FText := TextPart;
  except
    Result.Free;
    raise;
  end;
end;

function TXmlParser.Parse(const Text: string): TXmlNode;
begin
  S := Text;
  P := 1;
  Result := nil;
  { An UTF-8 byte order mark is skipped; the bytes are taken as GB2312 anyway. }
  if LookingAt(#$EF#$BB#$BF) then
    Inc(P, 3);
  repeat
    SkipBlanks;
    if AtEnd then
      Break;
    if LookingAt('<?') then
      SkipPast('?>')
    else if LookingAt('<!--') then
      SkipPast('-->')
    else if LookingAt('<!') then
      SkipPast('>')
    else if LookingAt('<') then
    begin
      if Result <> nil then
      begin
        Result.Free;
        Error('a second root element');
      end;
      Result := ParseElement;
    end
    else
    begin
      Result.Free;
      Error('text outside the root element');
    end;
  until False;
end;

{ ---- TXmlDocument ---- }

destructor TXmlDocument.Destroy;
begin
  Clear;
  inherited Destroy;
end;

procedure TXmlDocument.Clear;
begin
  FreeAndNil(FRoot);
end;

function TXmlDocument.ResetRoot(const AName: string): TXmlNode;
begin
  Clear;
  FRoot := TXmlNode.Create(AName);
  Result := FRoot;
end;

procedure TXmlDocument.LoadFromString(const Text: string);
var
  Parser: TXmlParser;
  NewRoot: TXmlNode;
begin
  Parser := TXmlParser.Create;
  try
    NewRoot := Parser.Parse(Text);
  finally
    Parser.Free;
  end;
  Clear;
  FRoot := NewRoot;
end;

procedure WriteNode(var Out: string; Node: TXmlNode; Depth: Integer);
var
  Indent, Name: string;
  I: Integer;
begin
  Indent := StringOfChar(' ', Depth * 2);
  Name := EncodeXmlName(Node.Name);
  Out := Out + Indent + '<' + Name;
  for I := 0 to Node.AttributeCount - 1 do
    Out := Out + ' ' + Node.AttributeNames[I] + '="' + EscapeXmlValue(Node.AttributeValues[I]) + '"';
  if (Node.ChildCount = 0) and (Node.Text = '') then
  begin
    Out := Out + '/>' + CRLF;
    Exit;
  end;
  Out := Out + '>';
  if Node.ChildCount = 0 then
    Out := Out + EscapeXmlValue(Node.Text)
  else
  begin
    Out := Out + CRLF;
    if Node.Text <> '' then
      Out := Out + Indent + '  ' + EscapeXmlValue(Node.Text) + CRLF;
    for I := 0 to Node.ChildCount - 1 do
      WriteNode(Out, Node.Children[I], Depth + 1);
    Out := Out + Indent;
  end;
  Out := Out + '</' + Name + '>' + CRLF;
end;

function TXmlDocument.SaveToString: string;
begin
  Result := '<?xml version="1.0" encoding="GB2312"?>' + CRLF;
  if FRoot <> nil then
    WriteNode(Result, FRoot, 0);
end;

procedure TXmlDocument.SaveToFile(const FileName: string);
begin
  WriteFileAtomic(FileName, SaveToString);
end;

end.
