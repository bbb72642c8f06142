#pragma once
// Ciphers by name: the base class of every cipher and the factory that creates them.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// A cipher rejected its input (a length or padding that no encryption produces).
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text here is bytes (single-byte text, e.g. GB2312), not UTF-8 characters.
class TEncryptAbs {
public:
    TEncryptAbs();
    virtual ~TEncryptAbs() = default;

    const std::string& Seed() const { return seed_; }
    std::int64_t IntSeed() const { return intSeed_; }

    virtual void SetIntSeed(std::int64_t value) { intSeed_ = value; }
    virtual void SetSeed(const std::string& value) { seed_ = value; }
    // Replaces Seed by a string of the same length of random character codes 1..254.
    void NewSeed();

    virtual void DecryptStream(std::istream& source, std::ostream& destination) = 0;
    virtual std::string DecryptString(std::string_view text) = 0;
    virtual void EncryptStream(std::istream& source, std::ostream& destination) = 0;
    virtual std::string EncryptString(std::string_view text) = 0;

private:
    std::string seed_;
    std::int64_t intSeed_ = 0;
};

using EncryptCreator = std::function<std::unique_ptr<TEncryptAbs>()>;

struct TEncryptClassMapping {
    std::string name;
    EncryptCreator create;
};

class TEncryptFactory {
public:
    // Adds a mapping; the new name becomes the default type (in upper case). A name already
    // registered (any case) raises std::logic_error.
    void RegisterClass(std::string_view name, EncryptCreator create);
    // A new cipher of the first mapping whose name matches without case; an unknown name raises
    // std::logic_error. Without a name the default type is used.
    std::unique_ptr<TEncryptAbs> CreateInstance(std::string_view name) const;
    std::unique_ptr<TEncryptAbs> CreateInstance() const { return CreateInstance(DefaultEncryptionType); }
    void AssignEncryptionTypes(std::vector<std::string>& list) const;

    std::string DefaultEncryptionType;

private:
    std::vector<TEncryptClassMapping> mappings_;
};

// The single factory, created on first use with the DES cipher registered as "EncryptionDES".
TEncryptFactory& gEncryptFactory();

}  // namespace wf
