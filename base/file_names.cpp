/*
 * Builds file names: a free name for a backup, a check and repair of characters a name may not
 * hold, and the name without folder or extension. The folder part ends at the last slash or
 * backslash, and lengths count UTF-8 code points.
 */
#include "base/file_names.h"

#include <ctime>
#include <filesystem>

#include "base/utf8.h"

namespace wf {

namespace {

constexpr std::string_view kInvalidChars = "\"*/:<>?\\|";
constexpr size_t kMaxPathChars = 260;

size_t folderEnd(std::string_view path) {
    const auto sep = path.find_last_of("\\/");
    return sep == std::string_view::npos ? 0 : sep + 1;
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) nextCodePoint(text, pos);
    return count;
}

// An error while checking counts as not existing, so such a path is taken as free.
bool exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(name), ec);
}

}  // namespace

std::chrono::year_month_day localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::string getBackupFileName(const std::string& fileName, const DateSource& today) {
    if (!exists(fileName)) return fileName;
    const auto date = today();
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, ".%02d%02u%02u", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    // The dated name is the name plus "." and two digits each of year, month and day. If that name
    // exists too, a counter from 0 is appended to it until a free name is found.
    const std::string dated = fileName + stamp;
    if (!exists(dated)) return dated;
    for (unsigned long n = 0;; ++n) {
        std::string candidate = dated + std::to_string(n);
        if (!exists(candidate)) return candidate;
    }
}

bool isValidFileName(std::string_view path) {
    if (characterCount(path) > kMaxPathChars) return false;
    // Only the part after the folder is checked for forbidden characters, so separators in the
    // folder pass; the length limit covers the whole path.
    return path.substr(folderEnd(path)).find_first_of(kInvalidChars) == std::string_view::npos;
}

std::string extractPureFileName(std::string_view path) {
    const std::string_view name = path.substr(folderEnd(path));
    const auto dot = name.rfind('.');
    // The extension starts at the last dot: "a.b.c" gives "a.b", and ".profile" gives an empty
    // name.
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string getValidFileName(std::string_view path) {
    const size_t start = folderEnd(path);
    std::string pure = extractPureFileName(path);
    for (char& c : pure)
        if (kInvalidChars.find(c) != std::string_view::npos) c = '_';
    // Only the pure name is repaired, and its length is unchanged, so the rest is cut at the same
    // place: "out/a?b.txt" becomes "out/a_b.txt".
    return std::string(path.substr(0, start)) + pure + std::string(path.substr(start + pure.size()));
}

}  // namespace wf
