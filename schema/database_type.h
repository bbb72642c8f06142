#pragma once
// Database kinds, their stored names and the recognition of a kind from a connection string.
// The first four keep their order and names so that stored ordinals and names keep their meaning;
// SQLite, the embedded kind, is appended after them, and PostgreSQL after SQLite.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

enum class TDatabaseType { MsAccess, MsSqlServer, Oracle, MySql, SQLite, PostgreSQL };

inline constexpr int DatabaseTypeCount = 6;

// The name of each kind, equal to the enumerator's identifier.
inline constexpr std::array<std::string_view, DatabaseTypeCount> DatabaseTypeArray = {
    "MsAccess", "MsSqlServer", "Oracle", "MySql", "SQLite", "PostgreSQL"};

// The connection property that names the database when a connection reports no default database.
inline constexpr std::array<std::string_view, DatabaseTypeCount> DefaultDBPropertyArray = {
    "Data Source Name", "Current Catalog", "Data Source Name", "Current Catalog", "Data Source", "Current Catalog"};

std::string DBTypeToStr(TDatabaseType type);
// The kind whose name equals the text exactly (with case); MsAccess when none does.
TDatabaseType StrToDBType(std::string_view text);
// Like StrToDBType but tells whether the text named a kind at all.
bool TryStrToDBType(std::string_view text, TDatabaseType& type);
// Appends the names in order.
void GetDBTypeStrings(std::vector<std::string>& list);
// Recognises the kind from provider/driver patterns (compared without case): Access, then SQL
// Server, Oracle, MySQL, SQLite, PostgreSQL; MsSqlServer when nothing matches.
TDatabaseType GetDBTypeByConnStr(std::string_view connStr);

}  // namespace wf
