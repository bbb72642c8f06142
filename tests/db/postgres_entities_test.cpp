// Generated code runs on PostgreSQL: entity units generated from the shop schema, compiled with the
// runtime, insert, load, update and delete rows through the runtime's PostgreSQL statements over
// the ADO layer's PostgreSQL connection; the rows are then checked here.
#include <gtest/gtest.h>

#include "tests/db/postgres_schema.h"
#include "tests/db/postgres_server.h"
#include "tests/db/roundtrip_program.h"

namespace wf {
namespace {

using namespace test;

TEST(PostgresEntities, GeneratedUnitsRunOnPostgreSQL) {
    PostgresServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE shop ENCODING 'UTF8'");
    auto shop = db::openConnection(server.connectionString("shop"));
    for (const char* sql : kPostgresShopSchema) shop->execute(sql);

    // The ODBC form a generated application uses under Delphi; the workbench opens the same text.
    const std::string connStr = "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" +
                                std::to_string(server.port()) + ";Database=shop;Uid=postgres;Pwd=";
    TempDir dir;
    const ShellRun added = cli(dir, "datasources add --name Shop_DB --kind PostgreSQL --connstr " + shellQuoted(connStr));
    ASSERT_EQ(added.status, 0) << added.out;
    ASSERT_EQ(cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) +
                           " --name Shop --datasource Shop_DB").status,
              0);
    const ShellRun schema = cli(dir, "schema Shop");
    EXPECT_EQ(schema.status, 0) << schema.out;
    EXPECT_NE(schema.out.find("table Category  产品类别"), std::string::npos) << schema.out;
    const auto exe = buildRoundTrip(dir, "Shop");
    ASSERT_FALSE(exe.empty());
    const RoundTripCase cases[] = {
        // serial and identity keys come back from the insert; names with capitals and blanks.
        {"Category", "CategoryName", "1 2", "select * from \"Category\"", {"1|changed"}},
        {"Customer", "Customer Name", "1 2", "select * from \"Customer\"", {"1|changed|M|null|0.50|it's|0|-1"}},
        // Reserved words; the plain integer key is drawn from the identifier table.
        {"Order", "desc", "2 3", "select * from \"Order\"", {"2|changed"}},
    };
    for (const RoundTripCase& c : cases) runRoundTrip(dir, exe, connStr, *shop, c);
}

// A data source on another schema: the driver's connection settings put it on the search path, so
// the workbench reads it and the generated application works in it; --schema reads another one.
TEST(PostgresEntities, ASecondSchemaIsReadAndWrittenThroughTheSearchPath) {
    PostgresServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE shop ENCODING 'UTF8'");
    auto shop = db::openConnection(server.connectionString("shop"));
    for (const char* sql : kPostgresShopSchema) shop->execute(sql);
    const std::string connStr = "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" +
                                std::to_string(server.port()) +
                                ";Database=shop;Uid=postgres;Pwd=;ConnSettings=SET search_path TO archive";
    TempDir dir;
    ASSERT_EQ(cli(dir, "datasources add --name Archive_DB --kind PostgreSQL --connstr " + shellQuoted(connStr)).status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) +
                           " --name Archive --datasource Archive_DB").status,
              0);
    const ShellRun schema = cli(dir, "schema Archive");
    EXPECT_EQ(schema.status, 0) << schema.out;
    EXPECT_NE(schema.out.find("table OldOrders"), std::string::npos) << schema.out;
    EXPECT_EQ(schema.out.find("table Customer"), std::string::npos) << schema.out;
    const ShellRun proposals = cli(dir, "relations Archive --propose");
    EXPECT_NE(proposals.out.find("lookup:OldOrders.CategoryId"), std::string::npos) << proposals.out;
    EXPECT_NE(proposals.out.find("not proposed: OldOrders(CustomerId) -> public.Customer: a table that was not read"),
              std::string::npos)
        << proposals.out;
    EXPECT_NE(cli(dir, "schema Archive --schema public").out.find("table Customer"), std::string::npos);
    const ShellRun missing = cli(dir, "schema Archive --schema archiv");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("数据库中没有模式 archiv."), std::string::npos) << missing.out;

    const auto exe = buildRoundTrip(dir, "Archive");
    ASSERT_FALSE(exe.empty());
    runRoundTrip(dir, exe, connStr, *shop,
                 {"OldOrders", "Note", "2 3", "select \"Id\", \"Note\" from archive.\"OldOrders\"", {"2|changed"}});
}

}  // namespace
}  // namespace wf
