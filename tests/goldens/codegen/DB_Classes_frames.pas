unit DB_Classes;

interface

uses
  Classes,SysUtils,Dialogs,Forms,Variants,Controls,ADODB,uADOPool,uOIDGenerator,
  uDBType,uConst,untAdoConEd,uMultiDBSetting,uDataPersistent,untSelectDbTypeDlg,
  uDBObject;

const
  EntitiesUnitName='DB_Classes';                                                

type
  TDemo_ConnClassArray=array[0..4] of TPersistentClass;                         

type
  TAllTypes=class;
  TOrderLine=class;
  TRegion=class;
  TU8BA2U5355_U660EU7EC6=class;
  TStatus=class;

  TAllTypes=class(TDBObject)
  private
    FID: TInt32F;                            //ID
    FAnyValue: TMetaField;                   //AnyValue
    FFlag: TBoolF;                           //Flag
    FTiny: TByteF;                           //Tiny
    FWord16: TWordF;                         //Word16
    FLong32: TLongWordF;                     //Long32
    FInt8: TInt8F;                           //Int8
    FInt16: TInt16F;                         //Int16
    FInt32: TInt32F;                         //Int32
    FInt64: TInt64F;                         //Int64
    FFloat: TFloatF;                         //Float
    FSingle: TSingleF;                       //Single
    FDouble: TDoubleF;                       //Double
    FExtended: TExtendedF;                   //Extended
    FMoney: TCurrencyF;                      //Money
    FStamp: TDateTimeF;                      //Stamp
    FDay: TDateF;                            //Day
    FClock: TTimeF;                          //Clock
    FRaw: TBinaryF;                          //Raw
    FPicture: TBlobF;                        //Picture
    FTitle: TStringF;                        //Title
    FMemo: TTextF;                           //Memo
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TAllTypes; reintroduce;
  published
    //ID
    property ID: Integer index 0 read GetIntProp write SetIntProp;
    //AnyValue
    property AnyValue: string index 1 read GetStrProp write SetStrProp;
    //Flag
    property Flag: Boolean index 2 read GetBoolProp write SetBoolProp;
    //Tiny
    property Tiny: Integer index 3 read GetIntProp write SetIntProp;
    //Word16
    property Word16: Integer index 4 read GetIntProp write SetIntProp;
    //Long32
    property Long32: Integer index 5 read GetIntProp write SetIntProp;
    //Int8
    property Int8: Integer index 6 read GetIntProp write SetIntProp;
    //Int16
    property Int16: Integer index 7 read GetIntProp write SetIntProp;
    //Int32
    property Int32: Integer index 8 read GetIntProp write SetIntProp;
    //Int64
    property Int64: Int64 index 9 read GetInt64Prop write SetInt64Prop;
    //Float
    property Float: Double index 10 read GetFloatProp write SetFloatProp;
    //Single
    property Single: Double index 11 read GetFloatProp write SetFloatProp;
    //Double
    property Double: Double index 12 read GetFloatProp write SetFloatProp;
    //Extended
    property Extended: Double index 13 read GetFloatProp write SetFloatProp;
    //Money
    property Money: Double index 14 read GetFloatProp write SetFloatProp;
    //Stamp
    property Stamp: TDateTime index 15 read GetDateProp write SetDateProp;
    //Day
    property Day: TDateTime index 16 read GetDateProp write SetDateProp;
    //Clock
    property Clock: TDateTime index 17 read GetDateProp write SetDateProp;
    //Raw
    property Raw: string index 18 read GetStrProp write SetStrProp;
    //Picture
    property Picture: TMemoryStream index 19 read GetStreamProp write SetStreamProp;
    //Title
    property Title: string index 20 read GetStrProp write SetStrProp;
    //Memo
    property Memo: string index 21 read GetStrProp write SetStrProp;
  end;

  TOrderLine=class(TDBObject)
  private
    FOrderID: TInt32F;                       //OrderID
    FLineNo: TInt16F;                        //LineNo
    FAmount: TCurrencyF;                     //金额
    FAmountTax: TCurrencyF;                  //税额
    FRegion: TStringF;                       //Region
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TOrderLine; reintroduce;
  published
    //OrderID
    property OrderID: Integer index 0 read GetIntProp write SetIntProp;
    //LineNo
    property LineNo: Integer index 1 read GetIntProp write SetIntProp;
    //金额
    property Amount: Double index 2 read GetFloatProp write SetFloatProp;
    //税额
    property AmountTax: Double index 3 read GetFloatProp;
    //Region
    property Region: string index 4 read GetStrProp write SetStrProp;
  end;

  TRegion=class(TDBObject)
  private
    FCode: TStringF;                         //Code
    FTitle: TStringF;                        //Title
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TRegion; reintroduce;
  published
    //Code
    property Code: string index 0 read GetStrProp write SetStrProp;
    //Title
    property Title: string index 1 read GetStrProp write SetStrProp;
  end;

  TU8BA2U5355_U660EU7EC6=class(TDBObject)
  private
    Fit_s: TStringF;                         //first line#13#10ShowMessage('second');
    Fbegin_: TInt32F;                        //begin
    FTableName_: TStringF;                   //表'名
    FUnit_Price: TCurrencyF;                 //Unit_Price
    FU6570U91CF: TInt32F;                    //数量
    FFUnit_Price_: TInt32F;                  //FUnit_Price
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TU8BA2U5355_U660EU7EC6; reintroduce;
  published
    //first line#13#10ShowMessage('second');
    property it_s: string index 0 read GetStrProp write SetStrProp;
    //begin
    property begin_: Integer index 1 read GetIntProp write SetIntProp;
    //表'名
    property TableName_: string index 2 read GetStrProp write SetStrProp;
    //Unit_Price
    property Unit_Price: Double index 3 read GetFloatProp write SetFloatProp;
    //数量
    property U6570U91CF: Integer index 4 read GetIntProp write SetIntProp;
    //FUnit_Price
    property FUnit_Price_: Integer index 5 read GetIntProp write SetIntProp;
  end;

  TStatus=class(TDBObject)
  private
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TStatus; reintroduce;
  published
  end;

var
  DefaultConnName:string='Demo Conn';                                           
  DefaultDBType:TDatabaseType=SQLite;                                           
  Demo_ConnClassArray:TDemo_ConnClassArray=(    TAllTypes,    TOrderLine,    TRegion,    TU8BA2U5355_U660EU7EC6,    TStatus    );

function FillClassNames(AStrings:TStrings): Integer;

function gADOCon: TADOConnection;

function GetPersistentObjectClassType(AClassName:string): TPersistentObjectClass;

function CreatePersistentObjectByClassName(AClassName:string): TPersistentObject;

function RegisterDBPool: Boolean; overload;

function RegisterDBPool(const AConnName:string): Boolean; overload;

implementation

{
******************************** FillClassNames ********************************
}
function FillClassNames(AStrings:TStrings): Integer;
var
  i:Integer;
begin
  AStrings.Clear;
  for i:=Low(Demo_ConnClassArray) to High(Demo_ConnClassArray) do
    AStrings.Add(Demo_ConnClassArray[i].ClassName);
  Result:=Length(Demo_ConnClassArray);
end;

{
*********************************** gADOCon ************************************
}
function gADOCon: TADOConnection;
begin
  Result:=ConnPoolManager.GetADOCon(DefaultConnName);
end;

{
************************* GetPersistentObjectClassType *************************
}
function GetPersistentObjectClassType(AClassName:string): TPersistentObjectClass;
begin
  Result:=TPersistentObjectClass(GetClass(AClassName));
end;

{
********************** CreatePersistentObjectByClassName ***********************
}
function CreatePersistentObjectByClassName(AClassName:string): TPersistentObject;
var
  Cls: TPersistentObjectClass;
begin
  Result := nil;
  Cls := TPersistentObjectClass(GetClass(AClassName));
  if Cls = nil then Exit;
  if Cls=TAllTypes then
    Result:=TAllTypes.Create
  else if Cls=TOrderLine then    Result:=TOrderLine.Create  else if Cls=TRegion then    Result:=TRegion.Create  else if Cls=TU8BA2U5355_U660EU7EC6 then    Result:=TU8BA2U5355_U660EU7EC6.Create
  else if Cls=TStatus then
    Result:=TStatus.Create;
end;

{
******************************** RegisterDBPool ********************************
}
function RegisterDBPool: Boolean; overload;
begin
  Result := RegisterDBPool(DefaultConnName);
end;

{
******************************** RegisterDBPool ********************************
}
function RegisterDBPool(const AConnName:string): Boolean; overload;
var
  AConnStr:WideString;
begin
  Result := False;
  AConnStr:=DBSetting.GetConnStrByName(AConnName);
  DefaultDBType := DBSetting.GetDBTypeByName(AConnName);
  if Trim(AConnStr)='' then
  begin
    if MessageDlg(Format(sFailToConnectDBTryAgain,[AConnName]),mtError,mbOKCancel,0)=mrCancel then
    begin
      Application.Terminate;
      Exit;
    end;
    if untAdoConEd.EditConnectionString(AConnStr,Format('设置数据库 %s 链接:',[AConnName])) then
    begin
      frmSelectDbTypeDlg:=TfrmSelectDbTypeDlg.Create(nil);
      with frmSelectDbTypeDlg do
      try
        CurrentDBType:=GetDBTypeByConnStr(AConnStr);
        if ShowModal=mrOk then
          DefaultDBType:=CurrentDBType;
      finally
        Free;
      end;
      DBSetting.RemoveDBSetting(AConnName);
      DBSetting.AddDBSetting(AConnName, AConnStr, DefaultDBType);
      DBSetting.Free;
    end
    else begin
      Application.Terminate;
      Exit;
    end;
  end;
  if ConnPoolManager.RegisterNamedPool(AConnName,AConnStr,False)=nil then
    raise Exception.Create(Format(sRegDBConnFail,[AConnName]))
  else begin
    while not ConnPoolManager.TestPoolConnected(AConnName) do
    begin
      if MessageDlg(Format(sFailToConnectDBTryAgain,[AConnName]),mtError,mbOKCancel,0)=mrCancel then
      begin
        Application.Terminate;
        Exit;
      end;
      if untAdoConEd.EditConnectionString(AConnStr,Format('设置数据库 %s 链接:',[AConnName])) then
      begin
        frmSelectDbTypeDlg:=TfrmSelectDbTypeDlg.Create(nil);
        with frmSelectDbTypeDlg do
        try
          CurrentDBType:=GetDBTypeByConnStr(AConnStr);
          if ShowModal=mrOk then
            DefaultDBType:=CurrentDBType;
        finally
          Free;
        end;
        DBSetting.RemoveDBSetting(AConnName);
        DBSetting.AddDBSetting(AConnName, AConnStr, DefaultDBType);
        DBSetting.Free;
        ConnPoolManager.GetNamedPool(AConnName).ConnStr:=AConnStr;
      end;
    end;
    gOIDGeneratorFactory.SetOIDGeneratorType(DBSetting.GetDBTypeByName(AConnName));
    Result:=True;
  end;
end;

{
********************************** TAllTypes ***********************************
}

constructor TAllTypes.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent:=CreateObj;
  FID := TInt32F.Create(Self);
  FAnyValue := TMetaField.Create(Self);
  FFlag := TBoolF.Create(Self);
  FTiny := TByteF.Create(Self);
  FWord16 := TWordF.Create(Self);
  FLong32 := TLongWordF.Create(Self);
  FInt8 := TInt8F.Create(Self);
  FInt16 := TInt16F.Create(Self);
  FInt32 := TInt32F.Create(Self);
  FInt64 := TInt64F.Create(Self);
  FFloat := TFloatF.Create(Self);
  FSingle := TSingleF.Create(Self);
  FDouble := TDoubleF.Create(Self);
  FExtended := TExtendedF.Create(Self);
  FMoney := TCurrencyF.Create(Self);
  FStamp := TDateTimeF.Create(Self);
  FDay := TDateF.Create(Self);
  FClock := TTimeF.Create(Self);
  FRaw := TBinaryF.Create(Self);
  FPicture := TBlobF.Create(Self);
  FTitle := TStringF.Create(Self);
  FMemo := TTextF.Create(Self);

  Self.ConnName := DefaultConnName;
  Self.TableName := 'AllTypes';
  Self.BizName := '全部类型';

  FPrimaryKeyMembers.Add(FID);

  with FID do
  begin
    BizName := 'ID';
    DisplayWidth := 4;
    IsAutoIncrement := True;
    IsIndex := True;
    IsNullable := False;
    PhysicalName := 'ID';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
  end;

  with FAnyValue do
  begin
    BizName := 'AnyValue';
    DisplayWidth := 8016;
    PhysicalName := 'AnyValue';
    PhysicalSize := 8016;
    PhysicalLength := 8016;
    PhysicalType := 'sql_variant';
    PhysicalDefaultExist := True;
  end;

  with FFlag do
  begin
    BizName := 'Flag';
    DisplayWidth := 1;
    DefaultValue:=True;
    PhysicalName := 'Flag';
    PhysicalSize := 1;
    PhysicalLength := 1;
    PhysicalType := 'bit';
    PhysicalDefaultExist := True;
  end;

  with FTiny do
  begin
    BizName := 'Tiny';
    DisplayWidth := 1;
    DefaultValue:=0;
    PhysicalName := 'Tiny';
    PhysicalSize := 1;
    PhysicalLength := 1;
    PhysicalType := 'tinyint';
    PhysicalDefaultExist := True;
  end;

  with FWord16 do
  begin
    BizName := 'Word16';
    DisplayWidth := 2;
    DefaultValue:=7;
    PhysicalName := 'Word16';
    PhysicalSize := 2;
    PhysicalLength := 2;
    PhysicalType := 'smallint';
    PhysicalDefaultExist := True;
  end;

  with FLong32 do
  begin
    BizName := 'Long32';
    DisplayWidth := 4;
    DefaultValue:=42;
    PhysicalName := 'Long32';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
    PhysicalDefaultExist := True;
  end;

  with FInt8 do
  begin
    BizName := 'Int8';
    DisplayWidth := 1;
    DefaultValue:=-1;
    PhysicalName := 'Int8';
    PhysicalSize := 1;
    PhysicalLength := 1;
    PhysicalType := 'tinyint';
    PhysicalDefaultExist := True;
  end;

  with FInt16 do
  begin
    BizName := 'Int16';
    DisplayWidth := 2;
    PhysicalName := 'Int16';
    PhysicalSize := 2;
    PhysicalLength := 2;
    PhysicalType := 'smallint';
  end;

  with FInt32 do
  begin
    BizName := 'Int32';
    DisplayWidth := 4;
    DefaultValue:=12;
    PhysicalName := 'Int32';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
    PhysicalDefaultExist := True;
  end;

  with FInt64 do
  begin
    BizName := 'Int64';
    DisplayWidth := 8;
    PhysicalName := 'Int64';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'bigint';
    PhysicalDefaultExist := True;
  end;

  with FFloat do
  begin
    BizName := 'Float';
    DisplayWidth := 8;
    DefaultValue:=1.5e3;
    PhysicalName := 'Float';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'float';
    PhysicalDefaultExist := True;
  end;

  with FSingle do
  begin
    BizName := 'Single';
    DisplayWidth := 4;
    DefaultValue:=0.5;
    PhysicalName := 'Single';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'real';
    PhysicalDefaultExist := True;
  end;

  with FDouble do
  begin
    BizName := 'Double';
    DisplayWidth := 8;
    PhysicalName := 'Double';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'float';
    PhysicalDefaultExist := True;
  end;

  with FExtended do
  begin
    BizName := 'Extended';
    DisplayWidth := 17;
    PhysicalName := 'Extended';
    PhysicalSize := 17;
    PhysicalLength := 17;
    PhysicalType := 'decimal';
  end;

  with FMoney do
  begin
    BizName := 'Money';
    DisplayWidth := 8;
    DefaultValue:=0.00;
    PhysicalName := 'Money';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'money';
    PhysicalScale := 4;
    PhysicalDefaultExist := True;
  end;

  with FStamp do
  begin
    BizName := 'Stamp';
    DisplayWidth := 8;
    PhysicalName := 'Stamp';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'datetime';
    PhysicalDefaultExist := True;
  end;

  with FDay do
  begin
    BizName := 'Day';
    DisplayWidth := 3;
    DefaultValue:=EncodeDate(2012,10,14);
    PhysicalName := 'Day';
    PhysicalSize := 3;
    PhysicalLength := 3;
    PhysicalType := 'date';
    PhysicalDefaultExist := True;
    ReadOnly := True;
  end;

  with FClock do
  begin
    BizName := 'Clock';
    DisplayWidth := 5;
    DefaultValue:=EncodeTime(12,0,0,0);
    PhysicalName := 'Clock';
    PhysicalSize := 5;
    PhysicalLength := 5;
    PhysicalType := 'time';
    PhysicalDefaultExist := True;
  end;

  with FRaw do
  begin
    BizName := 'Raw';
    DisplayWidth := 16;
    IsGUID := True;
    DefaultValue:='0x00';
    PhysicalName := 'Raw';
    PhysicalSize := 16;
    PhysicalLength := 16;
    PhysicalType := 'binary';
    PhysicalDefaultExist := True;
  end;

  with FPicture do
  begin
    BizName := 'Picture';
    DisplayWidth := 16;
    PhysicalName := 'Picture';
    PhysicalSize := 16;
    PhysicalLength := 16;
    PhysicalType := 'image';
  end;

  with FTitle do
  begin
    BizName := 'Title';
    DisplayWidth := 50;
    IsIndex := True;
    DefaultValue:='O''Brien';
    IsUniqueKey := True;
    PhysicalName := 'Title';
    PhysicalSize := 50;
    PhysicalLength := 50;
    PhysicalType := 'varchar';
    PhysicalDefaultExist := True;
  end;

  with FMemo do
  begin
    BizName := 'Memo';
    DisplayWidth := 16;
    DefaultValue:='two'#13#10'lines';
    IsLazyLoad := True;  //如果字段不需要延迟加载,请设为 False
    PhysicalName := 'Memo';
    PhysicalSize := 16;
    PhysicalLength := 16;
    PhysicalType := 'text';
    PhysicalDefaultExist := True;
  end;

  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况
end;

destructor TAllTypes.Destroy;
begin
  inherited Destroy;
end;

function TAllTypes.Clone(OnlyStructure:Boolean=False): TAllTypes;
begin
  Result := TAllTypes.Create;
  if not OnlyStructure then
    CloneAllMembers(TPersistentObject(Result));
end;

procedure TAllTypes.CreateObj(var AObj:TPersistentObject);
begin
  AObj := TAllTypes.Create;
end;

{
********************************** TOrderLine **********************************
}

constructor TOrderLine.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent:=CreateObj;
  FOrderID := TInt32F.Create(Self);
  FLineNo := TInt16F.Create(Self);
  FAmount := TCurrencyF.Create(Self);
  FAmountTax := TCurrencyF.Create(Self);
  FRegion := TStringF.Create(Self);

  Self.ConnName := DefaultConnName;
  Self.TableName := 'OrderLine';
  Self.BizName := '订单明细';

  FPrimaryKeyMembers.Add(FOrderID);

  with FOrderID do
  begin
    BizName := 'OrderID';
    DisplayWidth := 4;
    IsIndex := True;
    PhysicalName := 'OrderID';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
  end;

  FPrimaryKeyMembers.Add(FLineNo);

  with FLineNo do
  begin
    BizName := 'LineNo';
    DisplayWidth := 2;
    IsIndex := True;
    PhysicalName := 'LineNo';
    PhysicalSize := 2;
    PhysicalLength := 2;
    PhysicalType := 'smallint';
  end;

  with FAmount do
  begin
    BizName := '金额';
    Description := '金额';
    DisplayWidth := 8;
    PhysicalName := 'Amount';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'money';
  end;

  with FAmountTax do
  begin
    BizName := '税额';
    DisplayWidth := 8;
    PhysicalName := 'AmountTax';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'money';
  end;

  with FRegion do
  begin
    BizName := 'Region';
    DisplayWidth := 2;
    PhysicalName := 'Region';
    PhysicalSize := 2;
    PhysicalLength := 2;
    PhysicalType := 'char';
  end;

  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况
end;

destructor TOrderLine.Destroy;
begin
  inherited Destroy;
end;

function TOrderLine.Clone(OnlyStructure:Boolean=False): TOrderLine;
begin
  Result := TOrderLine.Create;
  if not OnlyStructure then
    CloneAllMembers(TPersistentObject(Result));
end;

procedure TOrderLine.CreateObj(var AObj:TPersistentObject);
begin
  AObj := TOrderLine.Create;
end;

{
*********************************** TRegion ************************************
}

constructor TRegion.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent:=CreateObj;
  FCode := TStringF.Create(Self);
  FTitle := TStringF.Create(Self);

  Self.ConnName := DefaultConnName;
  Self.TableName := 'Region';
  Self.BizName := '';

  FPrimaryKeyMembers.Add(FCode);

  with FCode do
  begin
    BizName := 'Code';
    DisplayWidth := 2;
    IsIndex := True;
    IsLookupKey := True;
    PhysicalName := 'Code';
    PhysicalSize := 2;
    PhysicalLength := 2;
    PhysicalType := 'char';
  end;

  with FTitle do
  begin
    BizName := 'Title';
    DisplayWidth := 40;
    IsLookupValue := True;
    PhysicalName := 'Title';
    PhysicalSize := 40;
    PhysicalLength := 40;
    PhysicalType := 'varchar';
  end;

  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况
end;

destructor TRegion.Destroy;
begin
  inherited Destroy;
end;

function TRegion.Clone(OnlyStructure:Boolean=False): TRegion;
begin
  Result := TRegion.Create;
  if not OnlyStructure then
    CloneAllMembers(TPersistentObject(Result));
end;

procedure TRegion.CreateObj(var AObj:TPersistentObject);
begin
  AObj := TRegion.Create;
end;

{
**************************** TU8BA2U5355_U660EU7EC6 ****************************
}

constructor TU8BA2U5355_U660EU7EC6.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent:=CreateObj;
  Fit_s := TStringF.Create(Self);
  Fbegin_ := TInt32F.Create(Self);
  FTableName_ := TStringF.Create(Self);
  FUnit_Price := TCurrencyF.Create(Self);
  FU6570U91CF := TInt32F.Create(Self);
  FFUnit_Price_ := TInt32F.Create(Self);

  Self.ConnName := DefaultConnName;
  Self.TableName := 'Order Details';
  Self.BizName := 'O''Neil''s "details"';

  with Fit_s do
  begin
    BizName := 'first line'#13#10'ShowMessage(''second'');';
    Description := 'first line'#13#10'ShowMessage(''second'');';
    DisplayWidth := 10;
    PhysicalName := 'it''s';
    PhysicalSize := 10;
    PhysicalLength := 10;
    PhysicalType := 'varchar';
  end;

  with Fbegin_ do
  begin
    BizName := 'begin';
    DisplayWidth := 4;
    PhysicalName := 'begin';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
  end;

  with FTableName_ do
  begin
    BizName := '表''名';
    DisplayWidth := 20;
    PhysicalName := 'TableName';
    PhysicalSize := 20;
    PhysicalLength := 20;
    PhysicalType := 'varchar';
  end;

  with FUnit_Price do
  begin
    BizName := 'Unit_Price';
    DisplayWidth := 8;
    PhysicalName := 'Unit Price';
    PhysicalSize := 8;
    PhysicalLength := 8;
    PhysicalType := 'money';
  end;

  with FU6570U91CF do
  begin
    BizName := '数量';
    DisplayWidth := 4;
    PhysicalName := '数量';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
  end;

  with FFUnit_Price_ do
  begin
    BizName := 'FUnit_Price';
    DisplayWidth := 4;
    PhysicalName := 'FUnit_Price';
    PhysicalSize := 4;
    PhysicalLength := 4;
    PhysicalType := 'int';
  end;

  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况
end;

destructor TU8BA2U5355_U660EU7EC6.Destroy;
begin
  inherited Destroy;
end;

function TU8BA2U5355_U660EU7EC6.Clone(OnlyStructure:Boolean=False): TU8BA2U5355_U660EU7EC6;
begin
  Result := TU8BA2U5355_U660EU7EC6.Create;
  if not OnlyStructure then
    CloneAllMembers(TPersistentObject(Result));
end;

procedure TU8BA2U5355_U660EU7EC6.CreateObj(var AObj:TPersistentObject);
begin
  AObj := TU8BA2U5355_U660EU7EC6.Create;
end;

{
*********************************** TStatus ************************************
}

constructor TStatus.Create;
begin
  inherited Create;
  OnFillPersistentObjectListEvent:=CreateObj;

  Self.ConnName := DefaultConnName;
  Self.TableName := 'Status';
  Self.BizName := '';

  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况
end;

destructor TStatus.Destroy;
begin
  inherited Destroy;
end;

function TStatus.Clone(OnlyStructure:Boolean=False): TStatus;
begin
  Result := TStatus.Create;
  if not OnlyStructure then
    CloneAllMembers(TPersistentObject(Result));
end;

procedure TStatus.CreateObj(var AObj:TPersistentObject);
begin
  AObj := TStatus.Create;
end;

initialization
  RegisterClasses(Demo_ConnClassArray);
  
  //if not RegisterDBPool then
  //begin
  //  Application.Terminate;
  //  Exit;
  //end;

finalization
  UnRegisterClasses(Demo_ConnClassArray);

end.
