/*
 * Reads the local clock into a LogTime and formats one as the logs' two fixed-width texts; zero
 * padding keeps each field at its width, so month 3 prints as "03".
 */
#include "base/log_time.h"

#include <ctime>

#include <fmt/format.h>

namespace wf {

LogTime currentLogTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the two corrections; localtime_r fills
    // the caller's tm, not a shared buffer.
    return LogTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string formatLogTime(const LogTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

std::string formatFileTime(const LogTime& t) {
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace wf
