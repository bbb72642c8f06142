/*
 * Parses Delphi form text into a DfmObject tree using a recursive-descent Reader. The Reader walks
 * a string_view by position and counts lines for its error messages. readObject reads the heading,
 * name, class and optional child position, then properties up to the first nested object, then
 * nested objects up to end. readValue dispatches on the first character to strings, numbers,
 * identifiers, sets, lists, binary blocks and collections. Every error throws DfmError with the
 * current line, and property, findChild and componentNames then search the finished tree by name
 * through sameText.
 */
#include "codegen/forms/dfm_reader.h"

#include "base/utf8.h"
#include "codegen/writer/text_util.h"

namespace wf {

// The line is appended to the message and also kept in line_.
DfmError::DfmError(const std::string& what, int line)
    : std::runtime_error(what + " on line " + std::to_string(line)), line_(line) {}

namespace {

// Deeper nesting than any real form; it bounds the recursion on hostile text.
constexpr int kMaxDepth = 200;

bool isWordStart(char c) {
    // Any byte from 0x80 up counts as a letter, so UTF-8 encoded names read as words.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isWordChar(char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Valid only after isHexDigit has accepted c; OR-ing in 0x20 lower-cases letters, so 'A' and 'a'
// both give 10.
int hexValue(char c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    DfmObject readRoot() {
        skipBlanks();
        DfmObject root = readObject(0);
        skipBlanks();
        // Any text after the root's end is an error, but trailing blanks and line breaks are
        // allowed.
        if (!atEnd()) fail("End of text expected after the last \"end\"");
        return root;
    }

private:
    std::string_view s_;
    std::size_t p_ = 0;
    // Counted from 1; skipBlanks counts LF, CR LF and a lone CR each as one line.
    int line_ = 1;

    bool atEnd() const { return p_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[p_]; }
    [[noreturn]] void fail(const std::string& what) const { throw DfmError(what, line_); }

    void skipBlanks() {
        while (!atEnd()) {
            char c = s_[p_];
            if (c == '\n') {
                ++line_;
            } else if (c == '\r') {
                // A CR followed by LF is left for the LF to count, so CR LF counts once.
                if (p_ + 1 >= s_.size() || s_[p_ + 1] != '\n') ++line_;
            } else if (static_cast<unsigned char>(c) > ' ') {
                return;
            }
            ++p_;
        }
    }

    // A name, dots allowed between its parts (Font.Name, frmMain.dsOrders).
    std::string readWord(const char* expected) {
        skipBlanks();
        if (!isWordStart(peek())) fail(std::string(expected) + " expected");
        std::size_t start = p_;
        while (!atEnd()) {
            if (isWordChar(s_[p_])) {
                ++p_;
            } else if (s_[p_] == '.' && p_ + 1 < s_.size() && isWordStart(s_[p_ + 1])) {
                ++p_;
            } else {
                break;
            }
        }
        return std::string(s_.substr(start, p_ - start));
    }

    // Looks ahead without consuming the word. The whole run of word characters must match, so
    // "endX" does not count as "end".
    bool nextWordIs(std::string_view word) {
        skipBlanks();
        std::size_t end = p_;
        while (end < s_.size() && isWordChar(s_[end])) ++end;
        return sameText(s_.substr(p_, end - p_), word);
    }

    void expect(char c, const char* what) {
        skipBlanks();
        if (peek() != c) fail(std::string(what) + " expected");
        ++p_;
    }

    void checkDepth(int depth) const {
        if (depth > kMaxDepth) fail("Form text nested too deeply");
    }

    DfmObject readObject(int depth) {
        checkDepth(depth);
        DfmObject object;
        // Callers have already skipped blanks, so this is the heading's line.
        object.line = line_;
        std::string heading = readWord("\"object\"");
        if (sameText(heading, "object")) {
            object.heading = DfmObject::Object;
        } else if (sameText(heading, "inherited")) {
            object.heading = DfmObject::Inherited;
        } else if (sameText(heading, "inline")) {
            object.heading = DfmObject::Inline;
        } else {
            fail("\"object\", \"inherited\" or \"inline\" expected");
        }
        // The first word is read as the class name. If a colon follows, it was the component name
        // and the class comes next, so both "object Panel1: TPanel" and "inherited TForm1" parse.
        object.className = readWord("Component name");
        skipBlanks();
        if (peek() == ':') {
            ++p_;
            object.name = object.className;
            object.className = readWord("Class name");
            skipBlanks();
            // A child position follows only a named object, e.g. "inline Frame1: TFrame1 [2]".
            if (peek() == '[') {
                ++p_;
                skipBlanks();
                DfmValue pos = readNumber();
                // Hex values and texts longer than nine characters are refused, keeping stoi
                // within int; a sign is allowed, so "-12" passes.
                if (pos.kind != DfmValue::Integer || pos.text.find('$') != std::string::npos ||
                    pos.text.size() > 9)
                    fail("Child position expected");
                object.childPos = std::stoi(pos.text);
                expect(']', "\"]\"");
            }
        }
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("\"end\" expected");
            if (nextWordIs("end")) {
                readWord("\"end\"");
                return object;
            }
            if (nextWordIs("object") || nextWordIs("inherited") || nextWordIs("inline")) {
                object.children.push_back(readObject(depth + 1));
                continue;
            }
            // Once a nested object has been read, any further property is an error.
            if (!object.children.empty())
                fail("\"end\" or a nested object expected (properties come before nested objects)");
            object.properties.push_back(readProperty(depth));
        }
    }

    DfmProperty readProperty(int depth) {
        DfmProperty property;
        property.line = line_;
        property.name = readWord("Property name");
        expect('=', "\"=\"");
        // Values count one level deeper than their object, so nesting through values is bounded by
        // the same depth limit.
        property.value = readValue(depth + 1);
        return property;
    }

    DfmValue readValue(int depth) {
        checkDepth(depth);
        skipBlanks();
        DfmValue value;
        value.line = line_;
        char c = peek();
        // A leading '#' is a character code, which starts a string just as a quote does.
        if (c == '\'' || c == '#') {
            value.kind = DfmValue::String;
            value.text = readString();
        } else if (isDigit(c) || c == '-' || c == '+' || c == '$') {
            value = readNumber();
        } else if (isWordStart(c)) {
            value.kind = DfmValue::Identifier;
            value.text = readWord("Value");
        } else if (c == '[') {
            ++p_;
            value.kind = DfmValue::Set;
            skipBlanks();
            // An empty set "[]" is allowed. Otherwise elements are words separated by commas, and
            // a trailing comma fails because readWord then needs a word.
            if (peek() == ']') {
                ++p_;
            } else {
                for (;;) {
                    value.setItems.push_back(readWord("Set element"));
                    skipBlanks();
                    if (peek() == ']') { ++p_; break; }
                    expect(',', "\",\" or \"]\"");
                }
            }
        } else if (c == '(') {
            ++p_;
            value.kind = DfmValue::List;
            // List items are any values separated only by blanks, e.g. ( 'a' 'b' ) gives two
            // strings.
            for (;;) {
                skipBlanks();
                if (atEnd()) fail("\")\" expected");
                if (peek() == ')') { ++p_; break; }
                value.listItems.push_back(readValue(depth + 1));
            }
        } else if (c == '{') {
            ++p_;
            value.kind = DfmValue::Binary;
            value.text = readBinary();
        } else if (c == '<') {
            ++p_;
            value.kind = DfmValue::Collection;
            // Each collection item is the word item, then its properties, then end, repeated until
            // the closing '>'.
            for (;;) {
                skipBlanks();
                if (atEnd()) fail("\">\" expected");
                if (peek() == '>') { ++p_; break; }
                DfmCollectionItem item;
                item.line = line_;
                if (!sameText(readWord("\"item\""), "item")) fail("\"item\" expected");
                for (;;) {
                    skipBlanks();
                    if (atEnd()) fail("\"end\" expected");
                    if (nextWordIs("end")) { readWord("\"end\""); break; }
                    item.properties.push_back(readProperty(depth + 1));
                }
                value.collection.push_back(std::move(item));
            }
        } else if (atEnd()) {
            fail("Property value expected");
        } else {
            fail("Invalid property value");
        }
        return value;
    }

    // '...' and #nn pieces, possibly continued by "+" on following lines.
    std::string readString() {
        std::string out;
        // Loops over segments joined by '+'. Each segment is a run of quoted parts and #codes with
        // nothing between them, e.g. 'It''s'#13'ok' gives It's, a CR, then ok.
        for (;;) {
            bool any = false;
            while (peek() == '\'' || peek() == '#') {
                any = true;
                if (peek() == '\'') {
                    ++p_;
                    for (;;) {
                        // A quoted part may not span a line break.
                        if (atEnd() || s_[p_] == '\n' || s_[p_] == '\r') fail("Unterminated string");
                        if (s_[p_] == '\'') {
                            // A doubled quote inside a part is one literal quote.
                            if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
                                out += '\'';
                                p_ += 2;
                                continue;
                            }
                            ++p_;
                            break;
                        }
                        out += s_[p_++];
                    }
                } else {
                    ++p_;
                    long code = 0;
                    std::size_t start = p_;
                    // At most eight digits are read after '#' or "#$", and "#" with no digits
                    // fails.
                    if (peek() == '$') {
                        ++p_;
                        start = p_;
                        while (isHexDigit(peek()) && p_ - start < 8) code = code * 16 + hexValue(s_[p_++]);
                    } else {
                        while (isDigit(peek()) && p_ - start < 8) code = code * 10 + (s_[p_++] - '0');
                    }
                    if (p_ == start) fail("Character code expected after \"#\"");
                    if (code > 0x10FFFF) fail("Character code out of range");
                    // Codes below 0x80 are stored as one byte; larger codes up to 0x10FFFF are
                    // appended as UTF-8, e.g. #$E9 becomes two bytes.
                    if (code < 0x80)
                        out += static_cast<char>(code);
                    else
                        appendUtf8(out, static_cast<char32_t>(code));
                }
            }
            // Fails only for a segment after '+', because readValue enters here only when a quote
            // or '#' is next.
            if (!any) fail("String expected after \"+\"");
            // After a segment the reader looks past blanks for '+'. Without one, it restores the
            // position and line so the blanks are left for the caller.
            std::size_t save = p_;
            int saveLine = line_;
            skipBlanks();
            if (peek() != '+') {
                p_ = save;
                line_ = saveLine;
                return out;
            }
            ++p_;
            skipBlanks();
        }
    }

    // Scans a number and keeps its source text, deriving only the kind. Example: "-1.5e3" is
    // Float, "$FF" and "12" are Integer, and "1.5s" is Float with its type letter kept.
    DfmValue readNumber() {
        DfmValue value;
        value.line = line_;
        value.kind = DfmValue::Integer;
        std::size_t start = p_;
        if (peek() == '-' || peek() == '+') ++p_;
        if (peek() == '$') {
            ++p_;
            std::size_t digits = p_;
            while (isHexDigit(peek())) ++p_;
            if (p_ == digits) fail("Hexadecimal number expected");
        } else {
            std::size_t digits = p_;
            while (isDigit(peek())) ++p_;
            if (p_ == digits) fail("Number expected");
            // A dot makes a fraction only when a digit follows it.
            if (peek() == '.' && p_ + 1 < s_.size() && isDigit(s_[p_ + 1])) {
                value.kind = DfmValue::Float;
                ++p_;
                while (isDigit(peek())) ++p_;
            }
            if (peek() == 'e' || peek() == 'E') {
                // An 'e' without exponent digits is given back, so the word check below rejects
                // it, e.g. "12e" fails as Invalid number.
                std::size_t mark = p_++;
                if (peek() == '-' || peek() == '+') ++p_;
                if (!isDigit(peek())) {
                    p_ = mark;
                } else {
                    value.kind = DfmValue::Float;
                    while (isDigit(peek())) ++p_;
                }
            }
            // Single, currency and date values carry a type letter.
            if (value.kind == DfmValue::Float && (peek() == 's' || peek() == 'S' || peek() == 'c' ||
                                                   peek() == 'C' || peek() == 'd' || peek() == 'D'))
                ++p_;
        }
        // A number glued to letters or an underscore, such as "12px", is an error rather than two
        // tokens.
        if (isWordChar(peek())) fail("Invalid number");
        value.text = std::string(s_.substr(start, p_ - start));
        if (value.kind == DfmValue::Integer) {
            // Integers are range-checked through stoll as long long, with '$' removed for base 16;
            // the stored text is left as read.
            try {
                std::size_t used = 0;
                std::string digits = value.text;
                bool hex = digits.find('$') != std::string::npos;
                if (hex) digits.erase(digits.find('$'), 1);
                (void)std::stoll(digits, &used, hex ? 16 : 10);
            } catch (const std::out_of_range&) {
                fail("Integer out of range");
            }
        }
        return value;
    }

    std::string readBinary() {
        std::string hex;
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("\"}\" expected");
            char c = s_[p_];
            if (c == '}') {
                ++p_;
                break;
            }
            if (!isHexDigit(c)) fail("Invalid binary data");
            // Lower-case a to f are upper-cased, so the stored digits are uniform.
            hex += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            ++p_;
        }
        // Digits must pair into whole bytes, so "{ABC}" fails.
        if (hex.size() % 2 != 0) fail("Odd number of digits in binary data");
        return hex;
    }
};

}  // namespace

DfmObject readDfm(std::string_view text) { return Reader(text).readRoot(); }

// Returns the first match or null. The pointer points into this object's vector, so it is valid
// only while that vector is unchanged.
const DfmProperty* DfmObject::property(const std::string& wanted) const {
    for (const auto& prop : properties)
        if (sameText(prop.name, wanted)) return &prop;
    return nullptr;
}

// Searches depth first, testing each child and then its descendants before the next child, so the
// first match in document order wins; the object itself is never tested.
const DfmObject* DfmObject::findChild(const std::string& wanted) const {
    for (const auto& child : children) {
        if (sameText(child.name, wanted)) return &child;
        if (const DfmObject* inner = child.findChild(wanted)) return inner;
    }
    return nullptr;
}

namespace {
// Visits objects in pre-order and skips unnamed ones, so a named root comes first.
void collectNames(const DfmObject& object, std::vector<std::string>& names) {
    if (!object.name.empty()) names.push_back(object.name);
    for (const auto& child : object.children) collectNames(child, names);
}
}  // namespace

std::vector<std::string> componentNames(const DfmObject& root) {
    std::vector<std::string> names;
    collectNames(root, names);
    return names;
}

}  // namespace wf
