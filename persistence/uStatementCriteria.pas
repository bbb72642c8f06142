{ SQL text for persistent objects: the words and signs of each database kind (TSignClass), a
  builder of condition fragments (TCondition), and the select, insert, update and delete
  statements (TSqlStatement and descendants) in literal or named-parameter form.

  Literal values use fixed formats (a "." decimal point, ISO dates), so text does not depend on
  the locale. The parameter form names each value ":Name" (":Ori_Name" for the value as loaded);
  ParamValue gives what to bind for each such name, so that running a statement never pastes a
  value into SQL. }
unit uStatementCriteria;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

uses
  SysUtils, Classes, Contnrs, Variants, uDataType, uDBType, uDataPersistent;

type
  TArithmeticOperator = (aoAddition, aoSubtract, aoMultiply, aoDivide, aoModule);
  TCompareOperator = (coEqualTo, coGreaterThan, coLessThan, coGreaterThanOrEqual,
    coLessThanOrEqual, coUnequalTo, coIsNull);
  { How a condition writes a value. vtCustom (and vtNew, vtOriginal) with a member: the value's
    text goes into the SQL as it is - for callers that pass SQL on purpose (a quoted literal, a
    ":Name" parameter, an expression), never for text a user typed. vtReviseByType, or no member:
    the value is written by its type, text as a quoted literal of the database kind. }
  TValueType = (vtCustom, vtNew, vtOriginal, vtReviseByType);
  TLogicOperator = (loAll, loAnd, loAny, loBetween, loExists, loIn, loLike, loNot, loOr, loSome);

  TSignClass = class(TObject)
  public
    function GetSetNoCountOnStr: string; virtual;
    function GetAdditionSign: string; virtual;
    function GetAllSign: string; virtual;
    function GetAndSign: string; virtual;
    function GetAnySign: string; virtual;
    function GetAscSign: string; virtual;
    function GetAsSign: string; virtual;
    function GetAsteriskSign: string; virtual;
    function GetAvgSign: string; virtual;
    function GetBatchSplitSign: string; virtual;
    function GetBetweenSign: string; virtual;
    function GetCharMatchSign: string; virtual;
    function GetCommaSign: string; virtual;
    function GetContainsSign: string; virtual;
    function GetCountSign: string; virtual;
    function GetCrossJoinSign: string; virtual;
    function GetDefaultSign: string; virtual;
    function GetDeleteFrom: string; virtual;
    function GetDeleteSign: string; virtual;
    function GetDescSign: string; virtual;
    function GetDistinctSign: string; virtual;
    function GetDivideSign: string; virtual;
    function GetDoubleQuotesSign: string; virtual;
    function GetEqualSign: string; virtual;
    function GetExceptSign: string; virtual;
    function GetExistsSign: string; virtual;
    function GetExpressionLeftDelimiter: string; virtual;
    function GetExpressionRightDelimiter: string; virtual;
    function GetFieldLimitSign: string; virtual;
    function GetFromSign: string; virtual;
    function GetFullJoinSign: string; virtual;
    function GetGreaterEqualSign: string; virtual;
    function GetGreaterThanSign: string; virtual;
    function GetGroupBySign: string; virtual;
    function GetHavingSign: string; virtual;
    function GetInnerJoinSign: string; virtual;
    function GetInsertIntoSign: string; virtual;
    function GetInsertSign: string; virtual;
    function GetInSign: string; virtual;
    function GetIntersectSign: string; virtual;
    function GetIntoSign: string; virtual;
    function GetIsSign: string; virtual;
    function GetLeftDelimiter: string; virtual;
    function GetLeftJoinSign: string; virtual;
    function GetLeftParenthesis: string; virtual;
    function GetLeftSquareBrackets: string; virtual;
    function GetLessEqualSign: string; virtual;
    function GetLessThanSign: string; virtual;
    function GetLikeSign: string; virtual;
    function GetMaxSign: string; virtual;
    function GetMinSign: string; virtual;
    function GetModuleSign: string; virtual;
    function GetMultiplySign: string; virtual;
    function GetNotSign: string; virtual;
    function GetNullSign: string; virtual;
    function GetOnSign: string; virtual;
    function GetOrderBySign: string; virtual;
    function GetOrSign: string; virtual;
    function GetPatindexSign: string; virtual;
    function GetQuestionMarkSign: string; virtual;
    function GetRightDelimiter: string; virtual;
    function GetRightJoinSign: string; virtual;
    function GetRightParenthesis: string; virtual;
    function GetRightSquareBrackets: string; virtual;
    function GetSelectSign: string; virtual;
    function GetSemicolonSign: string; virtual;
    function GetSetSign: string; virtual;
    function GetSingleQuotesSign: string; virtual;
    function GetSomeSign: string; virtual;
    function GetSpace: string; virtual;
    function GetStringMatchSign: string; virtual;
    function GetSubtractSign: string; virtual;
    function GetSumSign: string; virtual;
    function GetUnequalSign: string; virtual;
    function GetUnionSign: string; virtual;
    function GetUniqueSign: string; virtual;
    function GetUpdateSign: string; virtual;
    function GetValuesSign: string; virtual;
    function GetWhereSign: string; virtual;
    function GetSpecialCharString: string; virtual;
    function GetCRLF: string;
    function GetPoundSign: string;
    function GetSpaceChar(Count: Integer): string;
    { The reserved words of this dialect in upper case, each between blanks. }
    function GetReservedWords: string; virtual;
    function IsReservedWord(const AName: string): Boolean;
    { True when the name can stand without quotes, reserved words aside: a letter or "_" first,
      then letters, digits and "_". }
    function IsPlainName(const AName: string): Boolean; virtual;
    { The name in this dialect's quotes when it is a reserved word or not a plain identifier
      (a letter or "_" first, then letters, digits and "_"); a closing quote inside it is
      doubled. A name already in the quotes is left as it is. }
    function RepairName(const AName: string): string;
    { A name without this dialect's quotes around it. }
    function UnquoteName(const AName: string): string;
    { Text as a string literal of this dialect: in single quotes, quotes inside doubled. }
    function QuoteText(const AText: string): string; virtual;
    { Text that a like pattern matches literally: "%", "_" and the escape character itself
      preceded by the escape character of GetLikeEscapeClause. }
    function EscapeLikeText(const AText: string): string; virtual;
    { " escape '!'": the clause that goes with EscapeLikeText. }
    function GetLikeEscapeClause: string; virtual;
  end;

  TSignClassClass = class of TSignClass;

  TMsAccessSignClass = class(TSignClass)
  public
    function GetReservedWords: string; override;
    { Access takes no escape clause: a wildcard is matched literally inside brackets. }
    function EscapeLikeText(const AText: string): string; override;
    function GetLikeEscapeClause: string; override;
  end;

  TMsSqlSignClass = class(TSignClass)
  public
    function GetSetNoCountOnStr: string; override;
    function GetReservedWords: string; override;
    { SQL Server also reads "[" in a pattern as the start of a set of characters. }
    function EscapeLikeText(const AText: string): string; override;
  end;

  TOracleSignClass = class(TSignClass)
  public
    function GetLeftDelimiter: string; override;
    function GetRightDelimiter: string; override;
    function GetReservedWords: string; override;
  end;

  TMySqlSignClass = class(TSignClass)
  public
    function GetLeftDelimiter: string; override;
    function GetRightDelimiter: string; override;
    function GetReservedWords: string; override;
    { MySQL reads a backslash in a literal as an escape: it is doubled as well. }
    function QuoteText(const AText: string): string; override;
  end;

  TSQLiteSignClass = class(TSignClass)
  public
    function GetLeftDelimiter: string; override;
    function GetRightDelimiter: string; override;
    function GetReservedWords: string; override;
  end;

  { PostgreSQL folds names without quotes to lower case, so any other name is quoted. }
  TPostgreSQLSignClass = class(TSignClass)
  public
    function GetLeftDelimiter: string; override;
    function GetRightDelimiter: string; override;
    function GetReservedWords: string; override;
    function IsPlainName(const AName: string): Boolean; override;
  end;

  TSignClassFactory = class(TObject)
  public
    { The sign class of the connection's database kind; the base class for a connection that is
      not a known data source. The caller owns the result. }
    class function CreateSignClass(const AConnName: string): TSignClass;
  end;

  TCondition = class(TObject)
  private
    FConditionSQL: string;
    FCurrentStepSQL: string;
    FPersistentObject: TPersistentObject;
    FSignClass: TSignClass;
    procedure Step(const Fragment: string);
    function NameOf(const AAttributeName: string): string;
    function MemberOf(const AAttributeName: string): TMetaField;
    function AliasPart(const AAlias: string): string;
  public
    constructor Create(APersistentObject: TPersistentObject);
    destructor Destroy; override;
    procedure AddBinaryExpression(AMember: TMetaField; const AValue: Variant;
      AOperator: TCompareOperator; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddBinaryExpression(const AAttributeName: string; const AValue: Variant;
      AOperator: TCompareOperator; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddBinaryExpressionToField(AMember1, AMember2: TMetaField;
      AOperator: TCompareOperator); overload; virtual;
    procedure AddBinaryExpressionToField(const AName1, AName2: string;
      AOperator: TCompareOperator); overload; virtual;
    procedure AddBinaryOperate(AMember: TMetaField; const AValue: Variant;
      AOperator: TArithmeticOperator; const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddBinaryOperate(const AAttributeName: string; const AValue: Variant;
      AOperator: TArithmeticOperator; const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddBinaryOperateToField(AMember1, AMember2: TMetaField;
      AOperator: TArithmeticOperator; const AAlias: string = ''); overload; virtual;
    procedure AddBinaryOperateToField(const AName1, AName2: string;
      AOperator: TArithmeticOperator; const AAlias: string = ''); overload; virtual;
    function CorrectFieldValue(AMember: TMetaField; const AValue: Variant;
      AValueType: TValueType): string; virtual;
    function GetArithmeticOperatorStr(AOperator: TArithmeticOperator): string; virtual;
    function GetCompareOperator(AOperator: TCompareOperator): string; virtual;
    procedure AddAdditionOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string = '';
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddAdditionOperate(const AAttributeName: string; const AValue: Variant;
      const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddAdditionOperateField(AMember1, AMember2: TMetaField; const AAlias: string = ''); overload; virtual;
    procedure AddAdditionOperateField(const AName1, AName2: string; const AAlias: string = ''); overload; virtual;
    procedure AddAlias(const AAlias: string); virtual;
    procedure AddAndLink; virtual;
    procedure AddComma; virtual;
    procedure AddAttribute(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddAttribute(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddAttributeName(AMember: TMetaField); overload; virtual;
    procedure AddAttributeName(const AAttributeName: string); overload; virtual;
    procedure AddAttributeValue(const AValue: Variant); virtual;
    procedure AddAvg(const AExpression: string; const AAlias: string = ''; bAll: Boolean = True); virtual;
    procedure AddAvgAll(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddAvgDistinct(const AExpression: string; const AAlias: string = ''); virtual;
    { The bounds are values, written as CorrectFieldValue writes them (text quoted unless the
      value type is vtCustom and a member is given). }
    procedure AddBetween(AMember: TMetaField; const ABegin, AEnd: Variant; bNot: Boolean = False;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddBetween(const AAttributeName: string; const ABegin, AEnd: Variant; bNot: Boolean = False;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddCountAll(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddCountAsterisk(const AAlias: string = ''); virtual;
    procedure AddCountDistinct(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddDivideOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string = '';
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddDivideOperate(const AAttributeName: string; const AValue: Variant;
      const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddDivideOperateField(AMember1, AMember2: TMetaField; const AAlias: string = ''); overload; virtual;
    procedure AddDivideOperateField(const AName1, AName2: string; const AAlias: string = ''); overload; virtual;
    procedure AddEqualTo(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddEqualTo(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddEqualToField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddEqualToField(const AName1, AName2: string); overload; virtual;
    procedure AddGreaterEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddGreaterEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddGreaterEqualField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddGreaterEqualField(const AName1, AName2: string); overload; virtual;
    procedure AddGreaterThan(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddGreaterThan(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddGreaterThanField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddGreaterThanField(const AName1, AName2: string); overload; virtual;
    procedure AddIn(AMember: TMetaField; const AValues: array of Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddIn(const AAttributeName: string; const AValues: array of Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddIsNull(AMember: TMetaField); overload; virtual;
    procedure AddIsNull(const AAttributeName: string); overload; virtual;
    procedure AddLessEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddLessEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddLessEqualField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddLessEqualField(const AName1, AName2: string); overload; virtual;
    procedure AddLessThan(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddLessThan(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddLessThanField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddLessThanField(const AName1, AName2: string); overload; virtual;
    procedure AddMatch(AMember: TMetaField; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMatch(const AAttributeName: string; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMatchPrefix(AMember: TMetaField; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMatchPrefix(const AAttributeName: string; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMatchSuffix(AMember: TMetaField; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMatchSuffix(const AAttributeName: string; const AValue: Variant; bPositive: Boolean = True;
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMax(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddMin(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddModuleOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string = '';
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddModuleOperate(const AAttributeName: string; const AValue: Variant;
      const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddModuleOperateField(AMember1, AMember2: TMetaField; const AAlias: string = ''); overload; virtual;
    procedure AddModuleOperateField(const AName1, AName2: string; const AAlias: string = ''); overload; virtual;
    procedure AddMultiplyOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string = '';
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMultiplyOperate(const AAttributeName: string; const AValue: Variant;
      const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddMultiplyOperateField(AMember1, AMember2: TMetaField; const AAlias: string = ''); overload; virtual;
    procedure AddMultiplyOperateField(const AName1, AName2: string; const AAlias: string = ''); overload; virtual;
    procedure AddNotEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotEqualField(AMember1, AMember2: TMetaField); overload; virtual;
    procedure AddNotEqualField(const AName1, AName2: string); overload; virtual;
    procedure AddNotIn(AMember: TMetaField; const AValues: array of Variant;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddNotIn(const AAttributeName: string; const AValues: array of Variant;
      AValueType: TValueType = vtReviseByType); overload; virtual;
    procedure AddNotMatch(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotMatch(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotMatchPrefix(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotMatchPrefix(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotMatchSuffix(AMember: TMetaField; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddNotMatchSuffix(const AAttributeName: string; const AValue: Variant; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddOrLink; virtual;
    { With bContainPrior the step is the condition so far in parentheses, which then stands
      alone: the condition text becomes that step (the earlier text is not repeated). }
    procedure AddParenthesis(bContainPrior: Boolean = True); virtual;
    procedure AddSquareBrackets(bContainPrior: Boolean = True); virtual;
    procedure AddString(const AText: string); virtual;
    procedure AddSubtractOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string = '';
      AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddSubtractOperate(const AAttributeName: string; const AValue: Variant;
      const AAlias: string = ''; AValueType: TValueType = vtCustom); overload; virtual;
    procedure AddSubtractOperateField(AMember1, AMember2: TMetaField; const AAlias: string = ''); overload; virtual;
    procedure AddSubtractOperateField(const AName1, AName2: string; const AAlias: string = ''); overload; virtual;
    procedure AddSum(const AExpression: string; const AAlias: string = ''; bAll: Boolean = True); virtual;
    procedure AddSumAll(const AExpression: string; const AAlias: string = ''); virtual;
    procedure AddSumDistinct(const AExpression: string; const AAlias: string = ''); virtual;
    procedure Clear; virtual;
    property ConditionSQL: string read FConditionSQL;
    property CurrentStepSQL: string read FCurrentStepSQL;
    property PersistentObject: TPersistentObject read FPersistentObject;
    property SignClass: TSignClass read FSignClass;
  end;

  TConditionList = class(TObjectList)
  private
    function GetItem(Index: Integer): TCondition;
  public
    function Add(ACondition: TCondition): Integer;
    property Items[Index: Integer]: TCondition read GetItem; default;
  end;

  TSqlStatement = class(TObject)
  private
    FPersistentObject: TPersistentObject;
    FSignClass: TSignClass;
    FColumnConditions: TConditionList;
    FWhereConditions: TConditionList;
    FTableConditions: TConditionList;
    FColumnsDefined: Boolean;
    FFatherTableName: string;
    FTableList: TStringList;
    FMatchParams: TStringList;
    function GetSignClass: TSignClass;
  protected
    Space5: string;
    function MembersOfTable(const ATableName: string): TMetaFieldArray;
    { One where condition for the members, in order, joined by " and "; each by the member rule. }
    procedure AddMemberConditions(const AMembers: TMetaFieldArray; AValueType: TValueType;
      WithParam: Boolean);
    procedure AddMemberRule(ACondition: TCondition; AMember: TMetaField; const AValueText: string;
      const AValue: Variant; IsBlankValue: Boolean; WithParam: Boolean);
    function ParamRef(AMember: TMetaField; AValueType: TValueType): string;
    function JoinConditions(AList: TConditionList; LinkWithAnd: Boolean): string;
    function PickFieldConditionMembers(const ATableName: string; AllUnmodified: Boolean): TMetaFieldArray;
    function StripStatementEnd(const Text: string): string;
    function GetFromTablesStr: string; virtual;
    function GetWhereStr: string; virtual;
    procedure AddRelationCondition; virtual;
    function AddPKeyCondition(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    function AddPKeyConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    function AddFieldCondition(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    function AddFieldConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    function AddAllFieldCondition(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    function AddAllFieldConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean; virtual;
    { The statements of this object, one per table, without their closing ";". }
    procedure BuildStatements(AList: TStrings; WithParam: Boolean); virtual; abstract;
  public
    constructor Create(APersistentObject: TPersistentObject); virtual;
    destructor Destroy; override;
    procedure ClearColumnsConditions; virtual;
    procedure ClearWhereConditions; virtual;
    function GetFieldValue(AMember: TMetaField; bOriginal: Boolean): string; virtual;
    function GetSelectSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; virtual; abstract;
    function GetSQLStr(WithParam: Boolean = False): string; virtual;
    function GetSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; virtual;
    function NewColumnsCondition: TCondition;
    function NewWhereCondition: TCondition;
    function NewTableCondition: TCondition;
    procedure AddTable(const ATableName: string);
    function HasRelation: Boolean;
    function RepairName(const AName: string): string;
    { The value to bind for a parameter this statement wrote (":Name", ":Ori_Name", with or
      without the colon); Null for a null value, Unassigned for a name it does not know. }
    function ParamValue(const AParamName: string): Variant;
    { The member a parameter name stands for; Original tells the ":Ori_" form. Nil when none. }
    function ParamMember(const AParamName: string; var Original: Boolean): TMetaField;
    { The member's parameter name without the colon: its column alias with every character that
      cannot stand in a parameter name replaced by "_" (and its position added when that makes
      it another member's). }
    function ParamName(AMember: TMetaField): string;
    property PersistentObject: TPersistentObject read FPersistentObject;
    property SignClass: TSignClass read GetSignClass;
    property ColumnConditions: TConditionList read FColumnConditions;
    property WhereConditions: TConditionList read FWhereConditions;
    property TableConditions: TConditionList read FTableConditions;
    property ColumnsDefined: Boolean read FColumnsDefined;
    property FatherTableName: string read FFatherTableName;
    property TableList: TStringList read FTableList;
  end;

  TSqlStatementClass = class of TSqlStatement;

  TSelectSqlStatement = class(TSqlStatement)
  private
    FGroupByConditions: TConditionList;
    FOrderByConditions: TConditionList;
    procedure PrepareOrderBy;
  protected
    procedure BuildStatements(AList: TStrings; WithParam: Boolean); override;
  public
    constructor Create(APersistentObject: TPersistentObject); override;
    destructor Destroy; override;
    function GetSelectColumnsStr(bWithNull: Boolean): string; overload;
    function GetSelectColumnsStr(const ATableName: string; bWithNull: Boolean): string; overload;
    function GetGroupByStr: string;
    function GetOrderByStr: string;
    procedure AddGroupBy(const AAttributeName: string; const AHaving: string = '');
    procedure AddOrderBy(const AAttributeName: string; bAscending: Boolean = True);
    procedure ClearGroupByConditions;
    procedure ClearOrderByConditions;
    function NewGroupByCondition: TCondition;
    function NewOrderByCondition: TCondition;
    function GetSelectSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; override;
    function GetSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; override;
  end;

  TInsertSqlStatement = class(TSqlStatement)
  protected
    procedure BuildStatements(AList: TStrings; WithParam: Boolean); override;
  public
    constructor Create(APersistentObject: TPersistentObject); override;
    function GetColumnsStr(const ATableName: string): string; virtual;
    function GetColumnValuesStr(const ATableName: string): string; virtual;
    function GetColumnValuesStrWithParam(const ATableName: string): string; virtual;
    function GetSelectSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; override;
  end;

  TUpdateSqlStatement = class(TSqlStatement)
  protected
    procedure BuildStatements(AList: TStrings; WithParam: Boolean); override;
    function AddUpdateWhere(const ATableName: string; WithParam: Boolean): Boolean;
  public
    function GetColumnsStr(const ATableName: string): string; virtual;
    { The set list: column=value pairs. }
    function GetColumnValuesStr(const ATableName: string): string; virtual;
    function GetColumnValuesStrWithParam(const ATableName: string): string; virtual;
    function GetSelectSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; override;
  end;

  TDeleteSqlStatement = class(TSqlStatement)
  protected
    procedure BuildStatements(AList: TStrings; WithParam: Boolean); override;
    function AddDeleteWhere(const ATableName: string; WithParam: Boolean): Boolean;
  public
    function GetSelectSQLStrings(AList: TStrings; WithParam: Boolean = False): Integer; override;
  end;

  TMsAccessSelectSqlStatement = class(TSelectSqlStatement);
  TMsAccessInsertSqlStatement = class(TInsertSqlStatement)
  public
    function GetColumnValuesStr(const ATableName: string): string; override;
  end;
  TMsAccessUpdateSqlStatement = class(TUpdateSqlStatement)
  public
    function GetColumnValuesStr(const ATableName: string): string; override;
  end;
  TMsAccessDeleteSqlStatement = class(TDeleteSqlStatement);

  TMsSqlSelectSqlStatement = class(TSelectSqlStatement);
  TMsSqlInsertSqlStatement = class(TInsertSqlStatement);
  TMsSqlUpdateSqlStatement = class(TUpdateSqlStatement);
  TMsSqlDeleteSqlStatement = class(TDeleteSqlStatement);

  TOracleSelectSqlStatement = class(TSelectSqlStatement);
  TOracleInsertSqlStatement = class(TInsertSqlStatement);
  TOracleUpdateSqlStatement = class(TUpdateSqlStatement);
  TOracleDeleteSqlStatement = class(TDeleteSqlStatement);

  TMySqlSelectSqlStatement = class(TSelectSqlStatement);
  TMySqlInsertSqlStatement = class(TInsertSqlStatement);
  TMySqlUpdateSqlStatement = class(TUpdateSqlStatement);
  TMySqlDeleteSqlStatement = class(TDeleteSqlStatement);

  TSQLiteSelectSqlStatement = class(TSelectSqlStatement);
  TSQLiteInsertSqlStatement = class(TInsertSqlStatement);
  TSQLiteUpdateSqlStatement = class(TUpdateSqlStatement);
  TSQLiteDeleteSqlStatement = class(TDeleteSqlStatement);

  TPostgreSQLSelectSqlStatement = class(TSelectSqlStatement);
  TPostgreSQLInsertSqlStatement = class(TInsertSqlStatement);
  TPostgreSQLUpdateSqlStatement = class(TUpdateSqlStatement);
  TPostgreSQLDeleteSqlStatement = class(TDeleteSqlStatement);

  TSqlStatementFactory = class(TObject)
  public
    { By the object's state: inserted -> insert, modified -> update, deleted -> delete,
      otherwise select. Nil for a nil object; the caller owns the statement. }
    class function CreateSqlStatement(APersistentObject: TPersistentObject): TSqlStatement;
  end;

  TSelectSqlStatementFactory = class(TObject)
  public
    class function CreateSelectSqlStatement(APersistentObject: TPersistentObject): TSelectSqlStatement;
  end;

  TInsertSqlStatementFactory = class(TObject)
  public
    class function CreateInsertSqlStatement(APersistentObject: TPersistentObject): TInsertSqlStatement;
  end;

  TUpdateSqlStatementFactory = class(TObject)
  public
    class function CreateUpdateSqlStatement(APersistentObject: TPersistentObject): TUpdateSqlStatement;
  end;

  TDeleteSqlStatementFactory = class(TObject)
  public
    class function CreateDeleteSqlStatement(APersistentObject: TPersistentObject): TDeleteSqlStatement;
  end;

  ESqlStatementError = class(Exception);

var
  { The text a Null value gives in a condition. }
  gNullAsStringValue: string = '';

{ Fixed formats for SQL literals, independent of the locale. }
function SqlFloatText(const Value: Extended): string;
function SqlDateTimeText(const Value: TDateTime; const Format: string): string;
function QuoteSqlText(const Text: string): string;
{ The database kind of a connection name; False when it is not a known data source. }
function DatabaseTypeOfConn(const AConnName: string; var AType: TDatabaseType): Boolean;

implementation

uses
  uMultiDBSetting;

const
  CRLF = #13#10;
  SNoObject = '缺少实体对象.';
  SDateTimeFormat = 'yyyy-mm-dd hh:nn:ss.zzz';

var
  SqlFormat: TFormatSettings;

function SqlFloatText(const Value: Extended): string;
begin
  Result := FloatToStr(Value, SqlFormat);
end;

function SqlDateTimeText(const Value: TDateTime; const Format: string): string;
begin
  Result := FormatDateTime(Format, Value, SqlFormat);
end;

function QuoteSqlText(const Text: string): string;
begin
  Result := '''' + StringReplace(Text, '''', '''''', [rfReplaceAll]) + '''';
end;

function DatabaseTypeOfConn(const AConnName: string; var AType: TDatabaseType): Boolean;
begin
  Result := (AConnName <> '') and DBSetting.ConnExist(AConnName);
  if Result then
    AType := DBSetting.GetDBTypeByName(AConnName);
end;

function IsBlank(const V: Variant): Boolean;
begin
  Result := VarIsEmpty(V) or VarIsNull(V);
end;

{ A variant as plain text, numbers and dates in the fixed formats. }
function VariantText(const V: Variant): string;
begin
  case VarType(V) and varTypeMask of
    varEmpty: Result := '';
    varNull: Result := gNullAsStringValue;
    varSingle, varDouble, varCurrency: Result := SqlFloatText(V);
    varDate: Result := SqlDateTimeText(VarToDateTime(V), SDateTimeFormat);
    varBoolean: if V then Result := 'True' else Result := 'False';
  else
    Result := VarToStr(V);
  end;
end;

{ ---- TSignClass ---- }

function TSignClass.GetSetNoCountOnStr: string; begin Result := ''; end;
function TSignClass.GetAdditionSign: string; begin Result := '+'; end;
function TSignClass.GetAllSign: string; begin Result := 'all'; end;
function TSignClass.GetAndSign: string; begin Result := 'and'; end;
function TSignClass.GetAnySign: string; begin Result := 'any'; end;
function TSignClass.GetAscSign: string; begin Result := 'asc'; end;
function TSignClass.GetAsSign: string; begin Result := 'as'; end;
function TSignClass.GetAsteriskSign: string; begin Result := '*'; end;
function TSignClass.GetAvgSign: string; begin Result := 'avg'; end;
function TSignClass.GetBatchSplitSign: string; begin Result := ';'; end;
function TSignClass.GetBetweenSign: string; begin Result := 'between'; end;
function TSignClass.GetCharMatchSign: string; begin Result := '_'; end;
function TSignClass.GetCommaSign: string; begin Result := ','; end;
function TSignClass.GetContainsSign: string; begin Result := 'contains'; end;
function TSignClass.GetCountSign: string; begin Result := 'count'; end;
function TSignClass.GetCrossJoinSign: string; begin Result := 'cross join'; end;
function TSignClass.GetDefaultSign: string; begin Result := 'default'; end;
function TSignClass.GetDeleteFrom: string; begin Result := 'delete from'; end;
function TSignClass.GetDeleteSign: string; begin Result := 'delete'; end;
function TSignClass.GetDescSign: string; begin Result := 'desc'; end;
function TSignClass.GetDistinctSign: string; begin Result := 'distinct'; end;
function TSignClass.GetDivideSign: string; begin Result := '/'; end;
function TSignClass.GetDoubleQuotesSign: string; begin Result := '"'; end;
function TSignClass.GetEqualSign: string; begin Result := '='; end;
function TSignClass.GetExceptSign: string; begin Result := 'except'; end;
function TSignClass.GetExistsSign: string; begin Result := 'exists'; end;
function TSignClass.GetExpressionLeftDelimiter: string; begin Result := '('; end;
function TSignClass.GetExpressionRightDelimiter: string; begin Result := ')'; end;
function TSignClass.GetFieldLimitSign: string; begin Result := '.'; end;
function TSignClass.GetFromSign: string; begin Result := 'from'; end;
function TSignClass.GetFullJoinSign: string; begin Result := 'full join'; end;
function TSignClass.GetGreaterEqualSign: string; begin Result := '>='; end;
function TSignClass.GetGreaterThanSign: string; begin Result := '>'; end;
function TSignClass.GetGroupBySign: string; begin Result := 'group by'; end;
function TSignClass.GetHavingSign: string; begin Result := 'having'; end;
function TSignClass.GetInnerJoinSign: string; begin Result := 'inner join'; end;
function TSignClass.GetInsertIntoSign: string; begin Result := 'insert into'; end;
function TSignClass.GetInsertSign: string; begin Result := 'insert'; end;
function TSignClass.GetInSign: string; begin Result := 'in'; end;
function TSignClass.GetIntersectSign: string; begin Result := 'intersect'; end;
function TSignClass.GetIntoSign: string; begin Result := 'into'; end;
function TSignClass.GetIsSign: string; begin Result := 'is'; end;
function TSignClass.GetLeftDelimiter: string; begin Result := '['; end;
function TSignClass.GetLeftJoinSign: string; begin Result := 'left join'; end;
function TSignClass.GetLeftParenthesis: string; begin Result := '('; end;
function TSignClass.GetLeftSquareBrackets: string; begin Result := '['; end;
function TSignClass.GetLessEqualSign: string; begin Result := '<='; end;
function TSignClass.GetLessThanSign: string; begin Result := '<'; end;
function TSignClass.GetLikeSign: string; begin Result := 'like'; end;
function TSignClass.GetMaxSign: string; begin Result := 'max'; end;
function TSignClass.GetMinSign: string; begin Result := 'min'; end;
function TSignClass.GetModuleSign: string; begin Result := '%'; end;
function TSignClass.GetMultiplySign: string; begin Result := '*'; end;
function TSignClass.GetNotSign: string; begin Result := 'not'; end;
function TSignClass.GetNullSign: string; begin Result := 'null'; end;
function TSignClass.GetOnSign: string; begin Result := 'on'; end;
function TSignClass.GetOrderBySign: string; begin Result := 'order by'; end;
function TSignClass.GetOrSign: string; begin Result := 'or'; end;
function TSignClass.GetPatindexSign: string; begin Result := 'patindex'; end;
function TSignClass.GetQuestionMarkSign: string; begin Result := '?'; end;
function TSignClass.GetRightDelimiter: string; begin Result := ']'; end;
function TSignClass.GetRightJoinSign: string; begin Result := 'right join'; end;
function TSignClass.GetRightParenthesis: string; begin Result := ')'; end;
function TSignClass.GetRightSquareBrackets: string; begin Result := ']'; end;
function TSignClass.GetSelectSign: string; begin Result := 'select'; end;
function TSignClass.GetSemicolonSign: string; begin Result := ';'; end;
function TSignClass.GetSetSign: string; begin Result := 'set'; end;
function TSignClass.GetSingleQuotesSign: string; begin Result := ''''; end;
function TSignClass.GetSomeSign: string; begin Result := 'some'; end;
function TSignClass.GetSpace: string; begin Result := ' '; end;
function TSignClass.GetStringMatchSign: string; begin Result := '%'; end;
function TSignClass.GetSubtractSign: string; begin Result := '-'; end;
function TSignClass.GetSumSign: string; begin Result := 'sum'; end;
function TSignClass.GetUnequalSign: string; begin Result := '<>'; end;
function TSignClass.GetUnionSign: string; begin Result := 'union'; end;
function TSignClass.GetUniqueSign: string; begin Result := 'unique'; end;
function TSignClass.GetUpdateSign: string; begin Result := 'update'; end;
function TSignClass.GetValuesSign: string; begin Result := 'values'; end;
function TSignClass.GetWhereSign: string; begin Result := 'where'; end;
function TSignClass.GetSpecialCharString: string;
begin
  Result := ' !@#$%^&*()-+=~`,<.>/?;:''"[{]}\|';
end;
function TSignClass.GetCRLF: string; begin Result := CRLF; end;
function TSignClass.GetPoundSign: string; begin Result := '#'; end;
function TSignClass.GetSpaceChar(Count: Integer): string; begin Result := StringOfChar(' ', Count); end;

{ Words reserved by the SQL of most database kinds; the kinds list their own. }
function TSignClass.GetReservedWords: string;
begin
  Result :=
    ' ADD ALL ALTER AND ANY AS ASC BETWEEN BY CASE CHECK COLUMN CONSTRAINT CREATE CROSS ' +
    ' CURRENT_DATE CURRENT_TIME CURRENT_TIMESTAMP DEFAULT DELETE DESC DISTINCT DROP ELSE END ' +
    ' EXCEPT EXISTS FOREIGN FROM FULL GRANT GROUP HAVING IN INDEX INNER INSERT INTERSECT INTO ' +
    ' IS JOIN LEFT LIKE NOT NULL ON OR ORDER OUTER PRIMARY REFERENCES RIGHT SELECT SET SOME ' +
    ' TABLE THEN TO UNION UNIQUE UPDATE VALUES VIEW WHEN WHERE WITH ';
end;

function TMsAccessSignClass.GetReservedWords: string;
begin
  Result :=
    ' ADD ALL ALPHANUMERIC ALTER AND ANY AS ASC AUTOINCREMENT AVG BETWEEN BINARY BIT BOOLEAN ' +
    ' BY BYTE CHAR CHARACTER COLUMN CONSTRAINT COUNT COUNTER CREATE CURRENCY DATABASE DATE ' +
    ' DATETIME DELETE DESC DISALLOW DISTINCT DISTINCTROW DOUBLE DROP ELSE END EQV EXISTS FALSE ' +
    ' FLOAT FLOAT4 FLOAT8 FOREIGN FROM FULL GENERAL GROUP GUID HAVING IEEEDOUBLE IEEESINGLE ' +
    ' IGNORE IMP IN INDEX INNER INSERT INT INTEGER INTEGER1 INTEGER2 INTEGER4 INTO IS JOIN KEY ' +
    ' LEFT LEVEL LIKE LOGICAL LOGICAL1 LONG LONGBINARY LONGTEXT MAX MEMO MIN MOD MONEY NOT ' +
    ' NULL NUMBER NUMERIC OLEOBJECT ON OPTION OR ORDER OUTER OWNERACCESS PARAMETERS PERCENT ' +
    ' PIVOT PRIMARY PROCEDURE REAL REFERENCES RIGHT SELECT SET SHORT SINGLE SMALLINT SOME ' +
    ' STDEV STDEVP STRING SUM TABLE TEXT THEN TIME TIMESTAMP TOP TRANSFORM TRUE UNION UNIQUE ' +
    ' UPDATE USER VALUE VALUES VAR VARBINARY VARCHAR VARP WHERE WITH XOR YESNO ';
end;

function TMsSqlSignClass.GetReservedWords: string;
begin
  Result :=
    ' ADD ALL ALTER AND ANY AS ASC AUTHORIZATION BACKUP BEGIN BETWEEN BREAK BROWSE BULK BY ' +
    ' CASCADE CASE CHECK CHECKPOINT CLOSE CLUSTERED COALESCE COLLATE COLUMN COMMIT COMPUTE ' +
    ' CONSTRAINT CONTAINS CONTAINSTABLE CONTINUE CONVERT CREATE CROSS CURRENT CURRENT_DATE ' +
    ' CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE DBCC DEALLOCATE DECLARE ' +
    ' DEFAULT DELETE DENY DESC DISK DISTINCT DISTRIBUTED DOUBLE DROP DUMP ELSE END ERRLVL ' +
    ' ESCAPE EXCEPT EXEC EXECUTE EXISTS EXIT EXTERNAL FETCH FILE FILLFACTOR FOR FOREIGN ' +
    ' FREETEXT FREETEXTTABLE FROM FULL FUNCTION GOTO GRANT GROUP HAVING HOLDLOCK IDENTITY ' +
    ' IDENTITYCOL IDENTITY_INSERT IF IN INDEX INNER INSERT INTERSECT INTO IS JOIN KEY KILL ' +
    ' LEFT LIKE LINENO LOAD MERGE NATIONAL NOCHECK NONCLUSTERED NOT NULL NULLIF OF OFF OFFSETS ' +
    ' ON OPEN OPENDATASOURCE OPENQUERY OPENROWSET OPENXML OPTION OR ORDER OUTER OVER PERCENT ' +
    ' PIVOT PLAN PRECISION PRIMARY PRINT PROC PROCEDURE PUBLIC RAISERROR READ READTEXT ' +
    ' RECONFIGURE REFERENCES REPLICATION RESTORE RESTRICT RETURN REVERT REVOKE RIGHT ROLLBACK ' +
    ' ROWCOUNT ROWGUIDCOL RULE SAVE SCHEMA SECURITYAUDIT SELECT SESSION_USER SET SETUSER ' +
    ' SHUTDOWN SOME STATISTICS SYSTEM_USER TABLE TABLESAMPLE TEXTSIZE THEN TO TOP TRAN ' +
    ' TRANSACTION TRIGGER TRUNCATE TRY_CONVERT TSEQUAL UNION UNIQUE UNPIVOT UPDATE UPDATETEXT ' +
    ' USE USER VALUES VARYING VIEW WAITFOR WHEN WHERE WHILE WITH WRITETEXT ';
end;

function TOracleSignClass.GetReservedWords: string;
begin
  Result :=
    ' ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COMMENT ' +
    ' COMPRESS CONNECT CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE ' +
    ' EXCLUSIVE EXISTS FILE FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN ' +
    ' INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS ' +
    ' MINUS MLSLABEL MODE MODIFY NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER OF OFFLINE ON ' +
    ' ONLINE OPTION OR ORDER PCTFREE PRIOR PRIVILEGES PUBLIC RAW RENAME RESOURCE REVOKE ROW ' +
    ' ROWID ROWNUM ROWS SELECT SESSION SET SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM ' +
    ' SYSDATE TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR ' +
    ' VARCHAR2 VIEW WHENEVER WHERE WITH ';
end;

function TSignClass.QuoteText(const AText: string): string;
begin
  Result := QuoteSqlText(AText);
end;

const
  LikeEscapeChar = '!';

{ Text is GBK: a lead byte and the byte after it are one character, and that second byte may be
  any of '\', '[' or '_'. Escaping byte by byte would split the character and let the escape
  swallow what follows it (a quote, so SQL after it would run). }
function IsGbkLeadByte(C: Char): Boolean;
begin
  Result := C in [#$81..#$FE];
end;

{ Each character of Specials in the text between Before and After; double-byte characters untouched. }
function EscapeSingleBytes(const AText: string; const Specials: TSysCharSet;
  const Before: string; const After: string = ''): string;
var
  I: Integer;
begin
  Result := '';
  I := 1;
  while I <= Length(AText) do
  begin
    if IsGbkLeadByte(AText[I]) and (I < Length(AText)) then
    begin
      Result := Result + Copy(AText, I, 2);
      Inc(I, 2);
    end
    else
    begin
      if AText[I] in Specials then
        Result := Result + Before + AText[I] + After
      else
        Result := Result + AText[I];
      Inc(I);
    end;
  end;
end;

{ Each character of Specials in the text preceded by the escape character. }
function EscapeChars(const AText: string; const Specials: TSysCharSet): string;
begin
  Result := EscapeSingleBytes(AText, Specials, LikeEscapeChar);
end;

function TMySqlSignClass.QuoteText(const AText: string): string;
begin
  Result := QuoteSqlText(EscapeSingleBytes(AText, ['\'], '\'));
end;

function TSignClass.EscapeLikeText(const AText: string): string;
begin
  Result := EscapeChars(AText, [LikeEscapeChar, '%', '_']);
end;

function TSignClass.GetLikeEscapeClause: string;
begin
  Result := ' escape ' + QuoteText(LikeEscapeChar);
end;

function TMsSqlSignClass.EscapeLikeText(const AText: string): string;
begin
  Result := EscapeChars(AText, [LikeEscapeChar, '%', '_', '[']);
end;

function TMsAccessSignClass.EscapeLikeText(const AText: string): string;
begin
  Result := EscapeSingleBytes(AText, ['%', '_', '['], '[', ']');
end;

function TMsAccessSignClass.GetLikeEscapeClause: string;
begin
  Result := '';
end;

function TMySqlSignClass.GetReservedWords: string;
begin
  Result :=
    ' ACCESSIBLE ADD ALL ALTER ANALYZE AND AS ASC ASENSITIVE BEFORE BETWEEN BIGINT BINARY BLOB ' +
    ' BOTH BY CALL CASCADE CASE CHANGE CHAR CHARACTER CHECK COLLATE COLUMN CONDITION ' +
    ' CONSTRAINT CONTINUE CONVERT CREATE CROSS CUBE CURRENT_DATE CURRENT_TIME ' +
    ' CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE DATABASES DAY_HOUR DAY_MICROSECOND ' +
    ' DAY_MINUTE DAY_SECOND DEC DECIMAL DECLARE DEFAULT DELAYED DELETE DESC DESCRIBE ' +
    ' DETERMINISTIC DISTINCT DISTINCTROW DIV DOUBLE DROP DUAL EACH ELSE ELSEIF ENCLOSED ' +
    ' ESCAPED EXCEPT EXISTS EXIT EXPLAIN FALSE FETCH FLOAT FLOAT4 FLOAT8 FOR FORCE FOREIGN ' +
    ' FROM FULLTEXT FUNCTION GENERATED GET GRANT GROUP GROUPING GROUPS HAVING HIGH_PRIORITY ' +
    ' HOUR_MICROSECOND HOUR_MINUTE HOUR_SECOND IF IGNORE IN INDEX INFILE INNER INOUT ' +
    ' INSENSITIVE INSERT INT INT1 INT2 INT3 INT4 INT8 INTEGER INTERSECT INTERVAL INTO IS ' +
    ' ITERATE JOIN KEY KEYS KILL LATERAL LEADING LEAVE LEFT LIKE LIMIT LINEAR LINES LOAD ' +
    ' LOCALTIME LOCALTIMESTAMP LOCK LONG LONGBLOB LONGTEXT LOOP LOW_PRIORITY MATCH MAXVALUE ' +
    ' MEDIUMBLOB MEDIUMINT MEDIUMTEXT MIDDLEINT MINUTE_MICROSECOND MINUTE_SECOND MOD MODIFIES ' +
    ' NATURAL NOT NO_WRITE_TO_BINLOG NULL NUMERIC OF ON OPTIMIZE OPTION OPTIONALLY OR ORDER ' +
    ' OUT OUTER OUTFILE OVER PARTITION PRECISION PRIMARY PROCEDURE PURGE RANGE RANK READ READS ' +
    ' READ_WRITE REAL RECURSIVE REFERENCES REGEXP RELEASE RENAME REPEAT REPLACE REQUIRE ' +
    ' RESIGNAL RESTRICT RETURN REVOKE RIGHT RLIKE ROW ROWS SCHEMA SCHEMAS SECOND_MICROSECOND ' +
    ' SELECT SENSITIVE SEPARATOR SET SHOW SIGNAL SMALLINT SPATIAL SPECIFIC SQL SQLEXCEPTION ' +
    ' SQLSTATE SQLWARNING SQL_BIG_RESULT SQL_CALC_FOUND_ROWS SQL_SMALL_RESULT SSL STARTING ' +
    ' STORED STRAIGHT_JOIN SYSTEM TABLE TERMINATED THEN TINYBLOB TINYINT TINYTEXT TO TRAILING ' +
    ' TRIGGER TRUE UNDO UNION UNIQUE UNLOCK UNSIGNED UPDATE USAGE USE USING UTC_DATE UTC_TIME ' +
    ' UTC_TIMESTAMP VALUES VARBINARY VARCHAR VARCHARACTER VARYING VIRTUAL WHEN WHERE WHILE ' +
    ' WINDOW WITH WRITE XOR YEAR_MONTH ZEROFILL ';
end;

function TSQLiteSignClass.GetReservedWords: string;
begin
  Result :=
    ' ABORT ACTION ADD AFTER ALL ALTER ALWAYS ANALYZE AND AS ASC ATTACH AUTOINCREMENT BEFORE ' +
    ' BEGIN BETWEEN BY CASCADE CASE CAST CHECK COLLATE COLUMN COMMIT CONFLICT CONSTRAINT ' +
    ' CREATE CROSS CURRENT CURRENT_DATE CURRENT_TIME CURRENT_TIMESTAMP DATABASE DEFAULT ' +
    ' DEFERRABLE DEFERRED DELETE DESC DETACH DISTINCT DO DROP EACH ELSE END ESCAPE EXCEPT ' +
    ' EXCLUDE EXCLUSIVE EXISTS EXPLAIN FAIL FILTER FIRST FOLLOWING FOR FOREIGN FROM FULL ' +
    ' GENERATED GLOB GROUP GROUPS HAVING IF IGNORE IMMEDIATE IN INDEX INDEXED INITIALLY INNER ' +
    ' INSERT INSTEAD INTERSECT INTO IS ISNULL JOIN KEY LAST LEFT LIKE LIMIT MATCH MATERIALIZED ' +
    ' NATURAL NO NOT NOTHING NOTNULL NULL NULLS OF OFFSET ON OR ORDER OTHERS OUTER OVER ' +
    ' PARTITION PLAN PRAGMA PRECEDING PRIMARY QUERY RAISE RANGE RECURSIVE REFERENCES REGEXP ' +
    ' REINDEX RELEASE RENAME REPLACE RESTRICT RETURNING RIGHT ROLLBACK ROW ROWS SAVEPOINT ' +
    ' SELECT SET TABLE TEMP TEMPORARY THEN TIES TO TRANSACTION TRIGGER UNBOUNDED UNION UNIQUE ' +
    ' UPDATE USING VACUUM VALUES VIEW VIRTUAL WHEN WHERE WINDOW WITH WITHOUT ';
end;

function TSignClass.IsReservedWord(const AName: string): Boolean;
begin
  Result := (AName <> '') and (Pos(' ', AName) = 0) and
    (Pos(' ' + UpperCase(AName) + ' ', GetReservedWords) > 0);
end;

{ A letter or "_" first, then letters, digits and "_". Bytes of double-byte characters count as
  letters: the databases take such names unquoted. }
function IsPlainIdentifier(const AName: string): Boolean;
var
  I: Integer;
begin
  Result := (AName <> '') and (AName[1] in ['A'..'Z', 'a'..'z', '_', #128..#255]);
  if Result then
    for I := 2 to Length(AName) do
      if not (AName[I] in ['A'..'Z', 'a'..'z', '_', '0'..'9', #128..#255]) then
      begin
        Result := False;
        Exit;
      end;
end;

function IsEnclosed(const AName, L, R: string): Boolean;
begin
  Result := (Length(AName) > Length(L) + Length(R)) and (Copy(AName, 1, Length(L)) = L) and
    (Copy(AName, Length(AName) - Length(R) + 1, Length(R)) = R);
end;

function TSignClass.RepairName(const AName: string): string;
var
  L, R: string;
begin
  Result := AName;
  L := GetLeftDelimiter;
  R := GetRightDelimiter;
  if (AName = '') or IsEnclosed(AName, L, R) then
    Exit;
  if not IsPlainName(AName) or IsReservedWord(AName) then
    Result := L + StringReplace(AName, R, R + R, [rfReplaceAll]) + R;
end;

function TSignClass.IsPlainName(const AName: string): Boolean;
begin
  Result := IsPlainIdentifier(AName);
end;

function TPostgreSQLSignClass.IsPlainName(const AName: string): Boolean;
begin
  Result := IsPlainIdentifier(AName) and (AName = LowerCase(AName));
end;

function TPostgreSQLSignClass.GetReservedWords: string;
begin
  Result :=
    ' ALL ANALYSE ANALYZE AND ANY ARRAY AS ASC ASYMMETRIC AUTHORIZATION BINARY BOTH CASE CAST ' +
    ' CHECK COLLATE COLLATION COLUMN CONCURRENTLY CONSTRAINT CREATE CROSS CURRENT_CATALOG ' +
    ' CURRENT_DATE CURRENT_ROLE CURRENT_SCHEMA CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER ' +
    ' DEFAULT DEFERRABLE DESC DISTINCT DO ELSE END EXCEPT FALSE FETCH FOR FOREIGN FREEZE FROM ' +
    ' FULL GRANT GROUP HAVING ILIKE IN INITIALLY INNER INTERSECT INTO IS ISNULL JOIN LATERAL ' +
    ' LEADING LEFT LIKE LIMIT LOCALTIME LOCALTIMESTAMP NATURAL NOT NOTNULL NULL OFFSET ON ONLY ' +
    ' OR ORDER OUTER OVERLAPS PLACING PRIMARY REFERENCES RETURNING RIGHT SELECT SESSION_USER ' +
    ' SIMILAR SOME SYMMETRIC SYSTEM_USER TABLE TABLESAMPLE THEN TO TRAILING TRUE UNION UNIQUE ' +
    ' USER USING VARIADIC VERBOSE WHEN WHERE WINDOW WITH ';
end;

function TSignClass.UnquoteName(const AName: string): string;
var
  L, R: string;
begin
  Result := AName;
  L := GetLeftDelimiter;
  R := GetRightDelimiter;
  if IsEnclosed(AName, L, R) then
    Result := StringReplace(Copy(AName, Length(L) + 1, Length(AName) - Length(L) - Length(R)),
      R + R, R, [rfReplaceAll]);
end;

function TMsSqlSignClass.GetSetNoCountOnStr: string;
begin
  Result := GetSetSign + ' ' + 'nocount on' + GetBatchSplitSign + GetCRLF;
end;

function TOracleSignClass.GetLeftDelimiter: string; begin Result := '"'; end;
function TOracleSignClass.GetRightDelimiter: string; begin Result := '"'; end;
function TMySqlSignClass.GetLeftDelimiter: string; begin Result := '`'; end;
function TMySqlSignClass.GetRightDelimiter: string; begin Result := '`'; end;
function TSQLiteSignClass.GetLeftDelimiter: string; begin Result := '"'; end;
function TSQLiteSignClass.GetRightDelimiter: string; begin Result := '"'; end;
function TPostgreSQLSignClass.GetLeftDelimiter: string; begin Result := '"'; end;
function TPostgreSQLSignClass.GetRightDelimiter: string; begin Result := '"'; end;

class function TSignClassFactory.CreateSignClass(const AConnName: string): TSignClass;
const
  Classes: array[TDatabaseType] of TSignClassClass =
    (TMsAccessSignClass, TMsSqlSignClass, TOracleSignClass, TMySqlSignClass, TSQLiteSignClass,
    TPostgreSQLSignClass);
var
  Kind: TDatabaseType;
begin
  if DatabaseTypeOfConn(AConnName, Kind) then
    Result := Classes[Kind].Create
  else
    Result := TSignClass.Create;
end;

{ ---- TCondition ---- }

constructor TCondition.Create(APersistentObject: TPersistentObject);
begin
  inherited Create;
  if APersistentObject = nil then
    raise ESqlStatementError.Create('TCondition.Create:' + SNoObject);
  FPersistentObject := APersistentObject;
  FSignClass := TSignClassFactory.CreateSignClass(APersistentObject.ConnName);
end;

destructor TCondition.Destroy;
begin
  FSignClass.Free;
  inherited Destroy;
end;

procedure TCondition.Step(const Fragment: string);
begin
  FCurrentStepSQL := Fragment;
  FConditionSQL := FConditionSQL + Fragment;
end;

function TCondition.MemberOf(const AAttributeName: string): TMetaField;
begin
  Result := FPersistentObject.GetMemberByName(AAttributeName);
end;

function TCondition.NameOf(const AAttributeName: string): string;
var
  M: TMetaField;
begin
  M := MemberOf(AAttributeName);
  if M <> nil then
    Result := M.FullPhysicalName
  else
    Result := AAttributeName;
end;

function TCondition.AliasPart(const AAlias: string): string;
begin
  if Trim(AAlias) = '' then
    Result := ''
  else
    Result := ' ' + FSignClass.GetAsSign + ' ' + FSignClass.RepairName(AAlias);
end;

{ ":Name" refers to a parameter; any other text starting with ":" is a value. }
function IsParamRef(const AText: string): Boolean;
begin
  Result := (Length(AText) > 1) and (AText[1] = ':') and IsPlainIdentifier(Copy(AText, 2, MaxInt));
end;

function IsRawValueType(AMember: TMetaField; AValueType: TValueType): Boolean;
begin
  Result := (AMember <> nil) and (AValueType in [vtCustom, vtNew, vtOriginal]);
end;

function TCondition.CorrectFieldValue(AMember: TMetaField; const AValue: Variant;
  AValueType: TValueType): string;
var
  S: string;
begin
  if IsRawValueType(AMember, AValueType) then
  begin
    Result := VariantText(AValue);
    Exit;
  end;
  case VarType(AValue) and varTypeMask of
    varEmpty, varSmallint, varInteger, varSingle, varDouble, varCurrency, varBoolean,
    varShortInt, varByte, varWord, varLongWord, varInt64:
      Result := VariantText(AValue);
    varDate:
      Result := FSignClass.QuoteText(VariantText(AValue));
    varNull:
      Result := gNullAsStringValue;
    varString, varOleStr:
      begin
        S := VarToStr(AValue);
        if IsParamRef(S) then
          Result := S
        else
          Result := FSignClass.QuoteText(S);
      end;
  else
    Result := FSignClass.GetNullSign;
  end;
end;

function TCondition.GetArithmeticOperatorStr(AOperator: TArithmeticOperator): string;
begin
  case AOperator of
    aoAddition: Result := FSignClass.GetAdditionSign;
    aoSubtract: Result := FSignClass.GetSubtractSign;
    aoMultiply: Result := FSignClass.GetMultiplySign;
    aoDivide: Result := FSignClass.GetDivideSign;
  else
    Result := FSignClass.GetModuleSign;
  end;
end;

function TCondition.GetCompareOperator(AOperator: TCompareOperator): string;
begin
  case AOperator of
    coEqualTo: Result := FSignClass.GetEqualSign;
    coGreaterThan: Result := FSignClass.GetGreaterThanSign;
    coLessThan: Result := FSignClass.GetLessThanSign;
    coGreaterThanOrEqual: Result := FSignClass.GetGreaterEqualSign;
    coLessThanOrEqual: Result := FSignClass.GetLessEqualSign;
    coUnequalTo: Result := FSignClass.GetUnequalSign;
  else
    Result := ' ' + FSignClass.GetIsSign + ' ' + FSignClass.GetNullSign;
  end;
end;

procedure TCondition.AddBinaryExpression(AMember: TMetaField; const AValue: Variant;
  AOperator: TCompareOperator; AValueType: TValueType);
begin
  if AOperator = coIsNull then
    AddIsNull(AMember)
  else
    Step('(' + AMember.FullPhysicalName + GetCompareOperator(AOperator) +
      CorrectFieldValue(AMember, AValue, AValueType) + ')');
end;

procedure TCondition.AddBinaryExpression(const AAttributeName: string; const AValue: Variant;
  AOperator: TCompareOperator; AValueType: TValueType);
begin
  if AOperator = coIsNull then
    AddIsNull(AAttributeName)
  else
    Step('(' + NameOf(AAttributeName) + GetCompareOperator(AOperator) +
      CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType) + ')');
end;

procedure TCondition.AddBinaryExpressionToField(AMember1, AMember2: TMetaField;
  AOperator: TCompareOperator);
begin
  Step('(' + AMember1.FullPhysicalName + GetCompareOperator(AOperator) + AMember2.FullPhysicalName + ')');
end;

procedure TCondition.AddBinaryExpressionToField(const AName1, AName2: string;
  AOperator: TCompareOperator);
begin
  Step('(' + NameOf(AName1) + GetCompareOperator(AOperator) + NameOf(AName2) + ')');
end;

procedure TCondition.AddBinaryOperate(AMember: TMetaField; const AValue: Variant;
  AOperator: TArithmeticOperator; const AAlias: string; AValueType: TValueType);
begin
  Step('(' + AMember.FullPhysicalName + GetArithmeticOperatorStr(AOperator) +
    CorrectFieldValue(AMember, AValue, AValueType) + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddBinaryOperate(const AAttributeName: string; const AValue: Variant;
  AOperator: TArithmeticOperator; const AAlias: string; AValueType: TValueType);
begin
  Step('(' + NameOf(AAttributeName) + GetArithmeticOperatorStr(AOperator) +
    CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType) + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddBinaryOperateToField(AMember1, AMember2: TMetaField;
  AOperator: TArithmeticOperator; const AAlias: string);
begin
  Step('(' + AMember1.FullPhysicalName + GetArithmeticOperatorStr(AOperator) +
    AMember2.FullPhysicalName + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddBinaryOperateToField(const AName1, AName2: string;
  AOperator: TArithmeticOperator; const AAlias: string);
begin
  Step('(' + NameOf(AName1) + GetArithmeticOperatorStr(AOperator) + NameOf(AName2) + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddAdditionOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AMember, AValue, aoAddition, AAlias, AValueType); end;
procedure TCondition.AddAdditionOperate(const AAttributeName: string; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AAttributeName, AValue, aoAddition, AAlias, AValueType); end;
procedure TCondition.AddAdditionOperateField(AMember1, AMember2: TMetaField; const AAlias: string);
begin AddBinaryOperateToField(AMember1, AMember2, aoAddition, AAlias); end;
procedure TCondition.AddAdditionOperateField(const AName1, AName2: string; const AAlias: string);
begin AddBinaryOperateToField(AName1, AName2, aoAddition, AAlias); end;
procedure TCondition.AddSubtractOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AMember, AValue, aoSubtract, AAlias, AValueType); end;
procedure TCondition.AddSubtractOperate(const AAttributeName: string; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AAttributeName, AValue, aoSubtract, AAlias, AValueType); end;
procedure TCondition.AddSubtractOperateField(AMember1, AMember2: TMetaField; const AAlias: string);
begin AddBinaryOperateToField(AMember1, AMember2, aoSubtract, AAlias); end;
procedure TCondition.AddSubtractOperateField(const AName1, AName2: string; const AAlias: string);
begin AddBinaryOperateToField(AName1, AName2, aoSubtract, AAlias); end;
procedure TCondition.AddMultiplyOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AMember, AValue, aoMultiply, AAlias, AValueType); end;
procedure TCondition.AddMultiplyOperate(const AAttributeName: string; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AAttributeName, AValue, aoMultiply, AAlias, AValueType); end;
procedure TCondition.AddMultiplyOperateField(AMember1, AMember2: TMetaField; const AAlias: string);
begin AddBinaryOperateToField(AMember1, AMember2, aoMultiply, AAlias); end;
procedure TCondition.AddMultiplyOperateField(const AName1, AName2: string; const AAlias: string);
begin AddBinaryOperateToField(AName1, AName2, aoMultiply, AAlias); end;
procedure TCondition.AddDivideOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AMember, AValue, aoDivide, AAlias, AValueType); end;
procedure TCondition.AddDivideOperate(const AAttributeName: string; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AAttributeName, AValue, aoDivide, AAlias, AValueType); end;
procedure TCondition.AddDivideOperateField(AMember1, AMember2: TMetaField; const AAlias: string);
begin AddBinaryOperateToField(AMember1, AMember2, aoDivide, AAlias); end;
procedure TCondition.AddDivideOperateField(const AName1, AName2: string; const AAlias: string);
begin AddBinaryOperateToField(AName1, AName2, aoDivide, AAlias); end;
procedure TCondition.AddModuleOperate(AMember: TMetaField; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AMember, AValue, aoModule, AAlias, AValueType); end;
procedure TCondition.AddModuleOperate(const AAttributeName: string; const AValue: Variant; const AAlias: string; AValueType: TValueType);
begin AddBinaryOperate(AAttributeName, AValue, aoModule, AAlias, AValueType); end;
procedure TCondition.AddModuleOperateField(AMember1, AMember2: TMetaField; const AAlias: string);
begin AddBinaryOperateToField(AMember1, AMember2, aoModule, AAlias); end;
procedure TCondition.AddModuleOperateField(const AName1, AName2: string; const AAlias: string);
begin AddBinaryOperateToField(AName1, AName2, aoModule, AAlias); end;

procedure TCondition.AddEqualTo(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coEqualTo, AValueType); end;
procedure TCondition.AddEqualTo(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coEqualTo, AValueType); end;
procedure TCondition.AddEqualToField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coEqualTo); end;
procedure TCondition.AddEqualToField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coEqualTo); end;
procedure TCondition.AddNotEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coUnequalTo, AValueType); end;
procedure TCondition.AddNotEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coUnequalTo, AValueType); end;
procedure TCondition.AddNotEqualField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coUnequalTo); end;
procedure TCondition.AddNotEqualField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coUnequalTo); end;
procedure TCondition.AddGreaterThan(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coGreaterThan, AValueType); end;
procedure TCondition.AddGreaterThan(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coGreaterThan, AValueType); end;
procedure TCondition.AddGreaterThanField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coGreaterThan); end;
procedure TCondition.AddGreaterThanField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coGreaterThan); end;
procedure TCondition.AddGreaterEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coGreaterThanOrEqual, AValueType); end;
procedure TCondition.AddGreaterEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coGreaterThanOrEqual, AValueType); end;
procedure TCondition.AddGreaterEqualField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coGreaterThanOrEqual); end;
procedure TCondition.AddGreaterEqualField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coGreaterThanOrEqual); end;
procedure TCondition.AddLessThan(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coLessThan, AValueType); end;
procedure TCondition.AddLessThan(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coLessThan, AValueType); end;
procedure TCondition.AddLessThanField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coLessThan); end;
procedure TCondition.AddLessThanField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coLessThan); end;
procedure TCondition.AddLessEqual(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AMember, AValue, coLessThanOrEqual, AValueType); end;
procedure TCondition.AddLessEqual(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddBinaryExpression(AAttributeName, AValue, coLessThanOrEqual, AValueType); end;
procedure TCondition.AddLessEqualField(AMember1, AMember2: TMetaField);
begin AddBinaryExpressionToField(AMember1, AMember2, coLessThanOrEqual); end;
procedure TCondition.AddLessEqualField(const AName1, AName2: string);
begin AddBinaryExpressionToField(AName1, AName2, coLessThanOrEqual); end;

procedure TCondition.AddIsNull(AMember: TMetaField);
begin
  Step('(' + AMember.FullPhysicalName + ' ' + FSignClass.GetIsSign + ' ' + FSignClass.GetNullSign + ')');
end;

procedure TCondition.AddIsNull(const AAttributeName: string);
begin
  Step('(' + NameOf(AAttributeName) + ' ' + FSignClass.GetIsSign + ' ' + FSignClass.GetNullSign + ')');
end;

procedure TCondition.AddAlias(const AAlias: string);
begin
  Step(AliasPart(AAlias));
end;

procedure TCondition.AddAndLink;
begin
  Step(' ' + FSignClass.GetAndSign + ' ');
end;

procedure TCondition.AddOrLink;
begin
  Step(' ' + FSignClass.GetOrSign + ' ');
end;

procedure TCondition.AddComma;
begin
  Step(FSignClass.GetCommaSign);
end;

procedure TCondition.AddAttribute(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin
  Step(AMember.FullPhysicalName + FSignClass.GetEqualSign + CorrectFieldValue(AMember, AValue, AValueType));
end;

procedure TCondition.AddAttribute(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin
  Step(NameOf(AAttributeName) + FSignClass.GetEqualSign +
    CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType));
end;

procedure TCondition.AddAttributeName(AMember: TMetaField);
begin
  Step(AMember.FullPhysicalName);
end;

procedure TCondition.AddAttributeName(const AAttributeName: string);
begin
  Step(NameOf(AAttributeName));
end;

procedure TCondition.AddAttributeValue(const AValue: Variant);
begin
  if VarIsNull(AValue) then
    Step(FSignClass.GetNullSign)
  else
    Step(VariantText(AValue));
end;

procedure TCondition.AddAvg(const AExpression: string; const AAlias: string; bAll: Boolean);
var
  Q: string;
begin
  if bAll then Q := FSignClass.GetAllSign else Q := FSignClass.GetDistinctSign;
  Step(FSignClass.GetAvgSign + '(' + Q + ' ' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddAvgAll(const AExpression: string; const AAlias: string);
begin AddAvg(AExpression, AAlias, True); end;
procedure TCondition.AddAvgDistinct(const AExpression: string; const AAlias: string);
begin AddAvg(AExpression, AAlias, False); end;

procedure TCondition.AddSum(const AExpression: string; const AAlias: string; bAll: Boolean);
var
  Q: string;
begin
  if bAll then Q := FSignClass.GetAllSign else Q := FSignClass.GetDistinctSign;
  Step(FSignClass.GetSumSign + '(' + Q + ' ' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddSumAll(const AExpression: string; const AAlias: string);
begin AddSum(AExpression, AAlias, True); end;
procedure TCondition.AddSumDistinct(const AExpression: string; const AAlias: string);
begin AddSum(AExpression, AAlias, False); end;

procedure TCondition.AddCountAll(const AExpression: string; const AAlias: string);
begin
  Step(FSignClass.GetCountSign + '(' + FSignClass.GetAllSign + ' ' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddCountDistinct(const AExpression: string; const AAlias: string);
begin
  Step(FSignClass.GetCountSign + '(' + FSignClass.GetDistinctSign + ' ' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddCountAsterisk(const AAlias: string);
begin
  Step(FSignClass.GetCountSign + '(' + FSignClass.GetAsteriskSign + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddMax(const AExpression: string; const AAlias: string);
begin
  Step(FSignClass.GetMaxSign + '(' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddMin(const AExpression: string; const AAlias: string);
begin
  Step(FSignClass.GetMinSign + '(' + AExpression + ')' + AliasPart(AAlias));
end;

procedure TCondition.AddBetween(AMember: TMetaField; const ABegin, AEnd: Variant; bNot: Boolean;
  AValueType: TValueType);
var
  N: string;
begin
  if bNot then N := ' ' + FSignClass.GetNotSign else N := '';
  Step(AMember.FullPhysicalName + N + ' ' + FSignClass.GetBetweenSign + ' (' +
    CorrectFieldValue(AMember, ABegin, AValueType) + ') ' + FSignClass.GetAndSign + ' (' +
    CorrectFieldValue(AMember, AEnd, AValueType) + ')');
end;

procedure TCondition.AddBetween(const AAttributeName: string; const ABegin, AEnd: Variant; bNot: Boolean;
  AValueType: TValueType);
var
  N: string;
  M: TMetaField;
begin
  if bNot then N := ' ' + FSignClass.GetNotSign else N := '';
  M := MemberOf(AAttributeName);
  Step(NameOf(AAttributeName) + N + ' ' + FSignClass.GetBetweenSign + ' (' +
    CorrectFieldValue(M, ABegin, AValueType) + ') ' + FSignClass.GetAndSign + ' (' +
    CorrectFieldValue(M, AEnd, AValueType) + ')');
end;

procedure TCondition.AddIn(AMember: TMetaField; const AValues: array of Variant; bPositive: Boolean;
  AValueType: TValueType);
var
  I: Integer;
  List, N: string;
begin
  List := '';
  for I := 0 to High(AValues) do
  begin
    if I > 0 then
      List := List + FSignClass.GetCommaSign;
    List := List + CorrectFieldValue(AMember, AValues[I], AValueType);
  end;
  if bPositive then N := '' else N := ' ' + FSignClass.GetNotSign;
  Step(AMember.FullPhysicalName + N + ' ' + FSignClass.GetInSign + ' (' + List + ')');
end;

procedure TCondition.AddIn(const AAttributeName: string; const AValues: array of Variant;
  bPositive: Boolean; AValueType: TValueType);
var
  I: Integer;
  List, N: string;
begin
  List := '';
  for I := 0 to High(AValues) do
  begin
    if I > 0 then
      List := List + FSignClass.GetCommaSign;
    List := List + CorrectFieldValue(MemberOf(AAttributeName), AValues[I], AValueType);
  end;
  if bPositive then N := '' else N := ' ' + FSignClass.GetNotSign;
  Step(NameOf(AAttributeName) + N + ' ' + FSignClass.GetInSign + ' (' + List + ')');
end;

procedure TCondition.AddNotIn(AMember: TMetaField; const AValues: array of Variant; AValueType: TValueType);
begin AddIn(AMember, AValues, False, AValueType); end;
procedure TCondition.AddNotIn(const AAttributeName: string; const AValues: array of Variant; AValueType: TValueType);
begin AddIn(AAttributeName, AValues, False, AValueType); end;

{ The like fragment; APattern holds "*" where the value goes. A text value that the condition
  quotes itself is matched literally: its wildcards are escaped. A raw value (vtCustom with a
  member) is a quoted pattern of the caller's: its text without the enclosing quotes goes in. }
function MatchFragment(Signs: TSignClass; const AName: string; AMember: TMetaField;
  const AValue: Variant; AValueType: TValueType; const AValueText, APattern: string;
  bPositive: Boolean): string;
var
  S, T, N: string;
begin
  if bPositive then N := '' else N := ' ' + Signs.GetNotSign;
  Result := AName + N + ' ' + Signs.GetLikeSign + ' ';
  S := VarToStr(AValue);
  if VarIsStr(AValue) and not IsRawValueType(AMember, AValueType) and not IsParamRef(S) then
  begin
    { Always with the escape clause: MySQL would otherwise read a backslash as its escape. }
    T := Signs.EscapeLikeText(S);
    Result := Result + Signs.QuoteText(StringReplace(APattern, '*', T, [])) + Signs.GetLikeEscapeClause;
  end
  else
  begin
    T := Copy(AValueText, 2, Length(AValueText) - 2);
    Result := Result + '''' + StringReplace(APattern, '*', T, []) + '''';
  end;
end;

procedure TCondition.AddMatch(AMember: TMetaField; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, AMember.FullPhysicalName, AMember, AValue, AValueType,
  CorrectFieldValue(AMember, AValue, AValueType), '%*%', bPositive)); end;
procedure TCondition.AddMatch(const AAttributeName: string; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, NameOf(AAttributeName), MemberOf(AAttributeName), AValue, AValueType,
  CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType), '%*%', bPositive)); end;
procedure TCondition.AddMatchPrefix(AMember: TMetaField; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, AMember.FullPhysicalName, AMember, AValue, AValueType,
  CorrectFieldValue(AMember, AValue, AValueType), '*%', bPositive)); end;
procedure TCondition.AddMatchPrefix(const AAttributeName: string; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, NameOf(AAttributeName), MemberOf(AAttributeName), AValue, AValueType,
  CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType), '*%', bPositive)); end;
procedure TCondition.AddMatchSuffix(AMember: TMetaField; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, AMember.FullPhysicalName, AMember, AValue, AValueType,
  CorrectFieldValue(AMember, AValue, AValueType), '%*', bPositive)); end;
procedure TCondition.AddMatchSuffix(const AAttributeName: string; const AValue: Variant; bPositive: Boolean; AValueType: TValueType);
begin Step(MatchFragment(FSignClass, NameOf(AAttributeName), MemberOf(AAttributeName), AValue, AValueType,
  CorrectFieldValue(MemberOf(AAttributeName), AValue, AValueType), '%*', bPositive)); end;
procedure TCondition.AddNotMatch(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddMatch(AMember, AValue, False, AValueType); end;
procedure TCondition.AddNotMatch(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddMatch(AAttributeName, AValue, False, AValueType); end;
procedure TCondition.AddNotMatchPrefix(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddMatchPrefix(AMember, AValue, False, AValueType); end;
procedure TCondition.AddNotMatchPrefix(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddMatchPrefix(AAttributeName, AValue, False, AValueType); end;
procedure TCondition.AddNotMatchSuffix(AMember: TMetaField; const AValue: Variant; AValueType: TValueType);
begin AddMatchSuffix(AMember, AValue, False, AValueType); end;
procedure TCondition.AddNotMatchSuffix(const AAttributeName: string; const AValue: Variant; AValueType: TValueType);
begin AddMatchSuffix(AAttributeName, AValue, False, AValueType); end;

procedure TCondition.AddParenthesis(bContainPrior: Boolean);
begin
  if bContainPrior then
  begin
    FCurrentStepSQL := FSignClass.GetLeftParenthesis + FConditionSQL + FSignClass.GetRightParenthesis;
    FConditionSQL := FCurrentStepSQL;
  end
  else
    Step(FSignClass.GetLeftParenthesis + FSignClass.GetRightParenthesis);
end;

procedure TCondition.AddSquareBrackets(bContainPrior: Boolean);
begin
  if bContainPrior then
  begin
    FCurrentStepSQL := FSignClass.GetLeftSquareBrackets + FConditionSQL + FSignClass.GetRightSquareBrackets;
    FConditionSQL := FCurrentStepSQL;
  end
  else
    Step(FSignClass.GetLeftSquareBrackets + FSignClass.GetRightSquareBrackets);
end;

procedure TCondition.AddString(const AText: string);
begin
  if AText <> '' then
    Step(AText);
end;

procedure TCondition.Clear;
begin
  FConditionSQL := '';
  FCurrentStepSQL := '';
end;

{ ---- TConditionList ---- }

function TConditionList.GetItem(Index: Integer): TCondition;
begin
  Result := TCondition(inherited Items[Index]);
end;

function TConditionList.Add(ACondition: TCondition): Integer;
begin
  Result := inherited Add(ACondition);
end;

{ ---- TSqlStatement ---- }

constructor TSqlStatement.Create(APersistentObject: TPersistentObject);
var
  I, J: Integer;
  M: TMetaField;
begin
  inherited Create;
  FPersistentObject := APersistentObject;
  FColumnConditions := TConditionList.Create(True);
  FWhereConditions := TConditionList.Create(True);
  FTableConditions := TConditionList.Create(True);
  FTableList := TStringList.Create;
  FMatchParams := TStringList.Create;
  Space5 := StringOfChar(' ', 5);
  if APersistentObject = nil then
    Exit;
  if Trim(APersistentObject.TableName) <> '' then
    FTableList.Add(APersistentObject.TableName)
  else
    for I := 0 to APersistentObject.MemberCount - 1 do
    begin
      M := APersistentObject.Members[I];
      if (M.TableName <> '') and (FTableList.IndexOf(M.TableName) < 0) then
        FTableList.Add(M.TableName);
    end;
  if APersistentObject.PrimaryKeyCount > 0 then
    FFatherTableName := APersistentObject.PrimaryKeyMembers[0].TableName;
  { Tables a member only refers to are not written by this object. }
  if Self is TInsertSqlStatement then
    for I := 0 to APersistentObject.MemberCount - 1 do
    begin
      M := APersistentObject.Members[I];
      for J := 0 to M.FatherRelationCount - 1 do
        if FTableList.IndexOf(M.GetFatherRelation(J).TableName) >= 0 then
          FTableList.Delete(FTableList.IndexOf(M.GetFatherRelation(J).TableName));
    end;
end;

destructor TSqlStatement.Destroy;
begin
  FColumnConditions.Free;
  FWhereConditions.Free;
  FTableConditions.Free;
  FTableList.Free;
  FMatchParams.Free;
  FSignClass.Free;
  inherited Destroy;
end;

function TSqlStatement.GetSignClass: TSignClass;
begin
  if FSignClass = nil then
  begin
    if FPersistentObject = nil then
      raise ESqlStatementError.Create('TSqlStatement.GetSignClass' + SNoObject + ':FPersistentObjectObj');
    FSignClass := TSignClassFactory.CreateSignClass(FPersistentObject.ConnName);
  end;
  Result := FSignClass;
end;

function TSqlStatement.NewColumnsCondition: TCondition;
begin
  Result := TCondition.Create(FPersistentObject);
  FColumnConditions.Add(Result);
end;

function TSqlStatement.NewWhereCondition: TCondition;
begin
  Result := TCondition.Create(FPersistentObject);
  FWhereConditions.Add(Result);
end;

function TSqlStatement.NewTableCondition: TCondition;
begin
  Result := TCondition.Create(FPersistentObject);
  FTableConditions.Add(Result);
end;

procedure TSqlStatement.ClearColumnsConditions;
begin
  FColumnConditions.Clear;
  FColumnsDefined := True;
end;

procedure TSqlStatement.ClearWhereConditions;
begin
  FWhereConditions.Clear;
end;

procedure TSqlStatement.AddTable(const ATableName: string);
begin
  if (ATableName <> '') and (FTableList.IndexOf(ATableName) < 0) then
    FTableList.Add(ATableName);
end;

function TSqlStatement.HasRelation: Boolean;
begin
  Result := FTableList.Count > 1;
end;

function TSqlStatement.RepairName(const AName: string): string;
begin
  Result := SignClass.RepairName(AName);
end;

function TSqlStatement.MembersOfTable(const ATableName: string): TMetaFieldArray;
var
  I, N: Integer;
begin
  SetLength(Result, FPersistentObject.MemberCount);
  N := 0;
  for I := 0 to FPersistentObject.MemberCount - 1 do
    if SameText(FPersistentObject.Members[I].TableName, ATableName) then
    begin
      Result[N] := FPersistentObject.Members[I];
      Inc(N);
    end;
  SetLength(Result, N);
end;

function SafeParamName(const S: string): string;
var
  I: Integer;
begin
  Result := S;
  for I := 1 to Length(Result) do
    if not (Result[I] in ['A'..'Z', 'a'..'z', '0'..'9', '_']) then
      Result[I] := '_';
  if (Result = '') or (Result[1] in ['0'..'9']) then
    Result := 'P' + Result;
end;

function TSqlStatement.ParamName(AMember: TMetaField): string;
var
  I, Index: Integer;
begin
  Result := SafeParamName(AMember.ColumnAlias);
  Index := FPersistentObject.MemberIndexOf(AMember);
  for I := 0 to Index - 1 do
    if SameText(SafeParamName(FPersistentObject.Members[I].ColumnAlias), Result) then
    begin
      Result := Result + '_' + IntToStr(Index);
      Exit;
    end;
end;

function TSqlStatement.ParamMember(const AParamName: string; var Original: Boolean): TMetaField;
var
  Name: string;
  I, Pass: Integer;
begin
  Name := AParamName;
  if (Name <> '') and (Name[1] = ':') then
    Delete(Name, 1, 1);
  for Pass := 0 to 1 do
  begin
    Original := Pass = 1;
    for I := 0 to FPersistentObject.MemberCount - 1 do
    begin
      Result := FPersistentObject.Members[I];
      if SameText(ParamName(Result), Name) then
        Exit;
    end;
    if not SameText(Copy(Name, 1, 4), 'Ori_') then
      Break;
    Delete(Name, 1, 4);
  end;
  Original := False;
  Result := nil;
end;

function TSqlStatement.ParamRef(AMember: TMetaField; AValueType: TValueType): string;
begin
  if AValueType = vtOriginal then
    Result := ':Ori_' + ParamName(AMember)
  else
    Result := ':' + ParamName(AMember);
end;

function MemberValueIsBlank(AMember: TMetaField; AValueType: TValueType): Boolean;
begin
  if AValueType = vtOriginal then
    Result := IsBlank(AMember.OriginalValue)
  else if AMember is TBlobF then
    Result := AMember.IsNull
  else
    Result := IsBlank(AMember.RawValue);
end;

procedure TSqlStatement.AddMemberRule(ACondition: TCondition; AMember: TMetaField;
  const AValueText: string; const AValue: Variant; IsBlankValue: Boolean; WithParam: Boolean);
var
  Pattern, N: string;
  Value: Variant;
  ValueType: TValueType;
begin
  if IsBlankValue then
  begin
    ACondition.AddIsNull(AMember);
    Exit;
  end;
  case AMember.MatchType of
    mtLeftMatch: Pattern := '%*';
    mtRightMatch: Pattern := '*%';
    mtMiddleMatch, mtNotMatch: Pattern := '%*%';
  else
    Pattern := '';
  end;
  if Pattern = '' then
    ACondition.AddEqualTo(AMember, AValueText, vtCustom)
  else if WithParam then
  begin
    { The pattern is bound with the value, its wildcards escaped: ParamValue gives it. }
    FMatchParams.Values[Copy(AValueText, 2, MaxInt)] := Pattern;
    if AMember.MatchType = mtNotMatch then N := ' ' + SignClass.GetNotSign else N := '';
    ACondition.AddString(AMember.FullPhysicalName + N + ' ' + SignClass.GetLikeSign + ' ' + AValueText +
      SignClass.GetLikeEscapeClause);
  end
  else
  begin
    { A text member's value is data: the condition quotes it and matches it literally. }
    if AMember is TStringF then
    begin
      Value := VarToStr(AValue);
      ValueType := vtReviseByType;
    end
    else
    begin
      Value := AValueText;
      ValueType := vtCustom;
    end;
    case AMember.MatchType of
      mtLeftMatch: ACondition.AddMatchSuffix(AMember, Value, True, ValueType);
      mtRightMatch: ACondition.AddMatchPrefix(AMember, Value, True, ValueType);
      mtMiddleMatch: ACondition.AddMatch(AMember, Value, True, ValueType);
    else
      ACondition.AddMatch(AMember, Value, False, ValueType);
    end;
  end;
end;

procedure TSqlStatement.AddMemberConditions(const AMembers: TMetaFieldArray; AValueType: TValueType;
  WithParam: Boolean);
var
  Cond: TCondition;
  I: Integer;
  Text: string;
  V: Variant;
begin
  if Length(AMembers) = 0 then
    Exit;
  Cond := NewWhereCondition;
  for I := 0 to High(AMembers) do
  begin
    if I > 0 then
      Cond.AddAndLink;
    if WithParam then
      Text := ParamRef(AMembers[I], AValueType)
    else
      Text := GetFieldValue(AMembers[I], AValueType = vtOriginal);
    if AValueType = vtOriginal then
      V := AMembers[I].OriginalValue
    else
      V := AMembers[I].RawValue;
    AddMemberRule(Cond, AMembers[I], Text, V, MemberValueIsBlank(AMembers[I], AValueType), WithParam);
  end;
end;

function KeyConditionMembers(Statement: TSqlStatement; const ATableName: string): TMetaFieldArray;
var
  Obj: TPersistentObject;
  I: Integer;
  M: TMetaField;
begin
  Result := nil;
  Obj := Statement.PersistentObject;
  if not Obj.HasPrimaryKey then
    Exit;
  if (Statement.FatherTableName <> '') and not SameText(Statement.FatherTableName, ATableName) then
    Exit;
  for I := 0 to Obj.PrimaryKeyCount - 1 do
  begin
    M := Obj.PrimaryKeyMembers[I];
    if not SameText(M.TableName, ATableName) or M.IsNull then
      Exit;
  end;
  Result := Obj.GetPKMembers;
end;

function TSqlStatement.AddPKeyCondition(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := KeyConditionMembers(Self, ATableName);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, False);
end;

function TSqlStatement.AddPKeyConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := KeyConditionMembers(Self, ATableName);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, True);
end;

{ Members of the table for a field condition: modified ones (AllUnmodified False) or, for the
  all-field form, the ones not modified; never blobs or (for the all-field form) empty members.
  The list ends after an auto-increment or GUID member, which identifies the row by itself. }
function TSqlStatement.PickFieldConditionMembers(const ATableName: string;
  AllUnmodified: Boolean): TMetaFieldArray;
var
  Table: TMetaFieldArray;
  I, N, Pass: Integer;
  M: TMetaField;
  Take: Boolean;
begin
  Table := MembersOfTable(ATableName);
  SetLength(Result, Length(Table));
  N := 0;
  for Pass := 1 to 2 do
  begin
    if (Pass = 2) and (AllUnmodified or (N > 0)) then
      Break;
    for I := 0 to High(Table) do
    begin
      M := Table[I];
      if M is TBlobF then
        Continue;
      if AllUnmodified then
        Take := not M.IsNull and not M.Modified
      else if Pass = 1 then
        Take := M.Modified
      else
        Take := M.Visible and not M.IsNull;
      if not Take then
        Continue;
      Result[N] := M;
      Inc(N);
      if M.IsAutoIncrement or M.IsGUID then
        Break;
    end;
  end;
  SetLength(Result, N);
end;

function TSqlStatement.AddFieldCondition(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := PickFieldConditionMembers(ATableName, False);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, False);
end;

function TSqlStatement.AddFieldConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := PickFieldConditionMembers(ATableName, False);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, True);
end;

function TSqlStatement.AddAllFieldCondition(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := PickFieldConditionMembers(ATableName, True);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, False);
end;

function TSqlStatement.AddAllFieldConditionWithParam(const ATableName: string; AValueType: TValueType): Boolean;
var
  Members: TMetaFieldArray;
begin
  Members := PickFieldConditionMembers(ATableName, True);
  Result := Length(Members) > 0;
  AddMemberConditions(Members, AValueType, True);
end;

procedure TSqlStatement.AddRelationCondition;
var
  I, J: Integer;
  M: TMetaField;
  Cond: TCondition;
begin
  Cond := nil;
  for I := 0 to FPersistentObject.MemberCount - 1 do
  begin
    M := FPersistentObject.Members[I];
    for J := 0 to M.ChildRelationCount - 1 do
    begin
      if Cond = nil then
        Cond := NewWhereCondition
      else
        Cond.AddAndLink;
      Cond.AddEqualToField(M, M.GetChildRelation(J));
    end;
  end;
end;

{ The literal of a value by the member's class. }
function ValueLiteral(Statement: TSqlStatement; AMember: TMetaField; const AValue: Variant): string;
var
  Hex: string;
begin
  if AMember is TBlobF then
  begin
    Hex := TBlobF(AMember).AsString;
    if Statement.SignClass is TSQLiteSignClass then
      Result := 'X''' + Copy(Hex, 3, MaxInt) + ''''
    else if Statement.SignClass is TPostgreSQLSignClass then
      Result := '''\x' + Copy(Hex, 3, MaxInt) + ''''
    else
      Result := Hex;
  end
  else if AMember is TBinaryF then
  begin
    Hex := VarToStr(AValue);
    if not ((Length(Hex) >= 2) and (Hex[1] = '0') and (Hex[2] in ['x', 'X'])) then
      Hex := '0x' + Hex;
    if Statement.SignClass is TSQLiteSignClass then
      Result := 'X''' + Copy(Hex, 3, MaxInt) + ''''
    else if Statement.SignClass is TPostgreSQLSignClass then
      Result := '''\x' + Copy(Hex, 3, MaxInt) + ''''
    else
      Result := Hex;
  end
  else if AMember is TStringF then
    Result := Statement.SignClass.QuoteText(VarToStr(AValue))
  else if AMember is TBoolF then
  begin
    { PostgreSQL has a boolean type that takes no number; a quoted 1 or 0 it reads as one. }
    if AValue then Result := '1' else Result := '0';
    if Statement.SignClass is TPostgreSQLSignClass then
      Result := '''' + Result + '''';
  end
  else if AMember is TDateTimeF then
    Result := Statement.SignClass.QuoteText(SqlDateTimeText(VarToDateTime(AValue), SDateTimeFormat))
  else if AMember is TIntegerF then
  begin
    if VarType(AValue) in [varSingle, varDouble, varCurrency] then
      Result := IntToStr(Round(Extended(AValue)))
    else
      Result := IntToStr(Int64(AValue));
  end
  else if AMember is TNumericF then
    Result := SqlFloatText(AValue)
  else
    Result := Statement.SignClass.QuoteText(VarToStr(AValue));
end;

function TSqlStatement.GetFieldValue(AMember: TMetaField; bOriginal: Boolean): string;
var
  V: Variant;
begin
  if bOriginal then
  begin
    V := AMember.OriginalValue;
    if IsBlank(V) then
      Result := 'null'
    else
      case AMember.DelphiDataType of
        Delphi_ShortInt..Delphi_Currency, Delphi_Boolean, Delphi_Char, Delphi_String,
        Delphi_WideString, Delphi_Text, Delphi_DateTime, Delphi_Date, Delphi_Time, Delphi_Binary:
          Result := ValueLiteral(Self, AMember, V);
      else
        Result := 'null';
      end;
    Exit;
  end;
  if AMember.IsNull or ((not (AMember is TBlobF)) and VarIsNull(AMember.RawValue)) then
  begin
    Result := '';
    if FPersistentObject.State in [posInserted, posModified] then
    begin
      V := AMember.DefaultValue;
      if not IsBlank(V) and not (VarIsStr(V) and (VarToStr(V) = '')) then
        Result := ValueLiteral(Self, AMember, V)
      else if AMember.PhysicalDefaultExist then
        Result := SignClass.GetDefaultSign
      else
        Result := SignClass.GetNullSign;
    end;
    Exit;
  end;
  if AMember is TBlobF then
    Result := ValueLiteral(Self, AMember, Null)
  else
    Result := ValueLiteral(Self, AMember, AMember.RawValue);
end;

function TSqlStatement.ParamValue(const AParamName: string): Variant;
var
  Name, Pattern: string;
  M: TMetaField;
  Original: Boolean;
begin
  Result := Unassigned;
  Name := AParamName;
  if (Name <> '') and (Name[1] = ':') then
    Delete(Name, 1, 1);
  M := ParamMember(Name, Original);
  if M = nil then
    Exit;
  if Original then
    Result := M.OriginalValue
  else if M is TBlobF then
    Result := TBlobF(M).Bytes
  else if M is TBinaryF then
    Result := M.AsString
  else
    Result := M.RawValue;
  if VarIsEmpty(Result) then
    Result := Null;
  Pattern := FMatchParams.Values[Name];
  if (Pattern <> '') and not VarIsNull(Result) then
    Result := StringReplace(Pattern, '*', SignClass.EscapeLikeText(VarToStr(Result)), []);
end;

function TSqlStatement.GetFromTablesStr: string;
var
  I: Integer;
begin
  Result := '';
  for I := 0 to FTableList.Count - 1 do
    if Trim(FTableList[I]) <> '' then
      Result := Result + Space5 + ',' + FTableList[I] + CRLF;
  for I := 0 to FTableConditions.Count - 1 do
    if Trim(FTableConditions[I].ConditionSQL) <> '' then
      Result := Result + Space5 + ',' + FTableConditions[I].ConditionSQL + CRLF;
  if Copy(Result, 1, 6) = Space5 + ',' then
    Delete(Result, 1, 6);
  if Copy(Result, Length(Result) - 1, 2) = CRLF then
    SetLength(Result, Length(Result) - 2);
end;

function EndsWithLink(const Text: string): Boolean;
var
  T: string;
begin
  T := LowerCase(Trim(StringReplace(StringReplace(Text, #13, ' ', [rfReplaceAll]), #10, ' ', [rfReplaceAll])));
  Result := ((Length(T) >= 3) and (Copy(T, Length(T) - 2, 3) = 'and')) or
    ((Length(T) >= 2) and (Copy(T, Length(T) - 1, 2) = 'or'));
end;

function TSqlStatement.JoinConditions(AList: TConditionList; LinkWithAnd: Boolean): string;
var
  I: Integer;
  Text: string;
  First: Boolean;
begin
  Result := '';
  First := True;
  for I := 0 to AList.Count - 1 do
  begin
    Text := AList[I].ConditionSQL;
    if Trim(Text) = '' then
      Continue;
    if LinkWithAnd and not First and not EndsWithLink(Result) then
      Result := Result + Space5 + SignClass.GetAndSign + ' ' + Text + CRLF
    else
      Result := Result + Space5 + Text + CRLF;
    First := False;
  end;
  if Copy(Result, 1, 5) = Space5 then
    Delete(Result, 1, 5);
  if Copy(Result, Length(Result) - 1, 2) = CRLF then
    SetLength(Result, Length(Result) - 2);
end;

function TSqlStatement.GetWhereStr: string;
begin
  Result := JoinConditions(FWhereConditions, True);
end;

function TSqlStatement.StripStatementEnd(const Text: string): string;
begin
  Result := Text;
end;

function TSqlStatement.GetSQLStr(WithParam: Boolean): string;
var
  List: TStringList;
  I: Integer;
begin
  List := TStringList.Create;
  try
    BuildStatements(List, WithParam);
    Result := '';
    for I := 0 to List.Count - 1 do
    begin
      if I > 0 then
        Result := Result + SignClass.GetSemicolonSign + CRLF;
      Result := Result + List[I];
    end;
  finally
    List.Free;
  end;
end;

function TSqlStatement.GetSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
begin
  AList.Clear;
  BuildStatements(AList, WithParam);
  Result := AList.Count;
end;

{ ---- select ---- }

constructor TSelectSqlStatement.Create(APersistentObject: TPersistentObject);
begin
  inherited Create(APersistentObject);
  FGroupByConditions := TConditionList.Create(True);
  FOrderByConditions := TConditionList.Create(True);
end;

destructor TSelectSqlStatement.Destroy;
begin
  FGroupByConditions.Free;
  FOrderByConditions.Free;
  inherited Destroy;
end;

function TSelectSqlStatement.NewGroupByCondition: TCondition;
begin
  Result := TCondition.Create(PersistentObject);
  FGroupByConditions.Add(Result);
end;

function TSelectSqlStatement.NewOrderByCondition: TCondition;
begin
  Result := TCondition.Create(PersistentObject);
  FOrderByConditions.Add(Result);
end;

procedure TSelectSqlStatement.ClearGroupByConditions;
begin
  FGroupByConditions.Clear;
end;

procedure TSelectSqlStatement.ClearOrderByConditions;
begin
  FOrderByConditions.Clear;
end;

procedure TSelectSqlStatement.AddGroupBy(const AAttributeName: string; const AHaving: string);
var
  Cond: TCondition;
begin
  Cond := NewGroupByCondition;
  Cond.AddAttributeName(AAttributeName);
  if Trim(AHaving) <> '' then
    Cond.AddString(' ' + SignClass.GetHavingSign + ' ' + AHaving);
end;

procedure TSelectSqlStatement.AddOrderBy(const AAttributeName: string; bAscending: Boolean);
var
  Cond: TCondition;
begin
  Cond := NewOrderByCondition;
  Cond.AddAttributeName(AAttributeName);
  if bAscending then
    Cond.AddString(' ' + SignClass.GetAscSign)
  else
    Cond.AddString(' ' + SignClass.GetDescSign);
end;

function TSelectSqlStatement.GetSelectColumnsStr(const ATableName: string; bWithNull: Boolean): string;
var
  I: Integer;
  M: TMetaField;
  Alias: string;
begin
  Result := '';
  if not ColumnsDefined then
    for I := 0 to PersistentObject.MemberCount - 1 do
    begin
      M := PersistentObject.Members[I];
      if (ATableName <> '') and not SameText(M.TableName, ATableName) then
        Continue;
      Alias := RepairName(M.ColumnAlias);
      if M.Visible and not M.IsLazyLoad then
        Result := Result + ',' + M.FullPhysicalName + ' ' + SignClass.GetAsSign + ' ' + Alias + CRLF + Space5
      else if bWithNull then
        Result := Result + ',' + SignClass.GetNullSign + ' ' + SignClass.GetAsSign + ' ' + Alias + CRLF + Space5;
    end;
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ',' + ColumnConditions[I].ConditionSQL + CRLF + Space5;
  if Copy(Result, 1, 1) = ',' then
    Delete(Result, 1, 1);
  if Copy(Result, Length(Result) - 6, 7) = CRLF + Space5 then
    SetLength(Result, Length(Result) - 7);
end;

function TSelectSqlStatement.GetSelectColumnsStr(bWithNull: Boolean): string;
begin
  Result := GetSelectColumnsStr('', bWithNull);
end;

function TSelectSqlStatement.GetGroupByStr: string;
begin
  Result := JoinConditions(FGroupByConditions, False);
end;

function TSelectSqlStatement.GetOrderByStr: string;
begin
  Result := JoinConditions(FOrderByConditions, False);
end;

procedure TSelectSqlStatement.PrepareOrderBy;
var
  Obj: TPersistentObject;
  Index, I: Integer;
  M: TMetaField;
  Cond: TCondition;
  Text: string;
begin
  Obj := PersistentObject;
  if not Obj.Sorted or (Obj.OrderByCount = 0) then
    Exit;
  for Index := 0 to Obj.OrderByCount - 1 do
    for I := 0 to Obj.MemberCount - 1 do
    begin
      M := Obj.Members[I];
      if M.OrderByIndex <> Index then
        Continue;
      Text := M.FullPhysicalName;
      if not M.Ascending then
        Text := Text + ' ' + SignClass.GetDescSign;
      if FOrderByConditions.Count > 0 then
        Text := ',' + Text;
      Cond := NewOrderByCondition;
      Cond.AddString(Text);
      Break;
    end;
  if Obj.SetFalseAfterSort then
    Obj.Sorted := False;
end;

procedure TSelectSqlStatement.BuildStatements(AList: TStrings; WithParam: Boolean);
var
  From, Text, Where, GroupBy, OrderBy: string;
  I, Kept, KeptOrder: Integer;
  Table: string;
begin
  From := GetFromTablesStr;
  if Trim(From) = '' then
    Exit;
  Kept := WhereConditions.Count;
  KeptOrder := FOrderByConditions.Count;
  try
    if HasRelation and (Kept = 0) then
      AddRelationCondition;
    for I := 0 to TableList.Count - 1 do
    begin
      Table := TableList[I];
      if WithParam then
      begin
        if not AddFieldConditionWithParam(Table, vtNew) then
          if not AddPKeyConditionWithParam(Table, vtNew) then
            AddAllFieldConditionWithParam(Table, vtNew);
      end
      else if not AddFieldCondition(Table, vtNew) then
        if not AddPKeyCondition(Table, vtNew) then
          AddAllFieldCondition(Table, vtNew);
    end;
    PrepareOrderBy;
    Text := SignClass.GetSelectSign + ' ' + GetSelectColumnsStr(False) + CRLF +
      SignClass.GetFromSign + ' ' + From;
    Where := GetWhereStr;
    if Trim(Where) <> '' then
      Text := Text + CRLF + SignClass.GetWhereSign + ' ' + Where;
    GroupBy := GetGroupByStr;
    if Trim(GroupBy) <> '' then
      Text := Text + CRLF + SignClass.GetGroupBySign + ' ' + GroupBy;
    OrderBy := GetOrderByStr;
    if Trim(OrderBy) <> '' then
      Text := Text + CRLF + SignClass.GetOrderBySign + ' ' + OrderBy;
    AList.Add(Text);
  finally
    { The conditions made for this text go; the caller's own stay. }
    while WhereConditions.Count > Kept do
      WhereConditions.Delete(WhereConditions.Count - 1);
    while FOrderByConditions.Count > KeptOrder do
      FOrderByConditions.Delete(FOrderByConditions.Count - 1);
  end;
end;

function TSelectSqlStatement.GetSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
begin
  AList.Clear;
  AList.Text := GetSQLStr(WithParam);
  Result := AList.Count;
end;

function TSelectSqlStatement.GetSelectSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
begin
  Result := GetSQLStrings(AList, WithParam);
end;

{ ---- insert ---- }

constructor TInsertSqlStatement.Create(APersistentObject: TPersistentObject);
begin
  inherited Create(APersistentObject);
end;

function InsertMembers(Statement: TSqlStatement; const ATableName: string): TMetaFieldArray;
var
  Table: TMetaFieldArray;
  I, N: Integer;
  M: TMetaField;
begin
  Table := Statement.MembersOfTable(ATableName);
  SetLength(Result, Length(Table));
  N := 0;
  for I := 0 to High(Table) do
  begin
    M := Table[I];
    if M.IsAutoIncrement or M.ReadOnly or M.IsNull then
      Continue;
    if not (M is TBlobF) and VarIsNull(M.RawValue) then
      Continue;
    Result[N] := M;
    Inc(N);
  end;
  SetLength(Result, N);
end;

function TInsertSqlStatement.GetColumnsStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  Members := InsertMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + Members[I].FullPhysicalName;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

function TInsertSqlStatement.GetColumnValuesStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  Members := InsertMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + GetFieldValue(Members[I], False);
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ',' + ColumnConditions[I].ConditionSQL;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

function TInsertSqlStatement.GetColumnValuesStrWithParam(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  Members := InsertMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + ParamRef(Members[I], vtNew);
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ',' + ColumnConditions[I].ConditionSQL;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

procedure TInsertSqlStatement.BuildStatements(AList: TStrings; WithParam: Boolean);
var
  I: Integer;
  Table, Columns, Values: string;
begin
  for I := 0 to TableList.Count - 1 do
  begin
    Table := TableList[I];
    Columns := GetColumnsStr(Table);
    if Columns = '' then
      Continue;
    if WithParam then
      Values := GetColumnValuesStrWithParam(Table)
    else
      Values := GetColumnValuesStr(Table);
    { An insert takes no where clause. }
    AList.Add(SignClass.GetInsertIntoSign + ' ' + Table + CRLF + '(' + Columns + ')' + CRLF +
      SignClass.GetValuesSign + ' (' + CRLF + Values + CRLF + ')');
  end;
end;

function TInsertSqlStatement.GetSelectSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
var
  I: Integer;
begin
  AList.Clear;
  for I := 0 to TableList.Count - 1 do
    AList.Add(SignClass.GetSelectSign + ' ' + SignClass.GetAsteriskSign + CRLF +
      SignClass.GetFromSign + ' ' + TableList[I] + CRLF + SignClass.GetWhereSign + ' 1=2' +
      SignClass.GetSemicolonSign + CRLF);
  Result := AList.Count;
end;

{ ---- update ---- }

function UpdateMembers(Statement: TSqlStatement; const ATableName: string): TMetaFieldArray;
var
  Table: TMetaFieldArray;
  I, N: Integer;
  M: TMetaField;
begin
  Table := Statement.MembersOfTable(ATableName);
  SetLength(Result, Length(Table));
  N := 0;
  for I := 0 to High(Table) do
  begin
    M := Table[I];
    if M.Modified and not M.IsAutoIncrement and not M.ReadOnly then
    begin
      Result[N] := M;
      Inc(N);
    end;
  end;
  SetLength(Result, N);
end;

function TUpdateSqlStatement.GetColumnsStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  Members := UpdateMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + Members[I].FullPhysicalName;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

function TUpdateSqlStatement.GetColumnValuesStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
  M: TMetaField;
  Value: string;
begin
  Members := UpdateMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
  begin
    M := Members[I];
    if MemberValueIsBlank(M, vtNew) then
      Value := SignClass.GetNullSign
    else
      Value := GetFieldValue(M, False);
    Result := Result + ',' + M.FullPhysicalName + SignClass.GetEqualSign + Value;
  end;
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ',' + ColumnConditions[I].ConditionSQL;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

function TUpdateSqlStatement.GetColumnValuesStrWithParam(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  Members := UpdateMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + Members[I].FullPhysicalName + SignClass.GetEqualSign +
      ParamRef(Members[I], vtNew);
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ',' + ColumnConditions[I].ConditionSQL;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
end;

function TUpdateSqlStatement.AddUpdateWhere(const ATableName: string; WithParam: Boolean): Boolean;
begin
  if WithParam then
    Result := AddPKeyConditionWithParam(ATableName, vtOriginal) or
      AddAllFieldConditionWithParam(ATableName, vtOriginal) or
      AddFieldConditionWithParam(ATableName, vtOriginal)
  else
    Result := AddPKeyCondition(ATableName, vtOriginal) or
      AddAllFieldCondition(ATableName, vtOriginal) or
      AddFieldCondition(ATableName, vtOriginal);
end;

procedure TUpdateSqlStatement.BuildStatements(AList: TStrings; WithParam: Boolean);
var
  I, Kept: Integer;
  Table, SetList, Where: string;
begin
  Kept := WhereConditions.Count;
  for I := 0 to TableList.Count - 1 do
  begin
    Table := TableList[I];
    if WithParam then
      SetList := GetColumnValuesStrWithParam(Table)
    else
      SetList := GetColumnValuesStr(Table);
    if SetList = '' then
      Continue;
    try
      if not AddUpdateWhere(Table, WithParam) then
        Continue;
      Where := GetWhereStr;
      if Trim(Where) <> '' then
        AList.Add(SignClass.GetUpdateSign + ' ' + Table + CRLF + SignClass.GetSetSign + ' ' + SetList +
          CRLF + SignClass.GetWhereSign + ' ' + Where);
    finally
      while WhereConditions.Count > Kept do
        WhereConditions.Delete(WhereConditions.Count - 1);
    end;
  end;
end;

function TUpdateSqlStatement.GetSelectSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
var
  I, Kept: Integer;
  Table, Where: string;
begin
  AList.Clear;
  Kept := WhereConditions.Count;
  for I := 0 to TableList.Count - 1 do
  begin
    Table := TableList[I];
    try
      AddUpdateWhere(Table, WithParam);
      Where := GetWhereStr;
      if Trim(Where) <> '' then
        AList.Add(SignClass.GetSelectSign + ' ' + GetColumnsStr(Table) + CRLF + SignClass.GetFromSign +
          ' ' + Table + CRLF + SignClass.GetWhereSign + ' ' + Where + SignClass.GetSemicolonSign + CRLF);
    finally
      while WhereConditions.Count > Kept do
        WhereConditions.Delete(WhereConditions.Count - 1);
    end;
  end;
  Result := AList.Count;
end;

{ ---- delete ---- }

function TDeleteSqlStatement.AddDeleteWhere(const ATableName: string; WithParam: Boolean): Boolean;
var
  IsFather: Boolean;
begin
  IsFather := (FatherTableName = '') or SameText(FatherTableName, ATableName);
  if WithParam then
  begin
    if IsFather then
      Result := AddPKeyConditionWithParam(ATableName, vtNew) or
        AddFieldConditionWithParam(ATableName, vtNew) or
        AddAllFieldConditionWithParam(ATableName, vtNew)
    else
      Result := AddFieldConditionWithParam(ATableName, vtNew);
  end
  else if IsFather then
    Result := AddPKeyCondition(ATableName, vtNew) or AddFieldCondition(ATableName, vtNew) or
      AddAllFieldCondition(ATableName, vtNew)
  else
    Result := AddFieldCondition(ATableName, vtNew);
end;

procedure TDeleteSqlStatement.BuildStatements(AList: TStrings; WithParam: Boolean);
var
  I, Kept: Integer;
  Table, Where: string;
begin
  Kept := WhereConditions.Count;
  for I := 0 to TableList.Count - 1 do
  begin
    Table := TableList[I];
    try
      if not AddDeleteWhere(Table, WithParam) and (Kept = 0) then
        Continue;
      Where := GetWhereStr;
      if Trim(Where) <> '' then
        AList.Add(SignClass.GetDeleteFrom + ' ' + Table + CRLF + SignClass.GetWhereSign + ' ' + Where);
    finally
      while WhereConditions.Count > Kept do
        WhereConditions.Delete(WhereConditions.Count - 1);
    end;
  end;
end;

function TDeleteSqlStatement.GetSelectSQLStrings(AList: TStrings; WithParam: Boolean): Integer;
var
  I, Kept: Integer;
  Table, Where: string;
begin
  AList.Clear;
  Kept := WhereConditions.Count;
  for I := 0 to TableList.Count - 1 do
  begin
    Table := TableList[I];
    try
      AddDeleteWhere(Table, WithParam);
      Where := GetWhereStr;
      if Trim(Where) <> '' then
        AList.Add(SignClass.GetSelectSign + ' ' + SignClass.GetAsteriskSign + CRLF +
          SignClass.GetFromSign + ' ' + Table + CRLF + SignClass.GetWhereSign + ' ' + Where +
          SignClass.GetSemicolonSign + CRLF);
    finally
      while WhereConditions.Count > Kept do
        WhereConditions.Delete(WhereConditions.Count - 1);
    end;
  end;
  Result := AList.Count;
end;

{ ---- Access literals ---- }

{ Access writes dates between "#" and Booleans as -1/0 across several tables. }
function AccessLiteral(Statement: TSqlStatement; AMember: TMetaField): string;
var
  V: Variant;
begin
  V := AMember.RawValue;
  case AMember.DelphiDataType of
    Delphi_DateTime:
      Result := '#' + SqlDateTimeText(VarToDateTime(V), SDateTimeFormat) + '#';
    Delphi_Date:
      Result := '#' + SqlDateTimeText(VarToDateTime(V), 'yyyy-mm-dd') + '#';
    Delphi_Time:
      Result := '#' + SqlDateTimeText(VarToDateTime(V), 'hh:nn:ss.zzz') + '#';
    Delphi_Variant:
      Result := 'null';
    Delphi_Boolean:
      if not AMember.AsBoolean then
        Result := '0'
      else if Statement.PersistentObject.TableName <> '' then
        Result := '1'
      else
        Result := '-1';
  else
    Result := Statement.GetFieldValue(AMember, False);
  end;
end;

function TMsAccessInsertSqlStatement.GetColumnValuesStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
begin
  { The same members as the column list, so every value meets its column. }
  Members := InsertMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
    Result := Result + ',' + AccessLiteral(Self, Members[I]);
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ', ' + ColumnConditions[I].ConditionSQL;
end;

function TMsAccessUpdateSqlStatement.GetColumnValuesStr(const ATableName: string): string;
var
  Members: TMetaFieldArray;
  I: Integer;
  M: TMetaField;
  Value: string;
begin
  Members := UpdateMembers(Self, ATableName);
  Result := '';
  for I := 0 to High(Members) do
  begin
    M := Members[I];
    if MemberValueIsBlank(M, vtNew) then
      Value := SignClass.GetNullSign
    else
      Value := AccessLiteral(Self, M);
    Result := Result + ',' + M.FullPhysicalName + SignClass.GetEqualSign + Value;
  end;
  while Copy(Result, 1, 1) = ',' do
    Delete(Result, 1, 1);
  for I := 0 to ColumnConditions.Count - 1 do
    Result := Result + ', ' + ColumnConditions[I].ConditionSQL;
end;

{ ---- factories ---- }

type
  TStatementKinds = array[TDatabaseType] of TSqlStatementClass;

const
  SelectClasses: TStatementKinds = (TMsAccessSelectSqlStatement, TMsSqlSelectSqlStatement,
    TOracleSelectSqlStatement, TMySqlSelectSqlStatement, TSQLiteSelectSqlStatement,
    TPostgreSQLSelectSqlStatement);
  InsertClasses: TStatementKinds = (TMsAccessInsertSqlStatement, TMsSqlInsertSqlStatement,
    TOracleInsertSqlStatement, TMySqlInsertSqlStatement, TSQLiteInsertSqlStatement,
    TPostgreSQLInsertSqlStatement);
  UpdateClasses: TStatementKinds = (TMsAccessUpdateSqlStatement, TMsSqlUpdateSqlStatement,
    TOracleUpdateSqlStatement, TMySqlUpdateSqlStatement, TSQLiteUpdateSqlStatement,
    TPostgreSQLUpdateSqlStatement);
  DeleteClasses: TStatementKinds = (TMsAccessDeleteSqlStatement, TMsSqlDeleteSqlStatement,
    TOracleDeleteSqlStatement, TMySqlDeleteSqlStatement, TSQLiteDeleteSqlStatement,
    TPostgreSQLDeleteSqlStatement);

function CreateOfKind(APersistentObject: TPersistentObject; const Kinds: TStatementKinds;
  PlainClass: TSqlStatementClass): TSqlStatement;
var
  Kind: TDatabaseType;
begin
  Result := nil;
  if APersistentObject = nil then
    Exit;
  if DatabaseTypeOfConn(APersistentObject.ConnName, Kind) then
    Result := Kinds[Kind].Create(APersistentObject)
  else
    Result := PlainClass.Create(APersistentObject);
end;

class function TSelectSqlStatementFactory.CreateSelectSqlStatement(APersistentObject: TPersistentObject): TSelectSqlStatement;
begin
  Result := TSelectSqlStatement(CreateOfKind(APersistentObject, SelectClasses, TSelectSqlStatement));
end;

class function TInsertSqlStatementFactory.CreateInsertSqlStatement(APersistentObject: TPersistentObject): TInsertSqlStatement;
begin
  Result := TInsertSqlStatement(CreateOfKind(APersistentObject, InsertClasses, TInsertSqlStatement));
end;

class function TUpdateSqlStatementFactory.CreateUpdateSqlStatement(APersistentObject: TPersistentObject): TUpdateSqlStatement;
begin
  Result := TUpdateSqlStatement(CreateOfKind(APersistentObject, UpdateClasses, TUpdateSqlStatement));
end;

class function TDeleteSqlStatementFactory.CreateDeleteSqlStatement(APersistentObject: TPersistentObject): TDeleteSqlStatement;
begin
  Result := TDeleteSqlStatement(CreateOfKind(APersistentObject, DeleteClasses, TDeleteSqlStatement));
end;

class function TSqlStatementFactory.CreateSqlStatement(APersistentObject: TPersistentObject): TSqlStatement;
begin
  Result := nil;
  if APersistentObject = nil then
    Exit;
  case APersistentObject.State of
    posInserted: Result := TInsertSqlStatementFactory.CreateInsertSqlStatement(APersistentObject);
    posModified: Result := TUpdateSqlStatementFactory.CreateUpdateSqlStatement(APersistentObject);
    posDeleted: Result := TDeleteSqlStatementFactory.CreateDeleteSqlStatement(APersistentObject);
  else
    Result := TSelectSqlStatementFactory.CreateSelectSqlStatement(APersistentObject);
  end;
end;

initialization
  SqlFormat.DecimalSeparator := '.';
  SqlFormat.ThousandSeparator := ',';
  SqlFormat.DateSeparator := '-';
  SqlFormat.TimeSeparator := ':';
  SqlFormat.ShortDateFormat := 'yyyy-mm-dd';
  SqlFormat.LongDateFormat := 'yyyy-mm-dd';
  SqlFormat.ShortTimeFormat := 'hh:nn:ss';
  SqlFormat.LongTimeFormat := 'hh:nn:ss.zzz';
  SqlFormat.TimeAMString := 'AM';
  SqlFormat.TimePMString := 'PM';
  SqlFormat.CurrencyDecimals := 4;
end.
