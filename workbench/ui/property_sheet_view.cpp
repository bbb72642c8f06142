/*
 * Drives the property panel's tree from a PropertySheet model. show picks the table or field from
 * the reader and lets the model fill its rows. rebuild or refresh then turns those rows into tree
 * items, and each item's value column carries an in-place editor chosen by the row's editor kind.
 * Editor signals come back through userChanged and userLeft, which hand the text to the model and
 * redraw the rows from it; syncing_ stops the redraw from feeding its own text back. apply checks
 * the row that still holds focus before the model applies, and Hooks carry errors, choosers,
 * proposals and row changes out to the owner.
 */
#include "workbench/ui/property_sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "base/comma_text.h"
#include "schema/db_object.h"
#include "workbench/object_list.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/proposal_strip.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Column 0 of each item stores the row name under kRowRole, which is the key itemOf searches by.
// It also stores, under kEditorRole, the editor kind the item was built for, so refresh can tell
// when an editor must be replaced.
constexpr int kRowRole = Qt::UserRole;
constexpr int kEditorRole = Qt::UserRole + 1;
// A dynamic property set on each editor widget. apply and eventFilter walk up a focused widget's
// parents to this property to learn which row it belongs to.
constexpr const char* kRowProperty = "sheetRow";


// Converts each UTF-8 item through qs and keeps the order; an empty vector gives an empty list.
QStringList qlist(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& item : items) out << qs(item);
    return out;
}

// Reads back the name that rebuild stored; an item without one gives an empty name.
std::string rowNameOf(const QTreeWidgetItem* item) { return item->data(0, kRowRole).toString().toStdString(); }

// The text with a button (and the check-box list, whose button opens the list).
struct ButtonEdit {
    QWidget* box;
    QLineEdit* edit;
    QToolButton* button;
};

// Builds a row with no margins or spacing: a stretching line edit and a tool button labelled
// "...". Focus given to the box goes to the edit, so setFocus on the editor in userLeft lands in
// the text.
ButtonEdit buttonEdit(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* edit = new QLineEdit(box);
    auto* button = new QToolButton(box);
    button->setText(QStringLiteral("..."));
    row->addWidget(edit, 1);
    row->addWidget(button);
    box->setFocusProxy(edit);
    return {box, edit, button};
}

}  // namespace

// The sheet widget belongs to the panel and is reached through tree(). The view is a QObject child
// of the panel. Moving the current item updates the description, and each row change in the model
// is passed to hooks_.rowChanged when that hook is set.
PropertySheetView::PropertySheetView(PropertyPanel& panel, TCustomerPersist* enums, Hooks hooks)
    : QObject(&panel), panel_(panel), model_(enums), hooks_(std::move(hooks)) {
    QTreeWidget* t = tree();
    t->setHeaderHidden(false);
    t->setHeaderLabels({QStringLiteral("属性"), QStringLiteral("值")});
    t->setRootIsDecorated(true);
    t->setUniformRowHeights(true);
    t->header()->setStretchLastSection(true);
    connect(t, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { describe(current); });
    model_.onRowChanged = [this](const SheetRow& row) {
        if (hooks_.rowChanged) hooks_.rowChanged(row);
    };
}

PropertySheetView::~PropertySheetView() = default;

QTreeWidget* PropertySheetView::tree() const { return panel_.sheet(); }

// Walks every item depth-first and returns the first whose stored name equals rowName, or nullptr.
// rebuild and refresh call it once per row, so their cost grows with the square of the row count.
QTreeWidgetItem* PropertySheetView::itemOf(const std::string& rowName) const {
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        if (rowNameOf(*it) == rowName) return *it;
    return nullptr;
}

// The widget in column 1, or nullptr when the row has no item or its editor kind is None.
QWidget* PropertySheetView::editorOf(const std::string& rowName) const {
    QTreeWidgetItem* item = itemOf(rowName);
    return item ? tree()->itemWidget(item, 1) : nullptr;
}

// ---- showing -------------------------------------------------------------------------------------

void PropertySheetView::show(TDBObject* reader, const wf::ObjectNode* node) {
    // Without a node the schema may be going away: nothing of it is touched any more.
    if (node && !panel_.isHidden()) apply();
    // The table is found in the reader by the node's table name; for a field node the field is
    // then looked up in that table.
    TTableProperty* table = reader && node ? reader->Tables().FindTable(node->tableName) : nullptr;
    TFieldProperty* field = table && !node->isTable() ? table->FieldProperties.FindField(node->name) : nullptr;
    // Any of these empties the model, the tree and the description and redraws the proposal strip:
    // a missing reader, node, table or field, or a hidden panel. Nothing of the previous object
    // stays shown.
    if (!table || (!node->isTable() && !field) || panel_.isHidden()) {
        model_.clear();
        tree()->clear();
        panel_.setDescription({}, {});
        showProposals();
        return;
    }
    if (field)
        model_.showField(*field);
    else
        model_.showTable(*table);
    // Items are recreated when the model reports a rebuild for this show or the tree has no items
    // yet. Otherwise the existing items keep their editors, and only their values, kinds and
    // visibility are updated.
    if (model_.rebuiltOnLastShow() || tree()->topLevelItemCount() == 0)
        rebuild();
    else
        refresh();
    describe(tree()->currentItem());
    showProposals();
}

// Proposals are asked for only when the hook is set, the model is not empty and it holds a table.
// A field's name is passed for a field and an empty string for a table. When any condition fails,
// the empty list hides the strip.
void PropertySheetView::showProposals() {
    std::vector<RelationProposal> proposals;
    if (hooks_.proposals && !model_.empty() && model_.table())
        proposals = hooks_.proposals(model_.table()->TableName(), model_.field() ? model_.field()->Name() : std::string());
    ui::showProposals(panel_.proposals(), proposals, [this](const RelationProposal& p) { acceptProposal(p); });
}

// The sheet's own edits are applied first, so taking a proposal never drops them; the rows then
// show what the proposal wrote.
void PropertySheetView::acceptProposal(const RelationProposal& proposal) {
    // Stops when the pending edits fail to apply, no hook is set, or the hook refuses. Otherwise
    // the model reloads from the same field or table object, so the rows show what the proposal
    // wrote.
    if (!apply() || !hooks_.acceptProposal || !hooks_.acceptProposal(proposal)) return;
    if (model_.field())
        model_.showField(*model_.field());
    else if (model_.table())
        model_.showTable(*model_.table());
    refresh();
    describe(tree()->currentItem());
    showProposals();
}

// syncing_ stays set while editors are created and filled, so their signals never reach the model.
// A row's parent must come earlier in rows(), because itemOf finds only items already built; a row
// whose parent is not found becomes a top-level item. At the end all items are expanded and the
// first top-level item becomes current.
void PropertySheetView::rebuild() {
    syncing_ = true;
    QTreeWidget* t = tree();
    t->clear();
    for (const SheetRow& row : model_.rows()) {
        QTreeWidgetItem* parent = row.parent.empty() ? nullptr : itemOf(row.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(t);
        item->setText(0, qs(row.name));
        item->setData(0, kRowRole, qs(row.name));
        placeEditor(item, row);
        item->setHidden(!row.visible);
    }
    t->expandAll();
    if (t->topLevelItemCount() > 0) t->setCurrentItem(t->topLevelItem(0));
    syncing_ = false;
}

// Updates only items that already exist under the row's name and skips rows without one. When a
// row's editor kind differs from the kind stored in kEditorRole the editor is rebuilt; otherwise
// only its value and bold state are redrawn.
void PropertySheetView::refresh() {
    syncing_ = true;
    for (const SheetRow& row : model_.rows()) {
        QTreeWidgetItem* item = itemOf(row.name);
        if (!item) continue;
        if (item->data(0, kEditorRole).toInt() != static_cast<int>(row.editor))
            placeEditor(item, row);
        else
            showRowValue(item, row);
        item->setHidden(!row.visible);
    }
    syncing_ = false;
}

// The old editor is removed before a new one is made, and the kind is recorded for refresh. Every
// lambda captures the row name by value, so the model row is looked up afresh each time a signal
// fires.
void PropertySheetView::placeEditor(QTreeWidgetItem* item, const SheetRow& row) {
    QTreeWidget* t = tree();
    t->removeItemWidget(item, 1);
    item->setData(0, kEditorRole, static_cast<int>(row.editor));
    const std::string name = row.name;
    QWidget* editor = nullptr;
    switch (row.editor) {
        case SheetEditor::None:
            break;
        case SheetEditor::List: {
            auto* combo = new QComboBox(t);
            combo->setEditable(!row.listOnly);
            // activated fires only on a user's choice, so filling the combo in showRowValue never
            // reports a change.
            connect(combo, &QComboBox::activated, this,
                    [this, combo, name](int index) { userChanged(name, combo->itemText(index)); });
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo, name] {
                    // An editable combo reports typed text when editing ends, but only if it
                    // differs from the model's value. A focus change that edited nothing therefore
                    // does not set the row.
                    if (!syncing_ && model_.row(name) && qs(model_.row(name)->value) != combo->currentText())
                        userChanged(name, combo->currentText());
                });
            editor = combo;
            break;
        }
        case SheetEditor::CheckList: {
            // The text is read-only, and the check list is a menu of checkable actions filled by
            // showRowValue. Every toggle sends the checked names joined by commas; with A and C
            // checked, for example, the row receives "A,C".
            ButtonEdit b = buttonEdit(t);
            b.edit->setReadOnly(true);
            auto* menu = new QMenu(b.button);
            b.button->setMenu(menu);
            b.button->setPopupMode(QToolButton::InstantPopup);
            connect(menu, &QMenu::triggered, this, [this, menu, name] {
                QStringList checked;
                for (QAction* a : menu->actions())
                    if (a->isChecked()) checked << a->text();
                userChanged(name, checked.join(QLatin1Char(',')));
            });
            editor = b.box;
            break;
        }
        // Text typed here goes to the model at each keystroke, the button hands over to
        // buttonPressed, and leaving the edit runs the row's check.
        case SheetEditor::Button: {
            ButtonEdit b = buttonEdit(t);
            connect(b.button, &QToolButton::clicked, this, [this, name] { buttonPressed(name); });
            connect(b.edit, &QLineEdit::textEdited, this, [this, name](const QString& text) { userChanged(name, text); });
            connect(b.edit, &QLineEdit::editingFinished, this, [this, name] { userLeft(name); });
            editor = b.box;
            break;
        }
        // Every other kind, Date, Time and DateTime included, uses a plain line edit. For the
        // three time kinds the placeholder shows the expected format; no format is enforced here.
        default: {
            auto* edit = new QLineEdit(t);
            if (row.editor == SheetEditor::Date) edit->setPlaceholderText(QStringLiteral("yyyy-MM-dd"));
            if (row.editor == SheetEditor::Time) edit->setPlaceholderText(QStringLiteral("HH:mm:ss"));
            if (row.editor == SheetEditor::DateTime) edit->setPlaceholderText(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) { userChanged(name, text); });
            connect(edit, &QLineEdit::editingFinished, this, [this, name] { userLeft(name); });
            editor = edit;
            break;
        }
    }
    // The row property and object name let apply and eventFilter map focus to a row. The filter
    // goes on the editor and on each child, such as the edit and the button, because focus lands
    // on those and not on the box.
    if (editor) {
        editor->setProperty(kRowProperty, qs(name));
        editor->setObjectName(QStringLiteral("sheetEditor_") + qs(name));
        editor->installEventFilter(this);
        for (QWidget* child : editor->findChildren<QWidget*>()) child->installEventFilter(this);
        t->setItemWidget(item, 1, editor);
    }
    showRowValue(item, row);
}

void PropertySheetView::showRowValue(QTreeWidgetItem* item, const SheetRow& row) {
    // A modified row gets a bold name in column 0.
    QFont font = item->font(0);
    font.setBold(row.modified);
    item->setFont(0, font);
    QWidget* editor = tree()->itemWidget(item, 1);
    const QString value = qs(row.value);
    // A row without an editor shows its value as plain text in column 1.
    if (!editor) {
        item->setText(1, value);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QStringList items = qlist(row.pickList);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
        // Items are replaced only when the pick list changed, so an unchanged list is left as it
        // is.
        if (current != items) {
            combo->clear();
            combo->addItems(items);
        }
        int index = combo->findText(value);
        if (index < 0 && !value.isEmpty()) {
            // A stored value the list lacks is still shown as it is.
            combo->addItem(value);
            index = combo->count() - 1;
        }
        // An empty value missing from the list leaves index -1, so nothing is selected; an
        // editable combo then also shows the value as its edit text.
        combo->setCurrentIndex(index);
        if (combo->isEditable()) combo->setEditText(value);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) edit = editor->findChild<QLineEdit*>();
    // Text is set only when it differs. When the model keeps the typed text unchanged, the refresh
    // caused by a keystroke does not move the cursor of the edit being typed in.
    if (edit && edit->text() != value) edit->setText(value);
    // The check-list menu is rebuilt from the pick list every time, and a name is checked when the
    // comma text holds it, ignoring case. For example, the value "a,c" with the list A,B,C checks
    // A and C.
    if (auto* button = editor->findChild<QToolButton*>(); button && button->menu()) {
        QMenu* menu = button->menu();
        menu->clear();
        QStringList checked;
        for (const std::string& part : commaTextToList(row.value)) checked << qs(part);
        for (const QString& name : qlist(row.pickList)) {
            QAction* a = menu->addAction(name);
            a->setCheckable(true);
            a->setChecked(checked.contains(name, Qt::CaseInsensitive));
        }
    }
}

// ---- user input ----------------------------------------------------------------------------------

void PropertySheetView::userChanged(const std::string& rowName, const QString& value) {
    // Input that arrives while editors are being filled is dropped. The model's answer is shown by
    // refreshing every row, so any row the model changed along with this one is redrawn; a
    // non-empty message is reported after the redraw.
    if (syncing_) return;
    const std::string message = model_.setValue(rowName, value.toStdString());
    refresh();
    describe(tree()->currentItem());
    if (!message.empty()) error(message);
}

// Runs the model's check for the row being left; true means the check passed or did not run.
// checking_ stays set while a failure is reported, so an editingFinished raised while the message
// shows does not start a second check.
bool PropertySheetView::userLeft(const std::string& rowName) {
    if (syncing_ || checking_) return true;
    const std::string message = model_.leaveRow(rowName);
    if (message.empty()) return true;
    checking_ = true;
    refresh();
    error(message);
    // The focus stays on the row that failed its check.
    if (QWidget* editor = editorOf(rowName)) {
        tree()->setCurrentItem(itemOf(rowName));
        editor->setFocus();
    }
    checking_ = false;
    return false;
}

// Only the enumeration and details rows have choosers, and each runs only when its hook is set.
// The enumeration hook receives the model's names, and the name chosen becomes the model's text
// for it. A cancelled chooser changes nothing.
void PropertySheetView::buttonPressed(const std::string& rowName) {
    std::optional<QString> chosen;
    if (rowName == sheetrow::EnumValues && hooks_.chooseEnumeration) {
        const std::optional<QString> name = hooks_.chooseEnumeration(qlist(model_.enumerationNames()));
        if (name) chosen = qs(model_.enumerationText(name->toStdString()));
    } else if (rowName == sheetrow::Details && hooks_.editDetails && model_.table()) {
        chosen = hooks_.editDetails(model_.table()->TableName());
    }
    if (chosen) userChanged(rowName, *chosen);
}

// An empty model has nothing to apply. Otherwise the focused widget's parents are searched for the
// row property, and the first row found is checked; a failed check stops before the model applies.
// A message from the model's own apply is shown and also returns false.
bool PropertySheetView::apply() {
    if (model_.empty()) return true;
    // An edit still in its editor is checked as if the user left the row.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        const QVariant row = w->property(kRowProperty);
        if (row.isValid()) {
            if (!userLeft(row.toString().toStdString())) return false;
            break;
        }
    }
    const std::string message = model_.apply();
    refresh();
    if (message.empty()) return true;
    error(message);
    return false;
}

// Does nothing with an empty model; otherwise the model reloads the name and the rows are redrawn.
void PropertySheetView::reloadBizName() {
    if (model_.empty()) return;
    model_.reloadBizName();
    refresh();
}

// A null item, or a name the model lacks, clears the description.
void PropertySheetView::describe(QTreeWidgetItem* item) {
    const SheetRow* row = item ? model_.row(rowNameOf(item)) : nullptr;
    if (row)
        panel_.setDescription(qs(row->hintTitle), qs(row->hintText));
    else
        panel_.setDescription({}, {});
}

void PropertySheetView::error(const std::string& message) {
    if (hooks_.showError) hooks_.showError(qs(message));
}

// When an editor or one of its children gains focus, the item owning it becomes current, so the
// description follows keyboard focus as well as clicks. The event is always passed on.
bool PropertySheetView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (QObject* o = watched; o; o = o->parent()) {
            const QVariant row = o->property(kRowProperty);
            if (!row.isValid()) continue;
            if (QTreeWidgetItem* item = itemOf(row.toString().toStdString()); item && tree()->currentItem() != item)
                tree()->setCurrentItem(item);
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace wf::ui
