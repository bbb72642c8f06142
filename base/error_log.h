#pragma once
// The error log "ErrInfo.txt": one dated line per distinct entry (failed assertions, unhandled
// exceptions), in the format generated applications write. Thread-safe; writing never throws.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log_time.h"

namespace wf {

inline constexpr const char* kErrorLogFileName = "ErrInfo.txt";

class ErrorLog {
public:
    using Clock = std::function<LogTime()>;

    // Loads the lines of an existing file (GB2312); an unreadable file starts an empty log.
    explicit ErrorLog(std::filesystem::path file, Clock clock = currentLogTime);
    ~ErrorLog();  // writes a changed list once more
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Logs "yyyy-mm-dd hh:nn:ss entry", unless saveSame is off and a logged line already contains
    // the entry. The file is written (atomically) when the list holds at least maxCache lines.
    // A character GB2312 cannot hold is kept as "&#xHEX;" so the line can always be written.
    void addError(std::string_view entry);
    // Writes the list when it changed; failures are swallowed (the lines stay for the next try).
    void flush() noexcept;

    void setMaxCache(int lines);
    void setSaveSame(bool on);
    std::vector<std::string> lines() const;
    const std::filesystem::path& fileName() const { return file_; }

private:
    void writeLocked() noexcept;

    std::filesystem::path file_;
    Clock clock_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool changed_ = false;
    int maxCache_ = 1;
    bool saveSame_ = false;
};

// The entry of an unhandled exception: "path className:message" (the path of the object that
// raised it, "Outer->Inner").
std::string exceptionEntry(std::string_view path, std::string_view className,
                           std::string_view message);
// The entry of a failed assertion: CR LF, then four lines indented by 11 blanks.
std::string assertionEntry(std::string_view message, std::string_view fileName, int line,
                           std::uintptr_t address);
// The text shown for a failed assertion: the four lines joined by CR LF, pairs of blanks removed.
std::string assertionText(std::string_view message, std::string_view fileName, int line,
                          std::uintptr_t address);

}  // namespace wf
