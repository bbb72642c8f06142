// Generated code runs: the command line generates the entity and field-class units of a project,
// Free Pascal compiles them with the runtime and a small program (tests/e2e/pascal) that inserts,
// loads, updates and deletes rows through the generated classes on SQLite; the rows are then
// checked here. Covers the demo schema and a schema whose names need quoting and renaming.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/generated_program.h"
#include "tests/e2e/hostile_schema.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using test::Run;

struct Case {
    std::string table, column;  // as the database spells them
    std::string keys;           // the "keys" line the program prints
    std::string remaining;      // the rows of `check` afterwards
    std::string check;
};

void roundTrip(const test::TempDir& dir, const fs::path& exe, const fs::path& db, const Case& c) {
    const Run run = test::shell(dir, test::shellQuoted(exe.string()) + " " + test::shellQuoted(db.string()) + " " + test::shellQuoted(c.table) + " " +
                                   test::shellQuoted(c.column));
    EXPECT_EQ(run.status, 0) << c.table << ": " << run.out;
    EXPECT_NE(run.out.find("keys " + c.keys + "\n"), std::string::npos) << c.table << ": " << run.out;
    EXPECT_NE(run.out.find("loaded first\n"), std::string::npos) << c.table << ": " << run.out;
    EXPECT_EQ(test::queryRows(db, c.check), std::vector<std::string>{c.remaining}) << c.table;
}

TEST(GeneratedEntities, DemoSchemaRunsOnSQLite) {
    test::TempDir dir;
    ASSERT_EQ(test::cli(dir, "demo prepare").status, 0);
    const fs::path exe = test::buildDriver(dir, "Demo", "entity_roundtrip.lpr");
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
    test::execSql(db, test::kHostileRoundTripTables);
    test::addSQLiteProject(dir, db, "Hostile_DB", "Hostile");
    const fs::path exe = test::buildDriver(dir, "Hostile", "entity_roundtrip.lpr");
    ASSERT_TRUE(fs::exists(exe));
    // A plain integer key is drawn from the identifier generator: a new sequence hands out 2 and 3.
    roundTrip(dir, exe, db,
              {"Boss's", "it's", "2 3", "2|null|changed|0.5|x'y", "select * from \"Boss's\""});
    // Table and column names that are reserved words; the key comes from the database.
    roundTrip(dir, exe, db, {"Order", "begin", "1 2", "1|changed|null", "select * from \"Order\""});
    EXPECT_EQ(test::queryRows(db, "select Seq_code, Seq_num from Seq_Maker"), std::vector<std::string>{"ID|4"});
}

}  // namespace
}  // namespace wf
