// Generated entities keep every value exactly on MariaDB: one schema of the value cases is
// generated once, compiled with the value driver (tests/e2e/pascal/entity_values.lpr), and each
// table is written, read back, updated and read back through the runtime's MySQL statements on a
// private server; the stored rows are then read here with the server's own SQL.
#include <gtest/gtest.h>

#include <memory>

#include "base/gb2312.h"
#include "tests/db/mariadb_server.h"
#include "tests/db/roundtrip_program.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using namespace test;

// One column as the value driver receives it: the column name, a kind tag, the value written first
// and the value it is updated to; all four are passed verbatim as one tab-separated line.
struct ColumnValues {
    std::string name, kind, first, second;  // values as the driver reads them ("null", "-")
};

// Created once for the suite. Plain's key has no AUTO_INCREMENT and rows 1 and 7 already exist.
// Ranges is seeded with 3000000000, a value above the signed INT range. Staff's comments carry
// apostrophes doubled as SQL literals.
const char* const kValueSchema[] = {
    "CREATE TABLE Kinds (ID INT AUTO_INCREMENT PRIMARY KEY, i32 INT, i16 SMALLINT, i64 BIGINT, tiny TINYINT,"
    " money DECIMAL(18,4), price NUMERIC(10,2), ratio DOUBLE, d DATE, dt DATETIME, t TIME, name VARCHAR(40),"
    " memo TEXT, data BLOB)",
    "CREATE TABLE Defaults (ID INT AUTO_INCREMENT PRIMARY KEY, note VARCHAR(20) DEFAULT NULL,"
    " d DATE DEFAULT '2020-01-01', stamp DATETIME DEFAULT CURRENT_TIMESTAMP, b DOUBLE DEFAULT .5,"
    " c DOUBLE DEFAULT -.25, e DOUBLE DEFAULT 1e3, active INT NOT NULL DEFAULT true, qty INT DEFAULT 7,"
    " label TEXT)",
    "CREATE TABLE Untouched (ID INT AUTO_INCREMENT PRIMARY KEY, qty INT DEFAULT 3, note TEXT)",
    "CREATE TABLE Plain (PlainID INT PRIMARY KEY, name TEXT)",
    "INSERT INTO Plain VALUES (1, 'a'), (7, 'b')",
    "CREATE TABLE 客户 (编号 INT AUTO_INCREMENT PRIMARY KEY, 名称 VARCHAR(20), `say \"hi\"` TEXT, `it's` TEXT)",
    "CREATE TABLE Ranges (ID INT AUTO_INCREMENT PRIMARY KEY, small SMALLINT, whole INT, wide INT UNSIGNED)",
    "INSERT INTO Ranges (wide) VALUES (3000000000)",
    "CREATE TABLE OrderLine (OrderID INT NOT NULL, LineNo INT NOT NULL, Amount DECIMAL(10,2), Rate NUMERIC(18,4),"
    " PRIMARY KEY (OrderID, LineNo))",
    "CREATE TABLE Staff (ID INT AUTO_INCREMENT PRIMARY KEY, title VARCHAR(30) COMMENT 'Employee''s title.')"
    " COMMENT 'Boss''s staff'",
};

// The server, database, generated project and compiled driver are built once and shared by every
// test through static members; each test then runs the driver on its own table.
class MySqlEntityValues : public ::testing::Test {
protected:
    // The tables are created before the data source and project are registered and the driver is
    // built. ASSERT_EQ only returns from this function, so a failed step leaves exe_ empty, and
    // SetUp then skips each test.
    static void SetUpTestSuite() {
        server_ = std::make_unique<MariaDbServer>();
        db::openConnection(server_->connectionString())->execute("CREATE DATABASE vals CHARACTER SET utf8mb4");
        conn_ = db::openConnection(server_->connectionString("vals"));
        for (const char* sql : kValueSchema) conn_->execute(sql);
        connStr_ = "Provider=MySQLProv;Location=127.0.0.1;Port=" + std::to_string(server_->port()) +
                   ";Data Source=vals;User ID=root";
        dir_ = std::make_unique<TempDir>();
        ASSERT_EQ(cli(*dir_, "datasources add --name Vals_DB --kind MySql --connstr " + shellQuoted(connStr_)).status, 0);
        ASSERT_EQ(cli(*dir_, "projects add --path " + shellQuoted((*dir_ / "apps").string()) +
                                 " --name Vals --datasource Vals_DB").status,
                  0);
        // Stores the generated path in generated_; exe_ stays empty when the driver does not
        // build.
        exe_ = buildRoundTrip(*dir_, "Vals", "entity_values.lpr", &generated_);
    }
    // Released in reverse order of creation: the folder, then the connection, then the server
    // last.
    static void TearDownTestSuite() {
        dir_.reset();
        conn_.reset();
        server_.reset();
    }
    void SetUp() override {
        if (exe_.empty()) GTEST_SKIP() << "the value driver did not build";
    }

    // Writes the listing to columns.txt converted with utf8ToGb and passes the table name in that
    // encoding too. The connection string, table and file go as three shell-quoted arguments.
    // Status and output are returned unchecked, for the tests that expect a refusal.
    static ShellRun runDriver(const std::string& table, const std::vector<ColumnValues>& columns) {
        std::string listing;
        for (const auto& c : columns) listing += c.name + "\t" + c.kind + "\t" + c.first + "\t" + c.second + "\n";
        const fs::path file = *dir_ / "columns.txt";
        writeBytes(file, utf8ToGb(listing));
        return shell(*dir_, shellQuoted(exe_.string()) + " " + shellQuoted(connStr_) + " " +
                                shellQuoted(utf8ToGb(table)) + " " + shellQuoted(file.string()));
    }
    // Runs the driver on one table; the result is the key of the kept row.
    static std::string run(const std::string& table, const std::vector<ColumnValues>& columns) {
        // Success needs exit status 0 and a "done" line. A failure is recorded with EXPECT, not
        // ASSERT, so any key that was printed is still returned.
        const ShellRun r = runDriver(table, columns);
        EXPECT_TRUE(r.status == 0 && r.out.find("done\n") != std::string::npos) << table << ":\n" << r.out;
        const size_t key = r.out.find("key ");
        // Takes the text after the first "key " up to that line's end; for example "key 5,1\n"
        // gives "5,1". Output without a "key " line gives an empty string, which callers assert
        // against.
        return key == std::string::npos ? "" : r.out.substr(key + 4, r.out.find('\n', key) - key - 4);
    }
    // Each row comes back as one string with the columns joined by '|' and NULL shown as "null",
    // as the expected values below show.
    static std::vector<std::string> query(const std::string& sql) { return rows(*conn_, sql); }

    static std::unique_ptr<MariaDbServer> server_;
    static std::unique_ptr<db::Connection> conn_;
    static std::unique_ptr<TempDir> dir_;
    static std::string connStr_, generated_;
    static fs::path exe_;
};

std::unique_ptr<MariaDbServer> MySqlEntityValues::server_;
std::unique_ptr<db::Connection> MySqlEntityValues::conn_;
std::unique_ptr<TempDir> MySqlEntityValues::dir_;
std::string MySqlEntityValues::connStr_, MySqlEntityValues::generated_;
fs::path MySqlEntityValues::exe_;

// Three runs on Kinds: extremes written and then replaced by the opposite extremes; null written
// and then updated to values; values written and then updated to null.
TEST_F(MySqlEntityValues, EveryKindKeepsItsValueAndNullStaysNull) {
    const std::vector<ColumnValues> columns = {
        {"i32", "int", "2147483647", "-2147483648"},
        {"i16", "int", "-32768", "32767"},
        {"i64", "int", "-9223372036854775808", "9223372036854775807"},
        {"tiny", "int", "-128", "127"},
        {"money", "dec", "99999999999.9999", "-0.0001"},
        {"price", "dec", "16.75", "0.05"},
        {"ratio", "float", "0.1", "-1.5E-300"},
        {"d", "date", "1850-03-04", "2099-12-31"},
        {"dt", "datetime", "1899-12-29 06:30:00", "2040-02-29 23:59:58"},
        {"t", "time", "13:45:07", "00:00:01"},
        {"name", "str", "O'Brien \"汉字\" \\n", "名称"},
        {"memo", "str", std::string(5000, 'x'), "-"},
        {"data", "blob", "00FF004100", "00"},
    };
    const std::string key = run("Kinds", columns);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(query("SELECT i32, i16, i64, tiny, money, price, d, dt, t, name, hex(data) FROM Kinds WHERE ID=" + key),
              std::vector<std::string>{"-2147483648|32767|9223372036854775807|127|-0.0001|0.05|2099-12-31|"
                                       "2040-02-29 23:59:58|00:00:01|名称|00"});
    std::vector<ColumnValues> nulls;
    // Each column starts as null and is updated to its former first value, so this run checks
    // updates from null to a value; memo reads back as 5000 characters.
    for (const auto& c : columns) nulls.push_back({c.name, c.kind, "null", c.first});
    const std::string nullKey = run("Kinds", nulls);
    ASSERT_FALSE(nullKey.empty());
    EXPECT_EQ(query("SELECT d, name, length(memo) FROM Kinds WHERE ID=" + nullKey),
              std::vector<std::string>{"1850-03-04|O'Brien \"汉字\" \\n|5000"});
    // After the swap every column is written with a value and then updated to null, so every
    // selected column must read "null".
    for (auto& c : nulls) std::swap(c.first, c.second);
    const std::string valueKey = run("Kinds", nulls);
    ASSERT_FALSE(valueKey.empty());
    EXPECT_EQ(query("SELECT i32, i16, i64, tiny, money, price, ratio, d, dt, t, name, memo, data FROM Kinds WHERE ID=" +
                    valueKey),
              std::vector<std::string>{"null|null|null|null|null|null|null|null|null|null|null|null|null"});
}

// Only label is written, so every other column must hold its declared default: DEFAULT true reads
// 1, 1e3 reads 1000, and stamp must be within the last hour, since it comes from
// CURRENT_TIMESTAMP.
TEST_F(MySqlEntityValues, DeclaredDefaultsAreTheDatabases) {
    const std::string key = run("Defaults", {{"label", "str", "x", "y"}});
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(query("SELECT note, d, stamp >= NOW() - INTERVAL 1 HOUR, b, c, e, active, qty, label FROM Defaults"
                    " WHERE ID=" + key),
              std::vector<std::string>{"null|2020-01-01|1|0.5|-0.25|1000|1|7|y"});
    const std::string untouched = run("Untouched", {{"note", "str", "-", "z"}});
    // Untouched starts empty, so exactly one row is expected: the driver's kept row, with qty at
    // its declared default 3.
    EXPECT_EQ(query("SELECT ID, qty, note FROM Untouched"), std::vector<std::string>{untouched + "|3|z"});
}

TEST_F(MySqlEntityValues, KeysAndNames) {
    // A drawn key starts above the rows already there; composite keys keep the user's values.
    EXPECT_EQ(run("Plain", {{"name", "str", "first", "second"}}), "8");
    EXPECT_EQ(query("SELECT PlainID, name FROM Plain ORDER BY PlainID"),
              (std::vector<std::string>{"1|a", "7|b", "8|second"}));
    // A composite key is returned as its values joined by a comma in key order, "5,1"; Rate's -0.5
    // reads back as -0.5000 from NUMERIC(18,4).
    EXPECT_EQ(run("OrderLine", {{"OrderID", "int", "5", "-"}, {"LineNo", "int", "1", "-"},
                                {"Amount", "dec", "16.75", "12345678.91"}, {"Rate", "dec", "0.0001", "-0.5"}}),
              "5,1");
    EXPECT_EQ(query("SELECT * FROM OrderLine"), std::vector<std::string>{"5|1|12345678.91|-0.5000"});
    // Chinese table and column names, quotes inside column names.
    const std::string key =
        run("客户", {{"名称", "str", "中文", "名称"}, {"say \"hi\"", "str", "a", "b"}, {"it's", "str", "c", "d"}});
    // The non-ASCII identifiers are used as they are; the names containing quote characters are
    // wrapped in backticks in this query.
    EXPECT_EQ(query("SELECT 编号, 名称, `say \"hi\"`, `it's` FROM 客户"), std::vector<std::string>{key + "|名称|b|d"});
}

// A number its member cannot hold is an error naming it, never another number: also a value an
// unsigned column holds beyond the member's range.
TEST_F(MySqlEntityValues, NumbersOutsideTheRangeAreRefused) {
    // small is SMALLINT and gets 40000, past the 16-bit range; wide is INT UNSIGNED and gets
    // 4294967295, which the column holds but a signed 32-bit member cannot. Each run must fail and
    // print the value.
    for (const auto& [column, value] : {std::pair{"small", "40000"}, {"wide", "4294967295"}}) {
        const ShellRun refused = runDriver("Ranges", {{column, "int", value, "1"}});
        EXPECT_NE(refused.status, 0) << column;
        EXPECT_NE(refused.out.find(value), std::string::npos) << refused.out;
    }
    // The refused runs leave no row behind: only the row seeded by the schema remains.
    EXPECT_EQ(query("SELECT count(*) FROM Ranges"), std::vector<std::string>{"1"});
    // The exact bounds of the 16-bit and 32-bit members are accepted.
    EXPECT_FALSE(run("Ranges", {{"small", "int", "-32768", "32767"}, {"whole", "int", "-2147483648", "2147483647"}})
                     .empty());
}

// A comment with an apostrophe is the caption as the user wrote it, escaped once in the code.
TEST_F(MySqlEntityValues, CommentsWithQuotesAreCaptionsEscapedOnce) {
    // The caption must appear in the generated units with its apostrophe doubled exactly once. A
    // quadrupled quote would mean the comment, already escaped in the schema, was escaped again.
    const std::string units = readBytes(*dir_ / "src" / "DB_Classes.pas") + readBytes(*dir_ / "src" / "DB_Properties.pas");
    EXPECT_NE(units.find("'Employee''s title.'"), std::string::npos) << units;
    EXPECT_EQ(units.find("''''"), std::string::npos);
    EXPECT_FALSE(run("Staff", {{"title", "str", "a", "b"}}).empty());
}

}  // namespace
}  // namespace wf
