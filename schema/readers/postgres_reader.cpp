/*
 * Reads one PostgreSQL schema into the model. FillTableAndView fixes the schema with chooseSchema,
 * creates one table or view record per object row, then has readFacts("") gather the columns,
 * primary and unique index members and foreign keys of the whole schema into facts_, keyed by
 * relation name. facts_ lives only while LoadAllTables runs, so AddFields can build fields from it
 * without further queries. Outside a fill AddFields finds facts_ empty and reads facts for that
 * one table, then discards them. All statements take the schema and table names as parameters :s
 * and :t.
 */
#include "schema/readers/postgres_reader.h"

#include <algorithm>
#include <regex>

#include "base/text_case.h"
#include "schema/readers/catalog_sql.h"
#include "schema/schema_context.h"
#include "schema/stores/data_type_tables.h"

namespace wf {

namespace {

// Schemas that hold tables or views, without the system's own; the second column tells the one
// unqualified names reach on this connection (its search path).
constexpr std::string_view kSchemas =
    "SELECT n.nspname, CASE WHEN n.nspname = current_schema() THEN 1 ELSE 0 END FROM pg_namespace n WHERE n.nspname <> 'information_schema' "
    "AND n.nspname NOT LIKE 'pg\\_%' AND EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace = n.oid "
    "AND c.relkind IN ('r','p','v','m')) ORDER BY n.nspname";

// Tables (plain and partitioned) first, then views (plain and materialised), each by name.
constexpr std::string_view kObjects =
    "SELECT c.relname, c.relkind, obj_description(c.oid, 'pg_class') AS value, "
    "CASE WHEN c.relkind IN ('v','m') THEN pg_get_viewdef(c.oid) END AS definition "
    "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE n.nspname = :s AND c.relkind IN ('r','p','v','m') "
    "ORDER BY CASE WHEN c.relkind IN ('r','p') THEN 0 ELSE 1 END, c.relname";

// Lengths and scales come from the type modifier: varchar(n) and char(n) keep n + 4, numeric(p,s)
// keeps ((p << 16) | s) + 4.
constexpr std::string_view kColumns =
    "SELECT c.relname, a.attname, a.attnum, t.typname, a.attnotnull, pg_get_expr(d.adbin, d.adrelid) AS dflt, "
    "a.attidentity, a.attgenerated, col_description(c.oid, a.attnum) AS comment, "
    "CASE WHEN t.typname IN ('varchar','bpchar','bit','varbit') AND a.atttypmod > 4 THEN a.atttypmod - 4 "
    "WHEN t.typname = 'numeric' AND a.atttypmod > 4 THEN ((a.atttypmod - 4) >> 16) & 65535 ELSE 0 END AS length, "
    "CASE WHEN t.typname = 'numeric' AND a.atttypmod > 4 THEN (a.atttypmod - 4) & 65535 ELSE 0 END AS scale, "
    "t.typlen FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
    "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_type t ON t.oid = a.atttypid "
    "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
    "WHERE n.nspname = :s AND c.relkind IN ('r','p','v','m') AND a.attnum > 0 AND NOT a.attisdropped";

// Unnesting indkey with ordinality gives each key column its 1-based position; expression columns
// (attnum 0) match no pg_attribute row and drop out. Rows of primary and other unique indexes both
// come back, told apart by indisprimary.
constexpr std::string_view kUniqueKeys =
    "SELECT c.relname, i.indisprimary, a.attname, k.ord FROM pg_index i "
    "JOIN pg_class c ON c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
    "CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, ord) "
    "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum "
    "WHERE n.nspname = :s AND i.indisunique";

// A key into another schema names its table with that schema: "public.film".
constexpr std::string_view kForeignKeys =
    "SELECT c.relname, con.conname, a.attname, "
    "CASE WHEN rn.nspname = n.nspname THEN rc.relname ELSE rn.nspname || '.' || rc.relname END AS ref_table, "
    "ra.attname AS ref_column "
    "FROM pg_constraint con JOIN pg_class c ON c.oid = con.conrelid "
    "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_class rc ON rc.oid = con.confrelid "
    "JOIN pg_namespace rn ON rn.oid = rc.relnamespace "
    "CROSS JOIN LATERAL unnest(con.conkey, con.confkey) WITH ORDINALITY AS k(col, refcol, ord) "
    "JOIN pg_attribute a ON a.attrelid = con.conrelid AND a.attnum = k.col "
    "JOIN pg_attribute ra ON ra.attrelid = con.confrelid AND ra.attnum = k.refcol "
    "WHERE n.nspname = :s AND con.contype = 'f'";

// Each base statement ends inside a WHERE, so the filter can start with AND. Example:
// restricted(kColumns, "film", "c.relname, a.attnum") ends "... AND NOT a.attisdropped AND
// c.relname = :t ORDER BY c.relname, a.attnum".
std::string restricted(std::string_view sql, const std::string& onlyTable, std::string_view orderBy) {
    return std::string(sql) + (onlyTable.empty() ? "" : " AND c.relname = :t") + " ORDER BY " + std::string(orderBy);
}

// NULL reads as 0.
int number(const db::Value& v) { return v.isNull() ? 0 : WholeNumber(v.asString()); }

// psqlODBC answers booleans as 1/0 or as text, depending on its settings.
bool flag(const db::Value& v) {
    // "1", "t", "true" and "TRUE" are true; any other text is false.
    const std::string text = lowerAscii(trimmed(v.asString()));
    return text == "1" || text == "t" || text == "true";
}

// A default as pg_get_expr writes it: a literal keeps its quotes without the cast PostgreSQL adds
// ('M'::bpchar), a number stays bare; anything else is an expression and quoted like other kinds do.
std::string defaultLiteral(const std::string& expr, bool numeric) {
    // Compiled once, on the first call. Examples: "'M'::bpchar" gives "'M'"; "'abc'::character
    // varying" gives "'abc'"; "'-1'::integer" gives "-1" for a numeric column; "(-1.5)::numeric"
    // gives "-1.5"; "now()" and a bare "0" match neither and go to CatalogDefaultValue.
    static const std::regex castLiteral(R"(^('(?:[^']|'')*')::[a-z_ "\[\]]+(?:\(\d+(?:,\d+)?\))?$)");
    static const std::regex castNumber(R"(^\(?(-?[0-9.]+)\)?::[a-z_ ]+$)");
    std::smatch m;
    if (std::regex_match(expr, m, castLiteral)) {
        // Negative numbers come quoted: '-1'::integer.
        const std::string literal = m[1].str();
        // Only for a numeric column are the enclosing quotes removed.
        return numeric ? literal.substr(1, literal.size() - 2) : literal;
    }
    if (std::regex_match(expr, m, castNumber)) return m[1].str();
    return CatalogDefaultValue(expr, numeric);
}

}  // namespace

bool TPostgreSQLDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return IsNumericMetaField(PostgreSQLDataTypeToMetaField(dataType));
}

// Precedence: a schema named in the context wins without asking, and an error is raised if the
// database lacks it. Otherwise current_schema() is preselected, then "public", then the first
// listed. The user is asked only when there is more than one schema.
std::string TPostgreSQLDBObject::chooseSchema() {
    const db::ResultSet rs = Connection()->query(kSchemas);
    std::vector<ChoosableObject> schemas;
    std::string current;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
        schemas.push_back({rs.at(r, 0).asString(), {}, false, true});
        if (flag(rs.at(r, 1))) current = schemas.back().name;
    }
    const auto named = [&](std::string_view name) {
        return std::find_if(schemas.begin(), schemas.end(), [&](const ChoosableObject& s) { return s.name == name; });
    };
    if (Context() && !Context()->schemaName.empty()) {
        if (named(Context()->schemaName) == schemas.end())
            throw db::DbError(FormatSql(std::string(sNoSuchSchema), {Context()->schemaName}));
        return Context()->schemaName;
    }
    auto chosen = named(current);
    if (chosen == schemas.end()) chosen = named("public");
    if (chosen == schemas.end()) chosen = schemas.begin();
    // No schema holds tables or views; "public" is returned and the object listing finds nothing.
    if (chosen == schemas.end()) return "public";
    chosen->checked = true;
    if (schemas.size() > 1 && Context() && Context()->chooseObjects) {
        const ObjectChoice choice = Context()->chooseObjects(sChooseSchema, schemas);
        // The first checked schema wins; a cancelled choice, or nothing checked, keeps the
        // preselected one.
        for (size_t i = 0; choice.confirmed && i < choice.checked.size() && i < schemas.size(); ++i)
            if (choice.checked[i]) return schemas[i].name;
    }
    return chosen->name;
}

void TPostgreSQLDBObject::readFacts(const std::string& onlyTable) {
    db::Connection* conn = Connection();
    db::Params params{{"s", schema_}};
    // :t is bound only when restricted adds the table filter, so parameters and placeholders
    // always match.
    if (!onlyTable.empty()) params.push_back({"t", onlyTable});
    // Ordered by table then attnum, so each table's column list comes out in definition order.
    const db::ResultSet columns = conn->query(restricted(kColumns, onlyTable, "c.relname, a.attnum"), params);
    for (size_t r = 0; r < columns.rowCount(); ++r) {
        Column col;
        col.name = columns.at(r, 1).asString();
        col.order = number(columns.at(r, 2));
        col.dataType = columns.at(r, 3).asString();
        col.notNull = flag(columns.at(r, 4));
        col.hasDefault = !columns.at(r, 5).isNull();
        col.defaultValue = columns.at(r, 5).asString();
        // Identity columns have a non-blank attidentity; serial columns are recognised by a
        // default such as "nextval('film_film_id_seq'::regclass)".
        col.identity = !trimmed(columns.at(r, 6).asString()).empty() ||
                       col.defaultValue.rfind("nextval(", 0) == 0;
        col.generated = !trimmed(columns.at(r, 7).asString()).empty();
        col.comment = columns.at(r, 8).asString();
        // numeric(10,2) has atttypmod ((10 << 16) | 2) + 4 = 655366, from which the statement
        // derives length (655362 >> 16) & 65535 = 10 and scale 655362 & 65535 = 2.
        col.length = number(columns.at(r, 9));
        col.scale = number(columns.at(r, 10));
        // typlen is the type's fixed byte size, -1 for variable length, so fillFields falls back
        // to length: int4 gives 4, varchar(50) gives 50.
        col.size = number(columns.at(r, 11));
        facts_[columns.at(r, 0).asString()].columns.push_back(std::move(col));
    }
    // A column that is in the primary key and also in another unique index ends up in both
    // keyOrder and uniqueColumns.
    const db::ResultSet keys = conn->query(restricted(kUniqueKeys, onlyTable, "c.relname, i.indexrelid, k.ord"), params);
    for (size_t r = 0; r < keys.rowCount(); ++r) {
        TableFacts& facts = facts_[keys.at(r, 0).asString()];
        if (flag(keys.at(r, 1)))
            facts.keyOrder[keys.at(r, 2).asString()] = number(keys.at(r, 3));
        else
            facts.uniqueColumns.insert(keys.at(r, 2).asString());
    }
    const db::ResultSet foreign =
        conn->query(restricted(kForeignKeys, onlyTable, "c.relname, con.conname, k.ord"), params);
    // The rows are ordered by table, constraint and position, so one constraint's rows are
    // adjacent and a new key begins whenever the name changes. Columns and RefColumns stay paired
    // by position.
    for (size_t r = 0; r < foreign.rowCount(); ++r) {
        std::vector<TForeignKey>& keysOfTable = facts_[foreign.at(r, 0).asString()].foreignKeys;
        const std::string name = foreign.at(r, 1).asString();
        if (keysOfTable.empty() || keysOfTable.back().Name != name)
            keysOfTable.push_back({name, {}, foreign.at(r, 3).asString(), {}});
        keysOfTable.back().Columns.push_back(foreign.at(r, 2).asString());
        keysOfTable.back().RefColumns.push_back(foreign.at(r, 4).asString());
    }
}

// reload is ignored: every fill clears and rereads everything.
void TPostgreSQLDBObject::FillTableAndView(bool /*reload*/) {
    SetLastError({});
    Tables().Clear();
    facts_.clear();
    if (!ConnStrReady()) return;
    db::ResultSet objects;
    try {
        schema_ = chooseSchema();
        // If the schema or object listing fails, the model stays empty and only the error remains.
        objects = Connection()->query(kObjects, {{"s", schema_}});
    } catch (const db::DbError& e) {
        SetLastError(e.what());
        return;
    }
    const std::string dbName = DefaultDB();
    for (size_t r = 0; r < objects.rowCount(); ++r) {
        const std::string name = objects.at(r, 0).asString();
        const std::string kind = objects.at(r, 1).asString();
        const bool isView = kind == "v" || kind == "m";
        TTableProperty* table = isView ? Tables().NewView(name) : Tables().NewTable(name);
        table->SetDBObject(this);
        table->DBName = dbName;
        table->Description = objects.at(r, 2).asString();
        table->BizName = table->Description;
        if (isView) static_cast<TViewProperty*>(table)->Definition = trimmed(objects.at(r, 3).asString());
        // Creates an empty entry for each object, so AddFields takes the cached path even for an
        // object without columns instead of querying again.
        facts_[name];
    }
    try {
        readFacts("");
    } catch (const db::DbError& e) {
        SetLastError(std::string(sReadTableStructureError) + e.what());
        // Entries are reset rather than erased, so during LoadAllTables each table gets no fields
        // instead of one more failing query per table.
        for (auto& [name, facts] : facts_) facts = TableFacts();
    }
    LoadAllTables();
    // Dropped so that a later AddFields outside a fill reads current facts.
    facts_.clear();
}

void TPostgreSQLDBObject::AddFields(TTableProperty& table) {
    table.ClearFieldProperties();
    auto it = facts_.find(table.PhysicalName());
    if (it != facts_.end()) {
        fillFields(table, it->second);
        return;
    }
    if (!ConnStrReady()) return;
    try {
        readFacts(table.PhysicalName());
    } catch (const db::DbError& e) {
        SetLastError(std::string(sReadTableStructureError) + e.what());
        // Nothing read for this table is kept after a failure.
        facts_.clear();
        return;
    }
    it = facts_.find(table.PhysicalName());
    if (it != facts_.end()) fillFields(table, it->second);
    facts_.clear();
}

void TPostgreSQLDBObject::fillFields(TTableProperty& table, const TableFacts& facts) {
    std::unordered_set<std::string> foreignColumns;
    for (const TForeignKey& key : facts.foreignKeys)
        for (const std::string& column : key.Columns) foreignColumns.insert(column);
    // The whole key list is copied; foreignColumns only marks each field below.
    table.ForeignKeys = facts.foreignKeys;
    for (const Column& col : facts.columns) {
        TFieldProperty* field = table.NewField();
        field->SetName(col.name);
        field->Order = ClampedTo<std::uint16_t>(col.order);
        field->DataType = col.dataType;
        field->Size = col.size > 0 ? col.size : col.length;
        field->Length = ClampedTo<std::uint16_t>(col.length);
        field->Scale = ClampedTo<std::uint8_t>(col.scale);
        field->IsNullable = !col.notNull;
        // A serial or identity column numbers itself, a generated one computes itself: neither
        // default is a value to show.
        if (col.hasDefault && !col.identity && !col.generated)
            field->DefaultValue = defaultLiteral(col.defaultValue, DataTypeIsNumeric(col.dataType));
        field->Description = col.comment;
        field->SetBizName(field->Description);
        field->IsComputed = col.generated;
        field->SetIsAutoIncrement(col.identity);
        field->SetIsGuid(col.dataType == "uuid");
        // Matched by exact column name, as the catalogue returns it.
        const auto keyAt = facts.keyOrder.find(col.name);
        if (keyAt != facts.keyOrder.end()) {
            field->SetIsPrimaryKey(true);
            field->PKeyOrder = ClampedTo<std::uint16_t>(keyAt->second);
        }
        // A key column that is also in another unique index carries both flags.
        field->IsUniqueIndex = facts.uniqueColumns.count(col.name) > 0;
        field->IsIndex = field->IsPrimaryKey() || field->IsUniqueIndex;
        field->IsForeignKey = foreignColumns.count(col.name) > 0;
    }
}

}  // namespace wf
