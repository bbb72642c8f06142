/*
 * Converts between a list of strings and comma text. The writer quotes only the items that need
 * it. The reader is a scanner that, from one position, skips blanks, takes one quoted or bare
 * item, then consumes at most one comma and the blanks after it, so a, "b c",,d reads as a, b c,
 * an empty item and d.
 */
#include "base/comma_text.h"

namespace wf {

namespace {

bool isBlank(char c) { return c >= 1 && c <= ' '; }  // what the Delphi reader skips between items

bool needsQuotes(std::string_view item) {
    for (char c : item)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') return true;
    return false;
}

std::string quoted(std::string_view item) {
    std::string out = "\"";
    for (char c : item) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace

std::string listToCommaText(const std::vector<std::string>& items) {
    // Without this case one empty item would be written as nothing, the same text as an empty
    // list.
    if (items.size() == 1 && items[0].empty()) return "\"\"";
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += needsQuotes(items[i]) ? quoted(items[i]) : items[i];
    }
    return out;
}

std::vector<std::string> commaTextToList(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> items;
    size_t p = 0;
    const size_t n = text.size();
    while (p < n && isBlank(text[p])) ++p;
    while (p < n) {
        std::string item;
        if (text[p] == '"') {
            // A quoted item runs to the next single quote; "" inside stands for one quote. An item
            // whose closing quote is missing runs to the end of the text.
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            // A bare item ends at a blank, a control character or a comma; a quote inside it is
            // kept.
            const size_t start = p;
            while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') ++p;
            item.assign(text.substr(start, p - start));
        }
        items.push_back(std::move(item));
        while (p < n && isBlank(text[p])) ++p;
        if (p < n && text[p] == ',') {
            // Only a comma that is the very last character adds the empty item: "a, " gives just
            // a.
            if (p + 1 == n) items.emplace_back();
            do {
                ++p;
            } while (p < n && isBlank(text[p]));
        }
    }
    return items;
}

}  // namespace wf
