#include "base/windows_path.h"

#include <algorithm>

#include "base/text_case.h"

namespace wf::winpath {

namespace {

}  // namespace

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool endsWithSeparator(std::string_view path) { return !path.empty() && isSeparator(path.back()); }

std::string withTrailingBackslash(std::string_view path) {
    std::string result(path);
    if (!result.empty() && !endsWithSeparator(result)) result += '\\';
    return result;
}

std::string withTrailingSeparator(std::string_view path) {
    const bool nativeOnly = path.find('/') != std::string_view::npos && path.find('\\') == std::string_view::npos;
    if (!nativeOnly) return withTrailingBackslash(path);
    std::string result(path);
    if (!endsWithSeparator(result)) result += '/';
    return result;
}

std::string withoutTrailingSeparator(std::string_view path) {
    if (endsWithSeparator(path)) path.remove_suffix(1);
    return std::string(path);
}

std::string join(std::string_view dir, std::string_view name) {
    std::string result(dir);
    if (!endsWithSeparator(dir)) result += '\\';
    result += name;
    return result;
}

std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> parts(1);
    for (char c : path) {
        if (isSeparator(c))
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::filesystem::path toNativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

bool isPlainFileName(std::string_view text) {
    // An empty text names no file at all; ":" would make the text a drive-relative path.
    return !text.empty() && text.find_first_of("\\/:") == std::string_view::npos;
}

std::string makeRelativePath(std::string_view target, std::string_view base) {
    if (target.empty() || base.empty() || foldAscii(target.front()) != foldAscii(base.front()))
        return std::string(target);

    const std::vector<std::string> targetParts = split(target);
    std::vector<std::string> baseParts = split(withTrailingBackslash(base));
    baseParts.pop_back();  // the empty part after the trailing separator

    // Only the target's directories can be shared: its last part is the file (or the empty part
    // after a trailing separator). A shared drive root is just "D:", so it is one part here too.
    size_t common = 0;
    while (common + 1 < targetParts.size() && common < baseParts.size() &&
           sameText(targetParts[common], baseParts[common]))
        ++common;

    std::string result;
    const size_t levelsUp = baseParts.size() - common;
    if (levelsUp == 0) {
        result = ".\\";
    } else {
        for (size_t i = 0; i < levelsUp; ++i) result += "..\\";
    }
    for (size_t i = common; i < targetParts.size(); ++i) {
        if (i > common) result += '\\';
        result += targetParts[i];
    }
    return result;
}

}  // namespace wf::winpath
