/*
 * Opens the first project of the project list as a schema, builds the object list of tables and
 * their fields from the reader it makes, and reports each change through the view it was given.
 * Changes in the project list or in a data source unload the schema; a new connection string for
 * the open project closes it and opens it again. An open deactivates any active project, opens the
 * new one, makes a reader over its connection, tests it, loads the type map and fills the list.
 * Edits of business names and rereads work on the reader's table and field properties and then ask
 * the view to redraw the owning table.
 */
#include "workbench/workbench_controller.h"

#include <ctime>
#include <exception>

#include <fmt/format.h>

#include "project/app_generate_setups.h"
#include "schema/stores/data_type_map.h"
#include "schema/readers/reader_factory.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "base/text_case.h"
#include "workbench/prompt.h"
#include "workbench/status_texts.h"
#include "workbench/workbench_view.h"

namespace wf {

namespace {

// A table whose stored base class matches this name, ignoring case, is added to lookupTables_ when
// the list is filled.
constexpr const char* kLookupBaseClass = "TLookupPersistentObject";
// The base class shown for a table with no stored properties.
constexpr const char* kPersistentBaseClass = "TPersistentObject";

// The view to call; a controller without a window talks to this one.
WorkbenchView& nullView() {
    // One shared view made on first call, so view_ is never null and no call through it needs a
    // check.
    static WorkbenchView none;
    return none;
}

}  // namespace

// A null view falls back to the shared one; subscribing here and unsubscribing in the destructor
// use this object as the key.
WorkbenchController::WorkbenchController(WorkbenchStores stores, Prompt& prompt, WorkbenchView* view)
    : stores_(std::move(stores)),
      prompt_(prompt),
      view_(view ? view : &nullView()),
      readerFactory_([](TDatabaseType kind, const std::string& connStr, TOnProcess onProcess,
                        const SchemaContext* context) {
          return TDBObjectFactory::CreateDBObject(kind, connStr, std::move(onProcess), context);
      }) {
    subscribe();
}

// Removes every registration made under this pointer, so no store callback reaches a destroyed
// controller.
WorkbenchController::~WorkbenchController() { unsubscribe(); }

// ---- notifications ----

void WorkbenchController::subscribe() {
    // Whatever changes the projects or their order leaves the loaded schema without its project.
    auto unload = [this] { UnloadSchema(); };
    // The same unload lambda is registered for project changes, list changes and reordering.
    stores_.projects.AddProjectChangeNotify(this, unload);
    stores_.projects.ListChangedNotify().add(this, unload);
    stores_.projects.AfterReorderNotify().add(this, unload);
    // Deactivation also empties the output editors, which the other unload paths leave alone.
    stores_.projects.AddProjectDeactivateNotify(this, [this] {
        UnloadSchema();
        view_->clearOutputEditors();
    });
    stores_.dataSources.RegNotice(this, TDBSetting::RenameCallback([this](const std::string&, const std::string&) {
        UnloadSchema();
    }));
    // The open project reads through the changed connection: it is closed and opened again.
    stores_.dataSources.RegNotice(this, TDBSetting::ConnStrCallback([this](const std::string& connName) {
        // Acts only when the first project is active and uses the renamed connection, compared
        // ignoring case; the full name is copied before deactivation, and OpenProject then finds
        // no active project and asks no reopen question.
        TAppGenerateSetup* current = stores_.projects.Count() ? &stores_.projects.Items(0) : nullptr;
        if (!current || !current->Active() || !sameText(current->ConnName(), connName)) return;
        const std::string fullName = current->FullAppName();
        current->SetActive(false);
        OpenProject(fullName);
    }));
}

// Must remove each registration made in subscribe.
void WorkbenchController::unsubscribe() {
    stores_.projects.RemoveProjectNotifies(this);
    stores_.projects.ListChangedNotify().remove(this);
    stores_.projects.AfterReorderNotify().remove(this);
    stores_.dataSources.UnRegNotice(this);
}

// ---- texts ----

void WorkbenchController::setCaption(const std::string& text) {
    caption_ = text;
    view_->setCaption(text);
}

void WorkbenchController::setStatus(const std::string& text) {
    status_ = text;
    view_->setStatusText(text);
}

void WorkbenchController::setCountText(const std::string& text) {
    countText_ = text;
    view_->setCountText(text);
}

void WorkbenchController::ReportProgress(int current, int count) {
    // The view gets the position and total kept by progress_, not the raw arguments.
    progress_.report(current, count);
    view_->showProgress(progress_.position, progress_.total);
}

void WorkbenchController::LogResult(const std::string& message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, so the log time does not depend on a shared static
    // one.
    localtime_r(&now, &local);
    view_->appendLogLine(formatLogLine(local, message));
}

TAppGenerateSetup* WorkbenchController::activeProject() const {
    // The current project is only ever the first in the list, and only while it is active.
    TAppGenerateSetup* current = stores_.projects.Count() ? &stores_.projects.Items(0) : nullptr;
    return current && current->Active() ? current : nullptr;
}

std::string WorkbenchController::FormatCodeStats(long long elapsedMs, int lines) {
    return formatCodeStats(elapsedMs, lines);
}

// ---- command states ----

WorkbenchState WorkbenchController::state() const {
    // A snapshot of the workbench that computeCommandStates turns into enabled commands.
    WorkbenchState s;
    s.projectCount = stores_.projects.Count();
    s.projectActive = s.projectCount > 0 && stores_.projects.Items(0).Active();
    s.dataSourceCount = stores_.dataSources.GetConnCount();
    // A schema counts as loaded exactly while a reader exists.
    s.schemaLoaded = reader_ != nullptr;
    s.tableCount = reader_ ? reader_->Tables().Count() : 0;
    s.objectRows = objects_.rowCount();
    s.sheetRows = view_->propertySheetRows();
    s.nodeFocused = objects_.focused() != nullptr;
    return s;
}

CommandStates WorkbenchController::commandStates() const { return computeCommandStates(state()); }

void WorkbenchController::UpdateCommandStates() { view_->commandStatesChanged(commandStates()); }

// ---- opening and closing ----

WorkbenchController::OpenResult WorkbenchController::OpenProject(const std::string& fullName) {
    TAppGenerateSetups& group = stores_.projects;
    TAppGenerateSetup* current = group.Count() ? &group.Items(0) : nullptr;
    if (current && current->Active()) {
        // Reopening the same active project needs confirmation; declining returns to the object
        // page with the project and schema untouched.
        if (current->FullAppName() == fullName && !prompt_.confirm(kReopenQuestion)) {
            view_->showObjectPage();
            return OpenResult::Cancelled;
        }
        current->SetActive(false);  // unloads the schema through the notification
    }

    // Cleared so that lastError_ only ever holds a reason from this open.
    lastError_.clear();
    TAppGenerateSetup* project = nullptr;
    try {
        project = &group.Open(fullName);
    } catch (const ProjectError& e) {
        lastError_ = e.what();
        prompt_.inform(e.what());
        UpdateCommandStates();
        return OpenResult::Failed;
    }

    // Clears the busy state on every return below, including the failOpen returns and any
    // exception that leaves.
    struct BusyScope {
        WorkbenchView& view;
        explicit BusyScope(WorkbenchView& v) : view(v) { view.setBusy(true); }
        ~BusyScope() { view.setBusy(false); }
    } busy(*view_);

    const std::string connName = project->ConnName();
    // With connection "Sales" and full name "Shop", the caption is the prefix followed by
    // "Sales，Shop]".
    const std::string caption =
        std::string(kProjectCaptionPrefix) + fmt::format("{}，{}", connName, project->FullAppName()) + "]";
    setCaption(caption);
    UpdateCommandStates();

    // The property store is switched only when its database name differs ignoring case.
    if (!sameText(stores_.propertyStore.DBName(), connName)) stores_.propertyStore.SetDBName(connName);
    setStatus(kAnalysingText);
    setCountText("");

    const TDatabaseType kind = stores_.dataSources.GetDBTypeByName(connName);
    // The reader is given a pointer to context_, so this member is rebuilt for each open before
    // its reader is made.
    context_ = SchemaContext{stores_.dataDir, connName, kind, &stores_.propertyStore, stores_.iniFile, chooser_, schemaName_};
    try {
        // A reader left from an earlier open would carry that open's last error: a new one reads.
        reader_.reset();
        reader_ = readerFactory_(kind, stores_.dataSources.GetConnStrByName(connName),
                                 [this](int current, int count) { ReportProgress(current, count); }, &context_);
    } catch (const std::exception& e) {
        // A reader that gives up while it reads the catalogue leaves a schema nobody can trust.
        failOpen(*project, e.what());
        return OpenResult::Failed;
    }
    // A null reader or a failed connection test fails the open; with no reader the reason is empty
    // and failOpen shows only the generic text.
    if (!reader_ || !reader_->TestConnect()) {
        failOpen(*project, reader_ ? reader_->LastError() : std::string());
        return OpenResult::Failed;
    }
    // One object that cannot be read (a view over a dropped table) costs only itself: the rest
    // opens and the object is marked. A catalogue that gave nothing at all is a failed open.
    if (!reader_->LastError().empty() && reader_->Tables().Count() == 0) {
        failOpen(*project, reader_->LastError());
        return OpenResult::Failed;
    }

    // failOpen and UnloadSchema both reset the map, so it is built again for the schema of each
    // open that follows them.
    if (!typeMap_) {
        typeMap_ = std::make_unique<TDataTypeMap>(kind, context_.dataTypeMapFile());
        // A damaged override file was kept aside: the user's overrides are missing until restored.
        if (!typeMap_->LoadMessage().empty()) prompt_.inform(typeMap_->LoadMessage());
    }
    view_->clearOutputEditors();
    fillObjectList();
    view_->showObjectPage();
    setStatus(kReadyText);
    // The caption is set again after filling, in case anything in between changed it.
    setCaption(caption);
    UpdateCommandStates();
    return OpenResult::Opened;
}

void WorkbenchController::failOpen(TAppGenerateSetup& project, const std::string& reason) {
    // An empty reason becomes the generic cannot-connect text; otherwise the message shows that
    // text with the reason on a second line.
    lastError_ = reason.empty() ? std::string(kCannotConnectText) : reason;
    setStatus(kCannotConnectText);
    prompt_.inform(reason.empty() ? std::string(kCannotConnectText) : std::string(kCannotConnectText) + "\n" + reason);
    // Leaves the project inactive and drops the reader, type map and list, so the state matches a
    // closed project.
    project.SetActive(false);
    reader_.reset();
    typeMap_.reset();
    objects_.clear();
    view_->objectListReset();
    UpdateCommandStates();
}

bool WorkbenchController::CloseProject() {
    // Declining leaves the project and schema as they are and returns false.
    if (!prompt_.confirm(kCloseQuestion)) return false;
    if (stores_.projects.Count() && stores_.projects.Items(0).Active()) stores_.projects.Items(0).SetActive(false);
    UnloadSchema();
    return true;
}

void WorkbenchController::UnloadSchema() {
    // The property row on show is applied before the list is cleared, but only when both the list
    // and the sheet have more than one row.
    if (objects_.rowCount() > 1 && view_->propertySheetRows() > 1) view_->applyShownPropertyRow();
    reader_.reset();
    typeMap_.reset();
    objects_.clear();
    // found_ points into objects_, so it must not outlive the clear.
    found_ = nullptr;
    view_->objectListReset();
    view_->showProperties(nullptr);
    setCountText("");
    UpdateCommandStates();
}

// ---- the object list ----

std::unique_ptr<ObjectNode> WorkbenchController::tableNode(const TTableProperty& table) const {
    auto node = std::make_unique<ObjectNode>();
    node->kind = table.IsView() ? NodeKind::View : NodeKind::Table;
    node->image = table.IsView() ? NodeImage::View : NodeImage::Table;
    node->name = table.TableName();
    node->tableName = table.TableName();
    node->bizName = table.BizName;
    node->typeText = table.IsView() ? kViewKindLabel : kTableKindLabel;
    // Tables without stored properties get the plain persistent base class.
    node->baseClass = table.PropertyExist ? table.BaseClassName : kPersistentBaseClass;
    return node;
}

std::unique_ptr<ObjectNode> WorkbenchController::fieldNode(const TTableProperty& table,
                                                           const TFieldProperty& field) const {
    auto node = std::make_unique<ObjectNode>();
    node->kind = NodeKind::Field;
    // Primary key fields get their own image.
    node->image = field.IsPrimaryKey() ? NodeImage::KeyField : NodeImage::Field;
    node->name = field.Name();
    node->tableName = table.TableName();
    node->bizName = field.BizName();
    node->typeText = field.DataType;
    node->baseClass = field.BaseClassName();
    return node;
}

void WorkbenchController::fillObjectList() {
    // The lookup table list always starts with one empty entry before the lookup tables found in
    // the schema.
    lookupTables_.assign(1, "");
    objects_.clear();
    found_ = nullptr;
    const TTableProperties& tables = reader_->Tables();
    const int count = tables.Count();
    for (int i = 0; i < count; ++i) {
        const TTableProperty& table = *tables.Items(i);
        if (table.PropertyExist && sameText(table.BaseClassName, kLookupBaseClass))
            lookupTables_.push_back(table.TableName());
        ObjectNode& node = objects_.addTable(tableNode(table));
        for (const TFieldProperty* field : table.FieldProperties) objects_.addField(node, fieldNode(table, *field));
        // A table or view that read no fields is marked and logged rather than dropped.
        if (node.children.empty()) markWithoutFields(node);
        // Reports one step per table: the third of ten tables reports 3 of 10.
        ReportProgress(i + 1, count);
    }
    objects_.setAllExpanded(false);
    view_->objectListReset();
    // The list starts collapsed, with the first table focused, or nothing when the schema has no
    // tables.
    FocusNode(objects_.empty() ? nullptr : objects_.tables().front().get());
}

void WorkbenchController::markWithoutFields(ObjectNode& node) {
    // An Access saved query whose columns the driver cannot tell, or a view over a dropped table.
    node.typeText += kNoFieldsMark;
    const std::string& reason = reader_->LastError();
    // The note carries the reader's last error when there is one.
    node.note = reason.empty() ? std::string("没有读到字段.") : "没有读到字段: " + reason;
    LogResult(node.typeText + " " + node.name + " " + node.note);
}

TTableProperty* WorkbenchController::tableOf(const ObjectNode& node) const {
    // Nodes find their schema object by table name; without a reader there is none.
    return reader_ ? reader_->Tables().FindTable(node.tableName) : nullptr;
}

TFieldProperty* WorkbenchController::fieldOf(const ObjectNode& node) const {
    // A table or view node has no field of its own.
    if (node.isTable()) return nullptr;
    TTableProperty* table = tableOf(node);
    return table ? table->FieldProperties.FindField(node.name) : nullptr;
}

void WorkbenchController::showCountsFor(const ObjectNode& table) {
    const int tables = objects_.tableCount();
    // Rows count tables and fields together: 3 tables in 20 rows give 17 fields, followed by the
    // focused table's own field count.
    setCountText(formatCountsLine(tables, objects_.rowCount() - tables, static_cast<int>(table.children.size())));
}

void WorkbenchController::FocusNode(ObjectNode* node) {
    objects_.setFocused(node);
    view_->focusChanged(node);
    // Without a reader the counts are cleared; focusing a field keeps the counts already shown.
    if (!reader_) setCountText("");
    else if (node && node->isTable()) showCountsFor(*node);
    view_->showProperties(node);
}

ObjectNode* WorkbenchController::FindNext(const std::string& text) {
    findText_ = text;
    // The search starts from the focused node, and the prompt decides whether to wrap around; no
    // hit leaves focus and found_ unchanged.
    ObjectNode* hit = findInObjectList(objects_, objects_.focused(), text,
                                       [this] { return prompt_.confirm(kFindWrapQuestion); });
    if (!hit) return nullptr;
    found_ = hit;
    FocusNode(hit);
    return hit;
}

void WorkbenchController::ClearBizName() {
    ObjectNode* node = objects_.focused();
    if (!node || !reader_) return;
    if (node->isTable()) {
        // Deletes the stored record and resets the schema object's business name to its own name,
        // marking its properties as not stored.
        stores_.propertyStore.DeleteTableClassRec(node->tableName);
        if (TTableProperty* table = tableOf(*node)) {
            table->BizName = table->TableName();
            table->PropertyExist = false;
        }
    } else {
        stores_.propertyStore.DeleteFieldClassRec(node->tableName, node->name);
        if (TFieldProperty* field = fieldOf(*node)) {
            field->SetBizName(field->Name());
            field->PropertyExist = false;
        }
    }
    node->bizName = node->name;
    // The view always redraws the whole table: a field's parent, or the table node itself.
    view_->tableNodeChanged(node->parent ? *node->parent : *node);
}

void WorkbenchController::EditBizName(ObjectNode& node, const std::string& text) {
    node.bizName = text;
    // Unlike ClearBizName, the edit is saved to the store through the schema object and the node
    // is marked changed.
    node.changed = true;
    if (node.isTable()) {
        if (TTableProperty* table = tableOf(node)) {
            table->BizName = text;
            table->SavePropertyPersist();
        }
    } else if (TFieldProperty* field = fieldOf(node)) {
        field->SetBizName(text);
        field->SavePropertyPersist();
    }
    view_->tableNodeChanged(node.parent ? *node.parent : node);
}

void WorkbenchController::RereadTable() {
    // Works on the table of the focused node, whether a table or one of its fields is focused.
    ObjectNode* node = objects_.focusedTable();
    if (!node || !reader_) return;
    TTableProperty* table = tableOf(*node);
    if (!table) {
        // A table no longer in the schema loses its node.
        removeTableFromSchema(*node, nullptr);
        return;
    }
    node->bizName = table->BizName;
    // The expanded and check states are taken before the children go and are put back after the
    // fields are rebuilt.
    const bool wasExpanded = node->expanded;
    const bool wasChecked = node->check == CheckState::Checked;
    objects_.removeChildren(*node);
    found_ = nullptr;

    // Other tables must drop relations to the old fields before AddFields replaces them, and
    // references into this table are rebuilt only after the new fields and their stored
    // annotations exist.
    forgetFields(*table);
    reader_->AddFields(*table);
    // Reading the fields again drops their annotations; the stored ones come back from the store.
    table->LoadPropertyPersist();
    resolveReferencesInto(table->TableName());

    // A table that rereads with no fields is removed from both the schema and the list.
    if (table->FieldProperties.Count() == 0) {
        removeTableFromSchema(*node, table);
        return;
    }
    for (const TFieldProperty* field : table->FieldProperties) objects_.addField(*node, fieldNode(*table, *field));
    objects_.setChecked(*node, wasChecked);
    node->expanded = wasExpanded;
    view_->tableNodeChanged(*node);
    FocusNode(node);
    UpdateCommandStates();
}

void WorkbenchController::removeTableFromSchema(ObjectNode& node, TTableProperty* table) {
    // The neighbour is found before removal so focus can move to it afterwards.
    ObjectNode* next = objects_.neighbour(node);
    if (table) {
        forgetFields(*table);
        // The name is copied before delete frees the table, since the references are rebuilt
        // after.
        const std::string name = table->TableName();
        delete table;  // leaves the reader's list on its own
        resolveReferencesInto(name);
    }
    // std::erase removes every entry equal to the node's table name.
    std::erase(lookupTables_, node.tableName);
    // The view is told before the model drops the node, while the node and its items still exist.
    view_->tableNodeRemoving(node);
    objects_.removeTable(node);
    found_ = nullptr;
    FocusNode(next);
    UpdateCommandStates();
}

// Relation lists of other fields hold the fields of a table that is about to be read again or
// dropped: they forget them before the fields go.
void WorkbenchController::forgetFields(const TTableProperty& table) {
    // Visits every field of every other table once for each field of this table.
    for (TTableProperty* other : reader_->Tables()) {
        if (other == &table) continue;
        for (TFieldProperty* field : other->FieldProperties)
            for (const TFieldProperty* gone : table.FieldProperties) {
                if (field->ChildRelationExist()) field->ChildRelations().RemoveField(gone);
                if (field->ParentRelationExist()) field->ParentRelations().RemoveField(gone);
            }
    }
}

// References into a table that was read again or dropped are made again from the stored names,
// so no field keeps pointing at a freed one.
void WorkbenchController::resolveReferencesInto(const std::string& tableName) {
    // Matches stored reference table names ignoring case.
    for (TTableProperty* other : reader_->Tables())
        for (TFieldProperty* field : other->FieldProperties)
            if (sameText(field->StoredReferenceTableName(), tableName))
                field->SetReferenceTable(field->StoredReferenceTableName(), field->StoredReferenceFieldName(),
                                         field->StoredReferenceValFieldName());
}

}  // namespace wf
