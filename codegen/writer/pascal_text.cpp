#include "codegen/writer/pascal_text.h"

#include <algorithm>

#include "base/gb2312.h"

namespace wf {

namespace {
bool isControl(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }
std::string charCode(char c) { return "#" + std::to_string(static_cast<unsigned char>(c)); }

// Generated files are GB2312: a character of the data it cannot hold is written as "?", so one
// caption or comment never stops a file from being written.
std::string writableText(std::string_view text) {
    return isGbEncodable(text) ? std::string(text) : gbWritable(text);
}
}  // namespace

std::string pascalStringBody(std::string_view data) {
    const std::string text = writableText(data);
    std::string out;
    out.reserve(text.size() + 8);
    bool inCodes = false;  // after a run of #nn the literal is reopened by the next plain char
    for (char c : text) {
        if (isControl(c)) {
            out += (inCodes ? "" : "'") + charCode(c);
            inCodes = true;
            continue;
        }
        if (inCodes) out += '\'';
        inCodes = false;
        if (c == '\'') out += '\'';
        out += c;
    }
    if (inCodes) out += '\'';
    return out;
}

std::string pascalQuoted(std::string_view text) { return "'" + pascalStringBody(text) + "'"; }

std::string pascalCommentText(std::string_view data) {
    const std::string text = writableText(data);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isControl(c))
            out += charCode(c);
        else
            out += c;
    }
    return out;
}

}  // namespace wf
