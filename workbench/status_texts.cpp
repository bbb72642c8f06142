/*
 * Builds the main window's status and log texts with fmt from elapsed milliseconds, a local time
 * or counts.
 */
#include "workbench/status_texts.h"

#include <fmt/format.h>

namespace wf {

std::string formatCodeStats(std::int64_t elapsedMs, int lines) {
    // Whole seconds are truncated first, so up to 60999 ms keeps the seconds form, and 60999 shows
    // as "61.00 秒".
    if (elapsedMs / 1000 <= 60)
        return fmt::format("代码行数: {}    用时: {:.2f} 秒", lines, static_cast<double>(elapsedMs) / 1000.0);
    // For example, 125000 ms gives 2 分 5秒, and leftover milliseconds are dropped.
    return fmt::format("代码行数: {}    用时: {} 分 {}秒", lines, elapsedMs / 60000, (elapsedMs % 60000) / 1000);
}

std::string formatLogLine(const std::tm& t, const std::string& message) {
    if (message.empty()) return {};
    // std::tm counts years from 1900 and months from zero.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} -- {}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, message);
}

std::string formatCountsLine(int tablesAndViews, int fields, int fieldsOfCurrent) {
    return fmt::format("表(视图): {}  字段: {}  当前表(视图)字段: {}", tablesAndViews, fields, fieldsOfCurrent);
}

}  // namespace wf
