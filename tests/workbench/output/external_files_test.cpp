/*
 * Tests addExternalFiles, which takes the project's external file list and either copies the files
 * into the project's source folder (etCopy) or refers to them where they are (etUse), appending
 * unit entries to a TUnitArray. The fixture places a Pascal unit, its form file, a standalone form
 * file and a bitmap in a lib folder beside the app folder. Listed files that do not exist are
 * returned in the result's missing list. The form name of a unit comes from the form file that
 * sits beside it.
 */
#include "workbench/output/external_files.h"

#include <gtest/gtest.h>

#include "project/app_generate_setup.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class ExternalFiles : public ::testing::Test {
protected:
    // The app path ends in a slash, and GetSourceDir(true) yields the app's source folder, which
    // the tests check as dir/app/source. Auto-rename is on, so any file replaced there could get a
    // backup.
    void SetUp() override {
        project.SetAppName("App");
        project.SetAppPath((dir / "app").string() + "/");
        project.SetAutoRenameOldFile(true);
        source = project.GetSourceDir(true);
        test::writeBytes(dir / "lib" / "util.pas", "unit util;");
        // The form file begins with leading blanks and the keyword inherited, and the unit's form
        // name is still expected to come out as frmUtil.
        test::writeBytes(dir / "lib" / "util.dfm", "  inherited frmUtil: TfrmUtil\r\nend\r\n");
        test::writeBytes(dir / "lib" / "About.dfm", "object frmAbout: TfrmAbout\r\nend\r\n");
        test::writeBytes(dir / "lib" / "logo.bmp", "BM");
    }
    // Full path of a file in the lib folder, in the form the project's list stores it.
    std::string lib(const std::string& name) const { return (dir / "lib" / name).string(); }

    test::TempDir dir;
    TAppGenerateSetup project;
    std::string source;
};

// A copied unit gets a path relative to the source folder. The standalone form file and the bitmap
// are copied but add no unit of their own, and the absent gone.pas is reported as missing.
TEST_F(ExternalFiles, CopiedFilesAddTheirUnitsWithFormsReadFromTheFormFile) {
    project.SetExternalType(TExternalType::etCopy);
    project.SetExternalFileList({lib("util.pas"), "  ", lib("About.dfm"), lib("logo.bmp"), lib("gone.pas")});
    TUnitArray units;
    const ExternalFilesResult result = addExternalFiles(project, source, units);
    EXPECT_EQ(result.missing, std::vector<std::string>{lib("gone.pas")});
    EXPECT_EQ(missingExternalFileText("x.pas"), "引用外部文件.文件 x.pas 不存在.");
    ASSERT_EQ(units.size(), 2u);  // the form file adds none
    EXPECT_EQ(units[0].UnitName, "util");
    EXPECT_EQ(units[0].FormName, "frmUtil");
    EXPECT_EQ(units[0].FilePath, "util.pas");
    EXPECT_EQ(units[1].UnitName, "");
    EXPECT_EQ(units[1].FilePath, ".pas");
    for (const char* name : {"util.pas", "About.dfm", "logo.bmp"})
        EXPECT_TRUE(fs::exists(dir / "app" / "source" / name)) << name;
}

// A listed file that already lives in the source folder is neither rewritten nor backed up, even
// with auto-rename on, so the folder still holds exactly one file.
TEST_F(ExternalFiles, AFileListedFromTheSourceDirectoryIsLeftInPlace) {
    test::writeBytes(dir / "app" / "source" / "mine.pas", "unit mine;");
    project.SetExternalType(TExternalType::etCopy);
    project.SetExternalFileList({(dir / "app" / "source" / "mine.pas").string()});
    TUnitArray units;
    addExternalFiles(project, source, units);
    EXPECT_EQ(test::readBytes(dir / "app" / "source" / "mine.pas"), "unit mine;");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "app" / "source")) ++files;
    EXPECT_EQ(files, 1);  // no backup either
}

// In use mode nothing is copied. With relative paths the unit path goes from the source folder up
// two levels to lib, using backslashes; otherwise it is the path exactly as listed.
TEST_F(ExternalFiles, UsedFilesStayWhereTheyAreWithRelativeOrFullPaths) {
    project.SetExternalType(TExternalType::etUse);
    project.SetExternalFileList({lib("util.pas"), lib("About.dfm")});
    TUnitArray units;
    project.SetExternalFileUseRelativePath(true);
    addExternalFiles(project, source, units);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].FilePath, "..\\..\\lib\\util.pas");
    EXPECT_EQ(units[0].FormName, "frmUtil");
    project.SetExternalFileUseRelativePath(false);
    // addExternalFiles appends to the array, so it is emptied before the second call.
    units.clear();
    addExternalFiles(project, source, units);
    EXPECT_EQ(units[0].FilePath, lib("util.pas"));
    EXPECT_FALSE(fs::exists(dir / "app" / "source" / "util.pas"));
}

}  // namespace
}  // namespace wf
