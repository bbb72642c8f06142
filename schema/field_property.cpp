/*
 * Implements field properties and their lists. A field attached to a table keeps itself in that
 * table's field list and read-only list, and leaves both when it is destroyed or moved to another
 * table. Reference values are held twice: as stored text and as resolved field pointers.
 * SetReferenceTable finds the pointers again through the table's database object whenever the
 * texts change. The type map and the relation lists are created on first use.
 */
#include "schema/field_property.h"

#include <algorithm>

#include "schema/stores/data_type_map.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "schema/table_property.h"
#include "base/text_case.h"

namespace wf {

std::string BlanksToUnderscores(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

std::string DefaultFieldClassName(std::string_view table, std::string_view field) {
    std::string name = "T" + std::string(table) + "_" + std::string(field);
    // Only the first blank is replaced, unlike BlanksToUnderscores: table "Order Items" with field
    // "Unit Price" gives "TOrder_Items_Unit Price".
    if (auto blank = name.find(' '); blank != std::string::npos) name[blank] = '_';
    return name;
}

namespace {

constexpr std::string_view kLookupBase = "TLookupPersistentObject";

}  // namespace

// ---- TFieldProperties ------------------------------------------------------------------------

TFieldProperties::~TFieldProperties() { Clear(); }

TFieldProperty* TFieldProperties::NewField() {
    auto* field = new TFieldProperty();
    // The field is keyed by the name it has now, which is still empty for a fresh field.
    Add(field, field->Name());
    return field;
}

int TFieldProperties::AddField(TFieldProperty* field) { return Add(field, field->Name()); }

// ---- TFieldProperty --------------------------------------------------------------------------

TFieldProperty::TFieldProperty(const SchemaContext* context) : context_(context) {}

TFieldProperty::~TFieldProperty() {
    if (table_) {
        // Both lists let go of the pointer without freeing it, so no list keeps a dangling entry
        // and the field is not deleted twice.
        table_->FieldProperties.RemoveField(this);
        table_->ReadonlyFields.RemoveField(this);
    }
}

void TFieldProperty::SetName(std::string_view name) {
    // A true result from the table's ChangeFieldName ends the call here; otherwise both names are
    // stored directly.
    if (table_ && table_->ChangeFieldName(name, this)) return;
    name_ = BlanksToUnderscores(name);
    // The physical name keeps its blanks: "Unit Price" is stored as name "Unit_Price" and physical
    // name "Unit Price".
    physicalName_ = name;
}

void TFieldProperty::SetTableProperty(TTableProperty* table) {
    if (table != table_) {
        if (table_) {
            table_->FieldProperties.RemoveField(this);
            table_->ReadonlyFields.RemoveField(this);
        }
        // The field joins only the new table's field list here, not its read-only list; passing
        // the current table changes nothing.
        if (table) table->FieldProperties.AddField(this);
    }
    table_ = table;
}

std::string TFieldProperty::TableName() const { return table_ ? table_->TableName() : std::string(); }

// The stored business name, else the column comment, else the name.
std::string TFieldProperty::BizName() const {
    if (!bizName_.empty()) return bizName_;
    if (!Description.empty()) return Description;
    return name_;
}

std::string TFieldProperty::FieldClassName() const {
    return fieldClassName_.empty() ? DefaultFieldClassName(TableName(), name_) : fieldClassName_;
}

std::string TFieldProperty::BaseClassName() const {
    return baseClassName_.empty() ? DataTypeMap().DataTypeToMetaField(DataType, Length, Scale) : baseClassName_;
}

// With a table the lookup flags follow the table's lookup class settings; alone, the stored flag.
bool TFieldProperty::IsLookupKey() const {
    if (!table_) return isLookupKey_;
    // The stored flag is ignored here: the table's key field name must match this name and the
    // table's base class must be the lookup base, both compared with sameText.
    return sameText(table_->KeyFieldName, name_) && sameText(table_->BaseClassName, kLookupBase);
}

bool TFieldProperty::IsLookupValue() const {
    if (!table_) return isLookupValue_;
    return sameText(table_->ValueFieldName, name_) && sameText(table_->BaseClassName, kLookupBase);
}

void TFieldProperty::SetIsAutoIncrement(bool value) {
    isAutoIncrement_ = value;
    // This only ever clears AutoCode: true turns it off and false leaves it as it was, the same as
    // in the two setters below.
    if (AutoCode) AutoCode = !value;
}

void TFieldProperty::SetIsGuid(bool value) {
    isGuid_ = value;
    if (AutoCode) AutoCode = !value;
}

void TFieldProperty::SetIsPrimaryKey(bool value) {
    isPrimaryKey_ = value;
    if (AutoCode) AutoCode = !value;
}

void TFieldProperty::SetEnumKind(std::uint8_t value) {
    enumKind_ = value;
    // Kind 0 means no option control, so the reference value type is dropped with it.
    if (value == 0) refValType_ = TReferenceValType::rvtNone;
}

std::string TFieldProperty::ReferenceTableName() const {
    return referenceField_ ? referenceField_->TableName() : refTableName_;
}

std::string TFieldProperty::ReferenceFieldName() const {
    return referenceField_ ? referenceField_->Name() : refFieldName_;
}

std::string TFieldProperty::ReferenceValFieldName() const {
    if (referenceValField_) return referenceValField_->Name();
    // Index mode without a resolved field reports the fixed save-index name instead of the stored
    // text.
    if (refValType_ == TReferenceValType::rvtItemIndex) return std::string(FieldProp_SaveIndex);
    return refValFieldName_;
}

void TFieldProperty::SetReferenceValFieldName(std::string_view value) {
    refValFieldName_ = value;
    if (value == FieldProp_SaveIndex) refValType_ = TReferenceValType::rvtItemIndex;
    // Copies are taken because SetReferenceTable overwrites these members while still reading its
    // arguments; views of them would alias.
    const std::string table = refTableName_, field = refFieldName_, valField = refValFieldName_;
    SetReferenceTable(table, field, valField);
}

TReferenceValType TFieldProperty::ReferenceValType() const {
    // The stored name wins over the stored type: a value name equal to FieldProp_SaveIndex always
    // reads as item index.
    return refValFieldName_ == FieldProp_SaveIndex ? TReferenceValType::rvtItemIndex : refValType_;
}

void TFieldProperty::SetReferenceTable(std::string_view tableName, std::string_view fieldName,
                                       std::string_view valFieldName) {
    // Both resolved fields are found again below; a value field kept from an earlier table would
    // outlive that table's fields.
    referenceField_ = nullptr;
    referenceValField_ = nullptr;
    TTableProperty* refTable = nullptr;
    // The referenced table is looked up only through this field's own table and its database
    // object; a detached field keeps the texts unresolved.
    if (table_ && table_->DBObject()) refTable = table_->DBObject()->Tables().FindTable(tableName);
    if (refTable) {
        if (TFieldProperty* field = refTable->FieldProperties.FindField(fieldName)) {
            referenceField_ = field;
            refTableName_ = refTable->TableName();
            refFieldName_ = field->Name();
        }
        // The value mode is chosen even when the key field was not found: the save-index name, a
        // field of the referenced table, or else the option text.
        if (valFieldName == FieldProp_SaveIndex) {
            refValFieldName_ = valFieldName;
            referenceValField_ = nullptr;
            refValType_ = TReferenceValType::rvtItemIndex;
        } else if (TFieldProperty* valField = refTable->FieldProperties.FindField(valFieldName)) {
            refValType_ = TReferenceValType::rvtField;
            referenceValField_ = valField;
            refValFieldName_ = valField->Name();
        } else {
            refValFieldName_ = valFieldName;
            referenceValField_ = nullptr;
            refValType_ = TReferenceValType::rvtItemValue;
        }
        // Key and value naming the same column means the option text itself is stored, overriding
        // rvtField.
        if (sameText(fieldName, valFieldName)) refValType_ = TReferenceValType::rvtItemValue;
    }
    // When nothing resolved, the texts are kept exactly as passed so a later call can resolve
    // them.
    if (!referenceField_) {
        refTableName_ = tableName;
        refFieldName_ = fieldName;
        refValFieldName_ = valFieldName;
    }
}

TFieldProperties& TFieldProperty::ChildRelations() {
    // Non-owning: the related fields belong to their own tables.
    if (!childRelations_) childRelations_ = std::make_unique<TFieldProperties>(false);
    return *childRelations_;
}

TFieldProperties& TFieldProperty::ParentRelations() {
    if (!parentRelations_) parentRelations_ = std::make_unique<TFieldProperties>(false);
    return *parentRelations_;
}

// A default made only of whitespace counts as no default.
bool TFieldProperty::HasDefaultValue() const { return !trimmed(DefaultValue).empty(); }

const TDataTypeMap& TFieldProperty::DataTypeMap() const {
    if (table_) return table_->DataTypeMap();
    if (!ownMap_) {
        // Without a context there is no override file: the built-in table of the default kind.
        ownMap_ = context_ ? std::make_unique<TDataTypeMap>(context_->dbType, context_->dataTypeMapFile())
                           : std::make_unique<TDataTypeMap>(TDatabaseType::MsSqlServer, std::filesystem::path());
    }
    return *ownMap_;
}

bool TFieldProperty::SavePropertyPersist() {
    if (!table_) return false;
    TPropertyPersist* store = table_->Context() ? table_->Context()->propertyStore : nullptr;
    if (!store) return false;
    // When a resolved field's names no longer match the stored texts, the reference is looked up
    // again by those texts before the record is written.
    if (!sameText(refTableName_, ReferenceTableName()) || !sameText(refFieldName_, ReferenceFieldName())) {
        const std::string table = refTableName_, field = refFieldName_, valField = refValFieldName_;
        SetReferenceTable(table, field, valField);
    }
    const bool saved = store->SaveFieldClassRec(*this);
    // Saving only ever sets PropertyExist; a failed save leaves it as it was.
    if (saved) PropertyExist = true;
    return saved;
}

}  // namespace wf
