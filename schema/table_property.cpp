/*
 * Implements tables and views: their names, their field lists, and merging them with the property
 * store. SetTableName and SetDBObject keep the table in step with its reader's table list, and a
 * field rename updates both field lists under the new blank-free key. LoadPropertyPersist reads
 * the table record and then each field's record from the context's store, filling generated
 * defaults wherever no record exists. The type map is borrowed from the reader when both use the
 * same context, otherwise built once per table. TTableProperties creates tables and views and keys
 * them by TableName.
 */
#include "schema/table_property.h"

#include "schema/stores/data_type_map.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "base/text_case.h"
#include "base/comma_text.h"

namespace wf {

namespace {
constexpr std::string_view kLookupBase = "TLookupPersistentObject";
}

// ---- TTableProperty ----------------------------------------------------------------------------

TTableProperty::TTableProperty(const SchemaContext* context) : context_(context) {
    // Store() and DataTypeMap() later dereference context_ without checking it, so both conditions
    // are enforced here.
    if (!context_) throw SchemaError("gAppGenerateSetups 未实例化");
    if (!context_->currentConnName) throw SchemaError("gAppGenerateSetups.CurrentAppGenerateSetup 未初始化");
}

TTableProperty::~TTableProperty() {
    ReadonlyFields.Clear();
    FieldProperties.Clear();
    // Leaving the reader's list here keeps it from holding a pointer to a destroyed table.
    if (dbObject_) dbObject_->tables_.RemoveTable(this);
}

void TTableProperty::SetTableName(std::string_view name) {
    // A reader that accepts the rename sets the name itself along with its list key. Otherwise
    // "Order Items" becomes key "Order_Items", while the physical name keeps the blank.
    if (dbObject_ && dbObject_->ChangeTableName(name, this)) return;
    tableName_ = BlanksToUnderscores(name);
    physicalName_ = name;
}

void TTableProperty::SetDBObject(TDBObject* reader) {
    // Setting the same reader again leaves its list alone, so the table is never added twice.
    if (reader != dbObject_) {
        if (dbObject_) dbObject_->tables_.RemoveTable(this);
        if (reader) reader->tables_.AddTable(this);
    }
    dbObject_ = reader;
}

TFieldProperty* TTableProperty::NewField() {
    TFieldProperty* field = FieldProperties.NewField();
    field->SetTableProperty(this);
    return field;
}

int TTableProperty::PrimaryKeyCount() const {
    int n = 0;
    for (const TFieldProperty* f : FieldProperties) n += f->IsPrimaryKey() ? 1 : 0;
    return n;
}

bool TTableProperty::ChangeFieldName(std::string_view newName, TFieldProperty* field) {
    if (!FieldProperties.Contains(field)) return false;
    // "Unit Price" is listed and named "Unit_Price" in both lists; physicalName_ keeps "Unit
    // Price".
    const std::string key = BlanksToUnderscores(newName);
    FieldProperties.Rename(field, key);
    ReadonlyFields.Rename(field, key);
    field->name_ = key;
    field->physicalName_ = newName;
    return true;
}

void TTableProperty::SetReadonlyFieldNames(std::string_view names, char /*delimiter*/) {
    ReadonlyFields.Clear();
    // The delimiter argument is ignored; names with no matching field are skipped.
    for (const std::string& name : commaTextToList(names))
        if (TFieldProperty* field = FieldProperties.FindField(name)) ReadonlyFields.AddField(field);
}

std::string TTableProperty::GetReadonlyFieldNames(char delimiter) const {
    std::string out;
    for (const TFieldProperty* field : ReadonlyFields) {
        if (!out.empty()) out += delimiter;
        out += field->Name();
    }
    return out;
}

TPropertyPersist* TTableProperty::Store() const { return context_->propertyStore; }

void TTableProperty::LoadPropertyPersist() {
    TPropertyPersist* store = Store();
    // No store and no stored record both mean defaults.
    PropertyExist = store && store->LoadTableClassRec(*this, TableName());
    if (!PropertyExist) {
        // For table "Orders" without a description: BizName "Orders", TableClassName "TOrders".
        if (BizName.empty()) BizName = Description.empty() ? TableName() : Description;
        TableClassName = "T" + TableName();
        BaseClassName = "TPersistentObject";
        AutoCode = AutoInputFrm = AutoBrowseFrm = true;
        KeyFieldName.clear();
        ValueFieldName.clear();
    }
    for (TFieldProperty* field : FieldProperties) {
        field->PropertyExist = store && store->LoadFieldClassRec(*field, TableName(), field->Name());
        // The read-only flag is set before the skip below, so it also applies to fields that have
        // stored records.
        field->SetIsReadonly(ReadonlyFields.Contains(field));
        if (field->PropertyExist) continue;
        if (field->StoredBizName().empty()) field->SetBizName(field->Description.empty() ? field->Name() : field->Description);
        // GUID, auto-increment and key fields are filled by the database, so no input code is
        // generated for them.
        field->AutoCode = !(field->IsGuid() || field->IsAutoIncrement() || field->IsPrimaryKey());
        // Both flags need the lookup base class; for a table without a record, KeyFieldName and
        // ValueFieldName were just cleared, so they come out false.
        field->SetIsLookupKey(sameText(KeyFieldName, field->Name()) && sameText(BaseClassName, kLookupBase));
        field->SetIsLookupValue(sameText(ValueFieldName, field->Name()) && sameText(BaseClassName, kLookupBase));
        field->EnumKeys.clear();
        field->EnumValues.clear();
        field->SetEnumKind(EnumKindNotSet);
        field->SetFieldClassName(DefaultFieldClassName(TableName(), field->Name()));
        field->SetBaseClassName(DataTypeMap().DataTypeToMetaField(field->DataType, field->Length, field->Scale));
        // A field mapped to TBlobF is loaded lazily.
        field->IsLazyLoad = sameText(field->BaseClassName(), "TBlobF");
    }
}

bool TTableProperty::SavePropertyPersist() {
    TPropertyPersist* store = Store();
    return store && store->SaveTableClassRec(*this);
}

bool TViewProperty::SavePropertyPersist() {
    TPropertyPersist* store = Store();
    return store && store->SaveViewClassRec(*this);
}

const TDataTypeMap& TTableProperty::DataTypeMap() const {
    // The tables of a reader share its map: one per schema rather than one per table.
    if (dbObject_ && dbObject_->Context() == context_) return dbObject_->DataTypeMap();
    if (!map_) map_ = std::make_unique<TDataTypeMap>(context_->dbType, context_->dataTypeMapFile());
    return *map_;
}

// ---- TTableProperties --------------------------------------------------------------------------

TTableProperty* TTableProperties::NewTable(std::string_view tableName) {
    // The new table has no reader yet, so SetTableName sets the names locally before the table is
    // listed under its key.
    auto* table = new TTableProperty(context_);
    table->SetTableName(tableName);
    Add(table, table->TableName());
    return table;
}

TViewProperty* TTableProperties::NewView(std::string_view viewName) {
    auto* view = new TViewProperty(context_);
    view->SetTableName(viewName);
    Add(view, view->TableName());
    return view;
}

int TTableProperties::AddTable(TTableProperty* table) { return Add(table, table->TableName()); }

}  // namespace wf
