/*
 * Builds a 32-bit compiled resource file in memory from the bytes of an .ico file. iconResFile
 * checks the icon header, then walks the image directory. Each image becomes its own icon
 * resource, numbered from 1. A group directory gathers one 14-byte entry per image that points at
 * that number, and is written last under the group name. Every resource goes through addResource,
 * which writes little-endian header fields and pads header and data to 4-byte boundaries.
 * Truncated or malformed input raises ResFileError from get16 or from the bounds check.
 */
#include "codegen/project/res_file.h"

#include <cstdint>
#include <vector>

#include "resources/embedded_files.h"

namespace wf {

namespace {

constexpr std::uint16_t kIconType = 3;        // RT_ICON
constexpr std::uint16_t kGroupIconType = 14;  // RT_GROUP_ICON
constexpr std::uint16_t kLanguage = 0x0409;
constexpr std::uint16_t kIconFlags = 0x1010;   // moveable, discardable
constexpr std::uint16_t kGroupFlags = 0x1030;  // moveable, pure, discardable

// Little-endian: the low byte comes first, so 0x1234 appends 0x34 and then 0x12.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Appends zero bytes until the length is a multiple of 4: a 22-byte string grows to 24, and a
// 24-byte one is left alone.
void padTo4(std::string& out) {
    while (out.size() % 4) out += '\0';
}
std::uint16_t get16(std::string_view in, std::size_t at) {
    // Every read of the icon goes through here, so a header or directory that is cut short raises
    // ResFileError instead of reading past the end.
    if (at + 2 > in.size()) throw ResFileError("图标文件不完整");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      static_cast<unsigned char>(in[at + 1]) << 8);
}
std::uint32_t get32(std::string_view in, std::size_t at) {
    return get16(in, at) | static_cast<std::uint32_t>(get16(in, at + 2)) << 16;
}

// Type or name of a resource header: 0xFFFF + ordinal, or an upper-case UTF-16 string.
std::string idField(std::uint16_t ordinal, std::string_view name) {
    std::string out;
    if (name.empty()) {
        put16(out, 0xFFFF);
        put16(out, ordinal);
    } else {
        // Each char is widened to 16 bits with a-z upper-cased, and a terminating 0 follows, so
        // "MAINICON" takes 18 bytes.
        for (char c : name) put16(out, static_cast<std::uint16_t>(c >= 'a' && c <= 'z' ? c - 32 : c));
        put16(out, 0);
    }
    return out;
}

void addResource(std::string& out, std::uint16_t type, std::uint16_t id, std::string_view name,
                 std::uint16_t flags, std::string_view data) {
    std::string ids = idField(type, "") + idField(id, name);
    padTo4(ids);
    // Two ordinals make an 8-byte id block, so the header is 8 + 8 + 16 = 32. A type ordinal with
    // the name MAINICON gives 4 + 18 = 22 bytes, padded to 24, so the header is 48.
    const auto headerSize = static_cast<std::uint32_t>(8 + ids.size() + 16);
    put32(out, static_cast<std::uint32_t>(data.size()));
    put32(out, headerSize);
    out += ids;
    put32(out, 0);  // data version
    put16(out, flags);
    // Flags are 0 only for the leading empty entry, which also gets language 0.
    put16(out, flags == 0 ? 0 : kLanguage);
    put32(out, 0);  // version
    put32(out, 0);  // characteristics
    out.append(data);
    padTo4(out);
}

}  // namespace

std::string iconResFile(std::string_view ico, std::string_view groupName) {
    if (get16(ico, 0) != 0 || get16(ico, 2) != 1) throw ResFileError("不是图标文件");
    const std::uint16_t count = get16(ico, 4);
    if (count == 0) throw ResFileError("图标文件中没有图像");

    std::string out;
    addResource(out, 0, 0, "", 0, "");  // the empty entry that marks a 32-bit .res file
    std::string group;
    put16(group, 0);
    put16(group, 1);
    put16(group, count);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16u * i;
        const std::uint32_t size = get32(ico, entry + 8);
        const std::uint32_t offset = get32(ico, entry + 12);
        // Comparing against ico.size() - offset means offset + size is never computed, so it
        // cannot overflow.
        if (offset > ico.size() || size > ico.size() - offset) throw ResFileError("图标文件不完整");
        addResource(out, kIconType, static_cast<std::uint16_t>(i + 1), "", kIconFlags,
                    ico.substr(offset, size));
        // Each group entry is 14 bytes: the first 8 directory bytes, then the image size, then the
        // resource id in place of the file offset.
        group.append(ico.substr(entry, 8));  // width, height, colours, reserved, planes, bit count
        put32(group, size);
        put16(group, static_cast<std::uint16_t>(i + 1));
    }
    addResource(out, kGroupIconType, 0, groupName, kGroupFlags, group);
    return out;
}

std::string applicationResFile() {
    const auto icon = findEmbeddedFile("ico", "AppIcon");
    if (!icon) throw ResFileError("程序图标没有编入");
    return iconResFile(*icon);
}

}  // namespace wf
