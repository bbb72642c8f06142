/*
 * Tests the DES string and stream cipher, the Base64 encoder, the encryption factory and the
 * cipher settings file. The first test reads a tab-separated fixture that holds one key row and
 * many vectors, and checks encryption and decryption both ways under the default key. Later tests
 * check the error types callers catch, DES known answers and the byte order of block halves,
 * streaming across buffer-sized inputs, case-insensitive factory names, seed generation, and INI
 * parsing with defaults.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "base/encoders.h"
#include "base/encrypt_des.h"
#include "base/file_io.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// One fixture row; error is true when the plain column reads "ERROR", and then the text must fail
// to decode or decrypt.
struct Vector {
    std::string name, plainHex, text;
    bool error = false;
};

// Two hex digits per byte: "4142" gives "AB".
std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return out;
}

// Empty fields are kept, so "a\t\tb" gives three fields; with no tab left, substr takes the rest
// of the line.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Blank and '#' lines are skipped and every other line must have three fields. The KEY row only
// sets keyHex, which is returned through the parameter.
std::vector<Vector> loadVectors(std::string& keyHex) {
    std::vector<Vector> vectors;
    std::istringstream in(test::readBytes(test::fixture("cipher_vectors.txt")));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto f = splitTabs(line);
        EXPECT_EQ(f.size(), 3u) << line;
        if (f.size() != 3) continue;
        if (f[0] == "KEY") keyHex = f[1];
        else vectors.push_back({f[0], f[1], f[2], f[1] == "ERROR"});
    }
    return vectors;
}

std::string decodeAndDecrypt(TEncryptDES& des, const std::string& text) {
    return des.DecryptString(TEncoder64().DecodeStr(text));
}

TEST(CipherVectors, EncryptAndDecryptBothWaysAndRejectTheErrorCases) {
    std::string keyHex;
    auto vectors = loadVectors(keyHex);
    ASSERT_FALSE(vectors.empty());
    // The fixture is valid only for the built-in key, which des below uses.
    EXPECT_EQ(std::stoull(keyHex, nullptr, 16), DefaultCipherKey);

    TEncryptDES des;  // the default key
    TEncoder64 b64;
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.name);
        if (v.error) {
            EXPECT_ANY_THROW(decodeAndDecrypt(des, v.text));
            continue;
        }
        std::string plain = fromHex(v.plainHex);
        // Encryption is deterministic, so the Base64 of the ciphertext must equal the fixture text
        // exactly.
        EXPECT_EQ(b64.EncodeStr(des.EncryptString(plain)), v.text);
        EXPECT_EQ(decodeAndDecrypt(des, v.text), plain);
    }
}

TEST(CipherVectors, ErrorsAreTheCipherAndEncoderFailuresThatCallersCatch) {
    TEncryptDES des;
    EXPECT_THROW(des.DecryptString(""), CipherError);
    // Neither input is a whole number of 8-byte blocks.
    EXPECT_THROW(des.DecryptString("1234567"), CipherError);
    // A space is outside the Base64 alphabet.
    EXPECT_THROW(TEncoder64().DecodeStr("ab c"), EncodingFormatError);
    // A different key turns valid ciphertext into bad padding, never into garbage text.
    TEncryptDES other;
    other.SetIntSeed(0x0102030405060708LL);
    EXPECT_THROW(other.DecryptString(des.EncryptString("Provider=SQLite")), CipherError);
}

TEST(Des, StandardKnownAnswers) {
    struct Case {
        std::uint64_t key, plain, cipher;
    };
    const Case cases[] = {
        {0x133457799BBCDFF1ULL, 0x0123456789ABCDEFULL, 0x85E813540F0AB405ULL},
        {0x0E329232EA6D0D73ULL, 0x8787878787878787ULL, 0x0000000000000000ULL},
    };
    for (const auto& c : cases) {
        // One round-key schedule serves both directions; the last argument selects decryption.
        auto keys = desRoundKeys(c.key);
        EXPECT_EQ(desRounds(c.plain, keys, false), c.cipher);
        EXPECT_EQ(desRounds(c.cipher, keys, true), c.plain);
    }
}

TEST(Des, BlockHalvesAreLittleEndian) {
    TEncryptDES des;
    unsigned char block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    des.EncryptBlock(block);
    // The block bytes 1..8 read as two little-endian halves: bytes 1..4 form 0x04030201, placed in
    // the high word, and bytes 5..8 form 0x08070605, placed in the low word. The loop checks that
    // EncryptBlock wrote its result back in that same order.
    std::uint64_t value = des.EncryptedBlock(0x0403020108070605ULL);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(block[i], static_cast<unsigned char>(value >> (32 + 8 * i)));
        EXPECT_EQ(block[4 + i], static_cast<unsigned char>(value >> (8 * i)));
    }
}

TEST(Base64, StandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00", 3), "//4A"},
    };
    TEncoder64 b64;
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(b64.EncodeStr(bytes), text);
        EXPECT_EQ(b64.DecodeStr(text), bytes);
    }
}

TEST(BlockCipher, StreamsMatchStringsAcrossBufferBoundaries) {
    TEncryptDES des;
    // Sizes: empty, a partial block, exactly 512 blocks, 512 blocks plus 5 bytes, and 1536 blocks.
    for (size_t n : {size_t(0), size_t(13), size_t(512 * 8), size_t(512 * 8 + 5), size_t(3 * 512 * 8)}) {
        SCOPED_TRACE(n);
        std::string plain(n, '\0');
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 7 + 3);
        std::stringstream source(plain), encrypted, decrypted;
        des.EncryptStream(source, encrypted);
        EXPECT_EQ(encrypted.str(), des.EncryptString(plain));
        des.DecryptStream(encrypted, decrypted);
        EXPECT_EQ(decrypted.str(), plain);
    }
    std::stringstream empty, out;
    // An empty ciphertext stream fails, just as an empty string does.
    EXPECT_THROW(des.DecryptStream(empty, out), CipherError);
}

TEST(EncryptFactory, RegistersByNameWithoutCase) {
    auto des = gEncryptFactory().CreateInstance("encryptiondes");
    ASSERT_NE(dynamic_cast<TEncryptDES*>(des.get()), nullptr);
    // Names are matched case-insensitively, and the default is stored in upper case.
    EXPECT_EQ(gEncryptFactory().DefaultEncryptionType, "ENCRYPTIONDES");
    EXPECT_NE(dynamic_cast<TEncryptDES*>(gEncryptFactory().CreateInstance().get()), nullptr);

    TEncryptFactory factory;
    factory.RegisterClass("EncryptionDES", [] { return std::make_unique<TEncryptDES>(); });
    // A name differing only in case counts as a duplicate.
    EXPECT_THROW(factory.RegisterClass("ENCRYPTIONdes", [] { return std::make_unique<TEncryptDES>(); }),
                 std::logic_error);
    EXPECT_THROW(factory.CreateInstance("Blowfish"), std::logic_error);
}

TEST(EncryptAbs, NewSeedKeepsTheLengthAndAvoidsZeroAnd255) {
    TEncryptDES des;
    EXPECT_EQ(des.Seed(), DefaultCipherSeed);
    des.NewSeed();
    ASSERT_EQ(des.Seed().size(), 31u);
    for (unsigned char c : des.Seed()) EXPECT_TRUE(c >= 1 && c <= 254);
}

TEST(CipherSettings, DefaultsWhenMissingValuesWhenGivenErrorWhenMalformed) {
    test::TempDir dir;
    auto ini = dir / "Cipher.ini";
    auto missing = loadCipherSettings(ini);
    EXPECT_EQ(missing.key, DefaultCipherKey);
    EXPECT_EQ(missing.seed, DefaultCipherSeed);

    // Only the [Cipher] section counts and its name matches in any case. Blanks around "key =" are
    // trimmed and the key is read as hex. The seed keeps everything after its first '=', including
    // the inner '=' and the trailing blank.
    writeTextLines(ini, {"[Other]", "Key=0000000000000001", "[cipher]", "key = 00112233445566ff",
                         "Seed=a b=c "});
    auto given = loadCipherSettings(ini);
    EXPECT_EQ(given.key, 0x00112233445566FFULL);
    EXPECT_EQ(given.seed, "a b=c ");

    // A five-digit key is malformed, and an error is raised rather than a default used.
    writeTextLines(ini, {"[Cipher]", "Key=12345"});
    EXPECT_THROW(loadCipherSettings(ini), CipherError);
}

}  // namespace
}  // namespace wf
