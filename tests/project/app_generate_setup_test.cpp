/*
 * Tests TAppGenerateSetup, one code generation project: its defaults, name and path checks against
 * its group, change tracking, notifications, validation and directory building. A project built
 * with a group pointer takes its number and default directories from that group, even before it is
 * added. Setters that would blank a name or path, or clash with another project, throw
 * ProjectError and keep the old value. errorOf turns such a throw into its message so table-driven
 * cases can compare messages.
 */
#include <filesystem>

#include "project/app_generate_setup.h"
#include "project/app_generate_setups.h"
#include "tests/support/test_support.h"

namespace wf {

namespace {

// Returns the message of a ProjectError thrown by the action, or an empty string when nothing is
// thrown; other exceptions pass through.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProjectError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Project, DefaultsOfANewProject) {
    TAppGenerateSetup alone;
    EXPECT_EQ(alone.AppName(), "MyApp0");
    EXPECT_EQ(alone.AppTitle(), "我的应用程序0");
    EXPECT_EQ(alone.AppDirs(), TAppGenerateSetup::BuiltInAppDirs());
    EXPECT_TRUE(alone.IsNew());
    EXPECT_FALSE(alone.Modified());
    EXPECT_EQ(alone.MainFormTitle(), "主窗口");
    EXPECT_EQ(alone.LoginFormTitle(), "用户登录");
    EXPECT_EQ(alone.PersistUnitName(), "DB_Classes");
    EXPECT_EQ(alone.PersistPropertyUnitName(), "DB_Properties");
    EXPECT_EQ(alone.BinFilePath(), "source\\bin");

    TAppGenerateSetups group;
    group.NewProject();
    group.NewProject();
    group.SetDefaultDirs({"src", "doc"});
    // The group already holds two projects, so this one, not yet added, is numbered 2 and takes
    // the group's default directories.
    TAppGenerateSetup third(&group);
    EXPECT_EQ(third.AppName(), "MyApp2");
    EXPECT_EQ(third.AppTitle(), "我的应用程序2");
    EXPECT_EQ(third.AppDirs(), (TAppGenerateSetup::StringList{"src", "doc"}));
}

TEST(Project, SettersRefuseBlankAndDuplicateNames) {
    TAppGenerateSetups group;
    TAppGenerateSetup& first = group.NewProject();
    first.SetAppPath(R"(D:\apps)");
    TAppGenerateSetup& second = group.NewProject();
    second.SetAppPath(R"(D:\other)");

    struct Case {
        const char* what;
        std::function<void()> action;
        const char* message;
        const char* after;  // the second project's full name afterwards
    };
    const Case cases[] = {
        {"blank name", [&] { second.SetAppName("  "); }, "请输入工程名称.", R"(D:\other\MyApp1)"},
        {"blank path", [&] { second.SetAppPath(" \t"); }, "请输入工程路径.", R"(D:\other\MyApp1)"},
        {"name clash without case", [&] { second.SetAppPath(R"(d:\APPS\)"); second.SetAppName("myapp0"); },
         "工程已经存在.", R"(d:\APPS\MyApp1)"},
        {"path clash", [&] { second.SetAppName("MyApp0"); second.SetAppPath(R"(D:\apps)"); }, "工程已经存在.",
         R"(D:\other\MyApp0)"},
        {"new project not yet in the group", [&] { TAppGenerateSetup p(&group); p.SetAppPath(R"(D:\apps\)");
                                                   // A project not yet in the group is checked against
                                                   // the group too; the second project is left
                                                   // untouched.
                                                   p.SetAppName("MYAPP0"); }, "工程已经存在.", R"(D:\other\MyApp1)"},
    };
    for (const Case& c : cases) {
        // Each case starts from D:\other\MyApp1, so no case depends on the one before it.
        second.SetAppPath(R"(D:\other)");
        second.SetAppName("MyApp1");
        EXPECT_EQ(errorOf(c.action), c.message) << c.what;
        EXPECT_EQ(second.FullAppName(), c.after) << c.what;
    }
    EXPECT_EQ(first.FullAppName(), R"(D:\apps\MyApp0)");
}

TEST(Project, ModifiedOnlyOnRealChanges) {
    struct Case {
        const char* what;
        std::function<void(TAppGenerateSetup&)> change;
        bool modifies;
    };
    // Names, the login form name and unit, and directories compare without case, while the main
    // form name and the source path compare with case.
    const Case cases[] = {
        {"same name other case", [](auto& p) { p.SetAppName("myapp0"); }, false},
        {"other name", [](auto& p) { p.SetAppName("Sales"); }, true},
        {"login form name other case", [](auto& p) { p.SetLoginFormName("FRMLOGIN"); }, false},
        {"login unit other case", [](auto& p) { p.SetLoginFormUnit("UNTLOGIN"); }, false},
        {"main form name other case", [](auto& p) { p.SetMainFormName("FRMMAIN"); }, true},
        {"same title", [](auto& p) { p.SetAppTitle("我的应用程序0"); }, false},
        {"source path other case", [](auto& p) { p.SetSourceFilePath("SOURCE"); }, true},
        {"same bool", [](auto& p) { p.SetIsMutex(true); }, false},
        {"other bool", [](auto& p) { p.SetAutoLogon(true); }, true},
        {"skin", [](auto& p) { p.SetSkinType(TSkinType::stAlphaCtrl); }, true},
        {"dirs differ only in case", [](auto& p) {
             auto dirs = TAppGenerateSetup::BuiltInAppDirs();
             dirs[0] = "SOURCE";
             p.SetAppDirs(dirs);
         }, false},
        {"dirs of other length", [](auto& p) { p.SetAppDirs({"source"}); }, true},
        {"external files", [](auto& p) { p.SetExternalFileList({R"(D:\lib\a.pas)"}); }, true},
        {"path", [](auto& p) { p.SetAppPath(R"(D:\x)"); }, true},
    };
    for (const Case& c : cases) {
        // A fresh project each time, so that only the one change decides Modified.
        TAppGenerateSetup project;
        c.change(project);
        EXPECT_EQ(project.Modified(), c.modifies) << c.what;
    }

    TAppGenerateSetup project;
    auto dirs = TAppGenerateSetup::BuiltInAppDirs();
    dirs[2] = "bin";
    project.SetAppDirs(dirs);
    EXPECT_EQ(project.AppDirs(), dirs);
    project.SetAppPath(R"(D:\apps)");
    // The path gains a trailing backslash, and the full name is the path followed by the name.
    EXPECT_EQ(project.AppPath(), R"(D:\apps\)");
    EXPECT_EQ(project.FullAppName(), R"(D:\apps\MyApp0)");
    project.SetPersistUnitName("  ");
    // A blank unit name falls back to the default.
    EXPECT_EQ(project.PersistUnitName(), "DB_Classes");
    project.SetSkinType(TSkinType::stVCLSkin);
    EXPECT_TRUE(project.SkinInclude());
}

TEST(Project, NotificationsReachEachSubscriberOnce) {
    TAppGenerateSetup project;
    int changes = 0, deactivations = 0;
    const int owner = 0;
    // add refuses a second subscription of the same owner, so the +100 handler never runs.
    EXPECT_TRUE(project.ChangeNotify().add(&owner, [&] { ++changes; }));
    EXPECT_FALSE(project.ChangeNotify().add(&owner, [&] { changes += 100; }));
    project.DeactivateNotify().add(&owner, [&] { ++deactivations; });

    project.SetAppName("Sales");
    project.SetAppName("SALES");       // no change without case
    project.SetConnName("DemoDB");
    project.SetConnName("DemoDB");
    project.SetAppTitle("销售");       // titles do not notify
    // Only "Sales" and the first "DemoDB" count: the upper-case name is no change, the repeated
    // connection is the same value, and titles do not notify.
    EXPECT_EQ(changes, 2);

    project.SetActive(false);
    project.SetActive(true);
    // Deactivation fires only when an active project becomes inactive; the first call finds it
    // inactive already.
    EXPECT_EQ(deactivations, 0);
    project.SetActive(false);
    EXPECT_EQ(deactivations, 1);
}

TEST(Project, ValidateNamesWhatIsMissing) {
    TAppGenerateSetup project;
    std::string shown;
    EXPECT_FALSE(project.Validate([&](const std::string& m) { shown = m; }));
    // With no path set, Validate reports the missing path through the callback and returns false.
    EXPECT_EQ(shown, "请输入 工程路径");
    project.SetAppPath("/tmp/x");
    shown.clear();
    EXPECT_TRUE(project.Validate([&](const std::string& m) { shown = m; }));
    EXPECT_EQ(shown, "");
}

TEST(Project, DirectoriesAreJoinedAndCreated) {
    test::TempDir dir;
    TAppGenerateSetup project;
    project.SetAppPath(dir.path().string() + R"(\MyApp)");
    project.SetDcuFilePath(R"(out\dcu)");
    const std::string app = dir.path().string() + R"(\MyApp\)";
    // With false the directory is only joined: the relative source path goes under the application
    // path, and nothing is created on disk.
    EXPECT_EQ(project.GetSourceDir(false), app + R"(source\)");
    EXPECT_EQ(project.GetBinDirNoDelim(false), app + R"(source\bin)");
    EXPECT_FALSE(std::filesystem::exists(dir / "MyApp"));

    // With true each call creates its own directory, so both the dcu and the bin trees exist
    // afterwards.
    EXPECT_EQ(project.GetDcuDir(true), app + R"(out\dcu\)");
    EXPECT_EQ(project.GetBinDirNoDelim(true), app + R"(source\bin)");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "MyApp" / "out" / "dcu"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "MyApp" / "source" / "bin"));
}

}  // namespace wf
