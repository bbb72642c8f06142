/*
 * Finds files compiled into the program by scanning the detail table from its start and returning
 * the first entry whose type and name both match after an ASCII-only fold to upper case.
 */
#include "resources/embedded_files.h"

namespace wf {

namespace {
bool sameAsciiText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only a to z are folded, so bytes outside ASCII must match exactly. For example, "png"
        // matches "PNG".
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}
}  // namespace

std::optional<std::string_view> findEmbeddedFile(std::string_view type, std::string_view name) {
    for (std::size_t i = 0; i < detail::kEmbeddedFileCount; ++i) {
        const EmbeddedFile& f = detail::kEmbeddedFiles[i];
        if (sameAsciiText(f.type, type) && sameAsciiText(f.name, name)) return f.bytes;
    }
    return std::nullopt;
}

std::vector<EmbeddedFile> embeddedFiles() {
    return {detail::kEmbeddedFiles, detail::kEmbeddedFiles + detail::kEmbeddedFileCount};
}

}  // namespace wf
