// The generated output folder as a crash and a hostile folder would treat it: links in it are never
// written through, and a generate killed at any moment leaves every file that was there under its
// name; the next run tidies its temporaries and writes the same project a clean run writes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tests/e2e/generated_program.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using test::cli;
using test::shellQuoted;

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = test::readBytes(e.path());
    return files;
}

TEST(GeneratedOutput, LinksInTheFolderAreNeverWrittenThrough) {
    test::TempDir dir;
    ASSERT_EQ(cli(dir, "demo prepare").status, 0);
    const fs::path out = dir / "out", outside = dir / "outside";
    fs::create_directories(out);
    fs::create_directories(outside);
    test::writeBytes(outside / "mine.pas", "the user's own file");
    fs::create_symlink(outside / "mine.pas", out / "DB_Classes.pas");
    fs::create_symlink(outside / "new" / "deep" / "x.pas", out / "DB_Properties.pas");  // dangling

    const test::Run run = cli(dir, "generate Demo --what entities --out " + shellQuoted(out.string()));
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("DB_Classes.pas 是一个符号链接, 没有写入"), std::string::npos) << run.out;
    EXPECT_EQ(test::readBytes(outside / "mine.pas"), "the user's own file");
    EXPECT_FALSE(fs::exists(outside / "new"));
    EXPECT_TRUE(fs::is_symlink(out / "DB_Classes.pas"));
}

pid_t startGenerate(const fs::path& dataDir, const fs::path& out) {
    return test::startCliQuietly({"--data-dir", dataDir.string(), "generate", "Big", "--out", out.string()});
}

TEST(GeneratedOutput, AKilledGenerateLeavesEveryFileAndTheNextRunTidies) {
    test::TempDir dir;
    const fs::path db = dir / "big.db";
    constexpr int kTables = 300;
    std::string schema;
    for (int t = 0; t < kTables; ++t)
        schema += "CREATE TABLE T" + std::to_string(t) + " (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Qty INTEGER);";
    test::execSql(db, schema);
    test::addSQLiteProject(dir, db, "Big_DB", "Big");
    const fs::path out = dir / "out";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(cli(dir, "generate Big --out " + shellQuoted(out.string())).status, 0);
    // Kills land anywhere in a run as long as a whole one takes (bounded, for the suite's time).
    const auto runTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const long span = std::clamp<long>(runTime.count(), 200, 4000);

    std::mt19937 random(20261214);
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        // Every run has new text to write: each table gains a column.
        std::string alter;
        for (int t = 0; t < kTables; ++t)
            alter += "ALTER TABLE T" + std::to_string(t) + " ADD COLUMN C" + std::to_string(i) + " TEXT;";
        test::execSql(db, alter);
        std::set<std::string> before;
        for (const auto& [name, bytes] : filesOf(out))
            if (name.find(".tmp") == std::string::npos) before.insert(name);  // a killed run's, tidied next
        const pid_t pid = startGenerate(dir / "data", out);
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(random()) % span));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const auto after = filesOf(out);
        for (const std::string& name : before) EXPECT_TRUE(after.count(name)) << name << " is gone";
    }

    ASSERT_EQ(cli(dir, "generate Big --out " + shellQuoted(out.string())).status, 0);
    const fs::path clean = dir / "clean";
    ASSERT_EQ(cli(dir, "generate Big --out " + shellQuoted(clean.string())).status, 0);
    const auto written = filesOf(out);
    for (const auto& [name, bytes] : filesOf(clean)) {
        const auto it = written.find(name);
        ASSERT_NE(it, written.end()) << name;
        EXPECT_EQ(it->second, bytes) << name;
    }
    for (const auto& [name, bytes] : written) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

}  // namespace
}  // namespace wf
