// Whole generated projects compile: the command line generates every part of a project (support
// files, entities, data-entry and browse forms, main and login forms, program file) and the compile
// check passes on it, for the demo (with every relation its foreign keys propose) in each skin
// family and for a schema of hostile names; a fault
// in one generated method is reported with its file and line. Each project is generated once for
// the suite.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "tests/e2e/generated_program.h"
#include "tests/e2e/hostile_schema.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using test::cli;
using test::shellQuoted;

class GeneratedProjects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<test::TempDir>();
        ASSERT_EQ(cli(*dir_, "demo prepare").status, 0);
        acceptEveryProposal("Demo");  // master-detail pages and lookups in every demo project
        generate("DemoSkin", "alpha");
        generate("Demo", "plain");
        const test::Run vclSkin = cli(*dir_, "projects set Demo --SkinType stVCLSkin");
        ASSERT_EQ(vclSkin.status, 0) << vclSkin.out;
        generate("Demo", "vclskin");

        const fs::path db = *dir_ / "hostile.db";
        test::execSql(db, std::string(test::kHostileRoundTripTables) + test::kHostileProjectTables);
        test::addSQLiteProject(*dir_, db, "Hostile_DB", "Hostile");
        generate("Hostile", "hostile");
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static void acceptEveryProposal(const std::string& project) {
        const test::Run proposed = cli(*dir_, "relations " + project + " --propose");
        ASSERT_EQ(proposed.status, 0) << proposed.out;
        std::string accept = "relations " + project;
        std::istringstream lines(proposed.out);
        for (std::string id; lines >> id;) {
            accept += " --accept " + shellQuoted(id);
            lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        const test::Run accepted = cli(*dir_, accept);
        ASSERT_EQ(accepted.status, 0) << accepted.out;
        ASSERT_NE(accepted.out.find("accepted detail:Customer/Orders"), std::string::npos) << accepted.out;
    }
    static void generate(const std::string& project, const std::string& folder) {
        const test::Run run = cli(*dir_, "generate " + project + " --out " + shellQuoted(source(folder).string()));
        ASSERT_EQ(run.status, 0) << project << ": " << run.out;
    }
    static fs::path source(const std::string& folder) { return *dir_ / folder; }
    static test::Run check(const fs::path& folder) { return cli(*dir_, "check " + shellQuoted(folder.string())); }

    static std::unique_ptr<test::TempDir> dir_;
};

std::unique_ptr<test::TempDir> GeneratedProjects::dir_;

TEST_F(GeneratedProjects, DemoCompilesInEverySkinFamily) {
    for (const auto& [folder, program] : {std::pair{"plain", "Demo.dpr"}, {"alpha", "DemoSkin.dpr"}, {"vclskin", "Demo.dpr"}}) {
        const test::Run run = check(source(folder));
        EXPECT_EQ(run.status, 0) << folder << ":\n" << run.out;
        EXPECT_NE(run.out.find(std::string(program) + ": 编译通过."), std::string::npos) << folder << ":\n" << run.out;
    }
}

TEST_F(GeneratedProjects, HostileNamesCompile) {
    // Every table gets its forms, under names made Pascal and kept apart.
    for (const char* unit : {"untBoss_s_Input.pas", "untBoss_s__Input.pas", "untOrder_Browse.pas",
                             "untU5BA2U6237_Input.pas", "untOrder_View_Browse.pas"})
        EXPECT_TRUE(fs::exists(source("hostile") / unit)) << unit;
    const test::Run run = check(source("hostile"));
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST_F(GeneratedProjects, AFaultInAGeneratedMethodIsReportedWithFileAndLine) {
    const fs::path broken = *dir_ / "broken";
    fs::copy(source("plain"), broken, fs::copy_options::recursive);
    const fs::path unit = broken / "untCustomer_Browse.pas";
    std::string text = test::readBytes(unit);
    const std::string call = "FreeAndNil(aCustomer);";
    const auto at = text.find(call);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, call.size(), "FreeAndNill(aCustomer);");
    test::writeBytes(unit, text);
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');

    const test::Run run = check(broken);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("untCustomer_Browse.pas:" + std::to_string(line) + ": Error: Identifier not found \"FreeAndNill\""),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace wf
