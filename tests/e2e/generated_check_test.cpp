// The compile check of generated projects through the command line: a small project that compiles,
// the faults it must find (a misspelt identifier, form texts naming what the unit lacks) and the
// folders it must refuse with a clear message.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes for the shell; each quote inside becomes '\'' (close, escaped quote,
// reopen), so "it's" turns into 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct Check {
    int status;
    std::string out, err;
};

// Runs the command line's check with args as given (callers quote them), sending stdout and stderr
// to files in dir and reading them back; std::system returns a wait status, so a program that did
// not exit normally reports -1.
Check check(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const int raw = std::system((quoted(WF_CLI_PATH) + " check " + args + " >" + quoted(out) + " 2>" + quoted(err)).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

// Only the first occurrence is replaced; if from is absent the assertion returns before anything
// is written.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = test::readBytes(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    test::writeBytes(file, text.replace(at, from.size(), to));
}

// Each test starts from its own copy of the hello fixture in a temporary folder.
class GeneratedCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Copying fails where files already exist, so a test that re-runs SetUp removes the
        // project first.
        fs::copy(test::fixture("check/hello"), project, fs::copy_options::recursive);
    }
    test::TempDir dir;
    fs::path project = dir / "hello";
};

// The check must leave the folder as it found it: still three entries, and untHello.pas not
// rewritten.
TEST_F(GeneratedCheck, ACompilingProjectPassesAndItsFolderIsOnlyRead) {
    const auto before = fs::last_write_time(project / "untHello.pas");
    const Check run = check(dir, quoted(project.string()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Hello.dpr: 编译通过.\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(project)) ++files;
    EXPECT_EQ(files, 3);
    EXPECT_EQ(fs::last_write_time(project / "untHello.pas"), before);
}

TEST_F(GeneratedCheck, FaultsAreReportedWithFileAndLine) {
    struct Case {
        const char* what;
        const char* file;
        std::string from, to, error;
    };
    // An empty from means the file is deleted instead of edited; the unreadable form text case
    // matches only the file prefix of its message.
    const Case cases[] = {
        {"misspelt identifier in a method", "untHello.pas", "  Close;", "  Clse;",
         "untHello.pas:23: Error: Identifier not found \"Clse\""},
        {"component the unit lacks", "untHello.dfm", "  object btnOK", "  object edtName: TEdit\r\n  end\r\n  object btnOK",
         "untHello.dfm:7: 组件 edtName 在单元中没有声明."},
        {"handler the unit lacks", "untHello.dfm", "OnClick = btnOKClick", "OnClick = btnOKClik",
         "untHello.dfm:13: 事件处理 btnOKClik (btnOK.OnClick) 在单元中没有声明."},
        {"form text that does not read", "untHello.dfm", "  Top = 100", "  Top = ",
         "untHello.dfm:"},
        {"unit missing", "untHello.pas", "", "", "Hello.dpr:5: Fatal: Can't find unit untHello used by Hello"},
    };
    // Each case gets a fresh copy, so one fault never leaks into the next case.
    for (const Case& c : cases) {
        fs::remove_all(project);
        SetUp();
        if (c.from.empty())
            fs::remove(project / c.file);
        else
            replaceIn(project / c.file, c.from, c.to);
        const Check run = check(dir, quoted(project.string()));
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.out;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.what << ": " << run.err;
    }
}

// The units folder holds two project files, and the message must name both, Hello.dpr before
// Other.dpr.
TEST_F(GeneratedCheck, FoldersThatHoldNoProjectGiveClearErrors) {
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "units");
    fs::copy(project / "untHello.pas", dir / "units" / "untHello.pas");
    fs::copy(project / "Hello.dpr", dir / "units" / "Other.dpr");
    fs::copy(project / "Hello.dpr", dir / "units" / "Hello.dpr");
    const struct {
        fs::path folder;
        std::string error;
    } cases[] = {
        {dir / "missing", "目录 " + (dir / "missing").string() + " 不存在."},
        {dir / "empty", "目录 " + (dir / "empty").string() + " 中没有工程文件(.dpr)."},
        {project / "Hello.dpr", (project / "Hello.dpr").string() + " 不是目录."},
        {dir / "units", "中有多个工程文件: Hello.dpr, Other.dpr."},
    };
    for (const auto& c : cases) {
        const Check run = check(dir, quoted(c.folder.string()));
        EXPECT_EQ(run.status, 1) << c.folder;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // Leaving out the folder gives status 2, apart from the 1 given for faults and refused
    // folders.
    EXPECT_EQ(check(dir, "").status, 2);
}

}  // namespace
}  // namespace wf
