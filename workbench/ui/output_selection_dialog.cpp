/*
 * Shows one checkable row per output kind, with check-all and invert available both as buttons and
 * in the list's context menu. The dialog keeps a copy of the incoming selection, and selection()
 * returns that copy with its check flags rewritten from the rows. The caller copies the result
 * back only when the dialog was accepted.
 */
#include "workbench/ui/output_selection_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf::ui {

OutputSelectionDialog::OutputSelectionDialog(const OutputSelection& selection, QWidget* parent)
    : QDialog(parent), selection_(selection) {
    setObjectName(QStringLiteral("frmOutputOptions"));
    setWindowTitle(QStringLiteral("输出选项"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("　　请选择您希望输出的内容，输出Delphi工程时，将按照您的设置进行输出。"));
    header->setWordWrap(true);
    layout->addWidget(header);

    auto* group = new QGroupBox(QStringLiteral("请选择要输出的文件:"));
    auto* groupLayout = new QHBoxLayout(group);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("lstOutputKinds"));
    // Row i shows kinds[i] and starts with checked[i], so both vectors are read at the same index.
    for (size_t i = 0; i < selection_.kinds.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(outputKindCaption(selection_.kinds[i])), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(selection_.checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    groupLayout->addWidget(list_);
    auto* side = new QVBoxLayout;
    auto* all = new QPushButton(QStringLiteral("全选"));
    all->setObjectName(QStringLiteral("btnCheckAll"));
    auto* invert = new QPushButton(QStringLiteral("反选"));
    invert->setObjectName(QStringLiteral("btnInvert"));
    side->addWidget(all);
    side->addWidget(invert);
    side->addStretch();
    groupLayout->addLayout(side);
    layout->addWidget(group);
    connect(all, &QPushButton::clicked, this, &OutputSelectionDialog::checkAll);
    connect(invert, &QPushButton::clicked, this, &OutputSelectionDialog::invertChecks);

    // ActionsContextMenu turns the list's own actions into its right-click menu, with no handler
    // needed.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Both actions are parented to the list, so they are deleted with it.
    auto* popupAll = new QAction(QStringLiteral("全选(&A)"), list_);
    popupAll->setObjectName(QStringLiteral("mniCheckAll"));
    auto* popupInvert = new QAction(QStringLiteral("反选(&T)"), list_);
    popupInvert->setObjectName(QStringLiteral("mniInvertCheck"));
    list_->addAction(popupAll);
    list_->addAction(popupInvert);
    connect(popupAll, &QAction::triggered, this, &OutputSelectionDialog::checkAll);
    connect(popupInvert, &QAction::triggered, this, &OutputSelectionDialog::invertChecks);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 360);
}

OutputSelection OutputSelectionDialog::selection() const {
    // Kinds are kept as they are, and only the checked flags are overwritten, index by index.
    // Example: checked {true, false}, and the user presses invert, so the result is {false, true}.
    OutputSelection result = selection_;
    for (int i = 0; i < list_->count(); ++i) result.checked[i] = list_->item(i)->checkState() == Qt::Checked;
    return result;
}

void OutputSelectionDialog::checkAll() {
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Checked);
}

void OutputSelectionDialog::invertChecks() {
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // Rows are not tristate, so every row is either checked or unchecked and inverting simply
        // swaps the two states.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

}  // namespace wf::ui
