#include "codegen/writer/pascal_text.h"

namespace wf {

namespace {
bool isControl(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }
std::string charCode(char c) { return "#" + std::to_string(static_cast<unsigned char>(c)); }
}  // namespace

std::string pascalStringBody(std::string_view text) {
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
        out += c == '\'' ? std::string("''") : std::string(1, c);
    }
    if (inCodes) out += '\'';
    return out;
}

std::string pascalQuoted(std::string_view text) { return "'" + pascalStringBody(text) + "'"; }

std::string pascalCommentText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += isControl(c) ? charCode(c) : std::string(1, c);
    return out;
}

}  // namespace wf
