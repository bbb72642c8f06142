// The MySQL reader on a real MariaDB server: it connects and yields no tables.
#include <gtest/gtest.h>

#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "tests/db/mariadb_server.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

TEST(MySqlReader, ConnectsAndYieldsNoTables) {
    test::MariaDbServer server;
    auto admin = db::openConnection(server.connectionString());
    admin->execute("CREATE DATABASE shop");
    admin->execute("CREATE TABLE shop.Customer (Id INT PRIMARY KEY, Name VARCHAR(40))");

    test::TempDir dir;
    const SchemaContext context{dir.path(), std::string("Shop"), TDatabaseType::MySql, nullptr};
    auto reader = TDBObjectFactory::CreateDBObject(TDatabaseType::MySql, server.connectionString("shop"), nullptr, &context);
    EXPECT_TRUE(reader->ConnStrReady());
    EXPECT_EQ(reader->LastError(), "");
    EXPECT_EQ(reader->Tables().Count(), 0);
    EXPECT_EQ(reader->DefaultDB(), "shop");

    // A server that is gone: the reader says why it cannot connect.
    const std::string connStr = server.connectionString("shop");
    admin.reset();
    reader.reset();
    std::string portless = connStr;
    const auto at = portless.find(std::to_string(server.port()));
    ASSERT_NE(at, std::string::npos);
    portless.replace(at, std::to_string(server.port()).size(), "1");
    auto unreachable = TDBObjectFactory::CreateDBObject(TDatabaseType::MySql, portless, nullptr, &context);
    EXPECT_FALSE(unreachable->ConnStrReady());
    EXPECT_FALSE(unreachable->LastError().empty());
}

}  // namespace
}  // namespace wf
