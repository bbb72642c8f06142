/*
 * Checks the Windows-style path helpers the project generator relies on: relative paths from a
 * target to a base folder, whether a name is a bare file name, joining and trailing separators,
 * conversion to a native path, and case-blind name comparison.
 */
#include "project/app_generate_setup.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "tests/support/test_support.h"

namespace wf {

TEST(ProjectPaths, MakeRelativePath) {
    struct Case {
        const char* target;
        const char* base;
        const char* expected;
    };
    // Each case gives target, base and expected result: a different drive returns the target
    // unchanged, drive letters match in any case, a trailing backslash on the base changes
    // nothing, '/' in the target counts as '\', and a target inside the base gets a '.\' prefix.
    const Case cases[] = {
        {R"(D:\proj\lib\a.pas)", R"(D:\proj\MyApp\source)", R"(..\..\lib\a.pas)"},
        {R"(D:\proj\MyApp\source\x.pas)", R"(D:\proj\MyApp\source)", R"(.\x.pas)"},
        {R"(D:\proj\MyApp\source\x.pas)", R"(D:\proj\MyApp\source\)", R"(.\x.pas)"},
        {R"(C:\x\a.pas)", R"(D:\y)", R"(C:\x\a.pas)"},
        {R"(C:\x\a.pas)", R"(c:\x)", R"(.\a.pas)"},
        // Only the drive is shared: the root counts as "D:" alone.
        {R"(D:\a.pas)", R"(D:\proj\src)", R"(..\..\a.pas)"},
        // Components compare whole: "proj" is not a prefix match of "projects".
        {R"(D:\projects\a.pas)", R"(D:\proj)", R"(..\projects\a.pas)"},
        {R"(D:\PROJ\Sub\a.pas)", R"(d:\proj\other)", R"(..\Sub\a.pas)"},
        {R"(D:/proj/lib/a.pas)", R"(D:\proj\app)", R"(..\lib\a.pas)"},
        {R"(D:\proj\MyApp\source\bin)", R"(D:\proj\MyApp\source)", R"(.\bin)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAppGenerateSetup::MakeRelativePath(c.target, c.base), c.expected) << c.target << " vs " << c.base;
}

TEST(ProjectPaths, PlainFileNames) {
    for (const char* plain : {"untMain.pas", "a", "工程.dfm", ".."})
        EXPECT_TRUE(TAppGenerateSetup::IsPlainFileName(plain)) << plain;
    // Empty text, any separator, a drive colon or a leading backslash makes a name not plain,
    // while '..' still counts as plain.
    for (const char* notPlain : {"", R"(src\a.pas)", "src/a.pas", "c:a.pas", R"(\a.pas)"})
        EXPECT_FALSE(TAppGenerateSetup::IsPlainFileName(notPlain)) << notPlain;
}

TEST(ProjectPaths, JoinAndSeparators) {
    EXPECT_EQ(winpath::join(R"(D:\apps\)", "x"), R"(D:\apps\x)");
    EXPECT_EQ(winpath::join("/home/u/apps/", "x"), "/home/u/apps/x");
    EXPECT_EQ(winpath::join(R"(D:\apps)", "x"), R"(D:\apps\x)");
    EXPECT_EQ(winpath::withTrailingBackslash("/tmp/a/"), "/tmp/a/");
    // A path typed here keeps its own separator, so its full name has no backslash in it.
    EXPECT_EQ(winpath::withTrailingSeparator("/tmp/a"), "/tmp/a/");
    EXPECT_EQ(winpath::withTrailingSeparator(R"(D:\apps)"), R"(D:\apps\)");
    // The separator added follows the path: '/tmp/a' gets '/', but '/tmp/a\b' gets '\', and empty
    // input stays empty.
    EXPECT_EQ(winpath::withTrailingSeparator(R"(/tmp/a\b)"), R"(/tmp/a\b\)");
    EXPECT_EQ(winpath::withTrailingSeparator(""), "");
    // A fresh project's full name is its app path joined with its name, MyApp0 here, using the '/'
    // the path already has.
    TAppGenerateSetup project;
    project.SetAppPath("/tmp/apps");
    EXPECT_EQ(project.FullAppName(), "/tmp/apps/MyApp0");
    EXPECT_EQ(winpath::toNativePath(R"(/tmp/a\source\bin\)"), std::filesystem::path("/tmp/a/source/bin/"));
    EXPECT_TRUE(sameText("MyApp", "myAPP"));
    EXPECT_FALSE(sameText("工程", "工程1"));
}

}  // namespace wf
