/*
 * Reads the cipher key and seed from an INI file, starting from the defaults and returning them
 * unchanged when the file is absent. The bytes are taken as UTF-8 when they open with a byte-order
 * mark, and are otherwise converted from GB2312. The lines are then scanned while a flag tracks
 * whether the current section is Cipher, matched without regard to case. Only Key and Seed lines
 * inside that section count, and a later line overrides an earlier one.
 */
#include "base/cipher_settings.h"

#include <algorithm>
#include <cctype>

#include "base/encrypt.h"
#include "base/file_io.h"
#include "base/gb2312.h"

namespace wf {
namespace {

std::string trimmed(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Exactly 16 hexadecimal digits always fit 64 bits, so stoull can neither overflow nor meet a "0x"
// prefix; "00000000000000ff" gives 255.
std::uint64_t parseKey(const std::string& text, const std::filesystem::path& file) {
    bool valid = text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
                     return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                 });
    if (!valid) {
        throw CipherError("The cipher key in " + file.string() +
                          " must be 16 hexadecimal digits, not \"" + text + "\".");
    }
    return std::stoull(text, nullptr, 16);
}

}  // namespace

CipherSettings loadCipherSettings(const std::filesystem::path& iniFile) {
    CipherSettings settings;
    std::error_code ec;
    // A failed existence check counts as a missing file.
    if (!std::filesystem::exists(iniFile, ec)) return settings;

    // An editor that saved the file as UTF-8 put a byte-order mark in front; read as GB2312 it
    // would swallow the "[" of the first section.
    std::string bytes = readFileBytes(iniFile);
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    const bool utf8 = bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0;
    if (utf8) bytes.erase(0, kUtf8Bom.size());
    bool inSection = false;
    for (const auto& raw : splitTextLines(utf8 ? bytes : gbToUtf8(bytes))) {
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            auto close = line.find(']');
            // A header without "]" also leaves the section, so the lines under it are skipped; "[
            // cipher ]" counts as the Cipher section.
            inSection = close != std::string::npos && equalsNoCase(trimmed(line.substr(1, close - 1)), "Cipher");
            continue;
        }
        auto eq = line.find('=');
        if (!inSection || eq == std::string::npos) continue;
        std::string name = trimmed(line.substr(0, eq));
        // The seed is taken as written after "=": it may hold blanks at either end.
        std::string value = raw.substr(raw.find('=') + 1);
        if (equalsNoCase(name, "Key")) settings.key = parseKey(trimmed(value), iniFile);
        else if (equalsNoCase(name, "Seed")) settings.seed = value;
    }
    return settings;
}

}  // namespace wf
