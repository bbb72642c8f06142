#pragma once
// Text inside the program is UTF-8; files are GB2312 (code page 936, as Windows means it).
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

// Raised when text cannot be converted; the message names the offending character.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> CP936. A character that CP936 cannot hold raises EncodingError (never a silent "?").
std::string utf8ToGb(std::string_view utf8);
// The same for a piece of a longer text that starts at offsetInText, so that an error names the
// byte within the whole text. The piece must not split a character.
std::string utf8ToGb(std::string_view utf8, std::size_t offsetInText);
// CP936 -> UTF-8. Bytes that are not valid CP936 raise EncodingError.
std::string gbToUtf8(std::string_view gb);
// True when every character of the UTF-8 text exists in CP936.
bool isGbEncodable(std::string_view utf8);
// The UTF-8 text with every character CP936 cannot hold replaced by "?".
std::string gbWritable(std::string_view utf8);
// The first character of the UTF-8 text that cannot be written; empty when there is none, the
// whole text when it is not UTF-8 at all.
std::string firstUnwritable(std::string_view utf8);
// Width of UTF-8 text counted in GB2312 bytes (ASCII 1, Chinese 2), as the Delphi code counted it.
// Characters outside CP936 count as 2.
int gbWidth(std::string_view utf8);
// Checks that text is valid UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace wf
