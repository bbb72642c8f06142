#include "codegen/forms/glyphs.h"

#include <array>
#include <cstdint>
#include <map>

namespace wf {

namespace {

using Picture = std::array<const char*, 16>;

// '.' background (the transparent colour: the bottom-left pixel), '#' dark, '+' accent.
const std::map<std::string, Picture> kPictures = {
    {"Add", {"................", "..######........", "..#....##.......", "..#....#.#......",
             "..#....####.....", "..#.......#.....", "..#.......#.....", "..#....+..#.....",
             "..#....+..#.....", "..#..+++++#.....", "..#....+..#.....", "..#....+..#.....",
             "..#.......#.....", "..#########.....", "................", "................"}},
    {"Clear", {"................", "..######........", "..#....##.......", "..#....#.#......",
               "..#....####.....", "..#.......#.....", "..#.+...+.#.....", "..#..+.+..#.....",
               "..#...+...#.....", "..#..+.+..#.....", "..#.+...+.#.....", "..#.......#.....",
               "..#.......#.....", "..#########.....", "................", "................"}},
    {"SaveAs", {"................", ".#############..", ".#+#.......#+#..", ".#+#.......#+#..",
                ".#+#.......#+#..", ".#+#########+#..", ".#+++++++++++#..", ".#++#######++#..",
                ".#++#...#.#++#..", ".#++#...#.#++#..", ".#++#...#.#++#..", ".#############..",
                "................", "................", "................", "................"}},
    {"Load", {"................", "................", "..####..........", ".#....#.........",
              ".#.....######...", ".#..........#...", ".#...++++++++++.", ".#..+........+..",
              ".#.+........+...", ".#+........+....", ".##########.....", "................",
              "................", "................", "................", "................"}},
};

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

std::string bitmapFile(const Picture& picture) {
    const std::uint32_t pixels = 16 * 16 * 3;  // rows of 48 bytes need no padding
    std::string bmp;
    bmp += "BM";
    put32(bmp, 54 + pixels);
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);  // BITMAPINFOHEADER
    put32(bmp, 16);
    put32(bmp, 16);
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);
    put32(bmp, pixels);
    for (int i = 0; i < 4; ++i) put32(bmp, 0);
    for (int row = 15; row >= 0; --row)  // bottom-up
        for (const char* p = picture[static_cast<std::size_t>(row)]; *p; ++p) {
            // Blue, green, red.
            const char* bgr = *p == '#' ? "\x40\x40\x40" : *p == '+' ? "\x20\x80\x20" : "\xFF\x00\xFF";
            bmp.append(bgr, 3);
        }
    return bmp;
}

std::string glyphData(const Picture& picture) {
    std::string data;
    const std::string bmp = bitmapFile(picture);
    put32(data, static_cast<std::uint32_t>(bmp.size()));
    data += bmp;
    static const char* const digits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (unsigned char c : data) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

}  // namespace

std::string fileButtonGlyph(const std::string& action) {
    // Made once: every binary field of every form shows the same four pictures.
    static const std::map<std::string, std::string> glyphs = [] {
        std::map<std::string, std::string> made;
        for (const auto& [name, picture] : kPictures) made.emplace(name, glyphData(picture));
        return made;
    }();
    auto found = glyphs.find(action);
    return found == glyphs.end() ? std::string() : found->second;
}

}  // namespace wf
