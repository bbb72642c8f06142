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

}  // namespace
}  // namespace wf
