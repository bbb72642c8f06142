/*
 * Keeps an INI file as its decoded lines and answers each query by scanning them, so comments,
 * blank lines and the file's own spelling survive rewrites. The constructor decodes the GB2312
 * bytes into UTF-8 lines once; findSection and findKey locate the first matching section and key
 * for readers and writers alike. A write that changes the lines calls changed(), which saves the
 * whole file at once unless beginUpdate calls are open; then the outermost endUpdate saves. An
 * undecodable file is moved aside and noted in loadProblem_, and the object starts empty.
 */
#include "base/ini_file.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/file_io.h"
#include "base/gb2312.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Only ASCII A-Z fold; every byte of a non-ASCII character must match exactly.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// "[name]" gives the section name; any other line gives nothing.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    // A header without "]" takes the rest of the line as its name: "[Main" gives Main.
    return trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// "key=value" outside comments gives the key; the value is what follows the first "=".
std::optional<std::string_view> keyOf(std::string_view line, std::string_view* value = nullptr) {
    const std::string_view t = trim(line);
    // A ";" line is a comment and a "[" line a header, so neither is a key even when it holds "=".
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // The value follows the first "=": "a=b=c" gives key a and value b=c.
    if (value) *value = trim(t.substr(eq + 1));
    return trim(t.substr(0, eq));
}

// Keeps a file that could not be decoded under a free backup name; a hard link claims the name
// only when nobody holds it, so an older backup is never replaced.
fs::path keepAside(const fs::path& file) {
    // Tries .corrupt, then .corrupt1 to .corrupt999; when none can be claimed it throws.
    for (int n = 0; n < 1000; ++n) {
        fs::path backup = file;
        backup += n == 0 ? ".corrupt" : ".corrupt" + std::to_string(n);
        if (::link(file.c_str(), backup.c_str()) == 0) {
            ::unlink(file.c_str());
            return backup;
        }
        // EEXIST means the name is taken, so the next number is tried.
        if (errno == EEXIST) continue;
        std::error_code ec;
        // Other link failures fall back to rename, still only onto a name that does not exist yet;
        // a failing rename ends the search.
        if (fs::exists(backup, ec)) continue;
        fs::rename(file, backup, ec);
        if (ec) break;
        return backup;
    }
    throw FileError(file.filename().string() + " could not be read and could not be moved aside");
}

void checkText(std::string_view what, std::string_view text) {
    // Each line of the file is one entry, so a CR or LF would split the text into lines of their
    // own.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument(std::string(what) + " holds a line break: " + std::string(text));
}

}  // namespace

IniFile::IniFile(fs::path file) : file_(std::move(file)) {
    std::error_code ec;
    // A missing file gives an empty object; the first change saves a new one.
    if (!fs::exists(file_, ec)) return;
    const std::string bytes = readFileBytes(file_);
    try {
        lines_ = splitTextLines(gbToUtf8(bytes));
    } catch (const EncodingError& e) {
        // The undecodable file is moved away, so a later save writes a fresh file beside the kept
        // copy.
        const fs::path backup = keepAside(file_);
        loadProblem_ = file_.filename().string() + " could not be read (" + e.what() + ") and was kept as " +
                       backup.filename().string();
    }
}

// Only the first section of that name counts; its range runs from the header up to the next header
// or the last line, so lines before any header belong to no section.
bool IniFile::findSection(std::string_view section, Range& range) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionOf(lines_[i]);
        if (!name || !sameName(*name, section)) continue;
        range.header = i;
        range.end = i + 1;
        while (range.end < lines_.size() && !sectionOf(lines_[range.end])) ++range.end;
        return true;
    }
    return false;
}

bool IniFile::findKey(std::string_view section, std::string_view key, size_t& line) const {
    Range r;
    if (!findSection(section, r)) return false;
    // The first matching key wins; later duplicates are never read or written.
    for (size_t i = r.header + 1; i < r.end; ++i) {
        const auto k = keyOf(lines_[i]);
        if (k && sameName(*k, key)) {
            line = i;
            return true;
        }
    }
    return false;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
    size_t line;
    if (!findKey(section, key, line)) return std::string(fallback);
    std::string_view value;
    keyOf(lines_[line], &value);
    // One pair of surrounding quotes is removed; a key found with an empty value gives "" rather
    // than fallback.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    // A missing key reads as empty text and so returns fallback.
    const std::string text = readString(section, key, "");
    std::string_view digits = trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    // "0x" or "$" marks hexadecimal only with digits after it; either alone fails to parse and
    // gives fallback.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    } else if (digits.size() > 1 && digits[0] == '$') {
        base = 16;
        digits.remove_prefix(1);
    }
    // A second sign, as in "+-5", is refused here, since from_chars would accept the minus.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return fallback;
    long long value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value, base);
    // Trailing text, as in "12a", or a value beyond long long gives fallback, never a partial
    // number.
    if (ec != std::errc() || ptr != end) return fallback;
    if (negative) value = -value;
    // Hexadecimal is read as the 32-bit pattern it spells, as Delphi does ($FFFFFFFF is -1).
    if (base == 16 && !negative && value > 0x7FFFFFFFLL && value <= 0xFFFFFFFFLL) value -= 0x100000000LL;
    // "0xFFFFFFFF" gives 4294967295, less 2^32 is -1; "-0x10" gives -16; decimal "4294967296" is
    // out of range and gives fallback.
    if (value < INT32_MIN || value > INT32_MAX) return fallback;
    return static_cast<int>(value);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any nonzero integer is true; "true" is no integer and gives fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    checkText("section name", section);
    checkText("key name", key);
    checkText("value", value);
    // A key holding "=" would be read back split at it.
    if (trim(section).empty()) throw std::invalid_argument("empty section name");
    if (trim(key).empty()) throw std::invalid_argument("empty key name");
    if (key.find('=') != std::string_view::npos) throw std::invalid_argument("key name holds \"=\": " + std::string(key));
    const std::string newLine = std::string(key) + "=" + std::string(value);
    utf8ToGb(newLine);  // refuse text the file cannot hold before changing anything
    utf8ToGb(section);

    size_t line;
    Range r;
    if (findKey(section, key, line)) {
        // Keep the key as it is spelt in the file; only the value changes.
        lines_[line] = std::string(*keyOf(lines_[line])) + "=" + std::string(value);
    } else if (findSection(section, r)) {
        // Lines "[A]", "x=1", "", "[B]" give at 2, so y=2 follows x=1 and the blank line still
        // separates the sections.
        size_t at = r.end;
        while (at > r.header + 1 && trim(lines_[at - 1]).empty()) --at;  // before trailing blank lines
        lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(at), newLine);
    } else {
        // A blank line separates a new section from earlier text; an empty file starts with the
        // header.
        if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(newLine);
    }
    changed();
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

// A bare header with no key lines counts as absent.
bool IniFile::sectionExists(std::string_view section) const { return !keys(section).empty(); }

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    size_t line;
    return findKey(section, key, line);
}

// Each name once, in file order, spelt as at its first header.
std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> result;
    for (const auto& line : lines_) {
        const auto name = sectionOf(line);
        if (!name) continue;
        bool seen = false;
        for (const auto& s : result) seen = seen || sameName(s, *name);
        if (!seen) result.emplace_back(*name);
    }
    return result;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> result;
    Range r;
    if (!findSection(section, r)) return result;
    for (size_t i = r.header + 1; i < r.end; ++i)
        if (const auto k = keyOf(lines_[i])) result.emplace_back(*k);
    return result;
}

void IniFile::eraseSection(std::string_view section) {
    Range r;
    if (!findSection(section, r)) return;
    // Removes the header through the line before the next header, for the first section of that
    // name only.
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(r.header), lines_.begin() + static_cast<ptrdiff_t>(r.end));
    changed();
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    size_t line;
    if (!findKey(section, key, line)) return;
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(line));
    changed();
}

void IniFile::beginUpdate() { ++updateDepth_; }

void IniFile::endUpdate() {
    // Only the outermost endUpdate saves, and only when something changed; an unmatched call does
    // nothing.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && dirty_) save();
}

void IniFile::changed() {
    dirty_ = true;
    if (updateDepth_ == 0) save();
}

void IniFile::save() {
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        // Every line, the last included, ends in CRLF.
        text += "\r\n";
    }
    writeFileAtomic(file_, utf8ToGb(text));
    // Reached only after a successful write, so a failed save leaves dirty_ set and the changed
    // lines in memory.
    dirty_ = false;
}

}  // namespace wf
