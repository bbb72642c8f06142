#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/gb2312.h"
#include "base/text_case.h"
#include "tests/e2e/generated_program.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct CliRun {
    int status;
    std::string out, err;
};

CliRun wrenforge(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = shellQuoted(WF_CLI_PATH) + " --data-dir " + shellQuoted((dir / "data").string()) +
                                " " + args + " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

class GenerateCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(wrenforge(dir, "demo prepare").status, 0); }
    test::TempDir dir;
    fs::path out = dir / "out";
};

TEST_F(GenerateCommand, WritesTheWholeDemoProjectWithOneLinePerKindOfFile) {
    const CliRun run = wrenforge(dir, "generate Demo --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    // Nothing is made under the project's own path when the output goes elsewhere.
    EXPECT_FALSE(fs::exists(dir / "data/projects")) << "folders made under the project path";
    for (const char* file : {"DB_Classes.pas", "DB_Properties.pas", "Demo.dpr", "Demo.res", "Demo.cfg",
                             "Demo.dof", "uDataPersistent.pas"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
    // Short: the step lines of the run, one summary line each, the closing line and the statistics.
    EXPECT_NE(run.out.find("输出 持久类定义文件...\n  1 written\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("update.exe"), std::string::npos) << run.out;
    EXPECT_LE(std::count(run.out.begin(), run.out.end(), '\n'), 22) << run.out;
    // The statistics line counts the lines of the units and the program file; every line ends
    // with a CR (CR LF, or the bare CRs inside the class array declaration).
    std::smatch stats;
    ASSERT_TRUE(std::regex_search(run.out, stats, std::regex("代码行数: (\\d+)    用时: [0-9.]+ 秒\n$")));
    // Of the main form only the unit counts, of the input and browse forms both files; the login
    // form is not counted.
    std::vector<fs::path> counted = {out / "DB_Classes.pas", out / "DB_Properties.pas", out / "Demo.dpr",
                                     out / "untMain.pas"};
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (name.find("_Input.") != std::string::npos || name.find("_Browse.") != std::string::npos)
            counted.push_back(entry.path());
    }
    int lines = 0;
    for (const auto& file : counted) {
        const std::string text = gbToUtf8(test::readBytes(file));
        lines += static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    }
    EXPECT_EQ(std::stoi(stats[1]), lines);
    const std::string program = test::readBytes(out / "Demo.dpr");
    EXPECT_NE(program.find("  DB_Classes in 'DB_Classes.pas',\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(out / "untOrders_Input.dfm"));

    // --verbose names every file and every skipped one; a second run finds everything in place.
    const CliRun again = wrenforge(dir, "generate Demo --verbose --out " + shellQuoted(out.string()));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("unchanged " + (out / "Demo.dpr").string() + "\n"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("文件 update.exe 未随本程序提供,没有提取.\n"), std::string::npos);
    // Files the build does not carry are counted apart from the ones skipped for other reasons.
    const std::string notShipped = "未随本程序提供";
    int notShippedLines = 0;
    for (size_t at = again.out.find(notShipped); at != std::string::npos; at = again.out.find(notShipped, at + 1))
        ++notShippedLines;
    EXPECT_GT(notShippedLines, 0);
    EXPECT_NE(again.out.find(", " + std::to_string(notShippedLines) + " not shipped (third-party files)\n"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(again.out.find(" skipped\n"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("wrote "), std::string::npos) << again.out;
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().filename().string().find(".pas."), std::string::npos) << entry.path();
}

// The unit names of every uses clause of a Pascal source, lower case; comments, strings and
// compiler directives are no part of them, nor is the "in 'file'" part of a program's entries.
std::set<std::string> usedUnits(std::string text) {
    for (const char* pattern : {R"(\{[^}]*\})", R"(\(\*[\s\S]*?\*\))", R"(//[^\n]*)", R"('[^'\n]*')"})
        text = std::regex_replace(text, std::regex(pattern), " ");
    std::set<std::string> units;
    const std::regex usesClause(R"(\buses\b([^;]*);)", std::regex::icase);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), usesClause); it != std::sregex_iterator(); ++it) {
        std::stringstream entries((*it)[1].str());
        for (std::string entry; std::getline(entries, entry, ',');) {
            std::stringstream words(entry);
            std::string unit;
            if (words >> unit) units.insert(lowerAscii(unit));
        }
    }
    return units;
}

TEST_F(GenerateCommand, NoUnitNamedInAUsesClauseIsLeftUnshippedButThirdPartyPacks) {
    const CliRun run = wrenforge(dir, "generate Demo --verbose --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    // "文件 <file> 未随本程序提供,没有提取." names each catalogue file the build does not carry.
    std::set<std::string> notShipped;
    const std::regex line("文件 (\\S+) 未随本程序提供");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1].str();
        notShipped.insert(lowerAscii(file.substr(0, file.rfind('.'))));
    }
    ASSERT_FALSE(notShipped.empty()) << run.out;
    // Third-party packs are those whose API the tests assume.
    std::set<std::string> thirdParty;
    for (const auto& entry : fs::directory_iterator(test::sourceDir() / "tests/assumed_api"))
        thirdParty.insert(lowerAscii(entry.path().stem().string()));

    std::set<std::string> named;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string ext = lowerAscii(entry.path().extension().string());
        if (ext != ".pas" && ext != ".dpr") continue;
        for (const std::string& unit : usedUnits(gbToUtf8(test::readBytes(entry.path())))) {
            named.insert(unit);
            if (notShipped.count(unit))
                EXPECT_TRUE(thirdParty.count(unit)) << unit << " is named in " << entry.path().filename() << " but not shipped";
        }
    }
    // The check reads real clauses: the program file's units and a third-party pack are among them.
    for (const char* unit : {"db_classes", "udatapersistent", "untinputbase", "quickrpt"})
        EXPECT_TRUE(named.count(unit)) << unit;
}

TEST_F(GenerateCommand, CoversOnlyTheNamedTablesAndParts) {
    const CliRun run = wrenforge(dir, "generate Demo --what entities --tables customer --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string classes = gbToUtf8(test::readBytes(out / "DB_Classes.pas"));
    EXPECT_NE(classes.find("  TCustomer=class(TPersistentObject)"), std::string::npos);
    EXPECT_EQ(classes.find("TProduct"), std::string::npos);
    EXPECT_TRUE(fs::exists(out / "DB_Properties.pas"));
    EXPECT_FALSE(fs::exists(out / "Demo.dpr"));
    EXPECT_FALSE(fs::exists(out / "uDataPersistent.pas"));
}

TEST_F(GenerateCommand, FailuresFoundBeforeTheRunExitOneHavingWrittenNothing) {
    test::writeBytes(dir / "afile", "x");
    struct Case {
        std::string args, error;
        fs::path target;
    };
    const Case cases[] = {
        {"--tables Nope", "未找到表(视图) Nope", out},
        {"--what support,project --tables Customer,Nope", "未找到表(视图) Nope", out},
        {"", "输出目录 " + (dir / "afile").string() + " 是一个文件.", dir / "afile"},
    };
    for (const Case& c : cases) {
        const CliRun bad = wrenforge(dir, "generate Demo " + c.args + " --out " + shellQuoted(c.target.string()));
        EXPECT_EQ(bad.status, 1) << c.args;
        EXPECT_NE(bad.err.find(c.error), std::string::npos) << c.args << ": " << bad.err;
        EXPECT_FALSE(fs::is_directory(c.target)) << c.args;
    }
    EXPECT_EQ(test::readBytes(dir / "afile"), "x");
}

TEST_F(GenerateCommand, WritesDataEntryFormsWhenAsked) {
    const CliRun run =
        wrenforge(dir, "generate Demo --what forms,project --tables Customer --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(out / "untCustomer_Input.pas"));
    EXPECT_FALSE(fs::exists(out / "untProduct_Input.dfm"));
    const std::string form = gbToUtf8(test::readBytes(out / "untCustomer_Input.dfm"));
    EXPECT_EQ(form.rfind("inherited frmCustomer_Input: TfrmCustomer_Input\r\n", 0), 0u);
    EXPECT_NE(form.find("  object edtCustomerName: TEdit\r\n"), std::string::npos);
    const std::string program = test::readBytes(out / "Demo.dpr");
    EXPECT_NE(program.find("untCustomer_Input in 'untCustomer_Input.pas' {frmCustomer_Input}"), std::string::npos)
        << program;
}

// A table GB2312 cannot name costs only itself: the entity step warns, no step writes a file of
// it, and the rest of the project is written whole; a caption it cannot hold is written with "?".
TEST_F(GenerateCommand, ATableGb2312CannotNameCostsOnlyItself) {
    test::execSql(dir / "data" / "demo.db", "CREATE TABLE \"Straße\" (ID INTEGER PRIMARY KEY, x TEXT)");
    ASSERT_EQ(wrenforge(dir, "props Demo Customer --set " + shellQuoted("业务名称=Kundengröße")).status, 0);
    const CliRun run = wrenforge(dir, "generate Demo --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("表 Straße 的名称含有 GB2312 无法表示的字符"), std::string::npos) << run.out;
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().filename().string().find("Stra"), std::string::npos) << entry.path();
    for (const char* file : {"untCustomer_Input.dfm", "untCustomer_Browse.dfm", "untMain.dfm", "Demo.dpr"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
    EXPECT_NE(gbToUtf8(test::readBytes(out / "untCustomer_Browse.dfm")).find("Kundengr?"), std::string::npos);
}

TEST_F(GenerateCommand, ExtractMovesExistingFilesToBackupsForTheDemoProject) {
    // The demo projects keep old files under dated names (AutoRenameOldFile).
    test::writeBytes(out / "uDataPersistent.pas", "mine");
    const CliRun run = wrenforge(dir, "extract Demo --out " + shellQuoted(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(test::readBytes(out / "uDataPersistent.pas"), "mine");
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().filename().string().rfind("uDataPersistent.pas.", 0) == 0) {
            ++backups;
            EXPECT_EQ(test::readBytes(entry.path()), "mine");
        }
    EXPECT_EQ(backups, 1);
}

// A view naming a dropped table cannot be read; it costs only itself: the rest is generated with a
// warning, and only naming it fails.
TEST_F(GenerateCommand, AStaleViewIsLeftOutWithAWarning) {
    test::execSql(dir / "data" / "demo.db",
                  "CREATE TABLE Gone (x INT); CREATE VIEW Stale AS SELECT x FROM Gone; DROP TABLE Gone;");
    CliRun run = wrenforge(dir, "generate Demo --tables Customer --what entities --out " + shellQuoted(out.string()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("读取表结构时出错: "), std::string::npos) << run.err;
    run = wrenforge(dir, "generate Demo --what entities --out " + shellQuoted(out.string()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("表(视图) Stale 无法读取, 已略过."), std::string::npos) << run.err;
    EXPECT_NE(test::readBytes(out / "DB_Classes.pas").find("TCustomer"), std::string::npos);
    run = wrenforge(dir, "generate Demo --tables Stale --out " + shellQuoted(out.string()));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("表(视图) Stale 无法读取."), std::string::npos) << run.err;
}

}  // namespace
}  // namespace wf
