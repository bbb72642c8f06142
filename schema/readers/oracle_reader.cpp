/*
 * Reads the tables and views of the connected Oracle user into the schema model. FillTableAndView
 * gets the names of each kind from chooseNames, which asks the user through the context's chooser
 * unless AllTable or AllView is set. It then has readRecords query each chosen object by name and
 * store the result in tableNames_ or viewNames_ before LoadAllTables runs. AddFields reads one
 * table's columns with a single statement and merges the several rows an indexed column yields
 * into one field. The constructor reads the two switches and the destructor writes them back, so a
 * choice of everything carries over to the next run.
 */
#include "schema/readers/oracle_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "base/ini_file.h"
#include "schema/readers/catalog_sql.h"
#include "schema/schema_context.h"
#include "base/text_case.h"

namespace wf {

namespace {

// The "%s" takes a whole condition: chooseNames passes "1=1" to list everything, and readRecords
// passes an equality on one table name.
constexpr std::string_view kAllTables =
    R"(select a.TABLE_NAME,c.CREATED as crdate,c.LAST_DDL_TIME,b.COMMENTS as value from USER_TABLES a inner join USER_OBJECTS c on a.TABLE_NAME=c.OBJECT_NAME left join USER_TAB_COMMENTS b on a.TABLE_NAME=b.TABLE_NAME where b.TABLE_TYPE='TABLE' and %s order by 1)";
constexpr std::string_view kAllViews =
    R"(select b.TABLE_NAME,c.CREATED as crdate,c.LAST_DDL_TIME,b.COMMENTS as value from USER_VIEWS a inner join USER_OBJECTS c on a.VIEW_NAME=c.OBJECT_NAME left join USER_TAB_COMMENTS b on a.VIEW_NAME=b.TABLE_NAME where b.TABLE_TYPE='VIEW' and %s order by 1)";
constexpr std::string_view kAllStoredProcs =
    R"(select OBJECT_NAME from USER_OBJECTS where OBJECT_TYPE='PROCEDURE' order by 1)";
constexpr std::string_view kAllTriggers =
    R"(select OBJECT_NAME from USER_OBJECTS where OBJECT_TYPE='TRIGGER' order by 1)";
constexpr std::string_view kTableFields =
    R"(select a.COLUMN_NAME as FieldName from USER_TAB_COLUMNS a where a.TABLE_NAME='%s' order by a.COLUMN_ID)";
// AddFields reads the result by position (0 table, 1 order, 2 name, 3 identity, 4 key flag, 5 key
// position, 6 type, 7 precision, 8 length, 9 scale, 10 nullable, 11 default, 12 comment, 13
// computed, 14 unique), so the select list must keep this order.
constexpr std::string_view kTablePropertys =
    R"(select a.TABLE_NAME as TableName,a.COLUMN_ID as ColOrder,a.COLUMN_NAME as FieldName,'N' as IsIdentity,DECODE(e.KEY,'Y','√','N') IsPKey,e.COLUMN_ID as PKeyOrder,a.DATA_TYPE as DataType,a.DATA_PRECISION as DataSize,a.DATA_LENGTH as DataLength,a.DATA_SCALE as DataScale,a.NULLABLE as NullEnable,a.DATA_DEFAULT as DefaultValue,f.COMMENTS as Description,'N' as IsCompute,DECODE(e.UNIQUENESS,'UNIQUE','√','N') as UniqueIndex from USER_TAB_COLUMNS a,USER_COL_COMMENTS f,(select b.TABLE_NAME,b.INDEX_NAME,b.UNIQUENESS,c.COLUMN_NAME,d.COLUMN_POSITION as COLUMN_ID,DECODE(d.CONSTRAINT_NAME,NULL,'N','Y') KEY from USER_INDEXES b,USER_IND_COLUMNS c,  (select CONSTRAINT_NAME,CONSTRAINT_TYPE,cols.COLUMN_POSITION from USER_IND_COLUMNS cols,USER_CONSTRAINTS cons   where CONSTRAINT_TYPE='P' and cons.INDEX_NAME=cols.INDEX_NAME and cons.TABLE_NAME=cols.TABLE_NAME) d  where b.INDEX_NAME=c.INDEX_NAME and b.INDEX_NAME=d.CONSTRAINT_NAME(+)) e where a.TABLE_NAME=e.TABLE_NAME(+) and a.COLUMN_NAME=e.COLUMN_NAME(+) and a.TABLE_NAME=f.TABLE_NAME and a.COLUMN_NAME=f.COLUMN_NAME and a.TABLE_NAME='%s' order by 1,a.COLUMN_ID)";

// Consulted by DataTypeIsNumeric, which AddFields uses to choose the Length source and to format
// defaults.
constexpr std::string_view kNumericTypes =
    "bigint,decimal,float,int,money,numeric,real,smallint,smallmoney,tinyint,number,";

// The key subquery pairs every column of an index with every column of the primary key of the
// same name; matching the positions as well leaves one row per column, carrying its own key
// position.
std::string columnStatement() {
    // The search text must match kTablePropertys character for character; if either is edited, the
    // other must be edited with it.
    return ReplacedOnce(std::string(kTablePropertys), "b.INDEX_NAME=d.CONSTRAINT_NAME(+))",
                        "b.INDEX_NAME=d.CONSTRAINT_NAME(+) and c.COLUMN_POSITION=d.COLUMN_POSITION(+))");
}

// Inserts before the last "order by" so the column filter's "%s" comes after the table's, giving
// the argument order table name, column name: "a.TABLE_NAME='%s' order by 1,a.COLUMN_ID" becomes
// "a.TABLE_NAME='%s' and a.COLUMN_NAME='%s' order by 1,a.COLUMN_ID".
std::string oneColumnOf(std::string text) {
    const size_t orderBy = text.rfind("order by");
    return text.insert(orderBy, "and a.COLUMN_NAME='%s' ");
}

// The statements answer a flag with "√" or "N". A database whose character set cannot hold "√"
// answers another character in its place, so anything but "N" (or nothing) is true.
bool isFlag(const std::optional<std::string>& cell) {
    // A NULL cell, a blank cell or "N" with surrounding blanks are all false.
    if (!cell) return false;
    const std::string text = trimmed(*cell);
    return !text.empty() && text != "N";
}

}  // namespace

TOracleDBObject::TOracleDBObject(const SchemaContext* context) : TDBObject(context) {
    // With no context or settings file, both switches stay false, so the chooser is asked on each
    // fill.
    if (!context || context->iniFile.empty()) return;
    const IniFile ini(context->iniFile);
    AllTable = ini.readBool(OracleSettingsSection, "AllTable", false);
    AllView = ini.readBool(OracleSettingsSection, "AllView", false);
}

// chooseNames may have switched a flag on during this run; writing it here makes the next run read
// everything without asking.
TOracleDBObject::~TOracleDBObject() {
    const SchemaContext* context = Context();
    if (!context || context->iniFile.empty()) return;
    try {
        IniFile ini(context->iniFile);
        ini.beginUpdate();
        ini.writeBool(OracleSettingsSection, "AllTable", AllTable);
        ini.writeBool(OracleSettingsSection, "AllView", AllView);
        ini.endUpdate();
    } catch (const std::exception&) {
        // The switches are a convenience: failing to keep them must not end the program.
    }
}

bool TOracleDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return TypeNameInList(dataType, kNumericTypes);
}

std::string TOracleDBObject::Sql_AllTables() { return std::string(kAllTables); }
std::string TOracleDBObject::Sql_AllViews() { return std::string(kAllViews); }
std::string TOracleDBObject::Sql_AllStoredProcs() { return std::string(kAllStoredProcs); }
std::string TOracleDBObject::Sql_AllTriggers() { return std::string(kAllTriggers); }
std::string TOracleDBObject::Sql_TableFields() { return std::string(kTableFields); }
std::string TOracleDBObject::Sql_TablePropertys() { return columnStatement(); }
std::string TOracleDBObject::Sql_ViewPropertys() { return columnStatement(); }
std::string TOracleDBObject::Sql_TableProperty() { return oneColumnOf(columnStatement()); }
std::string TOracleDBObject::Sql_ViewProperty() { return oneColumnOf(columnStatement()); }

// AddFields calls this to pick between the table and view statements; any name not in tableNames_
// counts as a view. Both accessors return the same text.
bool TOracleDBObject::isCachedTable(const std::string& name) const {
    return std::any_of(tableNames_.begin(), tableNames_.end(), [&](const std::string& n) { return sameText(n, name); });
}

std::vector<std::string> TOracleDBObject::chooseNames(bool views) {
    // Column 0 is the object's name; the comment column is found by its alias "value", and if it
    // is missing every description is empty.
    const db::ResultSet rs = Connection()->query(FormatSql(views ? Sql_AllViews() : Sql_AllTables(), {"1=1"}));
    const int comment = rs.columnIndex("value");
    std::vector<ChoosableObject> objects;
    for (size_t r = 0; r < rs.rowCount(); ++r)
        objects.push_back({rs.at(r, 0).asString(), comment >= 0 ? rs.at(r, comment).asString() : std::string()});

    std::vector<std::string> chosen;
    // A reference, so that setting it to true below changes the member the destructor saves.
    bool& all = views ? AllView : AllTable;
    const ObjectChooser* chooser = Context() && Context()->chooseObjects ? &Context()->chooseObjects : nullptr;
    // The user is asked only when the switch is off, a chooser exists and there is something to
    // choose from.
    if (!all && chooser && !objects.empty()) {
        const ObjectChoice choice = (*chooser)(views ? sChooseOracleViews : sChooseOracleTables, objects);
        // A cancelled choice yields no names; if both lists come back empty, FillTableAndView
        // clears the model.
        if (!choice.confirmed) return {};
        bool every = true;
        for (size_t i = 0; i < objects.size(); ++i) {
            // A checked list shorter than the object list counts the missing entries as unchecked.
            const bool checked = i < choice.checked.size() && choice.checked[i];
            if (checked) chosen.push_back(objects[i].name);
            every = every && checked;
        }
        // Partial choice: only the checked names. With all three of three tables checked, for
        // example, AllTable becomes true and later fills skip the question.
        if (!every) return chosen;
        all = true;
    }
    // Checked throughout, switched on before, or nobody to ask: every name.
    chosen.clear();
    for (const ChoosableObject& object : objects) chosen.push_back(object.name);
    return chosen;
}

// Names already cached mean the records are present and this returns at once; FillTableAndView
// empties the caches when it wants them read again. Otherwise one query runs per chosen name.
void TOracleDBObject::readRecords(bool views, const std::vector<std::string>& names) {
    std::vector<std::string>& cache = views ? viewNames_ : tableNames_;
    if (!cache.empty()) return;
    const std::string dbName = DefaultDB();
    for (const std::string& chosen : names) {
        // Each condition uses the alias its statement selects the name from: a for tables, b for
        // views.
        const std::string condition = FormatSql(views ? "b.TABLE_NAME='%s'" : "a.TABLE_NAME='%s'", {SqlLiteralText(chosen)});
        const db::ResultSet rs = Connection()->query(FormatSql(views ? Sql_AllViews() : Sql_AllTables(), {condition}));
        // The statement names its change time LAST_DDL_TIME.
        int changed = rs.columnIndex("refdate");
        // Falls back to the LAST_DDL_TIME column; the index stays negative if neither name exists.
        if (changed < 0) changed = rs.columnIndex("LAST_DDL_TIME");
        StoreCatalogTables(*this, rs, views, dbName, changed, cache);
    }
}

void TOracleDBObject::FillTableAndView(bool reload) {
    SetLastError({});
    // The names are read again when asked to, and whenever the records they stood for are gone.
    if (reload || Tables().Count() == 0) tableNames_.clear(), viewNames_.clear();
    // The caches are cleared before this check, so a later fill with a connection reads the names
    // afresh.
    if (!Connection()) return;
    try {
        const std::vector<std::string> tables = chooseNames(false);
        const std::vector<std::string> views = chooseNames(true);
        // Neither list chosen: the model is emptied and LoadAllTables is not run.
        if (tables.empty() && views.empty()) {
            Tables().Clear();
            return;
        }
        readRecords(false, tables);
        readRecords(true, views);
    } catch (const db::DbError& e) {
        // A failed listing leaves no half-read model behind.
        SetLastError(e.what());
        Tables().Clear();
        tableNames_.clear(), viewNames_.clear();
        return;
    }
    // Runs only once both lists have been read without error.
    LoadAllTables();
}

void TOracleDBObject::AddFields(TTableProperty& table) {
    if (!Connection()) return;
    // The physical name fills the statement's single "%s".
    const std::string sql = FormatSql(isCachedTable(table.PhysicalName()) ? Sql_TablePropertys() : Sql_ViewPropertys(),
                                      {SqlLiteralText(table.PhysicalName())});
    db::ResultSet rs;
    try {
        rs = Connection()->query(sql);
    } catch (const db::DbError& e) {
        // The table is left without fields and the reading goes on; the message names the statement.
        table.ClearFieldProperties();
        SetLastError(std::string(sReadTableStructureError) + e.what() + "\r\n" + sql);
        return;
    }
    // Cleared again on success because every field is rebuilt from the rows that follow.
    table.ClearFieldProperties();
    if (!rs.hasColumn("FieldName")) return;
    for (rs.first(); !rs.eof(); rs.next()) {
        // CellText gives an empty optional for NULL, so each value_or supplies that column's
        // default.
        const auto cell = [&rs](size_t column) { return CellText(rs, column); };
        const std::string name = cell(2).value_or("");
        // A column in several indexes comes in several rows: one field, its key and unique flags
        // gathered over all of them, its key position taken from the key's own row.
        TFieldProperty* field = table.FieldProperties.FindField(BlanksToUnderscores(name));
        const bool seen = field != nullptr;
        if (!seen) field = table.NewField();
        field->SetTableProperty(&table);
        field->Order = ClampedTo<std::uint16_t>(WholeNumber(cell(1).value_or("0")));
        field->SetName(name);
        const std::string description = cell(12).value_or("");
        field->SetBizName(description);
        field->SetIsAutoIncrement(isFlag(cell(3)));
        // Example: ID at position 1 of the key and also in a unique index. The key's row sets the
        // key flag and position 1; the unique index's row is already seen, so it keeps both.
        if (isFlag(cell(4))) {
            field->SetIsPrimaryKey(true);
            field->PKeyOrder = ClampedTo<std::uint16_t>(WholeNumber(cell(5).value_or("0")));
        } else if (!seen) {
            field->PKeyOrder = 0;
        }
        const std::string dataType = cell(6).value_or("");
        field->SetIsGuid(sameText(dataType, "uniqueidentifier"));
        field->DataType = dataType;
        // Bytes in Size; precision in Length, or the character length where there is no precision.
        const std::optional<std::string> precision = cell(7), length = cell(8);
        field->Size = WholeNumber(length.value_or("0"));
        field->Length = ClampedTo<std::uint16_t>(
            WholeNumber(precision ? *precision : DataTypeIsNumeric(dataType) ? "0" : length.value_or("0")));
        field->Scale = ClampedTo<std::uint8_t>(WholeNumber(cell(9).value_or("0")));
        // Oracle's NULLABLE is "Y" or "N"; anything else counts as not nullable.
        field->IsNullable = cell(10).value_or("") == "Y";
        // Oracle keeps a default as typed, trailing blanks and line breaks included.
        field->DefaultValue = CatalogDefaultValue(trimmed(cell(11).value_or("")), DataTypeIsNumeric(dataType));
        field->Description = description;
        if (const auto computed = cell(13)) field->IsComputed = isFlag(computed);
        // Ored over all of a field's rows, so one unique index among several sets it.
        if (const auto unique = cell(14)) field->IsUniqueIndex = (seen && field->IsUniqueIndex) || isFlag(unique);
        field->IsIndex = field->IsPrimaryKey() || field->IsUniqueIndex;
        // Foreign keys are not read by this statement, so the flag is always false.
        field->IsForeignKey = false;
    }
}

}  // namespace wf
