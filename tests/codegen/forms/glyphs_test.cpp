// Our image lists and pictures: the stream an image list's Bitmap property holds, read back field by
// field and pixel by pixel, a TImage picture, and the browse base form carrying the same glyphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "codegen/forms/glyph_canvas.h"
#include "codegen/forms/glyphs.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

std::string bytesOf(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
std::uint32_t u16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
std::uint32_t u32(const std::string& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// A Windows bitmap file at the given offset: its size in bytes, dimensions, bits and pixel reader.
struct Bitmap {
    const std::string& bytes;
    std::size_t at;
    std::uint32_t fileSize() const { return u32(bytes, at + 2); }
    int width() const { return static_cast<int>(u32(bytes, at + 18)); }
    int height() const { return static_cast<int>(u32(bytes, at + 22)); }
    int bits() const { return static_cast<int>(u16(bytes, at + 28)); }
    std::uint32_t pixel(int x, int y) const {  // rows are stored bottom-up
        const std::size_t row = at + u32(bytes, at + 10) + static_cast<std::size_t>(((width() * bits() + 31) / 32) * 4 * (height() - 1 - y));
        if (bits() == 1) return (static_cast<unsigned char>(bytes[row + static_cast<std::size_t>(x / 8)]) >> (7 - x % 8)) & 1;
        const std::size_t p = row + static_cast<std::size_t>(x * 3);
        return static_cast<unsigned char>(bytes[p]) | static_cast<unsigned char>(bytes[p + 1]) << 8 |
               static_cast<unsigned char>(bytes[p + 2]) << 16;
    }
};

TEST(Glyphs, AnImageListHoldsMaskedImagesFourToARow) {
    const std::string data = bytesOf(imageListData({"add", "", "delete", "copy", "excel"}, 20));
    ASSERT_EQ(data.substr(0, 2), "IL");
    EXPECT_EQ(u16(data, 2), 0x0101u);
    EXPECT_EQ(u16(data, 4), 5u);                       // images
    EXPECT_EQ(u16(data, 10), 20u);                     // width
    EXPECT_EQ(u16(data, 12), 20u);                     // height
    EXPECT_EQ(u16(data, 18) & 0x0001, 0x0001u);       // masked
    const Bitmap colour{data, 28};
    ASSERT_EQ(data.substr(28, 2), "BM");
    EXPECT_EQ(colour.width(), 80);
    EXPECT_EQ(colour.height(), 40);
    EXPECT_EQ(colour.bits(), 24);
    const Bitmap mask{data, 28 + colour.fileSize()};
    ASSERT_EQ(data.substr(mask.at, 2), "BM");
    EXPECT_EQ(mask.bits(), 1);
    EXPECT_EQ(mask.at + mask.fileSize(), data.size());

    const GlyphCanvas add = paintGlyph("add", 20);
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{0, 0}, std::pair{19, 19}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const bool clear = add.at(x, y) == GlyphCanvas::kClear;
        EXPECT_EQ(mask.pixel(x, y), clear ? 1u : 0u);
        EXPECT_EQ(colour.pixel(x, y), clear ? 0u : add.at(x, y));
    }
    EXPECT_FALSE(add.at(10, 10) == GlyphCanvas::kClear);
    // The empty slot and the places after the last image are clear throughout.
    for (const auto& [x, y] : {std::pair{30, 10}, std::pair{70, 30}}) EXPECT_EQ(mask.pixel(x, y), 1u);
    // The fifth image starts the second row.
    const GlyphCanvas excel = paintGlyph("excel", 20);
    EXPECT_EQ(colour.pixel(0 + 1, 20 + 1), excel.at(1, 1) == GlyphCanvas::kClear ? 0u : excel.at(1, 1));
}

TEST(Glyphs, APictureIsABitmapNamedByItsClass) {
    const std::string data = bytesOf(pictureData("logo", 48, 0xFFFFFF));
    ASSERT_EQ(data.substr(0, 8), "\x07TBitmap");
    EXPECT_EQ(u32(data, 8), data.size() - 12);
    const Bitmap picture{data, 12};
    EXPECT_EQ(picture.width(), 48);
    EXPECT_EQ(picture.bits(), 24);
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFFFFu);  // clear takes the background
}

// The browse base form is our own text, not generated: its image list must carry the glyphs of its
// actions (print 0, page setup 1, add 2, edit 3, delete 4, close 5, query 6, Excel 7, copy 8).
// WF_BLESS=1 writes them into it.
TEST(Glyphs, TheBrowseBaseFormCarriesItsGlyphs) {
    const auto file = test::sourceDir() / "appsupport/untBrowseInputBase.dfm";
    std::string text = test::readBytes(file);
    const std::string head = "  object il1: TImageList\n    Left = 120\n    Top = 176\n";
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text.find("  end\n", at + head.size());
    const std::string bitmap =
        binaryProperty("Bitmap",
                       imageListData({"print", "pagesetup", "add", "edit", "delete", "close", "query", "excel", "copy"}, 16),
                       4) +
        "\n";
    const std::string current = text.substr(at + head.size(), end - at - head.size());
    if (current != bitmap && std::getenv("WF_BLESS")) {
        text.replace(at + head.size(), end - at - head.size(), bitmap);
        test::writeBytes(file, text);
        return;
    }
    EXPECT_EQ(current, bitmap) << "run with WF_BLESS=1 to write the glyphs into " << file;
}

}  // namespace
}  // namespace wf
