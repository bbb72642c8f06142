// "编辑明细表": the detail tables of one master table in a two-column grid with pick lists.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "workbench/ui/annotation_dialogs.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Both columns choose from a list: the tables, or the fields of the row's table.
class RelationDelegate : public QStyledItemDelegate {
public:
    RelationDelegate(ChildRelationsModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    // Every cell edits in a combo. Column 0 lists the model's detail tables; column 1 lists the
    // fields the model gives for that row.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* combo = new QComboBox(parent);
        const auto items = index.column() == 0 ? model_.detailTables() : model_.detailFields(index.row());
        for (const std::string& item : items) combo->addItem(qs(item));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The cast holds because createEditor always returns a QComboBox. The combo is not
        // editable, so only listed values can be picked.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    ChildRelationsModel& model_;
};

}  // namespace

ChildRelationsDialog::ChildRelationsDialog(TPropertyPersist& store, const TDBObject* reader, DialogPrompts prompts,
                                           QWidget* parent)
    : QDialog(parent), model_(store, reader), prompts_(std::move(prompts)) {
    setObjectName(QStringLiteral("frmChildRelations"));
    setWindowTitle(QStringLiteral("编辑明细表"));
    resize(460, 320);
    caption_ = new QLabel(this);
    // Two columns, table then field, starting with no rows; rows come only from fill().
    grid_ = new QTableWidget(0, 2, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("关联表名"), QStringLiteral("关联字段名")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 200);
    grid_->setItemDelegate(new RelationDelegate(model_, grid_));
    // Writes each cell edit into the model's row pair: column 0 into the table and column 1 into
    // the field. fill() blocks this while it rebuilds the grid.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        auto& row = model_.rows().at(static_cast<size_t>(item->row()));
        (item->column() == 0 ? row.first : row.second) = item->text().toStdString();
    });
    master_ = new QComboBox(this);
    master_->setObjectName(QStringLiteral("cbbMasterField"));
    // The master field follows the combo's text on every change, including changes made while the
    // combo is refilled.
    connect(master_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { model_.masterField = text.toStdString(); });
    // The database's foreign keys to this table, offered until the user takes them.
    proposalBox_ = new QWidget(this);
    proposals_ = new QListWidget(proposalBox_);
    proposals_->setObjectName(QStringLiteral("lstProposals"));
    auto* take = new QPushButton(QStringLiteral("采用"), proposalBox_);
    take->setObjectName(QStringLiteral("btnTakeProposal"));
    connect(take, &QPushButton::clicked, this, &ChildRelationsDialog::takeProposal);
    connect(proposals_, &QListWidget::itemDoubleClicked, this, &ChildRelationsDialog::takeProposal);
    auto* proposalLayout = new QVBoxLayout(proposalBox_);
    proposalLayout->setContentsMargins(0, 0, 0, 0);
    auto* proposalHeader = new QHBoxLayout;
    proposalHeader->addWidget(new QLabel(QStringLiteral("数据库外键建议的明细表:"), proposalBox_), 1);
    proposalHeader->addWidget(take);
    proposalLayout->addLayout(proposalHeader);
    proposalLayout->addWidget(proposals_);
    proposals_->setMaximumHeight(90);

    auto* add = new QPushButton(QStringLiteral("添加"), this);
    auto* del = new QPushButton(QStringLiteral("删除"), this);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    connect(add, &QPushButton::clicked, this, &ChildRelationsDialog::addRow);
    connect(del, &QPushButton::clicked, this, &ChildRelationsDialog::deleteRow);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (confirm()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* masterRow = new QHBoxLayout;
    masterRow->addWidget(new QLabel(QStringLiteral("主表关联字段"), this));
    masterRow->addWidget(master_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_, 1);
    layout->addLayout(masterRow);
    layout->addWidget(proposalBox_);
    layout->addLayout(buttons);
}

void ChildRelationsDialog::setMasterTable(const std::string& table) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.setMasterTable(table);
    caption_->setText(qs(model_.caption()));
    master_->clear();
    for (const std::string& f : model_.masterFields()) master_->addItem(qs(f));
    // Selects the model's master field among the choices. A name that is not listed gives index
    // -1, which means no selection.
    master_->setCurrentIndex(master_->findText(qs(model_.masterField)));
    // Then stores back whatever the combo shows, so the model and the combo agree.
    model_.masterField = master_->currentText().toStdString();
    fill();
    fillProposals();
    QApplication::restoreOverrideCursor();
}

void ChildRelationsDialog::fillProposals() {
    proposals_->clear();
    for (const RelationProposal& p : model_.proposals()) proposals_->addItem(qs(ChildRelationsModel::proposalText(p)));
    // The first proposal is preselected so the take button works without a click. The whole
    // proposal area is hidden when there are no proposals.
    proposals_->setCurrentRow(0);
    proposalBox_->setVisible(proposals_->count() > 0);
}

void ChildRelationsDialog::takeProposal() {
    const int row = proposals_->currentRow();
    if (row < 0) return;
    // A non-empty string from the model is a refusal. It is shown to the user, and neither the
    // grid nor the proposals change.
    const std::string failure = model_.takeProposal(static_cast<size_t>(row));
    if (!failure.empty()) {
        prompts_.tell(this, qs(failure));
        return;
    }
    // The model has already set the master field, so signals are blocked to keep the combo from
    // writing it again.
    const QSignalBlocker block(master_);
    master_->setCurrentIndex(master_->findText(qs(model_.masterField)));
    fill();
    fillProposals();
}

void ChildRelationsDialog::fill() {
    // Blocked so that creating the items does not send their text back into the model.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(model_.rows().size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const auto& [table, field] = model_.rows()[static_cast<size_t>(r)];
        grid_->setItem(r, 0, new QTableWidgetItem(qs(table)));
        grid_->setItem(r, 1, new QTableWidgetItem(qs(field)));
    }
}

void ChildRelationsDialog::addRow() {
    model_.addRow();
    fill();
    grid_->setCurrentCell(grid_->rowCount() - 1, 0);
}

void ChildRelationsDialog::deleteRow() {
    // With no current row, the first row is used. The model may ask a question first; an empty
    // question means the row is deleted without asking.
    const int row = std::max(0, grid_->currentRow());
    const std::string question = model_.deleteQuestion(row);
    if (!question.empty() && !prompts_.ask(this, qs(question))) return;
    // The model returns the row to select after the deletion. The current column is kept, or
    // column 0 when none is current.
    const int next = model_.deleteRow(row);
    fill();
    grid_->setCurrentCell(next, grid_->currentColumn() < 0 ? 0 : grid_->currentColumn());
}

bool ChildRelationsDialog::confirm() {
    const auto failure = model_.accept();
    if (!failure) return true;
    // A row index of 0 or more points at a grid row, and that row's table cell is selected. A
    // negative index means the master field is at fault, so focus goes to its combo.
    if (failure->first >= 0)
        grid_->setCurrentCell(failure->first, 0);
    else
        master_->setFocus();
    prompts_.tell(this, qs(failure->second));
    return false;
}

}  // namespace wf::ui
