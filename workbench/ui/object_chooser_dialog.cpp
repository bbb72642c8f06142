/*
 * Shows a modal check list with one row per object, its name beside its comment, and reports which
 * rows end up ticked and whether OK closed the dialog. If any input object is exclusive, the list
 * behaves like radio buttons: ticking one row unticks the rest, and the check-all and check-none
 * buttons are left out. choice() reads the row states once exec() has returned.
 * dialogObjectChooser wraps all of this in an ObjectChooser callable that builds, runs and reads a
 * new dialog on each call.
 */
#include "workbench/ui/object_chooser_dialog.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wf::ui {

ObjectChooserDialog::ObjectChooserDialog(std::string_view caption, const std::vector<ChoosableObject>& objects,
                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmObjectChooser"));
    // A string_view need not end in a terminator, so its data and size are passed separately, with
    // the size narrowed to the int Qt expects.
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lvObjects"));
    // Rows never have children, so the expander margin is dropped and the tree reads as a flat
    // list.
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("说明")});
    list_->setColumnWidth(0, 220);
    bool exclusive = false;
    for (const ChoosableObject& object : objects) {
        // Rows are added in input order, so row i of the list, and entry i of choice().checked,
        // belongs to objects[i].
        auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(object.name), QString::fromStdString(object.comment)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, object.checked ? Qt::Checked : Qt::Unchecked);
        // A single exclusive object is enough to make the whole list exclusive.
        exclusive = exclusive || object.exclusive;
    }
    // Where only one can be taken (a schema), ticking one clears the others.
    if (exclusive)
        connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* changed) {
            // Unticks are ignored. This also stops recursion: each setCheckState in the loop below
            // emits itemChanged again with Unchecked and returns here at once.
            if (changed->checkState(0) != Qt::Checked) return;
            // Example: A is ticked and the user ticks B, so every row except B is set to Unchecked
            // and A clears.
            for (int i = 0; i < list_->topLevelItemCount(); ++i)
                if (list_->topLevelItem(i) != changed) list_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        });
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(this);
    // Check-all would contradict the one-pick rule, so both bulk buttons exist only for
    // non-exclusive lists.
    if (!exclusive) {
        QPushButton* all = buttons->addButton(QStringLiteral("全选(&A)"), QDialogButtonBox::ActionRole);
        all->setObjectName(QStringLiteral("btnCheckAll"));
        QPushButton* none = buttons->addButton(QStringLiteral("全不选(&N)"), QDialogButtonBox::ActionRole);
        none->setObjectName(QStringLiteral("btnCheckNone"));
        connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
        connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
    }
    QPushButton* ok = buttons->addButton(QStringLiteral("确定(&O)"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    // Enter presses OK.
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("取消(&C)"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 420);
}

void ObjectChooserDialog::checkAll(bool checked) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        list_->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

ObjectChoice ObjectChooserDialog::choice() const {
    ObjectChoice choice;
    // result() is Accepted only after accept(); after a reject or a closed window, confirmed is
    // false, but the tick states are still returned.
    choice.confirmed = result() == QDialog::Accepted;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        choice.checked.push_back(list_->topLevelItem(i)->checkState(0) == Qt::Checked);
    return choice;
}

ObjectChooser dialogObjectChooser(QWidget* parent) {
    // If the parent window is destroyed before the chooser runs, the QPointer turns null and the
    // dialog opens without a parent instead of over a dangling pointer.
    QPointer<QWidget> owner(parent);
    return [owner](std::string_view caption, const std::vector<ChoosableObject>& objects) {
        // The dialog lives on the stack, so its choice is read before it is destroyed when the
        // lambda returns.
        ObjectChooserDialog dialog(caption, objects, owner);
        dialog.exec();
        return dialog.choice();
    };
}

}  // namespace wf::ui
