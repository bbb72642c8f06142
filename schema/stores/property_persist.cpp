/*
 * Reads and writes the properties of one data source, named by dbName_, in the shared property
 * document: a field's entry under the table's Fields group, a Classes group for a table or view,
 * and ChildRelations and ParentRelations groups holding one child per related table. Each save or
 * delete opens a batch first; saves also require prepareRoot to return a root, so a file whose
 * root has another name is never written into. changed() is called only after an element was
 * actually written or removed. Loads return false and leave their target untouched when the
 * element is missing.
 */
#include "schema/stores/property_persist.h"

#include "schema/field_property.h"
#include "schema/stores/property_document.h"
#include "schema/table_property.h"
#include "base/text_case.h"

namespace wf {

namespace {

constexpr std::string_view kClasses = "Classes";
constexpr std::string_view kChildRelations = "ChildRelations";
constexpr std::string_view kParentRelations = "ParentRelations";

// Table "Orders" with field "Id" gives "Orders_Id", the entry's element name under Fields.
std::string fieldEntryName(std::string_view table, std::string_view field) {
    return std::string(table) + "_" + std::string(field);
}

// A stored value outside 0..255 falls back to 0: 300 or -1 give 0, while 7 stays 7.
std::uint8_t enumKindOf(long long stored) {
    return (stored < 0 || stored > 255) ? 0 : static_cast<std::uint8_t>(stored);
}

}  // namespace

TPropertyPersist::TPropertyPersist(std::string dbName, const std::filesystem::path& file)
    : dbName_(std::move(dbName)), doc_(PropertyDocument::open(file)) {}

TPropertyPersist::~TPropertyPersist() = default;

const std::filesystem::path& TPropertyPersist::FileName() const { return doc_->file().path(); }
const xml::Document::LoadResult& TPropertyPersist::LoadResult() const { return doc_->file().loadResult(); }
XmlBatch TPropertyPersist::Batch() { return XmlBatch(doc_->sharedFile()); }
std::uint64_t TPropertyPersist::WriteCount() const { return doc_->file().writeCount(); }

// ---- fields ------------------------------------------------------------------------------------

bool TPropertyPersist::LoadFieldClassRec(TFieldProperty& field, std::string_view tableName,
                                         std::string_view fieldName) {
    const xml::Element e = doc_->fieldEntry(dbName_, tableName, fieldEntryName(tableName, fieldName), false);
    if (!e) return false;
    // These indices select entries of the name list below by position, so the enum and the list
    // must keep the same order.
    enum { FieldClass, BaseClass, RefTable, RefField, RefValField, Description, BizName, AutoCode, EnumKeys,
           EnumValues, EnumKind, DefaultValue, MinValue, MaxValue, LazyLoad, AutoInc, Guid };
    const xml::Element::Values v = e.attributeValues(
        {"FieldClassName", "BaseClassName", "ReferenceTableName", "ReferenceFieldName", "ReferenceValFieldName",
         "Description", "BizName", "AutoCode", "EnumKeys", "EnumValues", "EnumKind", "DefaultValue", "MinValue",
         "MaxValue", "LazyLoad", "AutoInc", "GUID"});
    field.SetFieldClassName(v.text(FieldClass));
    field.SetBaseClassName(v.text(BaseClass));
    // Resolves only when the referenced table's fields are already loaded.
    field.SetReferenceTable(v.text(RefTable), v.text(RefField), v.text(RefValField));
    field.Description = v.text(Description);
    field.SetBizName(v.text(BizName));
    // A missing AutoCode attribute means true, matching the default LoadTableClassRec uses.
    field.AutoCode = v.boolean(AutoCode, true);
    field.EnumKeys = v.text(EnumKeys);
    field.EnumValues = v.text(EnumValues);
    field.SetEnumKind(enumKindOf(v.integer(EnumKind, 0)));
    field.DefaultValue = v.text(DefaultValue);
    field.MinValue = v.text(MinValue);
    field.MaxValue = v.text(MaxValue);
    // This depends on SetBaseClassName having run above: a missing LazyLoad attribute means true
    // only for a TBlobF base class.
    field.IsLazyLoad = v.boolean(LazyLoad, sameText(field.BaseClassName(), "TBlobF"));
    // A stored "false" never clears what the database reported.
    if (!field.IsAutoIncrement()) field.SetIsAutoIncrement(v.boolean(AutoInc, false));
    // Same rule as for AutoInc: a GUID flag already reported by the database stays set.
    if (!field.IsGuid()) field.SetIsGuid(v.boolean(Guid, false));
    return true;
}

bool TPropertyPersist::SaveFieldClassRec(const TFieldProperty& field) {
    auto batch = Batch();
    // prepareRoot fails only when the root has a name other than DBNames; then nothing is written.
    if (!doc_->prepareRoot()) return false;
    const std::string table = field.TableName();
    // With create set, the source, table, Fields group and entry are each made when missing.
    xml::Element e = doc_->fieldEntry(dbName_, table, fieldEntryName(table, field.Name()), true);
    e.setAttribute("FieldClassName", field.FieldClassName());
    e.setAttribute("BaseClassName", field.BaseClassName());
    e.setAttribute("ReferenceTableName", field.ReferenceTableName());
    e.setAttribute("ReferenceFieldName", field.ReferenceFieldName());
    e.setAttribute("ReferenceValFieldName", field.ReferenceValFieldName());
    e.setAttribute("Description", field.Description);
    e.setAttribute("BizName", field.BizName());
    e.setAttribute("EnumKeys", field.EnumKeys);
    e.setAttribute("EnumValues", field.EnumValues);
    e.setAttributeBool("AutoCode", field.AutoCode);
    // Read back through enumKindOf, which turns any value outside 0..255 into 0.
    e.setAttributeInt("EnumKind", field.EnumKind());
    e.setAttribute("DefaultValue", field.DefaultValue);
    e.setAttributeBool("LazyLoad", field.IsLazyLoad);
    e.setAttributeBool("AutoInc", field.IsAutoIncrement());
    e.setAttributeBool("GUID", field.IsGuid());
    e.setAttribute("MinValue", field.MinValue);
    e.setAttribute("MaxValue", field.MaxValue);
    doc_->file().changed();
    return true;
}

void TPropertyPersist::DeleteFieldClassRec(std::string_view tableName, std::string_view fieldName) {
    auto batch = Batch();
    if (doc_->removeFieldEntry(dbName_, tableName, fieldEntryName(tableName, fieldName))) doc_->file().changed();
}

// ---- tables and views --------------------------------------------------------------------------

bool TPropertyPersist::LoadTableClassRec(TTableProperty& table, std::string_view tableName) {
    // Table and view records both live in the table's Classes group.
    const xml::Element e = doc_->group(dbName_, tableName, kClasses, false);
    if (!e) return false;
    table.TableClassName = e.attribute("TableClassName");
    table.BaseClassName = e.attribute("BaseClassName");
    table.BizName = e.attribute("BizName");
    table.Description = e.attribute("Description");
    table.AutoCode = e.attributeBool("AutoCode", true);
    table.AutoInputFrm = e.attributeBool("AutoInputFrm", false);
    table.AutoBrowseFrm = e.attributeBool("AutoBrowseFrm", false);
    // ReadonlyFields holds the field names as one comma-separated text; SaveTableClassRec writes
    // it with the same separator.
    table.SetReadonlyFieldNames(e.attribute("ReadonlyFields"), ',');
    table.KeyFieldName = e.attribute("KeyFieldName");
    table.ValueFieldName = e.attribute("ValueFieldName");
    return true;
}

bool TPropertyPersist::SaveTableClassRec(const TTableProperty& table) {
    auto batch = Batch();
    if (!doc_->prepareRoot()) return false;
    xml::Element e = doc_->group(dbName_, table.TableName(), kClasses, true);
    e.setAttribute("TableClassName", table.TableClassName);
    e.setAttribute("BaseClassName", table.BaseClassName);
    e.setAttribute("Description", table.Description);
    e.setAttribute("BizName", table.BizName);
    e.setAttributeBool("AutoCode", table.AutoCode);
    e.setAttributeBool("AutoInputFrm", table.AutoInputFrm);
    e.setAttributeBool("AutoBrowseFrm", table.AutoBrowseFrm);
    e.setAttribute("ReadonlyFields", table.GetReadonlyFieldNames(','));
    e.setAttribute("KeyFieldName", table.KeyFieldName);
    e.setAttribute("ValueFieldName", table.ValueFieldName);
    doc_->file().changed();
    return true;
}

// A view record receives a text attribute only once it has a value; a value the user empties is
// written empty, so that it does not come back on the next load.
bool TPropertyPersist::SaveViewClassRec(const TViewProperty& view) {
    auto batch = Batch();
    if (!doc_->prepareRoot()) return false;
    xml::Element e = doc_->group(dbName_, view.TableName(), kClasses, true);
    const auto text = [&e](std::string_view name, const std::string& value) {
        // Example: a blank BizName on a record without that attribute adds nothing; if the record
        // held "Order" and the user cleared it, the attribute is written as "". Values that are
        // only blanks count as empty.
        if (!trimmed(value).empty() || e.hasAttribute(name)) e.setAttribute(name, value);
    };
    text("TableClassName", view.TableClassName);
    text("BaseClassName", view.BaseClassName);
    text("BizName", view.BizName);
    text("Description", view.Description);
    // The flags are written every time, unlike the texts.
    e.setAttributeBool("AutoCode", view.AutoCode);
    e.setAttributeBool("AutoInputFrm", view.AutoInputFrm);
    e.setAttributeBool("AutoBrowseFrm", view.AutoBrowseFrm);
    text("ReadonlyFields", view.GetReadonlyFieldNames(','));
    text("KeyFieldName", view.KeyFieldName);
    text("ValueFieldName", view.ValueFieldName);
    doc_->file().changed();
    return true;
}

void TPropertyPersist::DeleteTableClassRec(std::string_view tableName) {
    auto batch = Batch();
    if (doc_->removeGroup(dbName_, tableName, kClasses)) doc_->file().changed();
}

// A lookup with create false, so checking never adds an element.
bool TPropertyPersist::HoldsDBName(std::string_view dbName) const { return bool(doc_->source(dbName, false)); }

bool TPropertyPersist::ChangeDBName(std::string_view oldName, std::string_view newName) {
    auto batch = Batch();
    if (!doc_->renameSource(oldName, newName)) return false;
    doc_->file().changed();
    // The comparison ignores case; a persist bound to another source keeps its name.
    if (sameText(dbName_, oldName)) dbName_ = newName;
    return true;
}

// ---- relations ---------------------------------------------------------------------------------

bool TPropertyPersist::LoadChildRelations(TChildRelations& relations, std::string_view tableName) {
    const xml::Element group = doc_->group(dbName_, tableName, kChildRelations, false);
    if (!group) return false;
    // The list is cleared only once the group is found, so a missing group leaves it as it was.
    relations.clear();
    for (const xml::Element& e : group.children())
        relations.push_back({e.attribute("ChildTableName"), e.attribute("ChildFieldName"), e.attribute("ParentFieldName")});
    return true;
}

bool TPropertyPersist::SaveChildRelations(std::string_view tableName, const TChildRelations& relations) {
    auto batch = Batch();
    if (!doc_->prepareRoot()) return false;
    xml::Element group = doc_->group(dbName_, tableName, kChildRelations, true);
    for (const TChildRelation& r : relations) {
        // Relations are keyed by child table name: a second relation to the same child table
        // overwrites the first, and children not in the list stay in the group.
        xml::Element e = group.findOrCreateChild(r.ChildTableName);
        e.setAttribute("ChildTableName", r.ChildTableName);
        e.setAttribute("ChildFieldName", r.ChildFieldName);
        e.setAttribute("ParentFieldName", r.ParentFieldName);
    }
    doc_->file().changed();
    return true;
}

void TPropertyPersist::DeleteChildRelations(std::string_view tableName, std::string_view childTableName) {
    auto batch = Batch();
    bool removed = false;
    // An empty child table name drops the whole group; otherwise only that child table's element
    // is removed.
    if (childTableName.empty()) {
        removed = doc_->removeGroup(dbName_, tableName, kChildRelations);
    } else if (xml::Element group = doc_->group(dbName_, tableName, kChildRelations, false)) {
        removed = group.removeChild(group.findChild(childTableName));
    }
    if (removed) doc_->file().changed();
}

bool TPropertyPersist::LoadParentRelations(TParentRelations& relations, std::string_view tableName) {
    const xml::Element group = doc_->group(dbName_, tableName, kParentRelations, false);
    if (!group) return false;
    relations.clear();
    for (const xml::Element& e : group.children())
        relations.push_back({e.attribute("ParentTableName"), e.attribute("ParentFieldName"), e.attribute("ChildFieldName")});
    return true;
}

bool TPropertyPersist::SaveParentRelations(std::string_view tableName, const TParentRelations& relations) {
    auto batch = Batch();
    if (!doc_->prepareRoot()) return false;
    xml::Element group = doc_->group(dbName_, tableName, kParentRelations, true);
    for (const TParentRelation& r : relations) {
        // Keyed by parent table name as in SaveChildRelations, so existing relations to other
        // parents are kept.
        xml::Element e = group.findOrCreateChild(r.ParentTableName);
        e.setAttribute("ParentTableName", r.ParentTableName);
        e.setAttribute("ParentFieldName", r.ParentFieldName);
        e.setAttribute("ChildFieldName", r.ChildFieldName);
    }
    doc_->file().changed();
    return true;
}

bool TPropertyPersist::SaveParentRelation(std::string_view tableName, const TParentRelation& relation) {
    // Merges the one relation into the group; the table's other parent relations are left in
    // place.
    return SaveParentRelations(tableName, TParentRelations{relation});
}

void TPropertyPersist::DeleteParentRelations(std::string_view tableName, std::string_view parentTableName) {
    auto batch = Batch();
    bool removed = false;
    // As in DeleteChildRelations: an empty name removes every parent relation of the table.
    if (parentTableName.empty()) {
        removed = doc_->removeGroup(dbName_, tableName, kParentRelations);
    } else if (xml::Element group = doc_->group(dbName_, tableName, kParentRelations, false)) {
        removed = group.removeChild(group.findChild(parentTableName));
    }
    if (removed) doc_->file().changed();
}

}  // namespace wf
