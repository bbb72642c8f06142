/*
 * Tests WorkbenchBinding, which ties the main window to the project group, the data sources and
 * the property store. The DemoWindow fixture builds the demo data in a temporary directory and
 * replaces the dialogs with lambdas that record questions and messages, so no modal dialog blocks
 * a test. Each test opens the first demo project through the window's openProjectRequested signal.
 * It then checks the object tree, the status counts, the menus and commands, and that edits made
 * in the tree reach the reader and survive a reread.
 */
#include "workbench/ui/workbench_binding.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"

namespace wf::ui {
namespace {

// The demo data directory with the window and the binding over it.
struct DemoWindow {
    // Members are built in declaration order, and dir comes first, so the data path can be derived
    // from it in the initializer list.
    DemoWindow()
        : data(dir / "data"),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        addDemoDataSource(dataSources, data);
        // The names of the demo projects are kept so that tests can open one by name.
        names = addDemoProjects(projects, data);
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        WorkbenchBinding::Dialogs dialogs;
        // Each question is recorded and answered yes, so any confirmation goes ahead.
        dialogs.confirm = [this](const QString& q) {
            questions << q;
            return true;
        };
        dialogs.inform = [this](const QString& m) { messages << m; };
        // The binding comes last, as it needs the window and every store built above.
        binding = new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
    }
    QTreeWidget* tree() const { return window->objectPage()->objectList(); }
    // The count label is found by its object name, since the window offers no accessor for it.
    QString countText() const { return window->findChild<QLabel*>(QStringLiteral("stCount"))->text(); }

    test::TempDir dir;
    std::filesystem::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    std::vector<std::string> names;
    QStringList questions, messages;
    // window is declared after the stores, so it, and the binding it owns, is destroyed before
    // them.
    std::unique_ptr<MainWindow> window;
    WorkbenchBinding* binding = nullptr;  // owned by the window
};

TEST(WorkbenchBinding, OpeningTheDemoFillsTheTreeAndCheckAllChecksEveryRow) {
    DemoWindow w;
    // The signal is emitted as the window's own open command would emit it.
    emit w.window->openProjectRequested(QString::fromStdString(w.names[0]));
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();

    QTreeWidget* tree = w.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    QStringList tables;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tables << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(tables, (QStringList{"Category", "Customer", "Product", "Orders", "OrderItem", "OrderSummary"}));
    QTreeWidgetItem* customer = tree->topLevelItem(1);
    ASSERT_EQ(customer->childCount(), 9);
    EXPECT_EQ(customer->child(0)->text(0), "CustomerId");
    EXPECT_EQ(customer->child(0)->text(2), "INTEGER");
    EXPECT_EQ(customer->text(2), "表");
    EXPECT_EQ(tree->topLevelItem(5)->text(2), "视图");
    EXPECT_FALSE(customer->icon(0).isNull());
    EXPECT_EQ(w.window->pages()->currentWidget(), w.window->objectPage());
    EXPECT_TRUE(w.window->windowTitle().startsWith("Wrenforge2.3(Build 2012.06.17) - [DemoDB，"));
    // Right after opening, the current-table count is 3; focusing Customer below raises it to its
    // 9 fields.
    EXPECT_EQ(w.countText(), "表(视图): 6  字段: 35  当前表(视图)字段: 3");

    // Focusing a table in the tree shows its counts; the output menus are there.
    tree->setCurrentItem(customer);
    EXPECT_EQ(w.countText(), "表(视图): 6  字段: 35  当前表(视图)字段: 9");
    EXPECT_TRUE(w.window->outputMenu()->menuAction()->isVisible());
    EXPECT_TRUE(w.window->action(Command::CloseProject)->isEnabled());

    QMenu* popup = w.window->objectPage()->objectListMenu();
    // The popup is announced as about to show before its check-all item runs, as happens when the
    // user opens it.
    emit popup->aboutToShow();
    popup->findChild<QAction*>("mniCheckAll")->trigger();
    // The iterator visits field rows as well as table rows, so every level must be checked.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) EXPECT_EQ((*it)->checkState(0), Qt::Checked) << (*it)->text(0).toStdString();

    // Closing empties the tree and hides the output menu again.
    w.window->action(Command::CloseProject)->trigger();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(w.window->outputMenu()->menuAction()->isVisible());
    EXPECT_FALSE(w.window->action(Command::CloseProject)->isEnabled());
}

TEST(WorkbenchBinding, BusinessNameEditedInTheTreeIsStoredAndRereadKeepsChecks) {
    DemoWindow w;
    emit w.window->openProjectRequested(QString::fromStdString(w.names[0]));
    QTreeWidget* tree = w.tree();
    QTreeWidgetItem* customer = tree->topLevelItem(1);
    // Column 1 holds the business name; changing the item text alone writes it into the reader.
    customer->child(4)->setText(1, QStringLiteral("电话"));
    EXPECT_EQ(w.binding->controller().reader()->FindField("Customer", "Phone")->BizName(), "电话");

    customer->setCheckState(0, Qt::Checked);
    customer->setExpanded(true);
    tree->setCurrentItem(customer->child(2));
    // Rereading rebuilds the tree items, so Customer is fetched again; its check state, expansion
    // and edited name carry over.
    w.window->action(Command::RereadTable)->trigger();
    customer = tree->topLevelItem(1);
    ASSERT_EQ(customer->childCount(), 9);
    EXPECT_EQ(customer->checkState(0), Qt::Checked);
    EXPECT_TRUE(customer->isExpanded());
    EXPECT_EQ(customer->child(4)->text(1), QStringLiteral("电话"));
}

}  // namespace
}  // namespace wf::ui
