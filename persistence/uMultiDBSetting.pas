{ The data sources of an installation: named ADO connection strings with their database kind,
  kept in "DBConfig.xml" beside the executable. Connection strings are stored encrypted (DES of
  uEncryptDES) and Base64-encoded; the key and seed come from "Cipher.ini" beside the file when it
  names them. One TDBSetting exists per run, reached through DBSetting. }
unit uMultiDBSetting;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, TypInfo, uDBType, uSimpleXML, uEncrypt, uEncryptBlockCipher, uEncryptDES,
  uEncoders, uCipherSettings;

type
  TDBConnRec = record
    ConnName: string;
    DBType: TDatabaseType;
    ConnStr: string;
  end;

  TDBConnArray = array of TDBConnRec;

  TChangeConnNameEvent = procedure(const OldConnName, NewConnName: string) of object;
  TChangeConnStrEvent = procedure(const ConnName: string) of object;

  TDBSetting = class(TObject)
  private
    FDBConnArray: TDBConnArray;
    FXML: TXmlDocument;
    FFileName: string;
    FList: TList;
    FChangeNameEventList: array of TChangeConnNameEvent;
    FChangeConnStrEventList: array of TChangeConnStrEvent;
    FLoadError: string;
    FCipher: TEncryptDES;
    FEncoder: TEncoder64;
    function EncryptConnStr(const AConnStr: string): string;
    function DecryptConnStr(const AStored: string): string;
    procedure BuildDocument;
    function WriteDocument(const AXMLFileName: string): Boolean;
  public
    class function NewInstance: TObject; override;
    procedure FreeInstance; override;
    constructor Create(const AXMLFileName: string);
    destructor Destroy; override;
    procedure SetFileName(const AXMLFileName: string);
    function DBConnIndex(const AConnName: string): Integer;
    function ConnNameValid(const AConnName: string): Boolean;
    function ConnExist(const AConnName: string): Boolean;
    function AddDBSetting(const AConnName, AConnStr: string; ADBType: TDatabaseType): Integer;
    function RemoveDBSetting(const AConnName: string): Integer; overload;
    function RemoveDBSetting(AIndex: Integer): Integer; overload;
    function ChangeConnName(const OldConnName, NewConnName: string): Boolean;
    function ChangeConnStr(const ConnName, NewConnStr: string): Boolean;
    function ChangeDBType(const ConnName: string; NewDBType: TDatabaseType): Boolean;
    function ExchangeDBSetting(Index1, Index2: Integer): Boolean; overload;
    function ExchangeDBSetting(const AConnName1, AConnName2: string): Boolean; overload;
    function GetConnCount: Integer;
    function GetConnName(Index: Integer): string;
    function GetConnStr(Index: Integer): string;
    function GetDBType(Index: Integer): TDatabaseType;
    function GetConnNameList(AConnNameList: TStrings): Integer;
    function GetConnStrByName(const AConnName: string): string;
    function GetDBTypeByName(const AConnName: string;
      DefaultDBType: TDatabaseType = MsSqlServer): TDatabaseType;
    { A copy of the data source's record; an empty record when the name is unknown. }
    function GetDBConn(const AConnName: string): TDBConnRec;
    function GetConnNameByStr(const AConnStr: string): string;
    procedure RegNotice(AObj: TObject); overload;
    procedure RegNotice(AEvent: TChangeConnNameEvent); overload;
    procedure RegNotice(AEvent: TChangeConnStrEvent); overload;
    procedure UnRegNotice(AObj: TObject);
    function SaveToFile(const AXMLFileName: string): Boolean;
    procedure FillDBConnArray;
    function SaveDBConnArray: Boolean;
    property FileName: string read FFileName write SetFileName;
    { Why the file could not be read, and where it was kept; empty when it read. }
    property LoadError: string read FLoadError;
  end;

{ The single instance, created on first use with "DBConfig.xml" in the executable's directory. }
function DBSetting: TDBSetting;
{ True when the object's class has a published property of that name (any case) that is not an
  event. }
function PropertyExist(aClass: TObject; const aPropertyName: string): Boolean;

const
  cnstDBConfigFileName = 'DBConfig.xml';

implementation

const
  SSingleInstance = '只能通过函数 %s 来访问 %s 类.';
  SRootName = 'DBSettings';
  SSettingName = 'DBSetting';

var
  gDBSettingInstance: TDBSetting = nil;

function DBSetting: TDBSetting;
begin
  if gDBSettingInstance = nil then
    TDBSetting.Create(ExtractFilePath(ParamStr(0)) + cnstDBConfigFileName);
  Result := gDBSettingInstance;
end;

function PropertyExist(aClass: TObject; const aPropertyName: string): Boolean;
begin
  Result := (aClass <> nil) and (GetPropInfo(aClass, aPropertyName) <> nil) and
    (PropType(aClass, aPropertyName) <> tkMethod);
end;

{ Moves a file that could not be read to "<name>.corrupt" (or .corrupt1, ...), never replacing an
  earlier one, so that the next save does not overwrite what it holds. }
function KeepAside(const AFileName: string): string;
var
  N: Integer;
begin
  for N := 0 to 999 do
  begin
    if N = 0 then
      Result := AFileName + '.corrupt'
    else
      Result := AFileName + '.corrupt' + IntToStr(N);
    if not FileExists(Result) then
    begin
      if RenameFile(AFileName, Result) then
        Exit;
      Break;
    end;
  end;
  Result := '';
end;

{ TDBSetting }

class function TDBSetting.NewInstance: TObject;
begin
  if gDBSettingInstance <> nil then
    raise Exception.CreateFmt(SSingleInstance, [Copy(ClassName, 2, MaxInt), ClassName]);
  Result := inherited NewInstance;
  gDBSettingInstance := TDBSetting(Result);
end;

procedure TDBSetting.FreeInstance;
begin
  if gDBSettingInstance = Self then
    gDBSettingInstance := nil;
  inherited FreeInstance;
end;

constructor TDBSetting.Create(const AXMLFileName: string);
begin
  inherited Create;
  FList := TList.Create;
  FXML := TXmlDocument.Create;
  FCipher := TEncryptDES.Create;
  FEncoder := TEncoder64.Create;
  SetFileName(AXMLFileName);
end;

destructor TDBSetting.Destroy;
begin
  FEncoder.Free;
  FCipher.Free;
  FXML.Free;
  FList.Free;
  inherited Destroy;
end;

procedure TDBSetting.SetFileName(const AXMLFileName: string);
var
  Backup: string;
begin
  FFileName := AXMLFileName;
  FLoadError := '';
  SetLength(FDBConnArray, 0);
  FXML.Clear;
  { The key belongs with the file: a bad Key setting raises here rather than letting every
    string read as stored and be written back under the wrong key. }
  ApplyCipherSettings(ExtractFilePath(AXMLFileName) + cnstCipherSettingsFileName, FCipher);
  if not FileExists(AXMLFileName) then
    Exit;
  try
    FXML.LoadFromString(ReadFileText(AXMLFileName));
  except
    on E: Exception do
    begin
      FXML.Clear;
      Backup := KeepAside(AXMLFileName);
      FLoadError := Format('%s could not be read (%s) and was kept as %s',
        [ExtractFileName(AXMLFileName), E.Message, ExtractFileName(Backup)]);
      Exit;
    end;
  end;
  FillDBConnArray;
end;

function TDBSetting.EncryptConnStr(const AConnStr: string): string;
begin
  Result := FEncoder.EncodeStr(FCipher.EncryptString(AConnStr));
end;

function TDBSetting.DecryptConnStr(const AStored: string): string;
begin
  try
    Result := FCipher.DecryptString(FEncoder.DecodeStr(AStored));
  except
    on EEncoderError do Result := AStored;
    on ECipherError do Result := AStored;
  end;
end;

procedure TDBSetting.FillDBConnArray;
var
  Root, Settings, Child, Inner: TXmlNode;
  I, N: Integer;
begin
  SetLength(FDBConnArray, 0);
  Root := FXML.Root;
  if (Root = nil) or (Trim(Root.Name) = '') then
    Exit;
  Settings := Root.FindChild(SSettingName);
  if Settings = nil then
    Exit;
  SetLength(FDBConnArray, Settings.ChildCount);
  N := 0;
  for I := 0 to Settings.ChildCount - 1 do
  begin
    Child := Settings[I];
    Inner := Child.FindChild(Child.Name);
    if Inner = nil then
      Inner := Child;
    FDBConnArray[N].ConnName := Inner.AttributeValue('ConnName', Child.Name);
    FDBConnArray[N].DBType := StrToDBType(Inner.AttributeValue('DBType'));
    FDBConnArray[N].ConnStr := DecryptConnStr(Inner.AttributeValue('ConnStr'));
    Inc(N);
  end;
  SetLength(FDBConnArray, N);
end;

procedure TDBSetting.BuildDocument;
var
  Settings, Entry, Inner: TXmlNode;
  I: Integer;
begin
  Settings := FXML.ResetRoot(SRootName).FindOrCreateChild(SSettingName);
  for I := 0 to High(FDBConnArray) do
  begin
    Entry := Settings.FindOrCreateChild(FDBConnArray[I].ConnName);
    Inner := Entry.FindOrCreateChild(FDBConnArray[I].ConnName);
    Inner.SetAttribute('ConnName', FDBConnArray[I].ConnName);
    Inner.SetAttribute('ConnStr', EncryptConnStr(FDBConnArray[I].ConnStr));
    Inner.SetAttribute('DBType', DBTypeToStr(FDBConnArray[I].DBType));
  end;
end;

function TDBSetting.WriteDocument(const AXMLFileName: string): Boolean;
begin
  try
    FXML.SaveToFile(AXMLFileName);
    Result := FileExists(AXMLFileName);
  except
    Result := False;
  end;
end;

function TDBSetting.SaveDBConnArray: Boolean;
begin
  BuildDocument;
  Result := WriteDocument(FFileName);
end;

function TDBSetting.SaveToFile(const AXMLFileName: string): Boolean;
begin
  BuildDocument;
  Result := WriteDocument(AXMLFileName);
end;

function TDBSetting.DBConnIndex(const AConnName: string): Integer;
var
  I: Integer;
begin
  for I := 0 to High(FDBConnArray) do
    if SameText(FDBConnArray[I].ConnName, AConnName) then
    begin
      Result := I;
      Exit;
    end;
  Result := -1;
end;

function TDBSetting.ConnNameValid(const AConnName: string): Boolean;
begin
  Result := (AConnName <> '') and (LowerCase(Copy(AConnName, 1, 1))[1] in ['_', 'a'..'z']);
end;

function TDBSetting.ConnExist(const AConnName: string): Boolean;
begin
  Result := DBConnIndex(AConnName) <> -1;
end;

function TDBSetting.AddDBSetting(const AConnName, AConnStr: string; ADBType: TDatabaseType): Integer;
begin
  Result := DBConnIndex(AConnName);
  if Result <> -1 then
    Exit;
  if not ConnNameValid(AConnName) then
    Exit;
  Result := Length(FDBConnArray);
  SetLength(FDBConnArray, Result + 1);
  FDBConnArray[Result].ConnName := AConnName;
  FDBConnArray[Result].ConnStr := AConnStr;
  FDBConnArray[Result].DBType := ADBType;
  if not SaveDBConnArray then
  begin
    { What the file does not hold is not kept either. }
    SetLength(FDBConnArray, Result);
    Result := -1;
  end;
end;

function TDBSetting.RemoveDBSetting(const AConnName: string): Integer;
begin
  Result := RemoveDBSetting(DBConnIndex(AConnName));
end;

function TDBSetting.RemoveDBSetting(AIndex: Integer): Integer;
var
  I: Integer;
  Saved: TDBConnArray;
begin
  Result := -1;
  if (AIndex < 0) or (AIndex > High(FDBConnArray)) then
    Exit;
  Saved := Copy(FDBConnArray, 0, Length(FDBConnArray));
  for I := AIndex to High(FDBConnArray) - 1 do
    FDBConnArray[I] := FDBConnArray[I + 1];
  SetLength(FDBConnArray, Length(FDBConnArray) - 1);
  if SaveDBConnArray then
    Result := AIndex
  else
    FDBConnArray := Saved;
end;

function TDBSetting.ChangeConnName(const OldConnName, NewConnName: string): Boolean;
var
  Index, Other, I: Integer;
  OldName: string;
  Obj: TObject;
begin
  Result := False;
  if not ConnNameValid(NewConnName) then
    Exit;
  Index := DBConnIndex(OldConnName);
  if Index = -1 then
    Exit;
  Other := DBConnIndex(NewConnName);
  if (Other <> -1) and (Other <> Index) then
    Exit;
  OldName := FDBConnArray[Index].ConnName;
  FDBConnArray[Index].ConnName := NewConnName;
  if not SaveDBConnArray then
  begin
    FDBConnArray[Index].ConnName := OldName;
    Exit;
  end;
  for I := 0 to FList.Count - 1 do
  begin
    Obj := TObject(FList[I]);
    if SameText(GetStrProp(Obj, 'ConnName'), OldConnName) then
      SetStrProp(Obj, 'ConnName', NewConnName);
  end;
  for I := 0 to High(FChangeNameEventList) do
    FChangeNameEventList[I](OldConnName, NewConnName);
  Result := True;
end;

function TDBSetting.ChangeConnStr(const ConnName, NewConnStr: string): Boolean;
var
  Index, I: Integer;
  OldStr: string;
begin
  Result := False;
  Index := DBConnIndex(ConnName);
  if Index = -1 then
    Exit;
  OldStr := FDBConnArray[Index].ConnStr;
  FDBConnArray[Index].ConnStr := NewConnStr;
  if not SaveDBConnArray then
  begin
    FDBConnArray[Index].ConnStr := OldStr;
    Exit;
  end;
  for I := 0 to High(FChangeConnStrEventList) do
    FChangeConnStrEventList[I](ConnName);
  Result := True;
end;

function TDBSetting.ChangeDBType(const ConnName: string; NewDBType: TDatabaseType): Boolean;
var
  Index: Integer;
  OldType: TDatabaseType;
begin
  Result := False;
  Index := DBConnIndex(ConnName);
  if Index = -1 then
    Exit;
  OldType := FDBConnArray[Index].DBType;
  FDBConnArray[Index].DBType := NewDBType;
  Result := SaveDBConnArray;
  if not Result then
    FDBConnArray[Index].DBType := OldType;
end;

function TDBSetting.ExchangeDBSetting(Index1, Index2: Integer): Boolean;
var
  Temp: TDBConnRec;
begin
  Result := (Index1 >= 0) and (Index1 <= High(FDBConnArray)) and
    (Index2 >= 0) and (Index2 <= High(FDBConnArray));
  if not Result then
    Exit;
  Temp := FDBConnArray[Index1];
  FDBConnArray[Index1] := FDBConnArray[Index2];
  FDBConnArray[Index2] := Temp;
  Result := SaveDBConnArray;
  if not Result then
  begin
    FDBConnArray[Index2] := FDBConnArray[Index1];
    FDBConnArray[Index1] := Temp;
  end;
end;

function TDBSetting.ExchangeDBSetting(const AConnName1, AConnName2: string): Boolean;
begin
  Result := ExchangeDBSetting(DBConnIndex(AConnName1), DBConnIndex(AConnName2));
end;

function TDBSetting.GetConnCount: Integer;
begin
  Result := Length(FDBConnArray);
end;

function TDBSetting.GetConnName(Index: Integer): string;
begin
  if (Index >= 0) and (Index <= High(FDBConnArray)) then
    Result := FDBConnArray[Index].ConnName
  else
    Result := '';
end;

function TDBSetting.GetConnStr(Index: Integer): string;
begin
  if (Index >= 0) and (Index <= High(FDBConnArray)) then
    Result := FDBConnArray[Index].ConnStr
  else
    Result := '';
end;

function TDBSetting.GetDBType(Index: Integer): TDatabaseType;
begin
  if (Index >= 0) and (Index <= High(FDBConnArray)) then
    Result := FDBConnArray[Index].DBType
  else
    Result := MsAccess;
end;

function TDBSetting.GetConnNameList(AConnNameList: TStrings): Integer;
var
  I: Integer;
begin
  for I := 0 to High(FDBConnArray) do
    AConnNameList.Add(FDBConnArray[I].ConnName);
  Result := Length(FDBConnArray);
end;

function TDBSetting.GetConnStrByName(const AConnName: string): string;
begin
  Result := GetConnStr(DBConnIndex(AConnName));
end;

function TDBSetting.GetDBTypeByName(const AConnName: string;
  DefaultDBType: TDatabaseType): TDatabaseType;
var
  Index: Integer;
begin
  Index := DBConnIndex(AConnName);
  if Index = -1 then
    Result := DefaultDBType
  else
    Result := FDBConnArray[Index].DBType;
end;

function TDBSetting.GetDBConn(const AConnName: string): TDBConnRec;
var
  Index: Integer;
begin
  Index := DBConnIndex(AConnName);
  if Index = -1 then
  begin
    Result.ConnName := '';
    Result.DBType := MsAccess;
    Result.ConnStr := '';
  end
  else
    Result := FDBConnArray[Index];
end;

function TDBSetting.GetConnNameByStr(const AConnStr: string): string;
var
  I: Integer;
begin
  for I := 0 to High(FDBConnArray) do
    if SameText(FDBConnArray[I].ConnStr, AConnStr) then
    begin
      Result := FDBConnArray[I].ConnName;
      Exit;
    end;
  Result := '';
end;

procedure TDBSetting.RegNotice(AObj: TObject);
begin
  if PropertyExist(AObj, 'ConnName') and (FList.IndexOf(AObj) < 0) then
    FList.Add(AObj);
end;

procedure TDBSetting.RegNotice(AEvent: TChangeConnNameEvent);
var
  I: Integer;
begin
  for I := 0 to High(FChangeNameEventList) do
    if (TMethod(FChangeNameEventList[I]).Code = TMethod(AEvent).Code) and
       (TMethod(FChangeNameEventList[I]).Data = TMethod(AEvent).Data) then
      Exit;
  SetLength(FChangeNameEventList, Length(FChangeNameEventList) + 1);
  FChangeNameEventList[High(FChangeNameEventList)] := AEvent;
end;

procedure TDBSetting.RegNotice(AEvent: TChangeConnStrEvent);
var
  I: Integer;
begin
  for I := 0 to High(FChangeConnStrEventList) do
    if (TMethod(FChangeConnStrEventList[I]).Code = TMethod(AEvent).Code) and
       (TMethod(FChangeConnStrEventList[I]).Data = TMethod(AEvent).Data) then
      Exit;
  SetLength(FChangeConnStrEventList, Length(FChangeConnStrEventList) + 1);
  FChangeConnStrEventList[High(FChangeConnStrEventList)] := AEvent;
end;

procedure TDBSetting.UnRegNotice(AObj: TObject);
begin
  FList.Remove(AObj);
end;

initialization

finalization
  FreeAndNil(gDBSettingInstance);
end.
