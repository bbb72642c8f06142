/*
 * Finds the first line of form text that opens an object ("object" or "inherited", any case) and
 * takes names from it: the name before the colon, the class word after it, and a file name built
 * from the name.
 */
#include "codegen/project/form_text_names.h"

#include <optional>

#include "project/app_generate_setup.h"
#include "base/text_case.h"

namespace wf {

namespace {

// The trimmed text of the first object line, or nothing.
std::optional<std::string> objectLine(std::string_view text) {
    size_t start = 0;
    // Using start <= size lets an empty final line after a trailing break be checked, and the end
    // == size test stops after the last line; a CR LF pair yields an empty line between them,
    // which never matches.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        const std::string lower = lowerAscii(line);
        // rfind at position 0 tests only for a prefix; the test runs on the lowered copy, but the
        // line is returned in its own case.
        if (lower.rfind("object ", 0) == 0 || lower.rfind("inherited ", 0) == 0) return line;
        if (end == text.size()) break;
        start = end + 1;
    }
    return std::nullopt;
}

std::string beforeColon(const std::string& text) { return trimmed(text.substr(0, text.find(':'))); }

}  // namespace

std::string FormNameOfText(std::string_view text) {
    const std::optional<std::string> line = objectLine(text);
    if (!line) return {};
    // The matched prefix ends in a space, so find(' ') + 1 skips the keyword: "object Form1:
    // TForm1" gives Form1.
    return beforeColon(line->substr(line->find(' ') + 1));
}

std::string FormClassOfText(std::string_view text) {
    const std::optional<std::string> line = objectLine(text);
    if (!line || line->find(':') == std::string::npos) return {};
    const std::string type = trimmed(line->substr(line->find(':') + 1));
    // Only the first word after the colon is kept; anything after it on the line is dropped.
    return type.substr(0, type.find_first_of(" \t"));
}

std::string DfmFileNameOfText(std::string_view text, bool withExtension) {
    const std::optional<std::string> line = objectLine(text);
    if (!line) return {};
    const std::string lower = lowerAscii(*line);
    std::string rest;
    // 10 and 13 are the lengths of "object frm" and "inherited frm", so rest starts just after the
    // prefix; the search covers the whole line, not only its start.
    if (size_t at = lower.find("object frm"); at != std::string::npos)
        rest = line->substr(at + 10);
    else if (size_t at2 = lower.find("inherited frm"); at2 != std::string::npos)
        rest = line->substr(at2 + 13);
    else
        rest = line->substr(line->find(' ') + 1);
    std::string name = "unt" + beforeColon(rest);
    if (withExtension) name += ".dfm";
    // A name that IsPlainFileName rejects yields an empty string, never a partial name.
    return TAppGenerateSetup::IsPlainFileName(name) ? name : std::string();
}

}  // namespace wf
