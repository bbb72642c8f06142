#pragma once
// "全部字段属性": the annotations of every field of every table in one grid. Nullability is shown
// only: nothing stores it, so an edit would be lost when the project opens again.
#include <optional>
#include <string>
#include <vector>

#include "workbench/dialogs/batch_grid.h"

namespace wf {

class TDBObject;
class TDataTypeMap;
class TFieldProperty;

class BatchFieldModel : public BatchGrid {
public:
    enum Column {
        colNo, colTable, colField, colBizName, colClass, colAutoCode, colDataType, colInherit, colLazy, colNotNull,
        colLength, colScale, colKey, colAutoInc, colGuid, ColumnCount
    };
    static const std::vector<std::string>& headers();

    BatchFieldModel(TDBObject& reader, const TDataTypeMap* map);
    void load();

    static bool editable(int column) {
        return column == colBizName || column == colClass || column == colAutoCode || column == colInherit ||
               column == colLazy;
    }
    std::vector<std::string> pickList(int column) const;
    // Whether the row's class differs from the type map's class of its data type. Raises
    // std::logic_error without a map.
    bool inheritanceDiffers(int row) const;

    std::optional<GridFailure> validate() const;
    std::optional<GridFailure> save();

private:
    TFieldProperty* fieldOfRow(int row) const;

    TDBObject& reader_;
    const TDataTypeMap* map_;
    std::vector<TFieldProperty*> fields_;  // in table and field order
};

}  // namespace wf
