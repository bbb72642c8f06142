#pragma once
// The classes a Pascal unit declares, with their ancestor and the names of their fields, methods and
// properties: enough to tell whether a form text names only what its unit declares.
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace wf {

struct PascalClass {
    std::string parent;             // lower case; empty when the class names none
    std::set<std::string> members;  // lower case
};

// Lower-case class name -> declaration. Comments and strings are skipped; forward declarations
// ("TFoo = class;") are not declarations.
std::map<std::string, PascalClass> pascalClasses(std::string_view unitText);

}  // namespace wf
