/*
 * Byte-level string helpers: trimming, ASCII-only case folding and comparison, padding by GB2312
 * width, and line splitting and joining. In splitting and joining, CR LF, LF and a lone CR each
 * end one line.
 */
#include "codegen/writer/text_util.h"

#include "base/gb2312.h"

namespace wf {

std::string trimmed(std::string_view text) {
    // Bytes up to 0x20 are cut, while bytes of 0x80 and above compare as unsigned and are kept.
    // Example: "  ab\t\r\n" gives "ab", and an all-blank text gives an empty one.
    std::size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return std::string(text.substr(first, last - first));
}

// Only a to z change; all other bytes, including those of multi-byte characters, pass through
// unchanged.
static char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperChar(c);
    return out;
}

int textWidth(std::string_view text) { return gbWidth(text); }

std::string padTo(const std::string& text, int width) {
    const int have = textWidth(text);
    // A wider text is never cut. Example: "ab" padded to 5 gives "ab" followed by three blanks.
    return have >= width ? text : text + std::string(static_cast<std::size_t>(width - have), ' ');
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // CR then LF is skipped as one break, but LF then CR counts as two, so "\n\r" yields two empty
    // lines. "a\n\nb" yields "a", "" and "b", and an empty text yields no lines.
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r') ++end;
        if (end < text.size() && text[end] == '\n') ++end;
        start = end;
    }
    return lines;
}

std::string replaceFirst(const std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    // An empty what is found at position 0, so with is put in front.
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, what.size(), with);
    return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // Exact size: each line plus its two-byte CR LF; an empty list gives an empty text.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) text.append(line).append("\r\n");
    return text;
}

std::string withCrLfLines(std::string_view text) {
    std::string out;
    // The reserve allows for one added CR per 32 bytes plus a final CR LF. Example: "a\nb" becomes
    // "a\r\nb\r\n".
    out.reserve(text.size() + text.size() / 32 + 2);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        out.append(text, start, end - start).append("\r\n");
        if (end < text.size() && text[end] == '\r') ++end;
        if (end < text.size() && text[end] == '\n') ++end;
        start = end;
    }
    return out;
}

}  // namespace wf
