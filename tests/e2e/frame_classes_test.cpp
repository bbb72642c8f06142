// Projects built on frame classes: the whole demo project generated for them compiles (check), and
// one of its entities loads, changes and saves rows of the demo's SQLite file through its plain
// typed properties.
#include <gtest/gtest.h>

#include "tests/e2e/generated_program.h"

namespace wf {
namespace {

using test::cli;
using test::shellQuoted;

TEST(FrameClasses, TheWholeDemoProjectCompiles) {
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "demo prepare").status, 0);
    const auto generated = cli(dir, "generate DemoFrames --out " + shellQuoted((dir / "src").string()));
    ASSERT_EQ(generated.status, 0) << generated.out;
    for (const char* file : {"uDBObject.pas", "uDataPersistent.pas", "untOrders_Browse.pas", "untOrders_Input.pas"})
        EXPECT_TRUE(std::filesystem::exists(dir / "src" / file)) << file;
    EXPECT_FALSE(std::filesystem::exists(dir / "src" / "DB_Properties.pas"));
    const auto checked = cli(dir, "check " + shellQuoted((dir / "src").string()));
    EXPECT_EQ(checked.status, 0) << checked.out;
}

TEST(FrameClasses, AnEntityLoadsSavesClearsAndInsertsThroughItsProperties) {
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "demo prepare").status, 0);
    const auto exe = test::buildDriver(dir, "DemoFrames", "frame_entity.lpr");
    const auto db = dir / "data" / "demo.db";
    const auto before = test::queryRows(db, "select count(*) from Customer");
    const auto run = test::shell(dir, shellQuoted(exe.string()) + " " + shellQuoted(db.string()));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("reloaded O'Brien Jr|138 0000|1895-05-06|1234.50"), std::string::npos) << run.out;
    EXPECT_EQ(test::queryRows(db, "select CustomerName, Phone, CreditLimit from Customer where CustomerId = 1"),
              (std::vector<std::string>{"O'Brien Jr|null|1234.5"}));
    // Two inserts: New after a save is a new row, not an update of the saved one.
    EXPECT_EQ(test::queryRows(db, "select CustomerName, Sex from Customer order by CustomerId desc limit 2"),
              (std::vector<std::string>{"second new|M", "first new|F"}));
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(test::queryRows(db, "select count(*) from Customer"),
              (std::vector<std::string>{std::to_string(std::stoi(before.front()) + 2)}));
}

}  // namespace
}  // namespace wf
