#pragma once
// Prints a form-text tree the way Delphi writes form files: two blanks per level, lists and
// collections opened on the property line, binary data in lines of 64 digits, CR LF line ends.
// Printing what the reader read gives text that reads back to the same tree.
#include <string>

#include "codegen/forms/dfm_tree.h"

namespace wf {

std::string printDfm(const DfmObject& root);
// One value as it appears after "Name = " (multi-line values indented for the given level).
std::string printDfmValue(const DfmValue& value, int level = 0);

}  // namespace wf
