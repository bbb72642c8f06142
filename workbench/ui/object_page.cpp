/*
 * Builds the object page as a main window embedded as a plain widget: a fixed toolbar at the top
 * and a four-column, sortable object tree in the centre. The tree's context popup is built from a
 * table of items, and ObjectListCommands then takes over the items it handles, finding them by
 * object name. Because of that, the popup must be complete before the commands object is created.
 */
#include "workbench/ui/object_page.h"

#include "workbench/ui/object_list_commands.h"

#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QTreeWidget>

namespace wf::ui {

namespace {

constexpr int kRowHeight = 21;

// Every row of the object list is 21 pixels high, whatever the font says.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The font's height is ignored so every row is exactly kRowHeight. With uniform row heights
    // on, the view can size all rows from a single hint.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(kRowHeight);
        return s;
    }
};

struct PopupItem {
    const char* objectName;
    const char* caption;
    QKeySequence shortcut;
    bool checkable;
};

}  // namespace

ObjectPage::ObjectPage(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("objectPage"));
    // The Qt::Widget flag lets this main window sit inside another widget instead of opening as a
    // top-level window, while keeping its toolbar and dock areas.
    setWindowFlags(Qt::Widget);
    setDockNestingEnabled(true);

    toolBar_ = new QToolBar(QStringLiteral("对象工具栏"), this);
    toolBar_->setObjectName(QStringLiteral("tbObjects"));
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tvObjects"));
    tree_->setColumnCount(4);
    tree_->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("业务名称"), QStringLiteral("类型"),
                            QStringLiteral("继承")});
    QHeaderView* header = tree_->header();
    header->setMinimumSectionSize(50);
    const int widths[] = {200, 200, 100, 100};
    for (int c = 0; c < 4; ++c) tree_->setColumnWidth(c, widths[c]);
    header->setSectionsClickable(true);
    tree_->setSortingEnabled(true);
    // Column -1 turns sorting on without sorting by any column, so rows stay in insertion order.
    tree_->sortByColumn(-1, Qt::AscendingOrder);  // keep schema order until a header is clicked
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new FixedRowDelegate(tree_));
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(9);
    tree_->setFont(f);
    // Needed for customContextMenuRequested to fire; the handler is connected in buildPopup.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(tree_);

    buildPopup();
}

void ObjectPage::buildPopup() {
    // An entry with a null objectName is a separator. Only mniClickEditBizName is checkable.
    const PopupItem items[] = {
        {"mniCheckAll", "全选(&A)", QKeySequence(Qt::CTRL | Qt::Key_A), false},
        {"mniInvertCheck", "反选(&T)", {}, false},
        {"mniCheckCurrentTable", "选当前表", {}, false},
        {nullptr, nullptr, {}, false},
        {"mniCopy", "复制(&C)", {}, false},
        {"mniFind", "查找(&F)...", QKeySequence(Qt::CTRL | Qt::Key_F), false},
        {"mniFindNext", "查找下一个(&N)", QKeySequence(Qt::Key_F3), false},
        {nullptr, nullptr, {}, false},
        {"mniExpandAll", "展开所有分枝(&P)", {}, false},
        {"mniCollapseAll", "折叠所有分枝", {}, false},
        {"mniHideUnchecked", "隐藏未选中项(&H)", {}, false},
        {"mniShowUnchecked", "显示未选中项(&S)", {}, false},
        {nullptr, nullptr, {}, false},
        {"mniClickEditBizName", "单击编辑业务名称(&E)", {}, true},
        {"mniClearBizName", "清除业务名称(&R)", {}, false},
    };
    // Parented to the tree, so the menu is deleted with it.
    popup_ = new QMenu(tree_);
    popup_->setObjectName(QStringLiteral("pmObjects"));
    for (const PopupItem& it : items) {
        if (!it.objectName) {
            popup_->addSeparator();
            continue;
        }
        QAction* a = popup_->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromUtf8(it.objectName));
        a->setShortcut(it.shortcut);
        a->setCheckable(it.checkable);
        // The object list fills in later; until a handler takes an item it stays disabled.
        a->setEnabled(false);
    }
    // Starts in the not-hidden state, where only the hide item shows; setUncheckedHidden swaps the
    // two.
    popup_->findChild<QAction*>(QStringLiteral("mniShowUnchecked"))->setVisible(false);
    // This must come after the loop, because the constructor looks up each action by name.
    commands_ = new ObjectListCommands(tree_, popup_);
    // The position arrives in viewport coordinates and is mapped to screen coordinates for
    // popup().
    connect(tree_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup_->popup(tree_->viewport()->mapToGlobal(pos)); });
}

}  // namespace wf::ui
