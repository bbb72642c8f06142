/*
 * Shows the project group as a sortable four-column list and routes every command to a
 * ProjectGroupManager, which makes the change; whenever the manager reports one, fill rebuilds the
 * list from its rows and reselects the affected row. Each item stores its group index under
 * kRowRole, so a command finds the right group row however the view is sorted. One table of
 * commands feeds the popup and the toolbar, and Delete also has a widget shortcut. Renaming uses
 * the tree's in-place editor and finishes in nameEdited; opening closes the dialog with accept and
 * then passes the full name to the caller's callback.
 */
#include "workbench/ui/project_group_dialog.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "project/app_generate_setups.h"
#include "workbench/ui/project_settings_dialog.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

constexpr int kRowRole = Qt::UserRole;  // the row's position in the group, whatever the sorting

// One command: the action's object name, its popup caption, its shorter toolbar caption, a tooltip
// (empty falls back to the toolbar caption) and the dialog method it runs.
struct CommandEntry {
    const char* objectName;
    const char* caption;
    const char* toolCaption;
    const char* hint;
    void (ProjectGroupDialog::*run)();
};

// The order here is the order in the popup and on the toolbar; command() and updateStates look
// actions up by these object names.
const CommandEntry kCommands[] = {
    {"actAdd", "添加(&N)", "添加", "添加新工程", &ProjectGroupDialog::addProject},
    {"actEdit", "修改(&E)", "修改", "修改工程属性", &ProjectGroupDialog::changeProject},
    {"actDelete", "删除(&D)", "删除", "删除工程", &ProjectGroupDialog::deleteProject},
    {"actRename", "重命名(&R)", "重命名", "", &ProjectGroupDialog::renameProject},
    {"actOpen", "打开(&O)", "打开", "打开选中的工程", &ProjectGroupDialog::openProject},
};

}  // namespace

ProjectGroupDialog::ProjectGroupDialog(TAppGenerateSetups& projects, TDBSetting& dataSources,
                                       const DialogServices& services,
                                       std::function<void(const std::string&)> openProject, QWidget* parent)
    : BaseDialog(parent),
      projects_(projects),
      dataSources_(dataSources),
      services_(services),
      openProject_(std::move(openProject)),
      prompt_(services, this),
      model_(projects, prompt_, [this](TAppGenerateSetup& project, bool isNew) {
          ProjectSettingsDialog dialog(project, dataSources_, projects_, services_, !isNew, this);
          return dialog.exec() == QDialog::Accepted;
      }) {
    setObjectName(QStringLiteral("frmProjectMgr"));
    setWindowTitle(QStringLiteral("工程组管理"));
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(clientArea());
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    list_ = new QTreeWidget(clientArea());
    list_->setObjectName(QStringLiteral("lvProjects"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("工程名称"), QStringLiteral("工程路径"), QStringLiteral("数据源名称"),
                            QStringLiteral("工程标题")});
    const int widths[] = {140, 280, 100, 150};
    for (int c = 0; c < 4; ++c) list_->setColumnWidth(c, widths[c]);
    list_->setSortingEnabled(true);
    // No sort column at first, so the rows keep the group order that fill adds them in until the
    // user clicks a header.
    list_->sortByColumn(-1, Qt::AscendingOrder);
    // No edit triggers: the in-place editor opens only through renameProject, which sets editing_
    // first.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(bar);
    layout->addWidget(list_, 1);

    for (const CommandEntry& entry : kCommands) {
        auto* action = new QAction(QString::fromUtf8(entry.caption), this);
        action->setObjectName(QString::fromUtf8(entry.objectName));
        // Rename has an empty hint, so its tooltip is its toolbar caption.
        action->setToolTip(QString::fromUtf8(*entry.hint ? entry.hint : entry.toolCaption));
        connect(action, &QAction::triggered, this, entry.run);
        list_->addAction(action);
        // The toolbar gets its own action that triggers the command's action, carrying the same
        // tooltip.
        bar->addAction(QString::fromUtf8(entry.toolCaption), action, &QAction::trigger)->setToolTip(action->toolTip());
    }
    auto* close = new QAction(QStringLiteral("关闭(&C)"), this);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    list_->addAction(close);
    auto* saveAsAction = new QAction(QStringLiteral("另存为..."), this);
    saveAsAction->setObjectName(QStringLiteral("actSaveAs"));
    saveAsAction->setToolTip(QStringLiteral("工程组文件另存为..."));
    connect(saveAsAction, &QAction::triggered, this, &ProjectGroupDialog::saveAs);
    QPushButton* saveAsButton = addButton(QStringLiteral("另存为..."), "btnSaveAs");
    connect(saveAsButton, &QPushButton::clicked, saveAsAction, &QAction::trigger);
    connect(addButton(QStringLiteral("关闭(&C)"), "btnClose"), &QPushButton::clicked, this, &QDialog::reject);

    // Delete works only while the list itself has focus, and is ignored while a rename is pending.
    auto* del = new QAction(this);
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetShortcut);
    connect(del, &QAction::triggered, this, [this] {
        if (editing_ < 0) deleteProject();
    });
    list_->addAction(del);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &ProjectGroupDialog::updateStates);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &ProjectGroupDialog::changeProject);
    connect(list_, &QTreeWidget::itemChanged, this, &ProjectGroupDialog::nameEdited);

    // Row 0 is selected when the group has any project.
    fill(0);
    list_->setFocus();
    resize(720, 360);
}

QAction* ProjectGroupDialog::command(const char* objectName) const {
    return findChild<QAction*>(QString::fromUtf8(objectName));
}

void ProjectGroupDialog::fill(int select) {
    // Creating items raises itemChanged; filling_ makes nameEdited ignore those.
    filling_ = true;
    list_->clear();
    const auto rows = model_.rows();
    QTreeWidgetItem* selected = nullptr;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ProjectRow& row = rows[static_cast<size_t>(i)];
        auto* item = new QTreeWidgetItem(list_, {qs(row.name), qs(row.path), qs(row.connName), qs(row.title)});
        // The group index, read back by selectedRow and renameProject.
        item->setData(0, kRowRole, i);
        // Needed for editItem to open an editor on the name column.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (i == select) selected = item;
    }
    filling_ = false;
    // When select matches no row, for example -1, nothing is made current and updateStates
    // disables the row commands.
    if (selected) list_->setCurrentItem(selected);
    updateStates();
}

int ProjectGroupDialog::selectedRow() const {
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    // Only the first selected item counts; -1 means nothing is selected.
    return items.isEmpty() ? -1 : items.first()->data(0, kRowRole).toInt();
}

void ProjectGroupDialog::updateStates() {
    const bool selected = selectedRow() >= 0;
    // Each name here is set on an action in the constructor, so every lookup finds one.
    for (const char* name : {"actEdit", "actDelete", "actRename", "actOpen"}) command(name)->setEnabled(selected);
    const bool rows = list_->topLevelItemCount() > 0;
    command("actSaveAs")->setEnabled(rows);
    // Save As needs at least one project in the list.
    findChild<QPushButton*>(QStringLiteral("btnSaveAs"))->setEnabled(rows);
}

void ProjectGroupDialog::addProject() {
    // A negative result means nothing was added and the list is left as it is.
    const int row = model_.add();
    if (row >= 0) fill(row);
}

void ProjectGroupDialog::changeProject() {
    const int row = selectedRow();
    if (row >= 0 && model_.change(row)) fill(row);
}

void ProjectGroupDialog::deleteProject() {
    const int row = selectedRow();
    if (row < 0) return;
    // remove returns the row to select next, or -2 when nothing was removed; -2 skips the rebuild,
    // while other values, including -1, rebuild it.
    const int next = model_.remove(row);
    if (next != -2) fill(next);
}

void ProjectGroupDialog::renameProject() {
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) return;
    // Set before the editor opens, because nameEdited acts only while editing_ holds a row.
    editing_ = items.first()->data(0, kRowRole).toInt();
    list_->editItem(items.first(), 0);
}

void ProjectGroupDialog::nameEdited(QTreeWidgetItem* item, int column) {
    // Ignores changes made by fill, changes to other columns, and edits that renameProject did not
    // start.
    if (filling_ || column != 0 || editing_ < 0) return;
    const int row = editing_;
    // Cleared before the manager and fill run, so the itemChanged signals they raise are not taken
    // as another rename.
    editing_ = -1;
    model_.rename(row, item->text(0).toStdString());
    // Rebuilt so the list shows the name the manager actually kept.
    fill(row);
}

void ProjectGroupDialog::openProject() {
    const int row = selectedRow();
    if (row < 0) return;
    // Read while the dialog and manager are still in use, before accept closes the dialog.
    const std::string fullName = model_.fullNameOf(row);
    accept();
    // The callback runs after accept, so the caller acts on a dialog that is already closing.
    openProject_(fullName);
}

void ProjectGroupDialog::saveAs() {
    const QString file = services_.saveFile(this, QStringLiteral("工程组文件另存为: "),
                                            QStringLiteral("工程组文件(*.prjs);;所有文件(*)"), QStringLiteral("prjs"));
    // An empty name means the user cancelled the file dialog.
    if (!file.isEmpty()) model_.saveAs(file.toStdString());
}

}  // namespace wf::ui
