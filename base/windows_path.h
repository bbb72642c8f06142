#pragma once
// Windows-style paths as projects store them ("D:\apps\MyApp\"). Paths are data here: they are kept
// with "\" and compared without case, but every helper also accepts "/" as a separator so that paths
// typed on this machine work too. Only toNativePath turns a stored path into a real file-system path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wf::winpath {

bool isSeparator(char c);
bool endsWithSeparator(std::string_view path);
// Appends "\" unless the path already ends with a separator (an empty path stays empty).
std::string withTrailingBackslash(std::string_view path);
// Appends the separator the path itself uses: "/" for a path written only with "/" (typed on this
// machine), else "\". A path that already ends with a separator, or an empty one, stays as it is.
std::string withTrailingSeparator(std::string_view path);
// Drops one trailing separator.
std::string withoutTrailingSeparator(std::string_view path);
// dir + name when dir ends with a separator, else dir + "\" + name (also when dir is empty).
std::string join(std::string_view dir, std::string_view name);
// Splits on both separators; empty parts are kept so that a trailing separator shows as "".
std::vector<std::string> split(std::string_view path);
// The stored path as a path of this file system: every "\" becomes "/".
std::filesystem::path toNativePath(std::string_view path);

// True when nothing but blanks and control characters is left after trimming.
bool isBlank(std::string_view text);

// True when text names a file without any directory or drive part.
bool isPlainFileName(std::string_view text);
// The target written relative to the base directory: "..\" per level up, ".\" when the target lies
// inside the base; a target on another drive comes back unchanged.
std::string makeRelativePath(std::string_view target, std::string_view base);

}  // namespace wf::winpath
