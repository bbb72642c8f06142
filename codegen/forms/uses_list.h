#pragma once
// The units a form unit names, per section, and the cutting of a uses text into lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/forms/ctrl_setup.h"

namespace wf {

class UsesList {
public:
    // Adds a unit to a section; a name already listed there (any case) is not added again.
    void AddUses(const std::string& name, std::uint8_t section);
    bool HasUses(std::string_view name, std::uint8_t section) const;
    // The names of the section in insertion order joined by "," without blanks.
    std::string UsesText(std::uint8_t section) const;
    const std::vector<TUsesUnitRec>& Units() const { return units_; }

private:
    std::vector<TUsesUnitRec> units_;
};

// Cuts the next chunk of at most limit characters off a uses text, at the last comma within
// limit + 1 characters; a first name longer than that is cut at the comma after it. Returns the
// chunk and leaves the rest in text; no chunk ends with a comma. A text within the limit, or a
// limit below 10, is one chunk.
std::string SplitUsesText(std::string& text, int limit);
// Every chunk of a uses text, in order.
std::vector<std::string> UsesChunks(std::string text, int limit = 80);

}  // namespace wf
