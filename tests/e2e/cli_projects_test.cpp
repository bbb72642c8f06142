#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/test_support.h"

namespace wf {

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs wrenforge-cli with the given arguments (already quoted where needed) from dir.
CliRun runCli(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = "cd " + quoted(dir.path().string()) + " && " + quoted(WF_CLI_PATH) + " " + args +
                                " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

}  // namespace

TEST(CommandLine, ProjectsAndDemoThroughTheExitContract) {
    test::TempDir dir;
    const std::string data = "--data-dir " + quoted((dir / "data").string()) + " ";
    const std::string apps = (dir / "apps").string();
    struct Step {
        std::string args;
        int status;
        std::string out;  // expected in stdout
        std::string err;  // expected in stderr
    };
    const Step steps[] = {
        {"--help", 0, "projects", ""},
        {"projects add --help", 0, "--datasource", ""},
        {"", 2, "", "subcommand"},
        {data + "projects frobnicate", 2, "", "subcommand"},
        {data + "projects list", 0, "", ""},
        {data + "projects add --path apps --name Sales --title 销售系统 --datasource SalesDB", 0,
         apps + "\\Sales\n", ""},
        {data + "projects add --path " + quoted(apps) + " --name SALES", 1, "", "工程已经存在."},
        {data + "projects add --path " + quoted(apps) + " --name ' '", 1, "", "请输入工程名称."},
        {data + "projects add --path '' --name Other", 1, "", "请输入工程路径."},
        {data + "projects add --name Other", 1, "", "请输入 工程路径"},
        {data + "projects list", 0, apps + "\\Sales\tSalesDB\n", ""},
        {data + "projects show sales", 0, "AppTitle: 销售系统\n", ""},
        {data + "projects show Nobody", 1, "", "未找到对应的工程,请检查工程属性."},
        {data + "demo prepare", 0, "added project", ""},
        {data + "demo prepare", 0, "already present", ""},
        {data + "projects show Demo", 0, "ConnName: DemoDB\n", ""},
        {data + "projects remove Sales", 0, apps + "\\Sales\n", ""},
        {data + "projects remove Sales", 1, "", "未找到对应的工程"},
    };
    for (const Step& step : steps) {
        const CliRun run = runCli(dir, step.args);
        EXPECT_EQ(run.status, step.status) << step.args << "\n" << run.err;
        EXPECT_NE(run.out.find(step.out), std::string::npos) << step.args << "\nstdout: " << run.out;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << step.args << "\nstderr: " << run.err;
    }
    const CliRun list = runCli(dir, data + "projects list");
    EXPECT_EQ(list.out.find("Sales"), std::string::npos);
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 3) << list.out;
}

TEST(CommandLine, UnreadableGroupFileIsReportedAndKept) {
    test::TempDir dir;
    test::writeBytes(dir / "data" / "wrenforge.prjs", "<Projects><broken");
    const CliRun run = runCli(dir, "--data-dir " + quoted((dir / "data").string()) + " projects list");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("wrenforge.prjs"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "wrenforge.prjs"));
}

}  // namespace wf
