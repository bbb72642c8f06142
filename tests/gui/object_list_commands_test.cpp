/*
 * Tests the object list's check, hide, copy and popup commands against a small tree built by hand
 * on an ObjectPage. The ObjectList fixture fills the page's own tree widget with two tables and
 * their fields, then fetches the page's command object, so each test acts through the commands and
 * reads the results back from the same items and popup actions. Items are found by position, table
 * index then field index, so the tests rely on the order in which the fixture inserts them.
 */
#include "workbench/ui/object_list_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "workbench/ui/object_page.h"

namespace wf::ui {
namespace {

// Two tables, Customer (Id, Name) and Orders (Id), all unchecked.
struct ObjectList {
    ObjectList() {
        tree = page.objectList();
        for (const auto& [table, fields] : {std::pair{"Customer", QStringList{"Id", "Name"}},
                                            std::pair{"Orders", QStringList{"Id"}}}) {
            // The columns are name, a second caption and a kind; the copy test reads the second
            // column, so the text it expects, "Name业务", is built here.
            auto* t = new QTreeWidgetItem(tree, QStringList{table, QString(table) + "业务", "表"});
            // ItemIsAutoTristate lets Qt derive a table's state from its children: one checked
            // field of two gives PartiallyChecked, as the first test expects.
            t->setFlags(t->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            t->setCheckState(0, Qt::Unchecked);
            for (const QString& f : fields) {
                auto* n = new QTreeWidgetItem(t, QStringList{f, f + "业务", "int"});
                n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
                n->setCheckState(0, Qt::Unchecked);
            }
        }
        commands = page.objectListCommands();
    }
    // Lookups by position: table(1) is Orders and field(0, 1) is Customer's Name, as long as the
    // tree is neither sorted nor cleared.
    QTreeWidgetItem* table(int i) const { return tree->topLevelItem(i); }
    QTreeWidgetItem* field(int t, int f) const { return tree->topLevelItem(t)->child(f); }
    // Popup actions are found by object name among the menu's children; findChild returns nullptr
    // for a name it does not find.
    QAction* popupItem(const char* name) const {
        return page.objectListMenu()->findChild<QAction*>(QString::fromUtf8(name));
    }

    ObjectPage page;
    QTreeWidget* tree = nullptr;
    ObjectListCommands* commands = nullptr;
};

// Trace: checking Name makes Customer partly checked; inverting flips each field (Id on, Name off)
// and checks Orders' lone Id; checkAll sets every item; inverting again clears all, and then only
// the current field's table, Orders, gets checked.
TEST(ObjectListCommands, ChecksFollowCheckAllInvertAndCurrentTable) {
    ObjectList ol;
    ol.field(0, 1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(ol.table(0)->checkState(0), Qt::PartiallyChecked);

    ol.commands->invertChecks();
    EXPECT_EQ(ol.field(0, 0)->checkState(0), Qt::Checked);
    EXPECT_EQ(ol.field(0, 1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(ol.table(1)->checkState(0), Qt::Checked);  // follows its only field

    ol.commands->checkAll();
    // The iterator visits tables and fields alike, so every level is checked.
    for (QTreeWidgetItemIterator it(ol.tree); *it; ++it) EXPECT_EQ((*it)->checkState(0), Qt::Checked);

    ol.commands->invertChecks();
    ol.tree->setCurrentItem(ol.field(1, 0));  // a field: its table is meant
    ol.commands->checkCurrentTable();
    EXPECT_EQ(ol.table(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(ol.table(0)->checkState(0), Qt::Unchecked);
}

// With only Customer.Id checked, hiding keeps the partly checked Customer and its Id, hides Name
// and the wholly unchecked Orders, and swaps which popup item is visible.
TEST(ObjectListCommands, HidingUncheckedSwapsThePopupItems) {
    ObjectList ol;
    ol.field(0, 0)->setCheckState(0, Qt::Checked);
    ol.commands->setUncheckedHidden(true);
    EXPECT_FALSE(ol.table(0)->isHidden());  // partly checked
    EXPECT_FALSE(ol.field(0, 0)->isHidden());
    EXPECT_TRUE(ol.field(0, 1)->isHidden());
    EXPECT_TRUE(ol.table(1)->isHidden());
    EXPECT_FALSE(ol.popupItem("mniHideUnchecked")->isVisible());
    EXPECT_TRUE(ol.popupItem("mniShowUnchecked")->isVisible());
    ol.commands->setUncheckedHidden(false);
    EXPECT_FALSE(ol.table(1)->isHidden());
    EXPECT_TRUE(ol.popupItem("mniHideUnchecked")->isVisible());
}

// The click records column 1; the copy then reads that column from the current item, Name, not
// from the clicked Customer. With no current item the clipboard ends up empty instead of keeping
// the previous text.
TEST(ObjectListCommands, CopyTakesTheLastClickedColumnAndClearsWithoutAFocusedNode) {
    ObjectList ol;
    emit ol.tree->itemClicked(ol.table(0), 1);
    ol.tree->setCurrentItem(ol.field(0, 1));
    ol.commands->copyCell();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Name业务");
    ol.tree->setCurrentItem(nullptr);
    ol.commands->copyCell();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// The test calls updatePopup after each change to the tree or the current item, before it reads
// the enabled states.
TEST(ObjectListCommands, PopupItemsNeedAFilledListAndCopyAFocusedNode) {
    ObjectList ol;
    ol.tree->setCurrentItem(nullptr);
    ol.commands->updatePopup();
    EXPECT_TRUE(ol.popupItem("mniCheckAll")->isEnabled());
    EXPECT_FALSE(ol.popupItem("mniCopy")->isEnabled());
    EXPECT_FALSE(ol.popupItem("mniFind")->isEnabled());  // carried out by a later feature

    ol.tree->setCurrentItem(ol.table(0));
    ol.commands->updatePopup();
    EXPECT_TRUE(ol.popupItem("mniCopy")->isEnabled());

    ol.tree->clear();
    ol.commands->updatePopup();
    EXPECT_FALSE(ol.popupItem("mniCheckAll")->isEnabled());
    EXPECT_FALSE(ol.popupItem("mniExpandAll")->isEnabled());
}

}  // namespace
}  // namespace wf::ui
