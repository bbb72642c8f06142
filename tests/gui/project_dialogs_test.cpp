/*
 * Drives the project, data-source and project-group dialogs the way a user would, through
 * ModalScript. EmptyWorkbench builds a window over an empty data directory with a WorkbenchBinding
 * and ProjectCommands whose dialog services record messages and questions, confirm everything, and
 * answer text prompts from the answers list. run triggers a window action while a ModalScript
 * polls for the named modal dialogs and acts on each in turn; trigger returns only after the
 * dialogs it opened have closed, so the script must be finished by then. Other tests build a
 * dialog directly, or reach into a dialog's widgets from inside one script step.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/ui/data_source_manager_dialog.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/project_commands.h"
#include "workbench/ui/project_group_dialog.h"
#include "workbench/ui/project_settings_dialog.h"
#include "workbench/ui/workbench_binding.h"
#include "tests/gui/modal_script.h"

namespace wf::ui {
namespace {


// An empty data directory with the window, its binding and the project commands over it.
struct EmptyWorkbench {
    // Members are initialised in declaration order, so dir exists before data and the stores that
    // sit under it.
    EmptyWorkbench()
        : data(dir / "data"),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        WorkbenchBinding::Dialogs dialogs;
        // The comma expression records the question and then yields true, so every confirmation is
        // accepted.
        dialogs.confirm = [this](const QString& q) { return questions << q, true; };
        dialogs.inform = [this](const QString& m) { messages << m; };
        new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
        services.inform = [this](const QString& m) { messages << m; };
        services.confirm = [this](const QString& q) { return questions << q, true; };
        // Each prompt's label is recorded; answers are consumed first to last, and nullopt is
        // returned once none are left.
        services.askText = [this](const QString&, const QString& label, const QString&) -> std::optional<QString> {
            questions << label;
            return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
        };
        commands = new ProjectCommands(*window, projects, dataSources, services);
    }
    // Runs the command and plays the script until the command returns.
    void run(Command command, std::deque<ModalScript::Step> steps) {
        // The script's timer starts before trigger, so it is already running when the first
        // dialog's modal loop starts processing events.
        ModalScript script(std::move(steps));
        QAction* action = window->action(command);
        // An ASSERT in this void helper returns only from run; the calling test carries on.
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        EXPECT_TRUE(script.finished()) << "still waiting for " << script.waitingFor().toStdString();
    }

    test::TempDir dir;
    std::filesystem::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    QStringList questions, messages, answers;
    DialogServices services;
    std::unique_ptr<MainWindow> window;
    ProjectCommands* commands = nullptr;
};

TEST(ProjectDialogs, ANewUserCreatesADataSourceAndAProjectAndSeesTheTree) {
    EmptyWorkbench w;
    // A SQLite database of the user's, with a Chinese name and a blank in its path.
    const std::filesystem::path file = w.dir / "我的 数据" / "sales.db";
    std::filesystem::create_directories(file.parent_path());
    // Builds the demo database, which the test then moves to the user's path and removes from the
    // stored sources.
    addDemoDataSource(w.dataSources, w.dir.path());  // builds demo.db beside the data directory
    std::filesystem::rename(w.dir / "demo.db", file);
    // With the demo entry removed, the manager starts empty and the connection the user adds is
    // the only one.
    ASSERT_GE(w.dataSources.RemoveDBSetting("DemoDB"), 0);
    ASSERT_EQ(w.dataSources.GetConnCount(), 0);

    for (Command c : {Command::NewProject, Command::ProjectsMgr, Command::DataSourceMgr})
        EXPECT_TRUE(w.window->action(c)->isEnabled());

    // Data-source manager: add, pick SQLite, give the file, test the connection, OK; close.
    w.run(Command::DataSourceMgr,
          {{"frmDataSourceMgr", [](QWidget* d) { ModalScript::trigger(d, "actAdd"); }},
           {"frmSelectDbTypeDlg",
            [](QWidget* d) {
                auto* list = d->findChild<QListWidget*>("lstDbType");
                EXPECT_FALSE(d->findChild<QPushButton*>("btnOK")->isEnabled());  // OK waits for a pick
                // The row is chosen by the enum's value; setCurrentRow does not emit itemClicked,
                // so the click is emitted by hand.
                list->setCurrentRow(static_cast<int>(TDatabaseType::SQLite), QItemSelectionModel::ClearAndSelect);
                emit list->itemClicked(list->currentItem());
                ModalScript::click(d, "btnOK");
            }},
           {"frmConnectionString",
            [&](QWidget* d) {
                ModalScript::type(d, "edtFile", QString::fromStdString(file.string()));
                ModalScript::click(d, "btnTest");
                // OK is queued 100 ms later, after the test click queued just before it, and both
                // run once this step returns.
                QTimer::singleShot(100, d, [d] { ModalScript::click(d, "btnOK"); });
            }},
           {"frmDataSourceMgr", [](QWidget* d) { ModalScript::click(d, "btnClose"); }}});
    EXPECT_TRUE(w.messages.contains("数据源连接成功.")) << w.messages.join("|").toStdString();
    ASSERT_EQ(w.dataSources.GetConnCount(), 1);
    EXPECT_EQ(w.dataSources.GetConnName(0), "sales");  // proposed from the file name
    // A fresh TDBSetting over the same file shows the connection was saved to disk, not only kept
    // in memory.
    EXPECT_EQ(TDBSetting(w.data / dbConfigFile(), CipherSettings{}).GetConnCount(), 1);

    // New project on it: name, path, data source, OK; open it.
    const QString appPath = QString::fromStdString((w.dir / "apps").string());
    w.run(Command::NewProject,
          {{"frmAppSetup", [&](QWidget* d) {
                ModalScript::type(d, "edtAppName", "销售");
                ModalScript::type(d, "edtAppPath", appPath);
                auto* sources = d->findChild<QComboBox*>("cbbDataSource");
                EXPECT_EQ(sources->count(), 1);
                sources->setCurrentIndex(0);
                ModalScript::click(d, "btnOK");
            }}});
    ASSERT_EQ(w.projects.Count(), 1);
    // The full name is the app path joined with the project name.
    EXPECT_EQ(w.projects.Items(0).FullAppName(), (w.dir / "apps" / "销售").string());
    EXPECT_EQ(w.projects.Items(0).ConnName(), "sales");
    // The confirm service recorded the question about opening the new project and answered yes, so
    // the project opens and the object tree fills.
    EXPECT_TRUE(w.questions.contains("是否打开新工程?"));
    // A new project's folders are created under the app path.
    EXPECT_TRUE(std::filesystem::is_directory(w.dir / "apps" / "source" / "bin"));
    EXPECT_EQ(TAppGenerateSetups(w.data / projectGroupFile()).Count(), 1);

    QTreeWidget* tree = w.window->objectPage()->objectList();
    // Six top-level objects are expected from the moved demo database; the messages are shown if
    // the tree stayed empty.
    ASSERT_EQ(tree->topLevelItemCount(), 6) << w.messages.join("|").toStdString();
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Customer");
    EXPECT_EQ(w.window->pages()->currentWidget(), w.window->objectPage());
    EXPECT_TRUE(w.window->action(Command::CurPrjProp)->isEnabled());
}

// The first OK is refused with a message and the dialog stays open; the second OK brings page 1 to
// the front; Close then drops the edits, so the title and the saved group file are unchanged.
TEST(ProjectDialogs, TheProjectDialogRefusesAndCancelLeavesTheProjectAsItWas) {
    EmptyWorkbench w;
    w.dataSources.AddDBSetting("SalesDB", "Provider=SQLite;Data Source=x.db", TDatabaseType::SQLite);
    auto& project = w.projects.NewProject();
    project.SetAppPath((w.dir / "apps").string());
    project.SetConnName("SalesDB");
    w.projects.Open(project.FullAppName());
    w.window->updateCommandStates();
    // Bytes of the group file before the dialog, compared after it closes.
    const std::string before = test::readBytes(w.data / projectGroupFile());

    w.run(Command::CurPrjProp,
          {{"frmAppSetup", [&](QWidget* d) {
                auto* dialog = static_cast<ProjectSettingsDialog*>(d);
                EXPECT_EQ(dialog->windowTitle(), "MyApp0 属性");
                EXPECT_EQ(dialog->dataSourceList()->currentText(), "SalesDB");
                ModalScript::type(d, "edtAppTitle", "改过的标题");
                ModalScript::type(d, "edtPersistUnitName", "db_properties");  // same as the property unit
                // A direct click runs synchronously, so the refusal message and the still-visible
                // dialog can be checked within this step.
                dialog->findChild<QPushButton*>("btnOK")->click();
                EXPECT_EQ(w.messages.value(w.messages.size() - 1), "持久属性单元名称不能与持久单元名称相同.");
                EXPECT_TRUE(dialog->isVisible());
                ModalScript::type(d, "edtPersistUnitName", "DB_Classes");
                ModalScript::type(d, "edtBinFilePath", R"(..\bin)");
                dialog->findChild<QPushButton*>("btnOK")->click();
                EXPECT_EQ(dialog->pages()->currentIndex(), 1);  // the folder's page comes to front
                ModalScript::click(d, "btnClose");
            }}});
    EXPECT_EQ(project.AppTitle(), "我的应用程序0");
    EXPECT_EQ(test::readBytes(w.data / projectGroupFile()), before);
}

// The dialog is built directly, without a command or a script; the edits are read back through
// values().
TEST(ProjectDialogs, DirectoryTreeOfTheProjectDialog) {
    EmptyWorkbench w;
    w.dataSources.AddDBSetting("SalesDB", "Provider=SQLite;Data Source=x.db", TDatabaseType::SQLite);
    TAppGenerateSetup project(&w.projects);
    project.SetAppPath((w.dir / "apps").string());
    ProjectSettingsDialog dialog(project, w.dataSources, w.projects, w.services, false, w.window.get());
    QTreeWidget* tree = dialog.dirTree();
    // A new project's tree has five top-level directories, the first with two children.
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);

    auto menuItem = [&](const char* name) { return dialog.dirMenu()->findChild<QAction*>(name); };
    // Two additions are named NewDir0 and NewDir1 and land at top-level positions 5 and 6.
    menuItem("mniAddDir")->trigger();
    menuItem("mniAddDir")->trigger();
    EXPECT_EQ(tree->topLevelItem(6)->text(0), "NewDir1");

    // The source folder follows its directory's rename.
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->topLevelItem(0)->setText(0, "src");
    // processEvents lets any queued handling of the rename run before values() is read.
    QApplication::processEvents();
    EXPECT_EQ(dialog.values().SourceFilePath, R"(src\)");
    EXPECT_EQ(dialog.values().BinFilePath, R"(source\bin)");

    // A name taken on the same level of the tree is refused.
    tree->setCurrentItem(tree->topLevelItem(3));  // doc
    menuItem("mniAddSubDir")->trigger();
    QTreeWidgetItem* added = tree->currentItem();
    ASSERT_TRUE(added);
    added->setText(0, "BIN");
    QApplication::processEvents();
    // The refused name leaves the new sub-directory as NewDir0 under doc, as AppDirs shows.
    EXPECT_EQ(w.messages.value(w.messages.size() - 1), "目录名重复.");
    // Each directory is a path ending in a backslash, with a parent listed before its children.
    EXPECT_EQ(dialog.values().AppDirs,
              (std::vector<std::string>{R"(src\bin\)", R"(src\dcu\)", R"(common\)", R"(dat\)", R"(doc\NewDir0\)",
                                        R"(help\)", R"(NewDir0\)", R"(NewDir1\)"}));
}

// Stock is current and open, so deleting it is refused; renaming Sales to STOCK is refused because
// it differs from Stock only in case, and the text reverts; Sales is then opened.
TEST(ProjectDialogs, GroupManagerRenamesOpensAndRefusesToDeleteTheOpenProject) {
    EmptyWorkbench w;
    for (const char* name : {"Sales", "Stock"}) {
        auto& p = w.projects.NewProject();
        p.SetAppPath((w.dir / "apps").string());
        p.SetAppName(name);
    }
    w.projects.Open(w.projects.Items(1).FullAppName());  // Stock is first and open now
    w.run(Command::ProjectsMgr,
          {{"frmProjectMgr", [&](QWidget* d) {
                auto* dialog = static_cast<ProjectGroupDialog*>(d);
                QTreeWidget* list = dialog->list();
                ASSERT_EQ(list->topLevelItemCount(), 2);
                EXPECT_EQ(list->currentItem()->text(0), "Stock");
                // Actions triggered directly run at once, so each resulting message is checked
                // right after its action.
                dialog->command("actDelete")->trigger();
                EXPECT_EQ(w.messages.value(w.messages.size() - 1), "当前工程已打开,不能删除..");
                list->setCurrentItem(list->topLevelItem(1));
                dialog->command("actRename")->trigger();
                // Setting the text alone starts the rename check, with no separate commit step.
                list->topLevelItem(1)->setText(0, "STOCK");
                EXPECT_EQ(w.messages.value(w.messages.size() - 1), "不能重命名工程,已存在同名的工程.");
                EXPECT_EQ(list->topLevelItem(1)->text(0), "Sales");
                list->setCurrentItem(list->topLevelItem(1));
                dialog->command("actOpen")->trigger();
            }}});
    // After being opened, Sales is the first item of the group.
    EXPECT_EQ(w.projects.Items(0).AppName(), "Sales");
}

}  // namespace
}  // namespace wf::ui
