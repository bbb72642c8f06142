// "枚举属性维护": enumeration names in a combo box, the chosen one's texts in a list.
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>

#include "workbench/ui/annotation_dialogs.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Filter shared by the load and save file dialogs.
constexpr const char* kTextFilter = "文本文件(*.txt)";

}  // namespace

// Edits go through model_, which wraps the store; prompts_ supplies every question and message
// box, and showNames fills the combo once the widgets exist.
EnumEditorDialog::EnumEditorDialog(TCustomerPersist& store, DialogPrompts prompts, QWidget* parent)
    : QDialog(parent), model_(store), prompts_(std::move(prompts)) {
    setObjectName(QStringLiteral("frmEditTips"));
    setWindowTitle(QStringLiteral("枚举属性维护"));
    resize(520, 420);

    auto* nameBox = new QGroupBox(QStringLiteral("枚举名称(&N)"), this);
    names_ = new QComboBox(nameBox);
    names_->setObjectName(QStringLiteral("cbbNames"));
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->addWidget(names_, 1);
    // Creates a button owned by the dialog, adds it to the given layout and connects its click to
    // a member.
    const auto button = [this](QLayout* layout, const char* caption, void (EnumEditorDialog::*run)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        connect(b, &QPushButton::clicked, this, run);
        layout->addWidget(b);
        return b;
    };
    button(nameRow, "添加枚举名称", &EnumEditorDialog::addName);
    button(nameRow, "删除枚举名称", &EnumEditorDialog::deleteName);
    button(nameRow, "修改枚举名称", &EnumEditorDialog::renameName);
    // activated fires only on a user pick, not on the refills done in showNames.
    connect(names_, &QComboBox::activated, this, &EnumEditorDialog::chooseName);

    auto* itemBox = new QGroupBox(QStringLiteral("枚举属性(&P)"), this);
    items_ = new QListWidget(itemBox);
    items_->setObjectName(QStringLiteral("lstItems"));
    // Several rows can be selected, and delete and move act on all of them.
    items_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(items_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editItem(items_->row(item)); });
    // The Delete key acts only while the list has focus.
    auto* del = new QShortcut(QKeySequence::Delete, items_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &EnumEditorDialog::deleteItems);
    auto* itemButtons = new QVBoxLayout;
    button(itemButtons, "添加项目", &EnumEditorDialog::addItem);
    button(itemButtons, "删除项目", &EnumEditorDialog::deleteItems);
    auto* up = new QPushButton(QStringLiteral("上移项目"), this);
    auto* down = new QPushButton(QStringLiteral("下移项目"), this);
    connect(up, &QPushButton::clicked, this, [this] { moveItems(true); });
    connect(down, &QPushButton::clicked, this, [this] { moveItems(false); });
    itemButtons->addWidget(up);
    itemButtons->addWidget(down);
    auto* load = new QPushButton(QStringLiteral("从文本文件读入..."), this);
    auto* store_ = new QPushButton(QStringLiteral("保存到文本文件..."), this);
    connect(load, &QPushButton::clicked, this, [this] {
        // A cancelled dialog returns an empty name and nothing happens.
        const QString file = QFileDialog::getOpenFileName(this, {}, {}, QString::fromUtf8(kTextFilter));
        if (!file.isEmpty()) loadFile(file);
    });
    connect(store_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, {}, {}, QString::fromUtf8(kTextFilter));
        if (!file.isEmpty()) saveFile(file);
    });
    itemButtons->addWidget(load);
    itemButtons->addWidget(store_);
    itemButtons->addStretch();
    auto* itemRow = new QHBoxLayout(itemBox);
    itemRow->addWidget(items_, 1);
    itemRow->addLayout(itemButtons);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    button(bottom, "保存(&S)", &EnumEditorDialog::save);
    button(bottom, "放弃(&C)", &EnumEditorDialog::discard);
    auto* close = new QPushButton(QStringLiteral("关闭(&X)"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameBox);
    layout->addWidget(itemBox, 1);
    layout->addLayout(bottom);
    showNames();
}

void EnumEditorDialog::showNames() {
    // The blocker keeps the combo's signals quiet while it is cleared and refilled.
    const QSignalBlocker block(names_);
    names_->clear();
    for (const std::string& name : model_.names()) names_->addItem(qs(name));
    // findText gives -1 when the current name is not listed, which leaves nothing chosen; an empty
    // current name is forced to -1 as well.
    names_->setCurrentIndex(names_->findText(qs(model_.current())));
    if (model_.current().empty()) names_->setCurrentIndex(-1);
}

// Rows in selected that no longer exist are skipped, since item() returns null for them; the
// current row moves to the first selected one without changing the selection, and shown_ records
// which enumeration the list shows.
void EnumEditorDialog::showItems(const std::vector<int>& selected) {
    items_->clear();
    for (const std::string& item : model_.items()) items_->addItem(qs(item));
    for (int row : selected)
        if (QListWidgetItem* item = items_->item(row)) item->setSelected(true);
    if (!selected.empty()) items_->setCurrentRow(selected.front(), QItemSelectionModel::NoUpdate);
    shown_ = model_.current();
}

std::vector<int> EnumEditorDialog::selectedRows() const {
    std::vector<int> rows;
    for (QListWidgetItem* item : items_->selectedItems()) rows.push_back(items_->row(item));
    return rows;
}

// Returns false only when the user wants to save and the save fails, and callers then abort;
// unmodified data, a declined save and a successful save all return true.
bool EnumEditorDialog::saveChangesFirst() {
    if (!model_.modified() || !prompts_.ask(this, QString::fromUtf8(enummsg::SaveQuestion))) return true;
    if (model_.save()) return true;
    prompts_.tell(this, QString::fromUtf8(enummsg::SaveFailed));
    return false;
}

// The input box asks again for a blank entry or one that is already there.
std::optional<std::string> EnumEditorDialog::askEntry(const QString& label, bool forName, const std::string& start) {
    QString text = qs(start);
    // Loops until a valid entry or a cancel: a blank entry reopens the box with the previous text,
    // and a rejected one shows the model's message and reopens with what was typed.
    for (;;) {
        const std::optional<QString> entered = prompts_.input(this, QStringLiteral("请输入:"), label, text);
        if (!entered) return std::nullopt;
        const std::string value = entered->toStdString();
        if (EnumEditorModel::isBlank(value)) continue;
        const std::string problem = forName ? model_.checkName(value) : model_.checkItem(value, start);
        if (problem.empty()) return value;
        prompts_.tell(this, qs(problem));
        text = *entered;
    }
}

// A negative index is ignored; the name is read before the save question, and a failed save leaves
// the current enumeration and its items as they were.
void EnumEditorDialog::chooseName(int index) {
    if (index < 0) return;
    const std::string name = names_->itemText(index).toStdString();
    if (!saveChangesFirst()) return;
    model_.choose(name);
    showItems();
}

void EnumEditorDialog::addName() {
    if (!saveChangesFirst()) return;
    const std::optional<std::string> name = askEntry(QStringLiteral("枚举名称"), true);
    if (!name) return;
    model_.addName(*name);
    showNames();
    showItems();
    // Once both lists are refreshed, the user may start adding the first item at once.
    if (prompts_.ask(this, QString::fromUtf8(enummsg::StartAdding))) addItem();
}

void EnumEditorDialog::deleteName() {
    // Nothing happens with no current name or when the user declines.
    if (model_.current().empty() || !prompts_.ask(this, QString::fromUtf8(enummsg::DeleteQuestion))) return;
    if (!model_.deleteCurrent()) prompts_.tell(this, QString::fromUtf8(enummsg::DeleteFailed));
    // Both lists are refreshed even after a failed delete.
    showNames();
    showItems();
}

void EnumEditorDialog::renameName() {
    // With no enumeration chosen there is nothing to rename, so the focus goes to the combo.
    if (model_.current().empty()) {
        names_->setFocus();
        return;
    }
    // Cancelling the box changes nothing and is no failure.
    const std::optional<std::string> name = askEntry(QStringLiteral("枚举名称"), true, model_.current());
    if (!name) return;
    if (!model_.renameCurrent(*name)) prompts_.tell(this, QString::fromUtf8(enummsg::SaveFailed));
    showNames();
}

void EnumEditorDialog::addItem() {
    const std::optional<std::string> text = askEntry(QStringLiteral("枚举属性"), false);
    if (!text) return;
    // The model inserts relative to the current row, -1 when none, and returns the row the item
    // landed in, which is then selected.
    const int at = model_.addItem(*text, items_->currentRow());
    showItems({at});
}

void EnumEditorDialog::deleteItems() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        prompts_.tell(this, QString::fromUtf8(enummsg::ChooseToDelete));
        return;
    }
    // The list reselects near the smallest deleted row, clamped to the new last row: deleting rows
    // 2 and 5 of 6 leaves 4 rows and selects row 2; deleting rows 4 and 5 of 6 selects row 3.
    const int near = *std::min_element(rows.begin(), rows.end());
    model_.deleteItems(rows);
    showItems();
    if (items_->count() > 0) items_->setCurrentRow(std::min(near, items_->count() - 1));
}

void EnumEditorDialog::moveItems(bool up) {
    const std::vector<int> rows = selectedRows();
    // The model returns the moved rows' new positions, which stay selected so repeated moves go on
    // with the same items.
    showItems(up ? model_.moveUp(rows) : model_.moveDown(rows));
}

void EnumEditorDialog::editItem(int row) {
    // Out-of-range rows are ignored; the item's own text starts the input box and is passed on to
    // the item check.
    if (row < 0 || row >= static_cast<int>(model_.items().size())) return;
    const std::optional<std::string> text = askEntry(QStringLiteral("枚举属性"), false, model_.items()[static_cast<size_t>(row)]);
    if (!text) return;
    model_.editItem(row, *text);
    showItems({row});
}

void EnumEditorDialog::loadFile(const QString& file) {
    // Unsaved changes are offered for saving before the file is loaded; the list is refreshed
    // whether the load succeeds or not.
    if (!saveChangesFirst()) return;
    try {
        model_.loadFromFile(file.toStdString());
    } catch (const std::exception& e) {
        prompts_.tell(this, QString::fromUtf8(e.what()));
    }
    showItems();
}

void EnumEditorDialog::saveFile(const QString& file) {
    try {
        model_.saveToFile(file.toStdString());
    } catch (const std::exception& e) {
        prompts_.tell(this, QString::fromUtf8(e.what()));
    }
}

void EnumEditorDialog::save() {
    // One message reports either success or failure of the save.
    prompts_.tell(this, QString::fromUtf8(model_.save() ? enummsg::Saved : enummsg::SaveFailed));
}

void EnumEditorDialog::discard() {
    // Drops the unsaved changes and shows the items as the model now holds them.
    model_.discard();
    showItems();
}

void EnumEditorDialog::closeEvent(QCloseEvent* event) {
    // The dialog closes even when the save fails; the user only sees the failure message.
    if (model_.modified() && prompts_.ask(this, QString::fromUtf8(enummsg::SaveQuestion)) && !model_.save())
        prompts_.tell(this, QString::fromUtf8(enummsg::SaveFailed));
    QDialog::closeEvent(event);
}

}  // namespace wf::ui
