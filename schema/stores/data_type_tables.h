#pragma once
// The built-in data type tables: which field class of the persistence runtime (the "meta class") a
// database data type gets by default, one table per database kind.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schema/database_type.h"

namespace wf {

// The field classes of the runtime, in their fixed order.
inline constexpr int MetaFieldClassCount = 21;
inline constexpr std::array<std::string_view, MetaFieldClassCount> cnstMetaFieldClasses = {
    "TMetaField", "TBoolF",     "TByteF",     "TWordF",      "TLongWordF", "TInt8F",  "TInt16F",
    "TInt32F",    "TInt64F",    "TFloatF",    "TSingleF",    "TDoubleF",   "TExtendedF",
    "TCurrencyF", "TDateTimeF", "TDateF",     "TTimeF",      "TBinaryF",   "TBlobF",  "TStringF",
    "TTextF"};

// Clears the list and adds the 21 class names in order.
void GetMetaFieldClassStrings(std::vector<std::string>& list);
// Index in cnstMetaFieldClasses of the class with that name (any case); nullopt when none.
std::optional<int> StrToMetaFieldClass(std::string_view name);
// True for the classes that hold numbers (TBoolF to TCurrencyF), whose values need no quotes.
bool IsNumericMetaField(std::string_view metaClass);

enum class TMsSqlDataType {
    MsSql_bigint, MsSql_binary, MsSql_bit, MsSql_char, MsSql_datetime, MsSql_decimal, MsSql_float,
    MsSql_image, MsSql_int, MsSql_money, MsSql_nchar, MsSql_ntext, MsSql_numeric, MsSql_nvarchar,
    MsSql_real, MsSql_smalldatetime, MsSql_smallint, MsSql_smallmoney, MsSql_sql_variant, MsSql_text,
    MsSql_timestamp, MsSql_tinyint, MsSql_uniqueidentifier, MsSql_varbinary, MsSql_varchar
};

enum class TMsAccessDataType {
    MsAccess_varchar, MsAccess_char, MsAccess_text, MsAccess_longtext, MsAccess_memo, MsAccess_byte,
    MsAccess_short, MsAccess_int, MsAccess_integer, MsAccess_long, MsAccess_GUID, MsAccess_real,
    MsAccess_single, MsAccess_double, MsAccess_float, MsAccess_decimal, MsAccess_numeric,
    MsAccess_currency, MsAccess_money, MsAccess_date, MsAccess_time, MsAccess_datetime, MsAccess_bit,
    MsAccess_binary, MsAccess_LongBinary, MsAccess_varbinary, MsAccess_bigbinary, MsAccess_OLEObject
};

enum class TOracleDataType {
    Oracle_varchar2, Oracle_char, Oracle_text, Oracle_longtext, Oracle_memo, Oracle_byte,
    Oracle_short, Oracle_int, Oracle_integer, Oracle_long, Oracle_GUID, Oracle_real, Oracle_single,
    Oracle_double, Oracle_float, Oracle_decimal, Oracle_numeric, Oracle_number, Oracle_currency,
    Oracle_money, Oracle_date, Oracle_time, Oracle_datetime, Oracle_bit, Oracle_binary,
    Oracle_LongBinary, Oracle_varbinary, Oracle_bigbinary, Oracle_blob
};

// "logngblob" keeps its place for files that name it; "longblob" is appended after "year".
enum class TMySqlDataType {
    MySql_bigint, MySql_blob, MySql_char, MySql_date, MySql_datetime, MySql_decimal, MySql_double,
    MySql_enum, MySql_float, MySql_int, MySql_logngblob, MySql_longtext, MySql_mediumblob,
    MySql_mediumint, MySql_mediumtext, MySql_set, MySql_smallint, MySql_text, MySql_tinyblob,
    MySql_tinyint, MySql_tinytext, MySql_time, MySql_timestamp, MySql_varchar, MySql_year,
    MySql_longblob
};

extern const std::array<std::string_view, 25> MsSqlDataTypeArray;
extern const std::array<std::string_view, 28> MsAccessDataTypeArray;
extern const std::array<std::string_view, 29> OracleDataTypeArray;
extern const std::array<std::string_view, 26> MySqlDataTypeArray;

// Index of the name in the kind's list (any case); the kind's default (varchar / varchar2) when
// the name is not in the list.
TMsSqlDataType StrToMsSqlDataType(std::string_view name);
TMsAccessDataType StrToMsAccessDataType(std::string_view name);
TOracleDataType StrToOracleDataType(std::string_view name);
TMySqlDataType StrToMySqlDataType(std::string_view name);

std::string MsSqlDataTypeToMetaField(TMsSqlDataType type);
std::string MsAccessDataTypeToMetaField(TMsAccessDataType type);
std::string OracleDataTypeToMetaField(TOracleDataType type);
std::string MySqlDataTypeToMetaField(TMySqlDataType type);

// SQLite: the declared type names people write, and SQLite's own affinity rules for any other.
struct SQLiteDeclaredType {
    std::string baseName;  // upper case, blanks collapsed, without "(n[,m])": "VARCHAR"
    int length = 0;        // first number in parentheses, 0 when none
    int scale = 0;         // second number in parentheses, 0 when none
};
SQLiteDeclaredType ParseSQLiteDeclaredType(std::string_view declared);
std::string SQLiteDataTypeToMetaField(std::string_view declared);
// The declared names the SQLite table knows, in table order (for the map dialog's rows).
std::vector<std::string> SQLiteDataTypeNames();

// PostgreSQL: the type's class by its name in pg_type or its SQL name; any other type is text.
std::string PostgreSQLDataTypeToMetaField(std::string_view dataType);

// The built-in class of a data type for a kind (the table lookup the type map falls back on).
std::string BuiltinDataTypeToMetaField(TDatabaseType kind, std::string_view dataType);
// The same, knowing the column's precision and scale: a decimal or numeric column whose every
// value a Currency holds exactly (at most 4 places, at most 14 digits before the point) is
// TCurrencyF in every kind; anything else as the table says.
std::string BuiltinDataTypeToMetaField(TDatabaseType kind, std::string_view dataType, int precision, int scale);
// The data type names of a kind's table, in table order.
std::vector<std::string> DataTypeNamesOf(TDatabaseType kind);

// ADO data type code of an Access column -> the Access type of the table above.
TMsAccessDataType ADOXDataTypeToAccess(int adoTypeCode);

// OLE DB type names; carried for completeness of the type vocabulary, no mapping uses them.
extern const std::array<std::string_view, 32> OleDbDataTypeArray;

}  // namespace wf
