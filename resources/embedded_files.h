#pragma once
// The support files compiled into the executable, found by (type, name): type is the extension
// without the dot, name the file name without it; both compare without case.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace wf {

struct EmbeddedFile {
    std::string_view type;  // upper case
    std::string_view name;  // upper case
    std::string_view bytes;
    std::string_view fileName;  // as spelt in the source tree
};

// The bytes of the file, or nothing when no such file is embedded.
std::optional<std::string_view> findEmbeddedFile(std::string_view type, std::string_view name);
// Every embedded file, in the order of their paths.
std::vector<EmbeddedFile> embeddedFiles();

namespace detail {
extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;
}  // namespace detail

}  // namespace wf
