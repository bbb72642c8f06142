/*
 * Connects the MainWindow's widgets to a WorkbenchController. It installs command handlers, drives
 * the property sheet, mirrors the controller's object nodes into the object-list tree, and answers
 * the view calls the controller makes. items_ and nodes_ map each ObjectNode to its tree item and
 * back; every add, rebuild and removal updates both. filling_ is raised while this code changes
 * the tree, so the tree's own signals are not echoed back to the controller. Dialogs come from the
 * Dialogs hooks when set and otherwise from Qt's standard dialogs, and DialogPrompt routes the
 * controller's confirm and inform calls the same way.
 */
#include "workbench/ui/workbench_binding.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <exception>

#include "base/file_io.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "base/windows_path.h"
#include "workbench/editor_save.h"
#include "workbench/inheritance_check.h"
#include "workbench/prompt.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/find_window.h"
#include "workbench/ui/form_preview_command.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_icons.h"
#include "workbench/ui/object_node.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/property_sheet_view.h"
#include "workbench/ui/qt_text.h"
#include "workbench/ui/select_strings_dialog.h"
#include "schema/db_object.h"
#include "schema/stores/enum_persist.h"

namespace wf::ui {

namespace {

// The tree column that shows the business name, matching its position in textsOf. It is the only
// column whose user edits reach the controller.
constexpr int kBizNameColumn = 1;
// The inheritance check's mark: the colour value 379887 of the platform's blue-green-red order.
const QColor kInheritanceMarkColour(0xEF, 0xCB, 0x05);


// Column order is name, business name, type text and base class; rowChanged writes the base class
// to index 3.
QStringList textsOf(const wf::ObjectNode& node) {
    return {qs(node.name), qs(node.bizName), qs(node.typeText), qs(node.baseClass)};
}

// Looks the action up among the menu's children by object name and returns null when there is
// none, so every caller checks the result.
QAction* popupItem(QMenu* popup, const char* name) {
    return popup->findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace

// confirm is true only for Ok; Cancel or closing the box gives false. inform uses a warning box
// unless the inform hook is set.
class WorkbenchBinding::DialogPrompt : public Prompt {
public:
    explicit DialogPrompt(WorkbenchBinding& b) : b_(b) {}
    bool confirm(const std::string& message) override {
        if (b_.dialogs_.confirm) return b_.dialogs_.confirm(qs(message));
        return QMessageBox::question(&b_.window_, QStringLiteral("Wrenforge"), qs(message),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    void inform(const std::string& message) override {
        if (b_.dialogs_.inform) return b_.dialogs_.inform(qs(message));
        QMessageBox::warning(&b_.window_, QStringLiteral("Wrenforge"), qs(message));
    }

private:
    WorkbenchBinding& b_;
};

WorkbenchBinding::WorkbenchBinding(MainWindow& window, WorkbenchStores stores, Dialogs dialogs)
    : QObject(&window), window_(window), projects_(stores.projects), dataDir_(stores.dataDir), dialogs_(std::move(dialogs)), prompt_(std::make_unique<DialogPrompt>(*this)) {
    // The controller follows renamed and changed data sources for the window from now on; two
    // listeners would open the project twice after a changed connection string.
    stores.dataSources.UnRegNotice(&window_);
    // wireSheet reads stores.dataDir here, before stores is moved into the controller on the next
    // line. Its hooks reach controller_ only when they are called later.
    wireSheet(stores.dataDir);
    controller_ = std::make_unique<WorkbenchController>(std::move(stores), *prompt_, this);
    connect(&window_, &MainWindow::openProjectRequested, this,
            [this](const QString& fullName) { controller_->OpenProject(fullName.toStdString()); });
    wireTree();
    wirePopup();
    wireCommands();
    // Sets the initial command states once all handlers and signals are connected.
    controller_->UpdateCommandStates();
}

WorkbenchBinding::~WorkbenchBinding() = default;

// Returns null for a node that has no item, including null.
QTreeWidgetItem* WorkbenchBinding::itemOf(const wf::ObjectNode* node) const {
    auto it = items_.find(node);
    return it == items_.end() ? nullptr : it->second;
}

wf::ObjectNode* WorkbenchBinding::nodeOf(const QTreeWidgetItem* item) const {
    auto it = nodes_.find(item);
    return it == nodes_.end() ? nullptr : it->second;
}

// ---- wiring ----

void WorkbenchBinding::wireCommands() {
    window_.setCommandHandler(Command::CloseProject, [this] { controller_->CloseProject(); });
    // Opens the group's first project; with an empty group the command does nothing.
    window_.setCommandHandler(Command::OpenDataSource, [this] {
        TAppGenerateSetups& group = projects_;
        if (group.Count() > 0) controller_->OpenProject(group.Items(0).FullAppName());
    });
    window_.setCommandHandler(Command::RereadTable, [this] { rereadTable(); });
    window_.setCommandHandler(Command::Save, [this] { saveEditors(false); });
    window_.setCommandHandler(Command::SaveAs, [this] { saveEditors(true); });
    // The preview reads the form and unit editors and uses the showPreview and inform hooks when
    // they are set.
    window_.setCommandHandler(Command::DfmPreview, [this] {
        OutputPanel* output = window_.outputPanel();
        previewFormText(&window_, output->formEditor(), output->unitEditor(), dataDir_,
                        {dialogs_.showPreview, dialogs_.inform});
    });
    window_.setCommandHandler(Command::SaveProp, [this] { applyShownPropertyRow(); });
    // A pending property edit is committed first; a refused one keeps the window open to mend it.
    window_.setCommandHandler(Command::Exit, [this] {
        if (sheet_->apply()) window_.exitApplication();
    });
    wireAnnotationDialogs();
}

void WorkbenchBinding::wireSheet(const std::filesystem::path& dataDir) {
    // enums_ is owned here and the sheet gets a raw pointer to it, so it has to outlive sheet_.
    enums_ = std::make_unique<TCustomerPersist>(dataDir / kEnumPersistFileName);
    PropertySheetView::Hooks hooks;
    hooks.showError = [this](const QString& message) { prompt_->inform(message.toStdString()); };
    // Returns nullopt when the dialog is cancelled or nothing was chosen, so the sheet keeps its
    // value.
    hooks.chooseEnumeration = [this](const QStringList& names) -> std::optional<QString> {
        if (dialogs_.chooseEnumeration) return dialogs_.chooseEnumeration(names);
        SelectStringsDialog dialog(&window_);
        dialog.setPrompt(QStringLiteral("请选择枚举值:"));
        dialog.setItems(names);
        if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return std::nullopt;
        return dialog.chosen();
    };
    // The object list shows the business name and base class of the focused node as they are typed.
    hooks.rowChanged = [this](const SheetRow& row) {
        wf::ObjectNode* node = controller_->objects().focused();
        QTreeWidgetItem* item = itemOf(node);
        if (!node || !item) return;
        // Only the business-name and inheritance rows are mirrored; other rows leave the tree
        // alone. A new base class also repaints the inheritance mark, because that mark compares
        // the base class.
        if (row.name == sheetrow::BizName) {
            node->bizName = row.value;
            item->setText(kBizNameColumn, qs(row.value));
        } else if (row.name == sheetrow::Inherit) {
            node->baseClass = row.value;
            item->setText(3, qs(row.value));
            paintInheritance(item, *node);
        }
    };
    hooks.editDetails = [this](const std::string& table) { return editDetails(table); };
    // Gives an empty list when there is no reader or it has no property store.
    hooks.proposals = [this](const std::string& table, const std::string& field) {
        TDBObject* reader = controller_->reader();
        if (!reader || !reader->Context()->propertyStore) return std::vector<RelationProposal>{};
        return ProposeRelationsFor(*reader, *reader->Context()->propertyStore, table, field);
    };
    // A failed acceptance, or a missing reader or store, is reported to the user, and false is
    // returned to the sheet.
    hooks.acceptProposal = [this](const RelationProposal& proposal) {
        TDBObject* reader = controller_->reader();
        if (reader && reader->Context()->propertyStore &&
            AcceptRelation(*reader, *reader->Context()->propertyStore, proposal))
            return true;
        prompt_->inform("无法采用建议: " + proposal.Id());
        return false;
    };
    sheet_ = new PropertySheetView(*window_.propertyPanel(), enums_.get(), std::move(hooks));
}

void WorkbenchBinding::wireTree() {
    QTreeWidget* tree = window_.objectPage()->objectList();
    window_.setCommandHandler(Command::CheckBaseClass, [this] { repaintInheritance(); });
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);  // only the business name is edited
    // The filling_ guard stops focusChanged's own setCurrentItem from calling FocusNode back.
    // Clearing the current item passes null.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (!filling_) controller_->FocusNode(nodeOf(current));
    });
    // Only business-name edits reach the controller, and only when the text differs from the
    // node's. An echo of the same value after a refill therefore does nothing.
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling_ || column != kBizNameColumn) return;
        wf::ObjectNode* node = nodeOf(item);
        if (node && node->bizName != item->text(column).toStdString())
            controller_->EditBizName(*node, item->text(column).toStdString());
    });
    // Opens the inline editor only in the business-name column, since the tree's own edit triggers
    // are switched off.
    auto edit = [tree](QTreeWidgetItem* item, int column) {
        if (column == kBizNameColumn) tree->editItem(item, column);
    };
    connect(tree, &QTreeWidget::itemDoubleClicked, this, edit);
    QAction* clickEdit = popupItem(window_.objectPage()->objectListMenu(), "mniClickEditBizName");
    // A single click edits only while the popup's checkable item exists and is checked.
    connect(tree, &QTreeWidget::itemClicked, this, [edit, clickEdit](QTreeWidgetItem* item, int column) {
        if (clickEdit && clickEdit->isChecked()) edit(item, column);
    });
}

void WorkbenchBinding::wirePopup() {
    QMenu* popup = window_.objectPage()->objectListMenu();
    QTreeWidget* tree = window_.objectPage()->objectList();
    // The popup ends with the window's own re-read command; it needs no second item here.
    const std::pair<const char*, void (WorkbenchBinding::*)()> items[] = {
        {"mniFind", &WorkbenchBinding::find},
        {"mniFindNext", &WorkbenchBinding::findNext},
        {"mniClearBizName", &WorkbenchBinding::clearBizName},
    };
    for (const auto& [name, run] : items) {
        QAction* a = popupItem(popup, name);
        if (!a) continue;
        connect(a, &QAction::triggered, this, run);
        tree->addAction(a);  // Ctrl+F and F3 work while the list has the focus
    }
    // The shortcuts work from the start, not only once the popup has set the items' states.
    auto enableShortcuts = [popup] {
        for (const char* name : {"mniFind", "mniFindNext"})
            if (QAction* a = popupItem(popup, name)) a->setEnabled(true);
    };
    enableShortcuts();
    // The re-enabling is queued with a zero timer, so it runs after the current hide handling has
    // finished.
    connect(popup, &QMenu::aboutToHide, this, [enableShortcuts] { QTimer::singleShot(0, enableShortcuts); });
    // After the list's own items are set: find needs the list, find next a previous hit, clearing
    // a focused node, re-reading a filled list.
    connect(popup, &QMenu::aboutToShow, this, [this, popup, tree] {
        const bool filled = tree->topLevelItemCount() > 0;
        if (QAction* a = popupItem(popup, "mniFind")) a->setEnabled(true);
        if (QAction* a = popupItem(popup, "mniFindNext")) a->setEnabled(controller_->foundNode() != nullptr);
        if (QAction* a = popupItem(popup, "mniClearBizName")) a->setEnabled(filled && tree->currentItem());
        if (QAction* a = popupItem(popup, "mniClickEditBizName")) a->setEnabled(filled);
    });
}

// ---- commands ----

void WorkbenchBinding::find() {
    const QString current = qs(controller_->findText());
    if (dialogs_.askFindText) {
        const QString text = dialogs_.askFindText(current);
        if (!text.isEmpty()) controller_->FindNext(text.toStdString());
        return;
    }
    if (!findWindow_) {
        findWindow_ = new FindWindow([this](const QString& text) { controller_->FindNext(text.toStdString()); }, &window_);
    }
    findWindow_->present(current);
}

void WorkbenchBinding::findNext() {
    // Without a previous search text, falls back to asking for one.
    if (controller_->findText().empty()) return find();
    controller_->FindNext();
}

void WorkbenchBinding::clearBizName() { controller_->ClearBizName(); }

void WorkbenchBinding::rereadTable() {
    // The table's fields are read anew: the sheet lets go of them first.
    sheet_->apply();
    sheet_->show(nullptr, nullptr);
    // The table's expansion and check state are saved into its node before the re-read, so
    // tableNodeChanged can restore the expansion on the rebuilt item.
    if (wf::ObjectNode* table = controller_->objects().focusedTable()) takeTreeState(*table);
    controller_->RereadTable();
}

void WorkbenchBinding::takeTreeState(wf::ObjectNode& table) {
    QTreeWidgetItem* item = itemOf(&table);
    if (!item) return;
    table.expanded = item->isExpanded();
    const Qt::CheckState state = item->checkState(0);
    // Maps the three tree states one to one; PartiallyChecked becomes Mixed.
    table.check = state == Qt::Checked ? CheckState::Checked
                  : state == Qt::PartiallyChecked ? CheckState::Mixed
                                                   : CheckState::Unchecked;
}

void WorkbenchBinding::saveEditors(bool asNew) {
    // The editors' document names are kept here, as the editor control has none.
    struct Chooser : SaveFileChooser {
        WorkbenchBinding& b;
        explicit Chooser(WorkbenchBinding& binding) : b(binding) {}
        std::optional<std::filesystem::path> ask(const QString& title, const std::filesystem::path& folder,
                                                 const std::string& suggested, const QString& filter,
                                                 const QString& suffix) {
            QString chosen;
            if (b.dialogs_.saveFile) {
                chosen = b.dialogs_.saveFile(title, qs(folder.string()), qs(suggested), filter, suffix);
            } else {
                QFileDialog dialog(&b.window_, title, qs(folder.string()), filter);
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setDefaultSuffix(suffix);
                dialog.selectFile(qs(suggested));
                if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                    chosen = dialog.selectedFiles().first();
            }
            // An empty choice, from a cancelled dialog or an empty hook answer, is returned as
            // nullopt, which means no file.
            if (chosen.isEmpty()) return std::nullopt;
            return std::filesystem::path(chosen.toStdString());
        }
        std::optional<std::filesystem::path> chooseUnitFile(const std::filesystem::path& folder,
                                                            const std::string& suggested) override {
            return ask(QStringLiteral("保存"), folder, suggested,
                       QStringLiteral("Delphi单元文件(*.pas);;文本文件(*.txt)"), QStringLiteral("pas"));
        }
        std::optional<std::filesystem::path> chooseFormFile(const std::filesystem::path& folder,
                                                            const std::string& suggested) override {
            return ask(QStringLiteral("保存"), folder, suggested,
                       QStringLiteral("Delphi窗体文件(*.dfm);;文本文件(*.txt)"), QStringLiteral("dfm"));
        }
    } chooser(*this);

    OutputPanel* out = window_.outputPanel();
    // An editor counts as shown when it is not hidden. The document names are those from earlier
    // saves, or empty after new text arrived.
    EditorText unit{!out->unitEditor()->isHidden(), out->unitEditor()->text().toStdString(), unitDocument_};
    EditorText form{!out->formEditor()->isHidden(), out->formEditor()->text().toStdString(), formDocument_};
    std::filesystem::path sourceDir;
    TAppGenerateSetups& group = projects_;
    // Save dialogs start in the first project's source directory, or an empty path when the group
    // has no projects.
    if (group.Count() > 0) sourceDir = winpath::toNativePath(group.Items(0).GetSourceDirNoDelim(false));
    try {
        if (asNew)
            saveEditorTextsAs(unit, form, sourceDir, chooser);
        else
            saveEditorTexts(unit, form, sourceDir, chooser);
    } catch (const std::exception& e) {
        // A failed save is only reported. The document names are still copied back below, so a
        // name chosen before the failure is kept.
        prompt_->inform(e.what());
    }
    // The unit line may have been renamed on the way.
    if (unit.text != out->unitEditor()->text().toStdString()) out->unitEditor()->setText(qs(unit.text));
    unitDocument_ = unit.documentName;
    formDocument_ = form.documentName;
}

// ---- the view ----

void WorkbenchBinding::setCaption(const std::string& text) { window_.setWindowTitle(qs(text)); }
void WorkbenchBinding::setStatusText(const std::string& text) { window_.setStatusText(qs(text)); }
void WorkbenchBinding::setCountText(const std::string& text) { window_.setCountText(qs(text)); }
void WorkbenchBinding::showProgress(int position, int total) { window_.reportProgress(position, total); }
void WorkbenchBinding::appendLogLine(const std::string& line) { window_.resultPanel()->appendLine(qs(line)); }

// Override cursors stack, so every setBusy(true) needs a matching setBusy(false).
void WorkbenchBinding::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WorkbenchBinding::showObjectPage() {
    window_.pages()->setCurrentWidget(window_.objectPage());
    window_.objectPage()->objectList()->setFocus();
}

// Shows the text and forgets the name the unit was last saved under; showFormText does the same
// for the form.
void WorkbenchBinding::showUnitText(const std::string& text) {
    window_.outputPanel()->showUnitText(qs(text));
    unitDocument_.clear();
}

void WorkbenchBinding::showFormText(const std::string& text) {
    window_.outputPanel()->showFormText(qs(text));
    formDocument_.clear();
}

void WorkbenchBinding::clearLog() { window_.resultPanel()->log()->clear(); }

void WorkbenchBinding::clearOutputEditors() {
    OutputPanel* out = window_.outputPanel();
    out->unitEditor()->clear();
    out->formEditor()->clear();
    out->hideFormText();
    unitDocument_.clear();
    formDocument_.clear();
}

// Table rows are marked editable so the business name can be edited in place. A table with a note
// gets the note as the tool tip of every column and a red first column. Both maps are filled
// before the fields are added under the item.
QTreeWidgetItem* WorkbenchBinding::addTableItem(wf::ObjectNode& node) {
    QTreeWidget* tree = window_.objectPage()->objectList();
    auto* item = new ui::ObjectNode(tree, static_cast<ObjectNodeKind>(node.kind), textsOf(node));
    item->setIcon(0, objectNodeIcon(node.image));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (!node.note.empty()) {
        for (int c = 0; c < kObjectColumnCount; ++c) item->setToolTip(c, qs(node.note));
        item->setForeground(0, QColor(0xB0, 0x20, 0x20));
    }
    items_[&node] = item;
    nodes_[item] = &node;
    addFieldItems(item, node);
    return item;
}

void WorkbenchBinding::addFieldItems(QTreeWidgetItem* tableItem, wf::ObjectNode& node) {
    for (auto& field : node.children) {
        auto* item = new ui::ObjectNode(static_cast<ui::ObjectNode*>(tableItem), textsOf(*field));
        item->setIcon(0, objectNodeIcon(field->image));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // Fields get a two-state check. A Mixed node shows as unchecked.
        item->setCheckState(0, field->check == CheckState::Checked ? Qt::Checked : Qt::Unchecked);
        items_[field.get()] = item;
        nodes_[item] = field.get();
        paintInheritance(item, *field);
    }
}

// The mark is shown only when the check command is on, a type map and a reader exist, the node is
// a field found in the reader, and inheritanceDiffers reports a difference. Otherwise an empty
// brush clears any earlier mark, and tables are never marked.
void WorkbenchBinding::paintInheritance(QTreeWidgetItem* item, const wf::ObjectNode& field) {
    const TDataTypeMap* map = controller_->typeMap();
    const TDBObject* reader = controller_->reader();
    const TFieldProperty* f = reader && !field.isTable() ? reader->FindField(field.tableName, field.name) : nullptr;
    const bool marked =
        window_.action(Command::CheckBaseClass)->isChecked() && map && f && inheritanceDiffers(*f, field.baseClass, *map);
    for (int c = 0; c < kObjectColumnCount; ++c)
        item->setBackground(c, marked ? QBrush(kInheritanceMarkColour) : QBrush());
}

void WorkbenchBinding::repaintInheritance() {
    for (const auto& [node, item] : items_)
        if (!node->isTable()) paintInheritance(item, *node);
}

// Removes the map entries of the item's subtree, children first, without deleting any item. An
// item missing from nodes_ still has its children forgotten.
void WorkbenchBinding::forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
    auto it = nodes_.find(item);
    if (it == nodes_.end()) return;
    items_.erase(it->second);
    nodes_.erase(it);
}

// Clearing the tree deletes every item, so both maps are cleared with it. The rebuild runs with
// filling_ raised and painting off, so the new items fire no edits or focus changes toward the
// controller.
void WorkbenchBinding::objectListReset() {
    QTreeWidget* tree = window_.objectPage()->objectList();
    filling_ = true;
    tree->setUpdatesEnabled(false);
    tree->clear();
    items_.clear();
    nodes_.clear();
    for (auto& table : controller_->objects().tables()) addTableItem(*table);
    tree->collapseAll();
    tree->setUpdatesEnabled(true);
    filling_ = false;
    // The property panel comes to the front of its tab group, to show the focused node.
    if (!controller_->objects().empty()) window_.propertyPanel()->raise();
}

// Rewrites the table row's texts. Its fields are rebuilt when the number of items differs, the
// first item is unmapped, the node has no fields, or the first item belongs to a different node
// than the first field. For example, 5 items against 6 re-read fields means a rebuild; the same 5
// field nodes are only re-texted in place. A table without fields takes its check from the node,
// and a rebuild restores the expansion saved in node.expanded. The sheet reloads the business name
// after filling_ is lowered.
void WorkbenchBinding::tableNodeChanged(wf::ObjectNode& node) {
    QTreeWidgetItem* item = itemOf(&node);
    if (!item) return;
    filling_ = true;
    const QStringList texts = textsOf(node);
    for (int c = 0; c < texts.size(); ++c) item->setText(c, texts[c]);
    const bool rebuilt = item->childCount() != static_cast<int>(node.children.size()) ||
                         (item->childCount() > 0 && !nodeOf(item->child(0)));
    if (rebuilt || node.children.empty() || nodeOf(item->child(0)) != node.children.front().get()) {
        for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
        qDeleteAll(item->takeChildren());
        addFieldItems(item, node);
        if (node.children.empty())
            item->setCheckState(0, node.check == CheckState::Checked ? Qt::Checked : Qt::Unchecked);
        item->setExpanded(node.expanded);
    } else {
        for (auto& field : node.children) {
            QTreeWidgetItem* child = itemOf(field.get());
            const QStringList fieldTexts = textsOf(*field);
            for (int c = 0; c < fieldTexts.size(); ++c) child->setText(c, fieldTexts[c]);
        }
    }
    filling_ = false;
    sheet_->reloadBizName();
}

void WorkbenchBinding::tableNodeRemoving(wf::ObjectNode& node) {
    QTreeWidgetItem* item = itemOf(&node);
    if (!item) return;
    filling_ = true;
    // The map entries go before the item, so no entry is left pointing at deleted items. Deleting
    // the item also deletes its field items.
    forget(item);
    delete item;
    filling_ = false;
}

void WorkbenchBinding::focusChanged(wf::ObjectNode* node) {
    QTreeWidget* tree = window_.objectPage()->objectList();
    QTreeWidgetItem* item = itemOf(node);
    // Returns early when the item is already current. A node without an item clears the current
    // item.
    if (tree->currentItem() == item) return;
    filling_ = true;
    tree->setCurrentItem(item);
    if (item) tree->scrollToItem(item);
    filling_ = false;
}

// Counts every row of the sheet tree, nested rows included.
int WorkbenchBinding::propertySheetRows() const {
    int rows = 0;
    for (QTreeWidgetItemIterator it(window_.propertyPanel()->sheet()); *it; ++it) ++rows;
    return rows;
}

void WorkbenchBinding::applyShownPropertyRow() { sheet_->apply(); }

void WorkbenchBinding::showProperties(wf::ObjectNode* node) { sheet_->show(controller_->reader(), node); }

void WorkbenchBinding::commandStatesChanged(const CommandStates&) {
    // The schema counts as loaded only when the controller exists and has a reader. The window
    // reads the command states itself, so the passed states are not consulted here.
    window_.setSchemaLoaded(controller_ && controller_->reader() != nullptr);
    window_.updateCommandStates();
}

}  // namespace wf::ui
