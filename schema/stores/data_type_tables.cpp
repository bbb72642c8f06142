/*
 * Holds the built-in tables that map each database kind's type names to field meta classes, plus
 * the lookups over them. For SQL Server, Access, Oracle and MySQL a type name becomes an enum
 * value equal to its row position, and that value indexes the same rows back to a class. SQLite
 * declared types are parsed and, when not listed, classed by SQLite's affinity rules; unlisted
 * PostgreSQL names become text. BuiltinDataTypeToMetaField picks the path by kind, and its
 * precision-and-scale overload can turn small exact decimals into currency.
 */
#include "schema/stores/data_type_tables.h"

#include <cctype>
#include <unordered_map>

#include "base/text_case.h"

namespace wf {

namespace {

// One row holds a type name as the kind writes it and the meta class built in for it.
struct TypeRow {
    std::string_view name;
    std::string_view metaClass;
};

// Defaults that lost data in generated applications are mended here: decimals and numerics keep
// double precision, a SQL Server timestamp is a row version (bytes, not a time), an Oracle DATE
// holds a time, Oracle LONG is text, MySQL mediumint needs 32 bits, MySQL enum and set hold text,
// and a MySQL longblob is a blob.
constexpr TypeRow kMsSqlRows[] = {
    {"bigint", "TInt64F"},        {"binary", "TBinaryF"},      {"bit", "TBoolF"},
    {"char", "TStringF"},         {"datetime", "TDateTimeF"},  {"decimal", "TDoubleF"},
    {"float", "TDoubleF"},        {"image", "TBlobF"},         {"int", "TInt32F"},
    {"money", "TCurrencyF"},      {"nchar", "TStringF"},       {"ntext", "TTextF"},
    {"numeric", "TDoubleF"},      {"nvarchar", "TStringF"},    {"real", "TSingleF"},
    {"smalldatetime", "TDateTimeF"}, {"smallint", "TInt16F"},  {"smallmoney", "TCurrencyF"},
    {"sql_variant", "TMetaField"}, {"text", "TTextF"},         {"timestamp", "TBinaryF"},
    {"tinyint", "TByteF"},        {"uniqueidentifier", "TStringF"}, {"varbinary", "TBinaryF"},
    {"varchar", "TStringF"}};

// A row's position is the enum value that StrToMsAccessDataType returns and
// MsAccessDataTypeToMetaField reads. So the row order must follow TMsAccessDataType and the count
// must stay at the 28 of MsAccessDataTypeArray. Row 0, varchar, also answers unknown names.
constexpr TypeRow kMsAccessRows[] = {
    {"varchar", "TStringF"},  {"char", "TStringF"},        {"text", "TTextF"},
    {"longtext", "TTextF"},   {"memo", "TTextF"},          {"byte", "TByteF"},
    {"short", "TInt16F"},     {"int", "TInt32F"},          {"integer", "TInt32F"},
    {"long", "TInt32F"},      {"GUID", "TStringF"},        {"real", "TSingleF"},
    {"single", "TSingleF"},   {"double", "TDoubleF"},      {"float", "TDoubleF"},
    {"decimal", "TDoubleF"},  {"numeric", "TDoubleF"},     {"currency", "TCurrencyF"},
    {"money", "TCurrencyF"},  {"date", "TDateF"},          {"time", "TTimeF"},
    {"datetime", "TDateTimeF"}, {"bit", "TBoolF"},         {"binary", "TBinaryF"},
    {"LongBinary", "TBlobF"}, {"varbinary", "TBlobF"},     {"bigbinary", "TBlobF"},
    {"OLEObject", "TBlobF"}};

// Oracle uses the same layout: row 0, varchar2 (TStringF), is the fallback for unknown names, and
// the count must match the 29 of OracleDataTypeArray.
constexpr TypeRow kOracleRows[] = {
    {"varchar2", "TStringF"}, {"char", "TStringF"},        {"text", "TTextF"},
    {"longtext", "TTextF"},   {"memo", "TTextF"},          {"byte", "TByteF"},
    {"short", "TInt16F"},     {"int", "TInt32F"},          {"integer", "TInt32F"},
    {"long", "TTextF"},       {"GUID", "TStringF"},        {"real", "TSingleF"},
    {"single", "TSingleF"},   {"double", "TDoubleF"},      {"float", "TDoubleF"},
    {"decimal", "TDoubleF"},  {"numeric", "TDoubleF"},     {"number", "TDoubleF"},
    {"currency", "TCurrencyF"}, {"money", "TCurrencyF"},   {"date", "TDateTimeF"},
    {"time", "TTimeF"},       {"datetime", "TDateTimeF"},  {"bit", "TBoolF"},
    {"binary", "TBinaryF"},   {"LongBinary", "TBinaryF"},  {"varbinary", "TBinaryF"},
    {"bigbinary", "TBinaryF"}, {"blob", "TBlobF"}};

// MySQL's tinyint is signed (-128..127) unless declared unsigned (0..255): a 16-bit member holds
// either, a byte member would refuse the negative half.
constexpr TypeRow kMySqlRows[] = {
    {"bigint", "TInt64F"},    {"blob", "TBlobF"},          {"char", "TStringF"},
    {"date", "TDateF"},       {"datetime", "TDateTimeF"},  {"decimal", "TDoubleF"},
    {"double", "TDoubleF"},   {"enum", "TStringF"},        {"float", "TDoubleF"},
    {"int", "TInt32F"},       {"logngblob", "TBlobF"},     {"longtext", "TTextF"},
    {"mediumblob", "TBlobF"}, {"mediumint", "TInt32F"},    {"mediumtext", "TTextF"},
    {"set", "TStringF"},      {"smallint", "TInt16F"},     {"text", "TTextF"},
    {"tinyblob", "TBlobF"},   {"tinyint", "TInt16F"},      {"tinytext", "TTextF"},
    {"time", "TTimeF"},       {"timestamp", "TDateTimeF"}, {"varchar", "TStringF"},
    {"year", "TDateF"},       {"longblob", "TBlobF"}};

// Declared type names as SQLite users write them (upper case, blanks collapsed).
constexpr TypeRow kSQLiteRows[] = {
    {"INTEGER", "TInt64F"},   {"INT", "TInt32F"},          {"BIGINT", "TInt64F"},
    {"SMALLINT", "TInt16F"},  {"TINYINT", "TInt16F"},      {"MEDIUMINT", "TInt32F"},
    {"INT2", "TInt16F"},      {"INT8", "TInt64F"},         {"UNSIGNED BIG INT", "TInt64F"},
    {"TEXT", "TStringF"},     {"VARCHAR", "TStringF"},     {"NVARCHAR", "TStringF"},
    {"CHAR", "TStringF"},     {"NCHAR", "TStringF"},       {"CHARACTER", "TStringF"},
    {"VARYING CHARACTER", "TStringF"}, {"NATIVE CHARACTER", "TStringF"},
    {"CLOB", "TTextF"},       {"REAL", "TDoubleF"},        {"DOUBLE", "TDoubleF"},
    {"DOUBLE PRECISION", "TDoubleF"}, {"FLOAT", "TDoubleF"}, {"NUMERIC", "TDoubleF"},
    {"DECIMAL", "TDoubleF"},  {"MONEY", "TCurrencyF"},     {"CURRENCY", "TCurrencyF"},
    {"BOOLEAN", "TBoolF"},    {"BOOL", "TBoolF"},          {"BIT", "TBoolF"},
    {"DATE", "TDateF"},       {"DATETIME", "TDateTimeF"},  {"TIMESTAMP", "TDateTimeF"},
    {"TIME", "TTimeF"},       {"BLOB", "TBlobF"},          {"GUID", "TStringF"},
    {"UUID", "TStringF"}};

// PostgreSQL's own type names (as pg_type has them) and the SQL names they stand for. Nothing
// is narrowed by default: numeric is a double, a name missing here is kept as text.
constexpr TypeRow kPostgreSQLRows[] = {
    {"int2", "TInt16F"},       {"smallint", "TInt16F"},    {"int4", "TInt32F"},
    {"integer", "TInt32F"},    {"int", "TInt32F"},         {"int8", "TInt64F"},
    {"bigint", "TInt64F"},     {"float4", "TSingleF"},     {"real", "TSingleF"},
    {"float8", "TDoubleF"},    {"double precision", "TDoubleF"}, {"numeric", "TDoubleF"},
    {"decimal", "TDoubleF"},   {"money", "TCurrencyF"},    {"bool", "TBoolF"},
    {"boolean", "TBoolF"},     {"bpchar", "TStringF"},     {"char", "TStringF"},
    {"character", "TStringF"}, {"varchar", "TStringF"},    {"character varying", "TStringF"},
    {"name", "TStringF"},      {"text", "TTextF"},         {"bytea", "TBinaryF"},
    {"date", "TDateF"},        {"time", "TTimeF"},         {"timetz", "TTimeF"},
    {"timestamp", "TDateTimeF"}, {"timestamptz", "TDateTimeF"}, {"interval", "TStringF"},
    {"uuid", "TStringF"},      {"json", "TTextF"},         {"jsonb", "TTextF"},
    {"xml", "TTextF"}};

template <size_t N>
std::unordered_map<std::string, int> indexRows(const TypeRow (&rows)[N]) {
    std::unordered_map<std::string, int> index;
    // Keys are lower-cased. If names differ only in case, emplace keeps the first row.
    for (size_t i = 0; i < N; ++i) index.emplace(lowerAscii(rows[i].name), static_cast<int>(i));
    return index;
}

template <size_t N>
int findRow(const TypeRow (&rows)[N], std::string_view name, int fallback) {
    // The static index exists once per template instantiation, which depends only on N. So each
    // table must keep a row count of its own (25, 28, 29, 26, 36 and 34 now); two tables of equal
    // length would share the first one's index.
    static const auto index = indexRows(rows);
    auto it = index.find(lowerAscii(name));
    // fallback is returned as given, so callers pass -1 to detect a miss, or a row number to
    // default to.
    return it == index.end() ? fallback : it->second;
}

template <size_t N>
constexpr std::array<std::string_view, N> namesOf(const TypeRow (&rows)[N]) {
    std::array<std::string_view, N> names{};
    for (size_t i = 0; i < N; ++i) names[i] = rows[i].name;
    return names;
}

template <size_t N>
std::string classAt(const TypeRow (&rows)[N], int index, int fallback) {
    // An index outside the table, such as an enum value with no row, reads the fallback row
    // instead.
    if (index < 0 || index >= static_cast<int>(N)) index = fallback;
    return std::string(rows[index].metaClass);
}

template <size_t N>
std::vector<std::string> nameList(const TypeRow (&rows)[N]) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.emplace_back(row.name);
    return names;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void GetMetaFieldClassStrings(std::vector<std::string>& list) {
    // Replaces the list's contents with the meta classes in table order.
    list.clear();
    for (auto name : cnstMetaFieldClasses) list.emplace_back(name);
}

std::optional<int> StrToMetaFieldClass(std::string_view name) {
    // Scans from the end, so if two entries matched a name ignoring case the later one would win.
    // No match gives nullopt.
    for (int i = MetaFieldClassCount - 1; i >= 0; --i)
        if (sameText(cnstMetaFieldClasses[i], name)) return i;
    return std::nullopt;
}

bool IsNumericMetaField(std::string_view metaClass) {
    const auto index = StrToMetaFieldClass(metaClass);
    // Numeric means positions 1 through 13 of cnstMetaFieldClasses, both ends included.
    return index && *index >= 1 && *index <= 13;
}

// The type names are in row order, so entry i names enum value i. Each declared size must equal
// its row count, since namesOf returns an array of exactly that length.
const std::array<std::string_view, 25> MsSqlDataTypeArray = namesOf(kMsSqlRows);
const std::array<std::string_view, 28> MsAccessDataTypeArray = namesOf(kMsAccessRows);
const std::array<std::string_view, 29> OracleDataTypeArray = namesOf(kOracleRows);
const std::array<std::string_view, 26> MySqlDataTypeArray = namesOf(kMySqlRows);

// Unknown SQL Server and MySQL names fall back to their varchar row; unknown Access and Oracle
// names fall back to row 0.
TMsSqlDataType StrToMsSqlDataType(std::string_view name) {
    return static_cast<TMsSqlDataType>(findRow(kMsSqlRows, name, static_cast<int>(TMsSqlDataType::MsSql_varchar)));
}
TMsAccessDataType StrToMsAccessDataType(std::string_view name) {
    return static_cast<TMsAccessDataType>(findRow(kMsAccessRows, name, 0));
}
TOracleDataType StrToOracleDataType(std::string_view name) {
    return static_cast<TOracleDataType>(findRow(kOracleRows, name, 0));
}
TMySqlDataType StrToMySqlDataType(std::string_view name) {
    return static_cast<TMySqlDataType>(findRow(kMySqlRows, name, static_cast<int>(TMySqlDataType::MySql_varchar)));
}

std::string MsSqlDataTypeToMetaField(TMsSqlDataType type) {
    return classAt(kMsSqlRows, static_cast<int>(type), static_cast<int>(TMsSqlDataType::MsSql_varchar));
}
std::string MsAccessDataTypeToMetaField(TMsAccessDataType type) {
    return classAt(kMsAccessRows, static_cast<int>(type), 0);
}
std::string OracleDataTypeToMetaField(TOracleDataType type) {
    return classAt(kOracleRows, static_cast<int>(type), 0);
}
std::string MySqlDataTypeToMetaField(TMySqlDataType type) {
    return classAt(kMySqlRows, static_cast<int>(type), static_cast<int>(TMySqlDataType::MySql_varchar));
}

// Upper-cases the part before '(' and collapses blanks. For example, "  unsigned   big int (10,
// 2)" gives baseName "UNSIGNED BIG INT", since leading blanks add nothing and a space is written
// only before a following character. Digits before the comma go to length and digits after it to
// scale, giving 10 and 2.
SQLiteDeclaredType ParseSQLiteDeclaredType(std::string_view declared) {
    SQLiteDeclaredType result;
    const size_t open = declared.find('(');
    std::string_view head = declared.substr(0, open);
    bool blank = false;
    for (char c : head) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !result.baseName.empty();
            continue;
        }
        if (blank) result.baseName += ' ';
        blank = false;
        result.baseName += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (open == std::string_view::npos) return result;
    int* target = &result.length;
    bool sawDigit = false;
    for (size_t i = open + 1; i < declared.size() && declared[i] != ')'; ++i) {
        const char c = declared[i];
        if (c >= '0' && c <= '9') {
            // Digits stop counting once the value reaches 100000000, which keeps any run of digits
            // within int.
            if (*target < 100000000) *target = *target * 10 + (c - '0');
            sawDigit = true;
        } else if (c == ',' && target == &result.length) {
            target = &result.scale;
        } else if (!std::isspace(static_cast<unsigned char>(c)) && !sawDigit) {
            break;  // "(max)" and the like carry no size
        }
    }
    return result;
}

std::string SQLiteDataTypeToMetaField(std::string_view declared) {
    const SQLiteDeclaredType type = ParseSQLiteDeclaredType(declared);
    // Listed names are tried first, matched ignoring case against the normalised base name.
    const int row = findRow(kSQLiteRows, type.baseName, -1);
    if (row >= 0) return std::string(kSQLiteRows[row].metaClass);
    // SQLite's column affinity rules, in SQLite's own order.
    const std::string& name = type.baseName;
    // The order matters: "POINT" contains INT and becomes TInt64F, and "VARCHAR2" reaches TStringF
    // through CHAR. Only after these does an empty name give TMetaField, and an unmatched name
    // such as "JSON" ends as TDoubleF.
    if (contains(name, "INT")) return "TInt64F";
    if (contains(name, "CHAR") || contains(name, "CLOB") || contains(name, "TEXT")) return "TStringF";
    if (name.empty()) return "TMetaField";  // no declared type: any value at all
    if (contains(name, "BLOB")) return "TBlobF";
    if (contains(name, "REAL") || contains(name, "FLOA") || contains(name, "DOUB")) return "TDoubleF";
    return "TDoubleF";  // NUMERIC affinity
}

std::vector<std::string> SQLiteDataTypeNames() { return nameList(kSQLiteRows); }

std::string PostgreSQLDataTypeToMetaField(std::string_view dataType) {
    // Surrounding blanks are trimmed before the lookup, and any name missing from the table, such
    // as "inet", becomes TStringF.
    const int row = findRow(kPostgreSQLRows, trimmed(dataType), -1);
    return row >= 0 ? std::string(kPostgreSQLRows[row].metaClass) : std::string("TStringF");
}

std::string BuiltinDataTypeToMetaField(TDatabaseType kind, std::string_view dataType) {
    switch (kind) {
        case TDatabaseType::MsAccess: return MsAccessDataTypeToMetaField(StrToMsAccessDataType(dataType));
        case TDatabaseType::MsSqlServer: return MsSqlDataTypeToMetaField(StrToMsSqlDataType(dataType));
        case TDatabaseType::Oracle: return OracleDataTypeToMetaField(StrToOracleDataType(dataType));
        case TDatabaseType::MySql: return MySqlDataTypeToMetaField(StrToMySqlDataType(dataType));
        case TDatabaseType::SQLite: return SQLiteDataTypeToMetaField(dataType);
        case TDatabaseType::PostgreSQL: return PostgreSQLDataTypeToMetaField(dataType);
    }
    // Reached only for a value outside the six kinds, which is then treated as SQL Server.
    return MsSqlDataTypeToMetaField(StrToMsSqlDataType(dataType));
}

std::string BuiltinDataTypeToMetaField(TDatabaseType kind, std::string_view dataType, int precision, int scale) {
    // Only the bare names decimal or numeric qualify, so "decimal(10,2)" does not. A match needs
    // precision 1 to 18, scale 0 to 4 and at most 14 digits before the point. decimal(18,4) has 14
    // and becomes TCurrencyF, while decimal(18,2) has 16 and keeps the kind's own class; an
    // unknown precision of 0 never qualifies.
    const bool decimal = sameText(dataType, "decimal") || sameText(dataType, "numeric");
    if (decimal && precision > 0 && precision <= 18 && scale >= 0 && scale <= 4 && precision - scale <= 14)
        return "TCurrencyF";
    return BuiltinDataTypeToMetaField(kind, dataType);
}

std::vector<std::string> DataTypeNamesOf(TDatabaseType kind) {
    switch (kind) {
        case TDatabaseType::MsAccess: return nameList(kMsAccessRows);
        case TDatabaseType::MsSqlServer: return nameList(kMsSqlRows);
        case TDatabaseType::Oracle: return nameList(kOracleRows);
        case TDatabaseType::MySql: return nameList(kMySqlRows);
        case TDatabaseType::SQLite: return nameList(kSQLiteRows);
        case TDatabaseType::PostgreSQL: return nameList(kPostgreSQLRows);
    }
    // An unknown kind gives an empty list.
    return {};
}

TMsAccessDataType ADOXDataTypeToAccess(int adoTypeCode) {
    using T = TMsAccessDataType;
    switch (adoTypeCode) {
        case 2: return T::MsAccess_short;
        case 3: return T::MsAccess_long;
        case 4: return T::MsAccess_single;
        case 5: return T::MsAccess_double;
        case 6: return T::MsAccess_currency;
        case 7: return T::MsAccess_datetime;
        case 11: return T::MsAccess_bit;
        case 17: return T::MsAccess_byte;
        case 72: return T::MsAccess_GUID;
        case 128: return T::MsAccess_OLEObject;
        case 130: return T::MsAccess_char;
        case 131: return T::MsAccess_decimal;
        case 203: return T::MsAccess_longtext;
        case 204: return T::MsAccess_bigbinary;
        case 205: return T::MsAccess_LongBinary;
        // Any code not listed above maps to varchar.
        default: return T::MsAccess_varchar;
    }
}

const std::array<std::string_view, 32> OleDbDataTypeArray = {
    "DBTYPE_I8",      "DBTYPE_BYTES",     "DBTYPE_BOOL",    "DBTYPE_BSTR",    "DBTYPE_HCHAPTER",
    "DBTYPE_STR",     "DBTYPE_CY",        "DBTYPE_DATE",    "DBTYPE_DBDATE",  "DBTYPE_DBTIME",
    "DBTYPE_DBTIMESTAMP", "DBTYPE_DECIMAL", "DBTYPE_R8",    "DBTYPE_ERROR",   "DBTYPE_FILETIME",
    "DBTYPE_GUID",    "DBTYPE_IDISPATCH", "DBTYPE_I4",      "DBTYPE_IUNKNOWN", "DBTYPE_NUMERIC",
    "DBTYPE_PROPVARIANT", "DBTYPE_R4",    "DBTYPE_I2",      "DBTYPE_I1",      "DBTYPE_UI8",
    "DBTYPE_UI4",     "DBTYPE_UI2",       "DBTYPE_UI1",     "DBTYPE_VARIANT", "DBTYPE_WSTR",
    "DBTYPE_UDT",     "DBTYPE_VARNUMERIC"};

}  // namespace wf
