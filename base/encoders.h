#pragma once
// Text encoders; the Base64 encoder carries encrypted bytes inside XML attributes.
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

// Raised when encoded text holds a character outside the alphabet or is not whole groups of four.
class EncodingFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBaseEncoder {
public:
    explicit TBaseEncoder(std::string baseTable) : BaseTable(std::move(baseTable)) {}
    virtual ~TBaseEncoder() = default;
    virtual std::string EncodeStr(std::string_view bytes) const = 0;
    virtual std::string DecodeStr(std::string_view text) const = 0;

    const std::string BaseTable;
};

// Standard Base64 with "=" padding. Decoding is strict: every character must belong to the
// alphabet, the text must be whole groups of four, and padding may only end it; anything else
// raises EncodingFormatError, so that text that was never encoded is told apart.
class TEncoder64 : public TBaseEncoder {
public:
    TEncoder64();
    std::string EncodeStr(std::string_view bytes) const override;
    std::string DecodeStr(std::string_view text) const override;
};

}  // namespace wf
