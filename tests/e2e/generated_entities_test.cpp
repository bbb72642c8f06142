// Generated code runs: the command line generates the entity and field-class units of a project,
// Free Pascal compiles them with the runtime and a small program (tests/e2e/pascal) that inserts,
// loads, updates and deletes rows through the generated classes on SQLite; the rows are then
// checked here. Covers the demo schema and a schema whose names need quoting and renaming.
#include <sys/wait.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct Run {
    int status;
    std::string out;
};

Run shell(const test::TempDir& dir, const std::string& command) {
    const std::string out = (dir / "out.txt").string();
    const int raw = std::system((command + " >" + quoted(out) + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out)};
}

Run cli(const test::TempDir& dir, const std::string& args) {
    return shell(dir, quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string()) + " " + args);
}

// Generates the project's entity units into dir/src and compiles the round-trip program with them.
fs::path buildRoundTrip(const test::TempDir& dir, const std::string& project) {
    const Run gen = cli(dir, "generate " + project + " --out " + quoted((dir / "src").string()) + " --what entities");
    EXPECT_EQ(gen.status, 0) << gen.out;
    const fs::path root = test::sourceDir();
    fs::create_directories(dir / "units");
    const fs::path exe = dir / "roundtrip";
    const Run fpc = shell(dir, "fpc -Mdelphi -l- -vew -Fu" + quoted((root / "persistence").string()) +
                                   " -Fu" + quoted((root / "persistence" / "fpc").string()) +
                                   " -Fu" + quoted((root / "tests" / "e2e" / "pascal").string()) +
                                   " -Fu" + quoted((dir / "src").string()) +
                                   " -FU" + quoted((dir / "units").string()) + " -o" + quoted(exe.string()) +
                                   " " + quoted((root / "tests" / "e2e" / "pascal" / "entity_roundtrip.lpr").string()));
    EXPECT_EQ(fpc.status, 0) << fpc.out;
    return exe;
}

void exec(const fs::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
}

// The rows of a query, each as its columns joined by "|" (NULL as "null").
std::vector<std::string> rows(const fs::path& db, const std::string& sql) {
    std::vector<std::string> result;
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) return result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                if (i) row += "|";
                const auto* text = sqlite3_column_text(stmt, i);
                row += text ? reinterpret_cast<const char*>(text) : "null";
            }
            result.push_back(row);
        }
    } else {
        result.push_back(std::string("error: ") + sqlite3_errmsg(handle));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return result;
}

struct Case {
    std::string table, column;  // as the database spells them
    std::string keys;           // the "keys" line the program prints
    std::string remaining;      // the rows of `check` afterwards
    std::string check;
};

void roundTrip(const test::TempDir& dir, const fs::path& exe, const fs::path& db, const Case& c) {
    const Run run = shell(dir, quoted(exe.string()) + " " + quoted(db.string()) + " " + quoted(c.table) + " " +
                                   quoted(c.column));
    EXPECT_EQ(run.status, 0) << c.table << ": " << run.out;
    EXPECT_NE(run.out.find("keys " + c.keys + "\n"), std::string::npos) << c.table << ": " << run.out;
    EXPECT_NE(run.out.find("loaded first\n"), std::string::npos) << c.table << ": " << run.out;
    EXPECT_EQ(rows(db, c.check), std::vector<std::string>{c.remaining}) << c.table;
}

TEST(GeneratedEntities, DemoSchemaRunsOnSQLite) {
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "demo prepare").status, 0);
    const fs::path exe = buildRoundTrip(dir, "Demo");
    const fs::path db = dir / "data" / "demo.db";
    ASSERT_TRUE(fs::exists(exe));
    // Keys the database generates are read back through the append path; declared defaults are
    // written with the row.
    const Case cases[] = {
        {"Category", "CategoryName", "4 5", "4|changed",
         "select CategoryId, CategoryName from Category where CategoryId > 3"},
        {"Customer", "CustomerName", "4 5", "4|changed|M",
         "select CustomerId, CustomerName, Sex from Customer where CustomerId > 3"},
    };
    for (const Case& c : cases) roundTrip(dir, exe, db, c);
}

TEST(GeneratedEntities, HostileNamesRunOnSQLite) {
    test::TempDir dir;
    const fs::path db = dir / "hostile.db";
    exec(db,
         "CREATE TABLE \"Boss's\" (\"ID\" INT PRIMARY KEY, \"begin\" VARCHAR(20), \"it's\" VARCHAR(20) NOT NULL,"
         " \"Unit Price\" DECIMAL(10,2) DEFAULT 0.5, \"TableName\" VARCHAR(20) DEFAULT 'x''y');"
         "CREATE TABLE \"Order\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"begin\" VARCHAR(20), \"Group\" INT)");
    {
        TDBSetting settings(dir / "data" / "DBConfig.xml", loadCipherSettings(dir / "data" / CipherSettingsFileName));
        ASSERT_GE(settings.AddDBSetting("Hostile_DB", "Provider=SQLite;Data Source=" + db.string(),
                                        TDatabaseType::SQLite), 0);
    }
    ASSERT_EQ(cli(dir, "projects add --path " + quoted((dir / "apps").string()) +
                           " --name Hostile --datasource Hostile_DB").status, 0);
    const fs::path exe = buildRoundTrip(dir, "Hostile");
    ASSERT_TRUE(fs::exists(exe));
    // A plain integer key is drawn from the identifier generator: a new sequence hands out 2 and 3.
    roundTrip(dir, exe, db,
              {"Boss's", "it's", "2 3", "2|null|changed|0.5|x'y", "select * from \"Boss's\""});
    // Table and column names that are reserved words; the key comes from the database.
    roundTrip(dir, exe, db, {"Order", "begin", "1 2", "1|changed|null", "select * from \"Order\""});
    EXPECT_EQ(rows(db, "select Seq_code, Seq_num from Seq_Maker"), std::vector<std::string>{"ID|4"});
}

}  // namespace
}  // namespace wf
