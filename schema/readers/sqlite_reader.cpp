/*
 * Reads a SQLite file's user tables and views into the schema model. FillTableAndView lists the
 * objects, then gathers every table's column, unique-index, key and foreign-key facts in one pass
 * into facts_, keyed by table name. While the tables load, AddFields finds them there and passes
 * them to fillFields; facts_ is emptied afterwards. An AddFields call made later reads only its
 * own table's facts and drops them after use.
 */
#include "schema/readers/sqlite_reader.h"

#include "schema/stores/data_type_tables.h"
#include "base/text_case.h"

namespace wf {

namespace {

// User objects only: SQLite's own tables start with "sqlite_".
constexpr std::string_view kUserObjects =
    "m.type IN ('table','view') AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";

// Adds a :t placeholder only when a table is named. paramsFor binds it under the same empty()
// test, so the SQL and the parameters always agree.
std::string objectFilter(const std::string& onlyTable) {
    return std::string(kUserObjects) + (onlyTable.empty() ? "" : " AND m.name = :t");
}

db::Params paramsFor(const std::string& onlyTable) {
    return onlyTable.empty() ? db::Params{} : db::Params{{"t", onlyTable}};
}

// "WITHOUT ROWID" tables have no rowid, so an INTEGER PRIMARY KEY there is an ordinary column.
bool declaresWithoutRowid(const std::string& sql) {
    // Searches only past the last ')', since column lists hold their own parentheses, and drops
    // case and whitespace there. For example, ") STRICT, WITHOUT ROWID" leaves
    // "strict,withoutrowid", which matches. Text with no ')' gives false.
    const std::string upper = lowerAscii(sql);
    const size_t close = upper.rfind(')');
    if (close == std::string::npos) return false;
    std::string tail;
    for (char c : upper.substr(close + 1))
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') tail += c;
    return tail.find("withoutrowid") != std::string::npos;
}

// A declared length wins, so VARCHAR(40) gives 40. Otherwise fixed-width classes give their byte
// width (BIGINT maps to TInt64F, giving 8), and every other class, such as an unsized TEXT or a
// BLOB, gives 0.
int sizeOf(const std::string& metaClass, int declaredLength) {
    if (declaredLength > 0) return declaredLength;
    static const std::unordered_map<std::string, int> sizes = {
        {"TBoolF", 1},   {"TInt16F", 2},  {"TInt32F", 4},    {"TInt64F", 8},    {"TSingleF", 4},
        {"TDoubleF", 8}, {"TCurrencyF", 8}, {"TDateTimeF", 8}, {"TDateF", 8}, {"TTimeF", 8}};
    auto it = sizes.find(metaClass);
    return it == sizes.end() ? 0 : it->second;
}

}  // namespace

bool TSQLiteDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return IsNumericMetaField(SQLiteDataTypeToMetaField(dataType));
}

bool TSQLiteDBObject::readFacts(const std::string& onlyTable) {
    db::Connection* conn = Connection();
    const std::string filter = objectFilter(onlyTable);
    const db::Params params = paramsFor(onlyTable);
    try {
        db::ResultSet columns = conn->query(
            "SELECT m.name AS table_name, c.cid, c.name, c.type, c.\"notnull\", c.dflt_value, c.pk, c.hidden "
            "FROM sqlite_master m JOIN pragma_table_xinfo(m.name) c WHERE " + filter +
            " ORDER BY m.name, c.cid", params);
        for (size_t r = 0; r < columns.rowCount(); ++r) {
            Column col;
            const std::string table = columns.at(r, 0).asString();
            col.cid = static_cast<int>(columns.at(r, 1).asInteger());
            col.name = columns.at(r, 2).asString();
            col.declaredType = columns.at(r, 3).asString();
            col.notNull = columns.at(r, 4).asInteger() != 0;
            col.hasDefault = !columns.at(r, 5).isNull();
            col.defaultValue = columns.at(r, 5).asString();
            col.pk = static_cast<int>(columns.at(r, 6).asInteger());
            col.hidden = static_cast<int>(columns.at(r, 7).asInteger());
            facts_[table].columns.push_back(std::move(col));
        }
        // Takes only unique indexes other than the key's own (origin 'pk'), so key columns are not
        // also reported as unique. Names are lower-cased to match the lookup in fillFields.
        db::ResultSet unique = conn->query(
            "SELECT m.name AS table_name, ii.name AS column_name "
            "FROM sqlite_master m JOIN pragma_index_list(m.name) il JOIN pragma_index_info(il.name) ii "
            "WHERE " + filter + " AND m.type = 'table' AND il.\"unique\" = 1 AND il.origin <> 'pk'", params);
        for (size_t r = 0; r < unique.rowCount(); ++r)
            facts_[unique.at(r, 0).asString()].uniqueColumns.insert(lowerAscii(unique.at(r, 1).asString()));
        // SQLite gives a key an index of its own exactly when it is no alias of the row id
        // (INTEGER PRIMARY KEY DESC, a composite key, any other type).
        db::ResultSet keyIndexes = conn->query(
            "SELECT m.name AS table_name FROM sqlite_master m JOIN pragma_index_list(m.name) il "
            "WHERE " + filter + " AND m.type = 'table' AND il.origin = 'pk'", params);
        for (size_t r = 0; r < keyIndexes.rowCount(); ++r) facts_[keyIndexes.at(r, 0).asString()].keyIndexed = true;
        db::ResultSet foreign = conn->query(
            "SELECT m.name AS table_name, fk.\"from\" AS column_name, fk.id, fk.\"table\", fk.\"to\" "
            "FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) fk WHERE " + filter + " AND m.type = 'table' "
            "ORDER BY m.name, fk.id, fk.seq",
            params);
        for (size_t r = 0; r < foreign.rowCount(); ++r) {
            TableFacts& facts = facts_[foreign.at(r, 0).asString()];
            facts.foreignKeyColumns.insert(lowerAscii(foreign.at(r, 1).asString()));
            // Keys have no names in SQLite; the number within the table stands in. A key that
            // names no columns refers to the other table's primary key.
            const std::string id = foreign.at(r, 2).asString();
            // A new entry starts whenever the id changes, which works because ordering by id, then
            // seq puts all columns of one key on consecutive rows. For example, key 0 over (a, b)
            // referencing p(x, y) arrives as two rows and becomes one entry named "0" with Columns
            // a, b and RefColumns x, y.
            if (facts.foreignKeys.empty() || facts.foreignKeys.back().Name != id)
                facts.foreignKeys.push_back({id, {}, foreign.at(r, 3).asString(), {}});
            facts.foreignKeys.back().Columns.push_back(foreign.at(r, 1).asString());
            if (!foreign.at(r, 4).isNull()) facts.foreignKeys.back().RefColumns.push_back(foreign.at(r, 4).asString());
        }
        return true;
    } catch (const db::DbError& e) {
        SetLastError(e.what());
        return false;
    }
}

// reload is ignored: each call clears the table list and facts_ and rebuilds both.
void TSQLiteDBObject::FillTableAndView(bool /*reload*/) {
    Tables().Clear();
    facts_.clear();
    if (!ConnStrReady()) return;
    db::ResultSet objects;
    try {
        objects = Connection()->query("SELECT m.type, m.name, m.sql FROM sqlite_master m WHERE " +
                                      std::string(kUserObjects) +
                                      " ORDER BY CASE m.type WHEN 'table' THEN 0 ELSE 1 END, m.rowid");
    } catch (const db::DbError& e) {
        SetLastError(e.what());
        return;
    }
    const std::string dbName = DefaultDB();
    for (size_t r = 0; r < objects.rowCount(); ++r) {
        const bool isView = objects.at(r, 0).asString() == "view";
        const std::string name = objects.at(r, 1).asString();
        const std::string sql = objects.at(r, 2).asString();
        TTableProperty* table = isView ? Tables().NewView(name) : Tables().NewTable(name);
        table->SetDBObject(this);
        table->DBName = dbName;
        if (isView) static_cast<TViewProperty*>(table)->Definition = sql;
        // withoutRowid comes from the CREATE text, not from readFacts. It is set before readFacts
        // runs, so the reset below can keep it.
        facts_[name].withoutRowid = !isView && declaresWithoutRowid(sql);
    }
    // One pass for every table; a view whose text no longer compiles fails the whole pass, and
    // then each table is read on its own so that one broken view costs only itself.
    if (!readFacts("")) {
        // The failed pass may already have filled some tables. Their facts are wiped, keeping only
        // withoutRowid, so the per-table reads below do not append columns and keys a second time.
        for (auto& [name, facts] : facts_) {
            const bool withoutRowid = facts.withoutRowid;
            facts = TableFacts();
            facts.withoutRowid = withoutRowid;
        }
        for (TTableProperty* table : Tables()) readFacts(table->PhysicalName());
    }
    // facts_ is emptied after loading, so a later AddFields call reads its table afresh rather
    // than reusing these facts.
    LoadAllTables();
    facts_.clear();
}

void TSQLiteDBObject::AddFields(TTableProperty& table) {
    table.ClearFieldProperties();
    auto it = facts_.find(table.PhysicalName());
    if (it == facts_.end()) {
        // Called on its own (not while reading the schema): read this table's facts now.
        if (!ConnStrReady() || !readFacts(table.PhysicalName())) return;
        // A successful read creates no entry for a name that is not a user table or view, so the
        // table is then left with no fields.
        it = facts_.find(table.PhysicalName());
        if (it == facts_.end()) return;
        fillFields(table, it->second);
        facts_.erase(it);
        return;
    }
    fillFields(table, it->second);
}

void TSQLiteDBObject::fillFields(TTableProperty& table, const TableFacts& facts) {
    table.ForeignKeys = facts.foreignKeys;
    int keyColumns = 0;
    for (const Column& col : facts.columns) keyColumns += col.pk > 0 ? 1 : 0;
    for (const Column& col : facts.columns) {
        if (col.hidden == 1) continue;  // hidden column of a virtual table
        TFieldProperty* field = table.NewField();
        field->SetName(col.name);
        // cid counts from 0 and includes hidden columns, so Order starts at 1 and can skip
        // numbers.
        field->Order = static_cast<std::uint16_t>(col.cid + 1);
        const SQLiteDeclaredType type = ParseSQLiteDeclaredType(col.declaredType);
        const size_t paren = col.declaredType.find('(');
        // DataType is the declared text before any '(', as written and trimmed. For example,
        // "varchar (40)" gives "varchar" with Length 40 and Scale 0.
        field->DataType = trimmed(std::string_view(col.declaredType).substr(0, paren));
        field->Length = static_cast<std::uint16_t>(std::min(type.length, 65535));
        field->Scale = static_cast<std::uint8_t>(std::min(type.scale, 255));
        field->Size = sizeOf(SQLiteDataTypeToMetaField(col.declaredType), type.length);
        field->IsNullable = !col.notNull && col.pk == 0;
        if (col.hasDefault) field->DefaultValue = col.defaultValue;
        field->IsComputed = col.hidden == 2 || col.hidden == 3;
        const std::string key = lowerAscii(col.name);
        field->IsUniqueIndex = facts.uniqueColumns.count(key) > 0;
        field->IsForeignKey = facts.foreignKeyColumns.count(key) > 0;
        if (col.pk > 0) {
            field->SetIsPrimaryKey(true);
            field->PKeyOrder = static_cast<std::uint16_t>(col.pk);
        }
        // A key column or any unique-index member counts as indexed. The alias test that follows
        // needs all its conditions: a composite key, a WITHOUT ROWID table, a key with its own
        // index, or a type written INT each leave an ordinary key.
        field->IsIndex = col.pk > 0 || field->IsUniqueIndex;
        // The rowid alias: a sole INTEGER PRIMARY KEY numbers itself (AUTOINCREMENT or not).
        if (col.pk > 0 && keyColumns == 1 && !facts.withoutRowid && !facts.keyIndexed && type.baseName == "INTEGER")
            field->SetIsAutoIncrement(true);
    }
}

}  // namespace wf
