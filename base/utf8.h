#pragma once
// Walking UTF-8 text one character at a time (the text is assumed valid; see isValidUtf8).
#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

// Decodes the character at text[pos] and advances pos past it. A malformed byte is returned as
// itself (one byte), so callers never loop forever on bad input.
char32_t nextCodePoint(std::string_view text, size_t& pos);
// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace wf
