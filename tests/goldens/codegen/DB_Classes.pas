unit DB_Classes;

interface

uses
  Classes,SysUtils,Dialogs,Forms,Variants,Controls,ADODB,uADOPool,uOIDGenerator,
  uDBType,uConst,untAdoConEd,uMultiDBSetting,uDataPersistent,untSelectDbTypeDlg,
  DB_Properties;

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

  TAllTypes=class(TPersistentObject)
  private
    FID: TAllTypes_ID;                       //ID
    FAnyValue: TAllTypes_AnyValue;           //AnyValue
    FFlag: TAllTypes_Flag;                   //Flag
    FTiny: TAllTypes_Tiny;                   //Tiny
    FWord16: TAllTypes_Word16;               //Word16
    FLong32: TAllTypes_Long32;               //Long32
    FInt8: TAllTypes_Int8;                   //Int8
    FInt16: TAllTypes_Int16;                 //Int16
    FInt32: TAllTypes_Int32;                 //Int32
    FInt64: TAllTypes_Int64;                 //Int64
    FFloat: TAllTypes_Float;                 //Float
    FSingle: TAllTypes_Single;               //Single
    FDouble: TAllTypes_Double;               //Double
    FExtended: TAllTypes_Extended;           //Extended
    FMoney: TAllTypes_Money;                 //Money
    FStamp: TAllTypes_Stamp;                 //Stamp
    FDay: TAllTypes_Day;                     //Day
    FClock: TAllTypes_Clock;                 //Clock
    FRaw: TAllTypes_Raw;                     //Raw
    FPicture: TAllTypes_Picture;             //Picture
    FTitle: TAllTypes_Title;                 //Title
    FMemo: TAllTypes_Memo;                   //Memo
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TAllTypes; reintroduce;
  published
    //ID
    property ID: TAllTypes_ID read FID write FID;
    //AnyValue
    property AnyValue: TAllTypes_AnyValue read FAnyValue write FAnyValue;
    //Flag
    property Flag: TAllTypes_Flag read FFlag write FFlag;
    //Tiny
    property Tiny: TAllTypes_Tiny read FTiny write FTiny;
    //Word16
    property Word16: TAllTypes_Word16 read FWord16 write FWord16;
    //Long32
    property Long32: TAllTypes_Long32 read FLong32 write FLong32;
    //Int8
    property Int8: TAllTypes_Int8 read FInt8 write FInt8;
    //Int16
    property Int16: TAllTypes_Int16 read FInt16 write FInt16;
    //Int32
    property Int32: TAllTypes_Int32 read FInt32 write FInt32;
    //Int64
    property Int64: TAllTypes_Int64 read FInt64 write FInt64;
    //Float
    property Float: TAllTypes_Float read FFloat write FFloat;
    //Single
    property Single: TAllTypes_Single read FSingle write FSingle;
    //Double
    property Double: TAllTypes_Double read FDouble write FDouble;
    //Extended
    property Extended: TAllTypes_Extended read FExtended write FExtended;
    //Money
    property Money: TAllTypes_Money read FMoney write FMoney;
    //Stamp
    property Stamp: TAllTypes_Stamp read FStamp write FStamp;
    //Day
    property Day: TAllTypes_Day read FDay write FDay;
    //Clock
    property Clock: TAllTypes_Clock read FClock write FClock;
    //Raw
    property Raw: TAllTypes_Raw read FRaw write FRaw;
    //Picture
    property Picture: TAllTypes_Picture read FPicture write FPicture;
    //Title
    property Title: TAllTypes_Title read FTitle write FTitle;
    //Memo
    property Memo: TAllTypes_Memo read FMemo write FMemo;
  end;

  TOrderLine=class(TPersistentObject)
  private
    FOrderID: TOrderLine_OrderID;            //OrderID
    FLineNo: TOrderLine_LineNo;              //LineNo
    FAmount: TOrderLine_Amount;              //金额
    FAmountTax: TOrderLine_AmountTax;        //税额
    FRegion: TOrderLine_Region;              //Region
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TOrderLine; reintroduce;
  published
    //OrderID
    property OrderID: TOrderLine_OrderID read FOrderID write FOrderID;
    //LineNo
    property LineNo: TOrderLine_LineNo read FLineNo write FLineNo;
    //金额
    property Amount: TOrderLine_Amount read FAmount write FAmount;
    //税额
    property AmountTax: TOrderLine_AmountTax read FAmountTax;
    //Region
    property Region: TOrderLine_Region read FRegion write FRegion;
  end;

  TRegion=class(TLookupPersistentObject)
  private
    FCode: TRegion_Code;                     //Code
    FTitle: TRegion_Title;                   //Title
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TRegion; reintroduce;
  published
    //Code
    property Code: TRegion_Code read FCode write FCode;
    //Title
    property Title: TRegion_Title read FTitle write FTitle;
  end;

  TU8BA2U5355_U660EU7EC6=class(TPersistentObject)
  private
    Fit_s: TOrder_Details_it_s;              //first line#13#10ShowMessage('second');
    Fbegin_: TOrder_Details_begin;           //begin
    FTableName_: TOrder_Details_TableName;   //表'名
    FUnit_Price: TOrder_Details_Unit_Price;  //Unit_Price
    FU6570U91CF: TOrder_Details_U6570U91CF;  //数量
    FFUnit_Price_: TOrder_Details_FUnit_Price;    //FUnit_Price
    procedure CreateObj(var AObj:TPersistentObject);
  protected
  public
    constructor Create; override;
    destructor Destroy; override;
    function Clone(OnlyStructure:Boolean=False): TU8BA2U5355_U660EU7EC6; reintroduce;
  published
    //first line#13#10ShowMessage('second');
    property it_s: TOrder_Details_it_s read Fit_s write Fit_s;
    //begin
    property begin_: TOrder_Details_begin read Fbegin_ write Fbegin_;
    //表'名
    property TableName_: TOrder_Details_TableName read FTableName_ write FTableName_;
    //Unit_Price
    property Unit_Price: TOrder_Details_Unit_Price read FUnit_Price write FUnit_Price;
    //数量
    property U6570U91CF: TOrder_Details_U6570U91CF read FU6570U91CF write FU6570U91CF;
    //FUnit_Price
    property FUnit_Price_: TOrder_Details_FUnit_Price read FFUnit_Price_ write FFUnit_Price_;
  end;

  TStatus=class(TLookupPersistentObject)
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
  FID := TAllTypes_ID.Create(Self);
  FAnyValue := TAllTypes_AnyValue.Create(Self);
  FFlag := TAllTypes_Flag.Create(Self);
  FTiny := TAllTypes_Tiny.Create(Self);
  FWord16 := TAllTypes_Word16.Create(Self);
  FLong32 := TAllTypes_Long32.Create(Self);
  FInt8 := TAllTypes_Int8.Create(Self);
  FInt16 := TAllTypes_Int16.Create(Self);
  FInt32 := TAllTypes_Int32.Create(Self);
  FInt64 := TAllTypes_Int64.Create(Self);
  FFloat := TAllTypes_Float.Create(Self);
  FSingle := TAllTypes_Single.Create(Self);
  FDouble := TAllTypes_Double.Create(Self);
  FExtended := TAllTypes_Extended.Create(Self);
  FMoney := TAllTypes_Money.Create(Self);
  FStamp := TAllTypes_Stamp.Create(Self);
  FDay := TAllTypes_Day.Create(Self);
  FClock := TAllTypes_Clock.Create(Self);
  FRaw := TAllTypes_Raw.Create(Self);
  FPicture := TAllTypes_Picture.Create(Self);
  FTitle := TAllTypes_Title.Create(Self);
  FMemo := TAllTypes_Memo.Create(Self);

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
  FOrderID := TOrderLine_OrderID.Create(Self);
  FLineNo := TOrderLine_LineNo.Create(Self);
  FAmount := TOrderLine_Amount.Create(Self);
  FAmountTax := TOrderLine_AmountTax.Create(Self);
  FRegion := TOrderLine_Region.Create(Self);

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
  FCode := TRegion_Code.Create(Self);
  FTitle := TRegion_Title.Create(Self);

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
  Fit_s := TOrder_Details_it_s.Create(Self);
  Fbegin_ := TOrder_Details_begin.Create(Self);
  FTableName_ := TOrder_Details_TableName.Create(Self);
  FUnit_Price := TOrder_Details_Unit_Price.Create(Self);
  FU6570U91CF := TOrder_Details_U6570U91CF.Create(Self);
  FFUnit_Price_ := TOrder_Details_FUnit_Price.Create(Self);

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
