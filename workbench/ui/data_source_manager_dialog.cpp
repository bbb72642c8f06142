/*
 * Lists the configured data sources and runs commands on them; the model makes the changes and
 * this dialog only rebuilds the list. Each entry in kCommands becomes a QAction that is looked up
 * later by its object name. These actions appear in the list's context menu and on the toolbar,
 * except save-as, which sits on a bottom button. After each successful model change, fill()
 * rebuilds the list and reselects a name, and updateStates() then enables the commands that need a
 * selection. Renaming happens in place: editing_ remembers the old name until the edited item
 * comes back through itemChanged.
 */
#include "workbench/ui/data_source_manager_dialog.h"

#include <QAction>
#include <algorithm>
#include <string_view>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "project/db_setting.h"
#include "workbench/ui/connection_string_dialog.h"
#include "workbench/ui/db_kind_dialog.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// One command: the object name of its action, its caption, its tooltip and status tip, and the
// member function run when it is triggered.
struct CommandEntry {
    const char* objectName;
    const char* caption;
    const char* hint;
    void (DataSourceManagerDialog::*run)();
};

const CommandEntry kCommands[] = {
    {"actAdd", "添加", "添加数据源", &DataSourceManagerDialog::addDataSource},
    {"actEdit", "修改", "修改数据源连接串", &DataSourceManagerDialog::changeConnStr},
    {"actDelete", "删除", "删除数据源", &DataSourceManagerDialog::removeDataSource},
    {"actRename", "重命名", "重命名数据源", &DataSourceManagerDialog::renameDataSource},
    {"actChangeType", "修改类型", "修改数据源类型", &DataSourceManagerDialog::changeKind},
    {"actTest", "测试", "测试数据源连接", &DataSourceManagerDialog::testDataSource},
    {"actSaveAs", "另存为...", "数据源设置另存为...", &DataSourceManagerDialog::saveAs},
};

}  // namespace

DataSourceManagerDialog::DataSourceManagerDialog(TDBSetting& settings, TAppGenerateSetups& projects,
                                                 const DialogServices& services, bool choosing, QWidget* parent)
    : BaseDialog(parent), services_(services), prompt_(services, this), model_(settings, projects, prompt_) {
    setObjectName(QStringLiteral("frmDataSourceMgr"));
    setWindowTitle(QStringLiteral("数据源管理"));
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(clientArea());
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    list_ = new QTreeWidget(clientArea());
    list_->setObjectName(QStringLiteral("lvDataSource"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("数据源名称"), QStringLiteral("数据库类型"), QStringLiteral("连接字符串")});
    list_->setColumnWidth(0, 140);
    list_->setColumnWidth(1, 90);
    list_->setColumnWidth(2, 500);
    list_->setSortingEnabled(true);
    list_->sortByColumn(-1, Qt::AscendingOrder);  // file order until a header is clicked
    // There is no edit trigger, so a name becomes editable only through the rename command's
    // editItem.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(bar);
    layout->addWidget(list_, 1);

    for (const CommandEntry& entry : kCommands) {
        auto* action = new QAction(QString::fromUtf8(entry.caption), this);
        action->setObjectName(QString::fromUtf8(entry.objectName));
        action->setToolTip(QString::fromUtf8(entry.hint));
        action->setStatusTip(QString::fromUtf8(entry.hint));
        connect(action, &QAction::triggered, this, entry.run);
        // Save-as is left out of the context menu and the toolbar; the bottom button triggers its
        // action.
        if (std::string_view(entry.objectName) == "actSaveAs") continue;  // a bottom button
        list_->addAction(action);
        QAction* onBar = action;
        // A second action carries the toolbar caption, forwards its clicks to the real action and
        // follows its enabled state. This way updateStates, which only touches the real action,
        // also governs the toolbar button.
        if (std::string_view(entry.objectName) == "actTest") {
            // The toolbar's button reads "测试连接".
            onBar = new QAction(QStringLiteral("测试连接"), this);
            onBar->setToolTip(action->toolTip());
            connect(onBar, &QAction::triggered, action, &QAction::trigger);
            connect(action, &QAction::enabledChanged, onBar, &QAction::setEnabled);
        }
        bar->addAction(onBar);
    }
    auto* close = new QAction(QStringLiteral("关闭(&C)"), this);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    list_->addAction(close);

    if (choosing) {
        QPushButton* choose = addButton(QStringLiteral("选择"), "btnSelect");
        choose->setDefault(true);
        // The choice is kept in chosen_, and the dialog is accepted only when a row is selected.
        connect(choose, &QPushButton::clicked, this, [this] {
            chosen_ = selectedName();
            if (!chosen_.empty()) accept();
        });
    }
    QPushButton* saveAsButton = addButton(QStringLiteral("另存为..."), "btnSaveAs");
    connect(saveAsButton, &QPushButton::clicked, command("actSaveAs"), &QAction::trigger);
    connect(addButton(QStringLiteral("关闭(&C)"), "btnClose"), &QPushButton::clicked, this, &QDialog::reject);

    connect(list_, &QTreeWidget::itemSelectionChanged, this, &DataSourceManagerDialog::updateStates);
    // A double-click edits the connection string, but only when the edit command is enabled.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (command("actEdit")->isEnabled()) changeConnStr();
    });
    connect(list_, &QTreeWidget::itemChanged, this, &DataSourceManagerDialog::nameEdited);
    auto* del = new QAction(this);
    del->setShortcut(QKeySequence::Delete);
    // Fires only when the list has focus, and never while a rename is pending, so the Delete key
    // cannot remove a source during an in-place edit.
    del->setShortcutContext(Qt::WidgetShortcut);
    connect(del, &QAction::triggered, this, [this] {
        if (editing_.empty() && !selectedName().empty()) removeDataSource();
    });
    list_->addAction(del);

    model_.reload();
    fill();
    resize(760, 360);
}

DataSourceManagerDialog::~DataSourceManagerDialog() = default;

// Looks the action up by object name among the dialog's children. The names in kCommands are all
// distinct, and an unknown name yields nullptr.
QAction* DataSourceManagerDialog::command(const char* objectName) const {
    return findChild<QAction*>(QString::fromUtf8(objectName));
}

void DataSourceManagerDialog::fill(const std::string& select) {
    // Keeps nameEdited from taking item changes raised during the rebuild as a rename.
    filling_ = true;
    list_->clear();
    const auto rows = model_.rows();
    for (const DataSourceRow& row : rows) {
        auto* item = new QTreeWidgetItem(list_, {qs(row.name), qs(row.kind), qs(row.connStr)});
        item->setIcon(0, databaseKindIcon(StrToDBType(row.kind)));
        // Items must be editable for editItem to work, even though no trigger starts editing.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    filling_ = false;
    // Reselects the given name if one is given, otherwise the first row.
    if (!select.empty())
        selectByName(select);
    else if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    updateStates();
}

void DataSourceManagerDialog::selectByName(const std::string& name) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        // Names are compared without case, and the first match wins. No match leaves the selection
        // empty after the refill.
        if (item->text(0).compare(qs(name), Qt::CaseInsensitive) == 0) {
            list_->setCurrentItem(item);
            return;
        }
    }
}

std::string DataSourceManagerDialog::selectedName() const {
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    return items.isEmpty() ? std::string() : items.first()->text(0).toStdString();
}

void DataSourceManagerDialog::updateStates() {
    const bool selected = !selectedName().empty();
    for (const char* name : {"actEdit", "actDelete", "actRename", "actChangeType", "actTest"})
        command(name)->setEnabled(selected);
    if (auto* choose = findChild<QPushButton*>(QStringLiteral("btnSelect"))) choose->setEnabled(selected);
    command("actSaveAs")->setEnabled(list_->topLevelItemCount() > 0);
    findChild<QPushButton*>(QStringLiteral("btnSaveAs"))->setEnabled(list_->topLevelItemCount() > 0);
}

void DataSourceManagerDialog::addDataSource() {
    // The editor asks for the fields of one kind, so the kind is chosen first.
    DbKindDialog kinds(this);
    kinds.setCurrentDBType(TDatabaseType::SQLite);
    if (kinds.exec() != QDialog::Accepted) return;
    const TDatabaseType kind = kinds.currentDBType();
    ConnectionStringDialog editor(kind, "", services_, this);
    if (editor.exec() != QDialog::Accepted) return;
    const std::string connStr = editor.connectionString();
    // No proposal at all ends the command. An empty proposal asks the user for a name instead.
    const auto proposed = model_.proposeName(connStr, kind);
    if (!proposed) return;
    std::string name = *proposed;
    if (name.empty()) {
        const auto asked = services_.text(this, QStringLiteral("请输入:"), QStringLiteral("请输入数据库名称:"), QString());
        if (!asked || asked->trimmed().isEmpty()) return;
        name = asked->trimmed().toStdString();
    }
    // A proposal taken from a file name may not suit: the user may correct it.
    while (!TDBSetting::ConnNameValid(name)) {
        // The loop repeats until the name is valid. Cancelling, or entering only blanks, abandons
        // the new source.
        services_.showInfo(this, QString::fromUtf8(kInvalidConnNameText));
        const auto asked = services_.text(this, QStringLiteral("请输入:"), QStringLiteral("请输入数据库名称:"), qs(name));
        if (!asked || asked->trimmed().isEmpty()) return;
        name = asked->trimmed().toStdString();
    }
    // The list is refilled with the new source selected, but only when the model accepted it.
    if (model_.add(name, connStr, kind)) fill(name);
}

void DataSourceManagerDialog::changeConnStr() {
    const std::string name = selectedName();
    if (name.empty()) return;
    // The editor shows the stored string; the list only shows it masked.
    ConnectionStringDialog editor(model_.kindOf(name), model_.connStrOf(name), services_, this);
    if (editor.exec() != QDialog::Accepted) return;
    if (model_.changeConnStr(name, editor.connectionString())) fill(name);
}

void DataSourceManagerDialog::removeDataSource() {
    const std::string name = selectedName();
    if (name.empty()) return;
    // The position is taken before the removal so the same place can be reselected. For example,
    // removing the last of 5 rows (index 4) selects index min(4, 3) = 3.
    const int row = list_->indexOfTopLevelItem(list_->selectedItems().first());
    if (!model_.remove(name)) return;
    fill();
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(row, list_->topLevelItemCount() - 1)));
}

void DataSourceManagerDialog::renameDataSource() {
    QList<QTreeWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) return;
    // editing_ holds the old name until nameEdited sees the edited item.
    editing_ = items.first()->text(0).toStdString();
    list_->editItem(items.first(), 0);
}

void DataSourceManagerDialog::nameEdited(QTreeWidgetItem* item, int column) {
    // Reacts only to an edit of the name column that a rename started, and not to fill's own item
    // changes.
    if (filling_ || column != 0 || editing_.empty()) return;
    const std::string oldName = editing_;
    // Cleared before the model and fill run, so any item changes they cause are not taken as a
    // second rename.
    editing_.clear();
    const std::string newName = item->text(0).trimmed().toStdString();
    const bool renamed = model_.rename(oldName, newName);
    // A refused rename refills the list with the old name, which also puts the old text back into
    // the edited item.
    fill(renamed ? newName : oldName);
}

void DataSourceManagerDialog::changeKind() {
    const std::string name = selectedName();
    if (name.empty()) return;
    DbKindDialog kinds(this);
    kinds.setCurrentDBType(model_.kindOf(name));
    if (kinds.exec() != QDialog::Accepted) return;
    if (model_.changeKind(name, kinds.currentDBType())) fill(name);
}

void DataSourceManagerDialog::testDataSource() {
    const std::string name = selectedName();
    if (!name.empty()) model_.test(name);
}

void DataSourceManagerDialog::saveAs() {
    const QString file = services_.saveFile(this, QStringLiteral("数据源配置文件另存为: "),
                                            QStringLiteral("数据源配置文件(*.dsgp);;所有文件(*)"), QStringLiteral("dsgp"));
    if (!file.isEmpty()) model_.saveAs(file.toStdString());
}

// Every way of closing passes through here: the choose button, the close button, the close action
// and Esc.
void DataSourceManagerDialog::done(int result) {
    // A changed list is written once more on closing; when that fails the dialog stays open.
    if (!model_.close()) return;
    BaseDialog::done(result);
}

}  // namespace wf::ui
