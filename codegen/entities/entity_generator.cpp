/*
 * Writes the two Pascal units that describe a set of tables: the entity unit, with one class per
 * table holding its members, their metadata and the unit's registration routines, and the
 * field-class unit, with one class per column. Both writers first pass the input through
 * writableTables, then fix every class, field-class and member name with resolveEntityNames in one
 * scope seeded with reserved names, so both units agree on the names. Classes are not built up
 * front: the unit's LazyClasses callbacks make a class on request, either declared only or with
 * method bodies, and a class's warnings are raised only in the bodies form. Unusable input is
 * thrown as GenerationError.
 */
#include "codegen/entities/entity_generator.h"

#include "codegen/entities/default_value_code.h"
#include "codegen/entities/frame_members.h"
#include "codegen/entities/writable_tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "codegen/writer/code_generator.h"
#include "codegen/writer/pascal_identifier.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// The message thrown when no tables are given, or none are left after writableTables.
const char* const kNoTables = "请选择要输出代码的表(视图).";

// Units every entity unit uses; the field-class unit or uDBObject is added after them. Their names
// are also reserved so no class or member can take them.
const std::vector<std::string> kEntityUses = {
    "Classes", "SysUtils", "Dialogs", "Forms", "Variants", "Controls", "ADODB", "uADOPool",
    "uOIDGenerator", "uDBType", "uConst", "untAdoConEd", "uMultiDBSetting", "uDataPersistent",
    "untSelectDbTypeDlg"};

// Runtime names a generated class or field class must not take.
const std::vector<std::string> kRuntimeNames = {
    "TPersistentObject", "TLookupPersistentObject", "TPersistentObjectClass", "TPersistentClass",
    "TPersistentObjectList", "TMetaField", "TBoolF", "TByteF", "TWordF", "TLongWordF", "TInt8F",
    "TInt16F", "TInt32F", "TInt64F", "TFloatF", "TSingleF", "TDoubleF", "TExtendedF", "TCurrencyF",
    "TDateTimeF", "TDateF", "TTimeF", "TBinaryF", "TBlobF", "TStringF", "TTextF", "TObject",
    "TStrings", "TADOConnection", "TDatabaseType", "TfrmSelectDbTypeDlg", "Exception",
    "ConnPoolManager", "DBSetting", "gOIDGeneratorFactory", "frmSelectDbTypeDlg", "Application"};

// Classes the units of generated forms declare or bring in through their uses and name in their
// code: an entity class of the same name would hide them there, or be hidden by them.
const std::vector<std::string> kFormUnitClasses = {
    "TAction", "TActionList", "TADOQuery", "TApplicationEvents", "TBevel", "TBitBtn", "TBookmark",
    "TButton", "TCheckBox", "TCloseAction", "TColor", "TComboBox", "TComponent", "TControl", "TDataSet",
    "TDataSource", "TDBGrid", "TEdit", "TField", "TFont", "TForm", "TFormClass", "TImage", "TImageList",
    "TLabel", "TMainMenu", "TMemo", "TMemoryStream", "TMenuItem", "TModalResult", "TNotifyEvent",
    "TOpenDialog", "TPageControl", "TPanel", "TParameter", "TPopupMenu", "TProgressBar", "TRadioGroup",
    "TSaveDialog", "TShiftState", "TSpeedButton", "TStatusBar", "TStringList", "TTabSheet", "TTimer",
    "TToolBar", "TToolButton", "TWinControl", "TWindowState", "TCommon", "TGuiIniFile"};

// Compared with sameText, so a table class "tform" collides with TForm just as "TForm" does.
bool isFormUnitClass(const std::string& name) {
    return std::any_of(kFormUnitClasses.begin(), kFormUnitClasses.end(),
                       [&](const std::string& c) { return sameText(c, name); });
}

// A table's class name. Without its first character it names the table's object, forms and units
// in the generated forms ("TType" gives a property "Type"), so that part must be an identifier that
// is no reserved word; the class must not be one the forms' units know by that name.
std::string resolveClassName(PascalIdentifierResolver& scope, const std::string& wanted,
                             const GenerationWarn& warn) {
    // The part after the first character becomes identifiers in the generated forms, so it is
    // checked here rather than only the class name as a whole.
    std::string base = identifierCharacters(wanted);
    // A name of one character, or one whose second character is a digit, gets "_" after its first
    // character: "T1Order" becomes "T_1Order" and "T" becomes "T_".
    if (base.size() < 2 || (base[1] >= '0' && base[1] <= '9')) base.insert(1, "_");
    // "TType" becomes "TType_" because "Type" is reserved, and "TForm" becomes "TForm_" because
    // the form units know TForm.
    if (isPascalReservedWord(base.substr(1)) || isFormUnitClass(base)) base += "_";
    // A name that needed no change is resolved as written, with no warning of its own; a changed
    // name is warned about only when the scope took the changed form as it was.
    if (base == identifierCharacters(wanted)) return scope.resolve(wanted);
    const std::string resolved = scope.resolve(base);
    if (resolved == base && warn) warn("名称 \"" + wanted + "\" 不是可用的 Pascal 标识符, 已改为 " + base);
    return resolved;
}

// Fallback order is business name, then description, then the field's own name.
std::string effectiveBizName(const EntityField& f) {
    if (!f.BizName.empty()) return f.BizName;
    if (!f.Description.empty()) return f.Description;
    return f.Name;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (sameText(name, n)) return true;
    return false;
}

}  // namespace

EntityNames resolveEntityNames(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                               const GenerationWarn& warn, bool withMembers) {
    EntityNames names;
    // With no connection name the identifier is empty, and the array variable and type become
    // plain "ClassArray" and "TClassArray".
    names.connIdent = settings.ConnName.empty() ? "" : identifierCharacters(settings.ConnName);
    // One scope for the whole unit: the used units, runtime names, the unit's own routines and
    // variables, and the unit names are reserved before any table is resolved, so no class or
    // field class can take one of them.
    PascalIdentifierResolver unitScope(false, warn);
    for (const auto& n : kEntityUses) unitScope.reserve(n);
    for (const auto& n : kRuntimeNames) unitScope.reserve(n);
    for (const char* n : {"DefaultConnName", "DefaultDBType", "EntitiesUnitName", "FillClassNames",
                          "gADOCon", "GetPersistentObjectClassType",
                          "CreatePersistentObjectByClassName", "RegisterDBPool"})
        unitScope.reserve(n);
    // The class array variable and its type are declared by writeEntityUnit under these exact
    // names.
    unitScope.reserve(names.connIdent + "ClassArray");
    unitScope.reserve("T" + names.connIdent + "ClassArray");
    unitScope.reserve(settings.PersistUnitName);
    unitScope.reserve(settings.PersistPropertyUnitName);
    // Frame units use uDBObject and its classes, so those names are kept free only in that mode.
    if (settings.FrameClasses)
        for (const char* n : {"uDBObject", "TDBObject", "TADODBObjTrans", "TMemoryStream"}) unitScope.reserve(n);

    // Class names are resolved in table order, before any field class. With no class name set,
    // table Order asks for "TOrder".
    for (const auto& t : tables)
        names.classNames.push_back(
            resolveClassName(unitScope, t.TableClassName.empty() ? "T" + t.TableName : t.TableClassName, warn));
    for (const auto& t : tables) {
        std::vector<std::string> fieldClasses;
        // A field with no class name asks for "T" + table + "_" + field name: field Id of table
        // Order asks for "TOrder_Id".
        for (const auto& f : t.Fields)
            fieldClasses.push_back(unitScope.resolve(
                f.FieldClassName.empty() ? "T" + t.TableName + "_" + f.Name : f.FieldClassName));
        names.fieldClassNames.push_back(std::move(fieldClasses));
    }
    // The field-class unit asks for no members: it declares only field classes.
    if (!withMembers) return names;
    // Inside a class a member hides any outer name the class's own code uses (its class, the
    // field classes, the unit's routines and variables), so members may take none of them.
    for (const char* n : {"EncodeDate", "EncodeTime", "CreateByOID"})
        unitScope.reserve(n);
    // A frame class's properties reach their members through these.
    if (settings.FrameClasses)
        for (const char* n : {"GetBoolProp", "SetBoolProp", "GetIntProp", "SetIntProp", "GetInt64Prop", "SetInt64Prop",
                              "GetFloatProp", "SetFloatProp", "GetDateProp", "SetDateProp", "GetStrProp", "SetStrProp",
                              "GetStreamProp", "SetStreamProp"})
            unitScope.reserve(n);
    for (const auto& t : tables) {
        // Each table gets its own inner scope over the unit's, so two tables may have members of
        // the same name, but no member may take a name from the unit scope.
        PascalIdentifierResolver members = unitScope.innerScope(true);
        std::vector<std::string> memberNames;
        // A member is resolved together with its "F"-prefixed companion, the private field
        // addEntityMembers declares beside the property.
        for (const auto& f : t.Fields) memberNames.push_back(members.resolveWithCompanion(f.Name, "F"));
        names.memberNames.push_back(std::move(memberNames));
    }
    return names;
}

namespace {

std::size_t keyColumns(const EntityTable& t) {
    std::size_t n = 0;
    for (const auto& f : t.Fields) n += f.IsPrimaryKey ? 1 : 0;
    return n;
}

// Writes one member's "with F<member> do" block into the constructor body, setting the metadata
// the runtime field reads.
void addMetadataBlock(TStrings& body, const EntityTable& t, const EntityField& f,
                      const std::string& member, const GenerationWarn& warn) {
    const auto add = [&body](std::string line) { body.push_back(std::move(line)); };
    if (f.IsPrimaryKey) {
        // A key member is added to FPrimaryKeyMembers before its block, followed by a blank line.
        add(fmt::format("  FPrimaryKeyMembers.Add(F{});", member));
        add("");
    }
    add(fmt::format("  with F{} do", member));
    add("  begin");
    add("    BizName := '" + pascalStringBody(effectiveBizName(f)) + "';");
    if (!f.Description.empty()) add("    Description := '" + pascalStringBody(f.Description) + "';");
    // A size of 0 or less writes no DisplayWidth, though PhysicalSize below is always written.
    if (f.Size > 0) add(fmt::format("    DisplayWidth := {};", f.Size));
    if (f.IsAutoIncrement) add("    IsAutoIncrement := True;");
    if (f.IsGuid) add("    IsGUID := True;");
    if (f.IsPrimaryKey || f.IsIndex) add("    IsIndex := True;");
    // A default the database computes (CURRENT_TIMESTAMP) is left to it: the member gets none and
    // an unassigned member is not written.
    const DefaultValueCode def = defaultValueCode(f.BaseClassName, f.DefaultValue);
    // Only a literal default is assigned. An invalid one is reported and left out, and one the
    // database computes writes nothing here.
    if (def.kind == DefaultKind::Literal) add("    DefaultValue:=" + def.code + ";");
    if (def.kind == DefaultKind::Invalid && warn)
        warn(fmt::format("字段 {}.{} 的默认值 {} 不是 {} 类型的常量, 已略去", t.TableName, f.Name, f.DefaultValue,
                         f.BaseClassName));
    if (f.IsLazyLoad) add("    IsLazyLoad := True;  //如果字段不需要延迟加载,请设为 False");
    if (f.IsLookupKey) add("    IsLookupKey := True;");
    if (f.IsLookupValue) add("    IsLookupValue := True;");
    if (!f.IsNullable) add("    IsNullable := False;");
    if (f.IsUniqueIndex) add("    IsUniqueKey := True;");
    add("    PhysicalName := '" + pascalStringBody(f.RealName()) + "';");
    add(fmt::format("    PhysicalSize := {};", f.Size));
    add(fmt::format("    PhysicalLength := {};", f.Length));
    add("    PhysicalType := '" + pascalStringBody(f.DataType) + "';");
    if (f.Scale != 0) add(fmt::format("    PhysicalScale := {};", f.Scale));
    // Any declared default, whether literal, computed or invalid, sets PhysicalDefaultExist, which
    // only None leaves unset.
    if (def.kind != DefaultKind::None) add("    PhysicalDefaultExist := True;");
    if (f.IsComputed) add("    ReadOnly := True;");
    // Only a key of one column is drawn from the identifier generator: the columns of a composite
    // key (an order line's order and line number) are the user's values.
    if (f.IsPrimaryKey && !f.IsGuid && !f.IsAutoIncrement && isOneOf(f.BaseClassName, {"TInt64F", "TInt32F"}) &&
        keyColumns(t) == 1)
        add("    SetPrimaryKeyCreateWay(CreateByOID);");
    add("  end;");
}

// Listed names are trimmed and compared case-insensitively, so " id" marks field ID read-only.
bool isReadonlyField(const EntityTable& t, const std::string& name) {
    for (const auto& r : t.ReadonlyFieldNames)
        if (sameText(trimmed(r), name)) return true;
    return false;
}

// The runtime class a frame entity's member is made of: there are no generated field classes.
std::string frameMemberClass(const EntityField& f) { return f.BaseClassName.empty() ? "TMetaField" : f.BaseClassName; }

// For each field this declares a private "F"+member field and a published property of the same
// name, both with the field's comment at column 45. A field in ReadonlyFieldNames gets no write
// accessor.
void addEntityMembers(TClassDef& cls, const EntityTable& t, std::size_t index, const EntityNames& names, bool frames) {
    for (std::size_t i = 0; i < t.Fields.size(); ++i) {
        const EntityField& f = t.Fields[i];
        const std::string& member = names.memberNames[index][i];
        const std::string fieldClass = frames ? frameMemberClass(f) : names.fieldClassNames[index][i];
        // The comment prefers the description, then the business name, then the field name, which
        // is not the order effectiveBizName uses.
        const std::string comment =
            pascalCommentText(!f.Description.empty() ? f.Description
                                                     : (!f.BizName.empty() ? f.BizName : f.Name));
        TClassField* field = cls.AddField();
        field->Prefix.clear();
        field->SetName("F" + member);
        field->Visibility = cvPrivate;
        field->CommentColumn = 45;
        field->TypeName = fieldClass;
        field->Comments.Add(comment);
        TClassProperty* prop = cls.AddProperty();
        prop->SetName(member);
        prop->Visibility = cvPublished;
        prop->CommentColumn = 45;
        prop->TypeName = fieldClass;
        prop->ReadAccessor = "F" + member;
        if (!isReadonlyField(t, f.Name)) prop->WriteAccessor = "F" + member;
        // In frame mode the property's type and accessors are replaced by those framePropertyType
        // gives for the base class, and Index passes the field's position to the shared getter and
        // setter.
        if (frames) {
            // The column's value itself, reached by the member's position.
            const FramePropertyType type = framePropertyType(f.BaseClassName);
            prop->TypeName = type.pascalType;
            prop->Index = static_cast<int>(i);
            prop->ReadAccessor = type.reader;
            prop->WriteAccessor = isReadonlyField(t, f.Name) ? "" : type.writer;
        }
        prop->Comments.Add(comment);
    }
}

// Builds the constructor body: inherited Create and the CreateObj hook, one Create(Self) per
// member, then the table's connection, physical name and business name. A metadata block per field
// comes last, since those blocks use the members created above them.
void addEntityConstructorBody(TClassMethod& ctor, const EntityTable& t, std::size_t index, const EntityNames& names,
                              const GenerationWarn& warn, bool frames) {
    TStrings& body = ctor.Body;
    body = {"begin", "  inherited Create;", "  OnFillPersistentObjectListEvent:=CreateObj;"};
    for (std::size_t i = 0; i < t.Fields.size(); ++i)
        body.push_back(fmt::format("  F{} := {}.Create(Self);", names.memberNames[index][i],
                                   frames ? frameMemberClass(t.Fields[i]) : names.fieldClassNames[index][i]));
    body.insert(body.end(), {"", "  Self.ConnName := DefaultConnName;",
                             "  Self.TableName := '" + pascalStringBody(t.RealName()) + "';",
                             "  Self.BizName := '" + pascalStringBody(t.BizName) + "';"});
    for (std::size_t i = 0; i < t.Fields.size(); ++i) {
        body.push_back("");
        addMetadataBlock(body, t, t.Fields[i], names.memberNames[index][i], warn);
    }
    body.insert(body.end(),
                {"", "  //ReflectPhysicalSize;  //重新获取表中各字段宽度,用于字段宽度可能变动的情况", "end;"});
}

// One entity class. Without bodies it is only declared (and nothing is reported); with bodies only
// its methods are written, and its warnings go out then, once per class.
std::unique_ptr<TClassDef> entityClass(const EntityTable& t, std::size_t index, const EntityNames& names,
                                       const GenerationWarn& warn, bool withBodies, const EntityUnitSettings& s) {
    const std::string& tc = names.classNames[index];
    // A lookup class needs both a key and a value field. The check runs only when bodies are
    // written, so it is reported once per class, and StopAtIncompleteLookup turns the warning into
    // an error that stops the unit.
    if (withBodies && sameText(t.BaseClassName, "TLookupPersistentObject") &&
        (t.KeyFieldName.empty() || t.ValueFieldName.empty())) {
        const std::string message = fmt::format("未指定 {} 的键字段或值字段", tc);
        if (s.StopAtIncompleteLookup) throw GenerationError(message);
        if (warn) warn(message);
    }
    const bool frames = s.FrameClasses;

    auto cls = std::make_unique<TClassDef>();
    cls->Prefix.clear();
    cls->SetName(tc);
    // A frame class is a lookup class too, whatever the table's base class.
    cls->Ancestor = frames ? "TDBObject" : t.BaseClassName.empty() ? "TPersistentObject" : t.BaseClassName;

    TClassMethod* ctor = cls->AddMethod();
    ctor->SetName("Create");
    ctor->Kind = mkConstructor;
    ctor->Visibility = cvPublic;
    // The runtime's constructors are virtual: an entity made through its class reference
    // (GetPersistentObjectClassType) must run this one to get its members.
    ctor->Directives = mdOverride;
    // Members are declared only in the declaration form and the constructor body is written only
    // in the bodies form, so each call adds one of the two.
    if (withBodies) addEntityConstructorBody(*ctor, t, index, names, warn, frames);
    else addEntityMembers(*cls, t, index, names, frames);

    TClassMethod* dtor = cls->AddMethod();
    dtor->SetName("Destroy");
    dtor->Kind = mkDestructor;
    dtor->Visibility = cvPublic;
    dtor->Directives = mdOverride;
    if (withBodies) dtor->Body = {"begin", "  inherited Destroy;", "end;"};

    TClassMethod* clone = cls->AddMethod();
    clone->SetName("Clone");
    clone->Kind = mkFunction;
    clone->Visibility = cvPublic;
    clone->ResultType = tc;
    // Clone returns this entity's own class, not the ancestor's, hence reintroduce.
    clone->Directives = mdReintroduce;
    clone->AddParam("OnlyStructure", "Boolean", "False");
    if (withBodies)
        clone->Body = {"begin", fmt::format("  Result := {}.Create;", tc), "  if not OnlyStructure then",
                       "    CloneAllMembers(TPersistentObject(Result));", "end;"};

    TClassMethod* createObj = cls->AddMethod();
    createObj->SetName("CreateObj");
    createObj->Kind = mkProcedure;
    createObj->Visibility = cvPrivate;
    createObj->AddParam("var AObj", "TPersistentObject");
    // This is the handler the constructor assigns to OnFillPersistentObjectListEvent: it makes a
    // new object of this entity class.
    if (withBodies) createObj->Body = {"begin", fmt::format("  AObj := {}.Create;", tc), "end;"};
    return cls;
}

// Adds a unit-level function with its result type and body; callers add arguments to the returned
// definition.
TFunctionDef* addFunction(TUnitDef& unit, const std::string& name, const std::string& result,
                          TStrings body) {
    TFunctionDef* f = unit.AddFunction(name);
    f->ResultType = result;
    f->Body = std::move(body);
    return f;
}

// Body of the named RegisterDBPool overload. It looks up the connection string and database type
// for the name, and if the string is empty offers to edit it and pick the type, with Cancel
// terminating the application. It then registers a pool, raises if that fails, repeats the edit
// prompt while the pool's connection test fails, and finally sets the OID generator's type.
const TStrings kRegisterDBPoolBody = {
    "var",
    "  AConnStr:WideString;",
    "begin",
    "  Result := False;",
    "  AConnStr:=DBSetting.GetConnStrByName(AConnName);",
    "  DefaultDBType := DBSetting.GetDBTypeByName(AConnName);",
    "  if Trim(AConnStr)='' then",
    "  begin",
    "    if MessageDlg(Format(sFailToConnectDBTryAgain,[AConnName]),mtError,mbOKCancel,0)=mrCancel then",
    "    begin",
    "      Application.Terminate;",
    "      Exit;",
    "    end;",
    "    if untAdoConEd.EditConnectionString(AConnStr,Format('设置数据库 %s 链接:',[AConnName])) then",
    "    begin",
    "      frmSelectDbTypeDlg:=TfrmSelectDbTypeDlg.Create(nil);",
    "      with frmSelectDbTypeDlg do",
    "      try",
    "        CurrentDBType:=GetDBTypeByConnStr(AConnStr);",
    "        if ShowModal=mrOk then",
    "          DefaultDBType:=CurrentDBType;",
    "      finally",
    "        Free;",
    "      end;",
    "      DBSetting.RemoveDBSetting(AConnName);",
    "      DBSetting.AddDBSetting(AConnName, AConnStr, DefaultDBType);",
    "      DBSetting.Free;",
    "    end",
    "    else begin",
    "      Application.Terminate;",
    "      Exit;",
    "    end;",
    "  end;",
    "  if ConnPoolManager.RegisterNamedPool(AConnName,AConnStr,False)=nil then",
    "    raise Exception.Create(Format(sRegDBConnFail,[AConnName]))",
    "  else begin",
    "    while not ConnPoolManager.TestPoolConnected(AConnName) do",
    "    begin",
    "      if MessageDlg(Format(sFailToConnectDBTryAgain,[AConnName]),mtError,mbOKCancel,0)=mrCancel then",
    "      begin",
    "        Application.Terminate;",
    "        Exit;",
    "      end;",
    "      if untAdoConEd.EditConnectionString(AConnStr,Format('设置数据库 %s 链接:',[AConnName])) then",
    "      begin",
    "        frmSelectDbTypeDlg:=TfrmSelectDbTypeDlg.Create(nil);",
    "        with frmSelectDbTypeDlg do",
    "        try",
    "          CurrentDBType:=GetDBTypeByConnStr(AConnStr);",
    "          if ShowModal=mrOk then",
    "            DefaultDBType:=CurrentDBType;",
    "        finally",
    "          Free;",
    "        end;",
    "        DBSetting.RemoveDBSetting(AConnName);",
    "        DBSetting.AddDBSetting(AConnName, AConnStr, DefaultDBType);",
    "        DBSetting.Free;",
    "        ConnPoolManager.GetNamedPool(AConnName).ConnStr:=AConnStr;",
    "      end;",
    "    end;",
    "    gOIDGeneratorFactory.SetOIDGeneratorType(DBSetting.GetDBTypeByName(AConnName));",
    "    Result:=True;",
    "  end;",
    "end;"};

}  // namespace

void writeEntityUnit(const std::vector<EntityTable>& input, const EntityUnitSettings& s,
                     const GenerationWarn& warn, TTextStream& out) {
    // Empty input is rejected here, and again below if writableTables leaves no table.
    if (input.empty()) throw GenerationError(kNoTables);
    // writableTables gives a replacement list only when it changes something; otherwise the input
    // is used as it is, with no copy.
    const std::optional<std::vector<EntityTable>> replaced = writableTables(input, warn);
    const std::vector<EntityTable>& tables = replaced ? *replaced : input;
    if (tables.empty()) throw GenerationError(kNoTables);
    // The names include members because entityClass declares and creates a member for every field.
    const EntityNames names = resolveEntityNames(tables, s, warn);
    const std::string& conn = names.connIdent;
    TUnitDef unit;
    unit.Namespace.SetName(s.PersistUnitName);

    TVarDef* connVar = unit.AddVar();
    connVar->SetName("DefaultConnName");
    connVar->TypeName = "string";
    // The connection name goes in as a quoted Pascal string; the database type goes in as a bare
    // identifier.
    connVar->InitialValue = pascalQuoted(s.ConnName);
    TVarDef* dbType = unit.AddVar();
    dbType->SetName("DefaultDBType");
    dbType->TypeName = "TDatabaseType";
    dbType->InitialValue = s.DatabaseTypeName;

    TConstDef* unitName = unit.AddConst();
    unitName->SetName("EntitiesUnitName");
    unitName->Value = pascalQuoted(s.PersistUnitName);

    TImportDef* uses = unit.AddImport();
    for (const auto& n : kEntityUses) uses->Add(n);
    // Frame classes need no generated field classes, so uDBObject takes the place of the
    // field-class unit.
    uses->Add(s.FrameClasses ? "uDBObject" : s.PersistPropertyUnitName);

    // FillClassNames clears AStrings, adds each registered class's ClassName from the array and
    // returns the array's length.
    TFunctionDef* fill = addFunction(
        unit, "FillClassNames", "Integer",
        {"var", "  i:Integer;", "begin", "  AStrings.Clear;",
         fmt::format("  for i:=Low({0}ClassArray) to High({0}ClassArray) do", conn),
         fmt::format("    AStrings.Add({}ClassArray[i].ClassName);", conn),
         fmt::format("  Result:=Length({}ClassArray);", conn), "end;"});
    TArgumentDef* strings = fill->Args.AddArg("AStrings");
    strings->TypeName = "TStrings";
    addFunction(unit, "gADOCon", "TADOConnection",
                {"begin", "  Result:=ConnPoolManager.GetADOCon(DefaultConnName);", "end;"});
    TFunctionDef* getClass = addFunction(
        unit, "GetPersistentObjectClassType", "TPersistentObjectClass",
        {"begin", "  Result:=TPersistentObjectClass(GetClass(AClassName));", "end;"});
    getClass->Args.AddArg("AClassName")->TypeName = "string";

    TTypeDef* arrayType = unit.AddType();
    arrayType->SetName("T" + conn + "ClassArray");
    // The input is not empty at this point, so size()-1 cannot wrap: three tables give
    // array[0..2].
    arrayType->Definition = fmt::format("array[0..{}] of TPersistentClass", tables.size() - 1);

    // The callbacks hold references to tables, names, warn and s, which live only in this call;
    // Generate below is the only user here.
    unit.LazyClasses.Count = tables.size();
    unit.LazyClasses.Name = [&names](std::size_t i) { return names.classNames[i]; };
    unit.LazyClasses.Make = [&](std::size_t i, bool withBodies) {
        return entityClass(tables[i], i, names, warn, withBodies, s);
    };

    // The array's initial value spans several lines joined by bare CRs, as it always has.
    std::string classList;
    // Each name is preceded by ",\r    ", and the first comma is then erased: TA and TB give "\r
    // TA,\r    TB  \r".
    for (const auto& tc : names.classNames) classList += ",\r    " + tc;
    classList += "  \r";
    classList.erase(0, 1);
    TVarDef* classArray = unit.AddVar();
    classArray->SetName(conn + "ClassArray");
    // The array's element list is placed in TypeName after "=", so the variable is declared with
    // its initial value.
    classArray->TypeName = fmt::format("T{}ClassArray=({}  )", conn, classList);

    const std::string& first = names.classNames.front();
    const std::string& last = names.classNames.back();
    std::string middle;
    // Classes between the first and the last become else-if branches, and the final "\r" is
    // dropped. With two tables middle is empty and goes into the body as an empty line.
    for (std::size_t i = 1; i + 1 < names.classNames.size(); ++i)
        middle += fmt::format("  else if Cls={0} then\r    Result:={0}.Create\r", names.classNames[i]);
    if (!middle.empty()) middle.pop_back();
    TFunctionDef* create = addFunction(
        unit, "CreatePersistentObjectByClassName", "TPersistentObject",
        {"var", "  Cls: TPersistentObjectClass;", "begin", "  Result := nil;",
         "  Cls := TPersistentObjectClass(GetClass(AClassName));", "  if Cls = nil then Exit;",
         fmt::format("  if Cls={} then", first), fmt::format("    Result:={}.Create", first), middle,
         fmt::format("  else if Cls={} then", last), fmt::format("    Result:={}.Create;", last),
         "end;"});
    create->Args.AddArg("AClassName")->TypeName = "string";

    TFunctionDef* registerDefault = addFunction(
        unit, "RegisterDBPool", "Boolean",
        {"begin", "  Result := RegisterDBPool(DefaultConnName);", "end;"});
    // Two overloads: the one without arguments registers DefaultConnName through the named one.
    registerDefault->Overload = true;
    TFunctionDef* registerNamed = addFunction(unit, "RegisterDBPool", "Boolean", kRegisterDBPoolBody);
    registerNamed->Overload = true;
    TArgumentDef* connArg = registerNamed->Args.AddArg("AConnName");
    connArg->Modifier = pmConst;
    connArg->TypeName = "string";

    // The classes are registered so GetClass in GetPersistentObjectClassType and
    // CreatePersistentObjectByClassName finds them; the pool registration is written out as
    // comments.
    unit.Initialization = {fmt::format("RegisterClasses({}ClassArray);", conn), "",
                           "//if not RegisterDBPool then", "//begin", "//  Application.Terminate;",
                           "//  Exit;", "//end;"};
    unit.Finalization = {fmt::format("UnRegisterClasses({}ClassArray);", conn)};
    TCodeGenerator().Generate(unit, out);
}

void writeFieldClassUnit(const std::vector<EntityTable>& input, const EntityUnitSettings& s,
                         const GenerationWarn& warn, TTextStream& out) {
    if (input.empty()) throw GenerationError(kNoTables);
    // The entity unit reports what was left out or replaced; both units leave out the same.
    const std::optional<std::vector<EntityTable>> replaced = writableTables(input, {});
    const std::vector<EntityTable>& tables = replaced ? *replaced : input;
    if (tables.empty()) throw GenerationError(kNoTables);
    // Only class and field-class names are needed here, so members are not resolved.
    const EntityNames names = resolveEntityNames(tables, s, warn, false);
    TUnitDef unit;
    unit.Namespace.SetName(s.PersistPropertyUnitName);
    TImportDef* uses = unit.AddImport();
    uses->Add("Classes");
    uses->Add("uDataPersistent");
    std::vector<std::pair<std::size_t, std::size_t>> fields;  // (table, field) of each class
    // Every table, also one whose code generation is switched off: the entity unit declares every
    // table's members with these classes, and would not compile without them.
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (std::size_t i = 0; i < tables[t].Fields.size(); ++i) fields.emplace_back(t, i);
    // One class per (table, field) pair, in table then field order; k indexes fields.
    unit.LazyClasses.Count = fields.size();
    unit.LazyClasses.Name = [&](std::size_t k) { return names.fieldClassNames[fields[k].first][fields[k].second]; };
    unit.LazyClasses.Make = [&](std::size_t k, bool withBodies) {
        const auto [t, i] = fields[k];
        auto cls = std::make_unique<TClassDef>();
        cls->Prefix.clear();
        cls->SetName(names.fieldClassNames[t][i]);
        const std::string& base = tables[t].Fields[i].BaseClassName;
        // The column's base class, or TMetaField when none is set, matching frameMemberClass for
        // frame units.
        cls->Ancestor = base.empty() ? "TMetaField" : base;
        TClassMethod* ctor = cls->AddMethod();
        ctor->SetName("Create");
        ctor->Kind = mkConstructor;
        ctor->Visibility = cvPublic;
        ctor->Directives = mdOverride;
        // The constructor takes the owner, matching the entity constructor's Create(Self) for each
        // member.
        ctor->AddParam("AOwner", "TPersistentObject");
        if (withBodies) ctor->Body = {"begin", "  inherited Create(AOwner);", "end;"};
        return cls;
    };
    TCodeGenerator().Generate(unit, out);
}

// Writes the entity unit into a fresh stream and returns its text; GenerationError from the writer
// passes through.
std::string entityUnitText(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                           const GenerationWarn& warn) {
    TTextStream out;
    writeEntityUnit(tables, settings, warn, out);
    return out.Text();
}

// Writes the field-class unit into a fresh stream and returns its text; GenerationError from the
// writer passes through.
std::string fieldClassUnitText(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                               const GenerationWarn& warn) {
    TTextStream out;
    writeFieldClassUnit(tables, settings, warn, out);
    return out.Text();
}

}  // namespace wf
