#pragma once
// Generated units are written in GB2312. A table or column whose name holds a character GB2312
// cannot hold is left out (its class would not compile or could not be written); business
// names, descriptions and defaults get "?" for such a character. Each case is one warning that
// names the object and the character; everything else is generated.
#include <optional>
#include <vector>

#include "codegen/entities/entity_generator.h"

namespace wf {

// The tables as they can be written; nothing when every one can be written as it is (the usual
// case, which then costs no copy). warn may be empty (the field-class unit leaves the reporting to
// the entity unit).
std::optional<std::vector<EntityTable>> writableTables(const std::vector<EntityTable>& tables,
                                                       const GenerationWarn& warn);

}  // namespace wf
