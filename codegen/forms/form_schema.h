#pragma once
// The tables as the form generators see them: the entity view of each table and field (which the
// entity unit is generated from, so both agree on names) plus what the forms need besides — the
// control choice of each field, references, and the master-detail relations of each table.
#include <cstdint>
#include <string>
#include <vector>

#include "codegen/entities/entity_generator.h"
#include "schema/field_property.h"
#include "schema/stores/property_persist.h"

namespace wf {

struct FormField : EntityField {
    bool AutoCode = true;
    std::uint8_t EnumKind = 0;        // 0 none, 1..6 option controls, 99 never set
    std::string EnumValues;           // comma text
    TReferenceValType RefValType = TReferenceValType::rvtNone;
    std::string RefTableName;         // R: the table the reference points to
    std::string RefFieldName;         // the referenced field shown in the list
    std::string RefValFieldName;      // the referenced field stored (its key)
    std::string MinValue, MaxValue;
    bool IsReadonly = false;
    int PKeyOrder = 0;                // position within the primary key, 0 when not a key column
};

// The option list SetValueList fills for this field starts with a blank item (it stands for Null).
bool startsWithBlankItem(const FormField& f, bool frames);

struct FormTable {
    std::string TableName;
    std::string TableClassName;
    std::string BizName;
    std::string BaseClassName = "TPersistentObject";
    std::string InputFrmBaseClassName = "TfrmInputBase";
    std::string BrowseFrmBaseClassName = "TfrmBrowseInputBase";
    bool AutoInputFrm = false, AutoBrowseFrm = false;
    std::string KeyFieldName, ValueFieldName;  // of a lookup class
    std::vector<std::string> ReadonlyFieldNames;
    std::vector<FormField> Fields;
    TChildRelations ChildRelations;
    TParentRelations ParentRelations;
    std::string PhysicalName;

    EntityTable entity() const;
};

// All tables of a project, so that references and relations can be followed.
struct FormSchema {
    std::vector<FormTable> Tables;
    const FormTable* find(const std::string& tableName) const;  // without case; null when unknown
    std::vector<EntityTable> entities() const;
};

}  // namespace wf
