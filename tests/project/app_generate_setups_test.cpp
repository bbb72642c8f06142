/*
 * Tests TAppGenerateSetups, the project group and its file: XML written in GB2312 bytes, matched
 * byte for byte against a golden file and read back. Reading is lenient: tag names match without
 * case, and missing, blank or odd values take defaults. A corrupt file is moved aside and never
 * written over. The group saves on Add and Remove, when it is destroyed, and after a connection
 * rename. The tests also cover how Open reorders projects, how subscriptions reach each project,
 * and how exactly one project holds the default directories.
 */
#include <filesystem>

#include "base/gb2312.h"
#include "project/app_generate_setups.h"
#include "tests/support/test_support.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// A group of three projects that uses every kind of value the file holds.
void fillSampleGroup(TAppGenerateSetups& group) {
    TAppGenerateSetup& demo = group.NewProject();
    demo.SetAppPath(R"(D:\演示\Demo)");
    demo.SetAppName("Demo");
    // The title carries every XML special character, so the file must escape them and reading must
    // restore them.
    demo.SetAppTitle(R"(演示程序 <&"'>)");
    demo.SetConnName("DemoDB");
    demo.SetSkinType(TSkinType::stAlphaCtrl);
    demo.SetExternalType(TExternalType::etUse);
    demo.SetExternalFileList({R"(D:\lib\uTools.pas)", R"(..\common\uLog.pas)"});
    // A blank unit name is saved and read back as the default.
    demo.SetPersistUnitName("  ");
    demo.SetMainFormTitle("演示主窗口");
    demo.SetGenerateCfgFile(true);
    demo.SetAppDirs({"source", "source\\bin"});
    // Marking this project as the default-directory holder makes its list the group's default
    // directories.
    demo.SetIsDefaultAppDirs(true);

    TAppGenerateSetup& sales = group.NewProject();
    sales.SetAppPath(R"(D:\apps\)");
    sales.SetAppName("Sales");
    sales.SetConnName("SalesDB");
    sales.SetOnFrameClasses(true);

    TAppGenerateSetup& bare = group.NewProject();
    bare.SetAppPath("/home/u/apps/");
    // An empty directory list must survive the round trip as empty.
    bare.SetAppDirs({});
    // Opening Sales swaps it with the first project, so after reloading Items(0) is Sales and
    // Items(1) is Demo.
    group.Open(sales.FullAppName());
}

// Returns the last entry of dir other than except, or an empty path when there is none; the tests
// expect exactly one.
fs::path onlyOtherFile(const fs::path& dir, const fs::path& except) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path() != except) found = entry.path();
    return found;
}

}  // namespace

TEST(ProjectGroup, SavedFileMatchesGoldenAndReadsBack) {
    test::TempDir dir;
    const fs::path file = dir / "wrenforge.prjs";
    {
        TAppGenerateSetups group(file);
        fillSampleGroup(group);
        group.Save();
        // Saving clears both Modified and IsNew.
        EXPECT_FALSE(group.Items(0).Modified());
        EXPECT_FALSE(group.Items(0).IsNew());
    }
    const std::string bytes = test::readBytes(file);
    EXPECT_TRUE(test::matchesGolden(bytes, "projects/group.prjs"));

    TAppGenerateSetups again(file);
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.CurrentName(), R"(D:\apps\Sales)");
    EXPECT_EQ(again.DefaultDirs(), (TAppGenerateSetup::StringList{"source", "source\\bin"}));
    const TAppGenerateSetup& demo = again.Items(1);
    EXPECT_EQ(demo.AppTitle(), R"(演示程序 <&"'>)");
    EXPECT_EQ(demo.SkinType(), TSkinType::stAlphaCtrl);
    EXPECT_EQ(demo.ExternalType(), TExternalType::etUse);
    EXPECT_EQ(demo.ExternalFileList().size(), 2u);
    EXPECT_TRUE(demo.IsDefaultAppDirs());
    EXPECT_EQ(demo.PersistUnitName(), "DB_Classes");
    EXPECT_TRUE(again.Items(2).AppDirs().empty());
    EXPECT_FALSE(demo.Modified());
    EXPECT_FALSE(demo.IsNew());
    // Reading and writing again changes nothing.
    again.SaveToFile(dir / "copy.prjs");
    EXPECT_EQ(test::readBytes(dir / "copy.prjs"), bytes);
}

TEST(ProjectGroup, WithoutDefaultDirsNoCurrentProjectIsWritten) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    {
        TAppGenerateSetups group(file);
        group.NewProject().SetAppPath(R"(D:\a)");
        group.NewProject().SetAppPath(R"(D:\b)");
        // The group is saved when it leaves the block.
        group.Open(R"(D:\b\MyApp1)");
    }
    const std::string text = gbToUtf8(test::readBytes(file));
    EXPECT_EQ(text.find("CurrentProject"), std::string::npos);
    EXPECT_EQ(text.find("DefaultAppDirs>"), std::string::npos);
    TAppGenerateSetups again(file);
    // Open put D:\b\MyApp1 first; after reloading it is current even though no CurrentProject
    // attribute was written.
    EXPECT_EQ(again.CurrentName(), R"(D:\b\MyApp1)");
}

TEST(ProjectGroup, MissingAndBlankAttributesTakeTheirDefaults) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    // GB2312 bytes under a UTF-8 declaration, names in other case, values missing, blank or odd.
    test::writeBytes(file, utf8ToGb(R"(<?xml version="1.0" encoding="UTF-8"?>
<projects>
  <currentproject CurrentProject="  X  "/>
  <DefaultAppDirs>
    <DefaultAppDirs0 DefaultAppDirs0="源码"/>
    <DefaultAppDirs1 DefaultAppDirs1="  "/>
    <Other Other=" doc "/>
  </DefaultAppDirs>
  <appgeneratesetups>
    <AppGenerateSetups0 AppPath="D:\x" AppName=" " ExternalType="abc" SkinInclude="2" IsMutex=""
        AutoLogon="1" GenerateCfgFile="FALSE" PersistUnitName="  " LoginFormTitle="登录" ConnName="&quot;DB&quot;">
      <AppDirs>
        <AppDirs0 AppDirs0="a"/>
        <Wrong AppDirs0="b"/>
        <AppDirs2 AppDirs2="c "/>
      </AppDirs>
    </AppGenerateSetups0>
    <AppGenerateSetups1 ExternalType="1" SkinInclude="9"/>
  </appgeneratesetups>
</projects>
)"));
    TAppGenerateSetups group(file);
    ASSERT_EQ(group.Count(), 2);
    EXPECT_EQ(group.LastLoadError(), "");
    // The blank entry is dropped, an entry under another tag is taken, and " doc " keeps its
    // spaces.
    EXPECT_EQ(group.DefaultDirs(), (TAppGenerateSetup::StringList{"源码", " doc "}));
    // "X" names no project, so the current project is the first one read.
    EXPECT_EQ(group.CurrentName(), R"(D:\x\MyApp0)");
    EXPECT_FALSE(group.IsModified());  // what was read is what the file holds

    const TAppGenerateSetup& p = group.Items(0);
    const TAppGenerateSetup& q = group.Items(1);
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    };
    const Case flags[] = {
        {"IsMutex blank", p.IsMutex(), true},
        {"AutoLogon 1", p.AutoLogon(), true},
        {"GenerateCfgFile FALSE", p.GenerateCfgFile(), false},
        {"GenerateDofFile missing", p.GenerateDofFile(), true},
        {"GenerateCleanFile missing", p.GenerateCleanFile(), true},
        {"ExternalFileUseRelativePath missing", p.ExternalFileUseRelativePath(), true},
        {"AutoRenameOldFile missing", p.AutoRenameOldFile(), true},
        {"IncludeLoginForm missing", p.IncludeLoginForm(), true},
        {"GenerateIniFile missing", p.GenerateIniFile(), false},
        {"OnFrameClasses missing", p.OnFrameClasses(), false},
        {"IsDefaultAppDirs missing", p.IsDefaultAppDirs(), false},
        {"loaded projects are not new", p.IsNew() || p.Modified(), false},
    };
    // A blank flag reads as true, "1" as true, "FALSE" as false; each missing flag takes its own
    // default.
    for (const Case& c : flags) EXPECT_EQ(c.actual, c.expected) << c.what;

    EXPECT_EQ(p.AppPath(), R"(D:\x\)");
    EXPECT_EQ(p.AppName(), "MyApp0");
    EXPECT_EQ(p.AppTitle(), "我的应用程序0");
    // The entity-encoded quotes in the attribute are decoded.
    EXPECT_EQ(p.ConnName(), R"("DB")");
    // "abc" is no ordinal, so the default external type is used.
    EXPECT_EQ(p.ExternalType(), TExternalType::etCopy);
    EXPECT_EQ(p.SkinType(), TSkinType::stAlphaCtrl);
    EXPECT_EQ(p.PersistUnitName(), "DB_Classes");
    EXPECT_EQ(p.LoginFormTitle(), "登录");
    EXPECT_EQ(p.MainFormTitle(), "主窗口");
    EXPECT_EQ(p.MainFormName(), "frmMain");
    // The Wrong element is skipped, and "c " keeps its trailing space.
    EXPECT_EQ(p.AppDirs(), (TAppGenerateSetup::StringList{"a", "c "}));

    // The second project has no path and no name, so it gets the default name numbered by its
    // position.
    EXPECT_EQ(q.AppName(), "MyApp1");
    EXPECT_EQ(q.AppPath(), "");
    EXPECT_EQ(q.ExternalType(), TExternalType::etUse);
    EXPECT_EQ(q.SkinType(), TSkinType::stNone);  // an ordinal out of range is not a skin
    EXPECT_TRUE(q.AppDirs().empty());
}

TEST(ProjectGroup, CorruptFileIsKeptAsideReportedAndNeverOverwritten) {
    test::TempDir dir;
    const fs::path file = dir / "wrenforge.prjs";
    const std::string corrupt = utf8ToGb("<Projects><AppGenerateSetups><AppGenerateSetups0 AppName=\"销售\"");
    // The text stops inside an unclosed tag, so the XML cannot be parsed.
    test::writeBytes(file, corrupt);
    fs::path kept;
    {
        TAppGenerateSetups group(file);
        EXPECT_EQ(group.Count(), 0);
        EXPECT_FALSE(group.IsModified());
        kept = onlyOtherFile(dir.path(), file);
        ASSERT_FALSE(kept.empty());
        // The load error names the copy the corrupt file was moved to.
        EXPECT_NE(group.LastLoadError().find(kept.filename().string()), std::string::npos) << group.LastLoadError();
    }
    // An empty group, even once destroyed, must not write a file over the lost one.
    EXPECT_FALSE(fs::exists(file)) << "an empty group was written over the lost one";
    EXPECT_EQ(test::readBytes(kept), corrupt);

    // Working on after the error saves a new group and still leaves the kept copy alone.
    {
        TAppGenerateSetups group(file);
        group.NewProject().SetAppPath(R"(D:\new)");
    }
    // The new project is written when the group leaves its block, and the kept copy stays as it
    // was.
    EXPECT_EQ(TAppGenerateSetups(file).Count(), 1);
    EXPECT_EQ(test::readBytes(kept), corrupt);
}

TEST(ProjectGroup, OpenMovesTheProjectToTheFront) {
    TAppGenerateSetups group;
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        TAppGenerateSetup& p = group.NewProject();
        p.SetAppPath(R"(D:\p)");
        names.push_back(p.FullAppName());
    }
    group.Items(2).SetActive(true);
    int before = 0, after = 0, deactivated = 0;
    group.BeforeReorderNotify().add(&group, [&] { ++before; });
    group.AfterReorderNotify().add(&group, [&] { ++after; });
    group.AddProjectDeactivateNotify(&group, [&] { ++deactivated; });

    // Matching ignores case. The opened project swaps places with the first, so opening index 3 of
    // 0..4 gives 3,1,2,0,4.
    TAppGenerateSetup& opened = group.Open(R"(d:\P\myapp3)");
    EXPECT_EQ(&opened, &group.Items(0));
    std::vector<std::string> order;
    group.GetFullNames(order);
    EXPECT_EQ(order, (std::vector<std::string>{names[3], names[1], names[2], names[0], names[4]}));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    // The project at index 2 was active, so it is deactivated once; only the opened one is active
    // afterwards.
    EXPECT_EQ(deactivated, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(group.Items(i).Active(), i == 0) << i;

    // Opening the current one again changes nothing.
    group.Open(R"(d:\P\myapp3)");
    // Reopening the current project fires no reorder notification.
    EXPECT_EQ(before, 1);

    try {
        group.Open(R"(D:\p\Nobody)");
        FAIL() << "expected an error";
    } catch (const ProjectError& e) {
        EXPECT_STREQ(e.what(), "未找到对应的工程,请检查工程属性.");
    }
    // A failed Open leaves the current name unchanged.
    EXPECT_EQ(group.CurrentName(), R"(d:\P\myapp3)");

    // A removed current project cannot be opened through its stale name.
    const std::string current = group.CurrentName();
    EXPECT_EQ(group.Remove(group.Items(0)), 0);
    // The stale name still reads as current, yet Open throws because the project is gone.
    EXPECT_THROW(group.Open(current), ProjectError);
}

TEST(ProjectGroup, AddAndRemoveSaveAtOnce) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    TAppGenerateSetups group(file);
    auto project = std::make_unique<TAppGenerateSetup>(&group);
    project->SetAppPath(R"(D:\a)");
    // Add returns 1 for this first project and saves the file at once.
    EXPECT_EQ(group.Add(std::move(project)), 1);
    EXPECT_EQ(TAppGenerateSetups(file).Count(), 1);

    TAppGenerateSetup twin;  // found by path and name, not by identity
    twin.SetAppPath(R"(d:\A\)");
    std::unique_ptr<TAppGenerateSetup> removed;
    int lists = 0;
    group.ListChangedNotify().add(&lists, [&] { ++lists; });
    // twin is found by its path and name, ignoring case and the trailing backslash; Remove returns
    // its index 0 and hands the removed project back.
    EXPECT_EQ(group.Remove(twin, &removed), 0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->AppPath(), R"(D:\a\)");
    EXPECT_EQ(group.Remove(twin), -1);
    // The failed second Remove returns -1 and sends no list notification.
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(TAppGenerateSetups(file).Count(), 0);
}

TEST(ProjectGroup, ChangedProjectsAreSavedWhenTheGroupCloses) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    { TAppGenerateSetups(file).NewProject().SetAppPath(R"(D:\a)"); }
    {
        TAppGenerateSetups group(file);
        // A title change does not notify, yet it is still saved when the group closes.
        group.Items(0).SetAppTitle("销售系统");
    }
    EXPECT_EQ(TAppGenerateSetups(file).Items(0).AppTitle(), "销售系统");
}

TEST(ProjectGroup, DataSourceRenamesReachEveryProjectAlsoLaterOnes) {
    test::TempDir dir;
    const fs::path file = dir / "g.prjs";
    TAppGenerateSetups group(file);
    int changes = 0;
    group.AddProjectChangeNotify(&changes, [&] { ++changes; });
    const char* conns[] = {"DemoDB", "demodb", "Other"};
    for (const char* conn : conns) {
        TAppGenerateSetup& p = group.NewProject();
        p.SetAppPath(R"(D:\p)");
        p.SetConnName(conn);
    }
    // Each SetConnName from an empty value notifies once, even for projects created after the
    // subscription.
    EXPECT_EQ(changes, 3) << "projects added after subscribing are reached too";
    auto later = std::make_unique<TAppGenerateSetup>(&group);
    later->SetAppPath(R"(D:\p)");
    later->SetConnName("DEMODB");
    group.Add(std::move(later));

    changes = 0;
    // The names match without case, so DemoDB, demodb and DEMODB are renamed and Other is not;
    // each rename notifies and the file is written at once.
    EXPECT_EQ(group.RenameConnName("DemoDb", "Sales"), 3);
    EXPECT_EQ(changes, 3);
    TAppGenerateSetups saved(file);
    const char* expected[] = {"Sales", "Sales", "Other", "Sales"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(saved.Items(i).ConnName(), expected[i]) << i;
}

TEST(ProjectGroup, OneProjectHoldsTheDefaultDirs) {
    TAppGenerateSetups group;
    TAppGenerateSetup& a = group.NewProject();
    TAppGenerateSetup& b = group.NewProject();
    a.SetAppDirs({"src"});
    b.SetAppDirs({"code", "doc"});
    a.SetIsDefaultAppDirs(true);
    EXPECT_EQ(group.DefaultDirs(), (TAppGenerateSetup::StringList{"src"}));
    b.SetIsDefaultAppDirs(true);
    // Only one project holds the flag, so marking b clears it on a.
    EXPECT_FALSE(a.IsDefaultAppDirs());
    EXPECT_EQ(group.DefaultDirs(), (TAppGenerateSetup::StringList{"code", "doc"}));
    // A new project takes its directories from the current holder, b.
    EXPECT_EQ(group.NewProject().AppDirs(), (TAppGenerateSetup::StringList{"code", "doc"}));
}

}  // namespace wf
