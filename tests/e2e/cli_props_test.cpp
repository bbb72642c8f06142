/*
 * Runs the command-line tool on the demo project to show and change the property sheet of a table
 * or field, then checks the printed sheet, the refusals and the forms that generate writes. The
 * props helper fixes the data directory under dir and wraps paths in plain single quotes without
 * escaping, so it relies on the temporary paths holding no quote. Each test starts with demo
 * prepare, and later calls see the changes of earlier ones.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_support.h"

namespace wf {
namespace {

struct CliResult {
    int status;
    std::string out, err;
};

CliResult props(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = std::string("'") + WF_CLI_PATH + "' --data-dir '" + (dir / "data").string() + "' " +
                                args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

TEST(CommandLine, PropsShowsTheSheetAndSetsRowsThroughItsChecks) {
    test::TempDir dir;
    ASSERT_EQ(props(dir, "demo prepare").status, 0);

    CliResult shown = props(dir, "props Demo Customer.Sex");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("数据引用      无\n"), std::string::npos) << shown.out;
    // Field rows that do not apply to the current data reference are left out of the printed
    // sheet.
    EXPECT_EQ(shown.out.find("枚举值"), std::string::npos);  // hidden for this kind

    // Several --set options go into one run. The first sets 数据引用 to the enumerated drop-down, and
    // the later ones give 枚举值 and 默认值 values in the same run.
    CliResult set = props(dir, "props Demo Customer.Sex --set '数据引用=下拉列表框ComboBox (单选,数据来源于预定义枚举值)' "
                               "--set 枚举值=男,女 --set 默认值=女");
    ASSERT_EQ(set.status, 0) << set.err;
    shown = props(dir, "props Demo Customer.Sex");
    EXPECT_NE(shown.out.find("枚举值      * 男,女\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("默认值        女\n"), std::string::npos) << shown.out;

    const struct {
        const char* args;
        const char* error;
    } refused[] = {
        {"props Demo Customer.CreditLimit --set 最小值=12a", "最小值: 请输入数值数据."},
        {"props Demo Customer --set 类名称=begin", "类名称 不符合语法规则."},
        {"props Demo Customer.Sex --set 非空=False", "非空: read-only"},
        {"props Demo Customer --set 继承=TOther", "继承: TOther is not one of its choices"},
        {"props Demo Customer --set 明细表=Orders", "明细表: set by relations PROJECT --accept detail:MASTER/DETAIL"},
        {"props Demo Customer.Nothing", "Customer.Nothing: no such table, view or field"},
    };
    // Each refusal exits with status 1, and stderr names the row and the reason.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const CliResult r = props(dir, c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

// A field the user switches off gets no control in a run that writes only the forms, nor in one
// that writes the entities first; a switched-off table keeps its field-class unit entries (the
// entity unit names them).
TEST(CommandLine, AFieldSwitchedOffStaysOffInTheForms) {
    test::TempDir dir;
    ASSERT_EQ(props(dir, "demo prepare").status, 0);
    // Turning off 自动生成 for Phone must remove only edtPhone, while other fields such as
    // CustomerName keep their controls.
    ASSERT_EQ(props(dir, "props Demo Customer.Phone --set 自动生成=False").status, 0);
    for (const char* what : {"forms", "entities,forms"}) {
        SCOPED_TRACE(what);
        // Each what value gets its own output folder, so the second run cannot reuse files that
        // the first run wrote.
        const std::string out = (dir / what).string();
        const CliResult run = props(dir, "generate Demo --out '" + out + "' --what " + what);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string input = test::readBytes(dir / what / "untCustomer_Input.pas");
        EXPECT_EQ(input.find("edtPhone: "), std::string::npos) << input;
        EXPECT_NE(input.find("edtCustomerName: "), std::string::npos) << input;
    }
}

}  // namespace
}  // namespace wf
