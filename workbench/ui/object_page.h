#pragma once
// The object page: an inner main window whose toolbar is the object toolbar, whose centre is the
// object list and whose four dock sites hold the property, output and result panels.
#include <QMainWindow>

class QTreeWidget;
class QToolBar;
class QMenu;

namespace wf::ui {

class ObjectListCommands;

class ObjectPage : public QMainWindow {
    Q_OBJECT
public:
    explicit ObjectPage(QWidget* parent = nullptr);

    QToolBar* objectToolBar() const { return toolBar_; }
    QTreeWidget* objectList() const { return tree_; }
    QMenu* objectListMenu() const { return popup_; }
    ObjectListCommands* objectListCommands() const { return commands_; }

private:
    void buildPopup();

    QToolBar* toolBar_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QMenu* popup_ = nullptr;
    ObjectListCommands* commands_ = nullptr;
};

}  // namespace wf::ui
