/*
 * Grid model for the all-tables dialog, with one row per table holding its annotations and child
 * tables. Rows map to tables by index until a sort, then by table name. Key and value pick lists
 * come from the row's own table fields. save() validates first, then writes only the tables whose
 * editable cells changed, inside one store batch.
 */
#include "workbench/dialogs/batch_table_model.h"

#include <stdexcept>

#include "base/comma_text.h"
#include "base/text_case.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"
#include "workbench/dialogs/child_relations_model.h"
#include "workbench/sheet/meta_values.h"
#include "workbench/sheet/sheet_row.h"

namespace wf {

namespace {

// Tests membership without case.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (sameText(n, name)) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& BatchTableModel::headers() {
    static const std::vector<std::string> h{"",       "表名",     "业务名称", "类名",     "自动生成", "继承",
                                            "键字段", "值字段",   "录入窗体", "查询窗体", "只读属性", "明细表"};
    return h;
}

BatchTableModel::BatchTableModel(TDBObject& reader, const TDataTypeMap* map) : reader_(reader), map_(map) {}

void BatchTableModel::load() {
    rows_.clear();
    resorted_ = false;
    TPropertyPersist* store = reader_.Context() ? reader_.Context()->propertyStore : nullptr;
    int number = 0;
    for (const TTableProperty* t : reader_.Tables()) {
        // Read-only names are joined with commas. The details column comes from the store's child
        // relations and is empty when there is no store.
        rows_.push_back({std::to_string(++number), t->TableName(), t->BizName, t->TableClassName, boolText(t->AutoCode),
                         t->BaseClassName, t->KeyFieldName, t->ValueFieldName, boolText(t->AutoInputFrm),
                         boolText(t->AutoBrowseFrm), t->GetReadonlyFieldNames(','),
                         store ? ChildRelationsModel::childTableNames(*store, t->TableName()) : std::string()});
    }
}

TTableProperty* BatchTableModel::tableOfRow(int row) const {
    // After a sort the table is found by the name in its row.
    if (resorted_) return reader_.Tables().FindTable(cell(row, colTable));
    return row < reader_.Tables().Count() ? reader_.Tables().Items(row) : nullptr;
}

std::vector<std::string> BatchTableModel::fieldNamesOf(int row) const {
    std::vector<std::string> names;
    if (const TTableProperty* t = tableOfRow(row))
        for (const TFieldProperty* f : t->FieldProperties) names.push_back(f->Name());
    return names;
}

std::vector<std::string> BatchTableModel::pickList(int row, int column) const {
    switch (column) {
        case colAutoCode:
        case colInput:
        case colBrowse: return booleans();
        // Inheritance is limited to these two base names.
        case colInherit: return {kPersistentBase, kLookupBase};
        case colKey:
        case colValue: return fieldNamesOf(row);
        default: return {};
    }
}

// Pairs each field of the row's table with whether the comma text lists it, without case. Names in
// the cell that are not fields of the table are dropped.
std::vector<std::pair<std::string, bool>> BatchTableModel::readonlyChoices(int row) const {
    const std::vector<std::string> chosen = commaTextToList(cell(row, colReadonly));
    std::vector<std::pair<std::string, bool>> choices;
    for (const std::string& name : fieldNamesOf(row)) choices.emplace_back(name, listed(chosen, name));
    return choices;
}

bool BatchTableModel::inheritanceDiffers(int row) const {
    if (!map_) throw std::logic_error("缺少属性 DataTypeMap");
    // The map is required but not consulted; any base other than the persistent one counts as
    // different.
    return !sameText(cell(row, colInherit), kPersistentBase);
}

std::optional<GridFailure> BatchTableModel::validate() const {
    for (int i = 0; i < rowCount(); ++i) {
        const auto fail = [i](int column, const char* message) { return GridFailure{i, column, message}; };
        const TTableProperty* t = tableOfRow(i);
        if (trimmed(cell(i, colBizName)).empty()) return fail(colBizName, "请输入业务名称.");
        if (trimmed(cell(i, colClass)).empty()) return fail(colClass, "请输入类名.");
        // A class name the user changed must be one the generators can declare.
        if (t && cell(i, colClass) != t->TableClassName && !isClassIdentifier(cell(i, colClass)))
            return fail(colClass, sheetmsg::BadClassName);
        if (!isBooleanCell(cell(i, colAutoCode))) return fail(colAutoCode, "请选择是否自动生成.");
        if (!listed({kPersistentBase, kLookupBase}, cell(i, colInherit))) return fail(colInherit, "请选择继承关系.");
        // Key and value fields are required only for the lookup base, and each must be a field of
        // the row's table.
        if (sameText(cell(i, colInherit), kLookupBase)) {
            const std::vector<std::string> fields = fieldNamesOf(i);
            if (!listed(fields, cell(i, colKey))) return fail(colKey, "请选择键字段.");
            if (!listed(fields, cell(i, colValue))) return fail(colValue, "请选择值字段.");
        }
        if (!isBooleanCell(cell(i, colInput))) return fail(colInput, "请选择是否生成录入窗体.");
        if (!isBooleanCell(cell(i, colBrowse))) return fail(colBrowse, "请选择是否生成查询窗体.");
    }
    return std::nullopt;
}

std::optional<GridFailure> BatchTableModel::save() {
    if (auto failure = validate()) return failure;
    TPropertyPersist* store = reader_.Context() ? reader_.Context()->propertyStore : nullptr;
    if (!store) return GridFailure{0, colBizName, sheetmsg::SaveFailed};
    XmlBatch batch = store->Batch();
    for (int i = 0; i < rowCount(); ++i) {
        TTableProperty* t = tableOfRow(i);
        if (!t) continue;
        const std::vector<std::string> before{t->BizName, t->TableClassName, boolText(t->AutoCode), t->BaseClassName,
                                              t->KeyFieldName, t->ValueFieldName, boolText(t->AutoInputFrm),
                                              boolText(t->AutoBrowseFrm), t->GetReadonlyFieldNames(',')};
        // Copies the columns from the business name up to, but not including, the details column.
        // The comparison therefore relies on those columns running in the same order as before.
        // Details are never compared or saved.
        const std::vector<std::string> after(rows_[i].begin() + colBizName, rows_[i].begin() + colDetails);
        if (before == after) continue;
        t->BizName = cell(i, colBizName);
        t->TableClassName = cell(i, colClass);
        t->AutoCode = boolOf(cell(i, colAutoCode));
        t->BaseClassName = cell(i, colInherit);
        const bool lookup = sameText(t->BaseClassName, kLookupBase);
        // A table that is not a lookup has its key and value cleared, whatever its cells hold.
        t->KeyFieldName = lookup ? cell(i, colKey) : std::string();
        t->ValueFieldName = lookup ? cell(i, colValue) : std::string();
        t->AutoInputFrm = boolOf(cell(i, colInput));
        // The base form class is set only when the form is switched on; switching it off keeps the
        // old name.
        if (t->AutoInputFrm) t->InputFrmBaseClassName = "TfrmInputBase";
        t->AutoBrowseFrm = boolOf(cell(i, colBrowse));
        if (t->AutoBrowseFrm) t->BrowseFrmBaseClassName = "TfrmBrowseInputBase";
        t->SetReadonlyFieldNames(cell(i, colReadonly), ',');
        if (!t->SavePropertyPersist()) return GridFailure{i, colBizName, sheetmsg::SaveFailed};
        // PropertyExist is marked only after the table saved successfully.
        t->PropertyExist = true;
    }
    batch.commit();
    return std::nullopt;
}

}  // namespace wf
