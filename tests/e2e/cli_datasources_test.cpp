/*
 * Runs the command-line program as a child process to check the datasources commands add, list,
 * rename, remove and test, and how they work with demo prepare, projects and props. All steps
 * share one temporary directory, so each step sees what the earlier ones wrote, and the order of
 * the rows matters. Each step states its exit status and a substring expected on stdout and on
 * stderr. An empty substring is always found, so it checks nothing.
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

// Wraps the text in single quotes and turns each embedded quote into '\'' (close, escaped quote,
// reopen), so a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs wrenforge-cli on the data directory dir/data, from dir.
CliResult cli(const test::TempDir& dir, const std::string& args) {
    // Both streams go to files in dir, which each run overwrites, and are read back after the
    // command ends.
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = "cd " + shellQuoted(dir.path().string()) + " && " + shellQuoted(WF_CLI_PATH) +
                                " --data-dir data " + args + " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    const int raw = std::system(command.c_str());
    // std::system returns a wait status. A child that did not exit normally, for example one
    // killed by a signal, is reported as -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

// The password lets the test check that it never appears in the saved configuration or in the list
// output.
const std::string SalesConnStr =
    "Provider=SQLOLEDB.1;Password=s3cret;User ID=sa;Initial Catalog=Sales;Data Source=10.0.0.5";

TEST(CommandLineDataSources, AddListRenameRemoveAndTest) {
    test::TempDir dir;
    struct Step {
        std::string args;
        int status;
        std::string out, err;  // expected parts of stdout and stderr
    };
    // The first list runs before any data directory exists and fails with 1. The clash between
    // "sales" and "Sales" shows that names compare without case. A missing --connstr exits with 2,
    // apart from the 1 used for other refusals.
    const Step before[] = {
        {"datasources list", 1, "", "数据目录 data 不存在."},
        {"datasources add --name Sales --kind MsSqlServer --connstr " + shellQuoted(SalesConnStr), 0,
         "added data source Sales", ""},
        {"datasources add --name Local --kind SQLite --connstr 'Provider=SQLite;Data Source=missing.db'", 0, "", ""},
        {"datasources add --name sales --kind MySql --connstr x", 1, "", "数据源 sales 已经存在."},
        {"datasources add --name 销售 --kind MySql --connstr x", 1, "", "数据源名称必须以字母或下划线开头."},
        {"datasources add --name Pg --kind Postgres --connstr x", 1, "", "未知的数据库类型 Postgres"},
        {"datasources add --name Pg --kind MySql", 2, "", "--connstr"},
    };
    for (const auto& step : before) {
        SCOPED_TRACE(step.args);
        CliResult run = cli(dir, step.args);
        EXPECT_EQ(run.status, step.status) << run.err;
        EXPECT_NE(run.out.find(step.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << run.err;
    }

    // The saved file must match the golden copy and must not hold the password in plain text.
    const std::string config = test::readBytes(dir / "data/DBConfig.xml");
    EXPECT_TRUE(test::matchesGolden(config, "datasources/DBConfig.xml"));
    EXPECT_EQ(config.find("s3cret"), std::string::npos);

    CliResult list = cli(dir, "datasources list");
    // One line per data source in the order added, with tab-separated fields and the password
    // masked.
    EXPECT_EQ(list.out,
              "Sales\tMsSqlServer\tProvider=SQLOLEDB.1;Password=***;User ID=sa;Initial Catalog=Sales;Data Source=10.0.0.5\n"
              "Local\tSQLite\tProvider=SQLite;Data Source=missing.db\n");

    // Renaming to another's name fails even when it differs only in case, while a rename to its
    // own name in other case succeeds. A removed data source's annotations keep its name, so a new
    // source cannot take that name.
    const Step after[] = {
        {"datasources test Local", 1, "", "数据源连接失败.\nCannot open the SQLite database \"missing.db\""},
        {"datasources test Nobody", 1, "", "数据源 Nobody 不存在."},
        {"datasources rename Sales local", 1, "", "数据源 local 已经存在."},
        {"datasources rename Sales Shop", 0, "renamed data source Sales to Shop", ""},
        {"datasources remove Local", 0, "removed data source Local", ""},
        {"datasources remove Local", 1, "", "数据源 Local 不存在."},
        {"datasources list", 0, "Shop\tMsSqlServer\tProvider=SQLOLEDB.1;Password=***;", ""},
        {"demo prepare", 0, "added data source DemoDB", ""},
        {"datasources test DemoDB", 0, "数据源连接成功.", ""},
        // A removed data source leaves its annotations: a new one does not take them by its name.
        {"datasources add --name Old --kind SQLite --connstr 'Provider=SQLite;Data Source=" + (dir / "data/demo.db").string() + "'",
         0, "", ""},
        {"projects add --path apps --name P --datasource Old", 0, "", ""},
        {"props P Customer --set 业务名称=客户", 0, "", ""},
        {"projects remove P", 0, "", ""},
        {"datasources remove Old", 0, "removed data source Old", ""},
        {"datasources rename Shop Old", 1, "", "名称 Old 下仍保存着已删除数据源的标注, 不能用作新名称."},
        {"datasources rename Shop shop", 0, "renamed data source Shop to shop", ""},
    };
    for (const auto& step : after) {
        SCOPED_TRACE(step.args);
        CliResult run = cli(dir, step.args);
        EXPECT_EQ(run.status, step.status) << run.err;
        EXPECT_NE(run.out.find(step.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << run.err;
    }
    // Testing the Local source must not have created its missing file in the working directory.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
}

}  // namespace
}  // namespace wf
