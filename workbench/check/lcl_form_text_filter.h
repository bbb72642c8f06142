#pragma once
// Drops from a form text the properties that LCL cannot load: Delphi-only properties of the VCL
// and properties of third-party controls that the harness's stand-ins do not declare. Used only on
// the scratch copy a generated program is built from to run it on Linux; the project's own form
// texts stay as Delphi writes them.
#include <string>
#include <string_view>

namespace wf {

// Each line "Name = value" (and the lines of a multi-line value) whose property the filter names
// for the object's class is left out; everything else is kept byte for byte.
std::string dropPropertiesLclCannotLoad(std::string_view formText);

}  // namespace wf
