#include "workbench/check/lcl_form_text_filter.h"

#include <regex>
#include <vector>

#include "base/text_case.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

struct DroppedProperty {
    const char* className;  // "*" for every class
    const char* property;   // also drops its sub-properties ("TextFont" drops "TextFont.Name")
};

// Found by running generated programs: what LCL or a stand-in reports as an unknown property.
const DroppedProperty kDropped[] = {
    {"*", "OldCreateOrder"},
    {"*", "ImeName"},
    {"*", "WindowMenu"},
    {"*", "AutoHotkeys"},
    {"*", "AutoLineReduction"},
    {"TATViewer", "BevelOuter"},
    {"TATViewer", "TextFont"},
    {"TATViewer", "TextFontOEM"},
    {"TATViewer", "TextFontFooter"},
    {"TATViewer", "TextFontGutter"},
    {"TATViewer", "MediaLoop"},
    {"TATViewer", "MediaShowControls"},
    {"TATViewer", "MediaShowTracker"},
    {"TATViewer", "ImageColor"},
};

bool dropped(const std::string& className, const std::string& property) {
    for (const auto& d : kDropped) {
        if (std::string_view(d.className) != "*" && !sameText(d.className, className)) continue;
        const std::string name = d.property;
        if (sameText(property, name) ||
            (property.size() > name.size() && property[name.size()] == '.' && sameText(property.substr(0, name.size()), name)))
            return true;
    }
    return false;
}

size_t indentOf(const std::string& line) {
    const size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? line.size() : n;
}

}  // namespace

std::string dropPropertiesLclCannotLoad(std::string_view formText) {
    static const std::regex objectLine(R"(^\s*(?:object|inherited|inline)\s+(?:\w+\s*:\s*)?(\w+))", std::regex::icase);
    static const std::regex propertyLine(R"(^\s*([\w.]+)\s*=\s*(.*?)\s*$)");
    std::vector<std::string> classes;
    std::string out;
    size_t skipDeeperThan = std::string::npos;  // while dropping a multi-line value
    for (const std::string& line : splitLines(std::string(formText))) {
        const size_t indent = indentOf(line);
        if (skipDeeperThan != std::string::npos) {
            if (indent > skipDeeperThan) continue;
            skipDeeperThan = std::string::npos;
        }
        const std::string trimmed = line.substr(indent);
        std::smatch m;
        if (std::regex_search(line, m, objectLine)) {
            classes.push_back(m[1]);
        } else if (sameText(trimmed, "item")) {
            classes.emplace_back();  // a collection item: its properties belong to no class above
        } else if (sameText(trimmed, "end") || sameText(trimmed, "end>")) {
            if (!classes.empty()) classes.pop_back();
        } else if (!classes.empty() && std::regex_match(line, m, propertyLine) && dropped(classes.back(), m[1])) {
            const std::string value = m[2];
            // A value that opens a list, a collection or binary data goes on below, indented.
            if (value.empty() || value == "(" || value == "<" || value == "{") skipDeeperThan = indent;
            continue;
        }
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace wf
