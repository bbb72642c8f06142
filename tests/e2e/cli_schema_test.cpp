/*
 * Builds a SQLite database directly, registers it as a data source through TDBSetting, writes
 * annotations by hand, then checks the schema listing for a project and its failures. The table
 * name holds a space and the column name is Chinese, so the listing shows Order_Head, and the
 * annotations are keyed by that same form. A second project points at a data source whose file
 * cannot exist, which covers the connection failure.
 */
#include <sys/wait.h>

#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "base/file_io.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct CliResult {
    int status;
    std::string out, err;
};

CliResult cli(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string()) + " " + args +
                                " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

TEST(CommandLine, SchemaListsTablesAndFieldsWithAnnotations) {
    test::TempDir dir;
    const auto data = dir / "data";
    const auto dbFile = dir / "shop.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE \"Order Head\" (ID INTEGER PRIMARY KEY, \"客户\" VARCHAR(20) NOT NULL);"
                           "CREATE VIEW Recent AS SELECT ID FROM \"Order Head\";",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        // Scoped so that settings goes out of scope before the tool is run against the same
        // configuration file.
        TDBSetting settings(data / "DBConfig.xml", loadCipherSettings(data / CipherSettingsFileName));
        ASSERT_GE(settings.AddDBSetting("ShopDB", "Provider=SQLite;Data Source=" + dbFile.string(), TDatabaseType::SQLite), 0);
        // The database file of Gone lies in a folder that does not exist, so the schema of Lost
        // cannot connect.
        ASSERT_GE(settings.AddDBSetting("Gone", "Provider=SQLite;Data Source=" + (dir / "no" / "x.db").string(),
                                        TDatabaseType::SQLite), 0);
    }
    // Keys follow the listed names, Order_Head for the table and Order_Head_客户 for the field, and
    // give the business names that the listing prints.
    writeGbText(data / "PropertyPersist.xml",
                "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DBNames>\n  <ShopDB>\n    <Order_Head>\n"
                "      <Classes BizName=\"订单\"/>\n      <Fields>\n"
                "        <Order_Head_客户 BizName=\"客户名称\" BaseClassName=\"TTextF\"/>\n"
                "      </Fields>\n    </Order_Head>\n  </ShopDB>\n</DBNames>\n");
    ASSERT_EQ(cli(dir, "projects add --path " + quoted((dir / "apps").string()) + " --name Shop --datasource ShopDB").status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + quoted((dir / "apps").string()) + " --name Lost --datasource Gone").status, 0);

    // The project is named shop here but was added as Shop, so projects are looked up without
    // case.
    const CliResult run = cli(dir, "schema shop");
    EXPECT_EQ(run.status, 0) << run.err;
    // Each field line holds the column, its business name (the column name when none is
    // annotated), the SQL type, the field class and its flags. The view has no annotations, so its
    // names repeat.
    EXPECT_EQ(run.out,
              "table Order_Head  订单\n"
              "  ID    ID        INTEGER  TInt64F  key,auto,read-only\n"
              "  客户  客户名称  VARCHAR  TTextF\n"
              "view Recent\n"
              "  ID  ID  INTEGER  TInt64F\n");

    const CliResult lost = cli(dir, "schema Lost");
    EXPECT_EQ(lost.status, 1);
    EXPECT_NE(lost.err.find("无法连接当前工程数据源."), std::string::npos);
    // An unknown project is refused with status 1.
    EXPECT_EQ(cli(dir, "schema Nobody").status, 1);
}

}  // namespace
}  // namespace wf
