/*
 * Builds the form generators' view of a schema by adding each table's and field's form annotations
 * to the entity view from entityTableOf. formTableOf copies the entity names and key settings,
 * then walks the fields, and asks the property store for relations last. formSchemaOf applies it
 * to every table of the reader, in order.
 */
#include "codegen/forms/form_schema_of.h"

#include "codegen/entities/entity_output.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"

namespace wf {

FormTable formTableOf(const TTableProperty& t, TPropertyPersist* store) {
    const EntityTable e = entityTableOf(t);
    FormTable f;
    f.TableName = e.TableName;
    f.PhysicalName = e.PhysicalName;
    f.TableClassName = e.TableClassName;
    f.BaseClassName = e.BaseClassName;
    // An empty business name falls back to the table's name, and each empty form base class falls
    // back to a stock ancestor.
    f.BizName = t.BizName.empty() ? t.TableName() : t.BizName;
    f.InputFrmBaseClassName = t.InputFrmBaseClassName.empty() ? "TfrmInputBase" : t.InputFrmBaseClassName;
    f.BrowseFrmBaseClassName = t.BrowseFrmBaseClassName.empty() ? "TfrmBrowseInputBase" : t.BrowseFrmBaseClassName;
    f.AutoInputFrm = t.AutoInputFrm;
    f.AutoBrowseFrm = t.AutoBrowseFrm;
    f.KeyFieldName = e.KeyFieldName;
    f.ValueFieldName = e.ValueFieldName;
    f.ReadonlyFieldNames = e.ReadonlyFieldNames;
    // The i-th entity field is paired with the i-th field property, so both lists are taken to
    // share one order and length.
    for (std::size_t i = 0; i < e.Fields.size(); ++i) {
        const TFieldProperty* p = t.FieldProperties.Items(static_cast<int>(i));
        FormField x;
        // Assigning through the EntityField base copies the shared part in one step; only the form
        // annotations are then set one by one.
        static_cast<EntityField&>(x) = e.Fields[i];
        x.BizName = p->BizName();
        x.AutoCode = p->AutoCode;
        x.EnumKind = p->EnumKind();
        x.EnumValues = p->EnumValues;
        x.RefValType = p->ReferenceValType();
        x.RefTableName = p->ReferenceTableName();
        x.RefFieldName = p->ReferenceFieldName();
        x.RefValFieldName = p->ReferenceValFieldName();
        x.MinValue = p->MinValue;
        x.MaxValue = p->MaxValue;
        x.IsReadonly = p->IsReadonly();
        x.PKeyOrder = p->PKeyOrder;
        f.Fields.push_back(std::move(x));
    }
    // Relations are kept under the table of the first field, and only read for a table with fields.
    if (store && !f.Fields.empty()) {
        const std::string owner = t.FieldProperties.Items(0)->TableName();
        store->LoadChildRelations(f.ChildRelations, owner);
        store->LoadParentRelations(f.ParentRelations, owner);
    }
    return f;
}

FormSchema formSchemaOf(const TDBObject& reader, TPropertyPersist* store) {
    FormSchema schema;
    for (const TTableProperty* t : reader.Tables()) schema.Tables.push_back(formTableOf(*t, store));
    return schema;
}

}  // namespace wf
