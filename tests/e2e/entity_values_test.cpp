// Generated entities keep every value exactly: each table below is generated, compiled with the
// value driver (tests/e2e/pascal/entity_values.lpr), written, read back, updated and read back on
// SQLite, and the stored row is then looked at with SQLite itself.
#include <filesystem>
#include <string>
#include <vector>

#include "base/gb2312.h"
#include "tests/e2e/generated_program.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

struct ColumnValues {
    std::string name, kind, first, second;  // values as the driver reads them ("null", "-")
};

test::Run runDriver(const test::TempDir& dir, const fs::path& exe, const fs::path& db, const std::string& table,
                    const std::vector<ColumnValues>& columns) {
    std::string listing;
    for (const auto& c : columns) listing += c.name + "\t" + c.kind + "\t" + c.first + "\t" + c.second + "\n";
    const fs::path file = dir / "columns.txt";
    test::writeBytes(file, utf8ToGb(listing));
    return test::shell(dir, test::shellQuoted(exe.string()) + " " + test::shellQuoted(db.string()) + " " +
                                test::shellQuoted(utf8ToGb(table)) + " " + test::shellQuoted(file.string()));
}

class EntityValues : public ::testing::Test {
protected:
    // Creates the database with the script, generates and compiles once per test.
    void build(const std::string& script) {
        db_ = dir_ / "values.db";
        test::execSql(db_, script);
        test::addSQLiteProject(dir_, db_, "Values_DB", "Values");
        exe_ = test::buildDriver(dir_, "Values", "entity_values.lpr", &generated_);
        ASSERT_TRUE(fs::exists(exe_));
    }
    // Runs the driver on one table; the result is the key of the kept row.
    std::string run(const std::string& table, const std::vector<ColumnValues>& columns) {
        const test::Run r = runDriver(dir_, exe_, db_, table, columns);
        EXPECT_TRUE(r.status == 0 && r.out.find("done\n") != std::string::npos) << table << ":\n" << r.out;
        const size_t key = r.out.find("key ");
        return key == std::string::npos ? "" : r.out.substr(key + 4, r.out.find('\n', key) - key - 4);
    }
    test::Run runFailing(const std::string& table, const std::vector<ColumnValues>& columns) {
        return runDriver(dir_, exe_, db_, table, columns);
    }
    std::vector<std::string> rows(const std::string& sql) { return test::queryRows(db_, sql); }

    test::TempDir dir_;
    fs::path db_, exe_;
    std::string generated_;
};

const std::string kLongText(5000, 'x');

TEST_F(EntityValues, EveryKindKeepsItsValue) {
    build("CREATE TABLE Kinds (ID INTEGER PRIMARY KEY AUTOINCREMENT, i32 INT, i16 SMALLINT, i64 BIGINT,"
          " money DECIMAL(18,4), price NUMERIC(10,2), plain NUMERIC, ratio DOUBLE, flag BIT, d DATE,"
          " dt DATETIME, t TIME, name VARCHAR(40), memo TEXT, data BLOB)");
    const std::vector<ColumnValues> columns = {
        {"i32", "int", "2147483647", "-2147483648"},
        {"i16", "int", "-32768", "32767"},
        {"i64", "int", "-9223372036854775808", "9223372036854775807"},
        {"money", "dec", "99999999999.9999", "-0.0001"},
        {"price", "dec", "16.75", "0.05"},
        {"plain", "dec", "16.75", "-3.5"},
        {"ratio", "float", "0.1", "-1.5E-300"},
        {"flag", "bool", "1", "0"},
        {"d", "date", "1850-03-04", "2099-12-31"},
        {"dt", "datetime", "1899-12-29 06:30:00", "2040-02-29 23:59:58"},
        {"t", "time", "13:45:07", "00:00:01"},
        {"name", "str", "O'Brien \"汉字\"", "名称"},
        {"memo", "str", kLongText, "-"},
        {"data", "blob", "00FF004100", "00"},
    };
    const std::string key = run("Kinds", columns);
    ASSERT_FALSE(key.empty());
    // SQLite keeps the forms every other program writes: ISO dates and times, 0/1 flags.
    EXPECT_EQ(rows("SELECT i32, i16, i64, money, price, plain, flag, d, dt, t, name, hex(data) FROM Kinds WHERE ID=" + key),
              std::vector<std::string>{"-2147483648|32767|9223372036854775807|-0.0001|0.05|-3.5|0|2099-12-31|"
                                       "2040-02-29 23:59:58|00:00:01|名称|00"});
    // Null on every path: inserted as Null, updated to values, and the other way round.
    std::vector<ColumnValues> nulls;
    for (const auto& c : columns) nulls.push_back({c.name, c.kind, "null", c.first});
    const std::string nullKey = run("Kinds", nulls);
    ASSERT_FALSE(nullKey.empty());
    EXPECT_EQ(rows("SELECT typeof(d), d, typeof(flag), flag, length(memo) FROM Kinds WHERE ID=" + nullKey),
              std::vector<std::string>{"text|1850-03-04|integer|1|5000"});
    for (auto& c : nulls) std::swap(c.first, c.second);
    const std::string valueKey = run("Kinds", nulls);
    ASSERT_FALSE(valueKey.empty());
    EXPECT_EQ(rows("SELECT i32, i16, i64, money, price, plain, ratio, flag, d, dt, t, name, memo, data FROM Kinds WHERE ID=" + valueKey),
              std::vector<std::string>{"null|null|null|null|null|null|null|null|null|null|null|null|null|null"});
}

// Defaults the database declares: DEFAULT NULL is no default, SQL date literals are read whatever
// the locale, expression defaults are left to the database, numbers are Pascal numbers.
TEST_F(EntityValues, DeclaredDefaultsAreTheDatabases) {
    build("CREATE TABLE Defaults (ID INTEGER PRIMARY KEY AUTOINCREMENT, note VARCHAR(20) DEFAULT NULL,"
          " d DATE DEFAULT '2020-01-01', stamp DATETIME DEFAULT CURRENT_TIMESTAMP, b REAL DEFAULT .5,"
          " c REAL DEFAULT -.25, e DOUBLE DEFAULT 1e3, active INTEGER NOT NULL DEFAULT true,"
          " off BIT DEFAULT false, qty INT DEFAULT 7, label TEXT);"
          "CREATE TABLE Untouched (ID INTEGER PRIMARY KEY AUTOINCREMENT, qty INT DEFAULT 3, note TEXT)");
    const std::string key = run("Defaults", {{"label", "str", "x", "y"}});
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(rows("SELECT note, d, stamp >= datetime('now', '-1 hour'), b, c, e, active, off, qty, label"
                   " FROM Defaults WHERE ID=" + key),
              std::vector<std::string>{"null|2020-01-01|1|0.5|-0.25|1000.0|1|0|7|y"});
    // Nothing assigned at all: the row takes the table's defaults.
    const std::string untouched = run("Untouched", {{"note", "str", "-", "z"}});
    EXPECT_EQ(rows("SELECT ID, qty, note FROM Untouched"), std::vector<std::string>{untouched + "|3|z"});
}

// Keys: a plain integer key drawn from the identifier generator starts above the rows already
// there; INTEGER PRIMARY KEY DESC is no row id, so its key is drawn the same way.
TEST_F(EntityValues, DrawnKeysStartAboveExistingRows) {
    // Sequences are kept per key column name, so each table here has its own.
    build("CREATE TABLE Plain (PlainID INT PRIMARY KEY, name TEXT);"
          "INSERT INTO Plain VALUES (1, 'a'), (7, 'b');"
          "CREATE TABLE DescKey (DescID INTEGER PRIMARY KEY DESC, name TEXT);"
          "INSERT INTO DescKey VALUES (41, 'a')");
    EXPECT_EQ(run("Plain", {{"name", "str", "first", "second"}}), "8");
    EXPECT_EQ(run("DescKey", {{"name", "str", "first", "second"}}), "42");
    EXPECT_EQ(rows("SELECT PlainID, name FROM Plain ORDER BY PlainID"),
              (std::vector<std::string>{"1|a", "7|b", "8|second"}));
    EXPECT_EQ(rows("SELECT DescID, name FROM DescKey ORDER BY DescID"), (std::vector<std::string>{"41|a", "42|second"}));
}

// Names as users write them: Chinese table and column names, a quote inside a column name.
TEST_F(EntityValues, NamesReachTheDatabase) {
    build("CREATE TABLE 客户 (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 名称 VARCHAR(20), \"say \"\"hi\"\"\" TEXT);"
          "CREATE TABLE \"Quote\"\"d\" (ID INT PRIMARY KEY, \"it\"\"s\" TEXT)");
    const std::string key = run("客户", {{"名称", "str", "中文", "名称"}, {"say \"hi\"", "str", "a", "b"}});
    EXPECT_EQ(rows("SELECT 编号, 名称, \"say \"\"hi\"\"\" FROM 客户"), std::vector<std::string>{key + "|名称|b"});
    run("Quote\"d", {{"it\"s", "str", "a", "b"}});
    EXPECT_EQ(rows("SELECT \"it\"\"s\" FROM \"Quote\"\"d\""), std::vector<std::string>{"b"});
}

// A name GB2312 cannot hold costs only its own table or column, with a warning naming it.
TEST_F(EntityValues, NamesOutsideGb2312CostOnlyThemselves) {
    build("CREATE TABLE \"Straße\" (ID INTEGER PRIMARY KEY, x TEXT);"
          "CREATE TABLE Good (ID INTEGER PRIMARY KEY AUTOINCREMENT, \"Größe\" INT, name TEXT)");
    EXPECT_NE(generated_.find("Straße"), std::string::npos) << generated_;
    EXPECT_NE(generated_.find("\"ö\""), std::string::npos) << generated_;
    const std::string key = run("Good", {{"name", "str", "a", "b"}});
    EXPECT_EQ(rows("SELECT ID, \"Größe\", name FROM Good"), std::vector<std::string>{key + "|null|b"});
}

// A number that does not fit its member is an error, never another number.
TEST_F(EntityValues, NumbersOutsideTheRangeAreRefused) {
    build("CREATE TABLE Ranges (ID INTEGER PRIMARY KEY AUTOINCREMENT, small SMALLINT, whole INT);"
          "INSERT INTO Ranges (whole) VALUES (3000000000)");
    const test::Run wide = runFailing("Ranges", {{"whole", "int", "3000000000", "1"}});
    EXPECT_NE(wide.out.find("3000000000"), std::string::npos) << wide.out;
    EXPECT_NE(wide.status, 0);
    const test::Run small = runFailing("Ranges", {{"small", "int", "40000", "1"}});
    EXPECT_NE(small.out.find("40000"), std::string::npos) << small.out;
    EXPECT_EQ(rows("SELECT count(*) FROM Ranges"), std::vector<std::string>{"1"});
    EXPECT_EQ(run("Ranges", {{"small", "int", "-32768", "32767"}, {"whole", "int", "-2147483648", "2147483647"}}), "2");
}

// Generated classes: composite keys keep the user's values (no identifier generator), money
// columns are exact Currency members, and the driver creates every entity through its class
// reference, which runs the generated constructor.
TEST_F(EntityValues, GeneratedClassesKeepKeysAndMoney) {
    build("CREATE TABLE OrderLine (OrderID INT NOT NULL, LineNo INT NOT NULL, Amount DECIMAL(10,2),"
          " Rate NUMERIC(18,4), Ratio DECIMAL(18,6), PRIMARY KEY (OrderID, LineNo));"
          "CREATE TABLE Link (Left_ID INT NOT NULL, Right_ID INT NOT NULL, PRIMARY KEY (Left_ID, Right_ID))");
    EXPECT_EQ(run("OrderLine", {{"OrderID", "int", "5", "-"}, {"LineNo", "int", "1", "-"},
                                {"Amount", "dec", "16.75", "12345678.91"}, {"Rate", "dec", "0.0001", "-0.5"},
                                {"Ratio", "float", "0.000001", "2.5"}}),
              "5,1");
    EXPECT_EQ(run("Link", {{"Left_ID", "int", "3", "-"}, {"Right_ID", "int", "9", "-"}}), "3,9");
    // A key column left empty is the user's to fill: no number is made up for it.
    const test::Run partial = runFailing("OrderLine", {{"OrderID", "int", "6", "-"}, {"Amount", "dec", "1", "-"}});
    EXPECT_NE(partial.status, 0) << partial.out;
    EXPECT_EQ(rows("SELECT * FROM OrderLine"), std::vector<std::string>{"5|1|12345678.91|-0.5|2.5"});
    EXPECT_EQ(rows("SELECT * FROM Link"), std::vector<std::string>{"3|9"});
    EXPECT_EQ(rows("SELECT count(*) FROM sqlite_master WHERE name = 'Seq_Maker'"), std::vector<std::string>{"0"});
    const std::string properties = test::readBytes(dir_ / "src" / "DB_Properties.pas");
    EXPECT_NE(properties.find("TOrderLine_Amount=class(TCurrencyF)"), std::string::npos) << properties;
    EXPECT_NE(properties.find("TOrderLine_Rate=class(TCurrencyF)"), std::string::npos);
    EXPECT_NE(properties.find("TOrderLine_Ratio=class(TDoubleF)"), std::string::npos);
}

}  // namespace
}  // namespace wf
