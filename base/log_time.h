#pragma once
// The one time format of the error log and the trace: "yyyy-mm-dd hh:nn:ss". Generated
// applications write the same text (the Pascal runtime's FormatLogTime); shared vectors in
// tests/fixtures/log_lines.txt keep both sides equal.
#include <string>

namespace wf {

struct LogTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

LogTime currentLogTime();                      // local time, as the Windows clock reads
std::string formatLogTime(const LogTime& t);   // yyyy-mm-dd hh:nn:ss
std::string formatFileTime(const LogTime& t);  // yyyymmddhhnnss, where the time names a file

}  // namespace wf
