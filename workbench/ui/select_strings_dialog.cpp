/*
 * Offers a single-choice list. setItems fills the list and sizes its rows to the tallest icon, and
 * chosen returns the current item's text once the dialog is accepted by the button or a
 * double-click.
 */
#include "workbench/ui/select_strings_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace wf::ui {

SelectStringsDialog::SelectStringsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectStrings"));
    setWindowTitle(QStringLiteral("请选择"));
    setMinimumSize(228, 180);
    box_ = new QGroupBox(QStringLiteral("请选择:"), this);
    list_ = new QListWidget(box_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* boxLayout = new QVBoxLayout(box_);
    boxLayout->addWidget(list_);
    choose_ = new QPushButton(QStringLiteral("选择"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_, 1);
    layout->addLayout(buttons);
    choose_->setDefault(true);
    // Choosing stays disabled until setItems puts at least one item in the list.
    choose_->setEnabled(false);
    connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(300, 260);
}

void SelectStringsDialog::setPrompt(const QString& text) { box_->setTitle(text); }

void SelectStringsDialog::setItems(const QStringList& texts, const QList<QIcon>& icons) {
    list_->clear();
    // Row height starts at 14 and grows to the first listed size of the tallest icon; null icons
    // and items beyond the icon list are skipped. For example, icons 16 and 32 high give rows 38
    // high and 32-pixel icons.
    int height = 14;
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new QListWidgetItem(texts[i], list_);
        if (i < icons.size() && !icons[i].isNull()) {
            item->setIcon(icons[i]);
            const QList<QSize> sizes = icons[i].availableSizes();
            if (!sizes.isEmpty()) height = std::max(height, sizes.first().height());
        }
    }
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(QSize(0, height + 2 + 4));
    list_->setIconSize(QSize(height, height));
    choose_->setEnabled(list_->count() > 0);
    // The first item becomes current, so choosing at once returns it.
    if (list_->count() > 0) list_->setCurrentRow(0);
}

QString SelectStringsDialog::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    // With no current item the result is an empty string.
    return item ? item->text() : QString();
}

}  // namespace wf::ui
