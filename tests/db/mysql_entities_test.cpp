// Generated code runs on MariaDB: the command line generates the entity units of a project on the
// shop schema, Free Pascal compiles them with the runtime and the round-trip program, which inserts,
// loads, updates and deletes rows through the runtime's MySQL statements over the ADO layer's ODBC
// connection; the rows are then checked here.
#include <gtest/gtest.h>

#include "tests/db/mariadb_server.h"
#include "tests/db/roundtrip_program.h"
#include "tests/db/shop_schema.h"

namespace wf {
namespace {

using namespace test;

TEST(MySqlEntities, GeneratedUnitsRunOnMariaDb) {
    MariaDbServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE shop CHARACTER SET utf8mb4");
    auto shop = db::openConnection(server.connectionString("shop"));
    for (const char* sql : kShopSchema) shop->execute(sql);

    // The ADO form the workbench and the generated program both open.
    const std::string connStr =
        "Provider=MySQLProv;Location=127.0.0.1;Port=" + std::to_string(server.port()) + ";Data Source=shop;User ID=root";
    TempDir dir;
    ASSERT_EQ(cli(dir, "datasources add --name Shop_DB --kind MySql --connstr " + shellQuoted(connStr)).status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) +
                           " --name Shop --datasource Shop_DB").status,
              0);
    const auto exe = buildRoundTrip(dir, "Shop");
    ASSERT_FALSE(exe.empty());
    const RoundTripCase cases[] = {
        // Keys the server numbers are read back; a blank in a column name and Chinese comments.
        {"Category", "CategoryName", "1 2", "select * from Category", {"1|changed"}},
        {"Customer", "Customer Name", "1 2", "select * from Customer", {"1|changed|M|null|0.50|it's"}},
        // Reserved words as table and column names; the plain integer key is drawn from the
        // identifier table, which a new sequence starts at 2.
        {"Order", "desc", "2 3", "select * from `Order`", {"2|changed"}},
    };
    for (const RoundTripCase& c : cases) runRoundTrip(dir, exe, connStr, *shop, c);
}

}  // namespace
}  // namespace wf
