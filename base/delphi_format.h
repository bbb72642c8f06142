#pragma once
// A locale-independent subset of Delphi's Format: "%" [index ":"] ["-"] [width] ["." precision]
// followed by s (text), d (integer) or f (fixed, 2 decimals unless a precision is given), and "%%".
// Widths and text precision count GB2312 bytes, as the Delphi code counted characters of its
// GB2312 strings; %f rounds half away from zero on the decimal digits, as Delphi does.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace wf {

// Raised for a malformed format, a missing argument or an argument of the wrong kind (Delphi
// raises EConvertError with these same texts).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatArg {
public:
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text)) {}
    FormatArg(const std::string& text) : value_(text) {}
    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(bool) = delete;  // Format has no Boolean conversion
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                               !std::is_same_v<T, char>, int> = 0>
    FormatArg(T number) : value_(static_cast<int64_t>(number)) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T number) : value_(static_cast<double>(number)) {}

    const std::variant<std::string, int64_t, double>& value() const { return value_; }

private:
    std::variant<std::string, int64_t, double> value_;
};

std::string delphiFormat(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace wf
