/*
 * Shows a batch model as an editable table and keeps the two in step. fill() copies the rows from
 * the model, and user edits flow back cell by cell through itemChanged. The filling_ flag stops
 * the dialog's own writes to items from being sent back as edits. Loading happens once, shortly
 * after the first show, and header clicks and the inheritance toggle rebuild or repaint from the
 * model. OK commits any open editor and asks the model to save, moving to the failing cell when
 * the save is refused.
 */
#include "workbench/ui/batch_grid_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Shading for every second row. kCheckColour replaces it on rows that the inheritance check flags.
const QColor kEvenRowColour(0xA6, 0xCA, 0xF0);  // sky blue
const QColor kCheckColour(239, 203, 5);

// Pick-list cells edit in a combo box, ellipsis cells in a line edit with a button.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(const BatchGridDialog::Source& source, QObject* parent) : QStyledItemDelegate(parent), source_(source) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int row = index.row(), column = index.column();
        // The ellipsis test comes first, so a column with an ellipsis never gets a pick-list combo
        // even if pickList offers items for it.
        if (source_.hasEllipsis && source_.hasEllipsis(column)) {
            auto* box = new QWidget(parent);
            auto* layout = new QHBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto* edit = new QLineEdit(box);
            auto* button = new QToolButton(box);
            button->setText(QStringLiteral("..."));
            layout->addWidget(edit, 1);
            layout->addWidget(button);
            box->setFocusProxy(edit);
            // The button writes the chosen text only into the inner line edit. The text reaches
            // the model when the editor is committed through setModelData.
            connect(button, &QToolButton::clicked, box, [this, edit, row, column] {
                if (auto text = source_.ellipsis(row, column)) edit->setText(qs(*text));
            });
            return box;
        }
        const std::vector<std::string> items = source_.pickList ? source_.pickList(row, column) : std::vector<std::string>{};
        // An empty pick list, or no pickList at all, falls back to the default text editor. The
        // combo is editable, so values outside the list are still accepted.
        if (!items.empty()) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            for (const std::string& item : items) combo->addItem(qs(item));
            return combo;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        // The combo is tested before findChild because an editable QComboBox holds a QLineEdit
        // child and would otherwise be treated as an ellipsis editor.
        if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->setCurrentText(text);
        if (auto* edit = editor->findChild<QLineEdit*>()) return edit->setText(text);
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) return (void)model->setData(index, combo->currentText());
        if (auto* edit = editor->findChild<QLineEdit*>()) return (void)model->setData(index, edit->text());
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const BatchGridDialog::Source& source_;
};

}  // namespace

BatchGridDialog::BatchGridDialog(const QString& caption, Source source, DialogPrompts prompts, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), prompts_(std::move(prompts)) {
    setWindowTitle(caption);
    setMinimumSize(467, 317);
    resize(900, 480);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("grid"));
    table_->setItemDelegate(new CellDelegate(source_, table_));
    table_->verticalHeader()->hide();
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sorting is done by the model, not by the table. A header click reorders the model's rows and
    // rebuilds the whole grid from them.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        source_.grid->sortBy(column);
        fill();
    });
    // Each user edit goes straight to the model cell, and the row colours are then recomputed
    // against the new value.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_) return;
        source_.grid->setCell(item->row(), item->column(), item->text().toStdString());
        paintRows();
    });

    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(QStringLiteral("复制(&C)"), this, &BatchGridDialog::copyCell);
    QAction* paste = menu->addAction(QStringLiteral("粘贴(&P)"), this, &BatchGridDialog::pasteCell);
    menu->addAction(QStringLiteral("查找(&F)..."), this, &BatchGridDialog::findText);
    connect(table_, &QWidget::customContextMenuRequested, this, [this, menu, copy, paste](const QPoint& at) {
        const int column = table_->currentColumn();
        copy->setEnabled(table_->currentItem() != nullptr);
        paste->setEnabled(column >= 0 && source_.editable(column) && !QApplication::clipboard()->text().isEmpty());
        menu->popup(table_->viewport()->mapToGlobal(at));
    });

    check_ = new QToolButton(this);
    check_->setText(QStringLiteral("继承检查"));
    check_->setCheckable(true);
    // inheritanceDiffers may throw std::logic_error. The button is then released, which re-enters
    // this handler with down false and repaints without the check, so inheritanceDiffers is not
    // called again. Only the outer call, the one that pressed the button, shows the message.
    connect(check_, &QToolButton::toggled, this, [this](bool down) {
        try {
            paintRows();
        } catch (const std::logic_error& e) {
            check_->setChecked(false);
            if (down) prompts_.tell(this, QString::fromUtf8(e.what()));
        }
    });
    auto* find = new QPushButton(QStringLiteral("查找..."), this);
    connect(find, &QPushButton::clicked, this, &BatchGridDialog::findText);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (confirm()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(find);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
}

void BatchGridDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The 100 ms delay lets the dialog appear before the load runs. loaded_ keeps any later show
    // from loading again.
    if (!loaded_) QTimer::singleShot(100, this, [this] { loadRows(); });
}

void BatchGridDialog::loadRows() {
    loaded_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    source_.load();
    fill();
    table_->resizeColumnsToContents();
    // Adds 5 pixels to each content-fitted width as a text margin, e.g. 80 becomes 85.
    for (int c = 0; c < table_->columnCount(); ++c) table_->setColumnWidth(c, table_->columnWidth(c) + 5);
    QApplication::restoreOverrideCursor();
}

void BatchGridDialog::fill() {
    // Keeps itemChanged, if it is raised while the items are set up, from writing the loaded text
    // back to the model.
    filling_ = true;
    const BatchGrid& grid = *source_.grid;
    table_->clear();
    table_->setColumnCount(static_cast<int>(source_.headers.size()));
    QStringList headers;
    for (const std::string& h : source_.headers) headers << qs(h);
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(qs(grid.cell(r, c)));
            if (!source_.editable(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table_->setItem(r, c, item);
        }
    filling_ = false;
    paintRows();
}

void BatchGridDialog::paintRows() {
    const bool check = check_->isChecked();
    // setBackground emits itemChanged; filling_ keeps these repaints from being written to the
    // model as edits.
    filling_ = true;
    for (int r = 0; r < table_->rowCount(); ++r) {
        const bool marked = check && source_.inheritanceDiffers(r);
        // Columns below fixedColumns keep the default background. With 2 fixed columns, only
        // column 2 onward is shaded or flagged.
        for (int c = source_.fixedColumns; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) continue;
            // Zero-based row 1 is the second row shown, so rows 1, 3, 5 and so on take the even
            // colour. A flagged row takes the check colour instead.
            const bool even = (r + 1) % 2 == 0;
            item->setBackground(marked ? QBrush(kCheckColour) : even ? QBrush(kEvenRowColour) : QBrush());
        }
    }
    filling_ = false;
}

bool BatchGridDialog::confirm() {
    // A cell still being edited counts, as when the user leaves the cell (the OK button does not
    // take the focus from the editor's inner line edit in a way the view notices).
    if (QWidget* editor = table_->indexWidget(table_->currentIndex()))
        emit table_->itemDelegate()->commitData(editor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<GridFailure> failure = source_.save();
    QApplication::restoreOverrideCursor();
    if (!failure) return true;
    table_->setCurrentCell(failure->row, failure->column);
    prompts_.tell(this, qs(failure->message));
    return false;
}

void BatchGridDialog::copyCell() {
    if (QTableWidgetItem* item = table_->currentItem()) QApplication::clipboard()->setText(item->text());
}

void BatchGridDialog::pasteCell() {
    QTableWidgetItem* item = table_->currentItem();
    // Setting the text fires itemChanged, which writes the pasted value to the model and recolours
    // the rows just like a typed edit.
    if (item && source_.editable(item->column())) item->setText(QApplication::clipboard()->text());
}

// Finds the next cell holding the text (without case), from the cell after the current one.
void BatchGridDialog::findText() {
    const std::optional<QString> text = prompts_.input(this, QStringLiteral("查找"), QStringLiteral("查找内容:"), {});
    if (!text || text->isEmpty()) return;
    // Cells are numbered row by row as row × columns + column. The search wraps past the end and
    // visits every cell once, with the current cell last. For example, with 3 rows × 4 columns and
    // current cell (1,2), the start is 6: cells 7 to 11 are checked first, then 0 to 5, and 6
    // comes at step 12. An empty table has zero cells, so the loop does not run.
    const int columns = table_->columnCount(), cells = table_->rowCount() * columns;
    const int start = table_->currentRow() * columns + table_->currentColumn();
    for (int step = 1; step <= cells; ++step) {
        const int at = (start + step + cells) % cells;
        QTableWidgetItem* item = table_->item(at / columns, at % columns);
        if (item && item->text().contains(*text, Qt::CaseInsensitive)) {
            table_->setCurrentItem(item);
            return;
        }
    }
}

}  // namespace wf::ui
