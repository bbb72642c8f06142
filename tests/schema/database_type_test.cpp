/*
 * Checks the database-kind names both ways and the guess of a kind from a connection string.
 */
#include <gtest/gtest.h>

#include "schema/database_type.h"

namespace wf {
namespace {

TEST(DatabaseType, NamesRoundTripAndUnknownNamesGiveMsAccess) {
    // Every ordinal below DatabaseTypeCount must survive a trip to its name and back, so each kind
    // needs a name in both directions.
    for (int i = 0; i < DatabaseTypeCount; ++i) {
        auto type = static_cast<TDatabaseType>(i);
        EXPECT_EQ(StrToDBType(DBTypeToStr(type)), type);
    }
    EXPECT_EQ(DBTypeToStr(TDatabaseType::SQLite), "SQLite");
    EXPECT_EQ(static_cast<int>(TDatabaseType::MySql), 3);  // stored ordinals keep their meaning
    EXPECT_EQ(static_cast<int>(TDatabaseType::PostgreSQL), 5);
    // Unknown names give MsAccess from StrToDBType, while TryStrToDBType reports false instead.
    EXPECT_EQ(StrToDBType("mssqlserver"), TDatabaseType::MsAccess);  // names compare with case
    TDatabaseType t{};
    EXPECT_FALSE(TryStrToDBType("Postgres", t));
}

TEST(DatabaseType, KindFromConnectionString) {
    // Each pair is a connection string and the kind expected from it; matching ignores case
    // ('provider=sqloledb.1'), and a string naming no known kind, or an empty one, gives
    // MsSqlServer.
    const std::pair<const char*, TDatabaseType> cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb", TDatabaseType::MsAccess},
        {"Provider=MSDASQL;Driver={Microsoft Access Driver(*.mdb)};DBQ=a.mdb", TDatabaseType::MsAccess},
        {"provider=sqloledb.1;Data Source=srv", TDatabaseType::MsSqlServer},
        {"Driver={SQL Native Client};Server=x", TDatabaseType::MsSqlServer},
        {"Provider=OraOLEDB.Oracle.1;Data Source=orcl", TDatabaseType::Oracle},
        {"Driver={MySQL ODBC 3.51 Driver};Server=h", TDatabaseType::MySql},
        {"Provider=SQLite;Data Source=/tmp/demo.db", TDatabaseType::SQLite},
        {"Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=h;Database=d", TDatabaseType::PostgreSQL},
        {"Provider=Unknown;Data Source=x", TDatabaseType::MsSqlServer},
        {"", TDatabaseType::MsSqlServer},
        // Access is checked first: a string naming both kinds is Access.
        {"Provider=Microsoft.ACE.OLEDB.12.0;Extended Properties=\"Provider=SQLOLEDB\"", TDatabaseType::MsAccess},
    };
    for (const auto& [connStr, type] : cases) EXPECT_EQ(GetDBTypeByConnStr(connStr), type) << connStr;
}

}  // namespace
}  // namespace wf
