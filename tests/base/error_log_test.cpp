/*
 * Checks ErrorLog, which caches time-stamped entries and writes them to a CRLF file when the cache
 * fills or the log is destroyed. It skips text already present unless saveSame is set, never
 * throws on a failed write, and writes characters outside GB2312 as numeric references. The layout
 * of assertion messages is checked as well.
 */
#include "base/error_log.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace wf {
namespace {

// A fixed clock makes every stamp predictable.
LogTime fixedTime() { return LogTime{2026, 3, 4, 5, 6, 7}; }

// The second identical exception entry is dropped. The first "old failure" is dropped too, because
// a line read from the file already contains it; with saveSame on, it is written.
TEST(ErrorLog, DistinctEntriesOnceUnlessSaveSame) {
    test::TempDir dir;
    test::writeBytes(dir / "ErrInfo.txt", "2020-01-01 00:00:00 old failure in module\r\n");
    {
        ErrorLog log(dir / "ErrInfo.txt", fixedTime);
        log.addError("old failure");  // contained in a line read from the file
        log.addError(exceptionEntry("frmMain->btnSave", "EConvertError", "bad number"));
        log.addError(exceptionEntry("frmMain->btnSave", "EConvertError", "bad number"));
        log.setSaveSame(true);
        log.addError("old failure");
    }
    EXPECT_EQ(test::readBytes(dir / "ErrInfo.txt"),
              "2020-01-01 00:00:00 old failure in module\r\n"
              "2026-03-04 05:06:07 frmMain->btnSave EConvertError:bad number\r\n"
              "2026-03-04 05:06:07 old failure\r\n");
}

TEST(ErrorLog, WritesWhenCacheFillsAndWhenDestroyed) {
    test::TempDir dir;
    auto file = dir / "ErrInfo.txt";
    {
        ErrorLog log(file, fixedTime);
        // With a cache of three, the third entry triggers the write; after raising the cache to
        // ten, "four" waits in memory until destruction.
        log.setMaxCache(3);
        log.addError("one");
        log.addError("two");
        EXPECT_FALSE(std::filesystem::exists(file));
        log.addError("three");
        EXPECT_TRUE(std::filesystem::exists(file));
        log.setMaxCache(10);
        log.addError("four");
        EXPECT_EQ(test::readBytes(file).find("four"), std::string::npos);
    }
    EXPECT_NE(test::readBytes(file).find("four\r\n"), std::string::npos);
}

TEST(ErrorLog, UnwritableFileAndForeignCharactersNeverThrow) {
    test::TempDir dir;
    test::writeBytes(dir / "plain", "x");
    {
        ErrorLog log(dir / "plain" / "ErrInfo.txt", fixedTime);
        EXPECT_NO_THROW(log.addError("lost"));
        // The folder is a plain file, so the write fails, yet the entry stays in memory.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    ErrorLog log(dir / "ErrInfo.txt", fixedTime);
    log.addError("emoji \xF0\x9F\x98\x80 here");
    EXPECT_EQ(log.lines().back(), "2026-03-04 05:06:07 emoji &#x1F600; here");
    EXPECT_TRUE(std::filesystem::exists(dir / "ErrInfo.txt"));
}

TEST(ErrorLog, AssertionEntryAndShownText) {
    const std::string pad(11, ' ');
    // The address is printed in hex, zero-padded to the pointer width: 16 digits on 64-bit builds,
    // 8 otherwise.
    const std::string addr = sizeof(void*) == 8 ? "0000000000001234" : "00001234";
    EXPECT_EQ(assertionEntry("limit", "unit1.pas", 42, 0x1234),
              "\r\n" + pad + "错误信息: limit. \r\n" + pad + "异常地址: " + addr + ". \r\n" + pad +
                  "文件名称: unit1.pas. \r\n" + pad + "行    号: 42. ");
    EXPECT_EQ(assertionText("limit", "unit1.pas", 42, 0x1234),
              "错误信息: limit. \r\n异常地址: " + addr +
                  ". \r\n文件名称: unit1.pas. \r\n行号: 42. ");
}

}  // namespace
}  // namespace wf
