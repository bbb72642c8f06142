#pragma once
// Values typed into the property sheet and the batch dialogs, read by the field class (the "meta
// class") they belong to: which family a class is in, whether a text is an integer, a number, a
// date, a time or a Boolean, and how a bad text is cut back to what it could have meant.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// The runtime's field classes by what they hold (TIntegerF descendants, the other TNumericF
// descendants, TDateF, TTimeF, the other TDateTimeF classes, TBoolF, everything else).
enum class MetaFamily { Integer, Number, Date, Time, DateTime, Bool, Other };

MetaFamily metaFamilyOf(std::string_view metaClass);
inline bool isNumericFamily(MetaFamily f) { return f == MetaFamily::Integer || f == MetaFamily::Number; }
inline bool isDateFamily(MetaFamily f) {
    return f == MetaFamily::Date || f == MetaFamily::Time || f == MetaFamily::DateTime;
}

// The field classes a user may choose, sorted by name (TMetaField included: untyped columns map to it).
const std::vector<std::string>& sortedMetaClassNames();

// An optional sign and digits only.
bool isIntegerText(std::string_view text);
// An optional sign, digits with at most one ".", an optional exponent; at least one digit.
std::optional<double> numberOf(std::string_view text);
// Sortable values of "yyyy-MM-dd", "HH:mm[:ss]" and "yyyy-MM-dd HH:mm[:ss]" ("/" also separates a date).
std::optional<long long> dateOf(std::string_view text);
std::optional<long long> timeOf(std::string_view text);
std::optional<long long> dateTimeOf(std::string_view text);

// The leading sign and the digits before the first "." ("12a" gives "12", "-5a" "-5").
std::string integerPartOf(std::string_view text);
// The leading sign, the digits and the first "." ("-1.2.3x" gives "-1.23").
std::string numberPartOf(std::string_view text);

// TBoolF's reading: "true", "yes", "1", "y", "是", "t" (any case) are true, anything else false.
bool boolOf(std::string_view text);
// "True" or "False".
std::string boolText(bool value);
// What the platform accepts as a Boolean text: "True", "False" (any case) or a number.
bool isBoolText(std::string_view text);

// A name the generators can declare as it is: a Pascal identifier that is not a reserved word.
bool isClassIdentifier(std::string_view name);

}  // namespace wf
