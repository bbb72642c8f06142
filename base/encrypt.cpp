/*
 * Holds the seed state shared by ciphers and a registry that maps names to creators. Names are
 * compared without case, the last registered name becomes the default, and CreateInstance builds a
 * fresh cipher from the matching creator.
 */
#include "base/encrypt.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "base/cipher_settings.h"
#include "base/encrypt_des.h"

namespace wf {
namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

TEncryptAbs::TEncryptAbs() : seed_(DefaultCipherSeed) {}

void TEncryptAbs::NewSeed() {
    std::random_device device;
    std::mt19937 generator(device());
    // Codes 0 and 255 are never drawn. The new seed keeps the old seed's length and goes through
    // the virtual SetSeed, so a cipher that overrides it sees the change.
    std::uniform_int_distribution<int> code(1, 254);
    std::string seed(seed_.size(), '\0');
    for (auto& c : seed) c = static_cast<char>(code(generator));
    SetSeed(seed);
}

void TEncryptFactory::RegisterClass(std::string_view name, EncryptCreator create) {
    for (const auto& mapping : mappings_) {
        if (equalsNoCase(mapping.name, name)) {
            throw std::logic_error("Encryption class <" + std::string(name) + "> already registered.");
        }
    }
    mappings_.push_back({std::string(name), std::move(create)});
    // Registering "EncryptionDES" makes the default "ENCRYPTIONDES", which CreateInstance() still
    // finds through the case-free match.
    DefaultEncryptionType = std::string(name);
    std::transform(DefaultEncryptionType.begin(), DefaultEncryptionType.end(),
                   DefaultEncryptionType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

std::unique_ptr<TEncryptAbs> TEncryptFactory::CreateInstance(std::string_view name) const {
    for (const auto& mapping : mappings_) {
        if (equalsNoCase(mapping.name, name)) return mapping.create();
    }
    throw std::logic_error("<" + std::string(name) + "> does not identify a registered Encryption class.");
}

void TEncryptFactory::AssignEncryptionTypes(std::vector<std::string>& list) const {
    for (const auto& mapping : mappings_) list.push_back(mapping.name);
}

TEncryptFactory& gEncryptFactory() {
    // This is a function-local static with an initialising lambda: C++ runs the registration once,
    // on the first call, even when threads reach it together.
    static TEncryptFactory factory = [] {
        TEncryptFactory f;
        f.RegisterClass("EncryptionDES", [] { return std::make_unique<TEncryptDES>(); });
        return f;
    }();
    return factory;
}

}  // namespace wf
