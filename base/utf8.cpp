#include "base/utf8.h"

namespace wf {

// Decodes and encodes UTF-8 one code point at a time: nextCodePoint takes the length and payload
// bits from the lead byte and adds six bits per continuation byte, and appendUtf8 does the
// reverse.
char32_t nextCodePoint(std::string_view text, size_t& pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t len = 1;
    char32_t cp = c;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
    // An ASCII byte, a byte that is no lead byte, or a sequence cut off by the text's end comes
    // back as one byte.
    if (len == 1 || pos + len > text.size()) {
        ++pos;
        return c;
    }
    for (size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(text[pos + k]);
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return c;
        }
        // Example: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += len;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    // The limits 0x80, 0x800 and 0x10000 choose one to four bytes; 0x4E2D takes three, E4 B8 AD.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace wf
