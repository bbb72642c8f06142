#pragma once
// Comma text as Delphi's TStrings.CommaText reads and writes it; stores keep lists in it.
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// Items joined by ","; an item holding a blank, a comma, a double quote or a control character is
// double-quoted with its quotes doubled. An empty list gives ""; a list of one empty item gives
// the two characters "" (other empty items are written as nothing between commas).
std::string listToCommaText(const std::vector<std::string>& items);

// Splits on commas and on blanks and control characters outside double quotes; a quoted item
// keeps them and turns "" into ". A comma at the very end adds an empty item. Text after a NUL
// character is ignored, as the Delphi reader stops there.
std::vector<std::string> commaTextToList(std::string_view text);

}  // namespace wf
