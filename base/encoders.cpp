/*
 * Implements Base64 encoding and strict decoding over the alphabet in BaseTable, whose 65th
 * character is the padding sign. Encoding turns each run of up to three bytes into four
 * characters. Decoding reverses this one group of four at a time and raises EncodingFormatError on
 * a bad length, a foreign character or misplaced padding.
 */
#include "base/encoders.h"

#include <algorithm>
#include <cstdint>

namespace wf {
namespace {
constexpr const char* Alphabet64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
}

TEncoder64::TEncoder64() : TBaseEncoder(Alphabet64) {}

std::string TEncoder64::EncodeStr(std::string_view bytes) const {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        }
        for (size_t k = 0; k < 4; ++k) {
            // A group of n bytes (1..3) yields n+1 data characters and then "=" padding: the
            // single byte 0x4D gives indices 19 and 16, then "==".
            out += k <= n ? BaseTable[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

std::string TEncoder64::DecodeStr(std::string_view text) const {
    if (text.size() % 4 != 0) {
        throw EncodingFormatError("Base64 text must be whole groups of four characters.");
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        int data = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            auto pos = BaseTable.find(c);
            if (pos == std::string::npos || c == '\0') {
                throw EncodingFormatError("Base64 text holds a character outside its alphabet.");
            }
            if (c == '=') {
                // Padding only in the last group, only in its last two places, and only "=" after it.
                bool lastGroup = i + 4 == text.size();
                if (!lastGroup || k < 2 || (k == 2 && text[i + 3] != '=')) {
                    throw EncodingFormatError("Base64 padding is misplaced.");
                }
                // Padding counts as six zero bits, so the data bits keep their places in the
                // 24-bit group.
                group <<= 6;
                continue;
            }
            group = (group << 6) | static_cast<std::uint32_t>(pos);
            ++data;
        }
        // Two data characters give one byte, three give two and four give three; the padding rules
        // keep data at two or more.
        for (int k = 0; k < data - 1; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return out;
}

}  // namespace wf
