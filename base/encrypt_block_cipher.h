#pragma once
// Block ciphers of 8-byte blocks in ECB mode with counted padding: the last block holds the
// remaining bytes followed by p bytes of value p (1..8; a whole block of eights when the text
// length is a multiple of 8).
#include <cstdint>

#include "base/encrypt.h"

namespace wf {

class TEncryptBlockCipher : public TEncryptAbs {
public:
    static constexpr int BlockSize = 8;

    TEncryptBlockCipher();

    void DecryptStream(std::istream& source, std::ostream& destination) override;
    std::string DecryptString(std::string_view text) override;
    void EncryptStream(std::istream& source, std::ostream& destination) override;
    std::string EncryptString(std::string_view text) override;

    // Length of the ciphertext of a plaintext of n bytes: (n div 8 + 1) * 8.
    static std::size_t CiphertextLength(std::size_t n) { return (n / BlockSize + 1) * BlockSize; }

    virtual void EncryptBlock(unsigned char* block) const = 0;
    virtual void DecryptBlock(unsigned char* block) const = 0;
    virtual std::uint64_t EncryptedBlock(std::uint64_t value) const = 0;
    virtual std::uint64_t DecryptedBlock(std::uint64_t value) const = 0;

private:
    // Removes and checks the padding of a decrypted last block; returns its data length.
    static int checkedDataLength(const unsigned char* lastBlock);
};

}  // namespace wf
