#pragma once
// What the two batch dialogs share: a grid of text cells with one row per table or field, sorting by
// a header click (after which rows are matched to their objects by name), the Boolean pick list, the
// failure of a row check, and the pick lists offered per cell.
#include <optional>
#include <string>
#include <vector>

namespace wf {

// A failed check: the message and the cell the cursor moves to.
struct GridFailure {
    int row = 0, column = 0;
    std::string message;
};

class BatchGrid {
public:
    using Row = std::vector<std::string>;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Row>& rows() const { return rows_; }
    const std::string& cell(int row, int column) const { return rows_.at(row).at(column); }
    void setCell(int row, int column, const std::string& text);
    // Sorts the rows by a column's text (without case; the row number column as a number) and
    // remembers that rows no longer stand in object order.
    void sortBy(int column);
    bool resorted() const { return resorted_; }

    static const std::vector<std::string>& booleans();  // "False", "True"

protected:
    std::vector<Row> rows_;
    bool resorted_ = false;
};

// "True" or "False" in any case.
bool isBooleanCell(const std::string& text);

}  // namespace wf
