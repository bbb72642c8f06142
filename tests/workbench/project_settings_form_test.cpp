/*
 * Tests the project settings dialog logic. ProjectSettingsValues::of copies a project's settings
 * into editable values, and checkProjectSettings returns the first problem, with its field and
 * message, judged against the project, its group and the data sources. commitProjectSettings runs
 * the same checks, applies the values, saves the group file, and puts the old values back if the
 * save fails. The file also covers creating project folders, setting values from texts by key, the
 * folder tree editor and the external file list. The fixture writes two projects, Sales and Stock,
 * into one group file, and every case edits Stock.
 */
#include "workbench/project_settings_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "tests/support/test_support.h"
#include "workbench/app_dir_tree.h"
#include "workbench/project_setting_keys.h"

namespace wf {
namespace {

// An empty message means the values must be accepted; field is the control the problem points to,
// or None when it points to none.
struct Case {
    const char* what;
    std::function<void(ProjectSettingsValues&)> change;
    ProjectField field;
    const char* message;  // empty: accepted
};

// A group of two projects on one data source, written to disk.
class ProjectSettingsFormTest : public ::testing::Test {
protected:
    // Sales sits at /apps with no data source and Stock at /other on SalesDB, so moving Stock to
    // /apps creates the name clash the cases test.
    void SetUp() override {
        settings = std::make_unique<TDBSetting>(dir / "DBConfig.xml", CipherSettings{});
        settings->AddDBSetting("SalesDB", "Provider=SQLite;Data Source=x.db", TDatabaseType::SQLite);
        group = std::make_unique<TAppGenerateSetups>(dir / "group.prjs");
        auto first = std::make_unique<TAppGenerateSetup>(group.get());
        first->SetAppPath("/apps");
        first->SetAppName("Sales");
        group->Add(std::move(first));
        auto second = std::make_unique<TAppGenerateSetup>(group.get());
        second->SetAppPath("/other");
        second->SetAppName("Stock");
        second->SetConnName("SalesDB");
        group->Add(std::move(second));
    }
    TAppGenerateSetup& stock() { return group->Items(1); }

    test::TempDir dir;
    std::unique_ptr<TDBSetting> settings;
    std::unique_ptr<TAppGenerateSetups> group;
};

// Problems are reported in the dialog's field order: a case that blanks an earlier and a later
// field expects only the earlier one. The name clash is judged on the final path and name
// together.
TEST_F(ProjectSettingsFormTest, ChecksInTheDialogsOrderThenTheFinalValuesTogether) {
    using F = ProjectField;
    // Blank or whitespace-only names are refused, Pascal names must be identifiers that are not
    // reserved words, and login names are checked only when a login form is included. Control
    // characters are refused in the name and title. The name clash ignores case, as with SALES.
    // Folders must stay relative below the project path, and both separators are accepted.
    const Case cases[] = {
        {"unchanged", [](auto&) {}, F::None, ""},
        {"blank name", [](auto& v) { v.AppName = "  "; v.MainFormName = ""; }, F::AppName, "请输入工程名称."},
        {"main form name", [](auto& v) { v.MainFormName = " "; v.MainFormUnit = ""; }, F::MainFormName, "请输入窗体名称."},
        {"main form unit", [](auto& v) { v.MainFormUnit = ""; }, F::MainFormUnit, "请输入单元名称."},
        {"login form name", [](auto& v) { v.LoginFormName = ""; }, F::LoginFormName, "请输入窗体名称."},
        {"login form unit", [](auto& v) { v.LoginFormUnit = ""; }, F::LoginFormUnit, "请输入单元名称."},
        {"no login form: its names may be empty",
         [](auto& v) { v.IncludeLoginForm = false; v.LoginFormName = v.LoginFormUnit = ""; }, F::None, ""},
        {"property unit", [](auto& v) { v.PersistPropertyUnitName = ""; }, F::PersistPropertyUnitName, "请输入持久属性单元名称."},
        {"persistent unit", [](auto& v) { v.PersistUnitName = " "; }, F::PersistUnitName, "请输入持久单元名称."},
        {"unit names equal without case", [](auto& v) { v.PersistPropertyUnitName = "DB_Classes"; v.PersistUnitName = "db_classes"; },
         F::None, "持久属性单元名称不能与持久单元名称相同."},
        // Names the Pascal text declares must be identifiers.
        {"unit name with a colon", [](auto& v) { v.PersistUnitName = "My:Unit"; }, F::PersistUnitName,
         "持久单元名称 My:Unit 不是合法的 Pascal 标识符."},
        {"unit name with a blank", [](auto& v) { v.PersistPropertyUnitName = "DB Properties"; }, F::PersistPropertyUnitName,
         "持久属性单元名称 DB Properties 不是合法的 Pascal 标识符."},
        {"unit name a reserved word", [](auto& v) { v.MainFormUnit = "Begin"; }, F::MainFormUnit,
         "单元名称 Begin 不是合法的 Pascal 标识符."},
        {"unit name starting with a digit", [](auto& v) { v.LoginFormUnit = "1Login"; }, F::LoginFormUnit,
         "单元名称 1Login 不是合法的 Pascal 标识符."},
        {"form name in Chinese", [](auto& v) { v.MainFormName = "主窗体"; }, F::MainFormName,
         "窗体名称 主窗体 不是合法的 Pascal 标识符."},
        {"login names need not be identifiers when there is no login form",
         [](auto& v) { v.IncludeLoginForm = false; v.LoginFormName = "a b"; }, F::None, ""},
        {"line break in the name", [](auto& v) { v.AppName = "Sales\nrm"; }, F::AppName, "工程名称不能包含控制字符."},
        {"tab in the title", [](auto& v) { v.AppTitle = "a\tb"; }, F::None, "标题不能包含控制字符."},
        {"blank path", [](auto& v) { v.AppPath = " "; }, F::AppPath, "请输入工程路径."},
        // The name is checked against the new path, not the old one.
        {"new path and name of another project", [](auto& v) { v.AppPath = "/apps"; v.AppName = "SALES"; }, F::AppName, "工程已经存在."},
        {"other project's name on the own path", [](auto& v) { v.AppName = "Sales"; }, F::None, ""},
        {"unknown data source", [](auto& v) { v.ConnName = "Nowhere"; }, F::ConnName, "数据源 Nowhere 不存在."},
        {"parent folder", [](auto& v) { v.SourceFilePath = R"(..\src)"; }, F::SourceFilePath, "文件夹 ..\\src 无效,必须是工程路径下的相对路径."},
        {"absolute folder", [](auto& v) { v.BinFilePath = "/etc"; }, F::BinFilePath, "文件夹 /etc 无效,必须是工程路径下的相对路径."},
        {"drive folder", [](auto& v) { v.DcuFilePath = R"(C:\dcu)"; }, F::DcuFilePath, "文件夹 C:\\dcu 无效,必须是工程路径下的相对路径."},
        {"directory climbing out", [](auto& v) { v.AppDirs = {"source", R"(source\..\..\x)"}; }, F::AppDirs,
         "文件夹 source\\..\\..\\x 无效,必须是工程路径下的相对路径."},
        {"nested folders with both separators", [](auto& v) { v.AppDirs = {R"(source\bin\)", "doc/api"}; }, F::None, ""},
    };
    for (const Case& c : cases) {
        ProjectSettingsValues values = ProjectSettingsValues::of(stock());
        c.change(values);
        const auto problem = checkProjectSettings(values, stock(), settings.get());
        // An empty C string marks a case that must be accepted.
        if (*c.message == 0) {
            // gtest evaluates the streamed text only when the expectation fails, which is exactly
            // when a problem is present, so dereferencing problem here is safe.
            EXPECT_FALSE(problem) << c.what << ": " << problem->message;
        } else {
            // ASSERT stops the case before an empty optional is read.
            ASSERT_TRUE(problem) << c.what;
            EXPECT_EQ(problem->message, c.message) << c.what;
            EXPECT_EQ(problem->field, c.field) << c.what;
        }
    }
}

// A refused commit applies none of the edits, not even the unrelated title and main form name, and
// leaves the group file's bytes untouched.
TEST_F(ProjectSettingsFormTest, ARefusalLeavesTheProjectAndTheFileAsTheyWere) {
    const std::string before = test::readBytes(dir / "group.prjs");
    ProjectSettingsValues values = ProjectSettingsValues::of(stock());
    values.AppTitle = "库存";
    values.MainFormName = "frmStock";
    values.AppPath = "/apps";
    values.AppName = "Sales";  // clashes only together with the new path
    const auto problem = commitProjectSettings(values, stock(), true, settings.get());
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "工程已经存在.");
    // The title the project had before the dialog.
    EXPECT_EQ(stock().AppTitle(), "我的应用程序1");
    EXPECT_EQ(stock().MainFormName(), "frmMain");
    EXPECT_EQ(stock().FullAppName(), "/other/Stock");
    EXPECT_EQ(test::readBytes(dir / "group.prjs"), before);
}

// Accepted values reach the project and the group file, as a fresh read of the file shows. The
// list-changed notification stays silent because no project was added or removed.
TEST_F(ProjectSettingsFormTest, AcceptedValuesAreWrittenAndSavedOnce) {
    ProjectSettingsValues values = ProjectSettingsValues::of(stock());
    values.AppPath = "/apps";  // the pair (/apps, Stock) is free
    values.MainFormName = "frmStock";
    values.SkinType = TSkinType::stAlphaCtrl;
    int saves = 0;
    group->ListChangedNotify().add(this, [&] { ++saves; });
    ASSERT_FALSE(commitProjectSettings(values, stock(), true, settings.get()));
    EXPECT_EQ(stock().FullAppName(), "/apps/Stock");
    TAppGenerateSetups reread(dir / "group.prjs");
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Items(1).MainFormName(), "frmStock");
    EXPECT_EQ(reread.Items(1).SkinType(), TSkinType::stAlphaCtrl);
    EXPECT_EQ(saves, 0);  // the list itself did not change
}

TEST_F(ProjectSettingsFormTest, AFailedSaveRestoresTheOldValues) {
    std::filesystem::remove(dir / "group.prjs");
    // A folder in place of the group file makes the save fail, which must roll back the applied
    // title.
    std::filesystem::create_directory(dir / "group.prjs");  // a folder where the file should go
    ProjectSettingsValues values = ProjectSettingsValues::of(stock());
    values.AppTitle = "库存";
    const auto problem = commitProjectSettings(values, stock(), true, settings.get());
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->message.empty());
    EXPECT_EQ(stock().AppTitle(), "我的应用程序1");
}

// Folders are created below the app path, with a backslash path such as source\bin becoming nested
// folders. Each failure is returned as a text naming the folder, here doc, which already exists as
// a file.
TEST_F(ProjectSettingsFormTest, DirectoriesAreCreatedAndFailuresNamed) {
    stock().SetAppPath(dir.path().string());
    stock().SetAppDirs({"source", R"(source\bin)", "doc"});
    test::writeBytes(dir / "doc", "a file where a folder should go");
    const auto failed = createProjectDirs(stock());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "source" / "bin"));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("doc"), std::string::npos) << failed[0];
}

// setProjectSetting returns an empty string on success and a non-empty one on refusal. Booleans
// take words such as no and TRUE, and enum names match regardless of case while numbers are
// refused. A list key takes several texts, but a single-valued key refuses more than one, and an
// unknown key is refused.
TEST(ProjectSettingKeys, TextsBecomeValuesOrAreRefused) {
    ProjectSettingsValues v;
    const struct {
        const char* key;
        std::vector<std::string> texts;
        bool accepted;
    } cases[] = {
        {"MainFormName", {"frmStart"}, true},  {"IsMutex", {"no"}, true},        {"AutoLogon", {"TRUE"}, true},
        {"IsMutex", {"maybe"}, false},         {"SkinType", {"stalphactrl"}, true}, {"SkinType", {"3"}, false},
        {"ExternalType", {"etUse"}, true},     {"AppDirs", {"a", "b"}, true},    {"MainFormName", {"a", "b"}, false},
        {"NoSuchKey", {"x"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setProjectSetting(v, c.key, c.texts).empty(), c.accepted) << c.key << " " << c.texts.front();
    // Refused texts leave the earlier value in place: maybe keeps IsMutex false, 3 keeps the skin,
    // and the two-text MainFormName keeps frmStart.
    EXPECT_EQ(v.MainFormName, "frmStart");
    EXPECT_FALSE(v.IsMutex);
    EXPECT_TRUE(v.AutoLogon);
    EXPECT_EQ(v.SkinType, TSkinType::stAlphaCtrl);
    EXPECT_EQ(v.ExternalType, TExternalType::etUse);
    EXPECT_EQ(v.AppDirs, (std::vector<std::string>{"a", "b"}));
}

// Paths with backslashes become nested nodes, giving five top folders with two under source.
// toList lists only the leaves, each with a trailing backslash, so source itself is not listed.
TEST(AppDirTree, BuildsEditsAndListsTheLeaves) {
    AppDirTree tree({"source", "common", R"(source\bin)", R"(source\dcu)", "dat", "doc", "help"});
    ASSERT_EQ(tree.top().size(), 5u);
    EXPECT_EQ(tree.top()[0]->children.size(), 2u);
    EXPECT_EQ(tree.toList(), (std::vector<std::string>{R"(source\bin\)", R"(source\dcu\)", R"(common\)", R"(dat\)",
                                                        R"(doc\)", R"(help\)"}));

    // New folders take the first free NewDir<n> name on their level.
    EXPECT_EQ(tree.addTop().name, "NewDir0");
    EXPECT_EQ(tree.addTop().name, "NewDir1");

    // A name is unique on its whole level, whatever the parent.
    AppDirNode& doc = *tree.top()[3];
    AppDirNode& docChild = tree.addChild(doc);
    EXPECT_EQ(docChild.name, "NewDir0");
    std::string source = "source";  // as a project stores it
    EXPECT_EQ(tree.rename(docChild, "BIN", source), "目录名重复.");
    EXPECT_EQ(docChild.name, "NewDir0");
    EXPECT_EQ(tree.rename(docChild, "..", source), "目录名无效.");
    EXPECT_EQ(tree.rename(docChild, R"(a\b)", source), "目录名无效.");

    // The source folder follows its directory's rename.
    EXPECT_EQ(tree.rename(*tree.top()[0], "src", source), "");
    EXPECT_EQ(source, R"(src\)");

    AppDirNode* next = tree.remove(*tree.top()[0]);
    EXPECT_EQ(next->name, "common");
    AppDirNode& last = *tree.top().back();
    // After source is removed the top level ends with NewDir0 and NewDir1, so removing the last
    // one returns NewDir0.
    EXPECT_EQ(tree.remove(last)->name, "NewDir0");  // the previous sibling when none follows
}

// add returns how many files it took. A file whose name matches a listed one regardless of case
// and folder is refused, and a path repeated within one call is added once.
TEST(ExternalFileList, SameFileNameInAnotherFolderIsNotAdded) {
    ExternalFileList list({R"(D:\b\X.PAS)"});
    EXPECT_EQ(list.add({R"(C:\a\x.pas)", "/home/u/a.dfm", "/home/u/a.dfm"}), 1);
    EXPECT_EQ(list.files(), (std::vector<std::string>{R"(/home/u/a.dfm)", R"(D:\b\X.PAS)"}));
    list.remove({R"(D:\b\X.PAS)"});
    EXPECT_EQ(list.files().size(), 1u);
}

}  // namespace
}  // namespace wf
