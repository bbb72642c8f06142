/*
 * Drives the built command-line tool end to end as a shell child process, one run per check, and
 * compares its exit status with the text it leaves on stdout and stderr. Each test works in its
 * own TempDir and points the tool at a data directory inside it with --data-dir. The steps of one
 * test therefore share state and must run in the order listed: later steps rely on data sources,
 * projects and the demo that earlier steps added. runCli builds the command line with every path
 * passed through quoted, and returns the tool's exit code, or -1 when the process did not exit
 * normally.
 */
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace wf {

namespace {

// Outcome of one run. status is the exit code, or -1 if the process ended without exiting
// normally, for example by a signal. out and err hold the whole contents of the files that stdout
// and stderr were redirected to.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Wraps text in single quotes for /bin/sh so that spaces, $ and backslashes reach the tool
// unchanged. An embedded quote becomes '\'' (close the quote, add an escaped quote, reopen), so
// O'Brien becomes 'O'\''Brien'. Empty text becomes '', which the shell passes as one empty
// argument.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs wrenforge-cli with the given arguments (already quoted where needed) from dir.
CliRun runCli(const test::TempDir& dir, const std::string& args) {
    // Every run overwrites the same two files in dir, so a run's output must be read before the
    // next call.
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    // The tool runs with dir as its working directory, so relative arguments such as --path apps
    // resolve inside the temporary directory.
    const std::string command = "cd " + quoted(dir.path().string()) + " && " + quoted(WF_CLI_PATH) + " " + args +
                                " >" + quoted(out) + " 2>" + quoted(err);
    // std::system returns a wait status, not an exit code. WIFEXITED and WEXITSTATUS extract the
    // code, and any other ending maps to -1, which matches no expected status.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

}  // namespace

// Each step's out and err are substrings to find, and an empty string matches any output, so ""
// checks nothing on that stream. Usage errors such as an unknown command or a missing subcommand
// expect status 2; refusals of well-formed commands expect 1.
TEST(CommandLine, ProjectsAndDemoThroughTheExitContract) {
    test::TempDir dir;
    // The trailing space lets each step append its command directly. The data directory is not
    // created here, which the first list steps depend on.
    const std::string data = "--data-dir " + quoted((dir / "data").string()) + " ";
    // Steps pass the relative path apps, but the expected output is this absolute path, so the
    // tool prints paths after resolving them.
    const std::string apps = (dir / "apps").string();
    struct Step {
        std::string args;
        int status;
        std::string out;  // expected in stdout
        std::string err;  // expected in stderr
    };
    // Order matters here. Adding Sales fails before SalesDB exists and succeeds after it. The
    // duplicate check with SALES and the lookup with sales expect names to be compared without
    // case. Remove runs twice, so the second run finds nothing.
    const Step steps[] = {
        {"--help", 0, "projects", ""},
        {"projects add --help", 0, "--datasource", ""},
        {"", 2, "", "subcommand"},
        {data + "projects frobnicate", 2, "", "unknown subcommand frobnicate of projects; use one of: list, show, add, remove, set"},
        {data + "frobnicate", 2, "", "unknown command frobnicate; use one of: projects, "},
        // Reading never creates the data directory.
        {data + "projects list", 1, "", "数据目录 " + (dir / "data").string() + " 不存在."},
        {data + "datasources list", 1, "", "不存在."},
        // A data source that does not exist is refused at once.
        {data + "projects add --path apps --name Sales --datasource SalesDB", 1, "", "数据源 SalesDB 不存在."},
        {data + "datasources add --name SalesDB --kind sqlite --connstr 'Provider=SQLite;Data Source=s.db'", 0, "", ""},
        // A path without a trailing separator keeps this machine's separator.
        {data + "projects add --path apps --name Sales --title 销售系统 --datasource SalesDB", 0, apps + "/Sales\n", ""},
        {data + "projects add --path " + quoted(apps) + " --name SALES", 1, "", "工程已经存在."},
        {data + "projects add --path " + quoted(apps) + " --name ' '", 1, "", "请输入工程名称."},
        {data + "projects add --path " + quoted(apps) + " --name \"$(printf 'Sales\\nDemo')\"", 1, "", "工程名称不能包含控制字符."},
        {data + "projects add --path '' --name Other", 1, "", "请输入工程路径."},
        {data + "projects add --name Other", 1, "", "请输入 工程路径"},
        {data + "projects list", 0, apps + "/Sales\tSalesDB\n", ""},
        {data + "projects show sales", 0, "AppTitle: 销售系统\n", ""},
        {data + "projects show Nobody", 1, "", "未找到对应的工程 Nobody,请检查工程属性."},
        {data + "demo prepare", 0, "added project", ""},
        {data + "demo prepare", 0, "already present", ""},
        {data + "projects show Demo", 0, "ConnName: DemoDB\n", ""},
        {data + "projects remove Sales", 0, apps + "/Sales\n", ""},
        {data + "projects remove Sales", 1, "", "未找到对应的工程"},
    };
    for (const Step& step : steps) {
        const CliRun run = runCli(dir, step.args);
        EXPECT_EQ(run.status, step.status) << step.args << "\n" << run.err;
        EXPECT_NE(run.out.find(step.out), std::string::npos) << step.args << "\nstdout: " << run.out;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << step.args << "\nstderr: " << run.err;
    }
    // After the steps, the final list must not mention Sales and must hold exactly three lines,
    // which are whatever demo prepare added.
    const CliRun list = runCli(dir, data + "projects list");
    EXPECT_EQ(list.out.find("Sales"), std::string::npos);
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 3) << list.out;
}

TEST(CommandLine, UnreadableGroupFileIsReportedAndKept) {
    test::TempDir dir;
    // Truncated XML is written directly, without the tool, so the group file cannot be parsed.
    test::writeBytes(dir / "data" / "wrenforge.prjs", "<Projects><broken");
    const CliRun run = runCli(dir, "--data-dir " + quoted((dir / "data").string()) + " projects list");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("wrenforge.prjs"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "wrenforge.prjs"));
}

// Every refused set must leave the group file byte for byte unchanged, so all given settings are
// checked before anything is written. The accepted set is then confirmed both by show and by the
// generated program file.
TEST(CommandLine, ProjectsSetChecksEverythingBeforeWritingAndGenerateHonoursIt) {
    test::TempDir dir;
    const std::string data = "--data-dir " + quoted((dir / "data").string()) + " ";
    ASSERT_EQ(runCli(dir, data + "demo prepare").status, 0);
    const std::string group = (dir / "data" / "wrenforge.prjs").string();
    // Snapshot that is compared after every refused step.
    const std::string before = test::readBytes(group);
    const struct {
        std::string args;
        int status;
        std::string err;
    } refused[] = {
        {"projects set Demo --MainFormName frmStart --PersistUnitName ''", 1, "请输入持久单元名称."},
        {"projects set Demo --MainFormName frmStart --SourceFilePath ../up", 1, "文件夹 ../up 无效"},
        {"projects set Demo --PersistUnitName 'My:Unit'", 1, "持久单元名称 My:Unit 不是合法的 Pascal 标识符."},
        {"projects set Demo --ConnName Nowhere", 1, "数据源 Nowhere 不存在."},
        {"projects set Demo --IsMutex perhaps", 1, "IsMutex: perhaps is not true or false"},
        {"projects set Demo --AppName demoframes --AppPath " + quoted((dir / "data" / "projects" / "DemoFrames").string()), 1,
         "工程已经存在."},
        {"projects set Demo", 1, "no setting given"},
        {"projects set Nobody --AppTitle x", 1, "未找到对应的工程"},
        {"projects set Demo --Colour red", 2, "Colour"},
    };
    for (const auto& step : refused) {
        const CliRun run = runCli(dir, data + step.args);
        EXPECT_EQ(run.status, step.status) << step.args << "\n" << run.err;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << step.args << "\n" << run.err;
        EXPECT_TRUE(test::readBytes(group) == before) << step.args;
    }

    // AppDirs takes several values after one flag. 'source\\bin' keeps its backslash because
    // single quotes stop the shell from treating it as an escape.
    const CliRun set = runCli(dir, data + "projects set Demo --MainFormName frmStart --SkinType stVCLSkin --AppDirs source 'source\\bin'");
    ASSERT_EQ(set.status, 0) << set.err;
    const CliRun show = runCli(dir, data + "projects show Demo");
    EXPECT_NE(show.out.find("MainFormName: frmStart\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("SkinType: stVCLSkin\n"), std::string::npos) << show.out;
    // show prints a list setting as a header line followed by one indented line per value.
    EXPECT_NE(show.out.find("AppDirs:\n  source\n  source\\bin\n"), std::string::npos) << show.out;

    const std::string out = (dir / "out").string();
    const CliRun generate = runCli(dir, data + "generate Demo --what project --out " + quoted(out));
    ASSERT_EQ(generate.status, 0) << generate.err;
    // The main form name appears in braces in the generated .dpr, which shows that generate reads
    // the settings that set saved.
    EXPECT_NE(test::readBytes(dir / "out" / "Demo.dpr").find("{frmStart}"), std::string::npos);
}

// The kind is matched without case and shown in its canonical spelling. A data source that a
// project still names cannot be removed, and the project keeps its ConnName.
TEST(CommandLine, DataSourcesEditAndRemovalThatWouldLeaveProjectsDangling) {
    test::TempDir dir;
    const std::string data = "--data-dir " + quoted((dir / "data").string()) + " ";
    ASSERT_EQ(runCli(dir, data + "demo prepare").status, 0);
    const struct {
        std::string args;
        int status;
        std::string out, err;
    } steps[] = {
        {"datasources edit DemoDB", 1, "", "nothing to change"},
        {"datasources edit Nobody --kind MySql", 1, "", "数据源 Nobody 不存在."},
        {"datasources edit DemoDB --kind Postgres", 1, "", "未知的数据库类型 Postgres"},
        {"datasources edit DemoDB --kind mysql", 0, "changed data source DemoDB", ""},
        {"datasources list", 0, "DemoDB\tMySql\t", ""},
        {"datasources edit DemoDB --kind SQLITE --connstr 'Provider=SQLite;Data Source=elsewhere.db'", 0, "", ""},
        {"datasources list", 0, "DemoDB\tSQLite\tProvider=SQLite;Data Source=elsewhere.db\n", ""},
        {"datasources remove DemoDB", 1, "", "以下工程引用了数据源 DemoDB,不能删除:\n"},
        {"projects show Demo", 0, "ConnName: DemoDB\n", ""},
    };
    for (const auto& step : steps) {
        const CliRun run = runCli(dir, data + step.args);
        EXPECT_EQ(run.status, step.status) << step.args << "\n" << run.err;
        EXPECT_NE(run.out.find(step.out), std::string::npos) << step.args << "\nstdout: " << run.out;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << step.args << "\nstderr: " << run.err;
    }
}

// Commands that only read do not wait for a writer's lock (the lock held here as a running
// check --run or a long generate would hold it); a read-only data directory can be listed.
TEST(CommandLine, ReadersNeedNoLock) {
    test::TempDir dir;
    const std::string data = "--data-dir " + quoted((dir / "data").string()) + " ";
    ASSERT_EQ(runCli(dir, data + "demo prepare").status, 0);
    const std::string lock = (dir / "data" / ".wrenforge.lock").string();
    // Held for a few seconds by another process, which then ends on its own.
    ASSERT_EQ(std::system(("flock " + quoted(lock) + " sleep 15 >/dev/null 2>&1 & sleep 0.5").c_str()), 0);
    for (const char* reader : {"projects list", "projects show Demo", "datasources list"}) {
        const auto start = std::chrono::steady_clock::now();
        const CliRun run = runCli(dir, data + reader);
        EXPECT_EQ(run.status, 0) << reader << ": " << run.err;
        // Five seconds is well under the 15 seconds the lock is held, so a reader that waited for
        // the lock fails here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << reader;
    }
    // Taking write permission away from the directory shows that listing needs to create nothing
    // there.
    std::filesystem::permissions(dir / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(runCli(dir, data + "projects list").status, 0);
    // Restores write access so that TempDir can delete the directory afterwards.
    std::filesystem::permissions(dir / "data", std::filesystem::perms::owner_all);
}

}  // namespace wf
