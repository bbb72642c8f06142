/*
 * Connects named QActions of the object list's popup to operations on the tree. The constructor
 * finds each action by object name, marks it with a "handled" property, connects it and adds it to
 * the tree so its shortcut fires. updatePopup() then enables or disables only the marked actions,
 * whenever the menu opens or the list's rows or current item change. The last clicked column is
 * kept for copyCell, and the hide state is kept for uncheckedHidden().
 */
#include "workbench/ui/object_list_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTreeWidget>

namespace wf::ui {

namespace {

constexpr int kCheckColumn = 0;

// Actions made by QMenu::addAction are children of the menu, so they can be found by object name.
QAction* item(QMenu* popup, const char* name) { return popup->findChild<QAction*>(QString::fromUtf8(name)); }

}  // namespace

// Parented to the tree, so this object is deleted together with the list.
ObjectListCommands::ObjectListCommands(QTreeWidget* tree, QMenu* popup) : QObject(tree), tree_(tree), popup_(popup) {
    const std::pair<const char*, void (ObjectListCommands::*)()> commands[] = {
        {"mniCheckAll", &ObjectListCommands::checkAll},
        {"mniInvertCheck", &ObjectListCommands::invertChecks},
        {"mniCheckCurrentTable", &ObjectListCommands::checkCurrentTable},
        {"mniCopy", &ObjectListCommands::copyCell},
        {"mniExpandAll", &ObjectListCommands::expandAll},
        {"mniCollapseAll", &ObjectListCommands::collapseAll},
    };
    for (const auto& [name, run] : commands) {
        QAction* a = item(popup_, name);
        // updatePopup changes the enabled state only of actions carrying this property; all others
        // keep whatever state their builder gave them.
        a->setProperty("handled", true);
        connect(a, &QAction::triggered, this, run);
        tree_->addAction(a);  // the shortcuts work while the list has the focus
    }
    // The hide and show pair need an argument, so they are marked here and connected through
    // lambdas instead of the table above.
    for (const char* name : {"mniHideUnchecked", "mniShowUnchecked"}) item(popup_, name)->setProperty("handled", true);
    connect(item(popup_, "mniHideUnchecked"), &QAction::triggered, this, [this] { setUncheckedHidden(true); });
    connect(item(popup_, "mniShowUnchecked"), &QAction::triggered, this, [this] { setUncheckedHidden(false); });
    // Only clicks update the column, so copyCell uses the last clicked column (0 until the first
    // click), even when the current item was reached by keyboard.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int column) { clickedColumn_ = column; });
    connect(popup_, &QMenu::aboutToShow, this, &ObjectListCommands::updatePopup);
    // The items' shortcuts (Ctrl+A) work from the start: their states follow the list, not only the popup.
    QAbstractItemModel* model = tree_->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ObjectListCommands::updatePopup);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ObjectListCommands::updatePopup);
    connect(model, &QAbstractItemModel::modelReset, this, &ObjectListCommands::updatePopup);
    connect(tree_, &QTreeWidget::currentItemChanged, this, &ObjectListCommands::updatePopup);
    // Runs once at construction: with an empty list, every handled action starts disabled.
    updatePopup();
}

template <typename F>
void ObjectListCommands::forEachNode(F f) {
    // The iterator visits every item depth-first, including fields under collapsed or hidden
    // tables.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) f(*it);
}

void ObjectListCommands::checkAll() {
    forEachNode([](QTreeWidgetItem* n) { n->setCheckState(kCheckColumn, Qt::Checked); });
}

void ObjectListCommands::invertChecks() {
    // Nodes with children take their state from them, so only the leaves are flipped.
    forEachNode([](QTreeWidgetItem* n) {
        // Tables are auto-tristate, so they recompute from their fields. Example: fields X ticked
        // and Y unticked become X unticked and Y ticked, and the table shows partially checked.
        if (n->childCount() > 0) return;
        n->setCheckState(kCheckColumn, n->checkState(kCheckColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
}

void ObjectListCommands::checkCurrentTable() {
    QTreeWidgetItem* n = tree_->currentItem();
    if (!n) return;
    while (n->parent()) n = n->parent();
    n->setCheckState(kCheckColumn, Qt::Checked);
}

void ObjectListCommands::copyCell() {
    QTreeWidgetItem* n = tree_->currentItem();
    if (n)
        QApplication::clipboard()->setText(n->text(clickedColumn_));
    else
        QApplication::clipboard()->clear();
}

void ObjectListCommands::expandAll() { tree_->expandAll(); }

void ObjectListCommands::collapseAll() { tree_->collapseAll(); }

void ObjectListCommands::setUncheckedHidden(bool hidden) {
    uncheckedHidden_ = hidden;
    // Only fully unchecked nodes hide, so partly checked tables stay visible. Hiding a table also
    // hides its fields, and passing false shows every node again.
    forEachNode([hidden](QTreeWidgetItem* n) { n->setHidden(hidden && n->checkState(kCheckColumn) == Qt::Unchecked); });
    // Exactly one of the pair is visible at a time, matching the current state.
    item(popup_, "mniHideUnchecked")->setVisible(!hidden);
    item(popup_, "mniShowUnchecked")->setVisible(hidden);
}

void ObjectListCommands::updatePopup() {
    const bool filled = tree_->topLevelItemCount() > 0;
    const bool focused = tree_->currentItem() != nullptr;
    for (QAction* a : popup_->actions()) {
        if (a->isSeparator() || !a->property("handled").toBool()) continue;
        // Copy needs a current item; every other handled action only needs a non-empty list.
        a->setEnabled(a->objectName() == QLatin1String("mniCopy") ? focused : filled);
    }
}

}  // namespace wf::ui
