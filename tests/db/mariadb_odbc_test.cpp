// The ODBC backend against a real MariaDB server started for these tests.
#include <memory>

#include <gtest/gtest.h>

#include "dbaccess/db_access.h"
#include "tests/db/mariadb_server.h"

namespace wf::db {
namespace {

// One MariaDB server and its wftest database serve the whole suite. Each test opens its own
// connection and leaves the Customer table as it found it, with two rows.
class MariaDbOdbcTest : public ::testing::Test {
protected:
    // The database uses utf8mb4 so that the Chinese name is stored intact.
    static void SetUpTestSuite() {
        server_ = std::make_unique<test::MariaDbServer>();
        auto admin = openConnection(server_->connectionString());
        admin->execute("CREATE DATABASE wftest CHARACTER SET utf8mb4");
        auto conn = openConnection(server_->connectionString("wftest"));
        conn->execute(
            "CREATE TABLE Customer (Id INT PRIMARY KEY, Name VARCHAR(40) NOT NULL, Born DATE NULL, "
            "Balance DECIMAL(10,2) NULL, Photo BLOB NULL, Active BIT NULL) ENGINE=InnoDB");
        conn->execute("INSERT INTO Customer VALUES (1, '张三', '1990-05-17', 120.50, x'00FF10', 1)");
        // The second row fills only Id and Name, so its other four columns are NULL; the doubled
        // quote in the literal stores O'Neil.
        conn->execute("INSERT INTO Customer (Id, Name) VALUES (2, 'O''Neil')");
    }
    // Resetting the pointer stops the server once every test in the suite has run.
    static void TearDownTestSuite() { server_.reset(); }

    // A fresh connection for each test, so no transaction or temporary table carries over.
    void SetUp() override { conn_ = openConnection(server_->connectionString("wftest")); }

    static std::unique_ptr<test::MariaDbServer> server_;
    std::unique_ptr<Connection> conn_;
};

// The static member needs this definition outside the class.
std::unique_ptr<test::MariaDbServer> MariaDbOdbcTest::server_;

TEST_F(MariaDbOdbcTest, QueriesTypedValuesAndNulls) {
    auto rs = conn_->query("SELECT Id, Name, Born, Balance, Photo, Active FROM Customer ORDER BY Id");
    ASSERT_EQ(rs.rowCount(), 2u);
    // Columns are found by name regardless of case ("id" for Id).
    EXPECT_EQ(rs.integer("id"), 1);
    EXPECT_EQ(rs.text("Name"), "张三");
    EXPECT_EQ(rs.value("Born").asDateTime(), (DateTime{1990, 5, 17}));
    // DECIMAL(10,2) read as text keeps both decimal places.
    EXPECT_EQ(rs.text("Balance"), "120.50");
    // The length 3 is passed explicitly because the expected bytes contain a NUL, where a plain C
    // string would end.
    EXPECT_EQ(rs.value("Photo").asBytes(), std::string("\x00\xFF\x10", 3));
    EXPECT_TRUE(rs.value("Active").asBoolean());
    // next moves on to the second row, the one with the NULL columns.
    rs.next();
    EXPECT_EQ(rs.text("Name"), "O'Neil");
    for (const char* column : {"Born", "Balance", "Photo", "Active"}) EXPECT_TRUE(rs.isNull(column)) << column;
    // The default database is the one named in the connection string.
    EXPECT_EQ(conn_->defaultDatabase(), "wftest");
}

TEST_F(MariaDbOdbcTest, ChineseTextAndBytesRoundTripThroughParameters) {
    // The text holds quotes, a semicolon and "--", so it must come back unchanged through the
    // parameters.
    const std::string text = "数据源连接成功 — ünïcödé ' \"; --";
    const std::string bytes("\x00\x01\xFE\xFF", 4);
    // Named ":" parameters are bound from the list, and execute returns the count of affected
    // rows.
    EXPECT_EQ(conn_->execute("INSERT INTO Customer (Id, Name, Photo) VALUES (:id, :name, :photo)",
                             {{"id", 10}, {"name", text}, {"photo", Blob{bytes}}}),
              1);
    auto rs = conn_->query("SELECT Name, Photo FROM Customer WHERE Name = :name", {{"name", text}});
    ASSERT_EQ(rs.rowCount(), 1u);
    EXPECT_EQ(rs.text("Name"), text);
    EXPECT_EQ(rs.value("Photo").asBytes(), bytes);
    // The inserted row is deleted again because later tests expect two rows in Customer.
    EXPECT_EQ(conn_->execute("DELETE FROM Customer WHERE Id = :id", {{"id", 10}}), 1);

    // Text longer than a plain character parameter and a fetch buffer.
    std::string longText;
    while (longText.size() < 30000) longText += "长文本 long text ";
    // Note is created and dropped inside this test, so the catalogue test still finds only
    // Customer.
    conn_->execute("CREATE TABLE Note (Body LONGTEXT)");
    conn_->execute("INSERT INTO Note VALUES (:body)", {{"body", longText}});
    EXPECT_EQ(conn_->query("SELECT Body FROM Note").text("Body"), longText);
    conn_->execute("DROP TABLE Note");
}

TEST_F(MariaDbOdbcTest, TransactionsRollBack) {
    conn_->beginTransaction();
    conn_->execute("DELETE FROM Customer");
    // After the rollback both rows are back and the connection is no longer in a transaction.
    conn_->rollback();
    EXPECT_FALSE(conn_->inTransaction());
    EXPECT_EQ(conn_->query("SELECT COUNT(*) FROM Customer").value(0).asInteger(), 2);
}

TEST_F(MariaDbOdbcTest, ErrorsCarryTheDriverText) {
    try {
        conn_->query("SELECT * FROM NoSuchTable");
        // Reached only if the query did not throw.
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The message carries the driver's own text, with the table qualified by the database
        // name, and sqlState gives the SQLSTATE code.
        EXPECT_NE(std::string(e.what()).find("wftest.NoSuchTable' doesn't exist"), std::string::npos) << e.what();
        EXPECT_EQ(e.sqlState(), "42S02");
    }
    // testConnection reports failure as text rather than throwing, and the text names the missing
    // database.
    std::string bad = testConnection(server_->connectionString("no_such_database"));
    EXPECT_NE(bad.find("no_such_database"), std::string::npos) << bad;
}

TEST_F(MariaDbOdbcTest, CatalogueCalls) {
    EXPECT_EQ(conn_->tableNames(), std::vector<std::string>{"Customer"});
    // The restriction list is catalogue, schema and table, with the schema left empty.
    auto columns = conn_->schema(SchemaRowset::Columns, {"wftest", "", "Customer"});
    ASSERT_EQ(columns.rowCount(), 6u);
    // moveTo counts rows from zero: row 1 is Name and row 3 is Balance, in table order.
    columns.moveTo(1);
    EXPECT_EQ(columns.text("COLUMN_NAME"), "Name");
    EXPECT_EQ(columns.integer("CHARACTER_MAXIMUM_LENGTH"), 40);
    // The NOT NULL column reports IS_NULLABLE as false.
    EXPECT_FALSE(columns.value("IS_NULLABLE").asBoolean());
    columns.moveTo(3);
    EXPECT_EQ(columns.integer("NUMERIC_PRECISION"), 10);
    EXPECT_EQ(columns.integer("NUMERIC_SCALE"), 2);
    auto keys = conn_->schema(SchemaRowset::PrimaryKeys, {"wftest", "", "Customer"});
    ASSERT_EQ(keys.rowCount(), 1u);
    EXPECT_EQ(keys.text("COLUMN_NAME"), "Id");
}

TEST(FreeTdsOdbc, ClosedPortGivesAClearConnectionError) {
    // Port 1 on loopback has no listener: the connection is refused at once.
    ConnectOptions options;
    // The timeout limits how long the attempt can wait.
    options.connectTimeoutSeconds = 3;
    std::string error = testConnection(
        "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;User ID=sa;Password=x;Initial Catalog=master", options);
    ASSERT_FALSE(error.empty());
    EXPECT_NE(error.find("connect"), std::string::npos) << error;
    // The error text must not repeat the password from the connection string.
    EXPECT_EQ(error.find("Password=x"), std::string::npos);
}

}  // namespace
}  // namespace wf::db
