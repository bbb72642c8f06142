// Each store of the data directory damaged in each way a file gets damaged: the command that reads
// it says so clearly, the file is kept aside byte for byte, and the next command works.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes for the shell that std::system runs. Each embedded quote becomes
// '\'' (close, escaped quote, reopen), so a'b becomes 'a'\''b' and stays one shell word.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Exit status plus the captured standard output and standard error of one CLI run.
struct CliRun {
    int status;
    std::string out, err;
};

// Runs the CLI through the shell on dir/data and redirects both streams into files in dir, which
// are read back afterwards. Each call overwrites the previous run's captures. A process that did
// not exit normally yields status -1.
CliRun cli(const test::TempDir& dir, const std::string& args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string command = quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string()) + " " + args +
                                " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

// With depth 3 the body is <root><a><a><a></a></a></a></root>. The test uses 20000 levels to
// produce a document that is well formed but extremely deep.
std::string nested(const std::string& root, int depth) {
    std::string text = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<" + root + ">";
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text + "</" + root + ">\r\n";
}

TEST(StoreDamage, EveryStoreEveryDamageIsReportedKeptAndOutlived) {
    struct Store {
        const char* file;
        const char* root;
        const char* command;  // a command that reads the store
    } stores[] = {
        {"DBConfig.xml", "DBSettings", "datasources list"},
        {"wrenforge.prjs", "Projects", "projects list"},
        {"PropertyPersist.xml", "DBNames", "schema Demo"},
        {"DataTypeMapClasses.xml", "DBTypes", "schema Demo"},
        {"EnumPersist.xml", "AllUserEnumKeys", "props Demo Customer.Sex"},
    };
    // Each store gets a fresh directory and a fresh demo, so damage done to one store never
    // carries over to the next.
    for (const auto& store : stores) {
        test::TempDir dir;
        ASSERT_EQ(cli(dir, "demo prepare").status, 0);
        const fs::path file = dir / "data" / store.file;
        // If demo prepare wrote no such store, a minimal well-formed document with the store's
        // root stands in as the good copy, so every store is still damaged.
        std::string good = fs::exists(file) ? test::readBytes(file)
                                            : "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<" +
                                                  std::string(store.root) + ">\r\n  <x a=\"1\"/>\r\n</" + store.root +
                                                  ">\r\n";
        std::string flipped = good;
        // Turns the first '>' at or after the middle of the text into '&', which leaves an
        // unterminated entity reference inside otherwise intact markup.
        flipped[good.find('>', good.size() / 2)] = '&';
        struct Damage {
            const char* what;
            std::string bytes;
            // Whether the command must fail and set the file aside. The empty file and the entity
            // document are expected to be read without any report.
            bool reported;
        } damages[] = {
            {"truncated", good.substr(0, good.size() / 2), true},
            {"flipped", flipped, true},
            {"wrong encoding", good + "\xFF\xFE\x80", true},
            {"foreign root", "<?xml version=\"1.0\"?>\r\n<Something><DBSetting/></Something>\r\n", true},
            {"deep nesting", nested(store.root, 20000), true},
            {"empty", "", false},
            {"entity tricks",
             "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY a "
             "\"&e;&e;&e;&e;\">]>\r\n<" +
                 std::string(store.root) + " x=\"&a;\"/>\r\n",
             false},
        };
        for (const auto& damage : damages) {
            SCOPED_TRACE(std::string(store.file) + ", " + damage.what);
            test::writeBytes(file, damage.bytes);
            const CliRun first = cli(dir, store.command);
            EXPECT_EQ(first.err.find("root:"), std::string::npos);  // no file was ever read through an entity
            if (damage.reported) {
                EXPECT_NE(first.err.find(std::string(store.file) + " could not be read"), std::string::npos) << first.err;
                EXPECT_NE(first.status, 0);
                // The set-aside copy must equal the damaged bytes exactly. It is then removed so
                // that the next damage starts without one.
                EXPECT_EQ(test::readBytes(fs::path(file.string() + ".corrupt")), damage.bytes);
                fs::remove(fs::path(file.string() + ".corrupt"));
            } else {
                EXPECT_FALSE(fs::exists(fs::path(file.string() + ".corrupt")));
            }
            // The second run must read without complaint, whether the first run set the file aside
            // or left it in place.
            const CliRun next = cli(dir, store.command);
            EXPECT_EQ(next.err.find("could not be read"), std::string::npos) << next.err;
            // Put the good file back for the next kind of damage.
            test::writeBytes(file, good);
        }
    }
}

}  // namespace
}  // namespace wf
