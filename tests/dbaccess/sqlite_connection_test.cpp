/*
 * Exercises the SQLite backend opened through openConnection on a fresh database file in a
 * temporary directory. It covers reading values, copying cursors, bound parameters, transactions,
 * driver errors and timeouts, failures to open, catalogue rowsets, Value conversion and
 * proposeDataSourceName. The fixture's SetUp builds two tables, a view and two customer rows, and
 * the expected counts and values in every TEST_F come from that data. Row 1 has all columns
 * filled. Row 2 has only Id and Name, so Born and Photo are null and Balance takes its default of
 * 0.
 */
#include <gtest/gtest.h>

#include "project/data_source_name.h"
#include "dbaccess/db_access.h"
#include "tests/support/test_support.h"

namespace wf::db {
namespace {

// The file is created before openConnection because opening a missing file fails and never creates
// it (see OpeningMissingOrForeignFilesFailsClearly).
class SqliteConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = (dir_ / "shop.db").string();
        test::writeBytes(file_, "");  // an empty file is a valid, empty database
        conn_ = openConnection("Provider=SQLite;Data Source=" + file_);
        // One execute call runs several semicolon-separated statements. Orders refers to Customer
        // without naming a column, which the foreign-key rowset reads as Customer's primary key.
        conn_->execute(R"(
            CREATE TABLE Customer (Id INTEGER PRIMARY KEY, Name VARCHAR(40) NOT NULL, Born DATE,
                                   Balance DECIMAL(10,2) DEFAULT 0, Photo BLOB);
            CREATE TABLE Orders (Id INTEGER, Line INTEGER, CustomerId INTEGER REFERENCES Customer,
                                 PRIMARY KEY (Id, Line));
            CREATE VIEW Rich AS SELECT Name FROM Customer WHERE Balance > 100;
            INSERT INTO Customer VALUES (1, '张三', '1990-05-17', 120.5, x'00FF10');
            INSERT INTO Customer (Id, Name) VALUES (2, 'O''Neil');)");
    }
    test::TempDir dir_;
    std::string file_;
    // Declared last, so it is destroyed first, before file_ and dir_.
    std::unique_ptr<Connection> conn_;
};

TEST_F(SqliteConnectionTest, ReadsValuesByNameAndPositionWithNulls) {
    // The result starts on its first row. Column names match regardless of case, and positions
    // count from 0, so value(3) is Balance.
    auto rs = conn_->query("SELECT * FROM Customer ORDER BY Id");
    ASSERT_EQ(rs.rowCount(), 2u);
    EXPECT_EQ(rs.text("name"), "张三");
    EXPECT_EQ(rs.value("Born").asDateTime(), (DateTime{1990, 5, 17}));
    EXPECT_DOUBLE_EQ(rs.value(3).asFloat(), 120.5);
    EXPECT_EQ(rs.value("Photo").asBytes(), std::string("\x00\xFF\x10", 3));
    // typeName keeps the declared type text with its length.
    EXPECT_EQ(rs.columns()[1].typeName, "VARCHAR(40)");
    rs.next();
    EXPECT_EQ(rs.text("Name"), "O'Neil");
    EXPECT_TRUE(rs.isNull("Born"));
    EXPECT_TRUE(rs.isNull("Photo"));
    EXPECT_FALSE(rs.isNull("Balance"));
    rs.next();
    // Stepping past the last row sets eof, and reading there throws. first() returns to row 1,
    // where an unknown name or an index past the five columns also throws.
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(0), DbError);
    rs.first();
    EXPECT_THROW(rs.value("Missing"), DbError);
    EXPECT_THROW(rs.value(9), DbError);
}

TEST_F(SqliteConnectionTest, ClonesMoveIndependently) {
    auto rs = conn_->query("SELECT Id FROM Customer ORDER BY Id");
    rs.next();
    // rs is on row 2, yet the clone reads Id 1: a clone starts at the first row and moves apart
    // from its source.
    auto copy = rs.clone();
    EXPECT_EQ(copy.integer("Id"), 1);
    EXPECT_EQ(rs.integer("Id"), 2);
}

// The quote, semicolons and comment marker are stored as plain text in Name, and the two-byte blob
// with a zero byte survives whole. tableNames then still lists both tables and leaves out the view
// Rich.
TEST_F(SqliteConnectionTest, ParametersKeepQuotesAndBytesIntact) {
    const std::string hostile = "x'); DROP TABLE Customer; --";
    EXPECT_EQ(conn_->execute("INSERT INTO Customer (Id, Name, Photo) VALUES (:id, :name, :photo)",
                             {{"id", 3}, {"name", hostile}, {"photo", Blob{std::string("\0a", 2)}}}),
              1);
    auto rs = conn_->query("SELECT Name, Photo FROM Customer WHERE Id = :id", {{"id", 3}});
    EXPECT_EQ(rs.text("Name"), hostile);
    EXPECT_EQ(rs.value("Photo").asBytes(), std::string("\0a", 2));
    EXPECT_EQ(conn_->tableNames(), (std::vector<std::string>{"Customer", "Orders"}));
    // A named parameter with no matching value throws rather than binding null.
    EXPECT_THROW(conn_->query("SELECT :nope", {{"other", 1}}), DbError);
}

TEST_F(SqliteConnectionTest, TransactionsCommitAndRollBack) {
    conn_->beginTransaction();
    EXPECT_TRUE(conn_->inTransaction());
    conn_->execute("DELETE FROM Customer");
    conn_->rollback();
    EXPECT_FALSE(conn_->inTransaction());
    EXPECT_EQ(conn_->query("SELECT count(*) FROM Customer").value(0).asInteger(), 2);
    conn_->beginTransaction();
    EXPECT_EQ(conn_->execute("UPDATE Customer SET Balance = 1"), 2);
    // With several statements the count is that of the last one. CREATE TABLE changes 0 rows,
    // although the UPDATE changed 2.
    EXPECT_EQ(conn_->execute("UPDATE Customer SET Balance = 1; CREATE TABLE T (x)"), 0);  // counts the last
    conn_->commit();
    // Both rows now hold Balance 1, so the sum after commit is 2. The rollback above restored both
    // deleted rows, giving a count of 2.
    EXPECT_EQ(conn_->query("SELECT sum(Balance) FROM Customer").value(0).asInteger(), 2);
}

TEST_F(SqliteConnectionTest, ErrorsCarryTheDriverText) {
    try {
        conn_->query("SELECT * FROM NoSuchTable");
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The message is the driver's own text, unchanged.
        EXPECT_STREQ(e.what(), "no such table: NoSuchTable");
    }
    // query() throws for a statement that yields no rows to read, even though it succeeds as SQL.
    EXPECT_THROW(conn_->query("DELETE FROM Orders"), DbError);  // returns no rows
    // The timeout is in seconds. The recursive query has no end, so only the timeout stops it, and
    // the message names the limit.
    conn_->setCommandTimeout(1);
    try {
        conn_->query("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");
        FAIL() << "no timeout";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("command timeout of 1 s"), std::string::npos) << e.what();
    }
}

// testConnection returns an empty string on success and the error text otherwise. For a missing
// file that text contains the path.
TEST_F(SqliteConnectionTest, OpeningMissingOrForeignFilesFailsClearly) {
    auto missing = (dir_ / "missing.db").string();
    std::string error = testConnection("Provider=SQLite;Data Source=" + missing);
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));  // never created by a test
    test::writeBytes(dir_ / "text.db", "this is not a database file at all, just some text....");
    EXPECT_NE(testConnection("Provider=SQLite;Data Source=" + (dir_ / "text.db").string()), "");
    EXPECT_EQ(testConnection("Provider=SQLite;Data Source=" + file_), "");
}

// The Tables rowset includes views: row 2 is Rich, with its name in column 2 and "VIEW" in column
// 3. Restrictions hold catalog, schema and table, and "customer" matches Customer despite the
// case. moveTo counts from 0, so row 1 is Name, with VARCHAR(40) and NOT NULL, and row 3 is
// Balance, with DECIMAL(10,2) and a default.
TEST_F(SqliteConnectionTest, CatalogueRowsets) {
    auto tables = conn_->schema(SchemaRowset::Tables);
    ASSERT_EQ(tables.rowCount(), 3u);
    EXPECT_EQ(tables.at(2, 2).asString(), "Rich");
    EXPECT_EQ(tables.at(2, 3).asString(), "VIEW");
    EXPECT_EQ(conn_->schema(SchemaRowset::Views).rowCount(), 1u);

    auto columns = conn_->schema(SchemaRowset::Columns, {"", "", "customer"});
    ASSERT_EQ(columns.rowCount(), 5u);
    columns.moveTo(1);
    EXPECT_EQ(columns.text("COLUMN_NAME"), "Name");
    EXPECT_EQ(columns.integer("CHARACTER_MAXIMUM_LENGTH"), 40);
    EXPECT_FALSE(columns.value("IS_NULLABLE").asBoolean());
    columns.moveTo(3);
    EXPECT_EQ(columns.integer("NUMERIC_PRECISION"), 10);
    EXPECT_EQ(columns.integer("NUMERIC_SCALE"), 2);
    EXPECT_TRUE(columns.value("COLUMN_HASDEFAULT").asBoolean());

    // Orders has a two-column key, so two rows come back. Column 3 of row 1 is the second key
    // column.
    auto keys = conn_->schema(SchemaRowset::PrimaryKeys, {"", "", "Orders"});
    ASSERT_EQ(keys.rowCount(), 2u);
    EXPECT_EQ(keys.at(1, 3).asString(), "Line");

    auto fks = conn_->schema(SchemaRowset::ForeignKeys);
    ASSERT_EQ(fks.rowCount(), 1u);
    EXPECT_EQ(fks.text("PK_TABLE_NAME"), "Customer");
    EXPECT_EQ(fks.text("PK_COLUMN_NAME"), "Id");  // implied by a reference without columns
    EXPECT_EQ(fks.text("FK_COLUMN_NAME"), "CustomerId");
}

// The proposal is the file name without its extension. A file that does not exist makes it throw.
TEST_F(SqliteConnectionTest, ProposedNameIsTheFileNameWithoutExtension) {
    EXPECT_EQ(proposeDataSourceName("Provider=SQLite;Data Source=" + file_, TDatabaseType::SQLite), "shop");
    EXPECT_THROW(proposeDataSourceName("Provider=SQLite;Data Source=" + file_ + ".none", TDatabaseType::SQLite), DbError);
}

// Text converts when its value fits the target exactly: "12.0" gives 12, but "12.5" is refused as
// an integer. A fractional second ".5" becomes 500 milliseconds, while month 13 and free text are
// rejected. An empty Value reads as "", and 2.5 prints as "2.5".
TEST(ValueConversion, TextNumbersDatesAndBooleans) {
    EXPECT_EQ(Value("42").asInteger(), 42);
    EXPECT_EQ(Value("12.0").asInteger(), 12);
    EXPECT_THROW(Value("12.5").asInteger(), DbError);
    EXPECT_THROW(Value("abc").asFloat(), DbError);
    EXPECT_TRUE(Value("TRUE").asBoolean());
    EXPECT_FALSE(Value(0).asBoolean());
    EXPECT_EQ(Value("2024-02-29T13:45:07.5").asDateTime(), (DateTime{2024, 2, 29, 13, 45, 7, 500}));
    EXPECT_THROW(Value("2024-13-01").asDateTime(), DbError);
    EXPECT_THROW(Value("yesterday").asDateTime(), DbError);
    EXPECT_EQ(Value().asString(), "");
    EXPECT_EQ(Value(2.5).asString(), "2.5");
}

}  // namespace
}  // namespace wf::db
