/*
 * Reads the texts typed into the property sheet by the family of their field class: it maps a
 * class name to a MetaFamily, checks whether a text is an integer, a number, a date, a time, a
 * date-time or a Boolean, and salvages the readable part of a bad number. datePart and timePart
 * share a cursor that each advances past what it read, so dateTimeOf can chain them. Each public
 * reader then also requires the cursor to have reached the end of the text.
 */
#include "workbench/sheet/meta_values.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/text_case.h"
#include "codegen/writer/pascal_identifier.h"
#include "schema/stores/data_type_tables.h"

namespace wf {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '-' || c == '+'; }

// Reads a run of exactly `width` digits (or 1..width when minWidth allows) at pos.
std::optional<int> digitsAt(std::string_view text, size_t& pos, size_t minWidth, size_t maxWidth) {
    // Reading stops after maxWidth digits even when more follow. For "12345" with width 4, pos
    // stops on the "5", so the caller's separator check fails there.
    size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]) && pos - start < maxWidth) ++pos;
    if (pos - start < minWidth) return std::nullopt;
    // The run is at most four digits long, so atoi cannot overflow.
    return std::atoi(std::string(text.substr(start, pos - start)).c_str());
}

std::optional<long long> datePart(std::string_view text, size_t& pos) {
    auto y = digitsAt(text, pos, 4, 4);
    // The first separator is remembered, so the month and the day must both use it: "2000-1/2"
    // fails at the "/".
    if (!y || pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return std::nullopt;
    const char sep = text[pos++];
    auto m = digitsAt(text, pos, 1, 2);
    if (!m || pos >= text.size() || text[pos] != sep) return std::nullopt;
    ++pos;
    auto d = digitsAt(text, pos, 1, 2);
    if (!d || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
    // February is allowed 29 here; the leap rule below removes the 29th in other years. Year 1900
    // is not leap (divisible by 100, not by 400), while 2000 is.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
    if (*d > kDays[*m - 1] || (*m == 2 && *d == 29 && !leap)) return std::nullopt;
    // Packed as yyyymmdd so that plain integer order is date order: year 2000, month 3, day 7
    // gives 20000307.
    return *y * 10000LL + *m * 100 + *d;
}

std::optional<long long> timePart(std::string_view text, size_t& pos) {
    // The hour takes one or two digits, but minutes and seconds take exactly two: "9:05" gives
    // 9*3600+5*60 = 32700, while "9:5" is rejected.
    auto h = digitsAt(text, pos, 1, 2);
    if (!h || pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    auto m = digitsAt(text, pos, 2, 2);
    if (!m) return std::nullopt;
    int s = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        auto sec = digitsAt(text, pos, 2, 2);
        if (!sec) return std::nullopt;
        s = *sec;
    }
    if (*h > 23 || *m > 59 || s > 59) return std::nullopt;
    return *h * 3600LL + *m * 60 + s;
}

}  // namespace

MetaFamily metaFamilyOf(std::string_view metaClass) {
    static const std::pair<std::string_view, MetaFamily> kFamilies[] = {
        {"TByteF", MetaFamily::Integer},     {"TWordF", MetaFamily::Integer},   {"TLongWordF", MetaFamily::Integer},
        {"TInt8F", MetaFamily::Integer},     {"TInt16F", MetaFamily::Integer},  {"TInt32F", MetaFamily::Integer},
        {"TInt64F", MetaFamily::Integer},    {"TIntegerF", MetaFamily::Integer}, {"TNumericF", MetaFamily::Number},
        {"TFloatF", MetaFamily::Number},     {"TSingleF", MetaFamily::Number},  {"TDoubleF", MetaFamily::Number},
        {"TExtendedF", MetaFamily::Number},  {"TCurrencyF", MetaFamily::Number}, {"TDateF", MetaFamily::Date},
        {"TTimeF", MetaFamily::Time},        {"TDateTimeF", MetaFamily::DateTime}, {"TBoolF", MetaFamily::Bool},
    };
    // The match ignores case, and any class not listed falls into Other.
    for (const auto& [name, family] : kFamilies)
        if (sameText(name, metaClass)) return family;
    return MetaFamily::Other;
}

const std::vector<std::string>& sortedMetaClassNames() {
    // Built once on the first call; the order ignores ASCII case.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list(cnstMetaFieldClasses.begin(), cnstMetaFieldClasses.end());
        std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
            return lowerAscii(a) < lowerAscii(b);
        });
        return list;
    }();
    return names;
}

bool isIntegerText(std::string_view text) {
    // An empty text or a lone sign has no digits and is rejected.
    size_t pos = !text.empty() && isSign(text[0]) ? 1 : 0;
    if (pos == text.size()) return false;
    return std::all_of(text.begin() + static_cast<long>(pos), text.end(), isDigit);
}

std::optional<double> numberOf(std::string_view text) {
    size_t pos = !text.empty() && isSign(text[0]) ? 1 : 0;
    int digits = 0, dots = 0;
    // A second "." ends the scan, and the end-of-text check below then rejects the text. So
    // "1.2.3" fails, and "." alone fails for lack of digits.
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos])) ++digits;
        else if (text[pos] == '.' && ++dots == 1) continue;
        else break;
    }
    if (digits == 0) return std::nullopt;
    // An exponent must carry digits: "1e" is rejected, "1e-3" is accepted.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && isSign(text[pos])) ++pos;
        const size_t start = pos;
        while (pos < text.size() && isDigit(text[pos])) ++pos;
        if (pos == start) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // strtod only ever sees text the scan above has already accepted in full.
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<long long> dateOf(std::string_view text) {
    size_t pos = 0;
    auto d = datePart(text, pos);
    return d && pos == text.size() ? d : std::nullopt;
}

std::optional<long long> timeOf(std::string_view text) {
    size_t pos = 0;
    auto t = timePart(text, pos);
    return t && pos == text.size() ? t : std::nullopt;
}

std::optional<long long> dateTimeOf(std::string_view text) {
    size_t pos = 0;
    auto d = datePart(text, pos);
    if (!d) return std::nullopt;
    // The date is scaled by 100000, which is above the 86399 seconds a day can add. Date-times
    // therefore sort as plain integers, and a date alone equals that date at 00:00:00.
    if (pos == text.size()) return *d * 100000;  // a date alone means midnight
    // Exactly one space may separate the date from the time.
    if (text[pos] != ' ') return std::nullopt;
    ++pos;
    auto t = timePart(text, pos);
    return t && pos == text.size() ? std::optional<long long>(*d * 100000 + *t) : std::nullopt;
}

std::string integerPartOf(std::string_view text) {
    std::string out;
    if (!text.empty() && isSign(text[0])) out += text[0];
    // Only digits before the first "." survive, and other characters are dropped: "1a2.5" gives
    // "12".
    for (char c : text.substr(0, text.find('.')))
        if (isDigit(c)) out += c;
    // A sign with no digits after it gives an empty text rather than a bare sign.
    return out == "-" || out == "+" ? std::string() : out;
}

std::string numberPartOf(std::string_view text) {
    std::string out;
    if (!text.empty() && isSign(text[0])) out += text[0];
    bool dot = false;
    for (char c : text) {
        if (isDigit(c)) out += c;
        else if (c == '.' && !dot) {
            out += c;
            dot = true;
        }
    }
    return out == "-" || out == "+" ? std::string() : out;
}

bool boolOf(std::string_view text) {
    // lowerAscii only folds ASCII, so the non-ASCII entry is compared exactly as typed.
    const std::string lower = lowerAscii(trimmed(text));
    return lower == "true" || lower == "yes" || lower == "1" || lower == "y" || lower == "是" || lower == "t";
}

std::string boolText(bool value) { return value ? "True" : "False"; }

bool isBoolText(std::string_view text) {
    // Any text numberOf accepts counts, such as "0" or "2.5".
    return sameText(text, "True") || sameText(text, "False") || numberOf(text).has_value();
}

bool isClassIdentifier(std::string_view name) {
    // The name must come back unchanged from identifierCharacters, and it must not be a Pascal
    // reserved word.
    return !name.empty() && identifierCharacters(name) == name && !isPascalReservedWord(name);
}

}  // namespace wf
