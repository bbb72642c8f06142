#pragma once
// The DES block cipher behind the connection-string encryption.
//
// Byte order: an 8-byte block is read as two 32-bit halves, each little-endian (bytes 0..3 give the
// left half L, bytes 4..7 the right half R), and DES works on the 64-bit value (L << 32) | R whose
// most significant bit is DES bit 1. The result is stored back the same way. The key is the 64-bit
// integer IntSeed, DES key bit 1 being its most significant bit (parity bits are ignored).
// Encryption applies the round keys from the sixteenth to the first, decryption from the first to
// the sixteenth; each undoes the other.
#include <array>
#include <cstdint>

#include "base/encrypt_block_cipher.h"

namespace wf {

// The sixteen 48-bit round keys of one 64-bit key.
using DesRoundKeys = std::array<std::uint64_t, 16>;
DesRoundKeys desRoundKeys(std::uint64_t key);
// Initial permutation, sixteen rounds (keys in order, or reversed), final permutation.
std::uint64_t desRounds(std::uint64_t block, const DesRoundKeys& keys, bool reversedKeys);

class TEncryptDES : public TEncryptBlockCipher {
public:
    TEncryptDES();
    void SetIntSeed(std::int64_t value) override;

    void EncryptBlock(unsigned char* block) const override;
    void DecryptBlock(unsigned char* block) const override;
    std::uint64_t EncryptedBlock(std::uint64_t value) const override;
    std::uint64_t DecryptedBlock(std::uint64_t value) const override;

private:
    DesRoundKeys roundKeys_{};
};

}  // namespace wf
