// The logic of the generated login and browse forms, run without a screen: the statements of the
// login button around stand-in controls with the support library's logon check, and the browse
// forms' deletes on the demo's SQLite file: the cascading delete of an order, whose lines refer to
// it without a cascade of the database's own, and the delete of one line by its composite key.
#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/e2e/generated_program.h"
#include "tests/e2e/method_cut.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using test::shellQuoted;

// The statements under test, cut out of the generated units and renamed for the test program.
std::string generatedStatements() {
    TAppGenerateSetup project;
    project.SetAppName("Demo");
    project.SetIncludeLoginForm(true);
    const std::string login = generateLoginForm(project, {}).unitText;
    const std::string browse = generateBrowseForm(test::demoSchema(), "Orders", {}).unitText;
    const std::string lines = generateBrowseForm(test::demoSchema(), "OrderItem", {}).unitText;
    std::string constants = "const\r\n";
    for (const std::string& line : splitLines(login))
        if (line.rfind("  MaxInputTimes", 0) == 0) constants += line + "\r\n";
    return constants + "\r\n" +
           test::methodAs(login, "procedure TfrmLogin.FormCreate(", "procedure TLoginLogic.FormCreate(Sender: TObject);",
                          {"inherited;"}) +
           test::methodAs(login, "procedure TfrmLogin.BtnOkClick(", "procedure TLoginLogic.BtnOkClick(Sender: TObject);") +
           test::methodAs(browse, "function TfrmOrders_Browse.DeleteData(",
                          "function DeleteOrders(dst1: TDataSet; var sError: string): Boolean;") +
           test::methodAs(lines, "function TfrmOrderItem_Browse.DeleteData(",
                          "function DeleteOrderItem(dst1: TDataSet; var sError: string): Boolean;");
}

// The lines of an order point at it without ON DELETE CASCADE, so only the form's own delete of
// the lines lets the order go; a trigger refuses to delete order 2.
void withoutDatabaseCascade(const fs::path& db) {
    const std::vector<std::string> create = test::queryRows(db, "select sql from sqlite_master where name = 'OrderItem'");
    const std::vector<std::string> views = test::queryRows(db, "select name || '|' || sql from sqlite_master where type = 'view'");
    ASSERT_EQ(create.size(), 1u);
    std::string sql = create[0];
    // Views naming the table are dropped while it is replaced.
    std::string dropViews, createViews;
    for (const std::string& view : views) {
        const size_t bar = view.find('|');
        dropViews += "DROP VIEW \"" + view.substr(0, bar) + "\"; ";
        createViews += view.substr(bar + 1) + "; ";
    }
    const std::string cascade = " ON DELETE CASCADE";
    const size_t at = sql.find(cascade);
    ASSERT_NE(at, std::string::npos) << sql;
    sql.erase(at, cascade.size());
    sql.replace(sql.find("OrderItem"), 9, "OrderItem_new");
    test::execSql(db, "PRAGMA foreign_keys = OFF; BEGIN; " + dropViews + sql +
                          "; INSERT INTO OrderItem_new SELECT * FROM OrderItem; DROP TABLE OrderItem;"
                          " ALTER TABLE OrderItem_new RENAME TO OrderItem; " + createViews + "COMMIT;"
                          " CREATE TRIGGER KeepOrder2 BEFORE DELETE ON Orders WHEN old.OrderId = 2"
                          " BEGIN SELECT RAISE(ABORT, 'order 2 is kept'); END;");
}

TEST(AppFormsLogic, LoginRefusesAndStopsAndTheBrowseDeleteTakesTheLinesInOneTransaction) {
    test::TempDir dir;
    ASSERT_EQ(test::cli(dir, "demo prepare").status, 0);
    const test::Run gen = test::cli(dir, "generate Demo --what entities --out " + shellQuoted((dir / "src").string()));
    ASSERT_EQ(gen.status, 0) << gen.out;
    const std::string statements = generatedStatements();
    test::writeBytes(dir / "src" / "app_forms_logic.inc", utf8ToGb(statements));
    const fs::path db = dir / "data" / "demo.db";
    withoutDatabaseCascade(db);

    fs::create_directories(dir / "units");
    const fs::path exe = dir / "app_forms_logic";
    const test::Run fpc = test::shell(
        dir, "cd " + shellQuoted(dir.path().string()) + " && fpc -Mdelphi -l- -ve" +
                 test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) + " -Fu" + shellQuoted((dir / "src").string()) +
                 " -Fi" + shellQuoted((dir / "src").string()) + " -FU" + shellQuoted((dir / "units").string()) + " -o" +
                 shellQuoted(exe.string()) + " " +
                 shellQuoted((test::sourceDir() / "tests/e2e/pascal/app_forms_logic.lpr").string()));
    ASSERT_EQ(fpc.status, 0) << fpc.out << "\n" << statements;

    const test::Run out = test::shell(dir, shellQuoted(exe.string()) + " " + shellQuoted(db.string()));
    EXPECT_EQ(out.status, 0) << out.out << "\n" << statements;
    // Order 1 went with its lines; order 2 was refused, and its lines, deleted first in the same
    // transaction, are back; then line 1 of order 2 alone was deleted by both its key columns.
    EXPECT_EQ(test::queryRows(db, "select OrderId from Orders order by OrderId"), (std::vector<std::string>{"2"}))
        << out.out;
    EXPECT_EQ(test::queryRows(db, "select OrderId, LineNo from OrderItem order by OrderId, LineNo"),
              (std::vector<std::string>{"2|2"}))
        << out.out;
}

}  // namespace
}  // namespace wf
