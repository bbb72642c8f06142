/*
 * Grid model for the all-fields dialog. load() flattens every table's fields into rows and keeps a
 * parallel list of field pointers. validate() checks the editable columns row by row, and save()
 * writes changed fields through the property store inside one batch. Only the five editable
 * columns are compared and written back; the rest is display.
 */
#include "workbench/dialogs/batch_field_model.h"

#include <algorithm>
#include <stdexcept>

#include "base/text_case.h"
#include "schema/db_object.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/property_persist.h"
#include "workbench/inheritance_check.h"
#include "workbench/sheet/meta_values.h"
#include "workbench/sheet/sheet_row.h"

namespace wf {

const std::vector<std::string>& BatchFieldModel::headers() {
    static const std::vector<std::string> h{"",     "表名", "字段名", "业务名称", "类名", "自动生成", "数据类型", "继承",
                                            "延迟加载", "非空", "长度", "小数位", "主键", "自增", "GUID"};
    return h;
}

BatchFieldModel::BatchFieldModel(TDBObject& reader, const TDataTypeMap* map) : reader_(reader), map_(map) {}

void BatchFieldModel::load() {
    rows_.clear();
    fields_.clear();
    // Clearing resorted_ makes row indexes match fields_ again.
    resorted_ = false;
    int number = 0;
    for (const TTableProperty* t : reader_.Tables())
        for (TFieldProperty* f : t->FieldProperties) {
            fields_.push_back(f);
            // Numbers run across all tables from 1. With tables of 3 and 2 fields, the second
            // table's rows are 4 and 5. The non-null column shows the negation of IsNullable.
            rows_.push_back({std::to_string(++number), t->TableName(), f->Name(), f->BizName(), f->FieldClassName(),
                             boolText(f->AutoCode), f->DataType, f->BaseClassName(), boolText(f->IsLazyLoad),
                             boolText(!f->IsNullable), std::to_string(f->Length), std::to_string(f->Scale),
                             boolText(f->IsPrimaryKey()), boolText(f->IsAutoIncrement()), boolText(f->IsGuid())});
        }
}

TFieldProperty* BatchFieldModel::fieldOfRow(int row) const {
    // After a sort the row index no longer matches fields_, so the field is found by its table and
    // field names. Before a sort, a row past the end gives null.
    if (resorted_) return reader_.FindField(cell(row, colTable), cell(row, colField));
    return row < static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(row)] : nullptr;
}

std::vector<std::string> BatchFieldModel::pickList(int column) const {
    // Business name, class and the display-only columns get no pick list.
    if (column == colAutoCode || column == colLazy) return booleans();
    if (column == colInherit) return sortedMetaClassNames();
    return {};
}

bool BatchFieldModel::inheritanceDiffers(int row) const {
    // The type map is needed only here.
    if (!map_) throw std::logic_error("缺少属性 DataTypeMap");
    const TFieldProperty* f = fieldOfRow(row);
    return f && wf::inheritanceDiffers(*f, cell(row, colInherit), *map_);
}

std::optional<GridFailure> BatchFieldModel::validate() const {
    const std::vector<std::string>& classes = sortedMetaClassNames();
    for (int i = 0; i < rowCount(); ++i) {
        // Returns the first failing cell of the first failing row; later rows are not checked.
        const auto fail = [i](int column, const char* message) { return GridFailure{i, column, message}; };
        const TFieldProperty* f = fieldOfRow(i);
        if (trimmed(cell(i, colBizName)).empty()) return fail(colBizName, "请输入业务名称.");
        if (trimmed(cell(i, colClass)).empty()) return fail(colClass, "请输入类名.");
        // The identifier check applies only to a changed class name, so an unedited stored name
        // always passes.
        if (f && cell(i, colClass) != f->FieldClassName() && !isClassIdentifier(cell(i, colClass)))
            return fail(colClass, sheetmsg::BadClassName);
        if (!isBooleanCell(cell(i, colAutoCode))) return fail(colAutoCode, "请选择是否自动生成.");
        // The inheritance must equal one of the meta class names, without case.
        if (std::none_of(classes.begin(), classes.end(), [&](const std::string& c) { return sameText(c, cell(i, colInherit)); }))
            return fail(colInherit, "请选择继承关系.");
        if (!isBooleanCell(cell(i, colLazy))) return fail(colLazy, "请选择是否延迟加载.");
    }
    return std::nullopt;
}

std::optional<GridFailure> BatchFieldModel::save() {
    if (auto failure = validate()) return failure;
    // With no store, the failure points at row 0 before anything changes.
    TPropertyPersist* store = reader_.Context() ? reader_.Context()->propertyStore : nullptr;
    if (!store) return GridFailure{0, colBizName, sheetmsg::SaveFailed};
    XmlBatch batch = store->Batch();
    for (int i = 0; i < rowCount(); ++i) {
        TFieldProperty* f = fieldOfRow(i);
        if (!f) continue;
        const std::vector<std::string> before{f->BizName(), f->FieldClassName(), boolText(f->AutoCode),
                                              f->BaseClassName(), boolText(f->IsLazyLoad)};
        const std::vector<std::string> after{cell(i, colBizName), cell(i, colClass), cell(i, colAutoCode),
                                             cell(i, colInherit), cell(i, colLazy)};
        // A row is skipped when its five editable cells equal the field's values as text. A cell
        // "true" differs from "True" and is written anyway.
        if (before == after) continue;
        f->SetBizName(cell(i, colBizName));
        f->SetFieldClassName(cell(i, colClass));
        f->AutoCode = boolOf(cell(i, colAutoCode));
        f->SetBaseClassName(cell(i, colInherit));
        f->IsLazyLoad = boolOf(cell(i, colLazy));
        // Stops at the first field that fails to save. Fields handled before it keep their new
        // values in memory.
        if (!f->SavePropertyPersist()) return GridFailure{i, colBizName, sheetmsg::SaveFailed};
    }
    // Commits only after every changed row has saved.
    batch.commit();
    return std::nullopt;
}

}  // namespace wf
