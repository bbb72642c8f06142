/*
 * Reads MySQL and MariaDB schema from information_schema in bulk. One statement lists the tables
 * and views, and three more fetch every column, unique key and foreign key of the current database
 * into facts_, keyed by table name. FillTableAndView fills facts_ before LoadAllTables and clears
 * it afterwards. While facts_ holds a table, AddFields builds that table's fields from the map;
 * otherwise it runs the same three statements limited to that one table and then discards the
 * result.
 */
#include "schema/readers/mysql_reader.h"

#include <algorithm>

#include "base/text_case.h"
#include "schema/readers/catalog_sql.h"

namespace wf {

namespace {

// TypeNameInList searches this list, so the names stay lower-case and the list ends with ",".
constexpr std::string_view kNumericTypes =
    "bigint,bit,decimal,dec,double,fixed,float,int,integer,mediumint,numeric,real,smallint,tinyint,year,";

// Tables first, then views, each by name. Sequences (MariaDB) are no tables to generate from.
constexpr std::string_view kObjects =
    "SELECT t.TABLE_NAME, t.TABLE_TYPE, t.CREATE_TIME AS crdate, t.UPDATE_TIME AS refdate, "
    "t.TABLE_COMMENT AS value, v.VIEW_DEFINITION FROM information_schema.TABLES t "
    "LEFT JOIN information_schema.VIEWS v ON v.TABLE_SCHEMA = t.TABLE_SCHEMA AND v.TABLE_NAME = t.TABLE_NAME "
    "WHERE t.TABLE_SCHEMA = DATABASE() AND t.TABLE_TYPE <> 'SEQUENCE' "
    "ORDER BY CASE WHEN t.TABLE_TYPE = 'VIEW' THEN 1 ELSE 0 END, t.TABLE_NAME";

constexpr std::string_view kColumns =
    "SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, "
    "CHARACTER_OCTET_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA, "
    "COLUMN_COMMENT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()";

// The primary key is the unique index named PRIMARY.
constexpr std::string_view kUniqueKeys =
    "SELECT TABLE_NAME, INDEX_NAME, COLUMN_NAME, SEQ_IN_INDEX FROM information_schema.STATISTICS "
    "WHERE TABLE_SCHEMA = DATABASE() AND NON_UNIQUE = 0";

constexpr std::string_view kForeignKeys =
    "SELECT TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME "
    "FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() "
    "AND REFERENCED_TABLE_SCHEMA = DATABASE() AND REFERENCED_TABLE_NAME IS NOT NULL";

// Each base statement ends in a WHERE clause, so the table filter is appended with AND and bound
// as parameter t. The grouping in readFacts relies on the ORDER BY added here.
std::string restricted(std::string_view sql, const std::string& onlyTable, std::string_view orderBy) {
    return std::string(sql) + (onlyTable.empty() ? "" : " AND TABLE_NAME = :t") + " ORDER BY " + std::string(orderBy);
}

db::Params paramsFor(const std::string& onlyTable) {
    return onlyTable.empty() ? db::Params{} : db::Params{{"t", onlyTable}};
}

// Null cells, such as CHARACTER_MAXIMUM_LENGTH of an int column, count as 0.
int number(const db::Value& v) { return v.isNull() ? 0 : WholeNumber(v.asString()); }

// Bytes a value of a fixed-size type takes; types with a length report their octet length.
int storageSize(std::string_view dataType, int octetLength, int precision) {
    // varchar(20) in utf8mb4 has octet length 80 and gives 80. An int has none and takes 4 from
    // the table. decimal(10,2) is not listed and falls back to its precision, 10.
    if (octetLength > 0) return octetLength;
    static const std::pair<std::string_view, int> sizes[] = {
        {"tinyint", 1}, {"smallint", 2}, {"mediumint", 3}, {"int", 4},      {"integer", 4},
        {"bigint", 8},  {"float", 4},    {"double", 8},    {"real", 8},     {"date", 3},
        {"time", 3},    {"datetime", 8}, {"timestamp", 4}, {"year", 1}};
    const std::string type = lowerAscii(dataType);
    for (const auto& [name, size] : sizes)
        if (type == name) return size;
    return precision;
}

// EXTRA names generated columns "VIRTUAL GENERATED" / "STORED GENERATED" (MariaDB also
// "VIRTUAL" / "PERSISTENT").
bool isGeneratedColumn(std::string_view extra) {
    const std::string e = lowerAscii(extra);
    return e.find("generated") != std::string::npos || e == "virtual" || e == "persistent";
}

// MariaDB reports a column without a default, or defaulting to NULL, as the text NULL; string
// defaults come quoted, so a string 'NULL' stays apart.
bool isNullDefault(const db::Value& v) { return v.isNull() || sameText(trimmed(v.asString()), "NULL"); }

}  // namespace

bool TMySqlDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    // The empty check is needed because TypeNameInList finds an empty name in any list.
    return !dataType.empty() && TypeNameInList(dataType, kNumericTypes);
}

// Rows are appended to facts_, never replaced, so each caller starts without the table's entry
// filled and clears facts_ after use.
void TMySqlDBObject::readFacts(const std::string& onlyTable) {
    db::Connection* conn = Connection();
    const db::Params params = paramsFor(onlyTable);
    const db::ResultSet columns = conn->query(restricted(kColumns, onlyTable, "TABLE_NAME, ORDINAL_POSITION"), params);
    for (size_t r = 0; r < columns.rowCount(); ++r) {
        Column col;
        col.name = columns.at(r, 1).asString();
        col.order = number(columns.at(r, 2));
        col.dataType = columns.at(r, 3).asString();
        col.charLength = number(columns.at(r, 4));
        col.octetLength = number(columns.at(r, 5));
        col.precision = number(columns.at(r, 6));
        col.scale = number(columns.at(r, 7));
        col.nullable = sameText(columns.at(r, 8).asString(), "YES");
        col.hasDefault = !isNullDefault(columns.at(r, 9));
        if (col.hasDefault) col.defaultValue = columns.at(r, 9).asString();
        col.extra = columns.at(r, 10).asString();
        col.comment = columns.at(r, 11).asString();
        // Rows are ordered by table and ORDINAL_POSITION, so each table's columns arrive in their
        // physical order.
        facts_[columns.at(r, 0).asString()].columns.push_back(std::move(col));
    }
    const db::ResultSet keys =
        conn->query(restricted(kUniqueKeys, onlyTable, "TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"), params);
    for (size_t r = 0; r < keys.rowCount(); ++r) {
        TableFacts& facts = facts_[keys.at(r, 0).asString()];
        // Column names are keyed in lower case, and fillFields lowers each column name the same
        // way to find them.
        const std::string column = lowerAscii(keys.at(r, 2).asString());
        // Only the index named PRIMARY supplies key order (SEQ_IN_INDEX, from 1); its columns are
        // not also added to uniqueColumns.
        if (keys.at(r, 1).asString() == "PRIMARY")
            facts.keyOrder[column] = number(keys.at(r, 3));
        else
            facts.uniqueColumns.insert(column);
    }
    const db::ResultSet foreign = conn->query(
        restricted(kForeignKeys, onlyTable, "TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION"), params);
    for (size_t r = 0; r < foreign.rowCount(); ++r) {
        std::vector<TForeignKey>& keysOfTable = facts_[foreign.at(r, 0).asString()].foreignKeys;
        const std::string name = foreign.at(r, 1).asString();
        // Rows come ordered by constraint and then position, so a new key starts whenever the name
        // changes. Rows (fk_a,x), (fk_a,y), (fk_b,z) give fk_a on x,y and fk_b on z.
        if (keysOfTable.empty() || keysOfTable.back().Name != name)
            keysOfTable.push_back({name, {}, foreign.at(r, 3).asString(), {}});
        keysOfTable.back().Columns.push_back(foreign.at(r, 2).asString());
        keysOfTable.back().RefColumns.push_back(foreign.at(r, 4).asString());
    }
}

void TMySqlDBObject::FillTableAndView(bool /*reload*/) {
    SetLastError({});
    // reload is not read: every fill clears the model and facts_ and lists everything again.
    Tables().Clear();
    facts_.clear();
    if (!ConnStrReady()) return;
    db::ResultSet objects;
    try {
        objects = Connection()->query(kObjects);
    } catch (const db::DbError& e) {
        SetLastError(e.what());
        return;
    }
    const std::string dbName = DefaultDB();
    for (size_t r = 0; r < objects.rowCount(); ++r) {
        const std::string name = objects.at(r, 0).asString();
        // TABLE_TYPE is compared exactly, and anything other than VIEW becomes a table record.
        const bool isView = objects.at(r, 1).asString() == "VIEW";
        TTableProperty* table = isView ? Tables().NewView(name) : Tables().NewTable(name);
        table->SetDBObject(this);
        table->DBName = dbName;
        table->CreateTime = objects.at(r, 2).asString();
        table->ChangeTime = objects.at(r, 3).asString();
        if (isView) {
            // NewView made this record, which is what makes the cast hold; VIEW_DEFINITION comes
            // from the left join.
            static_cast<TViewProperty*>(table)->Definition = objects.at(r, 5).asString();
        } else {
            // A view's comment is always the word VIEW; only tables carry the user's text.
            table->Description = objects.at(r, 4).asString();
            table->BizName = table->Description;
        }
        // While this entry exists, AddFields takes the map path for the table even if readFacts
        // fails below, rather than querying the table alone.
        facts_[name];  // read below, or left empty when reading fails
    }
    try {
        readFacts("");
    } catch (const db::DbError& e) {
        // The tables stay without fields; the message says why.
        SetLastError(std::string(sReadTableStructureError) + e.what());
        // Partly read facts are dropped but the entries are kept, so every table gets no fields
        // rather than some of them.
        for (auto& [name, facts] : facts_) facts = TableFacts();
    }
    LoadAllTables();
    // Cleared so that a later AddFields reads the database afresh.
    facts_.clear();
}

void TMySqlDBObject::AddFields(TTableProperty& table) {
    // Cleared first so that both paths, and a failed read, leave no old fields behind.
    table.ClearFieldProperties();
    // facts_ is keyed by the exact TABLE_NAME text, so this lookup is case-sensitive.
    auto it = facts_.find(table.PhysicalName());
    if (it != facts_.end()) {
        fillFields(table, it->second);
        return;
    }
    // Called on its own (not while reading the schema): read this table's facts now.
    if (!ConnStrReady()) return;
    try {
        readFacts(table.PhysicalName());
    } catch (const db::DbError& e) {
        SetLastError(std::string(sReadTableStructureError) + e.what());
        // facts_ may hold part of this table's rows, and clearing it keeps them from being used.
        facts_.clear();
        return;
    }
    // A table the database does not report gets no entry and is left with no fields.
    it = facts_.find(table.PhysicalName());
    if (it != facts_.end()) fillFields(table, it->second);
    facts_.clear();
}

void TMySqlDBObject::fillFields(TTableProperty& table, const TableFacts& facts) {
    std::unordered_set<std::string> foreignColumns;
    for (const TForeignKey& key : facts.foreignKeys)
        for (const std::string& column : key.Columns) foreignColumns.insert(lowerAscii(column));
    table.ForeignKeys = facts.foreignKeys;
    for (const Column& col : facts.columns) {
        TFieldProperty* field = table.NewField();
        field->SetName(col.name);
        field->Order = ClampedTo<std::uint16_t>(col.order);
        field->DataType = col.dataType;
        field->Size = storageSize(col.dataType, col.octetLength, col.precision);
        // Length is the character length for text types and the precision otherwise: 20 for
        // varchar(20), 10 for decimal(10,2).
        field->Length = ClampedTo<std::uint16_t>(col.charLength > 0 ? col.charLength : col.precision);
        field->Scale = ClampedTo<std::uint8_t>(col.scale);
        field->IsNullable = col.nullable;
        // Without a default, the field keeps the DefaultValue that NewField gave it.
        if (col.hasDefault) field->DefaultValue = CatalogDefaultValue(col.defaultValue, DataTypeIsNumeric(col.dataType));
        field->Description = col.comment;
        field->SetBizName(field->Description);
        field->IsComputed = isGeneratedColumn(col.extra);
        field->SetIsAutoIncrement(lowerAscii(col.extra).find("auto_increment") != std::string::npos);
        const std::string key = lowerAscii(col.name);
        const auto keyAt = facts.keyOrder.find(key);
        if (keyAt != facts.keyOrder.end()) {
            field->SetIsPrimaryKey(true);
            field->PKeyOrder = ClampedTo<std::uint16_t>(keyAt->second);
        }
        field->IsUniqueIndex = facts.uniqueColumns.count(key) > 0;
        // IsIndex covers only primary and unique keys, since non-unique indexes are never read.
        field->IsIndex = field->IsPrimaryKey() || field->IsUniqueIndex;
        field->IsForeignKey = foreignColumns.count(key) > 0;
    }
}

}  // namespace wf
