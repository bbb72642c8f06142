/*
 * Maps database kinds to and from their stored names by indexing DatabaseTypeArray. It also
 * guesses a kind from a connection string by walking a pattern table in order with a
 * case-insensitive substring search.
 */
#include "schema/database_type.h"

#include <algorithm>
#include <cctype>

namespace wf {
namespace {

struct KindPatterns {
    TDatabaseType type;
    std::vector<std::string_view> patterns;  // OLE DB and ODBC forms together
};

// Checked in this order; the first kind with a matching pattern wins.
const std::vector<KindPatterns>& recognitionTable() {
    // Built once, on the first call. Order decides ties: a string holding both an Access pattern
    // and a SQL Server pattern is reported as MsAccess.
    static const std::vector<KindPatterns> table = {
        {TDatabaseType::MsAccess,
         {"Provider=Microsoft.Jet.OLEDB", "Provider=Microsoft.ACE.OLEDB",
          "Driver={Microsoft Access Driver (*.mdb)}",
          "Provider=MSDASQL;Driver={Microsoft Access Driver(*.mdb)}"}},
        {TDatabaseType::MsSqlServer,
         {"Provider=SQLOLEDB", "Provider=SQLNCLI", "Provider=Microsoft.SQLSERVER.MOBILE.OLEDB.3.0",
          "Driver={SQL Server}", "Provider=MSDASQL;Driver={SQL Server}",
          "Driver={SQL Native Client}"}},
        {TDatabaseType::Oracle,
         {"Provider=MSDAORA", "Provider=OraOLEDB.Oracle", "Driver={Microsoft ODBC for Oracle}",
          "Driver={Microsoft ODBC Driver for Oracle}"}},
        {TDatabaseType::MySql,
         {"Provider=MySQLProv", "Driver={mySQL}", "Driver={MySQL ODBC 3.51 Driver}"}},
        {TDatabaseType::SQLite, {"Provider=SQLite", "Driver={SQLite3"}},
        {TDatabaseType::PostgreSQL, {"Driver={PostgreSQL"}},
    };
    return table;
}

bool containsNoCase(std::string_view text, std::string_view pattern) {
    auto it = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(),
                          [](char a, char b) {
                              // The casts keep std::tolower defined for bytes above 127, which a
                              // plain char could pass as negative values.
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    return it != text.end();
}

}  // namespace

std::string DBTypeToStr(TDatabaseType type) {
    // An ordinal outside the array, such as one cast from a bad stored number, yields an empty
    // string instead of reading past the end.
    auto index = static_cast<size_t>(type);
    return index < DatabaseTypeArray.size() ? std::string(DatabaseTypeArray[index]) : std::string();
}

bool TryStrToDBType(std::string_view text, TDatabaseType& type) {
    for (size_t i = 0; i < DatabaseTypeArray.size(); ++i) {
        // The compare is exact and case-sensitive: "mysql" does not match "MySql", so false is
        // returned and type is left as it was.
        if (DatabaseTypeArray[i] == text) {
            type = static_cast<TDatabaseType>(i);
            return true;
        }
    }
    return false;
}

TDatabaseType StrToDBType(std::string_view text) {
    // Preset because TryStrToDBType writes type only on a match, so an unknown name leaves
    // MsAccess.
    TDatabaseType type = TDatabaseType::MsAccess;
    TryStrToDBType(text, type);
    return type;
}

void GetDBTypeStrings(std::vector<std::string>& list) {
    for (auto name : DatabaseTypeArray) list.emplace_back(name);
}

TDatabaseType GetDBTypeByConnStr(std::string_view connStr) {
    for (const auto& kind : recognitionTable()) {
        for (auto pattern : kind.patterns) {
            if (containsNoCase(connStr, pattern)) return kind.type;
        }
    }
    return TDatabaseType::MsSqlServer;
}

}  // namespace wf
