#pragma once
// The object list's own popup commands: check all, invert, check the current table, copy a cell,
// expand and collapse all, hide and show unchecked nodes. Tables are top-level nodes, fields
// their children; the check box sits in the name column.
#include <QObject>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace wf::ui {

class ObjectListCommands : public QObject {
    Q_OBJECT
public:
    // Fills the matching items of the object list's popup and enables them when it opens.
    ObjectListCommands(QTreeWidget* tree, QMenu* popup);

    void checkAll();
    void invertChecks();
    void checkCurrentTable();
    void copyCell();  // the current node's text in the last clicked column; none clears the clipboard
    void expandAll();
    void collapseAll();
    void setUncheckedHidden(bool hidden);
    bool uncheckedHidden() const { return uncheckedHidden_; }

    // Enables the popup items for the list as it is now.
    void updatePopup();

private:
    template <typename F>
    void forEachNode(F f);

    QTreeWidget* tree_;
    QMenu* popup_;
    int clickedColumn_ = 0;
    bool uncheckedHidden_ = false;
};

}  // namespace wf::ui
