#include "base/gb2312.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>

namespace wf {
namespace {

// One descriptor per direction and thread, opened on first use: both encodings are stateless, so
// a descriptor serves any number of conversions.
class Converter {
public:
    Converter(const char* from, const char* to) : from_(from) {
        cd_ = iconv_open(to, from);
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw EncodingError(fmt::format("iconv {} -> {} unavailable", from, to));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the conversion of run (input[offset, offset + size)) to out; throws with the
    // position of the first bad byte within the whole input.
    void append(std::string& out, std::string_view input, std::size_t offset, std::size_t size, const char* what,
                std::size_t base) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data() + offset);
        size_t inLeft = size;
        std::size_t used = out.size();
        out.resize(used + size * 2 + 8);
        while (inLeft > 0) {
            char* outPtr = out.data() + used;
            size_t outLeft = out.size() - used;
            const size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            used = static_cast<std::size_t>(outPtr - out.data());
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            out.resize(used);
            fail(input, static_cast<std::size_t>(in - input.data()), what, base);
        }
        out.resize(used);
    }

private:
    // Shows the offending character (or byte) so that the user can find it.
    [[noreturn]] void fail(std::string_view input, std::size_t offset, const char* what, std::size_t base) const {
        std::string shown;
        if (std::string_view(from_) == "UTF-8") {
            size_t len = 1;
            const auto c = static_cast<unsigned char>(input[offset]);
            if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
            shown = std::string(input.substr(offset, len));
        } else {
            shown = fmt::format("0x{:02X}", static_cast<unsigned char>(input[offset]));
        }
        throw EncodingError(fmt::format("{}: \"{}\" at byte {} cannot be converted", what, shown, base + offset));
    }

    const char* from_;
    iconv_t cd_;
};

Converter& toGb() {
    thread_local Converter converter("UTF-8", "CP936");
    return converter;
}

Converter& fromGb() {
    thread_local Converter converter("CP936", "UTF-8");
    return converter;
}

// The code page 936 bytes of each character of the Basic Multilingual Plane, learnt from iconv one
// character at a time when first met. The encoding is stateless, so a run converted character by
// character gives iconv's bytes, and a lookup costs far less than a call into iconv.
// 0: not known yet; 1: iconv refuses it; else 0x10000 * length | bytes.
std::atomic<std::uint32_t> gbOfChar[0x10000];

std::uint32_t learnGbOf(std::string_view utf8Char, std::uint32_t codePoint) {
    std::string bytes;
    std::uint32_t known = 1;
    try {
        toGb().append(bytes, utf8Char, 0, utf8Char.size(), "", 0);
        if (bytes.size() == 1) known = 0x10000 | static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 2)
            known = 0x20000 | (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    } catch (const EncodingError&) {
    }
    gbOfChar[codePoint].store(known, std::memory_order_relaxed);
    return known;
}

// Appends the run (valid UTF-8, no ASCII) through the table; false, with out as it was, when a
// character lies outside the table or iconv refuses it (iconv then converts or reports the run).
bool appendKnownGb(std::string& out, std::string_view run) {
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < run.size();) {
        const auto lead = static_cast<unsigned char>(run[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (length == 4 || i + length > run.size()) {
            out.resize(before);
            return false;
        }
        std::uint32_t codePoint = lead & (length == 3 ? 0x0F : 0x1F);
        for (std::size_t k = 1; k < length; ++k) codePoint = (codePoint << 6) | (static_cast<unsigned char>(run[i + k]) & 0x3F);
        std::uint32_t gb = gbOfChar[codePoint].load(std::memory_order_relaxed);
        if (gb == 0) gb = learnGbOf(run.substr(i, length), codePoint);
        if (gb == 1) {
            out.resize(before);
            return false;
        }
        if (gb >= 0x20000) out += static_cast<char>((gb >> 8) & 0xFF);
        out += static_cast<char>(gb & 0xFF);
        i += length;
    }
    return true;
}

// Where the ASCII bytes from `from` on end: eight bytes at a time, since generated text and
// stores are mostly ASCII.
std::size_t asciiEnd(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = from;
    for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (word & kHighBits) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

bool isAscii(std::string_view text) { return asciiEnd(text, 0) == text.size(); }

// Copies ASCII runs as they are and converts only the runs between them. runEnd gives the end of
// the non-ASCII run that starts at a byte >= 0x80.
template <class RunEnd, class FastRun>
std::string convertRuns(std::string_view input, Converter& converter, const char* what, std::size_t base,
                        RunEnd runEnd, FastRun fastRun) {
    std::string out;
    out.reserve(input.size() + input.size() / 4);
    std::size_t i = 0;
    while (i < input.size()) {
        const std::size_t ascii = asciiEnd(input, i);
        out.append(input.data() + i, ascii - i);
        if (ascii == input.size()) break;
        const std::size_t end = runEnd(input, ascii);
        if (!fastRun(out, input.substr(ascii, end - ascii)))
            converter.append(out, input, ascii, end - ascii, what, base);
        i = end;
    }
    return out;
}

// Code page 936 is wider than GB2312 (GBK's extra rows, the euro sign at 0x80). Files declare
// GB2312, so what we write stays inside it: a lead byte 0xA1..0xF7 with a trail byte 0xA1..0xFE.
// offsetInText: where utf8 starts within the whole text, for the message.
void requireGb2312Proper(std::string_view gb, std::string_view utf8, std::size_t offsetInText) {
    size_t chars = 0;
    for (size_t i = 0; i < gb.size(); ++i, ++chars) {
        if (const size_t end = asciiEnd(gb, i); end != i) {
            chars += end - i - 1;  // the loop counts the last of them
            i = end - 1;
            continue;
        }
        const auto lead = static_cast<unsigned char>(gb[i]);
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
                                        utf8.substr(start, pos - start), offsetInText + start));
    }
}

}  // namespace

// Refuses what lies outside GB2312 proper, not only what code page 936 lacks.
std::string utf8ToGb(std::string_view utf8) { return utf8ToGb(utf8, 0); }

std::string utf8ToGb(std::string_view utf8, std::size_t offsetInText) {
    if (isAscii(utf8)) return std::string(utf8);
    if (!isValidUtf8(utf8)) throw EncodingError("text is not valid UTF-8");
    // Every byte of a multi-byte UTF-8 character is >= 0x80, so a run ends at the next ASCII byte.
    std::string gb =
        convertRuns(
            utf8, toGb(), "character not in GB2312", offsetInText,
            [](std::string_view text, std::size_t at) {
                while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80) ++at;
                return at;
            },
            appendKnownGb);
    requireGb2312Proper(gb, utf8, offsetInText);
    return gb;
}

std::string gbToUtf8(std::string_view gb) {
    if (isAscii(gb)) return std::string(gb);
    // A second byte may be ASCII (0x40-0x7E), so a run goes on by whole characters: two bytes
    // from a lead byte, one for 0x80 and 0xFF.
    return convertRuns(gb, fromGb(), "invalid GB2312 text", 0, [](std::string_view text, std::size_t at) {
        while (at < text.size()) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c < 0x80) break;
            at += (c == 0x80 || c == 0xFF) ? 1 : 2;
        }
        return std::min(at, text.size());
    }, [](std::string&, std::string_view) { return false; });
}

bool isGbEncodable(std::string_view utf8) {
    if (isAscii(utf8)) return true;
    try {
        utf8ToGb(utf8);
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}

namespace {

// The character at i by its lead byte (not checked: the text may be any bytes).
std::string_view characterAt(std::string_view utf8, std::size_t i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    return utf8.substr(i, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
}

}  // namespace

std::string gbWritable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view c = characterAt(utf8, i);
        if (isGbEncodable(c))
            out += c;
        else
            out += '?';
        i += c.size();
    }
    return out;
}

std::string firstUnwritable(std::string_view utf8) {
    if (isGbEncodable(utf8)) return {};
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view c = characterAt(utf8, i);
        if (!isGbEncodable(c)) return std::string(c);
        i += c.size();
    }
    return std::string(utf8);  // not valid UTF-8 at all
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len;
        unsigned int cp;
        if (c < 0x80) {
            i = asciiEnd(text, i);
            continue;
        }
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
