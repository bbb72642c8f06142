#pragma once
// Checks a form text against the units of its project: the text must read as form text, and every
// component it holds and every event handler it assigns must be declared by the form's class or
// one of its ancestors.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/check/pascal_declarations.h"

namespace wf {

struct CheckMessage {
    std::string file;  // relative to the checked folder
    int line = 0;
    std::string text;
};

// classes: every class the project's units declare (pascalClasses over all of them).
std::vector<CheckMessage> checkFormText(const std::string& file, std::string_view utf8Text,
                                        const std::map<std::string, PascalClass>& classes);

}  // namespace wf
