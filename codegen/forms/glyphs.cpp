/*
 * Turns pictures into the hexadecimal text of form binary properties. The four file-button
 * pictures are character grids: bitmapFile turns each into a fixed 16 x 16 24-bit bitmap, which is
 * prefixed with its byte count, hex-encoded and cached. Image lists and TImage pictures come
 * instead from paintGlyph canvases, written out by the general bitmapOf. binaryProperty then wraps
 * any such hex in form-text lines.
 */
#include "codegen/forms/glyphs.h"

#include "codegen/forms/glyph_canvas.h"

#include <array>
#include <cstdint>
#include <functional>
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

// Appends little-endian bytes, low byte first: 0x12345678 is added as 78 56 34 12.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// Every picture row must hold exactly 16 characters, or the pixel bytes disagree with the sizes
// written in the header.
std::string bitmapFile(const Picture& picture) {
    const std::uint32_t pixels = 16 * 16 * 3;  // rows of 48 bytes need no padding
    std::string bmp;
    bmp += "BM";
    // The 14-byte file header plus the 40-byte info header make 54, and 768 pixel bytes bring the
    // file size to 822.
    put32(bmp, 54 + pixels);
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);  // BITMAPINFOHEADER
    // A positive width and height mean rows are stored bottom-up, which is why the loop below
    // starts at row 15.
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

std::string hexOf(const std::string& data) {
    static const char* const digits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (unsigned char c : data) {
        // Two upper-case digits per byte, high nibble first: 0xA7 becomes A7.
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string glyphData(const Picture& picture) {
    std::string data;
    const std::string bmp = bitmapFile(picture);
    // The byte count goes ahead of the bitmap in the property data; for a well-formed 16 x 16
    // picture it is 822.
    put32(data, static_cast<std::uint32_t>(bmp.size()));
    data += bmp;
    return hexOf(data);
}

// A bottom-up Windows bitmap file of 24 bits, or of 1 bit with a black and white palette; pixel
// gives the colour (0xRRGGBB), or 0 / 1 for the one-bit form.
std::string bitmapOf(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& pixel) {
    // Rows are padded to whole 4-byte words: 64 pixels need 192 bytes at 24 bits and 8 at 1 bit,
    // while 20 pixels at 1 bit still take 4.
    const int rowBytes = ((width * bits + 31) / 32) * 4;
    const std::uint32_t paletteBytes = bits == 1 ? 8 : 0;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * height);
    std::string bmp = "BM";
    put32(bmp, 54 + paletteBytes + imageBytes);
    put32(bmp, 0);
    put32(bmp, 54 + paletteBytes);
    put32(bmp, 40);
    put32(bmp, static_cast<std::uint32_t>(width));
    put32(bmp, static_cast<std::uint32_t>(height));
    put16(bmp, 1);
    put16(bmp, static_cast<std::uint16_t>(bits));
    put32(bmp, 0);
    put32(bmp, imageBytes);
    for (int i = 0; i < 4; ++i) put32(bmp, 0);
    if (bits == 1) put32(bmp, 0x000000), put32(bmp, 0xFFFFFF);
    for (int y = height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = pixel(x, y);
            if (bits == 1) {
                // Bits fill each byte from its high end, and any non-zero value sets the bit: x 9
                // sets 0x40 in byte 1.
                if (v) row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            } else {
                // Colour bytes go blue, green, red, taking 0xRRGGBB from its low byte up.
                row[static_cast<std::size_t>(x * 3)] = static_cast<char>(v & 0xFF);
                row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<char>((v >> 8) & 0xFF);
                row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<char>((v >> 16) & 0xFF);
            }
        }
        bmp += row;
    }
    return bmp;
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
    // An action outside the four names gives an empty string.
    return found == glyphs.end() ? std::string() : found->second;
}

std::string imageListData(const std::vector<std::string>& glyphs, int size) {
    // The list's bitmap holds four images a row; its mask is set where the image is clear.
    constexpr int kPerRow = 4;
    const int count = static_cast<int>(glyphs.size());
    // Slots are laid out four to a row, rounded up, with at least one row: 5 glyphs take 2 rows
    // and none still take 1.
    const int rows = std::max(1, (count + kPerRow - 1) / kPerRow);
    std::vector<GlyphCanvas> pictures;
    for (const std::string& name : glyphs) pictures.push_back(paintGlyph(name, size));
    const auto colourAt = [&](int x, int y, bool mask) -> std::uint32_t {
        // Pixel (x, y) falls in slot row y/size and column x/size; slots past the last glyph are
        // fully masked and black.
        const int index = (y / size) * kPerRow + x / size;
        if (index >= count) return mask ? 1 : 0;
        const std::uint32_t v = pictures[static_cast<std::size_t>(index)].at(x % size, y % size);
        if (mask) return v == GlyphCanvas::kClear ? 1 : 0;
        // Clear pixels become 0 in the colour image and are set in the mask, so the mask alone
        // decides what shows through.
        return v == GlyphCanvas::kClear ? 0 : v;
    };
    std::string data = "IL";
    put16(data, 0x0101);                              // version
    put16(data, static_cast<std::uint16_t>(count));   // images
    put16(data, static_cast<std::uint16_t>(count));   // room for
    put16(data, kPerRow);                             // growth
    put16(data, static_cast<std::uint16_t>(size));    // width
    put16(data, static_cast<std::uint16_t>(size));    // height
    put32(data, 0xFFFFFFFF);                          // no background colour
    put16(data, 0x0019);                              // masked, 24-bit colour
    for (int i = 0; i < 4; ++i) put16(data, 0xFFFF);  // no overlays
    // The colour bitmap comes first and the one-bit mask after it, both covering the whole grid of
    // slots.
    data += bitmapOf(size * kPerRow, size * rows, 24, [&](int x, int y) { return colourAt(x, y, false); });
    data += bitmapOf(size * kPerRow, size * rows, 1, [&](int x, int y) { return colourAt(x, y, true); });
    return hexOf(data);
}

std::string pictureData(const std::string& glyph, int size, std::uint32_t background) {
    const GlyphCanvas picture = paintGlyph(glyph, size);
    const std::string bmp = bitmapOf(size, size, 24, [&](int x, int y) {
        const std::uint32_t v = picture.at(x, y);
        return v == GlyphCanvas::kClear ? background : v;
    });
    // The leading byte counts the seven letters of the class name that follow, ahead of the
    // bitmap's byte count.
    std::string data = "\x07TBitmap";
    put32(data, static_cast<std::uint32_t>(bmp.size()));
    data += bmp;
    return hexOf(data);
}

std::string binaryProperty(const std::string& name, const std::string& hex, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    std::string text = pad + name + " = {";
    // Each 64-digit slice goes on its own line after a line feed: 130 digits give lines of 64, 64
    // and 2, and empty data gives Name = {}.
    for (std::size_t i = 0; i < hex.size(); i += 64) text += "\n" + pad + "  " + hex.substr(i, 64);
    return text + "}";
}

}  // namespace wf
