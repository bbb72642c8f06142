/*
 * Checks the file name helpers: backup names built from a date, and validity by total length and
 * by characters forbidden in the name part. Also checked are the name without folder or extension,
 * and a valid name made by replacing forbidden characters with underscores.
 */
#include "base/file_names.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace wf {
namespace {

using namespace std::chrono;

// The suffix is the date as yymmdd, 121014 here. When that name is taken, a counter digit starting
// at 0 is appended, and a missing file keeps its own name.
TEST(FileNames, BackupNameCountsOnWhenTheDatedNameIsTaken) {
    test::TempDir dir;
    const std::string file = (dir / "x.pas").string();
    const DateSource oct14 = [] { return year_month_day{year(2012), October, day(14)}; };
    EXPECT_EQ(getBackupFileName(file, oct14), file);  // nothing to move aside
    const std::vector<std::string> expected = {file + ".121014", file + ".1210140", file + ".1210141"};
    test::writeBytes(file, "current");
    for (const auto& name : expected) {
        EXPECT_EQ(getBackupFileName(file, oct14), name);
        test::writeBytes(name, "older");
    }
    const DateSource jan2 = [] { return year_month_day{year(2009), January, day(2)}; };
    EXPECT_EQ(getBackupFileName(file, jan2), file + ".090102");
}

// Paths of up to 260 characters pass, counted in characters rather than UTF-8 bytes. Forbidden
// characters count only after the last separator, so the drive colon passes.
TEST(FileNames, ValidityLooksAtLengthAndTheFileNamePart) {
    const std::string folder = "C:\\Projects\\";
    const struct {
        std::string path;
        bool valid;
    } cases[] = {
        {folder + "unit1.pas", true},
        {"/home/me/a.b.pas", true},
        {"C:\\src\\客户.pas", true},
        {folder + std::string(260 - folder.size(), 'a'), true},
        {folder + std::string(261 - folder.size(), 'a'), false},
        {std::string(249, 'x') + "/" + std::string(9, 'y') + "客", true},  // counted in characters
        {folder + "what?.pas", false},
        {folder + "a*b", false},
        {folder + "a:b.pas", false},
        {folder + "a<b", false},
        {folder + "a>b", false},
        {folder + "a|b", false},
        {folder + "say\"hi\"", false},
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidFileName(c.path), c.valid) << c.path;
}

// The extension is the last dot part of the name only: a dot in a folder is ignored, and
// "unit.pas.bak" loses only ".bak".
TEST(FileNames, ValidAndPureNamesKeepFolderAndExtension) {
    const struct {
        std::string path, pure, valid;
    } cases[] = {
        {"C:\\src\\a:b.pas", "a:b", "C:\\src\\a_b.pas"},
        {"src/a*b?.pas", "a*b?", "src/a_b_.pas"},
        {"C:\\s.d\\unit.pas.bak", "unit.pas", "C:\\s.d\\unit.pas.bak"},
        {"dir/a|b.pas.pas", "a|b.pas", "dir/a_b.pas.pas"},
        {"dir.x/Makefile", "Makefile", "dir.x/Makefile"},
        {"a<b>", "a<b>", "a_b_"},
        {"dir/a.p?s", "a", "dir/a.p?s"},  // the extension is kept as given
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extractPureFileName(c.path), c.pure) << c.path;
        EXPECT_EQ(getValidFileName(c.path), c.valid) << c.path;
    }
}

}  // namespace
}  // namespace wf
