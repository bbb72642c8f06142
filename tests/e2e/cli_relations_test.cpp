// relations on the demo project: its foreign keys are listed without writing anything, accepted
// all at once or by name, and then shape the generated data-entry forms.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace wf {
namespace {

// Single-quotes text for the shell and turns each embedded quote into '\'' so it survives
// unchanged.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct CliResult {
    int status;
    std::string out, err;
};

// Runs the tool against dir/data with output redirected to two files in dir, which the next call
// overwrites; a run that does not exit normally gives status -1.
CliResult cli(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string()) + " " + args +
                                " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

TEST(CommandLine, RelationsProposeAndAccept) {
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "demo prepare").status, 0);
    const auto store = dir / "data" / "PropertyPersist.xml";
    // An absent store counts as empty text, so the later comparison also catches propose creating
    // the file.
    const std::string before = std::filesystem::exists(store) ? test::readBytes(store.string()) : std::string();

    CliResult r = cli(dir, "relations Demo --propose");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("lookup:Product.CategoryId  Product.CategoryId picks from Category (shows CategoryName, "
                         "stores CategoryId)\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("detail:Customer/Orders  Customer shows its Orders rows"), std::string::npos) << r.out;
    // Proposing alone must leave the annotation store exactly as it was.
    EXPECT_EQ(std::filesystem::exists(store) ? test::readBytes(store.string()) : std::string(), before);

    r = cli(dir, "relations Demo --accept lookup:Product.CategoryId,detail:Customer/Orders");
    ASSERT_EQ(r.status, 0) << r.err;
    // Accepted proposals are reported one per line, in the order they were named.
    EXPECT_EQ(r.out, "accepted lookup:Product.CategoryId\naccepted detail:Customer/Orders\n");
    r = cli(dir, "relations Demo --propose");
    // Once accepted, a proposal no longer appears among the proposals.
    EXPECT_EQ(r.out.find("lookup:Product.CategoryId"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("detail:Customer/Orders"), std::string::npos) << r.out;

    r = cli(dir, "relations Demo --accept detail:Nothing/Here");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("No such proposal: detail:Nothing/Here"), std::string::npos) << r.err;
    // --propose together with --accept is a usage error, so it exits with status 2.
    EXPECT_EQ(cli(dir, "relations Demo --propose --accept").status, 2);

    // --accept with no names accepts every remaining proposal.
    r = cli(dir, "relations Demo --accept");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(cli(dir, "relations Demo").out, "No proposals: the annotations cover every foreign key.\n");
    // A key of several columns cannot become one lookup or relation: said, not passed over.
    ASSERT_EQ(std::system(("sqlite3 " + quoted((dir / "data" / "demo.db").string()) + " " +
                           quoted("CREATE TABLE Shipment (Id INTEGER PRIMARY KEY, OrderId INT, LineNo INT,"
                                  " FOREIGN KEY (OrderId, LineNo) REFERENCES OrderItem (OrderId, LineNo));"))
                              .c_str()),
              0);
    // The several-column key is reported first, and the summary then says every other foreign key,
    // since this one is not covered.
    EXPECT_EQ(cli(dir, "relations Demo").out,
              "not proposed: Shipment(OrderId, LineNo) -> OrderItem: a key of several columns\n"
              "No proposals: the annotations cover every other foreign key.\n");

    // Customer's form gets a page with the grid of its orders; Product's category becomes a list.
    const auto src = dir / "src";
    // Generation follows the accepted relations: Customer's form gets an Orders tab sheet with a
    // grid, and Product's CategoryId becomes a combo box.
    r = cli(dir, "generate Demo --out " + quoted(src.string()) + " --what forms");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string customer = test::readBytes(src / "untCustomer_Input.dfm");
    EXPECT_NE(customer.find("object tsOrders"), std::string::npos) << customer;
    EXPECT_NE(customer.find("object dbgrdOrders"), std::string::npos) << customer;
    EXPECT_NE(test::readBytes(src / "untProduct_Input.dfm").find("object cbbCategoryId"), std::string::npos);
}

}  // namespace
}  // namespace wf
