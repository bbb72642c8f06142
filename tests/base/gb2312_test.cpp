/*
 * Checks UTF-8 to GB2312 conversion and back, and errors that name the character and its byte
 * offset. It also checks text files written as GB2312 with CRLF and read with any line end.
 */
#include "base/file_io.h"
#include "base/gb2312.h"
#include "tests/support/test_support.h"

namespace wf {

TEST(Gb2312, RoundTripsChineseAndCountsBytes) {
    const std::string text = "我的应用程序 MyApp";
    const std::string gb = utf8ToGb(text);
    // Six Chinese characters take two bytes each, plus six ASCII bytes for " MyApp".
    EXPECT_EQ(gb.size(), 6u * 2 + 6);
    EXPECT_EQ(gbToUtf8(gb), text);
    EXPECT_EQ(gbWidth(text), 18);
}

TEST(Gb2312, UnmappableTextIsAnErrorNamingTheCharacter) {
    try {
        utf8ToGb("ok 😀");
        FAIL() << "expected an error";
    } catch (const EncodingError& e) {
        EXPECT_NE(std::string(e.what()).find("😀"), std::string::npos);
    }
    // Within a run of known characters, the first and a repeated conversion name the same place.
    for (int pass = 0; pass < 2; ++pass) {
        try {
            utf8ToGb("销售\xF0\x9F\x98\x80客户");
            FAIL() << "expected an error";
        } catch (const EncodingError& e) {
            // The offset counts UTF-8 input bytes: the two characters before the emoji take three
            // bytes each.
            EXPECT_NE(std::string(e.what()).find("at byte 6"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(gbToUtf8("\x81"), EncodingError);
    EXPECT_FALSE(isGbEncodable("\xff"));
}

TEST(TextFiles, WritesCrLfGbAtomicallyAndReadsAnyLineEnd) {
    test::TempDir dir;
    writeGbText(dir / "a.txt", "第一行\n second\r\nthird");
    EXPECT_EQ(test::readBytes(dir / "a.txt"), utf8ToGb("第一行\r\n second\r\nthird"));
    test::writeBytes(dir / "b.txt", "x\ry\nz\r\n");
    // A lone CR, a lone LF and CRLF each end a line, and the final CRLF adds no empty line.
    EXPECT_EQ(readTextLines(dir / "b.txt"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_THROW(readFileBytes(dir / "missing"), FileError);
    // Only the target remains: no temporary files are left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace wf
