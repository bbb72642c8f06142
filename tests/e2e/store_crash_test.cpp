// Store writers killed at random moments, and two writers at once: every store still parses, the
// stores agree with each other, and no change is lost or half applied.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/xml_document.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/e2e/generated_program.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Starts wrenforge-cli on the data directory with its output thrown away.
pid_t startCli(const fs::path& dataDir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", dataDir.string()});
    return test::startCliQuietly(std::move(args));
}

int runCli(const fs::path& dataDir, std::vector<std::string> args) {
    int status = 0;
    ::waitpid(startCli(dataDir, std::move(args)), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> dataSourceNames(const fs::path& dataDir) {
    TDBSetting settings(dataDir / "DBConfig.xml");
    EXPECT_EQ(settings.LoadMessage(), "");
    std::set<std::string> names;
    for (const auto& rec : settings.Connections()) names.insert(rec.ConnName);
    return names;
}

// The data sources that hold annotations, with how many tables each.
std::map<std::string, size_t> annotatedSources(const fs::path& dataDir) {
    xml::Document doc;
    EXPECT_EQ(doc.loadFile(dataDir / "PropertyPersist.xml").status, xml::Document::LoadStatus::Loaded);
    std::map<std::string, size_t> sources;
    if (doc.root())
        for (const auto& source : doc.root().children()) sources[source.name()] = source.childCount();
    return sources;
}

// Every store parses; every project's data source and every annotated one exists; nothing of
// ours is left behind.
void expectStoresAgree(const fs::path& dataDir) {
    const auto names = dataSourceNames(dataDir);
    TAppGenerateSetups projects(dataDir / "wrenforge.prjs");
    EXPECT_EQ(projects.LastLoadError(), "");
    for (int i = 0; i < projects.Count(); ++i)
        EXPECT_TRUE(names.count(projects.Items(i).ConnName())) << projects.Items(i).ConnName();
    for (const auto& [source, tables] : annotatedSources(dataDir)) EXPECT_TRUE(names.count(source)) << source;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
        EXPECT_EQ(name.find("journal"), std::string::npos) << name;
    }
}

// A data directory with a few data sources, a project on each of the first three, and a property
// store large enough that writing it takes a while.
void prepare(const fs::path& dataDir) {
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(runCli(dataDir, {"datasources", "add", "--name", "S" + std::to_string(i), "--kind", "SQLite",
                                   "--connstr", "Provider=SQLite;Data Source=s" + std::to_string(i) + ".db"}),
                  0);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(runCli(dataDir, {"projects", "add", "--name", "P" + std::to_string(i), "--path", "/tmp/p",
                                   "--datasource", "S" + std::to_string(i)}),
                  0);
    }
    TPropertyPersist store("S0", dataDir / "PropertyPersist.xml");
    XmlBatch batch = store.Batch();
    for (int s = 0; s < 3; ++s) {
        TPropertyPersist source("S" + std::to_string(s), dataDir / "PropertyPersist.xml");
        for (int t = 0; t < 400; ++t)
            source.SaveChildRelations("T" + std::to_string(t), {{"C" + std::to_string(t), "a", "b"}});
    }
    batch.commit();
}

TEST(StoreCrashes, KilledWritersNeverSplitOrTearTheStores) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    prepare(data);
    std::mt19937 random(20261213);
    int added = 0, renamed = 0;
    std::string renaming = "S0";  // the annotated data source of project P0
    constexpr int kIterations = 220;
    for (int i = 0; i < kIterations; ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i));
        const auto before = dataSourceNames(data);
        const auto annotatedBefore = annotatedSources(data);
        std::vector<std::string> args;
        std::string expectAfter;
        switch (i % 3) {
            case 0:
                args = {"datasources", "add", "--name", "X" + std::to_string(added), "--kind", "MySql", "--connstr", "x"};
                break;
            case 1:
                args = {"datasources", "remove", "X" + std::to_string(added > 0 ? added - 1 : 0)};
                break;
            default:
                expectAfter = "R" + std::to_string(renamed);
                args = {"datasources", "rename", renaming, expectAfter};
        }
        const pid_t pid = startCli(data, args);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The next start finishes what the killed run left half done.
        ASSERT_EQ(runCli(data, {"datasources", "list"}), 0);
        expectStoresAgree(data);

        const auto after = dataSourceNames(data);
        const auto annotated = annotatedSources(data);
        if (i % 3 == 0 && after.count("X" + std::to_string(added))) ++added;
        if (i % 3 == 2) {
            // All or nothing: the name moved in every store, or in none, with all its annotations.
            const bool moved = after.count(expectAfter) == 1;
            EXPECT_EQ(after.count(renaming), moved ? 0u : 1u);
            const std::string holder = moved ? expectAfter : renaming;
            ASSERT_TRUE(annotated.count(holder));
            EXPECT_EQ(annotated.at(holder), annotatedBefore.at(renaming));
            TAppGenerateSetups projects(data / "wrenforge.prjs");
            for (int p = 0; p < projects.Count(); ++p)
                if (projects.Items(p).AppName() == "P0") EXPECT_EQ(projects.Items(p).ConnName(), holder);
            if (moved) {
                renaming = expectAfter;
                ++renamed;
            }
        } else {
            EXPECT_EQ(annotated, annotatedBefore);
        }
        // Only the one change asked for, or none.
        std::set<std::string> difference;
        std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                      std::inserter(difference, difference.end()));
        EXPECT_LE(difference.size(), 2u);
    }
    // The kills landed at every stage: some writes finished, some did not.
    EXPECT_GT(renamed, 0);
    EXPECT_LT(renamed, kIterations / 3);
}

TEST(StoreCrashes, TwoWritersAtOnceLoseNothing) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    constexpr int kEach = 40;
    auto adder = [&](const std::string& prefix) {
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(runCli(data, {"datasources", "add", "--name", prefix + std::to_string(i), "--kind", "SQLite",
                                    "--connstr", "Provider=SQLite;Data Source=" + prefix + ".db"}),
                      0);
        }
    };
    auto projectAdder = [&] {
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(runCli(data, {"projects", "add", "--name", "P" + std::to_string(i), "--path", "/tmp/q"}), 0);
    };
    auto lister = [&] {
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(runCli(data, {"projects", "list"}), 0);
    };
    fs::create_directories(data);
    ASSERT_EQ(runCli(data, {"datasources", "list"}), 0);
    std::thread a(adder, "A"), b(adder, "B"), c(projectAdder), d(lister);
    a.join();
    b.join();
    c.join();
    d.join();
    EXPECT_EQ(dataSourceNames(data).size(), 2u * kEach);
    EXPECT_EQ(TAppGenerateSetups(data / "wrenforge.prjs").Count(), kEach);
}

}  // namespace
}  // namespace wf
