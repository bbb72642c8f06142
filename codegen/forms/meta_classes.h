#pragma once
// The family tree of the runtime's field classes, for choices "TNumericF or a descendant".
#include <string>

namespace wf {

// True when metaClass is ancestor or descends from it (names compared without case).
bool isMetaClassOf(const std::string& metaClass, const std::string& ancestor);

}  // namespace wf
