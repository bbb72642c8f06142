// "设置数据类型与元类型的映射关系" and "查看元类型与控件的映射关系".
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "schema/stores/data_type_tables.h"
#include "workbench/ui/annotation_dialogs.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Every meta-class cell chooses from the field classes.
class MetaClassDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each edit opens an editable combo that lists cnstMetaFieldClasses. Because the combo is
    // editable, text typed outside the list still reaches the model through setModelData.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        for (std::string_view cls : cnstMetaFieldClasses) combo->addItem(qs(cls));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Preselects the cell's current text, even when it is not an item in the list.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

}  // namespace

// The grid rows mirror model_.rows() one to one. The filling_ flag stops the itemChanged and
// currentCellChanged handlers from reacting to changes the dialog makes itself.
TypeMapDialog::TypeMapDialog(const std::filesystem::path& mapFile, DialogPrompts prompts, QWidget* parent)
    : QDialog(parent), model_(mapFile), prompts_(std::move(prompts)) {
    setObjectName(QStringLiteral("frmDataTypeToMetaClass"));
    setWindowTitle(QStringLiteral("设置数据类型与元类型的映射关系"));
    resize(420, 520);
    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("cbbDBType"));
    for (std::string_view name : DatabaseTypeArray) kinds_->addItem(qs(name));
    grid_ = new QTableWidget(0, 2, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("数据类型"), QStringLiteral("元类型")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setItemDelegateForColumn(1, new MetaClassDelegate(grid_));
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only column 1 is written back, into the model row's second element; column 0 is made
        // read-only in fill.
        if (!filling_ && item->column() == 1)
            model_.rows().at(static_cast<size_t>(item->row())).second = item->text().toStdString();
    });
    // Another row only once the current one names a field class.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousColumn) {
        // A previousRow below zero means nothing was current before, so there is nothing to check.
        // When the row being left fails validRow, the cursor is put back on it. filling_ is raised
        // around setCurrentCell so that the resulting currentCellChanged call returns at once
        // instead of checking again.
        if (filling_ || previousRow < 0 || model_.validRow(previousRow)) return;
        filling_ = true;
        grid_->setCurrentCell(previousRow, previousColumn);
        filling_ = false;
        prompts_.tell(this, QString::fromUtf8(mapmsg::BadClass));
    });
    // Choosing another database kind reloads the rows from the settings values, not from the
    // defaults.
    connect(kinds_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        model_.setKindByName(name.toStdString());
        fill(false);
    });

    auto* save = new QPushButton(QStringLiteral("保存"), this);
    auto* defaults = new QPushButton(QStringLiteral("取默认值"), this);
    auto* current = new QPushButton(QStringLiteral("取设置值"), this);
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    connect(save, &QPushButton::clicked, this, [this] {
        // The dialog closes as accepted only when saving succeeded and the user answers yes to the
        // follow-up question; otherwise it stays open.
        if (this->save() && prompts_.ask(this, QString::fromUtf8(mapmsg::SavedQuestion))) accept();
    });
    connect(defaults, &QPushButton::clicked, this, [this] { fill(true); });
    connect(current, &QPushButton::clicked, this, [this] { fill(false); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* status = new QStatusBar(this);
    status_ = new QLabel(status);
    progress_ = new QProgressBar(status);
    progress_->setTextVisible(false);
    status->addWidget(status_);
    status->addWidget(progress_, 1);
    auto* top = new QHBoxLayout;
    // The label's buddy makes "&D" its shortcut instead of a literal "&".
    auto* kindLabel = new QLabel(QStringLiteral("数据库类型(&D)"), this);
    kindLabel->setObjectName(QStringLiteral("lblDBType"));
    kindLabel->setBuddy(kinds_);
    top->addWidget(kindLabel);
    top->addWidget(kinds_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(defaults);
    buttons->addWidget(current);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
    // The kinds were added before the currentTextChanged connection existed, so no load has
    // happened yet; this performs the first one.
    model_.setKindByName(kinds_->currentText().toStdString());
    fill(false);
}

// MatchFixedString compares without regard to case. An unknown name leaves the selection
// unchanged. The same name causes no signal, so the rows are not reloaded.
void TypeMapDialog::setKindName(const QString& name) {
    const int index = kinds_->findText(name, Qt::MatchFixedString);
    if (index >= 0) kinds_->setCurrentIndex(index);
}

// filling_ stays raised for the whole rebuild, so each setItem is not copied back into the model
// and the cursor move is not validated. Example with 3 rows: the progress range becomes 0 to 3 and
// the bar steps through 1, 2 and 3 before the reset. setRowCount grows or shrinks the grid to
// match.
void TypeMapDialog::fill(bool defaults) {
    filling_ = true;
    status_->setText(QString::fromUtf8(mapmsg::Loading));
    model_.fill(defaults);
    const auto& rows = model_.rows();
    progress_->setRange(0, static_cast<int>(rows.size()));
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        auto* type = new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].first));
        type->setFlags(type->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(r, 0, type);
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].second)));
        progress_->setValue(r + 1);
    }
    progress_->reset();
    status_->setText(QString::fromStdString(model_.countText()));
    // This still runs under filling_, so leaving a row of the previous contents is not checked,
    // and editing starts at the first meta class.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 1);
    filling_ = false;
}

bool TypeMapDialog::save() {
    // Only the row under the cursor is checked before saving.
    if (!model_.validRow(grid_->currentRow())) {
        prompts_.tell(this, QString::fromUtf8(mapmsg::BadClass));
        return false;
    }
    status_->setText(QString::fromUtf8(mapmsg::Saving));
    const bool saved = model_.save();
    // The count text replaces the saving message whether or not the save succeeded.
    status_->setText(QString::fromStdString(model_.countText()));
    if (!saved) prompts_.tell(this, QString::fromUtf8(mapmsg::SaveFailed));
    return saved;
}

// A read-only view: the rows come from controlMapRows, NoEditTriggers blocks every edit, and Close
// accepts because there is nothing to keep.
ControlMapDialog::ControlMapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMetaClassToControl"));
    setWindowTitle(QStringLiteral("查看元类型与控件的映射关系"));
    resize(420, 520);
    const auto rows = controlMapRows();
    grid_ = new QTableWidget(static_cast<int>(rows.size()), 3, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("元数据类型"), QStringLiteral("控件类型"), QStringLiteral("说明")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < grid_->rowCount(); ++r) {
        grid_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].first)));
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].second)));
        // The description column receives empty items, so every row has three cells.
        grid_->setItem(r, 2, new QTableWidgetItem());
    }
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

}  // namespace wf::ui
