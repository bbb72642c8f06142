/*
 * Checks IniFile, which edits a GB2312 profile in place. Sections and keys match without case, and
 * comments, unknown lines and spellings are kept. Typed reads follow the profile number rules, and
 * writes can be batched between beginUpdate and endUpdate. Writes that would break the file are
 * refused, and an undecodable file is kept aside on the next write.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using test::TempDir;

TEST(IniFile, KeepsUnknownLinesAndWritesChangesInPlace) {
    TempDir dir;
    const auto file = dir / "wrenforge.ini";
    // The [Tail] lines end in LF alone; the rewrite gives every line CRLF.
    test::writeBytes(file, utf8ToGb("; settings\r\n[Favorite]\r\nAutoOpenLast=0\r\nOther = kept \r\n\r\n"
                                     "[界面]\r\n标题=旧\r\n[Tail]\nx=1\n"));
    IniFile ini(file);
    ini.writeBool("FAVORITE", "autoopenlast", true);   // existing key: value replaced, spelling kept
    // A new key goes after the last line of its section, ahead of the blank line that ends it; a
    // new section is appended after a blank line.
    ini.writeInteger("favorite", "MainFormLeft", -5);  // new key: end of its section, before the blank
    ini.writeString("界面", "标题", "新");
    ini.writeString("New", "Key", "v");                // new section at the end
    EXPECT_EQ(test::readBytes(file),
              utf8ToGb("; settings\r\n[Favorite]\r\nAutoOpenLast=1\r\nOther = kept \r\nMainFormLeft=-5\r\n\r\n"
                       "[界面]\r\n标题=新\r\n[Tail]\r\nx=1\r\n\r\n[New]\r\nKey=v\r\n"));
    IniFile again(file);
    EXPECT_EQ(again.readString("界面", "标题", ""), "新");
    // The blanks around "kept" are trimmed on reading.
    EXPECT_EQ(again.readString("FAVORITE", "OTHER", ""), "kept");
}

TEST(IniFile, TypedReadsFollowTheProfileRules) {
    struct Case {
        const char* stored;
        int asInt;
        bool asBool;
        const char* asString;
    };
    // Decimal, 0x and $ hexadecimal are read. $FFFFFFFF wraps to -1 in 32 bits, while 4294967296
    // does not fit and gives the default. Bool reads use the integer rule: nonzero is true, and
    // anything unparsable gives the default. Surrounding quotes are stripped and the blanks inside
    // them kept.
    const Case cases[] = {
        {"12", 12, true, "12"},          {"0", 0, false, "0"},
        {"-3", -3, true, "-3"},          {"0x1F", 31, true, "0x1F"},
        {"$FFFFFFFF", -1, true, "$FFFFFFFF"}, {"true", 99, true, "true"},  // bool reads integers only
        {"abc", 99, true, "abc"},        {"", 99, true, ""},
        {"4294967296", 99, true, "4294967296"}, {"\" quoted \"", 99, true, " quoted "},
    };
    TempDir dir;
    IniFile ini(dir / "t.ini");
    for (const auto& c : cases) {
        ini.writeString("S", "K", c.stored);
        EXPECT_EQ(ini.readInteger("s", "k", 99), c.asInt) << c.stored;
        EXPECT_EQ(ini.readBool("s", "k", true), c.asBool) << c.stored;
        EXPECT_EQ(ini.readString("s", "k", "dflt"), c.asString) << c.stored;
    }
    EXPECT_EQ(ini.readString("S", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(ini.readBool("Missing", "K", false));
}

TEST(IniFile, ListsErasesAndDeletes) {
    TempDir dir;
    const auto file = dir / "t.ini";
    // [a] repeats [A] in another case: listings, key lookups and deletions see only the first one,
    // so k3 stays.
    test::writeBytes(file, "[A]\r\nk1=1\r\n;note\r\nK2=2\r\n[Empty]\r\n[B]\r\nk=3\r\n[a]\r\nk3=dup\r\n");
    IniFile ini(file);
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "Empty", "B"}));
    EXPECT_EQ(ini.keys("a"), (std::vector<std::string>{"k1", "K2"}));
    EXPECT_TRUE(ini.sectionExists("b"));
    EXPECT_FALSE(ini.sectionExists("Empty"));  // a section without keys counts as missing
    EXPECT_TRUE(ini.valueExists("A", "k2"));
    EXPECT_FALSE(ini.valueExists("A", "note"));

    ini.deleteKey("a", "K1");
    ini.eraseSection("B");
    // Deleting a missing key changes nothing.
    ini.deleteKey("A", "absent");
    EXPECT_EQ(test::readBytes(file), "[A]\r\n;note\r\nK2=2\r\n[Empty]\r\n[a]\r\nk3=dup\r\n");
}

TEST(IniFile, UpdateBracketWritesOnce) {
    TempDir dir;
    const auto file = dir / "t.ini";
    IniFile ini(file);
    ini.beginUpdate();
    ini.writeInteger("S", "A", 1);
    ini.writeInteger("S", "B", 2);
    // The file is not even created until endUpdate writes both keys at once.
    EXPECT_FALSE(std::filesystem::exists(file));
    ini.endUpdate();
    EXPECT_EQ(test::readBytes(file), "[S]\r\nA=1\r\nB=2\r\n");
}

TEST(IniFile, RefusesWritesThatWouldBreakTheFile) {
    TempDir dir;
    const auto file = dir / "t.ini";
    IniFile ini(file);
    ini.writeString("S", "K", "safe");
    EXPECT_THROW(ini.writeString("S", "K", "two\r\nlines"), std::invalid_argument);
    EXPECT_THROW(ini.writeString("S", "a=b", "v"), std::invalid_argument);
    EXPECT_THROW(ini.writeString("", "K", "v"), std::invalid_argument);
    EXPECT_THROW(ini.writeString("S", "K", "\xF0\x9F\x98\x80"), EncodingError);
    // Each refused write left both the file and the value in memory unchanged.
    EXPECT_EQ(test::readBytes(file), "[S]\r\nK=safe\r\n");
    EXPECT_EQ(ini.readString("S", "K", ""), "safe");
}

TEST(IniFile, UndecodableFileIsKeptAsideNotOverwritten) {
    TempDir dir;
    const auto file = dir / "wrenforge.ini";
    const std::string bad = "[S]\r\nK=\x81\r\n";  // a lone lead byte is not GB2312
    test::writeBytes(file, bad);
    IniFile ini(file);
    // The load failure is reported through loadProblem rather than thrown, and reads fall back to
    // their defaults.
    EXPECT_NE(ini.loadProblem().find("wrenforge.ini could not be read"), std::string::npos) << ini.loadProblem();
    EXPECT_EQ(ini.readString("S", "K", "dflt"), "dflt");
    ini.writeString("S", "K", "new");
    // The first write keeps the undecodable bytes in a .corrupt file before writing the new
    // content.
    EXPECT_EQ(test::readBytes(dir / "wrenforge.ini.corrupt"), bad);
    EXPECT_EQ(test::readBytes(file), "[S]\r\nK=new\r\n");
}

}  // namespace
}  // namespace wf
