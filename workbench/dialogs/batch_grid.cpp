/*
 * Holds the shared cell storage, the sort, and the Boolean helpers used by the batch grids.
 */
#include "workbench/dialogs/batch_grid.h"

#include <algorithm>
#include <cstdlib>

#include "base/text_case.h"

namespace wf {

// at() throws std::out_of_range for a row or column past the grid.
void BatchGrid::setCell(int row, int column, const std::string& text) { rows_.at(row).at(column) = text; }

void BatchGrid::sortBy(int column) {
    std::stable_sort(rows_.begin(), rows_.end(), [column](const Row& a, const Row& b) {
        // Column 0 compares as a number, so "10" sorts after "9". stable_sort keeps tied rows in
        // order. resorted_ is set after any sort, even one that restores the original order.
        if (column == 0) return std::atoi(a[0].c_str()) < std::atoi(b[0].c_str());
        return lowerAscii(a[column]) < lowerAscii(b[column]);
    });
    resorted_ = true;
}

const std::vector<std::string>& BatchGrid::booleans() {
    static const std::vector<std::string> values{"False", "True"};
    return values;
}

bool isBooleanCell(const std::string& text) { return sameText(text, "True") || sameText(text, "False"); }

}  // namespace wf
