/*
 * Turns a column's declared default into the Pascal code a generated entity assigns to the member,
 * choosing how to read the text by the member's class. defaultValueCode first strips enclosing
 * parentheses, treats empty text or NULL as no default, and unquotes SQL string literals. String,
 * binary and text members keep the text as a Pascal literal. Date and time members take ISO text
 * as EncodeDate/EncodeTime calls. All other members take true/false or a number, and Boolean
 * members get True/False. Unquoted identifiers or calls that fit none of these are left to the
 * database as expressions, and anything else is Invalid. The helpers keep no state.
 */
#include "codegen/entities/default_value_code.h"

#include <fmt/format.h>

#include <cctype>
#include <initializer_list>

#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (sameText(name, n)) return true;
    return false;
}

// Peels matching outer parentheses and the blanks inside them, repeatedly, as SQL Server writes
// defaults: "((0))" and "( 'a' )" give "0" and "'a'".
std::string withoutParentheses(std::string v) {
    v = trimmed(v);
    while (v.size() >= 2 && v.front() == '(' && v.back() == ')') v = trimmed(v.substr(1, v.size() - 2));
    return v;
}

// The text of a quoted SQL literal ('O''Brien' is O'Brien); a lone inner quote keeps the text.
std::string sqlStringContent(const std::string& quoted) {
    // Expects quoted to begin and end with a quote, which isQuoted checks first; a doubled quote
    // inside becomes one.
    const std::string inner = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\'') {
            text += inner[i];
        } else if (i + 1 < inner.size() && inner[i + 1] == '\'') {
            text += '\'';
            ++i;
        } else {
            // A single quote not followed by another, as in 'a'b', returns the inner text a'b
            // unchanged.
            return inner;
        }
    }
    return text;
}

// Needs at least two characters, so a lone "'" is not taken as a quoted empty string.
bool isQuoted(const std::string& v) { return v.size() > 1 && v.front() == '\'' && v.back() == '\''; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An SQL number (sign, digits with an optional point on either side, exponent) in the form Pascal
// accepts: 0.5 for .5, 5 for 5., no leading "+". Empty when the text is no number.
std::string pascalNumber(const std::string& v) {
    std::size_t i = 0;
    std::string sign;
    // A "-" is kept and a "+" is dropped, since the Pascal form takes no leading plus.
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) sign = v[i++] == '-' ? "-" : "";
    std::string whole, fraction, exponent;
    while (i < v.size() && isDigit(v[i])) whole += v[i++];
    bool point = false;
    if (i < v.size() && v[i] == '.') {
        point = true;
        ++i;
        while (i < v.size() && isDigit(v[i])) fraction += v[i++];
    }
    // At least one digit is needed on either side of the point, so ".", "-" or "" give no number.
    if (whole.empty() && fraction.empty()) return {};
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        exponent = "e";
        ++i;
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) exponent += v[i++];
        std::size_t digits = 0;
        while (i < v.size() && isDigit(v[i])) exponent += v[i++], ++digits;
        // An "e" with no digits after it, as in "1e" or "1e+", makes the text no number.
        if (digits == 0) return {};
    }
    // Any character left over, such as a trailing blank or unit, rejects the whole text.
    if (i != v.size()) return {};
    // Worked examples: ".5" gives "0.5", "5." gives "5", "+7" gives "7", and "-1.50e+3" stays
    // "-1.50e+3".
    std::string number = sign + (whole.empty() ? "0" : whole);
    if (point && !fraction.empty()) number += "." + fraction;
    return number + exponent;
}

// Only digits before an exponent count, so "0.000e5" is zero and "0.01" is not; used to turn
// numbers into Booleans.
bool isZero(const std::string& number) {
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// An identifier, optionally followed by a parenthesised argument list: CURRENT_TIMESTAMP,
// getdate(), datetime('now'), nextval('s'::regclass).
bool isDatabaseExpression(const std::string& v) {
    if (v.empty() || !(std::isalpha(static_cast<unsigned char>(v[0])) || v[0] == '_')) return false;
    std::size_t i = 0;
    while (i < v.size() && (std::isalnum(static_cast<unsigned char>(v[i])) || v[i] == '_')) ++i;
    while (i < v.size() && v[i] == ' ') ++i;
    // Accepts a bare identifier, or an identifier followed by blanks and "(" with the text ending
    // in ")": "datetime('now')" and "CURRENT_TIMESTAMP" pass, while "a b" does not.
    return i == v.size() || (v[i] == '(' && v.back() == ')');
}

struct DateTimeParts {
    bool hasDate = false, hasTime = false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Reads exactly the given number of digits and advances i past them; fails if fewer characters
// remain or one is not a digit.
bool readNumber(const std::string& s, std::size_t& i, std::size_t digits, int& out) {
    if (i + digits > s.size()) return false;
    out = 0;
    for (std::size_t k = 0; k < digits; ++k, ++i) {
        if (!isDigit(s[i])) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

bool readTime(const std::string& s, std::size_t& i, DateTimeParts& p) {
    if (!readNumber(s, i, 2, p.hour) || i >= s.size() || s[i++] != ':' || !readNumber(s, i, 2, p.minute))
        return false;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!readNumber(s, i, 2, p.second)) return false;
        if (i < s.size() && s[i] == '.') {
            ++i;
            std::size_t digits = 0;
            int ms = 0;
            while (i < s.size() && isDigit(s[i])) {
                // Only the first three fraction digits are kept and fewer are padded to
                // milliseconds: ".5" gives 500 and ".1234" gives 123.
                if (digits < 3) ms = ms * 10 + (s[i] - '0');
                ++digits, ++i;
            }
            if (digits == 0) return false;
            for (; digits < 3; ++digits) ms *= 10;
            p.millisecond = ms;
        }
    }
    p.hasTime = true;
    // hasTime is set before the range check, but on failure the caller throws the parts away.
    return p.hour < 24 && p.minute < 60 && p.second < 60;
}

// ISO dates and times: yyyy-mm-dd, yyyy-mm-dd hh:nn[:ss[.zzz]] (or with "T"), hh:nn[:ss[.zzz]].
bool readIsoDateTime(const std::string& s, DateTimeParts& p) {
    std::size_t i = 0;
    // The date branch runs only when the text has at least ten characters and a "-" at index 4, so
    // s[i++] never reads past the end there. Otherwise the whole text must be a time.
    if (s.size() >= 10 && s[4] == '-') {
        if (!readNumber(s, i, 4, p.year) || s[i++] != '-' || !readNumber(s, i, 2, p.month) || s[i++] != '-' ||
            !readNumber(s, i, 2, p.day))
            return false;
        // February is allowed 29 days here; the leap test below rejects the 29th in other years.
        static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (p.year % 4 == 0 && p.year % 100 != 0) || p.year % 400 == 0;
        if (p.year < 1 || p.month < 1 || p.month > 12 || p.day < 1 || p.day > days[p.month - 1] ||
            (p.month == 2 && p.day == 29 && !leap))
            return false;
        p.hasDate = true;
        // A date with nothing after it is complete; otherwise exactly one " " or "T" must separate
        // it from the time.
        if (i == s.size()) return true;
        if (s[i] != ' ' && s[i] != 'T') return false;
        ++i;
    }
    return readTime(s, i, p) && i == s.size();
}

std::string encodeDate(const DateTimeParts& p) { return fmt::format("EncodeDate({},{},{})", p.year, p.month, p.day); }
std::string encodeTime(const DateTimeParts& p) {
    return fmt::format("EncodeTime({},{},{},{})", p.hour, p.minute, p.second, p.millisecond);
}

// Before 1899-12-30 a TDateTime counts days down and the time of day up from the day: the two
// parts are subtracted there.
bool beforeDayZero(const DateTimeParts& p) {
    // True for any date before 1899-12-30, so for 1899-12-29 and for every earlier year.
    if (p.year != 1899) return p.year < 1899;
    return p.month < 12 || p.day < 30;
}

std::string dateTimeCode(const std::string& metaClass, const DateTimeParts& p) {
    if (sameText(metaClass, "TTimeF")) return p.hasTime ? encodeTime(p) : std::string();
    if (!p.hasDate) return {};
    // A date-only member, a value with no time, or a time of exactly midnight gives the date
    // alone: "2024-01-01 00:00:00" gives EncodeDate(2024,1,1).
    if (sameText(metaClass, "TDateF") || !p.hasTime || (p.hour | p.minute | p.second | p.millisecond) == 0)
        return encodeDate(p);
    // "2024-03-05 10:30:15.25" gives EncodeDate(2024,3,5)+EncodeTime(10,30,15,250), while
    // "1899-12-29 06:00" gives EncodeDate(1899,12,29)-EncodeTime(6,0,0,0).
    return encodeDate(p) + (beforeDayZero(p) ? "-" : "+") + encodeTime(p);
}

}  // namespace

DefaultValueCode defaultValueCode(const std::string& metaClass, const std::string& value) {
    const std::string bare = withoutParentheses(value);
    // Checked after the parentheses are removed, so "(NULL)" is also no default.
    if (bare.empty() || sameText(bare, "NULL")) return {};
    const bool quoted = isQuoted(bare);
    const std::string v = quoted ? sqlStringContent(bare) : bare;
    if (isOneOf(metaClass, {"TStringF", "TBinaryF", "TTextF"})) {
        // For text members only an unquoted call such as getdate() is left to the database; a bare
        // word like abc, with no parentheses, becomes the literal 'abc'.
        if (!quoted && isDatabaseExpression(bare) && bare.find('(') != std::string::npos)
            return {DefaultKind::Expression, {}};
        return {DefaultKind::Literal, pascalQuoted(v)};
    }
    if (isOneOf(metaClass, {"TDateTimeF", "TDateF", "TTimeF"})) {
        DateTimeParts parts;
        // A date a date-time text cannot express, such as a time-only value for a TDateF member,
        // falls through to the expression or Invalid tests below.
        if (readIsoDateTime(trimmed(v), parts)) {
            std::string code = dateTimeCode(metaClass, parts);
            if (!code.empty()) return {DefaultKind::Literal, code};
        }
        if (!quoted && isDatabaseExpression(bare)) return {DefaultKind::Expression, {}};
        return {DefaultKind::Invalid, {}};
    }
    const bool boolean = sameText(metaClass, "TBoolF");
    // true/false are accepted for every non-text, non-date member; members other than Boolean get
    // 1 or 0.
    if (sameText(v, "true") || sameText(v, "false")) {
        const bool on = sameText(v, "true");
        return {DefaultKind::Literal, boolean ? (on ? "True" : "False") : (on ? "1" : "0")};
    }
    const std::string number = pascalNumber(trimmed(v));
    // For a Boolean member any non-zero number is True: "(2)" gives True and "0.0" gives False.
    if (!number.empty()) return {DefaultKind::Literal, boolean ? (isZero(number) ? "False" : "True") : number};
    if (!quoted && isDatabaseExpression(bare)) return {DefaultKind::Expression, {}};
    return {DefaultKind::Invalid, {}};
}

}  // namespace wf
