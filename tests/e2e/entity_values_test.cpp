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

// Runs the driver on one table; the result is the key of the kept row.
std::string writeAndReadBack(const test::TempDir& dir, const fs::path& exe, const fs::path& db,
                             const std::string& table, const std::vector<ColumnValues>& columns) {
    std::string spec;
    for (const auto& c : columns) spec += c.name + "\t" + c.kind + "\t" + c.first + "\t" + c.second + "\n";
    const fs::path file = dir / "columns.txt";
    test::writeBytes(file, utf8ToGb(spec));
    const test::Run run = test::shell(dir, test::shellQuoted(exe.string()) + " " + test::shellQuoted(db.string()) +
                                               " " + test::shellQuoted(utf8ToGb(table)) + " " +
                                               test::shellQuoted(file.string()));
    EXPECT_TRUE(run.status == 0 && run.out.find("done\n") != std::string::npos) << table << ":\n" << run.out;
    const size_t key = run.out.find("key ");
    return key == std::string::npos ? "" : run.out.substr(key + 4, run.out.find('\n', key) - key - 4);
}

class EntityValues : public ::testing::Test {
protected:
    // Creates the database with the script, generates and compiles once per test.
    void build(const std::string& script) {
        db_ = dir_ / "values.db";
        test::execSql(db_, script);
        test::addSQLiteProject(dir_, db_, "Values_DB", "Values");
        exe_ = test::buildDriver(dir_, "Values", "entity_values.lpr");
        ASSERT_TRUE(fs::exists(exe_));
    }
    std::string run(const std::string& table, const std::vector<ColumnValues>& columns) {
        return writeAndReadBack(dir_, exe_, db_, table, columns);
    }
    std::vector<std::string> rows(const std::string& sql) { return test::queryRows(db_, sql); }

    test::TempDir dir_;
    fs::path db_, exe_;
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

}  // namespace
}  // namespace wf
