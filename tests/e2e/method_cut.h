#pragma once
// Cuts a method of a generated unit out of its text, so that a test program can run its statements
// on a real database without the form around them.
#include <string>
#include <vector>

#include "codegen/writer/text_util.h"

namespace wf::test {

// The body of the method whose heading line starts with heading: from its "var" or "begin" up to
// its closing "end;" (not included), without the lines whose trimmed text is in dropped (the ones
// that need a screen).
inline std::vector<std::string> methodBody(const std::string& unitText, const std::string& heading,
                                           const std::vector<std::string>& dropped = {}) {
    std::vector<std::string> body;
    bool inside = false;
    for (const auto& line : splitLines(unitText)) {
        if (!inside) {
            inside = line.rfind(heading, 0) == 0;
            continue;
        }
        if (line == "end;") break;
        bool drop = false;
        for (const auto& d : dropped) drop = drop || trimmed(line) == d;
        if (!drop) body.push_back(line);
    }
    return body;
}

// The method under a new heading, as Pascal text with CR LF line ends; empty when the unit has no
// such method.
inline std::string methodAs(const std::string& unitText, const std::string& heading, const std::string& newHeading,
                            const std::vector<std::string>& dropped = {}) {
    const std::vector<std::string> body = methodBody(unitText, heading, dropped);
    if (body.empty()) return "";
    std::string text = newHeading + "\r\n";
    for (const auto& line : body) text += line + "\r\n";
    return text + "end;\r\n\r\n";
}

}  // namespace wf::test
