/*
 * Builds the recent-project menu captions, with a hotkey prefix and doubled ampersands, and reads
 * them back. recentCaption and fullNameOfRecentCaption undo each other through the two escaping
 * helpers.
 */
#include "workbench/recent_hotkeys.h"

namespace wf {

// Gives digits for 0..9, then ASCII letters: 10 + 55 = 65 is 'A', so 15 gives 'F', 16 gives 'G'
// and 35 gives 'Z'. A negative or larger index gets no hotkey.
std::optional<char> recentHotkey(int index) {
    if (index < 0 || index > 35) return std::nullopt;
    if (index < 10) return static_cast<char>('0' + index);
    return static_cast<char>(index + 55);  // 10 -> 'A' ... 35 -> 'Z'
}

namespace {

std::string escapeAmpersands(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// Collapses each "&&" back into one "&" and keeps a lone "&", so "R&&D" gives "R&D".
std::string unescapeAmpersands(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    }
    return out;
}

}  // namespace

std::string recentCaption(int index, const std::string& fullName) {
    const auto key = recentHotkey(index);
    const std::string name = escapeAmpersands(fullName);
    if (!key) return " " + name;
    return std::string("&") + *key + " " + name;
}

// A hotkey caption starts with "&", a key other than '&' and a space, as in "&B name"; a caption
// without a hotkey starts with a space. Only that prefix is removed before unescaping.
std::string fullNameOfRecentCaption(const std::string& caption) {
    std::string rest = caption;
    if (rest.size() >= 3 && rest[0] == '&' && rest[1] != '&' && rest[2] == ' ')
        rest = rest.substr(3);
    else if (!rest.empty() && rest[0] == ' ')
        rest = rest.substr(1);
    return unescapeAmpersands(rest);
}

}  // namespace wf
