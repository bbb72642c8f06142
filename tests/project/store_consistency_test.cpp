// The stores of one data directory stay in agreement: reading writes nothing, a second writer's
// changes are read before writing, and a rename killed half-way is completed on the next start.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "project/app_generate_setups.h"
#include "project/data_source_renames.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

TEST(StoreConsistency, ReadingTheGroupWritesNothing) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    { TAppGenerateSetups(file).NewProject().SetConnName("Sales"); }
    // Content a newer version or the user added by hand survives every read.
    std::string bytes = test::readBytes(file);
    bytes.insert(bytes.find("<AppGenerateSetups>"), "<!-- kept -->\r\n  ");
    bytes.insert(bytes.find(" AppPath="), " Future=\"1\"");
    test::writeBytes(file, bytes);
    {
        TAppGenerateSetups group(file);
        ASSERT_EQ(group.Count(), 1);
        EXPECT_FALSE(group.IsModified());
        group.Current();
        group.Open(group.Items(0).FullAppName());  // already first: nothing moves
    }
    EXPECT_EQ(test::readBytes(file), bytes);
}

TEST(StoreConsistency, EachWriterReadsWhatAnotherWroteBeforeWriting) {
    test::TempDir dir;
    TDBSetting first(dir / "DBConfig.xml"), second(dir / "DBConfig.xml");
    ASSERT_GE(first.AddDBSetting("A", "Provider=SQLite;Data Source=a.db", TDatabaseType::SQLite), 0);
    ASSERT_GE(second.AddDBSetting("B", "Provider=SQLite;Data Source=b.db", TDatabaseType::SQLite), 0);
    ASSERT_TRUE(first.ChangeConnStr("B", "Provider=SQLite;Data Source=b2.db"));
    TDBSetting reader(dir / "DBConfig.xml");
    ASSERT_EQ(reader.GetConnCount(), 2);
    EXPECT_EQ(reader.GetConnStrByName("A"), "Provider=SQLite;Data Source=a.db");
    EXPECT_EQ(reader.GetConnStrByName("B"), "Provider=SQLite;Data Source=b2.db");
}

// A window keeps its group for hours while the command line adds, changes and removes projects
// beside it; its next write keeps what the other process wrote, and its own changes win.
TEST(StoreConsistency, AGroupHeldLongKeepsWhatAnotherProcessWroteMeanwhile) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    const std::string path = (dir / "apps").string() + "/";
    auto add = [&](TAppGenerateSetups& group, const char* name) {
        TAppGenerateSetup& project = group.NewProject();
        project.SetAppPathAndName(path, name);
        group.Save();
    };
    {
        TAppGenerateSetups initial(file);
        for (const char* name : {"Open", "Edited", "Dropped", "BothEdited"}) add(initial, name);
    }
    TAppGenerateSetups window(file);
    window.Open(path + "Open");
    {
        TAppGenerateSetups cli(file);
        add(cli, "AddedThere");
        cli.FindByFullName(path + "Edited")->SetConnName("Changed there");
        cli.FindByFullName(path + "BothEdited")->SetConnName("Changed there");
        cli.FindByFullName(path + "Open")->SetAppTitle("Title there");
        cli.Remove(*cli.FindByFullName(path + "Dropped"));
    }
    window.FindByFullName(path + "BothEdited")->SetConnName("Changed here");
    add(window, "AddedHere");

    TAppGenerateSetups after(file);
    TAppGenerateSetups::StringList names;
    after.GetFullNames(names);
    EXPECT_EQ(names, (TAppGenerateSetups::StringList{path + "Open", path + "Edited", path + "BothEdited",
                                                     path + "AddedHere", path + "AddedThere"}));
    EXPECT_EQ(after.FindByFullName(path + "Edited")->ConnName(), "Changed there");
    EXPECT_EQ(after.FindByFullName(path + "BothEdited")->ConnName(), "Changed here");
    // The open project is no stale copy either: the window took the other's title in.
    EXPECT_EQ(window.FindByFullName(path + "Open")->AppTitle(), "Title there");
    EXPECT_EQ(window.Count(), 5);
}

// The three files as a rename leaves them when it is killed after `step` of its writes.
class InterruptedRename : public ::testing::TestWithParam<int> {};

TEST_P(InterruptedRename, IsCompletedInEveryStore) {
    test::TempDir dir;
    const fs::path config = dir / "DBConfig.xml", group = dir / "g.prjs", persist = dir / "PropertyPersist.xml";
    {
        TAppGenerateSetups projects(group);
        projects.NewProject().SetConnName("Sales");
        TDBSetting settings(config);
        settings.AddDBSetting("Sales", "Provider=SQLite;Data Source=s.db", TDatabaseType::SQLite);
        ASSERT_TRUE(TPropertyPersist("Sales", persist).SaveChildRelations("Orders", {{"Lines", "OrderId", "Id"}}));
        // A listener that dies stands for the kill: the writes before it are done, the rest not.
        const int step = GetParam();
        followDataSourceRenames(settings, step >= 2 ? &projects : nullptr, step >= 3 ? persist : dir / "elsewhere.xml");
        settings.RegNotice(&step, TDBSetting::RenameCallback([](const std::string&, const std::string&) {
                               throw std::runtime_error("killed");
                           }));
        if (step == 0) {
            writeTextLines(TDBSetting::RenameJournalFile(config), {"Sales", "Shop"});
        } else {
            EXPECT_THROW(settings.ChangeConnName("Sales", "Shop"), std::runtime_error);
        }
        settings.UnRegNotice(&projects);
    }
    ASSERT_TRUE(fs::exists(TDBSetting::RenameJournalFile(config)));

    const std::string done = completeInterruptedRename(config, group, persist, CipherSettings{});
    EXPECT_NE(done.find("Sales"), std::string::npos);
    EXPECT_FALSE(fs::exists(TDBSetting::RenameJournalFile(config)));
    TDBSetting settings(config);
    EXPECT_TRUE(settings.ConnExist("Shop"));
    EXPECT_FALSE(settings.ConnExist("Sales"));
    EXPECT_EQ(TAppGenerateSetups(group).Items(0).ConnName(), "Shop");
    TChildRelations moved;
    EXPECT_TRUE(TPropertyPersist("Shop", persist).LoadChildRelations(moved, "Orders"));
    EXPECT_EQ(moved.size(), 1u);
    // Nothing left to do the next time.
    EXPECT_EQ(completeInterruptedRename(config, group, persist, CipherSettings{}), "");
}

// 0: only the journal; 1: data sources renamed; 2: projects too; 3: annotations too.
INSTANTIATE_TEST_SUITE_P(AfterStep, InterruptedRename, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace wf
