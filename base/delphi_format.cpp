/*
 * Formats a subset of Delphi's Format. The main loop copies literal text up to each "%" and turns
 * "%%" into one "%". Otherwise it parses the index, the left flag, the width, the precision and
 * the kind letter, in that order. Each conversion takes the argument at the running index and
 * checks its variant alternative against the kind. It then converts the argument with the helper
 * for text, integer or fixed notation and pads it with blanks to the width measured by gbWidth. A
 * malformed specification, a wrong argument kind or a missing argument raises FormatError.
 */
#include "base/delphi_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/gb2312.h"
#include "base/utf8.h"

namespace wf {

namespace {

[[noreturn]] void invalid(std::string_view format) {
    throw FormatError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// Reads digits at pos; -1 when there are none.
int readNumber(std::string_view text, size_t& pos) {
    // Leading zeros are read as digits: "007" gives 7.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return -1;
    long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos++] - '0');
        if (value > 100000) value = 100000;  // no sane width is larger; keeps the padding bounded
    }
    return static_cast<int>(value);
}

// The longest prefix of text that fits into width GB2312 bytes, cut between characters.
std::string_view cutToWidth(std::string_view text, int width) {
    // Code points are added whole until the next one would pass the width; with width 2, "abc"
    // gives "ab".
    size_t pos = 0;
    int used = 0;
    while (pos < text.size()) {
        size_t next = pos;
        nextCodePoint(text, next);
        used += gbWidth(text.substr(pos, next - pos));
        if (used > width) break;
        pos = next;
    }
    return text.substr(0, pos);
}

std::string integerText(int64_t value, int precision) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative) digits.erase(0, 1);
    // Zeros go between the sign and the digits: -5 with precision 3 gives "-005".
    if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// Fixed notation rounded half away from zero on the 18 significant digits Delphi works with.
std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    char buf[64];
    // "%.17e" yields 18 significant digits and a decimal exponent; the loop collects the digits
    // and atoi reads the exponent after "e".
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::vector<int> digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p - '0');
    int exponent = std::atoi(p + 1);
    int intDigits = value == 0 ? 1 : exponent + 1;  // digits before the point (may be <= 0)
    const int keep = intDigits + decimals;          // significant digits that survive rounding
    // A result too small even for its first digit becomes 0: 0.0004 with 2 decimals has exponent
    // -4, intDigits -3 and keep -1, giving "0.00".
    if (keep < 0) {
        digits.assign(1, 0);
        intDigits = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<size_t>(keep)] >= 5;
        digits.resize(static_cast<size_t>(keep));
        // A carry through nines grows the integer part: 9.999 with 2 decimals keeps 9, 9, 9,
        // rounds them up to 0, 0, 0 and inserts a 1, giving "10.00".
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == 9) digits[static_cast<size_t>(i--)] = 0;
            if (i >= 0)
                ++digits[static_cast<size_t>(i)];
            else {
                digits.insert(digits.begin(), 1);
                ++intDigits;
            }
        }
    }
    std::string intPart, fraction;
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : 0; };
    for (int i = 0; i < intDigits; ++i) intPart += static_cast<char>('0' + digitAt(i));
    if (intPart.empty()) intPart = "0";
    for (int i = 0; i < decimals; ++i) fraction += static_cast<char>('0' + digitAt(intDigits + i));
    // A result that rounds to zero loses its sign: -0.001 with 2 decimals prints "0.00".
    bool zero = true;
    for (char c : intPart + fraction) zero = zero && c == '0';
    std::string out = (negative && !zero ? "-" : "") + intPart;
    if (decimals > 0) out += "." + fraction;
    return out;
}

}  // namespace

std::string delphiFormat(std::string_view format, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> list(args);
    std::string out;
    size_t next = 0;  // the argument a conversion without index takes
    size_t pos = 0;
    while (pos < format.size()) {
        const auto percent = format.find('%', pos);
        out.append(format.substr(pos, percent == std::string_view::npos ? std::string_view::npos : percent - pos));
        if (percent == std::string_view::npos) break;
        pos = percent + 1;
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        int number = readNumber(format, pos);
        // Digits followed by ":" are an argument index, not a width; later conversions without an
        // index continue from it, so "%1:s %s" takes the second and third arguments.
        if (number >= 0 && pos < format.size() && format[pos] == ':') {
            next = static_cast<size_t>(number);
            ++pos;
            number = -1;
        }
        bool left = false;
        // The "-" flag is read only before any width, so "%5-s" fails at the kind letter.
        if (number < 0 && pos < format.size() && format[pos] == '-') {
            left = true;
            ++pos;
        }
        const int width = number >= 0 ? number : readNumber(format, pos);
        int precision = -1;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            precision = readNumber(format, pos);
            if (precision < 0) invalid(format);
        }
        if (pos >= format.size()) invalid(format);
        // Or-ing 0x20 lowercases an ASCII letter, so "%S" and "%D" work too.
        const char type = static_cast<char>(format[pos] | 0x20);  // the kind letter in any case
        ++pos;
        if (type != 's' && type != 'd' && type != 'f') invalid(format);
        if (next >= list.size()) throw FormatError("No argument for format '" + std::string(format) + "'");
        const auto& value = list[next++].value();

        std::string text;
        if (type == 's') {
            const auto* s = std::get_if<std::string>(&value);
            if (!s) invalid(format);
            text = precision >= 0 ? std::string(cutToWidth(*s, precision)) : *s;
        } else if (type == 'd') {
            const auto* n = std::get_if<int64_t>(&value);
            if (!n) invalid(format);
            text = integerText(*n, precision);
        } else {
            const auto* f = std::get_if<double>(&value);
            if (!f) invalid(format);
            // Fixed notation keeps at most 18 decimals, and 2 when no precision is given.
            text = fixedText(*f, precision >= 0 ? std::min(precision, 18) : 2);
        }
        // A missing width is -1 and so never pads.
        const int pad = width - gbWidth(text);
        if (pad > 0) {
            if (left)
                text.append(static_cast<size_t>(pad), ' ');
            else
                text.insert(0, static_cast<size_t>(pad), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace wf
