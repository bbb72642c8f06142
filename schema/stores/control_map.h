#pragma once
// The input control that goes with each field class in generated data-entry forms (shown by the
// map dialog; the form generators choose controls by their own rules).
#include <string>
#include <string_view>

namespace wf {

// Control class of a meta class (any case); "TEdit" for a name that is not a meta class.
std::string MetaFieldToControlClass(std::string_view metaClass);

}  // namespace wf
