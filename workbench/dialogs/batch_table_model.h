#pragma once
// "全部表(视图)属性": the annotations of every table and view in one grid. Every row is checked before
// any record is touched; then the changed tables are written and the property store saved once.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "workbench/dialogs/batch_grid.h"

namespace wf {

class TDBObject;
class TDataTypeMap;
class TTableProperty;

class BatchTableModel : public BatchGrid {
public:
    enum Column {
        colNo, colTable, colBizName, colClass, colAutoCode, colInherit, colKey, colValue, colInput, colBrowse,
        colReadonly, colDetails, ColumnCount
    };
    static const std::vector<std::string>& headers();

    // map: for the inheritance check; may be null.
    BatchTableModel(TDBObject& reader, const TDataTypeMap* map);
    // One row per table and view of the reader, in order.
    void load();

    static bool editable(int column) { return column >= colBizName && column < ColumnCount; }
    // The items of a pick-list cell; empty for other cells.
    std::vector<std::string> pickList(int row, int column) const;
    // Column 10's chooser: the row's fields, each checked when the cell names it (whole names).
    std::vector<std::pair<std::string, bool>> readonlyChoices(int row) const;
    // The inheritance check: whether a row is painted. Raises std::logic_error without a map.
    bool inheritanceDiffers(int row) const;

    std::optional<GridFailure> validate() const;
    // Validates, then writes every changed table and saves the store once. The failure, if any.
    std::optional<GridFailure> save();

private:
    TTableProperty* tableOfRow(int row) const;
    std::vector<std::string> fieldNamesOf(int row) const;

    TDBObject& reader_;
    const TDataTypeMap* map_;
};

}  // namespace wf
