/*
 * Turns a single-block cipher into one for strings and streams. Derived classes supply
 * EncryptBlock and DecryptBlock on 8-byte blocks. This code adds the counted padding and applies
 * each block independently, and on decryption it checks the padding of the last block. The stream
 * path works in buffers of 512 blocks and hands its final buffer to EncryptString, so padding is
 * added in one place.
 */
#include "base/encrypt_block_cipher.h"

#include <istream>
#include <ostream>
#include <vector>

#include "base/cipher_settings.h"

namespace wf {
namespace {

constexpr std::size_t BufferBlocks = 512;

std::string multipleError() {
    return "Ciphertext is not a multiple of " + std::to_string(TEncryptBlockCipher::BlockSize) + " bytes.";
}

}  // namespace

TEncryptBlockCipher::TEncryptBlockCipher() {
    // The qualified call stores the default key in the base field only; a derived SetIntSeed
    // override is not called from here.
    TEncryptAbs::SetIntSeed(static_cast<std::int64_t>(DefaultCipherKey));
}

int TEncryptBlockCipher::checkedDataLength(const unsigned char* lastBlock) {
    // Only padding that encryption can produce is accepted: a count of 1..8, every padding byte
    // equal to it. Anything else means a wrong key or text that was never encrypted.
    int pad = lastBlock[BlockSize - 1];
    bool valid = pad >= 1 && pad <= BlockSize;
    // Example: a last byte of 3 requires bytes 5, 6 and 7 to be 3 and leaves 5 data bytes; a last
    // byte of 0 or above 8 fails at once.
    for (int i = BlockSize - pad; valid && i < BlockSize; ++i) valid = lastBlock[i] == pad;
    if (!valid) throw CipherError("Ciphertext padding is invalid.");
    return BlockSize - pad;
}

std::string TEncryptBlockCipher::EncryptString(std::string_view text) {
    std::string out(CiphertextLength(text.size()), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    const std::size_t full = text.size() / BlockSize * BlockSize;
    std::copy(text.begin(), text.end(), out.begin());
    const auto pad = static_cast<unsigned char>(BlockSize - text.size() % BlockSize);
    for (std::size_t i = text.size(); i < out.size(); ++i) bytes[i] = pad;
    // out.size() is full + 8, so the inclusive bound reaches the padding block: 10 bytes give full
    // 8, pad 6 and blocks at 0 and 8, while 16 bytes get a whole block of eights at 16.
    for (std::size_t i = 0; i <= full; i += BlockSize) EncryptBlock(bytes + i);
    return out;
}

std::string TEncryptBlockCipher::DecryptString(std::string_view text) {
    if (text.empty() || text.size() % BlockSize != 0) throw CipherError(multipleError());
    std::string out(text);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    const std::size_t last = out.size() - BlockSize;
    // The last block is decrypted and its padding checked first, so a wrong key or foreign text
    // raises before the other blocks are touched. Blocks are independent, so the order does not
    // change the result.
    DecryptBlock(bytes + last);
    int keep = checkedDataLength(bytes + last);
    for (std::size_t i = 0; i < last; i += BlockSize) DecryptBlock(bytes + i);
    out.resize(last + static_cast<std::size_t>(keep));
    return out;
}

void TEncryptBlockCipher::EncryptStream(std::istream& source, std::ostream& destination) {
    source.clear();
    source.seekg(0);
    std::vector<char> buffer(BufferBlocks * BlockSize);
    for (;;) {
        source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        auto got = static_cast<std::size_t>(source.gcount());
        // A full buffer is encrypted in place only when more bytes follow. A full buffer that ends
        // the input still goes to EncryptString so its padding block is appended, and an empty
        // input becomes one block of eights.
        if (got == buffer.size() && source.peek() != std::char_traits<char>::eof()) {
            for (std::size_t i = 0; i < got; i += BlockSize) {
                EncryptBlock(reinterpret_cast<unsigned char*>(buffer.data() + i));
            }
            destination.write(buffer.data(), static_cast<std::streamsize>(got));
            continue;
        }
        // The final buffer carries the padding block.
        std::string tail = EncryptString(std::string_view(buffer.data(), got));
        destination.write(tail.data(), static_cast<std::streamsize>(tail.size()));
        break;
    }
    if (!destination) throw CipherError("The encrypted data could not be written.");
}

void TEncryptBlockCipher::DecryptStream(std::istream& source, std::ostream& destination) {
    source.clear();
    source.seekg(0, std::ios::end);
    auto length = static_cast<std::size_t>(source.tellg());
    source.seekg(0);
    if (length == 0 || length % BlockSize != 0) {
        throw CipherError("Ciphertext length is not a multiple of " + std::to_string(BlockSize) + ".");
    }
    std::vector<char> buffer(BufferBlocks * BlockSize);
    std::size_t remaining = length;
    while (remaining > 0) {
        std::size_t chunk = std::min(remaining, buffer.size());
        source.read(buffer.data(), static_cast<std::streamsize>(chunk));
        if (static_cast<std::size_t>(source.gcount()) != chunk) throw CipherError("The encrypted data could not be read.");
        remaining -= chunk;
        for (std::size_t i = 0; i < chunk; i += BlockSize) {
            DecryptBlock(reinterpret_cast<unsigned char*>(buffer.data() + i));
        }
        std::size_t keep = chunk;
        if (remaining == 0) {
            // Only the final chunk has its padding stripped; earlier chunks are already written
            // when a bad padding raises CipherError.
            keep = chunk - BlockSize + static_cast<std::size_t>(checkedDataLength(
                reinterpret_cast<unsigned char*>(buffer.data() + chunk - BlockSize)));
        }
        destination.write(buffer.data(), static_cast<std::streamsize>(keep));
    }
    if (!destination) throw CipherError("The decrypted data could not be written.");
}

}  // namespace wf
