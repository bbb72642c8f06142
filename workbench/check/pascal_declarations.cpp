/*
 * Turns a Pascal unit's text into a flat token list and finds each "Name = class" declaration in
 * it, recording the first name in its parentheses as the parent and the names it declares as
 * members. The tokenizer skips brace, parenthesis-star and line comments and quoted literals,
 * lowercases identifiers and keeps every other non-space character as a one-character token.
 * pascalClasses then walks that list. Inside a class body, only the token that follows a semicolon
 * or a visibility word can start a member, and nested record ... end blocks are stepped over by
 * depth so their end does not close the class.
 */
#include "workbench/check/pascal_declarations.h"

#include <cctype>
#include <vector>

#include "base/text_case.h"

namespace wf {

namespace {

bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Identifiers (lower case) and single-character symbols; comments and string literals dropped.
std::vector<std::string> tokens(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '{') {
            const auto e = s.find('}', i);
            // A comment that is never closed runs to the end of the text.
            i = e == std::string_view::npos ? s.size() : e + 1;
        } else if (c == '(' && i + 1 < s.size() && s[i + 1] == '*') {
            const auto e = s.find("*)", i + 2);
            i = e == std::string_view::npos ? s.size() : e + 2;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            const auto e = s.find('\n', i);
            i = e == std::string_view::npos ? s.size() : e + 1;
        } else if (c == '\'') {
            // A doubled quote inside a literal ends one literal and starts the next, so both
            // halves are skipped.
            const auto e = s.find('\'', i + 1);
            i = e == std::string_view::npos ? s.size() : e + 1;
        } else if (identStart(c)) {
            size_t j = i;
            while (j < s.size() && identChar(s[j])) ++j;
            out.push_back(lowerAscii(s.substr(i, j - i)));
            i = j;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            // Multi-character symbols such as ":=" come out as separate tokens ":" and "=".
            out.emplace_back(1, c);
            ++i;
        }
    }
    return out;
}

bool isVisibility(const std::string& t) {
    // "strict" counts on its own, so "strict private" resets the member start twice, which does no
    // harm.
    return t == "private" || t == "protected" || t == "public" || t == "published" || t == "strict";
}

bool isRoutine(const std::string& t) {
    // "property" is listed so that property names become members, just like method names.
    return t == "procedure" || t == "function" || t == "constructor" || t == "destructor" || t == "property";
}

}  // namespace

std::map<std::string, PascalClass> pascalClasses(std::string_view unitText) {
    std::map<std::string, PascalClass> classes;
    const std::vector<std::string> t = tokens(unitText);
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        // Tokens are already lower case, so "class" matches whatever case the unit uses.
        if (!identStart(t[i][0]) || t[i + 1] != "=" || t[i + 2] != "class") continue;
        size_t j = i + 3;
        PascalClass cls;
        if (j < t.size() && t[j] == "(") {
            // Only the token right after "(" is taken, so "class(TForm, IFoo)" gives the parent
            // "tform".
            if (j + 1 < t.size()) cls.parent = t[j + 1];
            while (j < t.size() && t[j] != ")") ++j;
            ++j;
        }
        // "TFoo = class;" and "TFooClass = class of TFoo" declare no members.
        if (j >= t.size() || t[j] == ";" || t[j] == "of") continue;
        // depth counts record blocks inside the class, for example a field "X: record A: Integer;
        // end;", so their end does not end the class.
        int depth = 0;
        bool atStart = true;
        for (; j < t.size(); ++j) {
            const std::string& tok = t[j];
            if (tok == "record") ++depth;
            if (tok == "end") {
                // j is left on the class's own end, and the outer loop resumes from there.
                if (depth == 0) break;
                --depth;
                continue;
            }
            if (depth > 0) continue;
            // Each member starts the declaration after a semicolon or a visibility section; every
            // other token is skipped until then.
            if (tok == ";" || isVisibility(tok)) {
                atStart = true;
                continue;
            }
            if (!atStart) continue;
            atStart = false;
            if (isRoutine(tok)) {
                // "procedure Button1Click(Sender: TObject);" records "button1click".
                if (j + 1 < t.size()) cls.members.insert(t[j + 1]);
            } else if (tok == "class" && j + 2 < t.size() && isRoutine(t[j + 1])) {
                // "class procedure Foo" records the third token, "foo".
                cls.members.insert(t[j + 2]);
            } else if (identStart(tok[0])) {
                // A field list: names separated by commas up to the colon.
                size_t k = j;
                // "Edit1, Edit2: TEdit;" collects edit1 and edit2; if no colon follows the list,
                // nothing is recorded.
                std::vector<std::string> names{tok};
                while (k + 2 < t.size() && t[k + 1] == ",") {
                    names.push_back(t[k + 2]);
                    k += 2;
                }
                if (k + 1 < t.size() && t[k + 1] == ":")
                    for (auto& n : names) cls.members.insert(n);
            }
        }
        // A second declaration with the same name replaces the first.
        classes[t[i]] = std::move(cls);
        i = j;
    }
    return classes;
}

}  // namespace wf
