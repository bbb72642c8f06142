/*
 * Derives the entity view of form tables, finds tables by name without case, and decides whether a
 * field's option list opens with a blank item.
 */
#include "codegen/forms/form_schema.h"

#include "codegen/writer/text_util.h"

namespace wf {

bool startsWithBlankItem(const FormField& f, bool frames) {
    using R = TReferenceValType;
    // With frames, every reference type except none and item index puts a blank first; without
    // frames, only item value and field do. Either way the field must use option kind 1 or 2.
    const bool blankFirst = frames ? f.RefValType != R::rvtNone && f.RefValType != R::rvtItemIndex
                                   : f.RefValType == R::rvtItemValue || f.RefValType == R::rvtField;
    return (f.EnumKind == 1 || f.EnumKind == 2) && blankFirst;
}

EntityTable FormTable::entity() const {
    EntityTable t;
    t.TableName = TableName;
    t.PhysicalName = PhysicalName;
    t.TableClassName = TableClassName;
    t.BaseClassName = BaseClassName;
    t.BizName = BizName;
    t.KeyFieldName = KeyFieldName;
    t.ValueFieldName = ValueFieldName;
    t.ReadonlyFieldNames = ReadonlyFieldNames;
    for (const auto& f : Fields) t.Fields.push_back(f);
    return t;
}

const FormTable* FormSchema::find(const std::string& tableName) const {
    for (const auto& t : Tables)
        if (sameText(t.TableName, tableName)) return &t;
    return nullptr;
}

std::vector<EntityTable> FormSchema::entities() const {
    std::vector<EntityTable> list;
    for (const auto& t : Tables) list.push_back(t.entity());
    return list;
}

}  // namespace wf
