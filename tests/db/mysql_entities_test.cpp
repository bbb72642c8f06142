// Generated code runs on MariaDB: the command line generates the entity units of a project on the
// shop schema, Free Pascal compiles them with the runtime and the round-trip program of
// tests/e2e/pascal, which inserts, loads, updates and deletes rows through the runtime's MySQL
// statements over the ADO layer's ODBC connection; the rows are then checked here.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dbaccess/db_access.h"
#include "tests/db/mariadb_server.h"
#include "tests/db/shop_schema.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct ShellRun {
    int status;
    std::string out;
};

ShellRun shell(const test::TempDir& dir, const std::string& command) {
    const std::string out = (dir / "out.txt").string();
    const int raw = std::system((command + " >" + quoted(out) + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out)};
}

ShellRun cli(const test::TempDir& dir, const std::string& args) {
    return shell(dir, quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string()) + " " + args);
}

// The rows of a query, each as its columns joined by "|" (NULL as "null").
std::vector<std::string> rows(db::Connection& conn, const std::string& sql) {
    std::vector<std::string> result;
    const db::ResultSet rs = conn.query(sql);
    for (size_t r = 0; r < rs.rowCount(); ++r) {
        std::string row;
        for (size_t c = 0; c < rs.columnCount(); ++c)
            row += (c ? "|" : "") + (rs.at(r, c).isNull() ? std::string("null") : rs.at(r, c).asString());
        result.push_back(row);
    }
    return result;
}

TEST(MySqlEntities, GeneratedUnitsRunOnMariaDb) {
    test::MariaDbServer server;
    auto admin = db::openConnection(server.connectionString());
    admin->execute("CREATE DATABASE shop CHARACTER SET utf8mb4");
    auto shop = db::openConnection(server.connectionString("shop"));
    for (const char* sql : test::kShopSchema) shop->execute(sql);

    // The ADO form the workbench and the generated program both open.
    const std::string connStr =
        "Provider=MySQLProv;Location=127.0.0.1;Port=" + std::to_string(server.port()) + ";Data Source=shop;User ID=root";
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "datasources add --name Shop_DB --kind MySql --connstr " + quoted(connStr)).status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + quoted((dir / "apps").string()) + " --name Shop --datasource Shop_DB")
                  .status,
              0);
    const ShellRun gen = cli(dir, "generate Shop --out " + quoted((dir / "src").string()) + " --what entities");
    ASSERT_EQ(gen.status, 0) << gen.out;

    const fs::path root = test::sourceDir();
    fs::create_directories(dir / "units");
    const fs::path exe = dir / "roundtrip";
    const ShellRun fpc = shell(dir, "fpc -Mdelphi -l- -vew" + test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) +
                                   " -Fu" + quoted((dir / "src").string()) + " -FU" + quoted((dir / "units").string()) +
                                   " -o" + quoted(exe.string()) + " " +
                                   quoted((root / "tests" / "e2e" / "pascal" / "entity_roundtrip.lpr").string()));
    ASSERT_EQ(fpc.status, 0) << fpc.out;

    struct Case {
        std::string table, column, keys, check;
        std::vector<std::string> remaining;
    };
    const Case cases[] = {
        // Keys the server numbers are read back; a blank in a column name and Chinese comments.
        {"Category", "CategoryName", "1 2", "select * from Category", {"1|changed"}},
        {"Customer", "Customer Name", "1 2", "select * from Customer", {"1|changed|M|null|0.50|it's"}},
        // Reserved words as table and column names; the plain integer key is drawn from the
        // identifier table, which a new sequence starts at 2.
        {"Order", "desc", "2 3", "select * from `Order`", {"2|changed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const ShellRun run = shell(dir, quoted(exe.string()) + " " + quoted(connStr) + " " + quoted(c.table) + " " +
                                       quoted(c.column));
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("keys " + c.keys + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("loaded first\n"), std::string::npos) << run.out;
        EXPECT_EQ(rows(*shop, c.check), c.remaining);
    }
}

}  // namespace
}  // namespace wf
