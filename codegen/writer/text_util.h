#pragma once
// Small text helpers shared by the code writer and the generators. Widths are counted in GB2312
// bytes, as the generated files are stored.
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// Removes leading and trailing characters up to and including blank (control characters too).
std::string trimmed(std::string_view text);
// ASCII case-insensitive equality, as unit and identifier names compare.
bool sameText(std::string_view a, std::string_view b);
std::string upperAscii(std::string_view text);
// Width of the text in GB2312 bytes.
int textWidth(std::string_view text);
// The text followed by blanks up to the given width; unchanged when already as wide.
std::string padTo(const std::string& text, int width);
// Splits text into lines at CR LF, LF or a bare CR; a final line break opens no extra line.
std::vector<std::string> splitLines(std::string_view text);
// The lines each followed by CR LF, as generated files store them.
std::string joinLines(const std::vector<std::string>& lines);
// joinLines(splitLines(text)) without the lines: every line end CR LF, the last line ended too.
std::string withCrLfLines(std::string_view text);
// Replaces the first occurrence of what by with.
std::string replaceFirst(const std::string& text, const std::string& what, const std::string& with);

}  // namespace wf
