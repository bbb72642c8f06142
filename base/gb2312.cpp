#include "base/gb2312.h"

#include <iconv.h>

#include <cerrno>
#include <fmt/format.h>

namespace wf {
namespace {

// One conversion with iconv; throws with the position of the first bad input.
std::string convert(std::string_view input, const char* from, const char* to, const char* what) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw EncodingError(fmt::format("iconv {} -> {} unavailable", from, to));
    std::string out;
    out.resize(input.size() * 2 + 8);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            size_t used = static_cast<size_t>(outPtr - out.data());
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        const size_t offset = input.size() - inLeft;
        iconv_close(cd);
        // Show the offending character (or byte) so that the user can find it.
        std::string shown;
        if (std::string_view(from) == "UTF-8") {
            size_t len = 1;
            unsigned char c = static_cast<unsigned char>(input[offset]);
            if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
            shown = std::string(input.substr(offset, len));
        } else {
            shown = fmt::format("0x{:02X}", static_cast<unsigned char>(input[offset]));
        }
        throw EncodingError(fmt::format("{}: \"{}\" at byte {} cannot be converted", what, shown, offset));
    }
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return out;
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Code page 936 is wider than GB2312 (GBK's extra rows, the euro sign at 0x80). Files declare
// GB2312, so what we write stays inside it: a lead byte 0xA1..0xF7 with a trail byte 0xA1..0xFE.
void requireGb2312Proper(std::string_view gb, std::string_view utf8) {
    size_t chars = 0;
    for (size_t i = 0; i < gb.size(); ++i, ++chars) {
        const auto lead = static_cast<unsigned char>(gb[i]);
        if (lead < 0x80) continue;
        const auto trail = i + 1 < gb.size() ? static_cast<unsigned char>(gb[i + 1]) : 0;
        if (lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) {
            ++i;
            continue;
        }
        // Name the character: the chars-th code point of the input.
        size_t pos = 0, start = 0;
        for (size_t n = 0; n <= chars && pos < utf8.size(); ++n) {
            start = pos;
            const auto c = static_cast<unsigned char>(utf8[pos]);
            pos += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        }
        throw EncodingError(fmt::format("character not in GB2312: \"{}\" at byte {} cannot be converted",
                                        utf8.substr(start, pos - start), start));
    }
}

}  // namespace

// Refuses what lies outside GB2312 proper, not only what code page 936 lacks.
std::string utf8ToGb(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    if (!isValidUtf8(utf8)) throw EncodingError("text is not valid UTF-8");
    std::string gb = convert(utf8, "UTF-8", "CP936", "character not in GB2312");
    requireGb2312Proper(gb, utf8);
    return gb;
}

std::string gbToUtf8(std::string_view gb) {
    if (isAscii(gb)) return std::string(gb);
    return convert(gb, "CP936", "UTF-8", "invalid GB2312 text");
}

bool isGbEncodable(std::string_view utf8) {
    try {
        utf8ToGb(utf8);
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len;
        unsigned int cp;
        if (c < 0x80) { ++i; continue; }
        else if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else return false;
        if (i + len > text.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

int gbWidth(std::string_view utf8) {
    int width = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        if (len == 1) {
            width += 1;
        } else {
            try {
                width += static_cast<int>(utf8ToGb(utf8.substr(i, len)).size());
            } catch (const EncodingError&) {
                width += 2;
            }
        }
        i += len;
    }
    return width;
}

}  // namespace wf
