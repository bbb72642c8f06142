/*
 * Keeps the error log as an in-memory list of lines mirrored to a file. The constructor loads
 * existing lines, addError appends stamped entries and writes the whole list once it reaches
 * maxCache lines, and flush or the destructor writes what remains. One mutex guards the list and
 * the settings.
 */
#include "base/error_log.h"

#include <fmt/format.h>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/utf8.h"

namespace wf {

namespace {

std::string gbSafe(std::string_view text) {
    if (isGbEncodable(text)) return std::string(text);
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        char32_t cp = nextCodePoint(text, pos);
        std::string_view one = text.substr(start, pos - start);
        // Each code point is tested alone, and one that does not fit becomes an upper-case hex
        // reference, e.g. U+1F600 gives "&#x1F600;".
        if (isGbEncodable(one))
            out += one;
        else
            out += fmt::format("&#x{:X};", static_cast<uint32_t>(cp));
    }
    return out;
}

std::string assertionLines(std::string_view message, std::string_view fileName, int line,
                           std::uintptr_t address, std::string_view prefix) {
    // The address is printed as Delphi's %p does: all hex digits of a pointer, upper case.
    std::string addr = fmt::format("{:0{}X}", address, sizeof(void*) * 2);
    return fmt::format("{0}错误信息: {1}. \r\n{0}异常地址: {2}. \r\n{0}文件名称: {3}. \r\n"
                       "{0}行    号: {4}. ",
                       prefix, message, addr, fileName, line);
}

}  // namespace

ErrorLog::ErrorLog(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        lines_ = readTextLines(file_);
    } catch (const std::exception&) {
        lines_.clear();  // rewritten at the next entry
    }
}

ErrorLog::~ErrorLog() { flush(); }

void ErrorLog::setMaxCache(int lines) {
    std::lock_guard lock(mutex_);
    maxCache_ = lines;
}

void ErrorLog::setSaveSame(bool on) {
    std::lock_guard lock(mutex_);
    saveSame_ = on;
}

std::vector<std::string> ErrorLog::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void ErrorLog::addError(std::string_view entry) {
    std::string safe = gbSafe(entry);
    std::lock_guard lock(mutex_);
    // The duplicate test is a substring search over every held line, loaded ones included, so an
    // entry contained in a longer older line is dropped too.
    if (!saveSame_)
        for (const auto& line : lines_)
            if (line.find(safe) != std::string::npos) return;
    lines_.push_back(formatLogTime(clock_()) + " " + safe);
    changed_ = true;
    // The list is never trimmed, so once it reaches maxCache every later entry rewrites the file;
    // with the default of 1, every entry does.
    if (static_cast<int>(lines_.size()) >= maxCache_) writeLocked();
}

void ErrorLog::flush() noexcept {
    std::lock_guard lock(mutex_);
    if (changed_) writeLocked();
}

void ErrorLog::writeLocked() noexcept {
    try {
        writeTextLines(file_, lines_);
        // changed_ is cleared only after a successful write, so the next flush retries a failed
        // one.
        changed_ = false;
    } catch (...) {
        // The log must never take the program down.
    }
}

std::string exceptionEntry(std::string_view path, std::string_view className,
                           std::string_view message) {
    return fmt::format("{} {}:{}", path, className, message);
}

std::string assertionEntry(std::string_view message, std::string_view fileName, int line,
                           std::uintptr_t address) {
    return "\r\n" + assertionLines(message, fileName, line, address, "           ");
}

std::string assertionText(std::string_view message, std::string_view fileName, int line,
                          std::uintptr_t address) {
    std::string text = assertionLines(message, fileName, line, address, "");
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A pair of blanks is dropped whole: a run of four vanishes, a run of three keeps one, and
        // the single blank after each period stays.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace wf
