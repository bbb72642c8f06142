#pragma once
// The key and seed of the connection-string cipher. They are settings, not constants: the file
// "Cipher.ini" beside "DBConfig.xml" (the workbench's data directory, or a generated application's
// own directory) may hold
//
//   [Cipher]
//   Key=<16 hexadecimal digits: the 64-bit key, most significant digit first>
//   Seed=<the seed text>
//
// The workbench and generated applications read the same file; a missing file, section or key
// gives the built-in default, so existing "DBConfig.xml" files keep reading.
#include <cstdint>
#include <filesystem>
#include <string>

namespace wf {

inline constexpr std::uint64_t DefaultCipherKey = 0x5A3C96E1B0F2478DULL;
inline constexpr const char* DefaultCipherSeed = "Wf#7kQ2@Lm9zR4tX!b8Nc5Hd1Vy6Gs3";  // 31 characters
inline constexpr const char* CipherSettingsFileName = "Cipher.ini";

struct CipherSettings {
    std::uint64_t key = DefaultCipherKey;
    std::string seed = DefaultCipherSeed;
};

// Reads the settings file; defaults for whatever it does not name. A Key that is not 16
// hexadecimal digits raises CipherError (a wrong key would make every stored string unreadable).
CipherSettings loadCipherSettings(const std::filesystem::path& iniFile);

}  // namespace wf
