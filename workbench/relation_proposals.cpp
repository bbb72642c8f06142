#include "workbench/relation_proposals.h"

#include <algorithm>
#include <functional>

#include "base/text_case.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"

namespace wf {

namespace {

constexpr std::string_view kLookupBase = "TLookupPersistentObject";
constexpr std::string_view kPlainBase = "TPersistentObject";
// EnumKind: options from another table, in a drop-down list.
constexpr std::uint8_t kTableDropDown = 1;

TFieldProperty* fieldOf(const TTableProperty& table, const std::string& physicalName) {
    return table.FieldProperties.FindField(BlanksToUnderscores(physicalName));
}

// The key field a foreign key refers to: the named column, else the referenced table's only key.
TFieldProperty* referencedField(const TTableProperty& refTable, const TForeignKey& key) {
    if (!key.RefColumns.empty()) return fieldOf(refTable, key.RefColumns.front());
    TFieldProperty* found = nullptr;
    for (TFieldProperty* f : refTable.FieldProperties) {
        if (!f->IsPrimaryKey()) continue;
        if (found) return nullptr;
        found = f;
    }
    return found;
}

// What the drop-down shows: the lookup class's value field, else the first text field that is not
// a key, else the key itself.
std::string displayFieldOf(const TTableProperty& refTable, const TFieldProperty& keyField) {
    if (sameText(refTable.BaseClassName, kLookupBase) && refTable.FieldProperties.FindField(refTable.ValueFieldName))
        return refTable.ValueFieldName;
    for (const TFieldProperty* f : refTable.FieldProperties)
        if (f != &keyField && !f->IsPrimaryKey() && sameText(f->BaseClassName(), "TStringF")) return f->Name();
    return keyField.Name();
}

bool hasDataReference(const TFieldProperty& field) {
    return !field.StoredReferenceTableName().empty() ||
           (field.EnumKind() != 0 && field.EnumKind() != EnumKindNotSet);
}

bool related(TPropertyPersist& store, const std::string& master, const std::string& detail) {
    TChildRelations children;
    if (store.LoadChildRelations(children, master) &&
        std::any_of(children.begin(), children.end(),
                    [&](const TChildRelation& r) { return sameText(r.ChildTableName, detail); }))
        return true;
    TParentRelations parents;
    return store.LoadParentRelations(parents, detail) &&
           std::any_of(parents.begin(), parents.end(),
                       [&](const TParentRelation& r) { return sameText(r.ParentTableName, master); });
}

// Which foreign keys are weighed: the table holding the key, the key's field, the referenced table.
using KeyFilter = std::function<bool(const TTableProperty&, const TFieldProperty&, const TTableProperty&)>;

std::vector<RelationProposal> propose(const TDBObject& reader, TPropertyPersist& store, const KeyFilter& wanted) {
    std::vector<RelationProposal> lookups, details;
    for (const TTableProperty* table : reader.Tables()) {
        for (const TForeignKey& key : table->ForeignKeys) {
            if (key.Columns.size() != 1 || key.RefColumns.size() > 1) continue;
            const TTableProperty* refTable = reader.Tables().FindTable(BlanksToUnderscores(key.RefTable));
            TFieldProperty* field = fieldOf(*table, key.Columns.front());
            TFieldProperty* refField = refTable ? referencedField(*refTable, key) : nullptr;
            // A column that names itself is no reference.
            if (!field || !refField || field == refField || !wanted(*table, *field, *refTable)) continue;
            RelationProposal p{RelationProposal::Kind::Lookup, table->TableName(), field->Name(),
                               refTable->TableName(), refField->Name(), displayFieldOf(*refTable, *refField)};
            // A key the runtime draws gets no input control, so it cannot pick from a list; a column
            // of a composite key is the user's value and can.
            if ((!field->IsPrimaryKey() || table->PrimaryKeyCount() > 1) && !hasDataReference(*field)) lookups.push_back(p);
            // A table that refers to itself (a tree) shows its own child rows too.
            if (related(store, p.refTable, p.table)) continue;
            p.kind = RelationProposal::Kind::Detail;
            p.displayField.clear();
            // One relation links two tables; a second key between them is left to the user.
            const bool seen = std::any_of(details.begin(), details.end(), [&](const RelationProposal& d) {
                return sameText(d.table, p.table) && sameText(d.refTable, p.refTable);
            });
            if (!seen) details.push_back(p);
        }
    }
    lookups.insert(lookups.end(), details.begin(), details.end());
    return lookups;
}

}  // namespace

std::string RelationProposal::Id() const {
    return kind == Kind::Lookup ? "lookup:" + table + "." + field : "detail:" + refTable + "/" + table;
}

std::string RelationProposal::Description() const {
    if (kind == Kind::Lookup)
        return table + "." + field + " picks from " + refTable + " (shows " + displayField + ", stores " + refField + ")";
    return refTable + " shows its " + table + " rows (" + table + "." + field + " = " + refTable + "." + refField + ")";
}

std::vector<RelationProposal> ProposeRelations(const TDBObject& reader, TPropertyPersist& store) {
    return propose(reader, store, [](const TTableProperty&, const TFieldProperty&, const TTableProperty&) { return true; });
}

std::vector<std::string> UnproposableKeys(const TDBObject& reader) {
    std::vector<std::string> lines;
    for (const TTableProperty* table : reader.Tables())
        for (const TForeignKey& key : table->ForeignKeys) {
            const bool composite = key.Columns.size() > 1 || key.RefColumns.size() > 1;
            // A table of another schema, or one the user chose not to read, is not in the model.
            const bool unread = !reader.Tables().FindTable(BlanksToUnderscores(key.RefTable));
            if (!composite && !unread) continue;
            std::string columns;
            for (const auto& c : key.Columns) columns += (columns.empty() ? "" : ", ") + c;
            lines.push_back(table->TableName() + "(" + columns + ") -> " + key.RefTable +
                            (composite ? ": a key of several columns" : ": a table that was not read"));
        }
    return lines;
}

std::vector<RelationProposal> ProposeRelationsFor(const TDBObject& reader, TPropertyPersist& store,
                                                  const std::string& table, const std::string& field) {
    auto found = propose(reader, store, [&](const TTableProperty& t, const TFieldProperty& f, const TTableProperty& ref) {
        if (!field.empty()) return sameText(t.TableName(), table) && sameText(f.Name(), field);
        return sameText(t.TableName(), table) || sameText(ref.TableName(), table);
    });
    // Another table's lookup belongs to that table's field, not to the table it picks from.
    std::erase_if(found, [&](const RelationProposal& p) {
        return p.kind == RelationProposal::Kind::Lookup && !sameText(p.table, table);
    });
    return found;
}

bool AcceptRelation(TDBObject& reader, TPropertyPersist& store, const RelationProposal& p) {
    TTableProperty* table = reader.Tables().FindTable(p.table);
    TTableProperty* refTable = reader.Tables().FindTable(p.refTable);
    TFieldProperty* field = table ? table->FieldProperties.FindField(p.field) : nullptr;
    TFieldProperty* refField = refTable ? refTable->FieldProperties.FindField(p.refField) : nullptr;
    if (!field || !refField) return false;
    auto batch = store.Batch();
    if (p.kind == RelationProposal::Kind::Detail) {
        return store.SaveChildRelations(refTable->TableName(), {{table->TableName(), field->Name(), refField->Name()}}) &&
               store.SaveParentRelation(table->TableName(), {refTable->TableName(), refField->Name(), field->Name()});
    }
    if (!refTable->FieldProperties.FindField(p.displayField)) return false;
    // The referenced table's class must be a lookup class; one the user gave another base keeps it.
    if (sameText(refTable->BaseClassName, kPlainBase)) {
        refTable->BaseClassName = kLookupBase;
        refTable->KeyFieldName = refField->Name();
        refTable->ValueFieldName = p.displayField;
        if (!refTable->SavePropertyPersist()) return false;
    }
    field->SetEnumKind(kTableDropDown);
    field->SetReferenceTable(refTable->TableName(), p.displayField, refField->Name());
    return field->SavePropertyPersist();
}

}  // namespace wf
