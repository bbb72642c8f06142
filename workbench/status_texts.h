#pragma once
// Texts the main window shows in its status panes and result log.
#include <cstdint>
#include <ctime>
#include <string>

namespace wf {

// "代码行数: N    用时: S.SS 秒" up to 60 whole seconds, else "代码行数: N    用时: M 分 S秒".
std::string formatCodeStats(std::int64_t elapsedMs, int lines);

// One result-log line: "yyyy-mm-dd hh:nn:ss -- message"; an empty message gives an empty line.
std::string formatLogLine(const std::tm& localTime, const std::string& message);

// The count pane while a table or view is focused.
std::string formatCountsLine(int tablesAndViews, int fields, int fieldsOfCurrent);

}  // namespace wf
