// Well-known sample schemas as users bring them (tests/fixtures/corpus): each is generated whole with
// every relation its foreign keys propose accepted, and the check compiles the project and loads
// every form it writes.
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "tests/e2e/generated_program.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using test::cli;
using test::shellQuoted;

// Proposes the relations and then accepts them with a bare --accept; a new proposal afterwards
// must list no lookup left.
void acceptEveryProposal(const test::TempDir& dir, const std::string& project) {
    const test::Run proposed = cli(dir, "relations " + project + " --propose");
    ASSERT_EQ(proposed.status, 0) << proposed.out;
    const test::Run accepted = cli(dir, "relations " + project + " --accept");
    ASSERT_EQ(accepted.status, 0) << accepted.out;
    EXPECT_EQ(cli(dir, "relations " + project + " --propose").out.find("lookup:"), std::string::npos);
}

// The parameter is the name of a schema file under corpus, without its .sql suffix.
class SampleCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleCorpus, EveryProposalAcceptedCompilesAndEveryFormLoads) {
    const std::string name = GetParam();
    test::TempDir dir;
    const fs::path db = dir / (name + ".db");
    // The fixture's SQL creates the schema in a fresh database file of the same name.
    test::execSql(db, test::readBytes(test::fixture("corpus/" + name + ".sql")));
    test::addSQLiteProject(dir, db, "Corpus", "Corpus");
    acceptEveryProposal(dir, "Corpus");
    const fs::path out = dir / "src";
    const test::Run generated = cli(dir, "generate Corpus --out " + shellQuoted(out.string()));
    ASSERT_EQ(generated.status, 0) << generated.out;
    const test::Run checked = cli(dir, "check " + shellQuoted(out.string()));
    EXPECT_EQ(checked.status, 0) << checked.out;
    // Success is both status 0 and the compile line for the project's program file.
    EXPECT_NE(checked.out.find("Corpus.dpr: 编译通过."), std::string::npos) << checked.out;
}

// Each name runs the whole generate-and-check path on its own TempDir.
INSTANTIATE_TEST_SUITE_P(Schemas, SampleCorpus, ::testing::Values("music_store", "trading_company", "hostile_tables", "hr"));

TEST(FormLoadCheck, AFormTextItsClassCannotStreamOrAnEmptyImageListFailsTheCheck) {
    test::TempDir dir;
    const fs::path db = dir / "tree.db";
    // ParentId refers to the same table, so the proposals include a relation of Node to itself.
    test::execSql(db, "CREATE TABLE Node (Id INTEGER PRIMARY KEY AUTOINCREMENT, ParentId INTEGER REFERENCES Node(Id), Name TEXT);");
    test::addSQLiteProject(dir, db, "Tree", "Tree");
    acceptEveryProposal(dir, "Tree");
    const fs::path out = dir / "src";
    ASSERT_EQ(cli(dir, "generate Tree --out " + shellQuoted(out.string())).status, 0);
    // A property the query does not publish compiles, and fails only when the form is opened.
    const fs::path form = out / "untNode_Input.dfm";
    std::string text = test::readBytes(form);
    // The bogus property goes right after the query's Parameters line, inside the query
    // component's block.
    const std::string parameters = "Parameters = <>\r\n";
    const auto at = text.find(parameters);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + parameters.size(), "    Bogus = 1\r\n");
    test::writeBytes(form, text);
    const test::Run checked = cli(dir, "check " + shellQuoted(out.string()));
    EXPECT_EQ(checked.status, 1) << checked.out;
    EXPECT_NE(checked.out.find("untNode_Input.dfm: Error reading qryNode.Bogus: Unknown property: \"Bogus\""),
              std::string::npos)
        << checked.out;
    // The load error keeps the check from printing its compile success line.
    EXPECT_EQ(checked.out.find("编译通过"), std::string::npos) << checked.out;

    // An image list written without its pictures streams, but its buttons would show nothing.
    const std::size_t bitmap = text.find("    Bitmap = {"), end = text.find("}\r\n", bitmap);
    ASSERT_NE(bitmap, std::string::npos);
    text.erase(bitmap, end + 3 - bitmap);
    // The 15 characters are exactly the inserted Bogus line, so only the empty image list is left
    // as a fault.
    text.erase(text.find("    Bogus = 1\r\n"), 15);
    test::writeBytes(form, text);
    const test::Run blank = cli(dir, "check " + shellQuoted(out.string()));
    EXPECT_EQ(blank.status, 1) << blank.out;
    // The check reports that action actRefresh's image index 0 is beyond image list ilRelation,
    // which holds 0 images.
    EXPECT_NE(blank.out.find("untNode_Input.dfm: actRefresh 的图像序号 0 超出图像列表 ilRelation (共 0 个图像)"),
              std::string::npos)
        << blank.out;
}

}  // namespace
}  // namespace wf
