#pragma once
// File-name helpers every writer uses. Paths may be Windows-style (projects store them so):
// "\" and "/" both separate folders.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace wf {

// Today's date; tests put a fixed date in its place.
using DateSource = std::function<std::chrono::year_month_day()>;
std::chrono::year_month_day localToday();

// The name an existing file is moved to before it is replaced: the name itself when no such file
// exists, else name + ".yymmdd" (x.pas on 14 October 2012 gives x.pas.121014), and when that
// exists too, the first of ".yymmdd0", ".yymmdd1", ... that does not exist.
std::string getBackupFileName(const std::string& fileName, const DateSource& today = localToday);

// At most 260 characters in all, and no " * / : < > ? \ | in the file-name part.
bool isValidFileName(std::string_view path);
// Replaces each of those characters in the file name (without folder and extension) by "_";
// folder and extension stay as they are.
std::string getValidFileName(std::string_view path);
// The file name without folder and without its extension (the text from its last "."); a name
// without extension is returned whole.
std::string extractPureFileName(std::string_view path);

}  // namespace wf
