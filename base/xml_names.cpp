// Reversible element and attribute names. A character that may not stand in an XML name at its
// place (or that GB2312 cannot hold, since a name cannot use a character reference) is written as
// _xHHHH_ (or _xHHHHHHHH_ beyond the basic plane); a literal "_x" that a reader would take for such
// an escape has its "_" escaped. The empty name is written "_x_".
#include <cstdio>

#include "base/gb2312.h"
#include "base/utf8.h"
#include "base/xml_document.h"

namespace wf::xml {
namespace {

constexpr std::string_view kEmptyName = "_x_";

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of an escape "_xH..H_" starting at pos (11 or 7), or 0 when there is none.
size_t escapeLength(std::string_view text, size_t pos) {
    if (pos + 1 >= text.size() || text[pos] != '_' || text[pos + 1] != 'x') return 0;
    for (size_t digits : {size_t{4}, size_t{8}}) {
        if (pos + 2 + digits >= text.size()) continue;
        bool allHex = true;
        for (size_t k = 0; k < digits && allHex; ++k) allHex = isHex(text[pos + 2 + k]);
        if (allHex && text[pos + 2 + digits] == '_') return digits + 3;
    }
    return 0;
}

bool inRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// XML name characters, without ":" (a colon would read as a namespace prefix).
bool isNameStart(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || inRange(c, 0xC0, 0xD6) ||
           inRange(c, 0xD8, 0xF6) || inRange(c, 0xF8, 0x2FF) || inRange(c, 0x370, 0x37D) ||
           inRange(c, 0x37F, 0x1FFF) || inRange(c, 0x200C, 0x200D) || inRange(c, 0x2070, 0x218F) ||
           inRange(c, 0x2C00, 0x2FEF) || inRange(c, 0x3001, 0xD7FF) || inRange(c, 0xF900, 0xFDCF) ||
           inRange(c, 0xFDF0, 0xFFFD) || inRange(c, 0x10000, 0xEFFFF);
}

bool isNameChar(char32_t c) {
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           inRange(c, 0x300, 0x36F) || inRange(c, 0x203F, 0x2040);
}

void appendEscape(std::string& out, char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, c > 0xFFFF ? "_x%08X_" : "_x%04X_", static_cast<unsigned>(c));
    out += buf;
}

}  // namespace

std::string encodeName(std::string_view logical) {
    if (logical.empty()) return std::string(kEmptyName);
    if (!isValidUtf8(logical)) throw XmlError("name is not valid UTF-8 text");
    const bool allGb = isGbEncodable(logical);

    // Whether the character at pos is written as an escape (or is a "_"), i.e. whether its
    // written form starts with "_".
    auto escaped = [&](size_t pos) {
        size_t next = pos;
        const char32_t c = nextCodePoint(logical, next);
        if (!(pos == 0 ? isNameStart(c) : isNameChar(c))) return true;
        return c >= 0x80 && !allGb && !isGbEncodable(logical.substr(pos, next - pos));
    };
    auto writtenWithUnderscore = [&](size_t pos) {
        return pos < logical.size() && (logical[pos] == '_' || escaped(pos));
    };
    // A literal "_x" + hex digits that the written form would close with "_" reads as an escape.
    auto mistakable = [&](size_t pos) {
        if (pos == 0 && logical == kEmptyName) return true;
        if (logical.substr(pos, 2) != "_x") return false;
        size_t hex = 0;
        while (hex < 8 && pos + 2 + hex < logical.size() && isHex(logical[pos + 2 + hex])) ++hex;
        return (hex >= 4 && writtenWithUnderscore(pos + 6)) || (hex == 8 && writtenWithUnderscore(pos + 10));
    };

    std::string out;
    out.reserve(logical.size());
    size_t pos = 0;
    while (pos < logical.size()) {
        const size_t start = pos;
        const char32_t c = nextCodePoint(logical, pos);
        if (escaped(start) || (c == '_' && mistakable(start)))
            appendEscape(out, c);
        else
            out.append(logical.substr(start, pos - start));
    }
    return out;
}

std::string decodeName(std::string_view encoded) {
    if (encoded == kEmptyName) return {};
    if (encoded.find("_x") == std::string_view::npos) return std::string(encoded);
    std::string out;
    out.reserve(encoded.size());
    size_t pos = 0;
    while (pos < encoded.size()) {
        const size_t len = escapeLength(encoded, pos);
        if (len > 0) {
            const auto value = std::stoul(std::string(encoded.substr(pos + 2, len - 3)), nullptr, 16);
            const bool valid = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
            if (valid) {
                appendUtf8(out, static_cast<char32_t>(value));
                pos += len;
                continue;
            }
        }
        out += encoded[pos++];
    }
    return out;
}

}  // namespace wf::xml
