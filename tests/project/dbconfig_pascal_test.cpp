// "DBConfig.xml" is written by the workbench and by generated applications (the Pascal runtime).
// The runtime's tests pin the file it writes for three data sources in a golden; the workbench must
// read that file and, given the same data sources, write the same bytes.
#include <gtest/gtest.h>

#include "project/db_setting.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

struct Source {
    const char* name;
    const char* connStr;
    TDatabaseType type;
};

// The data sources of the runtime's golden, in its order (names and text in UTF-8 here).
const Source Sources[] = {
    {"DemoDB", "Provider=SQLite;Data Source=demo.db", TDatabaseType::SQLite},
    {"Sales", "Provider=SQLOLEDB.1;Password=secret;User ID=sa;Initial Catalog=Sales", TDatabaseType::MsSqlServer},
    {"K客户", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=客户.mdb", TDatabaseType::MsAccess},
};

TEST(DBConfigWrittenByRuntime, ReadsBack) {
    test::TempDir dir;
    test::writeBytes(dir / "DBConfig.xml", test::readBytes(test::golden("pascal/DBConfig.xml")));
    TDBSetting settings(dir / "DBConfig.xml");
    EXPECT_EQ(settings.LoadMessage(), "");
    ASSERT_EQ(settings.GetConnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(settings.GetConnName(i), Sources[i].name);
        EXPECT_EQ(settings.GetConnStr(i), Sources[i].connStr) << Sources[i].name;
        EXPECT_EQ(settings.GetDBType(i), Sources[i].type) << Sources[i].name;
    }
}

TEST(DBConfigWrittenByRuntime, WorkbenchWritesTheSameBytes) {
    test::TempDir dir;
    {
        TDBSetting settings(dir / "DBConfig.xml");
        for (const auto& s : Sources) ASSERT_GE(settings.AddDBSetting(s.name, s.connStr, s.type), 0) << s.name;
    }
    EXPECT_EQ(test::readBytes(dir / "DBConfig.xml"), test::readBytes(test::golden("pascal/DBConfig.xml")));
}

}  // namespace
}  // namespace wf
