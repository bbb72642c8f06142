/*
 * Exercises the main window with its binding over the demo data source and demo projects, covering
 * keyboard shortcuts, the modeless find window, check-all, a view whose table is gone, and the
 * table, view and schema choosers. ShownDemo builds the stores in a temporary data directory,
 * writes settings that stop the window opening anything by itself, and installs confirm and inform
 * hooks that record what they are given; confirm always answers yes. Each test opens a project by
 * emitting openProjectRequested with one of the demo project names, and ModalScript answers the
 * chooser dialogs in the order they appear.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <Qsci/qsciscintilla.h>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "dbaccess/db_access.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/gui/modal_script.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/find_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_chooser_dialog.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui {
namespace {

// The demo data directory with a shown window and its binding; the find window is the real one.
struct ShownDemo {
    // The stores are built from files under dir/"data", so dir must be declared before them.
    ShownDemo()
        : data(dir / "data"),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        addDemoDataSource(dataSources, data);
        // names holds the demo projects' full names, in the order open() indexes them.
        names = addDemoProjects(projects, data);
        // The window opens nothing by itself once shown: each test opens what it needs.
        test::writeBytes(data / iniFile(), "[Favroite]\r\nAutoOpenLast=0\r\nMainFormState=0\r\n");
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        WorkbenchBinding::Dialogs dialogs;
        // The comma expression records the question and then answers true.
        dialogs.confirm = [this](const QString& q) { return questions << q, true; };
        dialogs.inform = [this](const QString& m) { messages << m; };
        binding = new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
    }
    void open(int index = 0) { emit window->openProjectRequested(QString::fromStdString(names[static_cast<size_t>(index)])); }
    QTreeWidget* tree() const { return window->objectPage()->objectList(); }
    // Shows the window, active, with the keyboard focus in the object list.
    void show() {
        window->show();
        window->activateWindow();
        // Keyboard shortcuts reach the window only when it is active, so the test waits for that
        // first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        tree()->setFocus();
    }
    // Opens its own connection to DemoDB, so a test can change the database before a project reads
    // it.
    void execute(const std::string& sql) {
        auto connection = db::openConnection(dataSources.GetConnStrByName("DemoDB"));
        connection->execute(sql);
    }

    test::TempDir dir;
    std::filesystem::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    std::vector<std::string> names;
    QStringList questions, messages;
    std::unique_ptr<MainWindow> window;
    // A raw pointer the test does not own.
    WorkbenchBinding* binding = nullptr;
};

TEST(MainWindowEdges, ShortcutsWorkFromAFreshWindowAndFindIsModeless) {
    ShownDemo w;
    w.open();
    w.show();
    // Ctrl+F is sent to the object list of a window that has never opened the find window before.
    QTest::keyClick(w.tree(), Qt::Key_F, Qt::ControlModifier);
    FindWindow* find = w.binding->findWindow();
    ASSERT_NE(find, nullptr) << "Ctrl+F did nothing before the popup was ever opened";
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());

    find->textEdit()->setText("name");
    // The search for "name" matches items containing "Name", so case is ignored.
    find->findChild<QPushButton*>("btnFindNext")->click();
    ASSERT_TRUE(w.tree()->currentItem());
    EXPECT_TRUE(w.tree()->currentItem()->text(0).contains("Name")) << w.tree()->currentItem()->text(0).toStdString();
    // The window stays open while the user works on; F3 goes on from the hit.
    EXPECT_TRUE(find->isVisible());
    QTreeWidgetItem* first = w.tree()->currentItem();
    w.tree()->setFocus();
    // F3 moves on to a different hit that also contains "Name".
    QTest::keyClick(w.tree(), Qt::Key_F3);
    EXPECT_NE(w.tree()->currentItem(), first);
    EXPECT_TRUE(w.tree()->currentItem()->text(0).contains("Name")) << w.tree()->currentItem()->text(0).toStdString();
}

TEST(MainWindowEdges, CheckAllChecksTablesAndTheRereadItemIsListedOnce) {
    ShownDemo w;
    w.open();
    w.show();
    QTest::keyClick(w.tree(), Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < w.tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* table = w.tree()->topLevelItem(i);
        EXPECT_EQ(table->checkState(0), Qt::Checked) << table->text(0).toStdString();
        // Both the check state and the raw check-state role must read Checked.
        EXPECT_EQ(table->data(0, Qt::CheckStateRole).toInt(), Qt::Checked) << table->text(0).toStdString();
    }
    int rereads = 0;
    for (QAction* a : w.window->objectPage()->objectListMenu()->actions())
        if (a->text() == "重新读取当前表结构") ++rereads;
    // The reread action appears in the object list menu only once.
    EXPECT_EQ(rereads, 1);
}

TEST(MainWindowEdges, ABrokenViewIsMarkedAndTheProjectStillOpens) {
    ShownDemo w;
    // Dropping OrderItem leaves the OrderSummary view with nothing to read.
    w.execute("DROP TABLE OrderItem");
    w.open();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
    // The project still opens with all five objects listed; the broken view comes last at index 4.
    ASSERT_EQ(w.tree()->topLevelItemCount(), 5);
    QTreeWidgetItem* view = w.tree()->topLevelItem(4);
    EXPECT_EQ(view->text(0), "OrderSummary");
    // Column 2 marks the view as having no fields, and the tooltip and the result log name the
    // missing table.
    EXPECT_EQ(view->text(2), "视图(无字段)");
    EXPECT_TRUE(view->toolTip(0).contains("OrderItem")) << view->toolTip(0).toStdString();
    const QString log = w.window->resultPanel()->log()->text();
    EXPECT_TRUE(log.contains("OrderSummary 没有读到字段: ") && log.contains("OrderItem")) << log.toStdString();
    EXPECT_TRUE(w.window->action(Command::CloseProject)->isEnabled());
}

TEST(MainWindowEdges, TheOracleChooserReadsOnlyWhatTheUserChecks) {
    ShownDemo w;
    // The Replay provider answers from a recorded schema file instead of a live server.
    const std::string replay = "Provider=Replay;Data Source=" + test::fixture("replay/oracle_user_schema.replay").string();
    // AddDBSetting gives a negative index when it fails.
    ASSERT_GE(w.dataSources.AddDBSetting("Scott", replay, TDatabaseType::Oracle), 0);
    auto& project = w.projects.NewProject();
    project.SetAppPath((w.dir / "apps").string());
    project.SetConnName("Scott");
    // Installs the real chooser dialog so ModalScript can answer it.
    w.binding->controller().setObjectChooser(dialogObjectChooser(w.window.get()));
    QStringList captions;
    // The table chooser comes first: everything is unchecked, then 50 ms later, after the click
    // has returned, CUSTOMER alone is checked and the dialog accepted. The view chooser that
    // follows is accepted as offered.
    ModalScript script({{"frmObjectChooser",
                         [&](QWidget* d) {
                             captions << d->windowTitle();
                             auto* list = static_cast<ObjectChooserDialog*>(d)->list();
                             ModalScript::click(d, "btnCheckNone");
                             QTimer::singleShot(50, d, [list, d] {
                                 for (int i = 0; i < list->topLevelItemCount(); ++i)
                                     if (list->topLevelItem(i)->text(0) == "CUSTOMER")
                                         list->topLevelItem(i)->setCheckState(0, Qt::Checked);
                                 ModalScript::click(d, "btnOK");
                             });
                         }},
                        {"frmObjectChooser", [&](QWidget* d) {
                             captions << d->windowTitle();
                             ModalScript::click(d, "btnOK");
                         }}});
    emit w.window->openProjectRequested(QString::fromStdString(project.FullAppName()));
    EXPECT_TRUE(script.finished()) << script.waitingFor().toStdString();
    EXPECT_EQ(captions, (QStringList{"请选择要读取结构的表", "请选择要读取结构的视图"}));
    QStringList shown;
    for (int i = 0; i < w.tree()->topLevelItemCount(); ++i) shown << w.tree()->topLevelItem(i)->text(0);
    // Only the checked table and the view are listed.
    EXPECT_EQ(shown, (QStringList{"CUSTOMER", "V_CUSTOMER"})) << w.messages.join("|").toStdString();
}

// A schema is one of several: the list starts at the current one and a tick moves, never adds.
TEST(MainWindowEdges, TheSchemaChooserTakesOneSchema) {
    // Only public has its third field true, and it starts as the single checked entry.
    std::vector<ChoosableObject> schemas{{"archive", {}, false, true}, {"public", {}, true, true}, {"sales", {}, false, true}};
    ObjectChooserDialog dialog("请选择要读取结构的模式", schemas);
    // A single-choice list offers neither check-all nor check-none.
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnCheckAll"), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnCheckNone"), nullptr);
    EXPECT_EQ(dialog.choice().checked, (std::vector<bool>{false, true, false}));
    // Checking sales unchecks public, so exactly one schema stays checked.
    dialog.list()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.choice().checked, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace wf::ui
