/*
 * Keeps a form unit's uses entries in one list tagged by section and renders a section as
 * comma-joined text; the free functions then cut that text into line-sized chunks by splitting off
 * one leading piece at a time.
 */
#include "codegen/forms/uses_list.h"

#include "codegen/writer/text_util.h"

namespace wf {

void UsesList::AddUses(const std::string& name, std::uint8_t section) {
    // A blank name is dropped after trimming, but a non-blank name is stored as given, untrimmed.
    if (trimmed(name).empty() || HasUses(name, section)) return;
    units_.push_back({name, section});
}

bool UsesList::HasUses(std::string_view name, std::uint8_t section) const {
    for (const auto& unit : units_)
        if (unit.Section == section && sameText(unit.Name, name)) return true;
    return false;
}

std::string UsesList::UsesText(std::uint8_t section) const {
    std::string text;
    for (const auto& unit : units_)
        if (unit.Section == section) text += (text.empty() ? "" : ",") + unit.Name;
    return text;
}

std::string SplitUsesText(std::string& text, int limit) {
    std::string chunk;
    if (limit >= 10 && static_cast<int>(text.size()) > limit) {
        // rfind from position limit finds a comma at index limit at most, so the chunk before it
        // has at most limit characters; limit 10 on "Windows,SysUtils,Forms" gives "Windows", then
        // "SysUtils", then "Forms".
        std::size_t comma = text.rfind(',', static_cast<std::size_t>(limit));
        if (comma == std::string::npos) comma = text.find(',');
        if (comma != std::string::npos) {
            chunk = text.substr(0, comma);
            text.erase(0, comma + 1);
            return chunk;
        }
    }
    chunk = std::move(text);
    text.clear();
    return chunk;
}

std::vector<std::string> UsesChunks(std::string text, int limit) {
    std::vector<std::string> chunks;
    // The loop ends at the first empty chunk; an empty text gives no chunks at all.
    for (std::string chunk = SplitUsesText(text, limit); !chunk.empty();
         chunk = SplitUsesText(text, limit))
        chunks.push_back(chunk);
    return chunks;
}

}  // namespace wf
