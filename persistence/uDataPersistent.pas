{ The object/relational core of the runtime: persistent objects whose members are typed field
  objects, with change tracking, validation, keys, names quoted for the dialect of their
  connection, and load, save and delete through the criteria layer. }
unit uDataPersistent;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Contnrs, Variants, DB, IniFiles, uDataType;

type
  TPrimaryKeyCreateWay = (CreateByCustomer, CreateToGuid, CreateByOID);
  TPersistentObjectState = (posLoaded, posInserted, posModified, posDeleted);
  TMetaFieldState = (mfsNew, mfsLoaded, mfsModified, mfsDeleted);
  TMatchType = (mtNone, mtLeftMatch, mtRightMatch, mtMiddleMatch, mtNotMatch);
  TJoinType = (jtInner, jtLeft, jtRight, jtFull);
  TPersistOptions = (poSelfOnly, poIncludeChildren, poIncludeReference, poFull);
  TCascadeType = (ctAll, ctCreate, ctRetrieve, ctUpdate, ctDelete);
  TCascadeTypeSet = set of TCascadeType;
  TPictureKind = (pkUnknown, pkBitmap, pkJPEG, pkIcon, pkMetafile, pkGIF);
  TFileType = (ftIni, ftXml);

  // Free Pascal converts a Variant into no distinct type, and generated forms assign field
  // values (Variants) to date members.
  TDate = {$IFDEF FPC}TDateTime{$ELSE}type TDateTime{$ENDIF};
  TTime = {$IFDEF FPC}TDateTime{$ELSE}type TDateTime{$ENDIF};
  TIntArray = array of Integer;
  TBooleanArray = array of Boolean;

  TMetaField = class;
  TMetaFieldList = class;
  TPersistentObject = class;
  TPersistentObjectList = class;

  TMetaFieldClass = class of TMetaField;
  TPersistentObjectClass = class of TPersistentObject;
  TMetaFieldArray = array of TMetaField;

  TCheckValidEvent = procedure(IsValid: Boolean; ErrorInfo: string) of object;
  TPropertyValueBeforeChangeEvent = procedure of object;
  TPropertyValueAfterChangeEvent = procedure of object;
  TPersistentObjectStateChangedEvent = procedure(var CurState: TPersistentObjectState) of object;
  TBeforeSaveEvent = procedure(var CanSave: Boolean; var sErrorInfo: string) of object;
  TAfterSaveEvent = procedure(var RecordsAffected: Integer) of object;
  TAfterDeleteEvent = procedure(var RecordsAffected: Integer) of object;
  TBeforeDeleteEvent = procedure(var CanDelete: Boolean; var sErrorInfo: string) of object;
  TCheckValidErrorEvent = procedure(var ErrorInfo: string; ErrorFieldName: string) of object;
  TPersistentObjectNotifyEvent = procedure(APersistentObject: TPersistentObject) of object;
  TCreatePersistentObjectEvent = procedure(var AObj: TPersistentObject) of object;

  TMetaField = class(TPersistent)
  private
    FAllowSetAsIndex: Boolean;
    FBizName: string;
    FChildRelationList: TMetaFieldList;
    FFatherRelationList: TMetaFieldList;
    FDefaultValue: Variant;
    FDescription: string;
    FAliasName: string;
    FOrderByIndex: Integer;
    FDisplayWidth: Integer;
    FIndexOrder: Integer;
    FIsLazyLoad: Boolean;
    FIsLookupKey: Boolean;
    FIsLookupValue: Boolean;
    FName: string;
    FOriginalValue: Variant;
    FPrimaryKeyCreateWay: TPrimaryKeyCreateWay;
    FTableName: string;
    FReadOnly: Boolean;
    FNeedToCheck: Boolean;
    FIsForeignKey: Boolean;
    FAscending: Boolean;
    FIsAutoIncrement: Boolean;
    FIsGUID: Boolean;
    FIsIndex: Boolean;
    FIsNullable: Boolean;
    FIsUniqueKey: Boolean;
    FVisible: Boolean;
    FOnPropertyValueAfterChange: TPropertyValueAfterChangeEvent;
    FOnPropertyValueBeforeChange: TPropertyValueBeforeChangeEvent;
    FOnCheckValid: TCheckValidEvent;
    FOwner: TPersistentObject;
    FPhysicalDefaultExist: Boolean;
    FPhysicalLength: Integer;
    FPhysicalOrder: Integer;
    FPhysicalScale: Integer;
    FPhysicalSize: Integer;
    FPhysicalName: string;
    FPhysicalType: string;
    FMatchType: TMatchType;
    FJoinType: TJoinType;
    FDefaultValueBuiltIn: Boolean;
    function GetChildRelationList: TMetaFieldList;
    function GetFatherRelationList: TMetaFieldList;
    function GetChildRelationCount: Integer;
    function GetFatherRelationCount: Integer;
    function GetIsPrimaryKey: Boolean;
    procedure SetIsPrimaryKey(Value: Boolean);
    function GetPrimaryKeyOrder: Integer;
    function GetModified: Boolean;
    procedure SetIsForeignKey(Value: Boolean);
    procedure SetIsAutoIncrement(Value: Boolean);
    procedure SetAliasName(const Value: string);
  protected
    FValue: Variant;
    FState: TMetaFieldState;
    procedure SetAscending(Value: Boolean); virtual;
    procedure SetIsLookupKey(Value: Boolean); virtual;
    procedure SetIsLookupValue(Value: Boolean); virtual;
    procedure SetMatchType(Value: TMatchType); virtual;
    function GetIsOrderBy: Boolean; virtual;
    function DoCheckValid(var ErrorInfo: string): Boolean; virtual;
    procedure DoClearValue(bSetToDefault: Boolean); virtual;
    function GetFullPhysicalName: string; virtual;
    function GetAsBoolean: Boolean; virtual;
    function GetAsCurrency: Currency; virtual;
    function GetAsDateTime: TDateTime; virtual;
    function GetAsExtended: Extended; virtual;
    function GetAsFloat: Double; virtual;
    function GetAsByte: Byte; virtual;
    function GetAsInt8: ShortInt; virtual;
    function GetAsInt16: SmallInt; virtual;
    function GetAsInt32: Integer; virtual;
    function GetAsInt64: Int64; virtual;
    function GetAsLongWord: LongWord; virtual;
    function GetAsSingle: Single; virtual;
    function GetAsString: string; virtual;
    function GetAsVariant: Variant; virtual;
    function GetAsWord: Word; virtual;
    function GetAsWideString: WideString; virtual;
    function GetConnName: string; virtual;
    function GetDisplayOrder: Integer; virtual;
    function GetIsNull: Boolean; virtual;
    function GetValue: Variant; virtual;
    function GetDefaultValue: Variant; virtual;
    procedure SetAsBoolean(const Value: Boolean); virtual;
    procedure SetAsByte(const Value: Byte); virtual;
    procedure SetAsCurrency(const Value: Currency); virtual;
    procedure SetAsDateTime(const Value: TDateTime); virtual;
    procedure SetAsExtended(const Value: Extended); virtual;
    procedure SetAsFloat(const Value: Double); virtual;
    procedure SetAsInt8(const Value: ShortInt); virtual;
    procedure SetAsInt16(const Value: SmallInt); virtual;
    procedure SetAsInt32(const Value: Integer); virtual;
    procedure SetAsInt64(const Value: Int64); virtual;
    procedure SetAsSingle(const Value: Single); virtual;
    procedure SetAsString(const Value: string); virtual;
    procedure SetAsVariant(const Value: Variant); virtual;
    procedure SetAsWideString(const Value: WideString); virtual;
    procedure SetAsWord(const Value: Word); virtual;
    procedure SetBizName(const Value: string); virtual;
    procedure SetDefaultValue(const Value: Variant); virtual;
    procedure SetDisplayOrder(const Value: Integer); virtual;
    procedure SetIsIndex(const Value: Boolean); virtual;
    procedure SetName(const Value: string); virtual;
    procedure SetTableName(const Value: string); virtual;
    procedure SetValue(const Value: Variant); virtual;
    procedure SetAsLongWord(const Value: LongWord); virtual;
    function DoGetDefaultValue: Variant; virtual;
    { Stores a value without events or state change (loading, cloning, clearing). }
    procedure StoreValue(const Value: Variant); virtual;
    { Text cut to PhysicalSize bytes, never splitting a double-byte character. }
    function CutToSize(const Text: string): string;
  public
    constructor Create(AOwner: TPersistentObject); virtual;
    destructor Destroy; override;
    { Delphi_Variant for a member of no particular type. }
    function DelphiDataType: TDelphiDataType; virtual;
    { The name the member's column carries in a select: the name set, or PhysicalName when none
      was set (generated entities set only PhysicalName). Name reads the same. }
    function ColumnAlias: string;
    function ValueSameTo(const AValue: Variant): Boolean; virtual;
    function EqualTo(AMetaField: TMetaField): Boolean; virtual;
    function GetAsStr: string; virtual;
    procedure SetToDefault; virtual;
    procedure Undo; virtual;
    procedure SetOriginalValue; virtual;
    function CheckValid(var ErrorInfo: string): Boolean;
    procedure ClearValue(bSetToDefault: Boolean = False);
    procedure SetPrimaryKeyCreateWay(Value: TPrimaryKeyCreateWay);
    procedure RegChildRelation(AMetaField: TMetaField);
    procedure RegFatherRelation(AMetaField: TMetaField);
    procedure UnregChildRelation(AMetaField: TMetaField);
    procedure UnregFatherRelation(AMetaField: TMetaField);
    function GetChildRelation(Index: Integer): TMetaField;
    function GetFatherRelation(Index: Integer): TMetaField;
    function HasChildRelation: Boolean;
    function HasFatherRelation: Boolean;
    function HasRelation: Boolean;
    { Internal: the member state as loading, saving and cloning set it. }
    procedure SetState(AState: TMetaFieldState);
    procedure AssignOriginal(const AValue: Variant);
    property State: TMetaFieldState read FState;
    { The value as stored: Unassigned when never set, without the built-in default. }
    property RawValue: Variant read FValue;
    property ChildRelationList: TMetaFieldList read GetChildRelationList;
    property FatherRelationList: TMetaFieldList read GetFatherRelationList;
    property ChildRelationCount: Integer read GetChildRelationCount;
    property FatherRelationCount: Integer read GetFatherRelationCount;
    property AsBoolean: Boolean read GetAsBoolean write SetAsBoolean;
    property AsCurrency: Currency read GetAsCurrency write SetAsCurrency;
    property AsDateTime: TDateTime read GetAsDateTime write SetAsDateTime;
    property AsExtended: Extended read GetAsExtended write SetAsExtended;
    property AsFloat: Double read GetAsFloat write SetAsFloat;
    property AsByte: Byte read GetAsByte write SetAsByte;
    property AsInt8: ShortInt read GetAsInt8 write SetAsInt8;
    property AsInt16: SmallInt read GetAsInt16 write SetAsInt16;
    property AsInt32: Integer read GetAsInt32 write SetAsInt32;
    property AsInt64: Int64 read GetAsInt64 write SetAsInt64;
    property AsInteger: Integer read GetAsInt32 write SetAsInt32;
    property AsLongWord: LongWord read GetAsLongWord write SetAsLongWord;
    property AsSingle: Single read GetAsSingle write SetAsSingle;
    property AsVariant: Variant read GetAsVariant write SetAsVariant;
    property AsWord: Word read GetAsWord write SetAsWord;
    property AsWideString: WideString read GetAsWideString write SetAsWideString;
  published
    property AllowSetAsIndex: Boolean read FAllowSetAsIndex;
    property BizName: string read FBizName write SetBizName;
    property DefaultValue: Variant read GetDefaultValue write SetDefaultValue;
    property Description: string read FDescription write FDescription;
    property AliasName: string read FAliasName write SetAliasName;
    property OrderByIndex: Integer read GetDisplayOrder write SetDisplayOrder default -1;
    property DisplayWidth: Integer read FDisplayWidth write FDisplayWidth;
    property IndexOrder: Integer read FIndexOrder write FIndexOrder;
    property IsLazyLoad: Boolean read FIsLazyLoad write FIsLazyLoad;
    property IsLookupKey: Boolean read FIsLookupKey write SetIsLookupKey;
    property IsLookupValue: Boolean read FIsLookupValue write SetIsLookupValue;
    { A member without a name of its own goes by its column name, so that FieldByName(M.Name)
      finds its column in a data set the object filled. }
    property Name: string read ColumnAlias write SetName;
    property OriginalValue: Variant read FOriginalValue;
    property PrimaryKeyCreateWay: TPrimaryKeyCreateWay read FPrimaryKeyCreateWay;
    property TableName: string read FTableName write SetTableName;
    property Value: Variant read GetValue write SetValue;
    property ReadOnly: Boolean read FReadOnly write FReadOnly;
    property NeedToCheck: Boolean read FNeedToCheck write FNeedToCheck default False;
    property IsForeignKey: Boolean read FIsForeignKey write SetIsForeignKey;
    property Ascending: Boolean read FAscending write SetAscending default True;
    property IsAutoIncrement: Boolean read FIsAutoIncrement write SetIsAutoIncrement;
    property IsGUID: Boolean read FIsGUID write FIsGUID;
    property IsIndex: Boolean read FIsIndex write SetIsIndex;
    property IsNullable: Boolean read FIsNullable write FIsNullable;
    property IsUniqueKey: Boolean read FIsUniqueKey write FIsUniqueKey;
    property Visible: Boolean read FVisible write FVisible;
    property OnPropertyValueAfterChange: TPropertyValueAfterChangeEvent read FOnPropertyValueAfterChange write FOnPropertyValueAfterChange;
    property OnPropertyValueBeforeChange: TPropertyValueBeforeChangeEvent read FOnPropertyValueBeforeChange write FOnPropertyValueBeforeChange;
    property OnCheckValid: TCheckValidEvent read FOnCheckValid write FOnCheckValid;
    property Owner: TPersistentObject read FOwner;
    property PhysicalDefaultExist: Boolean read FPhysicalDefaultExist write FPhysicalDefaultExist;
    property PhysicalLength: Integer read FPhysicalLength write FPhysicalLength;
    property PhysicalOrder: Integer read FPhysicalOrder write FPhysicalOrder;
    property PhysicalScale: Integer read FPhysicalScale write FPhysicalScale;
    property PhysicalSize: Integer read FPhysicalSize write FPhysicalSize;
    property PhysicalName: string read FPhysicalName write FPhysicalName;
    property PhysicalType: string read FPhysicalType write FPhysicalType;
    property MatchType: TMatchType read FMatchType write SetMatchType;
    property JoinType: TJoinType read FJoinType write FJoinType default jtInner;
    property DefaultValueBuiltIn: Boolean read FDefaultValueBuiltIn write FDefaultValueBuiltIn default True;
    property ConnName: string read GetConnName;
    property FullPhysicalName: string read GetFullPhysicalName;
    property IsOrderBy: Boolean read GetIsOrderBy;
    property IsNull: Boolean read GetIsNull;
    property IsPrimaryKey: Boolean read GetIsPrimaryKey write SetIsPrimaryKey;
    property PrimaryKeyOrder: Integer read GetPrimaryKeyOrder;
    property Modified: Boolean read GetModified;
    property AsString: string read GetAsString write SetAsString;
    property ToString: string read GetAsString write SetAsString;
    property ToWideString: WideString read GetAsWideString write SetAsWideString;
  end;

  { ---- numbers ---- }

  TNumericF = class(TMetaField)
  protected
    function GetTypedDefault: Extended;
    procedure SetTypedDefault(const Value: Extended);
    function ClampDefault(const Value: Extended): Extended; virtual;
    function GetAsString: string; override;
  published
    property AsDouble: Double read GetAsFloat write SetAsFloat;
    property AsFloat: Double read GetAsFloat write SetAsFloat;
    property AsExtended: Extended read GetAsExtended write SetAsExtended;
    property AsInt16: SmallInt read GetAsInt16 write SetAsInt16;
    property AsInt32: Integer read GetAsInt32 write SetAsInt32;
    property AsInt64: Int64 read GetAsInt64 write SetAsInt64;
    property AsSingle: Single read GetAsSingle write SetAsSingle;
    property DefaultValue: Extended read GetTypedDefault write SetTypedDefault;
  end;

  TIntegerF = class(TNumericF)
  protected
    function ClampDefault(const Value: Extended): Extended; override;
    { A number outside Min..Max raises ERangeError: it is never stored as another number. }
    procedure StoreValue(const Value: Variant); override;
  public
    class function Max: Extended; virtual; abstract;
    class function Min: Extended; virtual; abstract;
  end;

  TByteF = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Byte read GetAsByte write SetAsByte;
    property AsBoolean: Boolean read GetAsBoolean write SetAsBoolean;
  end;

  TWordF = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Word read GetAsWord write SetAsWord;
  end;

  TLongWordF = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: LongWord read GetAsLongWord write SetAsLongWord;
  end;

  TInt8F = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: ShortInt read GetAsInt8 write SetAsInt8;
  end;

  TInt16F = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: SmallInt read GetAsInt16 write SetAsInt16;
  end;

  TInt32F = class(TIntegerF)
  private
    function GetAsInteger64: Int64;
    procedure SetAsInteger64(const Value: Int64);
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Integer read GetAsInt32 write SetAsInt32;
    property AsInteger: Int64 read GetAsInteger64 write SetAsInteger64;
  end;

  TInt64F = class(TIntegerF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Int64 read GetAsInt64 write SetAsInt64;
  end;

  { Floating-point defaults are clamped to -Max..Max: Min is the smallest positive value of the
    type, not a lower bound. }
  TFloatF = class(TNumericF)
  protected
    function ClampDefault(const Value: Extended): Extended; override;
  public
    class function Max: Extended; virtual;
    class function Min: Extended; virtual;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Double read GetAsFloat write SetAsFloat;
  end;

  TDoubleF = class(TFloatF);

  TSingleF = class(TFloatF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Single read GetAsSingle write SetAsSingle;
  end;

  TExtendedF = class(TFloatF)
  public
    class function Max: Extended; override;
    class function Min: Extended; override;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Extended read GetAsExtended write SetAsExtended;
  end;

  TCurrencyF = class(TNumericF)
  protected
    function ClampDefault(const Value: Extended): Extended; override;
  public
    class function Max: Extended;
    class function Min: Extended;
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: Currency read GetAsCurrency write SetAsCurrency;
  end;

  { ---- other kinds ---- }

  TBoolF = class(TMetaField)
  protected
    function DoGetDefaultValue: Variant; override;
    function GetAsString: string; override;
    procedure SetAsString(const Value: string); override;
    function GetAsByteValue: Byte;
  public
    function DelphiDataType: TDelphiDataType; override;
    function GetAsStr: string; override;
    function GetAsChineseBool: WideString; virtual;
    function GetAsChineseYesNo: WideString; virtual;
    class function StrToBoolean(const S: string): Boolean;
    class function BooleanToStr(B: Boolean): string;
  published
    property Value: Boolean read GetAsBoolean write SetAsBoolean;
    property AsByte: Byte read GetAsByteValue;
    property ToByte: Byte read GetAsByteValue;
    property AsChineseBool: WideString read GetAsChineseBool;
    property AsChineseYesNo: WideString read GetAsChineseYesNo;
    property AsString: string read GetAsString;
  end;

  TStringF = class(TMetaField)
  protected
    function DoGetDefaultValue: Variant; override;
    function DoCheckValid(var ErrorInfo: string): Boolean; override;
    procedure SetValue(const Value: Variant); override;
    function GetHashCode32: Integer;
  public
    function DelphiDataType: TDelphiDataType; override;
    function GetAsStr: string; override;
    class function StrToHashCode(const S: string): Integer;
  published
    property Value: string read GetAsString write SetAsString;
    property AsWideString: WideString read GetAsWideString write SetAsWideString;
    property HashCode: Integer read GetHashCode32;
  end;

  TTextF = class(TStringF);

  TBinaryF = class(TMetaField)
  protected
    function DoGetDefaultValue: Variant; override;
    procedure SetIsLookupKey(Value: Boolean); override;
    procedure SetIsLookupValue(Value: Boolean); override;
    procedure SetValue(const Value: Variant); override;
    function GetAsString: string; override;
    procedure SetAsString(const Value: string); override;
    function GetSize: Integer;
  public
    function DelphiDataType: TDelphiDataType; override;
    { Bytes as "0x" and two upper-case hexadecimal digits each. }
    class function BytesToHexText(const Bytes: string): string;
    { The bytes of hexadecimal text (an optional "0x" first); False when it is not hexadecimal. }
    class function HexTextToBytes(const Text: string; var Bytes: string): Boolean;
  published
    property Size: Integer read GetSize;
  end;

  TBlobF = class(TMetaField)
  private
    FStream: TMemoryStream;
    FOriginalStream: TMemoryStream;
    function GetPosition: Int64;
    procedure SetPosition(const Value: Int64);
    function GetSize: Int64;
    procedure SetSize(const Value: Int64);
    function GetSameRate: Boolean;
    procedure SetAsMemoryStream(Value: TMemoryStream);
  protected
    procedure SetAscending(Value: Boolean); override;
    procedure SetIsLookupKey(Value: Boolean); override;
    procedure SetIsLookupValue(Value: Boolean); override;
    function GetIsNull: Boolean; override;
    function GetValue: Variant; override;
    procedure SetValue(const Value: Variant); override;
    procedure StoreValue(const Value: Variant); override;
    function GetAsString: string; override;
    procedure SetAsString(const Value: string); override;
    procedure DoClearValue(bSetToDefault: Boolean); override;
    function DoGetDefaultValue: Variant; override;
  public
    constructor Create(AOwner: TPersistentObject); override;
    destructor Destroy; override;
    function DelphiDataType: TDelphiDataType; override;
    function GetAsStr: string; override;
    procedure SetOriginalValue; override;
    procedure Undo; override;
    { The content as raw bytes. }
    function Bytes: string;
    procedure LoadBytes(const Value: string);
  published
    property AsMemoryStream: TMemoryStream read FStream write SetAsMemoryStream;
    property MemoryStream: TMemoryStream read FStream;
    property OriginalStream: TMemoryStream read FOriginalStream;
    property SameRate: Boolean read GetSameRate;
    property VerifySame: Boolean read GetSameRate;
    property Position: Int64 read GetPosition write SetPosition;
    property Size: Int64 read GetSize write SetSize;
  end;

  TDateTimeF = class(TMetaField)
  protected
    function DoGetDefaultValue: Variant; override;
    function GetAsString: string; override;
  public
    function DelphiDataType: TDelphiDataType; override;
    function GetAsDate: TDate; virtual;
    function GetAsTime: TTime; virtual;
    procedure SetAsDate(const Value: TDate); virtual;
    procedure SetAsTime(const Value: TTime); virtual;
  published
    property Value: TDateTime read GetAsDateTime write SetAsDateTime;
    property AsDateTime: TDateTime read GetAsDateTime write SetAsDateTime;
    property AsDate: TDate read GetAsDate;
    property AsTime: TTime read GetAsTime;
  end;

  TDateF = class(TDateTimeF)
  protected
    function DoGetDefaultValue: Variant; override;
  public
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: TDate read GetAsDate write SetAsDate;
    property AsDate: TDate read GetAsDate write SetAsDate;
  end;

  TTimeF = class(TDateTimeF)
  protected
    function DoGetDefaultValue: Variant; override;
  public
    function DelphiDataType: TDelphiDataType; override;
  published
    property Value: TTime read GetAsTime write SetAsTime;
    property AsTime: TTime read GetAsTime write SetAsTime;
  end;

  { ---- lists ---- }

  TMetaFieldList = class(TObjectList)
  private
    FCursor: Integer;
    function GetItem(Index: Integer): TMetaField;
    procedure SetItem(Index: Integer; AField: TMetaField);
  public
    function Add(AField: TMetaField): Integer;
    function Extract(AField: TMetaField): TMetaField;
    function Find(const AName: string): TMetaField;
    function First: TMetaField;
    function IndexOf(AField: TMetaField): Integer;
    procedure Insert(Index: Integer; AField: TMetaField);
    function Last: TMetaField;
    function Next: TMetaField;
    function Prior: TMetaField;
    function Remove(AField: TMetaField): Integer;
    property Items[Index: Integer]: TMetaField read GetItem write SetItem; default;
  end;

  TLookupEntry = class(TObject)
  public
    Key: Variant;
    Value: Variant;
  end;

  TLookupList = class(TObject)
  private
    FItems: TObjectList;
    FCaseSensitive: Boolean;
    function KeyMatches(const A, B: Variant): Boolean;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Add(const AKey, AValue: Variant);
    procedure Clear;
    procedure Delete(const AKey: Variant);
    function GetCount: Integer;
    function IndexOfKey(const AKey: Variant): Integer;
    function IndexOfValue(const AValue: Variant): Integer;
    function KeyOfIndex(Index: Integer): Variant;
    function KeyOfValue(const AValue: Variant): Variant;
    procedure Modify(const AKey, AValue: Variant);
    function ValueOfIndex(Index: Integer): Variant;
    function ValueOfKey(const AKey: Variant): Variant;
    property Count: Integer read GetCount;
    property CaseSensitive: Boolean read FCaseSensitive write FCaseSensitive;
  end;

  { Runs the database side of load, save and delete for persistent objects. The criteria layer
    installs one in gPersistentCriteriaRunner; each call returns its success and leaves the reason
    of a failure in ErrorText. }
  TPersistentCriteriaRunner = class(TObject)
  public
    { Loads the first matching row into the visible, not lazy members; Count is the number of
      matching rows. }
    function Retrieve(AObject: TPersistentObject; var Count: Integer;
      var ErrorText: string): Boolean; virtual; abstract;
    { Loads AFields of the object's current row (found by its key). }
    function RetrieveFields(AObject: TPersistentObject; const AFields: TMetaFieldArray;
      var ErrorText: string): Boolean; virtual; abstract;
    function Insert(AObject: TPersistentObject; var RecordsAffected: Integer;
      var ErrorText: string): Boolean; virtual; abstract;
    function Update(AObject: TPersistentObject; var RecordsAffected: Integer;
      var ErrorText: string): Boolean; virtual; abstract;
    { AExtraWhere, when not empty, is added to the conditions ("1=1" clears the table). }
    function Delete(AObject: TPersistentObject; const AExtraWhere: string;
      var RecordsAffected: Integer; var ErrorText: string): Boolean; virtual; abstract;
    function FillDataSet(AObject: TPersistentObject; ADataSet: TDataSet;
      var ErrorText: string): Boolean; virtual; abstract;
    { Creates a data set holding the matching rows; the caller frees it. }
    function OpenDataSet(AObject: TPersistentObject; var ErrorText: string): TDataSet; virtual; abstract;
    function ReflectPhysicalSize(AObject: TPersistentObject; var ErrorText: string): Boolean; virtual; abstract;
    { The next key number for a physical column name; <= 0 when none could be drawn. }
    function NextOID(AObject: TPersistentObject; const APhysicalName: string): Int64; virtual; abstract;
  end;

  TPersistentObject = class(TPersistent)
  private
    FOnAfterCancel: TPersistentObjectNotifyEvent;
    FOnBeforeCancel: TPersistentObjectNotifyEvent;
    FBizName: string;
    FConnName: string;
    FLastError: string;
    FMembers: TMetaFieldList;
    FOnAfterDelete: TAfterDeleteEvent;
    FOnAfterSave: TAfterSaveEvent;
    FOnBeforeDelete: TBeforeDeleteEvent;
    FOnBeforeSave: TBeforeSaveEvent;
    FOnCheckValidError: TCheckValidErrorEvent;
    FOnPersistentObjectStateChanged: TPersistentObjectStateChangedEvent;
    FRelationObjects: TList;
    FState: TPersistentObjectState;
    FTableName: string;
    FPersistOptions: TPersistOptions;
    FSorted: Boolean;
    FSetFalseAfterSort: Boolean;
    FOnFillPersistentObjectListEvent: TCreatePersistentObjectEvent;
    FWhereSqls: TStringList;
    procedure SetConnName(const Value: string);
    procedure SetTableName(const Value: string);
    function GetMemberCount: Integer;
    function GetOrderByCount: Integer;
    function GetRelationPersistentObjectCount: Integer;
    function GetWhereSqlCount: Integer;
    function GetCustomerWhereSql: string;
    function GetAllMemberVisible: Boolean;
    procedure SetAllMemberVisible(Value: Boolean);
    function GetPrimaryKeyCount: Integer;
    function GetLazyloadCount: Integer;
    function GetMemberVisibleCount: Integer;
    procedure MemberChanged;
    procedure FireStateChanged;
    function Runner: TPersistentCriteriaRunner;
    function KeyName(AMember: TMetaField): string;
  protected
    FPrimaryKeyMembers: TMetaFieldList;
    procedure DoAfterCancel; virtual;
    procedure DoBeforeCancel; virtual;
    function DoCheckValid(var ErrorInfo: string): Boolean; virtual;
    procedure DoClearMemberValues(bSetToDefault: Boolean); virtual;
  public
    constructor Create; virtual;
    destructor Destroy; override;
    function EqualTo(APersistentObject: TPersistentObject): Boolean; virtual;
    procedure UndoMembers; virtual;
    procedure ResetPhysicalOrder(AFrom: Integer); virtual;
    function AddMember(AMember: TMetaField): Integer; virtual;
    procedure InsertMember(Index: Integer; AMember: TMetaField); virtual;
    function AddRelationPersistentObject(AObject: TPersistentObject): Integer; virtual;
    function CheckValid(var ErrorInfo: string): Boolean; virtual;
    procedure ClearMemberValues(bSetToDefault: Boolean = False); virtual;
    procedure ClearRelationPersistentObject; virtual;
    procedure ClearRelationPersistentObjectValues(bSetToDefault: Boolean = False); virtual;
    function Clone(OnlyStructure: Boolean = False): TPersistentObject; virtual; abstract;
    procedure CloneAllMembers(var ADest: TPersistentObject); virtual;
    procedure CloneMember(ADest, ASource: TMetaField); virtual;
    function Delete(var RecordsAffected: Integer): Boolean; overload; virtual;
    function Delete: Boolean; overload; virtual;
    function Clear(var RecordsAffected: Integer): Boolean; overload; virtual;
    function Clear: Boolean; overload; virtual;
    function FillDataSet(ADataSet: TDataSet; AFields: TMetaFieldArray): Boolean; overload; virtual;
    function FillDataSet(ADataSet: TDataSet; const AFields: array of TMetaField): Boolean; overload; virtual;
    function FillDataSetWithParam(ADataSet: TDataSet): Boolean; virtual;
    { The rows whose set members match, as generated forms fill their grids. }
    function FillDataSet(ADataSet: TDataSet): Boolean; overload; virtual;
    function FillPersistentObjectList(var AList: TPersistentObjectList; AFields: TMetaFieldArray;
      ACount: Integer = 0): Boolean; overload; virtual;
    function FillPersistentObjectList(var AList: TPersistentObjectList;
      const AFields: array of TMetaField; ACount: Integer = 0): Boolean; overload; virtual;
    function GetMemberByBizName(const ABizName: string): TMetaField; virtual;
    function GetMemberByPhysicalName(const APhysicalName: string): TMetaField; virtual;
    function GetMemberByIndex(Index: Integer): TMetaField; virtual;
    function GetMemberByName(const AName: string): TMetaField; virtual;
    function LoadData(AFields: TMetaFieldArray; bLoadByKey: Boolean): Integer; overload; virtual;
    function LoadData(const AFields: array of TMetaField): Integer; overload; virtual;
    function LoadData(AWhereFields, ALoadFields: TMetaFieldArray): Integer; overload; virtual;
    function LoadData(const AWhereFields, ALoadFields: array of TMetaField): Integer; overload; virtual;
    function LoadData(const AFields: array of TMetaField; bLoadByKey: Boolean): Integer; overload; virtual;
    function New: Boolean; virtual;
    procedure RemoveMember(Index: Integer); overload; virtual;
    procedure RemoveMember(AMember: TMetaField); overload; virtual;
    function ExtractMember(AMember: TMetaField): TMetaField; virtual;
    procedure RemoveRelationPersistentObject(Index: Integer); overload; virtual;
    procedure RemoveRelationPersistentObject(AObject: TPersistentObject); overload; virtual;
    function Retrieve(bAllFields: Boolean = False): Boolean; virtual;
    function ReflectPhysicalSize: Boolean; virtual;
    function Save(var RecordsAffected: Integer): Boolean; overload; virtual;
    function Save: Boolean; overload; virtual;
    procedure SaveToFile(const AFileName: string; AIndex: Integer = 0); virtual;
    procedure LoadFromFile(const AFileName: string; AIndex: Integer = 0); virtual;
    procedure SaveToStream(AStream: TStream; AIndex: Integer = 0); virtual;
    procedure LoadFromStream(AStream: TStream; AIndex: Integer = 0); virtual;
    function DeleteWhereSql(const ASql: string): Integer; overload; virtual;
    function DeleteWhereSql(AIndex: Integer): Integer; overload; virtual;
    { Restores the values as last loaded or saved and fires the cancel events. }
    procedure Cancel;
    function Inserted: Boolean;
    function MemberIndexOf(AMember: TMetaField): Integer;
    function MemberIn(AMember: TMetaField): Boolean;
    function GetMembers: TMetaFieldArray;
    function GetPKMembers: TMetaFieldArray;
    function AllMemberToArray: TMetaFieldArray;
    function HasPrimaryKey: Boolean;
    function Modified: Boolean;
    function AddWhereSql(const ASql: string): Integer;
    procedure ClearWhereSql;
    function GetLastError(bClear: Boolean = False): string;
    procedure ClearLastError;
    function RepairName(const AName: string): string;
    procedure SetLoadedState;
    { Internal: used by the criteria layer and the statement builders. }
    procedure SetState(AState: TPersistentObjectState);
    function WhereSql(Index: Integer): string;
    property Members[Index: Integer]: TMetaField read GetMemberByIndex;
    property PrimaryKeyMembers: TMetaFieldList read FPrimaryKeyMembers;
    property LastErrorText: string read FLastError write FLastError;
  published
    property OnAfterCancel: TPersistentObjectNotifyEvent read FOnAfterCancel write FOnAfterCancel;
    property OnBeforeCancel: TPersistentObjectNotifyEvent read FOnBeforeCancel write FOnBeforeCancel;
    property BizName: string read FBizName write FBizName;
    property ConnName: string read FConnName write SetConnName;
    property LastError: string read FLastError;
    property OnAfterDelete: TAfterDeleteEvent read FOnAfterDelete write FOnAfterDelete;
    property OnAfterSave: TAfterSaveEvent read FOnAfterSave write FOnAfterSave;
    property OnBeforeDelete: TBeforeDeleteEvent read FOnBeforeDelete write FOnBeforeDelete;
    property OnBeforeSave: TBeforeSaveEvent read FOnBeforeSave write FOnBeforeSave;
    property OnCheckValidError: TCheckValidErrorEvent read FOnCheckValidError write FOnCheckValidError;
    property OnPersistentObjectStateChanged: TPersistentObjectStateChangedEvent read FOnPersistentObjectStateChanged write FOnPersistentObjectStateChanged;
    property State: TPersistentObjectState read FState;
    property TableName: string read FTableName write SetTableName;
    property PersistOptions: TPersistOptions read FPersistOptions write FPersistOptions;
    property Sorted: Boolean read FSorted write FSorted default False;
    property SetFalseAfterSort: Boolean read FSetFalseAfterSort write FSetFalseAfterSort default True;
    property OnFillPersistentObjectListEvent: TCreatePersistentObjectEvent read FOnFillPersistentObjectListEvent write FOnFillPersistentObjectListEvent;
    property MemberCount: Integer read GetMemberCount;
    property OrderByCount: Integer read GetOrderByCount;
    property RelationPersistentObjectCount: Integer read GetRelationPersistentObjectCount;
    property WhereSqlCount: Integer read GetWhereSqlCount;
    property CustomerWhereSql: string read GetCustomerWhereSql;
    property AllMemberVisible: Boolean read GetAllMemberVisible write SetAllMemberVisible;
    property PrimaryKeyCount: Integer read GetPrimaryKeyCount;
    property LazyloadCount: Integer read GetLazyloadCount;
    property MemberVisibleCount: Integer read GetMemberVisibleCount;
  end;

  TLookupPersistentObject = class(TPersistentObject)
  private
    FFillDelimiter: string;
    FKeyWidth: Integer;
    FValueWidth: Integer;
    FLookupList: TLookupList;
    function GetCaseSensitive: Boolean;
    procedure SetCaseSensitive(Value: Boolean);
    function GetLookupList: TLookupList;
    function LookupKeyMember: TMetaField;
    function LookupValueMember: TMetaField;
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure: Boolean = False): TPersistentObject; override;
    function Delete(var RecordsAffected: Integer): Boolean; override;
    function Save(var RecordsAffected: Integer): Boolean; override;
    function IndexOfKey(const AKey: Variant): Integer;
    function IndexOfValue(const AValue: Variant): Integer;
    function KeyOfIndex(Index: Integer): Variant;
    function KeyOfValue(const AValue: Variant): Variant;
    function ValueOfIndex(Index: Integer): Variant;
    function ValueOfKey(const AKey: Variant): Variant;
    { Text forms for list controls: the key of a value and the value of a key; empty when the
      list holds no such entry. }
    function KeyOf(const AValue: Variant): string;
    function ValueOf(const AKey: Variant): string;
    { Lists the lookup values in AStrings (refreshing the lookup list first when it is empty). }
    procedure FillStrings(AStrings: TStrings); overload;
    { Refreshes the lookup list from the rows matching AWhere, taking the key and value from the
      named members (the flagged lookup members when blank), then lists the values. }
    procedure FillStrings(AStrings: TStrings; const AKeyName, AValueName, AWhere: string); overload;
    procedure ClearLookupKey;
    procedure ClearLookupValue;
    function RefreshLookupList: Boolean; overload;
    function RefreshLookupList(const AKeyName, AValueName, AWhere: string): Boolean; overload;
  published
    property FillDelimiter: string read FFillDelimiter write FFillDelimiter;
    property KeyWidth: Integer read FKeyWidth write FKeyWidth default 10;
    property ValueWidth: Integer read FValueWidth write FValueWidth default 10;
    property LookupList: TLookupList read GetLookupList;
    property CaseSensitive: Boolean read GetCaseSensitive write SetCaseSensitive;
  end;

  TPersistentObjectList = class(TObjectList)
  private
    FCursor: Integer;
  public
    constructor Create; overload;
    function Add(AObject: TPersistentObject): Integer; virtual;
    function CurrentItem: TPersistentObject; virtual;
    { Deletes from the last item to the first, removing each deleted item; stops at the first
      failure. Count is the number deleted; the result tells whether all were. }
    function DeleteAllPersistentObject(var Count: Integer): Boolean; virtual;
    function Extract(AObject: TPersistentObject): TPersistentObject; virtual;
    function First: TPersistentObject; virtual;
    function IndexOf(AObject: TPersistentObject): Integer; virtual;
    procedure Insert(Index: Integer; AObject: TPersistentObject); virtual;
    function Last: TPersistentObject; virtual;
    function Next: TPersistentObject; virtual;
    function Prior: TPersistentObject; virtual;
    function Remove(AObject: TPersistentObject): Integer; virtual;
    function Retrieve: Integer; virtual;
    function Save(var Count: Integer): Boolean; virtual;
    function GetItem(Index: Integer): TPersistentObject;
    procedure SetItem(Index: Integer; AObject: TPersistentObject);
    property Items[Index: Integer]: TPersistentObject read GetItem write SetItem; default;
  end;

const
  ChineseBoolArray: array[Boolean] of string = ('假', '真');
  ChineseYesNoArray: array[Boolean] of string = ('否', '是');
  cnstDefaultDateTime = 18172.0; { 1949-10-01 00:00:00 }
  cnstMetaFieldClasses: array[0..20] of TMetaFieldClass = (
    TMetaField, TBoolF, TByteF, TWordF, TLongWordF, TInt8F, TInt16F, TInt32F, TInt64F,
    TFloatF, TSingleF, TDoubleF, TExtendedF, TCurrencyF, TDateTimeF, TDateF, TTimeF,
    TBinaryF, TBlobF, TStringF, TTextF);

var
  gPersistentCriteriaRunner: TPersistentCriteriaRunner = nil;

procedure FillPersistentObjectClassList(AList: TStrings);
procedure FillMetaFieldList(AList: TStrings);
procedure FillFalseTrueList(AList: TStrings);


implementation

{ uPersistentCriteria installs its criteria runner when it starts; naming it here links it into
  every program that uses persistent objects, so entity units need not name it themselves. }
uses
  uStatementCriteria, uPersistentCriteria;

const
  SValueEmpty = '%s 的值不能为空.';
  SValueOutOfRange = '%s 的值 %s 超出范围 (%s..%s).';
  SAutoIncAssign = '自增属性不能赋值.';
  SObjectDeleted = '对象已被删除.';
  SDataMissing = '数据不存在或已被删除.';
  SUnknownError = '未知错误.';
  SNoOwner = '缺少对象所有者.';
  SNotLookupKey = '此属性不能设置为查询键属性.';
  SNotLookupValue = '此属性不能设置为查询值属性.';
  SNotSortable = '此属性不能设置为排序属性.';
  SNoRunner = 'No criteria layer is installed to reach the database.';
  SNoObjectFactory = 'OnFillPersistentObjectListEvent gave no object to fill.';

function IsBlank(const V: Variant): Boolean;
begin
  Result := VarIsEmpty(V) or VarIsNull(V);
end;

function VarToExtended(const V: Variant): Extended;
begin
  if IsBlank(V) then
    Result := 0
  else
    Result := V;
end;

{ False when the value is no number. }
function TryVarToExtended(const V: Variant; var N: Extended): Boolean;
begin
  Result := True;
  try
    N := V;
  except
    Result := False;
  end;
end;

function VarToInt64(const V: Variant): Int64;
begin
  if IsBlank(V) then
    Result := 0
  else if VarType(V) in [varSingle, varDouble, varCurrency] then
    Result := Round(Extended(V))
  else
    Result := V;
end;

{ ---- free functions ---- }

procedure FillPersistentObjectClassList(AList: TStrings);
begin
  AList.Add('TPersistentObject');
  AList.Add('TLookupPersistentObject');
end;

procedure FillMetaFieldList(AList: TStrings);
var
  I: Integer;
begin
  for I := 1 to High(cnstMetaFieldClasses) do
    AList.Add(cnstMetaFieldClasses[I].ClassName);
end;

procedure FillFalseTrueList(AList: TStrings);
begin
  AList.Add('False');
  AList.Add('True');
end;

{ ---- TMetaField ---- }

constructor TMetaField.Create(AOwner: TPersistentObject);
begin
  inherited Create;
  FOrderByIndex := -1;
  FVisible := True;
  FAscending := True;
  FDefaultValueBuiltIn := True;
  FIsNullable := True;
  FAllowSetAsIndex := True;
  FPrimaryKeyCreateWay := CreateByCustomer;
  FJoinType := jtInner;
  FState := mfsNew;
  if AOwner <> nil then
    AOwner.AddMember(Self);
end;

destructor TMetaField.Destroy;
begin
  FChildRelationList.Free;
  FFatherRelationList.Free;
  inherited Destroy;
end;

function TMetaField.GetChildRelationList: TMetaFieldList;
begin
  if FChildRelationList = nil then
    FChildRelationList := TMetaFieldList.Create(False);
  Result := FChildRelationList;
end;

function TMetaField.GetFatherRelationList: TMetaFieldList;
begin
  if FFatherRelationList = nil then
    FFatherRelationList := TMetaFieldList.Create(False);
  Result := FFatherRelationList;
end;

function TMetaField.GetChildRelationCount: Integer;
begin
  if FChildRelationList = nil then
    Result := 0
  else
    Result := FChildRelationList.Count;
end;

function TMetaField.GetFatherRelationCount: Integer;
begin
  if FFatherRelationList = nil then
    Result := 0
  else
    Result := FFatherRelationList.Count;
end;

procedure TMetaField.RegChildRelation(AMetaField: TMetaField);
begin
  if ChildRelationList.IndexOf(AMetaField) < 0 then
    ChildRelationList.Add(AMetaField);
end;

procedure TMetaField.RegFatherRelation(AMetaField: TMetaField);
begin
  if FatherRelationList.IndexOf(AMetaField) < 0 then
    FatherRelationList.Add(AMetaField);
end;

procedure TMetaField.UnregChildRelation(AMetaField: TMetaField);
begin
  if FChildRelationList <> nil then
    FChildRelationList.Remove(AMetaField);
end;

procedure TMetaField.UnregFatherRelation(AMetaField: TMetaField);
begin
  if FFatherRelationList <> nil then
    FFatherRelationList.Remove(AMetaField);
end;

function TMetaField.GetChildRelation(Index: Integer): TMetaField;
begin
  if (Index >= 0) and (Index < ChildRelationCount) then
    Result := FChildRelationList[Index]
  else
    Result := nil;
end;

function TMetaField.GetFatherRelation(Index: Integer): TMetaField;
begin
  if (Index >= 0) and (Index < FatherRelationCount) then
    Result := FFatherRelationList[Index]
  else
    Result := nil;
end;

function TMetaField.HasChildRelation: Boolean;
begin
  Result := ChildRelationCount > 0;
end;

function TMetaField.HasFatherRelation: Boolean;
begin
  Result := FatherRelationCount > 0;
end;

function TMetaField.HasRelation: Boolean;
begin
  Result := HasChildRelation or HasFatherRelation;
end;

function TMetaField.GetIsPrimaryKey: Boolean;
begin
  Result := (FOwner <> nil) and (FOwner.FPrimaryKeyMembers.IndexOf(Self) >= 0);
end;

procedure TMetaField.SetIsPrimaryKey(Value: Boolean);
begin
  if FOwner = nil then
    raise Exception.Create(SNoOwner);
  if Value then
  begin
    if FOwner.FPrimaryKeyMembers.IndexOf(Self) < 0 then
      FOwner.FPrimaryKeyMembers.Add(Self);
    FIsNullable := False;
  end
  else
    FOwner.FPrimaryKeyMembers.Remove(Self);
end;

function TMetaField.GetPrimaryKeyOrder: Integer;
begin
  if FOwner = nil then
    Result := -1
  else
    Result := FOwner.FPrimaryKeyMembers.IndexOf(Self);
end;

function TMetaField.GetModified: Boolean;
begin
  Result := FState = mfsModified;
end;

procedure TMetaField.SetIsForeignKey(Value: Boolean);
begin
  FIsForeignKey := Value;
  if Value then
    FIsNullable := False;
end;

procedure TMetaField.SetIsAutoIncrement(Value: Boolean);
begin
  if Value and not (Self is TIntegerF) then
    Exit;
  FIsAutoIncrement := Value;
end;

procedure TMetaField.SetPrimaryKeyCreateWay(Value: TPrimaryKeyCreateWay);
begin
  FPrimaryKeyCreateWay := Value;
end;

procedure TMetaField.SetAliasName(const Value: string);
begin
  if FOwner <> nil then
    FAliasName := FOwner.RepairName(Value)
  else
    FAliasName := Value;
end;

procedure TMetaField.SetAscending(Value: Boolean);
begin
  FAscending := Value;
  if FOrderByIndex = -1 then
  begin
    if FOwner <> nil then
    begin
      FOrderByIndex := FOwner.OrderByCount;
      FOwner.Sorted := True;
    end
    else
      FOrderByIndex := 0;
  end;
end;

procedure TMetaField.SetIsLookupKey(Value: Boolean);
begin
  FIsLookupKey := Value;
end;

procedure TMetaField.SetIsLookupValue(Value: Boolean);
begin
  FIsLookupValue := Value;
end;

procedure TMetaField.SetMatchType(Value: TMatchType);
begin
  if Self is TStringF then
    FMatchType := Value;
end;

function TMetaField.GetIsOrderBy: Boolean;
begin
  Result := FOrderByIndex >= 0;
end;

function TMetaField.DoCheckValid(var ErrorInfo: string): Boolean;
begin
  Result := True;
  if IsNull then
  begin
    if (FPrimaryKeyCreateWay <> CreateByCustomer) or FIsNullable or not IsBlank(FDefaultValue) or
      FPhysicalDefaultExist or FIsAutoIncrement or FIsLazyLoad then
      Exit;
    ErrorInfo := Format(SValueEmpty, [FBizName]);
    Result := False;
  end
  else if FIsAutoIncrement and Modified then
  begin
    ErrorInfo := SAutoIncAssign;
    Result := False;
  end;
end;

procedure TMetaField.DoClearValue(bSetToDefault: Boolean);
begin
  { A key the database or New gives out has no default: cleared, it is empty, so that the next
    New draws a fresh key instead of saving the built-in 0 as one. }
  if bSetToDefault and not (IsPrimaryKey and (IsAutoIncrement or IsGUID or
    (FPrimaryKeyCreateWay in [CreateByOID, CreateToGuid]))) then
    StoreValue(GetDefaultValue)
  else
    StoreValue(Unassigned);
end;

function TMetaField.GetFullPhysicalName: string;
var
  Signs: TSignClass;
begin
  if FOwner = nil then
    Result := FPhysicalName
  else if FOwner.TableName <> '' then
    Result := FOwner.RepairName(FPhysicalName)
  else
  begin
    Signs := TSignClassFactory.CreateSignClass(FOwner.ConnName);
    try
      Result := FTableName + Signs.GetFieldLimitSign + FOwner.RepairName(FPhysicalName);
    finally
      Signs.Free;
    end;
  end;
end;

function TMetaField.GetAsBoolean: Boolean;
var
  V: Variant;
begin
  V := GetValue;
  if IsBlank(V) then
    Result := False
  else
    Result := V;
end;

function TMetaField.GetAsCurrency: Currency;
begin
  Result := VarToExtended(GetValue);
end;

function TMetaField.GetAsDateTime: TDateTime;
var
  V: Variant;
begin
  V := GetValue;
  if IsBlank(V) then
    Result := 0
  else
    Result := VarToDateTime(V);
end;

function TMetaField.GetAsExtended: Extended;
begin
  Result := VarToExtended(GetValue);
end;

function TMetaField.GetAsFloat: Double;
begin
  Result := VarToExtended(GetValue);
end;

function TMetaField.GetAsByte: Byte;
begin
  Result := Byte(VarToInt64(GetValue));
end;

function TMetaField.GetAsInt8: ShortInt;
begin
  Result := ShortInt(VarToInt64(GetValue));
end;

function TMetaField.GetAsInt16: SmallInt;
begin
  Result := SmallInt(VarToInt64(GetValue));
end;

function TMetaField.GetAsInt32: Integer;
begin
  Result := Integer(VarToInt64(GetValue));
end;

function TMetaField.GetAsInt64: Int64;
begin
  Result := VarToInt64(GetValue);
end;

function TMetaField.GetAsLongWord: LongWord;
begin
  Result := LongWord(VarToInt64(GetValue));
end;

function TMetaField.GetAsSingle: Single;
begin
  Result := VarToExtended(GetValue);
end;

function TMetaField.GetAsString: string;
var
  V: Variant;
begin
  V := GetValue;
  if IsBlank(V) then
    Result := ''
  else
    Result := VarToStr(V);
end;

function TMetaField.GetAsVariant: Variant;
begin
  Result := GetValue;
end;

function TMetaField.GetAsWord: Word;
begin
  Result := Word(VarToInt64(GetValue));
end;

function TMetaField.GetAsWideString: WideString;
begin
  Result := GetAsString;
end;

function TMetaField.GetConnName: string;
begin
  if FOwner = nil then
    Result := ''
  else
    Result := FOwner.ConnName;
end;

function TMetaField.GetDisplayOrder: Integer;
begin
  Result := FOrderByIndex;
end;

function TMetaField.GetIsNull: Boolean;
begin
  Result := VarIsEmpty(FValue);
end;

function TMetaField.GetValue: Variant;
begin
  if IsBlank(FValue) and FDefaultValueBuiltIn then
    Result := GetDefaultValue
  else
    Result := FValue;
end;

function TMetaField.GetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) and FDefaultValueBuiltIn then
    Result := DoGetDefaultValue
  else
    Result := FDefaultValue;
end;

function TMetaField.DoGetDefaultValue: Variant;
begin
  { Classes without a built-in default keep the stored one. }
  Result := FDefaultValue;
end;

procedure TMetaField.SetAsBoolean(const Value: Boolean);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsByte(const Value: Byte);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsCurrency(const Value: Currency);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsDateTime(const Value: TDateTime);
begin
  SetAsVariant(VarFromDateTime(Value));
end;

procedure TMetaField.SetAsExtended(const Value: Extended);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsFloat(const Value: Double);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsInt8(const Value: ShortInt);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsInt16(const Value: SmallInt);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsInt32(const Value: Integer);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsInt64(const Value: Int64);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsSingle(const Value: Single);
begin
  SetAsVariant(Value);
end;

function TMetaField.CutToSize(const Text: string): string;
var
  I, Step: Integer;
begin
  if (FPhysicalSize <= 0) or (Length(Text) <= FPhysicalSize) then
  begin
    Result := Text;
    Exit;
  end;
  { A GB2312 character is a lead byte of $81 or more and one more byte: it stays whole or goes. }
  I := 1;
  while I <= FPhysicalSize do
  begin
    if (Ord(Text[I]) >= $81) and (I < Length(Text)) then
      Step := 2
    else
      Step := 1;
    if I + Step - 1 > FPhysicalSize then
      Break;
    Inc(I, Step);
  end;
  Result := Copy(Text, 1, I - 1);
end;

procedure TMetaField.SetAsString(const Value: string);
begin
  SetAsVariant(CutToSize(Value));
end;

procedure TMetaField.SetAsVariant(const Value: Variant);
begin
  if Assigned(FOnPropertyValueBeforeChange) then
    FOnPropertyValueBeforeChange;
  StoreValue(Value);
  if not FIsAutoIncrement then
    FState := mfsModified;
  if Assigned(FOnPropertyValueAfterChange) then
    FOnPropertyValueAfterChange;
end;

procedure TMetaField.StoreValue(const Value: Variant);
begin
  FValue := Value;
end;

procedure TMetaField.SetAsWideString(const Value: WideString);
begin
  SetAsString(Value);
end;

procedure TMetaField.SetAsWord(const Value: Word);
begin
  SetAsVariant(Value);
end;

procedure TMetaField.SetAsLongWord(const Value: LongWord);
begin
  SetAsVariant(Int64(Value));
end;

procedure TMetaField.SetBizName(const Value: string);
begin
  FBizName := Value;
end;

procedure TMetaField.SetDefaultValue(const Value: Variant);
begin
  FDefaultValue := Value;
end;

procedure TMetaField.SetDisplayOrder(const Value: Integer);
begin
  FOrderByIndex := Value;
end;

procedure TMetaField.SetIsIndex(const Value: Boolean);
var
  I: Integer;
  M: TMetaField;
begin
  if Value then
  begin
    if not (FIsIndex and (FOwner <> nil)) then
      FIndexOrder := 1;
    FIsIndex := True;
    Exit;
  end;
  if FIsIndex and (FOwner <> nil) then
    for I := 0 to FOwner.MemberCount - 1 do
    begin
      M := FOwner.Members[I];
      if (M <> Self) and M.IsIndex and (M.IndexOrder > FIndexOrder) then
        M.IndexOrder := M.IndexOrder - 1;
    end;
  FIndexOrder := 0;
  FIsIndex := False;
end;

procedure TMetaField.SetName(const Value: string);
begin
  if Value = FName then
    Exit;
  FName := Value;
  if FBizName = '' then
    FBizName := Value;
end;

procedure TMetaField.SetTableName(const Value: string);
var
  Repaired: string;
begin
  if FOwner = nil then
  begin
    FTableName := Value;
    Exit;
  end;
  Repaired := FOwner.RepairName(Value);
  if Repaired = FTableName then
    Exit;
  FTableName := Repaired;
  if not SameText(FOwner.FTableName, Repaired) then
    FOwner.FTableName := '';
end;

procedure TMetaField.SetValue(const Value: Variant);
begin
  SetAsVariant(Value);
end;

function TMetaField.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Variant;
end;

function TMetaField.ColumnAlias: string;
begin
  Result := FName;
  if Trim(Result) = '' then
    Result := FPhysicalName;
end;

function TMetaField.ValueSameTo(const AValue: Variant): Boolean;
begin
  if VarIsEmpty(FValue) or VarIsEmpty(AValue) then
    Result := VarIsEmpty(FValue) and VarIsEmpty(AValue)
  else if VarIsNull(FValue) or VarIsNull(AValue) then
    Result := VarIsNull(FValue) and VarIsNull(AValue)
  else
    try
      Result := FValue = AValue;
    except
      Result := False;
    end;
end;

function TMetaField.EqualTo(AMetaField: TMetaField): Boolean;
var
  I: Integer;
begin
  Result := (AMetaField <> nil) and (AMetaField.ClassName = ClassName) and
    AMetaField.ValueSameTo(FValue) and (AMetaField.FBizName = FBizName) and
    (AMetaField.FDescription = FDescription) and (AMetaField.FAliasName = FAliasName) and
    (AMetaField.FOrderByIndex = FOrderByIndex) and (AMetaField.FDisplayWidth = FDisplayWidth) and
    (AMetaField.FIndexOrder = FIndexOrder) and (AMetaField.FIsLazyLoad = FIsLazyLoad) and
    (AMetaField.FIsLookupKey = FIsLookupKey) and (AMetaField.FIsLookupValue = FIsLookupValue) and
    (AMetaField.FName = FName) and (AMetaField.FReadOnly = FReadOnly) and
    (AMetaField.FIsForeignKey = FIsForeignKey) and (AMetaField.FAscending = FAscending) and
    (AMetaField.FIsAutoIncrement = FIsAutoIncrement) and (AMetaField.FIsGUID = FIsGUID) and
    (AMetaField.FIsIndex = FIsIndex) and (AMetaField.FIsNullable = FIsNullable) and
    (AMetaField.FIsUniqueKey = FIsUniqueKey) and (AMetaField.FVisible = FVisible) and
    (AMetaField.FPrimaryKeyCreateWay = FPrimaryKeyCreateWay) and
    SameText(AMetaField.FTableName, FTableName) and
    (AMetaField.FPhysicalDefaultExist = FPhysicalDefaultExist) and
    (AMetaField.FPhysicalLength = FPhysicalLength) and (AMetaField.FPhysicalOrder = FPhysicalOrder) and
    (AMetaField.FPhysicalScale = FPhysicalScale) and (AMetaField.FPhysicalSize = FPhysicalSize) and
    (AMetaField.FPhysicalName = FPhysicalName) and (AMetaField.FPhysicalType = FPhysicalType) and
    (AMetaField.ChildRelationCount = ChildRelationCount) and
    (AMetaField.FatherRelationCount = FatherRelationCount);
  if not Result then
    Exit;
  Result := (VarIsEmpty(AMetaField.FDefaultValue) = VarIsEmpty(FDefaultValue)) and
    (VarIsEmpty(AMetaField.FOriginalValue) = VarIsEmpty(FOriginalValue));
  for I := 0 to ChildRelationCount - 1 do
    Result := Result and (AMetaField.GetChildRelation(I) = GetChildRelation(I));
  for I := 0 to FatherRelationCount - 1 do
    Result := Result and (AMetaField.GetFatherRelation(I) = GetFatherRelation(I));
end;

function TMetaField.GetAsStr: string;
begin
  Result := GetAsString;
end;

procedure TMetaField.SetToDefault;
begin
  StoreValue(GetDefaultValue);
end;

procedure TMetaField.Undo;
begin
  FState := mfsLoaded;
  StoreValue(FOriginalValue);
end;

procedure TMetaField.SetOriginalValue;
begin
  FOriginalValue := FValue;
  FState := mfsLoaded;
end;

procedure TMetaField.AssignOriginal(const AValue: Variant);
begin
  StoreValue(AValue);
  SetOriginalValue;
end;

procedure TMetaField.SetState(AState: TMetaFieldState);
begin
  FState := AState;
end;

function TMetaField.CheckValid(var ErrorInfo: string): Boolean;
begin
  Result := DoCheckValid(ErrorInfo);
  if Assigned(FOnCheckValid) then
    FOnCheckValid(Result, ErrorInfo);
end;

procedure TMetaField.ClearValue(bSetToDefault: Boolean);
begin
  DoClearValue(bSetToDefault);
  FState := mfsModified;
  if Assigned(FOnPropertyValueAfterChange) then
    FOnPropertyValueAfterChange;
end;

{ ---- numbers ---- }

function TNumericF.GetTypedDefault: Extended;
var
  V: Variant;
begin
  V := inherited GetDefaultValue;
  try
    Result := ClampDefault(VarToExtended(V));
  except
    Result := 0;
  end;
end;

procedure TNumericF.SetTypedDefault(const Value: Extended);
begin
  SetDefaultValue(Value);
end;

function TNumericF.ClampDefault(const Value: Extended): Extended;
begin
  Result := Value;
end;

function TNumericF.GetAsString: string;
var
  V: Variant;
begin
  V := GetValue;
  Result := '';
  if IsBlank(V) then
    Exit;
  try
    Result := Format('%.' + IntToStr(FPhysicalScale) + 'f', [Extended(V)]);
  except
    Result := '';
  end;
end;

function TIntegerF.ClampDefault(const Value: Extended): Extended;
begin
  Result := Value;
  if Result > Max then
    Result := Max;
  if Result < Min then
    Result := Min;
end;

procedure TIntegerF.StoreValue(const Value: Variant);
var
  N: Extended;
  Name: string;
begin
  { Any whole number of the variant's own kinds fits a 64-bit member. }
  if (Self is TInt64F) and (VarType(Value) in [varShortInt, varSmallint, varInteger, varInt64,
    varByte, varWord, varLongWord]) then
  begin
    inherited StoreValue(Value);
    Exit;
  end;
  if not IsBlank(Value) and TryVarToExtended(Value, N) and ((N > Max) or (N < Min)) then
  begin
    Name := BizName;
    if Name = '' then
      Name := PhysicalName;
    raise ERangeError.CreateFmt(SValueOutOfRange,
      [Name, VarToStr(Value), FloatToStr(Min), FloatToStr(Max)]);
  end;
  inherited StoreValue(Value);
end;

class function TByteF.Max: Extended; begin Result := 255; end;
class function TByteF.Min: Extended; begin Result := 0; end;
function TByteF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Byte; end;
class function TWordF.Max: Extended; begin Result := 65535; end;
class function TWordF.Min: Extended; begin Result := 0; end;
function TWordF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Word; end;
class function TLongWordF.Max: Extended; begin Result := 4294967295.0; end;
class function TLongWordF.Min: Extended; begin Result := 0; end;
function TLongWordF.DelphiDataType: TDelphiDataType; begin Result := Delphi_LongWord; end;
class function TInt8F.Max: Extended; begin Result := 127; end;
class function TInt8F.Min: Extended; begin Result := -128; end;
function TInt8F.DelphiDataType: TDelphiDataType; begin Result := Delphi_ShortInt; end;
class function TInt16F.Max: Extended; begin Result := 32767; end;
class function TInt16F.Min: Extended; begin Result := -32768; end;
function TInt16F.DelphiDataType: TDelphiDataType; begin Result := Delphi_SmallInt; end;
class function TInt32F.Max: Extended; begin Result := 2147483647.0; end;
class function TInt32F.Min: Extended; begin Result := -2147483648.0; end;
function TInt32F.DelphiDataType: TDelphiDataType; begin Result := Delphi_Integer; end;
class function TInt64F.Max: Extended; begin Result := 9223372036854775807.0; end;
class function TInt64F.Min: Extended; begin Result := -9223372036854775808.0; end;
function TInt64F.DelphiDataType: TDelphiDataType; begin Result := Delphi_Int64; end;

function TInt32F.GetAsInteger64: Int64;
begin
  Result := VarToInt64(GetValue);
end;

procedure TInt32F.SetAsInteger64(const Value: Int64);
begin
  SetAsVariant(Value);
end;

function TFloatF.ClampDefault(const Value: Extended): Extended;
begin
  Result := Value;
  if Result > Max then
    Result := Max;
  if Result < -Max then
    Result := -Max;
end;

class function TFloatF.Max: Extended; begin Result := 1.7e308; end;
class function TFloatF.Min: Extended; begin Result := 4.9e-324; end;
function TFloatF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Double; end;
class function TSingleF.Max: Extended; begin Result := 3.4e38; end;
class function TSingleF.Min: Extended; begin Result := 1.4e-45; end;
function TSingleF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Single; end;
class function TExtendedF.Max: Extended; begin Result := 1.1e4932; end;
class function TExtendedF.Min: Extended; begin Result := 3.4e-4932; end;
function TExtendedF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Extended; end;

function TCurrencyF.ClampDefault(const Value: Extended): Extended;
begin
  Result := Value;
  if Result > Max then
    Result := Max;
  if Result < Min then
    Result := Min;
end;

class function TCurrencyF.Max: Extended; begin Result := 922337203685477.5807; end;
class function TCurrencyF.Min: Extended; begin Result := -922337203685477.5807; end;
function TCurrencyF.DelphiDataType: TDelphiDataType; begin Result := Delphi_Currency; end;

{ ---- TBoolF ---- }

function TBoolF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := False
  else
    Result := FDefaultValue;
end;

function TBoolF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Boolean;
end;

function TBoolF.GetAsString: string;
begin
  Result := BooleanToStr(GetAsBoolean);
end;

procedure TBoolF.SetAsString(const Value: string);
begin
  SetAsVariant(StrToBool(Value));
end;

function TBoolF.GetAsByteValue: Byte;
begin
  Result := Ord(GetAsBoolean);
end;

function TBoolF.GetAsStr: string;
begin
  Result := IntToStr(Ord(GetAsBoolean));
end;

function TBoolF.GetAsChineseBool: WideString;
begin
  Result := ChineseBoolArray[GetAsBoolean];
end;

function TBoolF.GetAsChineseYesNo: WideString;
begin
  Result := ChineseYesNoArray[GetAsBoolean];
end;

class function TBoolF.StrToBoolean(const S: string): Boolean;
var
  L: string;
begin
  L := LowerCase(Trim(S));
  Result := (L = 'true') or (L = 'yes') or (L = 'y') or (L = '是') or (L = 't') or (L = '1');
end;

class function TBoolF.BooleanToStr(B: Boolean): string;
begin
  if B then
    Result := 'True'
  else
    Result := 'False';
end;

{ ---- TStringF ---- }

function TStringF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := ''
  else
    Result := FDefaultValue;
end;

function TStringF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_String;
end;

function TStringF.DoCheckValid(var ErrorInfo: string): Boolean;
begin
  Result := inherited DoCheckValid(ErrorInfo);
  if Result and not FIsNullable and (GetAsString = '') then
  begin
    ErrorInfo := Format(SValueEmpty, [FBizName]);
    Result := False;
  end;
end;

procedure TStringF.SetValue(const Value: Variant);
begin
  if VarIsStr(Value) then
    SetAsString(Value)
  else
    inherited SetValue(Value);
end;

function TStringF.GetAsStr: string;
begin
  Result := '''' + GetAsString + '''';
end;

class function TStringF.StrToHashCode(const S: string): Integer;
var
  I: Integer;
  H: LongWord;
begin
  H := 0;
  for I := 1 to Length(S) do
    H := LongWord(Int64(H) * 3 + Ord(S[I]));
  Result := Integer(H);
end;

function TStringF.GetHashCode32: Integer;
begin
  Result := StrToHashCode(GetAsString);
end;

{ ---- TBinaryF ---- }

class function TBinaryF.BytesToHexText(const Bytes: string): string;
var
  I: Integer;
begin
  Result := '0x';
  for I := 1 to Length(Bytes) do
    Result := Result + IntToHex(Ord(Bytes[I]), 2);
end;

class function TBinaryF.HexTextToBytes(const Text: string; var Bytes: string): Boolean;
var
  Digits: string;
  I: Integer;
begin
  Digits := Text;
  if (Length(Digits) >= 2) and (Digits[1] = '0') and (Digits[2] in ['x', 'X']) then
    Delete(Digits, 1, 2);
  Result := Length(Digits) mod 2 = 0;
  for I := 1 to Length(Digits) do
    Result := Result and (Digits[I] in ['0'..'9', 'a'..'f', 'A'..'F']);
  if not Result then
    Exit;
  SetLength(Bytes, Length(Digits) div 2);
  for I := 1 to Length(Bytes) do
    Bytes[I] := Chr(StrToInt('$' + Copy(Digits, 2 * I - 1, 2)));
end;

function TBinaryF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := '0x00'
  else
    Result := FDefaultValue;
end;

function TBinaryF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Binary;
end;

procedure TBinaryF.SetIsLookupKey(Value: Boolean);
begin
  raise Exception.Create(SNotLookupKey);
end;

procedure TBinaryF.SetIsLookupValue(Value: Boolean);
begin
  raise Exception.Create(SNotLookupValue);
end;

procedure TBinaryF.SetValue(const Value: Variant);
var
  Text, Bytes: string;
begin
  if IsBlank(Value) then
  begin
    inherited SetValue(Value);
    Exit;
  end;
  Text := VarToStr(Value);
  if (Length(Text) >= 2) and (Text[1] = '0') and (Text[2] in ['x', 'X']) and
    HexTextToBytes(Text, Bytes) then
  begin
    { "0x" and two digits per byte of the column. }
    if FPhysicalSize > 0 then
      Text := Copy(Text, 1, 2 * FPhysicalSize + 2);
    SetAsVariant(Text);
  end
  else
    SetAsVariant(BytesToHexText(CutToSize(Text)));
end;

function TBinaryF.GetAsString: string;
var
  Bytes: string;
  V: Variant;
begin
  V := GetValue;
  if IsBlank(V) then
    Result := ''
  else if HexTextToBytes(VarToStr(V), Bytes) then
    Result := Bytes
  else
    Result := VarToStr(V);
end;

procedure TBinaryF.SetAsString(const Value: string);
begin
  { The same encoding AsString reads: the bytes, cut to the column, as hexadecimal text. }
  SetAsVariant(BytesToHexText(CutToSize(Value)));
end;

function TBinaryF.GetSize: Integer;
begin
  Result := Length(GetAsString);
end;

{ ---- TBlobF ---- }

constructor TBlobF.Create(AOwner: TPersistentObject);
begin
  FStream := TMemoryStream.Create;
  FOriginalStream := TMemoryStream.Create;
  inherited Create(AOwner);
end;

destructor TBlobF.Destroy;
begin
  FStream.Free;
  FOriginalStream.Free;
  inherited Destroy;
end;

function TBlobF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Blob;
end;

procedure TBlobF.SetAscending(Value: Boolean);
begin
  raise Exception.Create(SNotSortable);
end;

procedure TBlobF.SetIsLookupKey(Value: Boolean);
begin
  raise Exception.Create(SNotLookupKey);
end;

procedure TBlobF.SetIsLookupValue(Value: Boolean);
begin
  raise Exception.Create(SNotLookupValue);
end;

function TBlobF.GetIsNull: Boolean;
begin
  Result := FStream.Size = 0;
end;

function TBlobF.Bytes: string;
begin
  SetLength(Result, FStream.Size);
  if FStream.Size > 0 then
    Move(FStream.Memory^, Result[1], FStream.Size);
end;

procedure TBlobF.LoadBytes(const Value: string);
begin
  FStream.Clear;
  if Value <> '' then
    FStream.WriteBuffer(Value[1], Length(Value));
  FStream.Position := 0;
end;

function TBlobF.GetValue: Variant;
begin
  if FStream.Size = 0 then
    Result := Unassigned
  else
    Result := GetAsString;
end;

procedure TBlobF.StoreValue(const Value: Variant);
var
  Decoded: string;
begin
  if IsBlank(Value) then
    FStream.Clear
  else if TBinaryF.HexTextToBytes(VarToStr(Value), Decoded) then
    LoadBytes(Decoded)
  else
    LoadBytes(VarToStr(Value));
end;

procedure TBlobF.SetValue(const Value: Variant);
begin
  SetAsVariant(Value);
end;

function TBlobF.GetAsString: string;
begin
  if FStream.Size = 0 then
    Result := ''
  else
    Result := TBinaryF.BytesToHexText(Bytes);
end;

procedure TBlobF.SetAsString(const Value: string);
var
  Decoded: string;
begin
  if TBinaryF.HexTextToBytes(Value, Decoded) then
  begin
    LoadBytes(Decoded);
    FState := mfsModified;
    if Assigned(FOnPropertyValueAfterChange) then
      FOnPropertyValueAfterChange;
  end;
end;

function TBlobF.GetAsStr: string;
begin
  Result := Bytes;
end;

procedure TBlobF.DoClearValue(bSetToDefault: Boolean);
begin
  FStream.Clear;
end;

function TBlobF.DoGetDefaultValue: Variant;
begin
  Result := FDefaultValue;
end;

procedure TBlobF.SetAsMemoryStream(Value: TMemoryStream);
begin
  if Value = nil then
    FStream.Clear
  else if Value <> FStream then
  begin
    FStream.Free;
    FStream := Value;
  end;
  FState := mfsModified;
  if Assigned(FOnPropertyValueAfterChange) then
    FOnPropertyValueAfterChange;
end;

procedure TBlobF.SetOriginalValue;
begin
  FOriginalStream.Clear;
  FOriginalStream.LoadFromStream(FStream);
  FStream.Position := 0;
  FState := mfsLoaded;
end;

procedure TBlobF.Undo;
begin
  if FState <> mfsModified then
    Exit;
  FStream.Clear;
  FStream.LoadFromStream(FOriginalStream);
  FStream.Position := 0;
  FState := mfsLoaded;
end;

function TBlobF.GetSameRate: Boolean;
begin
  Result := (FStream.Size = FOriginalStream.Size) and
    ((FStream.Size = 0) or CompareMem(FStream.Memory, FOriginalStream.Memory, FStream.Size));
end;

function TBlobF.GetPosition: Int64;
begin
  Result := FStream.Position;
end;

procedure TBlobF.SetPosition(const Value: Int64);
begin
  FStream.Position := Value;
end;

function TBlobF.GetSize: Int64;
begin
  Result := FStream.Size;
end;

procedure TBlobF.SetSize(const Value: Int64);
begin
  FStream.Size := Value;
end;

{ ---- date and time ---- }

function TDateTimeF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := VarFromDateTime(cnstDefaultDateTime)
  else
    Result := FDefaultValue;
end;

function TDateTimeF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_DateTime;
end;

function TDateTimeF.GetAsString: string;
var
  V: Variant;
begin
  V := GetValue;
  if IsBlank(V) then
    Result := ''
  else
    Result := DateTimeToStr(VarToDateTime(V));
end;

function TDateTimeF.GetAsDate: TDate;
begin
  Result := Int(GetAsDateTime);
end;

function TDateTimeF.GetAsTime: TTime;
begin
  Result := Frac(GetAsDateTime);
end;

procedure TDateTimeF.SetAsDate(const Value: TDate);
begin
  SetAsDateTime(Value);
end;

procedure TDateTimeF.SetAsTime(const Value: TTime);
begin
  SetAsDateTime(Value);
end;

function TDateF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := VarFromDateTime(Int(cnstDefaultDateTime))
  else
    Result := FDefaultValue;
end;

function TDateF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Date;
end;

function TTimeF.DoGetDefaultValue: Variant;
begin
  if IsBlank(FDefaultValue) then
    Result := VarFromDateTime(Frac(cnstDefaultDateTime))
  else
    Result := FDefaultValue;
end;

function TTimeF.DelphiDataType: TDelphiDataType;
begin
  Result := Delphi_Time;
end;

{ ---- TMetaFieldList ---- }

function TMetaFieldList.GetItem(Index: Integer): TMetaField;
begin
  Result := TMetaField(inherited Items[Index]);
end;

procedure TMetaFieldList.SetItem(Index: Integer; AField: TMetaField);
begin
  inherited Items[Index] := AField;
end;

function TMetaFieldList.Add(AField: TMetaField): Integer;
begin
  Result := inherited Add(AField);
end;

function TMetaFieldList.Extract(AField: TMetaField): TMetaField;
begin
  Result := TMetaField(inherited Extract(AField));
end;

function TMetaFieldList.Find(const AName: string): TMetaField;
var
  I: Integer;
begin
  for I := 0 to Count - 1 do
    if SameText(Items[I].Name, AName) then
    begin
      Result := Items[I];
      Exit;
    end;
  Result := nil;
end;

function TMetaFieldList.First: TMetaField;
begin
  FCursor := 0;
  if Count = 0 then
    Result := nil
  else
    Result := Items[0];
end;

function TMetaFieldList.IndexOf(AField: TMetaField): Integer;
begin
  Result := inherited IndexOf(AField);
end;

procedure TMetaFieldList.Insert(Index: Integer; AField: TMetaField);
begin
  inherited Insert(Index, AField);
end;

function TMetaFieldList.Last: TMetaField;
begin
  FCursor := Count - 1;
  if Count = 0 then
    Result := nil
  else
    Result := Items[FCursor];
end;

function TMetaFieldList.Next: TMetaField;
begin
  Result := nil;
  if FCursor < Count - 1 then
  begin
    Inc(FCursor);
    Result := Items[FCursor];
  end;
end;

function TMetaFieldList.Prior: TMetaField;
begin
  Result := nil;
  if (FCursor > 0) and (FCursor <= Count) then
  begin
    Dec(FCursor);
    Result := Items[FCursor];
  end;
end;

function TMetaFieldList.Remove(AField: TMetaField): Integer;
begin
  Result := inherited Remove(AField);
end;

{ ---- TLookupList ---- }

constructor TLookupList.Create;
begin
  inherited Create;
  FItems := TObjectList.Create(True);
end;

destructor TLookupList.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

function TLookupList.KeyMatches(const A, B: Variant): Boolean;
begin
  if IsBlank(A) or IsBlank(B) then
    Result := (VarIsNull(A) = VarIsNull(B)) and (VarIsEmpty(A) = VarIsEmpty(B))
  else if FCaseSensitive then
    try
      Result := A = B;
    except
      Result := False;
    end
  else
    Result := SameText(VarToStr(A), VarToStr(B));
end;

procedure TLookupList.Add(const AKey, AValue: Variant);
var
  E: TLookupEntry;
begin
  E := TLookupEntry.Create;
  E.Key := AKey;
  E.Value := AValue;
  FItems.Add(E);
end;

procedure TLookupList.Clear;
begin
  FItems.Clear;
end;

procedure TLookupList.Delete(const AKey: Variant);
var
  I: Integer;
begin
  if VarIsNull(AKey) then
    Exit;
  I := IndexOfKey(AKey);
  if I >= 0 then
    FItems.Delete(I);
end;

function TLookupList.GetCount: Integer;
begin
  Result := FItems.Count;
end;

function TLookupList.IndexOfKey(const AKey: Variant): Integer;
var
  I: Integer;
begin
  for I := 0 to FItems.Count - 1 do
    if KeyMatches(TLookupEntry(FItems[I]).Key, AKey) then
    begin
      Result := I;
      Exit;
    end;
  Result := -1;
end;

function TLookupList.IndexOfValue(const AValue: Variant): Integer;
var
  I: Integer;
begin
  for I := 0 to FItems.Count - 1 do
    if KeyMatches(TLookupEntry(FItems[I]).Value, AValue) then
    begin
      Result := I;
      Exit;
    end;
  Result := -1;
end;

function TLookupList.KeyOfIndex(Index: Integer): Variant;
begin
  if (Index >= 0) and (Index < FItems.Count) then
    Result := TLookupEntry(FItems[Index]).Key
  else
    Result := Null;
end;

function TLookupList.KeyOfValue(const AValue: Variant): Variant;
begin
  Result := KeyOfIndex(IndexOfValue(AValue));
end;

procedure TLookupList.Modify(const AKey, AValue: Variant);
var
  I: Integer;
begin
  if VarIsNull(AKey) then
    Exit;
  I := IndexOfKey(AKey);
  if I >= 0 then
    TLookupEntry(FItems[I]).Value := AValue;
end;

function TLookupList.ValueOfIndex(Index: Integer): Variant;
begin
  if (Index >= 0) and (Index < FItems.Count) then
    Result := TLookupEntry(FItems[Index]).Value
  else
    Result := Null;
end;

function TLookupList.ValueOfKey(const AKey: Variant): Variant;
begin
  Result := ValueOfIndex(IndexOfKey(AKey));
end;

{ ---- TPersistentObject ---- }

type
  { The flags a load changes for its duration, per member. }
  TMemberFlags = record
    Visible, IsLazyLoad: Boolean;
    State: TMetaFieldState;
    MatchType: TMatchType;
  end;
  TMemberFlagsArray = array of TMemberFlags;

function SaveFlags(AObject: TPersistentObject): TMemberFlagsArray;
var
  I: Integer;
  M: TMetaField;
begin
  SetLength(Result, AObject.MemberCount);
  for I := 0 to AObject.MemberCount - 1 do
  begin
    M := AObject.Members[I];
    Result[I].Visible := M.Visible;
    Result[I].IsLazyLoad := M.IsLazyLoad;
    Result[I].State := M.State;
    Result[I].MatchType := M.MatchType;
  end;
end;

procedure RestoreFlags(AObject: TPersistentObject; const Flags: TMemberFlagsArray);
var
  I: Integer;
  M: TMetaField;
begin
  for I := 0 to AObject.MemberCount - 1 do
    if I <= High(Flags) then
    begin
      M := AObject.Members[I];
      M.Visible := Flags[I].Visible;
      M.IsLazyLoad := Flags[I].IsLazyLoad;
      M.SetState(Flags[I].State);
      M.MatchType := Flags[I].MatchType;
    end;
end;

function InFields(M: TMetaField; const AFields: TMetaFieldArray): Boolean;
var
  I: Integer;
begin
  for I := 0 to High(AFields) do
    if AFields[I] = M then
    begin
      Result := True;
      Exit;
    end;
  Result := False;
end;

{ Makes the members to load visible and not lazy, all others invisible and lazy. }
procedure SelectLoadFields(AObject: TPersistentObject; const ALoadFields: TMetaFieldArray);
var
  I: Integer;
  M: TMetaField;
  Load: Boolean;
begin
  for I := 0 to AObject.MemberCount - 1 do
  begin
    M := AObject.Members[I];
    Load := (ALoadFields = nil) or InFields(M, ALoadFields);
    M.Visible := Load;
    M.IsLazyLoad := not Load;
  end;
end;

function OpenArrayToFields(const A: array of TMetaField): TMetaFieldArray;
var
  I: Integer;
begin
  SetLength(Result, Length(A));
  for I := 0 to High(A) do
    Result[I] := A[I];
end;

constructor TPersistentObject.Create;
begin
  inherited Create;
  FMembers := TMetaFieldList.Create(True);
  FPrimaryKeyMembers := TMetaFieldList.Create(False);
  FState := posInserted;
  FSetFalseAfterSort := True;
end;

destructor TPersistentObject.Destroy;
begin
  FPrimaryKeyMembers.Free;
  FMembers.Free;
  FRelationObjects.Free;
  FWhereSqls.Free;
  inherited Destroy;
end;

function TPersistentObject.Runner: TPersistentCriteriaRunner;
begin
  Result := gPersistentCriteriaRunner;
  if Result = nil then
    raise Exception.Create(SNoRunner);
end;

procedure TPersistentObject.FireStateChanged;
begin
  if Assigned(FOnPersistentObjectStateChanged) then
    FOnPersistentObjectStateChanged(FState);
end;

procedure TPersistentObject.MemberChanged;
begin
  if FState = posLoaded then
    FState := posModified;
  FireStateChanged;
end;

procedure TPersistentObject.SetState(AState: TPersistentObjectState);
begin
  FState := AState;
end;

function TPersistentObject.RepairName(const AName: string): string;
var
  Signs: TSignClass;
begin
  Result := AName;
  if (FConnName = '') or (AName = '') then
    Exit;
  Signs := TSignClassFactory.CreateSignClass(FConnName);
  try
    Result := Signs.RepairName(AName);
  finally
    Signs.Free;
  end;
end;

procedure TPersistentObject.SetConnName(const Value: string);
var
  I: Integer;
  Signs: TSignClass;
  Table: string;
  M: TMetaField;
begin
  if Value = FConnName then
    Exit;
  { Names quoted for the old dialect are taken back to their plain form first. }
  Signs := TSignClassFactory.CreateSignClass(FConnName);
  try
    Table := Signs.UnquoteName(FTableName);
    for I := 0 to MemberCount - 1 do
    begin
      M := Members[I];
      M.FTableName := Signs.UnquoteName(M.FTableName);
      M.FAliasName := Signs.UnquoteName(M.FAliasName);
    end;
  finally
    Signs.Free;
  end;
  FConnName := Value;
  FTableName := '';
  if Table <> '' then
    SetTableName(Table)
  else
    for I := 0 to MemberCount - 1 do
      Members[I].FTableName := RepairName(Members[I].FTableName);
  for I := 0 to MemberCount - 1 do
    Members[I].FAliasName := RepairName(Members[I].FAliasName);
end;

procedure TPersistentObject.SetTableName(const Value: string);
var
  Repaired: string;
  I: Integer;
  M: TMetaField;
begin
  Repaired := RepairName(Value);
  if SameText(Repaired, FTableName) then
    Exit;
  FTableName := Repaired;
  for I := 0 to MemberCount - 1 do
  begin
    M := Members[I];
    if (M.FTableName = '') or not SameText(M.FTableName, Repaired) then
      M.FTableName := Repaired;
  end;
end;

function TPersistentObject.GetMemberCount: Integer;
begin
  Result := FMembers.Count;
end;

function TPersistentObject.GetOrderByCount: Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to MemberCount - 1 do
    if Members[I].OrderByIndex >= 0 then
      Inc(Result);
end;

function TPersistentObject.GetRelationPersistentObjectCount: Integer;
begin
  if FRelationObjects = nil then
    Result := 0
  else
    Result := FRelationObjects.Count;
end;

function TPersistentObject.GetWhereSqlCount: Integer;
begin
  if FWhereSqls = nil then
    Result := 0
  else
    Result := FWhereSqls.Count;
end;

function TPersistentObject.WhereSql(Index: Integer): string;
begin
  Result := FWhereSqls[Index];
end;

function TPersistentObject.GetCustomerWhereSql: string;
begin
  if FWhereSqls = nil then
    Result := ''
  else
    Result := FWhereSqls.Text;
end;

function TPersistentObject.GetAllMemberVisible: Boolean;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    if not Members[I].Visible then
    begin
      Result := False;
      Exit;
    end;
  Result := True;
end;

procedure TPersistentObject.SetAllMemberVisible(Value: Boolean);
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    Members[I].Visible := Value;
end;

function TPersistentObject.GetPrimaryKeyCount: Integer;
begin
  Result := FPrimaryKeyMembers.Count;
end;

function TPersistentObject.GetLazyloadCount: Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to MemberCount - 1 do
    if Members[I].IsLazyLoad then
      Inc(Result);
end;

function TPersistentObject.GetMemberVisibleCount: Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to MemberCount - 1 do
    if Members[I].Visible then
      Inc(Result);
end;

procedure TPersistentObject.DoAfterCancel;
begin
  if Assigned(FOnAfterCancel) then
    FOnAfterCancel(Self);
end;

procedure TPersistentObject.DoBeforeCancel;
begin
  if Assigned(FOnBeforeCancel) then
    FOnBeforeCancel(Self);
end;

function TPersistentObject.DoCheckValid(var ErrorInfo: string): Boolean;
begin
  Result := True;
end;

procedure TPersistentObject.DoClearMemberValues(bSetToDefault: Boolean);
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    Members[I].ClearValue(bSetToDefault);
end;

function TPersistentObject.EqualTo(APersistentObject: TPersistentObject): Boolean;
var
  I: Integer;
  A, B: TMetaField;
begin
  Result := (APersistentObject <> nil) and (APersistentObject.MemberCount = MemberCount) and
    (APersistentObject.PrimaryKeyCount = PrimaryKeyCount);
  I := 0;
  while Result and (I < MemberCount) do
  begin
    A := Members[I];
    B := APersistentObject.Members[I];
    Result := SameText(A.Name, B.Name) and A.ValueSameTo(B.FValue);
    Inc(I);
  end;
  I := 0;
  while Result and (I < PrimaryKeyCount) do
  begin
    A := FPrimaryKeyMembers[I];
    B := APersistentObject.FPrimaryKeyMembers[I];
    Result := SameText(A.Name, B.Name) and A.ValueSameTo(B.FValue);
    Inc(I);
  end;
end;

procedure TPersistentObject.UndoMembers;
var
  I: Integer;
begin
  for I := MemberCount - 1 downto 0 do
    Members[I].Undo;
end;

procedure TPersistentObject.Cancel;
begin
  DoBeforeCancel;
  UndoMembers;
  if FState = posModified then
    FState := posLoaded;
  DoAfterCancel;
end;

function TPersistentObject.Inserted: Boolean;
begin
  Result := FState = posInserted;
end;

procedure TPersistentObject.ResetPhysicalOrder(AFrom: Integer);
var
  I: Integer;
begin
  if AFrom < 0 then
    AFrom := 0;
  for I := AFrom to MemberCount - 1 do
    Members[I].PhysicalOrder := I;
end;

function TPersistentObject.AddMember(AMember: TMetaField): Integer;
begin
  Result := MemberCount;
  InsertMember(Result, AMember);
end;

procedure TPersistentObject.InsertMember(Index: Integer; AMember: TMetaField);
begin
  if AMember.FOwner = nil then
    AMember.FOwner := Self;
  if MemberCount = 0 then
  begin
    if AMember.TableName <> '' then
      FTableName := AMember.TableName;
  end
  else if (AMember.TableName <> '') and not SameText(AMember.TableName, FTableName) then
    FTableName := '';
  FMembers.Insert(Index, AMember);
  ResetPhysicalOrder(Index);
  AMember.OnPropertyValueAfterChange := MemberChanged;
end;

function TPersistentObject.AddRelationPersistentObject(AObject: TPersistentObject): Integer;
begin
  if FRelationObjects = nil then
    FRelationObjects := TList.Create;
  Result := FRelationObjects.Add(AObject);
end;

function TPersistentObject.CheckValid(var ErrorInfo: string): Boolean;
var
  I: Integer;
  M: TMetaField;
begin
  Result := False;
  for I := 0 to MemberCount - 1 do
  begin
    M := Members[I];
    if not M.CheckValid(ErrorInfo) then
    begin
      if Assigned(FOnCheckValidError) then
        FOnCheckValidError(ErrorInfo, M.Name);
      Exit;
    end;
    if M.Visible and M.Modified and M.IsNull and (M.IsPrimaryKey or not M.IsNullable) and
      not (M.IsAutoIncrement or (M.PrimaryKeyCreateWay <> CreateByCustomer) or
      not IsBlank(M.FDefaultValue) or M.PhysicalDefaultExist) then
    begin
      ErrorInfo := Format(SValueEmpty, [M.BizName]);
      if Assigned(FOnCheckValidError) then
        FOnCheckValidError(ErrorInfo, M.Name);
      Exit;
    end;
  end;
  Result := DoCheckValid(ErrorInfo);
end;

procedure TPersistentObject.ClearMemberValues(bSetToDefault: Boolean);
begin
  DoClearMemberValues(bSetToDefault);
end;

procedure TPersistentObject.ClearRelationPersistentObject;
begin
  if FRelationObjects <> nil then
    FRelationObjects.Clear;
end;

procedure TPersistentObject.ClearRelationPersistentObjectValues(bSetToDefault: Boolean);
var
  I: Integer;
begin
  for I := 0 to RelationPersistentObjectCount - 1 do
    TPersistentObject(FRelationObjects[I]).ClearMemberValues(bSetToDefault);
end;

procedure TPersistentObject.CloneAllMembers(var ADest: TPersistentObject);
var
  I: Integer;
begin
  for I := 0 to ADest.MemberCount - 1 do
    if I < MemberCount then
      CloneMember(ADest.Members[I], Members[I]);
end;

procedure TPersistentObject.CloneMember(ADest, ASource: TMetaField);
begin
  ADest.FAllowSetAsIndex := ASource.FAllowSetAsIndex;
  ADest.FBizName := ASource.FBizName;
  ADest.FDefaultValue := ASource.FDefaultValue;
  ADest.FOrderByIndex := ASource.FOrderByIndex;
  ADest.FIndexOrder := ASource.FIndexOrder;
  ADest.FIsAutoIncrement := ASource.FIsAutoIncrement;
  ADest.FIsGUID := ASource.FIsGUID;
  ADest.FIsIndex := ASource.FIsIndex;
  ADest.FIsNullable := ASource.FIsNullable;
  ADest.FVisible := ASource.FVisible;
  ADest.FName := ASource.FName;
  ADest.FState := ASource.FState;
  { The clone keeps its own owner when it has one: its key list and change handler are there. }
  if ADest.FOwner = nil then
    ADest.FOwner := ASource.FOwner;
  ADest.FPhysicalName := ASource.FPhysicalName;
  ADest.FPhysicalOrder := ASource.FPhysicalOrder;
  ADest.FPhysicalScale := ASource.FPhysicalScale;
  ADest.FPhysicalSize := ASource.FPhysicalSize;
  ADest.FPhysicalType := ASource.FPhysicalType;
  ADest.FTableName := ASource.FTableName;
  if ASource is TBlobF then
    TBlobF(ADest).LoadBytes(TBlobF(ASource).Bytes)
  else
    ADest.StoreValue(ASource.FValue);
end;

function TPersistentObject.KeyName(AMember: TMetaField): string;
begin
  Result := AMember.BizName;
  if Trim(Result) = '' then
    Result := AMember.Name;
  if Trim(Result) = '' then
    Result := AMember.PhysicalName;
end;

function TPersistentObject.New: Boolean;
var
  I: Integer;
  M: TMetaField;
  G: TGUID;
  N: Int64;
begin
  ClearLastError;
  Result := True;
  for I := 0 to MemberCount - 1 do
  begin
    M := Members[I];
    if M.IsPrimaryKey and M.IsNull and not M.IsAutoIncrement then
    begin
      if M.IsGUID or (M.PrimaryKeyCreateWay = CreateToGuid) then
      begin
        CreateGUID(G);
        M.Value := GUIDToString(G);
      end
      else if M.PrimaryKeyCreateWay = CreateByOID then
      begin
        try
          N := Runner.NextOID(Self, M.PhysicalName);
        except
          on E: Exception do
          begin
            FLastError := E.Message;
            N := 0;
          end;
        end;
        if N <= 0 then
        begin
          FLastError := Format(SValueEmpty, [KeyName(M)]);
          Result := False;
        end
        else if M is TNumericF then
          M.AsInt64 := N
        else
          M.Value := IntToStr(N);
      end;
    end
    else if M.IsNull and not IsBlank(M.FDefaultValue) then
      M.Value := M.FDefaultValue;
  end;
end;

function TPersistentObject.Save(var RecordsAffected: Integer): Boolean;
var
  CanSave, Ok: Boolean;
  ErrorText: string;
  I: Integer;
begin
  ClearLastError;
  Result := False;
  RecordsAffected := 0;
  if FState = posDeleted then
  begin
    FLastError := SObjectDeleted;
    Exit;
  end;
  if not CheckValid(FLastError) then
    Exit;
  CanSave := True;
  if Assigned(FOnBeforeSave) then
    FOnBeforeSave(CanSave, FLastError);
  if not CanSave then
    Exit;
  try
    ErrorText := '';
    if FState = posInserted then
      Ok := Runner.Insert(Self, RecordsAffected, ErrorText)
    else
      Ok := Runner.Update(Self, RecordsAffected, ErrorText);
    if Ok then
    begin
      Result := RecordsAffected > 0;
      if not Result then
        FLastError := SDataMissing;
    end
    else
      FLastError := ErrorText;
  except
    on E: Exception do
      FLastError := E.Message;
  end;
  if Assigned(FOnAfterSave) then
    FOnAfterSave(RecordsAffected);
  FireStateChanged;
  if Result then
  begin
    for I := 0 to MemberCount - 1 do
      Members[I].SetOriginalValue;
    FState := posLoaded;
  end;
end;

function TPersistentObject.Save: Boolean;
var
  N: Integer;
begin
  ClearLastError;
  if Modified then
    Result := Save(N)
  else
    Result := True;
end;

{ Shared by Delete and Clear. A delete that is vetoed or fails puts the object back in the state it
  had; only a delete that removed rows leaves it deleted. }
function DoDelete(AObject: TPersistentObject; const AExtraWhere: string;
  var RecordsAffected: Integer): Boolean;
var
  Previous: TPersistentObjectState;
  CanDelete: Boolean;
  ErrorText: string;
begin
  AObject.ClearLastError;
  RecordsAffected := 0;
  Previous := AObject.FState;
  AObject.FState := posDeleted;
  AObject.FireStateChanged;
  CanDelete := True;
  if Assigned(AObject.FOnBeforeDelete) then
    AObject.FOnBeforeDelete(CanDelete, AObject.FLastError);
  if CanDelete then
  begin
    ErrorText := '';
    try
      AObject.Runner.Delete(AObject, AExtraWhere, RecordsAffected, ErrorText);
    except
      on E: Exception do
      begin
        ErrorText := E.Message;
        RecordsAffected := 0;
      end;
    end;
    if RecordsAffected < 1 then
    begin
      if ErrorText <> '' then
        AObject.FLastError := ErrorText
      else
        AObject.FLastError := SDataMissing;
    end;
    if Assigned(AObject.FOnAfterDelete) then
      AObject.FOnAfterDelete(RecordsAffected);
  end;
  Result := CanDelete and (RecordsAffected > 0);
  if not Result then
  begin
    AObject.FState := Previous;
    AObject.FireStateChanged;
  end;
end;

function TPersistentObject.Delete(var RecordsAffected: Integer): Boolean;
begin
  Result := DoDelete(Self, '', RecordsAffected);
end;

function TPersistentObject.Delete: Boolean;
var
  N: Integer;
begin
  Result := Delete(N);
end;

function TPersistentObject.Clear(var RecordsAffected: Integer): Boolean;
begin
  Result := DoDelete(Self, '1=1', RecordsAffected);
end;

function TPersistentObject.Clear: Boolean;
var
  N: Integer;
begin
  Result := Clear(N);
end;

function TPersistentObject.LoadData(AWhereFields, ALoadFields: TMetaFieldArray): Integer;
var
  Previous: TPersistentObjectState;
  Flags: TMemberFlagsArray;
  I, Count: Integer;
  ErrorText: string;
begin
  ClearLastError;
  Result := 0;
  Previous := FState;
  FState := posLoaded;
  Flags := SaveFlags(Self);
  try
    SelectLoadFields(Self, ALoadFields);
    if AWhereFields <> nil then
      for I := 0 to MemberCount - 1 do
        if InFields(Members[I], AWhereFields) then
          Members[I].SetState(mfsModified)
        else
          Members[I].SetState(mfsLoaded);
    Count := 0;
    ErrorText := '';
    try
      Runner.Retrieve(Self, Count, ErrorText);
    except
      on E: Exception do
      begin
        ErrorText := E.Message;
        Count := 0;
      end;
    end;
  finally
    RestoreFlags(Self, Flags);
  end;
  if Count < 1 then
  begin
    FState := Previous;
    FLastError := ErrorText;
  end
  else
    SetLoadedState;
  Result := Count;
end;

function TPersistentObject.LoadData(AFields: TMetaFieldArray; bLoadByKey: Boolean): Integer;
var
  Previous: TPersistentObjectState;
  ErrorText: string;
  Ok: Boolean;
  I: Integer;
begin
  if bLoadByKey then
  begin
    Result := LoadData(nil, AFields);
    Exit;
  end;
  ClearLastError;
  Previous := FState;
  ErrorText := '';
  try
    Ok := Runner.RetrieveFields(Self, AFields, ErrorText);
  except
    on E: Exception do
    begin
      ErrorText := E.Message;
      Ok := False;
    end;
  end;
  FState := Previous;
  if Ok then
  begin
    for I := 0 to High(AFields) do
      AFields[I].SetOriginalValue;
    Result := 1;
  end
  else
  begin
    if ErrorText = '' then
      ErrorText := SUnknownError;
    FLastError := ErrorText;
    Result := 0;
  end;
end;

function TPersistentObject.LoadData(const AFields: array of TMetaField): Integer;
begin
  Result := LoadData(OpenArrayToFields(AFields), True);
end;

function TPersistentObject.LoadData(const AWhereFields, ALoadFields: array of TMetaField): Integer;
var
  W, L: TMetaFieldArray;
begin
  W := OpenArrayToFields(AWhereFields);
  L := OpenArrayToFields(ALoadFields);
  Result := LoadData(W, L);
end;

function TPersistentObject.LoadData(const AFields: array of TMetaField; bLoadByKey: Boolean): Integer;
begin
  Result := LoadData(OpenArrayToFields(AFields), bLoadByKey);
end;

function TPersistentObject.Retrieve(bAllFields: Boolean): Boolean;
var
  Fields: TMetaFieldArray;
  I, N: Integer;
begin
  SetLength(Fields, MemberCount);
  N := 0;
  for I := 0 to MemberCount - 1 do
    if bAllFields or (Members[I].Visible and not Members[I].IsLazyLoad) then
    begin
      Fields[N] := Members[I];
      Inc(N);
    end;
  SetLength(Fields, N);
  Result := LoadData(nil, Fields) > 0;
end;

function TPersistentObject.ReflectPhysicalSize: Boolean;
var
  Previous: TPersistentObjectState;
  ErrorText: string;
begin
  ClearLastError;
  Previous := FState;
  FState := posLoaded;
  ErrorText := '';
  try
    try
      Result := Runner.ReflectPhysicalSize(Self, ErrorText);
    except
      on E: Exception do
      begin
        ErrorText := E.Message;
        Result := False;
      end;
    end;
  finally
    FState := Previous;
  end;
  if not Result then
    FLastError := ErrorText;
end;

function TPersistentObject.FillDataSet(ADataSet: TDataSet; AFields: TMetaFieldArray): Boolean;
var
  Previous: TPersistentObjectState;
  Flags: TMemberFlagsArray;
  ErrorText: string;
  I: Integer;
begin
  ClearLastError;
  Previous := FState;
  FState := posLoaded;
  Flags := SaveFlags(Self);
  ErrorText := '';
  try
    if AFields = nil then
      SelectLoadFields(Self, nil)
    else
      for I := 0 to MemberCount - 1 do
        if not InFields(Members[I], AFields) then
          Members[I].FMatchType := mtNone;
    try
      Result := Runner.FillDataSet(Self, ADataSet, ErrorText);
    except
      on E: Exception do
      begin
        ErrorText := E.Message;
        Result := False;
      end;
    end;
  finally
    RestoreFlags(Self, Flags);
    FState := Previous;
  end;
  if not Result then
    FLastError := ErrorText;
end;

function TPersistentObject.FillDataSet(ADataSet: TDataSet; const AFields: array of TMetaField): Boolean;
begin
  Result := FillDataSet(ADataSet, OpenArrayToFields(AFields));
end;

function TPersistentObject.FillDataSetWithParam(ADataSet: TDataSet): Boolean;
begin
  Result := FillDataSet(ADataSet, TMetaFieldArray(nil));
end;

function TPersistentObject.FillDataSet(ADataSet: TDataSet): Boolean;
begin
  Result := FillDataSetWithParam(ADataSet);
end;

function TPersistentObject.FillPersistentObjectList(var AList: TPersistentObjectList;
  AFields: TMetaFieldArray; ACount: Integer): Boolean;
var
  Data: TDataSet;
  Previous: TPersistentObjectState;
  Flags: TMemberFlagsArray;
  ErrorText: string;
  Obj: TPersistentObject;
  Field: TField;
  Rows, I: Integer;
  M, Target: TMetaField;
begin
  ClearLastError;
  Result := False;
  Previous := FState;
  FState := posLoaded;
  Flags := SaveFlags(Self);
  ErrorText := '';
  Data := nil;
  try
    if AFields = nil then
      SelectLoadFields(Self, nil)
    else
      for I := 0 to MemberCount - 1 do
        if not InFields(Members[I], AFields) then
          Members[I].FMatchType := mtNone;
    try
      Data := Runner.OpenDataSet(Self, ErrorText);
    except
      on E: Exception do
        ErrorText := E.Message;
    end;
  finally
    RestoreFlags(Self, Flags);
    FState := Previous;
  end;
  if Data = nil then
  begin
    FLastError := ErrorText;
    Exit;
  end;
  try
    if AList = nil then
      AList := TPersistentObjectList.Create;
    Rows := 0;
    Data.First;
    while not Data.Eof do
    begin
      if (ACount > 0) and (Rows >= ACount) then
        Break;
      Obj := nil;
      if Assigned(FOnFillPersistentObjectListEvent) then
        FOnFillPersistentObjectListEvent(Obj);
      if Obj = nil then
      begin
        FLastError := SNoObjectFactory;
        Exit;
      end;
      for I := 0 to Obj.MemberCount - 1 do
      begin
        Target := Obj.Members[I];
        M := GetMemberByName(Target.ColumnAlias);
        if M <> nil then
        begin
          Target.Visible := M.Visible;
          if ACount <= 0 then
            Target.IsLazyLoad := M.IsLazyLoad;
        end;
        Field := Data.FindField(Target.ColumnAlias);
        if Field <> nil then
        begin
          Target.DoClearValue(True);
          if Target is TBlobF then
            TBlobF(Target).LoadBytes(Field.AsString)
          else if Field.IsNull then
            Target.StoreValue(Unassigned)
          else if Target is TBinaryF then
            Target.StoreValue(TBinaryF.BytesToHexText(Field.AsString))
          else
            Target.StoreValue(Field.Value);
          Target.SetOriginalValue;
        end;
      end;
      Obj.FState := posLoaded;
      AList.Add(Obj);
      Inc(Rows);
      Data.Next;
    end;
    Result := True;
  finally
    Data.Free;
  end;
end;

function TPersistentObject.FillPersistentObjectList(var AList: TPersistentObjectList;
  const AFields: array of TMetaField; ACount: Integer): Boolean;
begin
  Result := FillPersistentObjectList(AList, OpenArrayToFields(AFields), ACount);
end;

function TPersistentObject.GetMemberByName(const AName: string): TMetaField;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    if SameText(Members[I].Name, AName) then
    begin
      Result := Members[I];
      Exit;
    end;
  Result := nil;
end;

function TPersistentObject.GetMemberByBizName(const ABizName: string): TMetaField;
var
  I: Integer;
begin
  for I := MemberCount - 1 downto 0 do
    if SameText(Members[I].BizName, ABizName) then
    begin
      Result := Members[I];
      Exit;
    end;
  Result := nil;
end;

function TPersistentObject.GetMemberByPhysicalName(const APhysicalName: string): TMetaField;
var
  I: Integer;
begin
  for I := MemberCount - 1 downto 0 do
    if SameText(Members[I].PhysicalName, APhysicalName) then
    begin
      Result := Members[I];
      Exit;
    end;
  Result := nil;
end;

function TPersistentObject.GetMemberByIndex(Index: Integer): TMetaField;
begin
  if (Index >= 0) and (Index < FMembers.Count) then
    Result := FMembers[Index]
  else
    Result := nil;
end;

procedure TPersistentObject.RemoveMember(Index: Integer);
begin
  if (Index < 0) or (Index >= MemberCount) then
    Exit;
  FPrimaryKeyMembers.Remove(FMembers[Index]);
  FMembers.Delete(Index);
  ResetPhysicalOrder(Index);
end;

procedure TPersistentObject.RemoveMember(AMember: TMetaField);
begin
  RemoveMember(FMembers.IndexOf(AMember));
end;

function TPersistentObject.ExtractMember(AMember: TMetaField): TMetaField;
var
  Index: Integer;
begin
  Index := FMembers.IndexOf(AMember);
  Result := nil;
  if Index < 0 then
    Exit;
  FPrimaryKeyMembers.Remove(AMember);
  Result := FMembers.Extract(AMember);
  Result.FOwner := nil;
  Result.OnPropertyValueAfterChange := nil;
  ResetPhysicalOrder(Index);
end;

procedure TPersistentObject.RemoveRelationPersistentObject(Index: Integer);
begin
  if (Index >= 0) and (Index < RelationPersistentObjectCount) then
    FRelationObjects.Delete(Index);
end;

procedure TPersistentObject.RemoveRelationPersistentObject(AObject: TPersistentObject);
begin
  if FRelationObjects <> nil then
    FRelationObjects.Remove(AObject);
end;

function TPersistentObject.MemberIndexOf(AMember: TMetaField): Integer;
begin
  Result := FMembers.IndexOf(AMember);
end;

function TPersistentObject.MemberIn(AMember: TMetaField): Boolean;
begin
  Result := MemberIndexOf(AMember) >= 0;
end;

function TPersistentObject.GetMembers: TMetaFieldArray;
begin
  Result := AllMemberToArray;
end;

function TPersistentObject.GetPKMembers: TMetaFieldArray;
var
  I: Integer;
begin
  SetLength(Result, FPrimaryKeyMembers.Count);
  for I := 0 to FPrimaryKeyMembers.Count - 1 do
    Result[I] := FPrimaryKeyMembers[I];
end;

function TPersistentObject.AllMemberToArray: TMetaFieldArray;
var
  I: Integer;
begin
  SetLength(Result, MemberCount);
  for I := 0 to MemberCount - 1 do
    Result[I] := Members[I];
end;

function TPersistentObject.HasPrimaryKey: Boolean;
begin
  Result := FPrimaryKeyMembers.Count > 0;
end;

function TPersistentObject.Modified: Boolean;
var
  I: Integer;
begin
  Result := FState in [posInserted, posModified];
  I := 0;
  while not Result and (I < MemberCount) do
  begin
    Result := Members[I].Modified;
    Inc(I);
  end;
end;

function TPersistentObject.AddWhereSql(const ASql: string): Integer;
begin
  if FWhereSqls = nil then
    FWhereSqls := TStringList.Create;
  Result := FWhereSqls.Add(ASql);
end;

function TPersistentObject.DeleteWhereSql(const ASql: string): Integer;
begin
  if FWhereSqls = nil then
    Result := -1
  else
    Result := FWhereSqls.IndexOf(ASql);
  if Result >= 0 then
    FWhereSqls.Delete(Result);
end;

function TPersistentObject.DeleteWhereSql(AIndex: Integer): Integer;
begin
  Result := -1;
  if (AIndex >= 0) and (AIndex < WhereSqlCount) then
  begin
    FWhereSqls.Delete(AIndex);
    Result := AIndex;
  end;
end;

procedure TPersistentObject.ClearWhereSql;
begin
  if FWhereSqls <> nil then
    FWhereSqls.Clear;
end;

function TPersistentObject.GetLastError(bClear: Boolean): string;
begin
  Result := FLastError;
  if bClear then
    FLastError := '';
end;

procedure TPersistentObject.ClearLastError;
begin
  FLastError := '';
end;

procedure TPersistentObject.SetLoadedState;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    Members[I].SetOriginalValue;
  FState := posLoaded;
end;

procedure TPersistentObject.SaveToFile(const AFileName: string; AIndex: Integer);
var
  Ini: TMemIniFile;
  Section: string;
  I: Integer;
begin
  Ini := TMemIniFile.Create(AFileName);
  try
    Section := ClassName + IntToStr(AIndex);
    for I := 0 to MemberCount - 1 do
      Ini.WriteString(Section, Members[I].Name, Members[I].AsString);
    Ini.UpdateFile;
  finally
    Ini.Free;
  end;
end;

{ Assigns stored text to a member by its class, as the file and stream forms read it. }
procedure AssignStoredText(M: TMetaField; const Text: string);
begin
  if M is TIntegerF then
    M.AsInt64 := StrToInt64Def(Text, 0)
  else if M is TNumericF then
    M.AsExtended := StrToFloatDef(Text, 0)
  else if M is TDateTimeF then
    M.AsDateTime := StrToDateTimeDef(Text, Now)
  else if M is TBoolF then
    M.AsBoolean := TBoolF.StrToBoolean(Text)
  else
    M.AsString := Text;
end;

function DefaultText(M: TMetaField): string;
var
  V: Variant;
begin
  V := M.GetDefaultValue;
  if IsBlank(V) then
    Result := ''
  else
    Result := VarToStr(V);
end;

procedure TPersistentObject.LoadFromFile(const AFileName: string; AIndex: Integer);
var
  Ini: TMemIniFile;
  Section: string;
  I: Integer;
begin
  if not FileExists(AFileName) then
    Exit;
  Ini := TMemIniFile.Create(AFileName);
  try
    Section := ClassName + IntToStr(AIndex);
    if not Ini.SectionExists(Section) then
      Exit;
    for I := 0 to MemberCount - 1 do
      AssignStoredText(Members[I], Ini.ReadString(Section, Members[I].Name, DefaultText(Members[I])));
  finally
    Ini.Free;
  end;
end;

procedure TPersistentObject.SaveToStream(AStream: TStream; AIndex: Integer);
var
  Text: string;
  I: Integer;
begin
  Text := '[' + ClassName + IntToStr(AIndex) + ']'#13#10;
  for I := 0 to MemberCount - 1 do
    Text := Text + Members[I].Name + '=' + Members[I].AsString + #13#10;
  AStream.WriteBuffer(Text[1], Length(Text));
end;

procedure TPersistentObject.LoadFromStream(AStream: TStream; AIndex: Integer);
var
  Lines: TStringList;
  I, Start: Integer;
  M: TMetaField;
  Name: string;
begin
  Lines := TStringList.Create;
  try
    Lines.LoadFromStream(AStream);
    Start := Lines.IndexOf('[' + ClassName + IntToStr(AIndex) + ']');
    if Start < 0 then
      Exit;
    I := Start + 1;
    while (I < Lines.Count) and not ((Lines[I] <> '') and (Lines[I][1] = '[')) do
    begin
      Name := Copy(Lines[I], 1, Pos('=', Lines[I]) - 1);
      M := GetMemberByName(Name);
      if (Name <> '') and (M <> nil) then
        AssignStoredText(M, Copy(Lines[I], Pos('=', Lines[I]) + 1, MaxInt));
      Inc(I);
    end;
  finally
    Lines.Free;
  end;
end;

{ ---- TLookupPersistentObject ---- }

constructor TLookupPersistentObject.Create;
begin
  inherited Create;
  FFillDelimiter := ' | ';
  FKeyWidth := 10;
  FValueWidth := 10;
  FLookupList := TLookupList.Create;
end;

destructor TLookupPersistentObject.Destroy;
begin
  FLookupList.Free;
  inherited Destroy;
end;

function TLookupPersistentObject.GetCaseSensitive: Boolean;
begin
  Result := FLookupList.CaseSensitive;
end;

procedure TLookupPersistentObject.SetCaseSensitive(Value: Boolean);
begin
  FLookupList.CaseSensitive := Value;
end;

function TLookupPersistentObject.GetLookupList: TLookupList;
begin
  Result := FLookupList;
end;

function TLookupPersistentObject.LookupKeyMember: TMetaField;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    if Members[I].IsLookupKey then
    begin
      Result := Members[I];
      Exit;
    end;
  Result := nil;
end;

function TLookupPersistentObject.LookupValueMember: TMetaField;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    if Members[I].IsLookupValue then
    begin
      Result := Members[I];
      Exit;
    end;
  Result := nil;
end;

function TLookupPersistentObject.Clone(OnlyStructure: Boolean): TPersistentObject;
begin
  Result := TPersistentObjectClass(ClassType).Create;
  if not OnlyStructure then
    CloneAllMembers(Result);
end;

function TLookupPersistentObject.Save(var RecordsAffected: Integer): Boolean;
var
  AfterSave: TAfterSaveEvent;
  StateChanged: TPersistentObjectStateChangedEvent;
  WasNew: Boolean;
  KeyM, ValueM: TMetaField;
begin
  AfterSave := OnAfterSave;
  StateChanged := OnPersistentObjectStateChanged;
  OnAfterSave := nil;
  OnPersistentObjectStateChanged := nil;
  WasNew := State = posInserted;
  try
    Result := inherited Save(RecordsAffected);
    if Result then
    begin
      KeyM := LookupKeyMember;
      ValueM := LookupValueMember;
      if (KeyM <> nil) and (ValueM <> nil) then
      begin
        if WasNew or (FLookupList.IndexOfKey(KeyM.Value) < 0) then
          FLookupList.Add(KeyM.Value, ValueM.Value)
        else
          FLookupList.Modify(KeyM.Value, ValueM.Value);
      end;
    end;
  finally
    OnAfterSave := AfterSave;
    OnPersistentObjectStateChanged := StateChanged;
  end;
  if Assigned(AfterSave) then
    AfterSave(RecordsAffected);
  FireStateChanged;
end;

function TLookupPersistentObject.Delete(var RecordsAffected: Integer): Boolean;
var
  AfterDelete: TAfterDeleteEvent;
  KeyM: TMetaField;
begin
  AfterDelete := OnAfterDelete;
  OnAfterDelete := nil;
  try
    Result := inherited Delete(RecordsAffected);
    KeyM := LookupKeyMember;
    if Result and (KeyM <> nil) then
      FLookupList.Delete(KeyM.Value);
  finally
    OnAfterDelete := AfterDelete;
  end;
  if Assigned(AfterDelete) then
    AfterDelete(RecordsAffected);
end;

function TLookupPersistentObject.IndexOfKey(const AKey: Variant): Integer;
begin
  Result := FLookupList.IndexOfKey(AKey);
end;

function TLookupPersistentObject.IndexOfValue(const AValue: Variant): Integer;
begin
  Result := FLookupList.IndexOfValue(AValue);
end;

function TLookupPersistentObject.KeyOfIndex(Index: Integer): Variant;
begin
  Result := FLookupList.KeyOfIndex(Index);
end;

function TLookupPersistentObject.KeyOfValue(const AValue: Variant): Variant;
begin
  Result := FLookupList.KeyOfValue(AValue);
end;

function TLookupPersistentObject.ValueOfIndex(Index: Integer): Variant;
begin
  Result := FLookupList.ValueOfIndex(Index);
end;

function TLookupPersistentObject.ValueOfKey(const AKey: Variant): Variant;
begin
  Result := FLookupList.ValueOfKey(AKey);
end;

function TLookupPersistentObject.KeyOf(const AValue: Variant): string;
var
  K: Variant;
begin
  K := FLookupList.KeyOfValue(AValue);
  if IsBlank(K) then
    Result := ''
  else
    Result := VarToStr(K);
end;

function TLookupPersistentObject.ValueOf(const AKey: Variant): string;
var
  V: Variant;
begin
  V := FLookupList.ValueOfKey(AKey);
  if IsBlank(V) then
    Result := ''
  else
    Result := VarToStr(V);
end;

procedure TLookupPersistentObject.ClearLookupKey;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    Members[I].FIsLookupKey := False;
end;

procedure TLookupPersistentObject.ClearLookupValue;
var
  I: Integer;
begin
  for I := 0 to MemberCount - 1 do
    Members[I].FIsLookupValue := False;
end;

function TLookupPersistentObject.RefreshLookupList: Boolean;
begin
  Result := RefreshLookupList('', '', '');
end;

function TLookupPersistentObject.RefreshLookupList(const AKeyName, AValueName, AWhere: string): Boolean;
var
  List: TPersistentObjectList;
  KeyM, ValueM: TMetaField;
  I, KeyIndex, ValueIndex: Integer;
  Added: Boolean;
begin
  KeyM := nil;
  ValueM := nil;
  if AKeyName <> '' then
    KeyM := GetMemberByName(AKeyName);
  if AValueName <> '' then
    ValueM := GetMemberByName(AValueName);
  if KeyM = nil then
    KeyM := LookupKeyMember;
  if ValueM = nil then
    ValueM := LookupValueMember;
  Result := (KeyM <> nil) and (ValueM <> nil);
  if not Result then
    Exit;
  KeyIndex := MemberIndexOf(KeyM);
  ValueIndex := MemberIndexOf(ValueM);
  List := nil;
  Added := AWhere <> '';
  if Added then
    AddWhereSql(AWhere);
  try
    Result := FillPersistentObjectList(List, [KeyM, ValueM]);
    if Result then
    begin
      FLookupList.Clear;
      for I := 0 to List.Count - 1 do
        FLookupList.Add(List[I].Members[KeyIndex].Value, List[I].Members[ValueIndex].Value);
    end;
  finally
    if Added then
      DeleteWhereSql(AWhere);
    List.Free;
  end;
end;

procedure TLookupPersistentObject.FillStrings(AStrings: TStrings);
var
  I: Integer;
begin
  if FLookupList.Count = 0 then
    RefreshLookupList;
  AStrings.BeginUpdate;
  try
    AStrings.Clear;
    for I := 0 to FLookupList.Count - 1 do
      AStrings.Add(VarToStr(FLookupList.ValueOfIndex(I)));
  finally
    AStrings.EndUpdate;
  end;
end;

procedure TLookupPersistentObject.FillStrings(AStrings: TStrings; const AKeyName, AValueName,
  AWhere: string);
begin
  RefreshLookupList(AKeyName, AValueName, AWhere);
  FillStrings(AStrings);
end;

{ ---- TPersistentObjectList ---- }

constructor TPersistentObjectList.Create;
begin
  inherited Create(True);
  FCursor := 0;
end;

function TPersistentObjectList.GetItem(Index: Integer): TPersistentObject;
begin
  Result := TPersistentObject(inherited Items[Index]);
end;

procedure TPersistentObjectList.SetItem(Index: Integer; AObject: TPersistentObject);
begin
  inherited Items[Index] := AObject;
end;

function TPersistentObjectList.Add(AObject: TPersistentObject): Integer;
begin
  Result := inherited Add(AObject);
end;

function TPersistentObjectList.CurrentItem: TPersistentObject;
begin
  if (FCursor >= 0) and (FCursor < Count) then
    Result := Items[FCursor]
  else
    Result := nil;
end;

function TPersistentObjectList.DeleteAllPersistentObject(var Count: Integer): Boolean;
var
  I: Integer;
begin
  Count := 0;
  Result := True;
  for I := Self.Count - 1 downto 0 do
  begin
    if not Items[I].Delete then
    begin
      Result := False;
      Exit;
    end;
    Delete(I);
    Inc(Count);
  end;
end;

function TPersistentObjectList.Extract(AObject: TPersistentObject): TPersistentObject;
begin
  Result := TPersistentObject(inherited Extract(AObject));
end;

function TPersistentObjectList.First: TPersistentObject;
begin
  FCursor := 0;
  Result := CurrentItem;
end;

function TPersistentObjectList.IndexOf(AObject: TPersistentObject): Integer;
begin
  Result := inherited IndexOf(AObject);
end;

procedure TPersistentObjectList.Insert(Index: Integer; AObject: TPersistentObject);
begin
  inherited Insert(Index, AObject);
end;

function TPersistentObjectList.Last: TPersistentObject;
begin
  FCursor := Count - 1;
  Result := CurrentItem;
end;

function TPersistentObjectList.Next: TPersistentObject;
begin
  if FCursor < Count then
    Inc(FCursor);
  Result := CurrentItem;
end;

function TPersistentObjectList.Prior: TPersistentObject;
begin
  if FCursor >= 0 then
    Dec(FCursor);
  Result := CurrentItem;
end;

function TPersistentObjectList.Remove(AObject: TPersistentObject): Integer;
begin
  Result := inherited Remove(AObject);
end;

function TPersistentObjectList.Retrieve: Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to Count - 1 do
    Inc(Result, Ord(Items[I].Retrieve(False)));
end;

function TPersistentObjectList.Save(var Count: Integer): Boolean;
var
  I: Integer;
begin
  Count := 0;
  Result := True;
  for I := 0 to Self.Count - 1 do
  begin
    Result := Items[I].Save;
    if Result then
      Inc(Count);
  end;
end;

end.
