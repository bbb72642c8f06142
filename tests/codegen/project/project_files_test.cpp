/*
 * Tests how a Delphi project is generated: the .dpr program text that programFileLines builds from
 * a TAppGenerateSetup and a unit list, the unit bookkeeping of TProjectGenerator, and writing the
 * program and its .res file to disk with one backup of an older program. It also covers the .cfg
 * and .dof option files and the icon resource built by iconResFile. Single lines are checked as
 * exact TStrings entries. Whole files are joined with CRLF and converted to GB2312 before they are
 * compared with stored golden text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/gb2312.h"
#include "codegen/project/project_config_files.h"
#include "codegen/project/project_output.h"
#include "codegen/project/res_file.h"
#include "project/app_generate_setup.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Rebuilds file text the way the generator writes it, ending every line, including the last, with
// CRLF.
std::string joined(const TStrings& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

bool has(const TStrings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Covers a plain unit, a unit with a form, a repeated name and a nameless external file, so the
// golden program shows how each kind of entry is written.
const TUnitArray kRunUnits = {
    {"DB_Classes", "", "", "DB_Classes.pas"},
    {"untCustomer_Input", "frmCustomer_Input", "", "untCustomer_Input.pas"},
    {"UCOMMON", "", "", "other\\uCommon.pas"},  // already listed: the first entry stays
    {"", "", "", ".pas"},                      // an external file that is no unit
};

TEST(ProjectFiles, DefaultProjectMatchesItsGoldenProgram) {
    TAppGenerateSetup project;
    project.SetAppName("Demo");
    // The title holds non-ASCII text and a single quote, so the golden file fixes how both come
    // out inside a Pascal string literal after the GB2312 conversion.
    project.SetAppTitle("演示 'Demo'");
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(joined(programFileLines(project, kRunUnits))),
                                    "codegen/project_default.dpr"));
}

TEST(ProjectFiles, ProgramVariantsFollowTheProjectSwitches) {
    // Each case sets four switches and lists lines that must and must not appear; lines match
    // whole, indentation included, so nesting depth is checked too.
    struct Case {
        const char* what;
        bool mutex;
        const char* title;
        bool frames;
        bool login;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Indentation shows the nesting: with the mutex guard, the pool registration sits two columns
    // deeper than without it. In frame-class projects with a guard, that deeper registration line
    // is gone and the login form is created at four columns; without a guard it is created at two.
    const Case cases[] = {
        {"guard with a blank title", true, " ", false, true,
         {"  sAppTitle:string='应用程序标题';", "  if CreateMutex(sAppTitle) then",
          "      if not DB_Classes.RegisterDBPool then", "    DestroyMutex;"},
         {"  AppTitle := StrAlloc(100);"}},
        {"no guard, no title", false, "", false, false,
         {"    if not DB_Classes.RegisterDBPool then", "  Application.CreateForm(TfrmMain, frmMain);"},
         {"var", "  Mutex: hWnd;", "  try", "    with TfrmLogin.Create(nil) do"}},
        {"frame classes with guard", true, "T", true, true,
         {"    with TfrmLogin.Create(nil) do"},
         {"      if not DB_Classes.RegisterDBPool then", "  untSelectDbTypeDlg in 'untSelectDbTypeDlg.pas' {frmSelectDbTypeDlg},"}},
        {"frame classes without guard", false, "T", true, true,
         {"    if not DB_Classes.RegisterDBPool then", "  with TfrmLogin.Create(nil) do"}, {}},
    };
    for (const auto& c : cases) {
        TAppGenerateSetup project;
        project.SetIsMutex(c.mutex);
        project.SetAppTitle(c.title);
        project.SetOnFrameClasses(c.frames);
        project.SetIncludeLoginForm(c.login);
        // An empty unit list, so only the lines the switches produce are under test.
        const TStrings lines = programFileLines(project, {});
        for (const auto& line : c.present) EXPECT_TRUE(has(lines, line)) << c.what << ": " << line;
        for (const auto& line : c.absent) EXPECT_FALSE(has(lines, line)) << c.what << ": " << line;
    }
}

TEST(ProjectFiles, ProgramWithoutGuardOrTitleStartsRightAfterTheResource) {
    TAppGenerateSetup project;
    project.SetIsMutex(false);
    project.SetAppTitle("");
    const TStrings lines = programFileLines(project, {});
    const auto res = std::find(lines.begin(), lines.end(), "{$R *.res}");
    ASSERT_NE(res, lines.end());
    // With neither guard nor title, the resource directive is followed directly by two blank lines
    // and begin, so no declaration block is written between them.
    EXPECT_EQ(TStrings(res + 1, res + 5), (TStrings{"", "", "begin", "  Application.Initialize;"}));
}

TEST(ProjectFiles, UnitEntriesKeepTheFirstOfANameAndEndInPas) {
    TProjectGenerator gen;
    // An upper-case .PAS extension is lowered, and a path with no extension or another one gets
    // .pas, so b becomes b.pas and c.v2 becomes c.pas.
    gen.AddUnit("a", "dir\\a.PAS", "", "");
    gen.AddUnit("b", "b", "TDataModule", "dm");
    // B repeats b in another letter case, so it is dropped and b keeps its own path and form.
    gen.AddUnit("B", "other.pas", "", "");
    gen.AddUnit("c", "c.v2", "", "");
    ASSERT_EQ(gen.UnitCount(), 4);  // Forms, a, b, c
    EXPECT_EQ(gen.Units[1].FilePath, "dir\\a.pas");
    EXPECT_EQ(gen.Units[2].FilePath, "b.pas");
    EXPECT_EQ(gen.Units[3].FilePath, "c.pas");
    // The location holds the quoted path, then in braces the form name and its type joined by a
    // colon.
    EXPECT_EQ(unitEntryLocation(gen.Units[2]), "'b.pas' {dm:TDataModule}");
    // With true the lookup is case-sensitive, so FORMS finds Forms only when the flag is false.
    EXPECT_EQ(gen.IndexOfUnit("FORMS", false), 0);
    EXPECT_EQ(gen.IndexOfUnit("FORMS", true), -1);
    // RemoveUnit matches A against a without regard to case, so the later units move up and b now
    // sits at index 1.
    gen.RemoveUnit("A");
    EXPECT_EQ(gen.IndexOfUnit("b", true), 1);
}

// An existing program is kept as exactly one backup whose name starts with Demo.dpr., while the
// existing resource is overwritten with no backup.
TEST(ProjectFiles, ProgramIsWrittenWithBackupAndResourceIsReplaced) {
    test::TempDir dir;
    TAppGenerateSetup project;
    project.SetAppName("Demo");
    const std::string d = dir.path().string() + "/";
    test::writeBytes(dir / "Demo.dpr", "old program");
    test::writeBytes(dir / "Demo.res", "old resource");
    const OutputStats stats = OutputProjectFile(d, kRunUnits, project);
    EXPECT_EQ(stats.lines, static_cast<int>(programFileLines(project, kRunUnits).size()));
    EXPECT_EQ(test::readBytes(dir / "Demo.res"), applicationResFile());
    const std::string program = test::readBytes(dir / "Demo.dpr");
    // rfind at position 0 checks that the written file starts with the program line.
    EXPECT_EQ(program.rfind("program Demo;\r\n", 0), 0u);
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Demo.dpr.", 0) == 0) {
            ++backups;
            EXPECT_EQ(test::readBytes(entry.path()), "old program");
        }
        EXPECT_EQ(name.rfind("Demo.res.", 0), std::string::npos) << name;
    }
    EXPECT_EQ(backups, 1);
}

// WriteResFile copies the given source when it exists and falls back to applicationResFile when it
// does not; it returns false when the target is an occupied directory.
TEST(ProjectFiles, ResourceFileIsCopiedFromAGivenSourceElseOurIcon) {
    test::TempDir dir;
    TProjectGenerator gen;
    test::writeBytes(dir / "custom.res", "custom");
    EXPECT_TRUE(gen.WriteResFile(dir / "a.res", dir / "custom.res"));
    EXPECT_EQ(test::readBytes(dir / "a.res"), "custom");
    EXPECT_TRUE(gen.WriteResFile(dir / "b.res", dir / "missing.res"));
    EXPECT_EQ(test::readBytes(dir / "b.res"), applicationResFile());
    fs::create_directories(dir / "taken.res" / "inner");  // a directory cannot be replaced
    EXPECT_FALSE(gen.WriteResFile(dir / "taken.res", dir / "custom.res"));
}

// Backslashes in the application name become underscores in the file name, which keeps it inside
// src. In the program identifier the dots become underscores as well, giving six underscores
// before evil.
TEST(ProjectFiles, ProjectNamesCannotLeaveTheSourceDirectory) {
    test::TempDir dir;
    fs::create_directories(dir / "src");
    TAppGenerateSetup project;
    project.SetAppName("..\\..\\evil");
    OutputProjectFile((dir / "src").string(), {}, project);
    EXPECT_TRUE(fs::exists(dir / "src" / ".._.._evil.dpr"));
    EXPECT_EQ(test::readBytes(dir / "src" / ".._.._evil.dpr").rfind("program ______evil;\r\n", 0), 0u);
    EXPECT_FALSE(fs::exists(dir / "evil.dpr"));
}

TEST(ProjectFiles, ConfigFilesNameOutputDirsAndTheDelphiLibraryWhenKnown) {
    // With a Delphi root, the -LE and -LN lines point at its Projects\Bpl folder; with no
    // directories at all, four lines drop out and none starting with -L is left.
    const auto cfg = cfgFileLines(".\\bin", ".\\dcu", "C:\\Delphi7");
    EXPECT_TRUE(has(cfg, "-E\".\\bin\""));
    EXPECT_TRUE(has(cfg, "-N\".\\dcu\""));
    EXPECT_TRUE(has(cfg, "-LE\"C:\\Delphi7\\Projects\\Bpl\""));
    EXPECT_TRUE(has(cfg, "-LN\"C:\\Delphi7\\Projects\\Bpl\""));
    EXPECT_EQ(cfg.back(), "-w-UNSAFE_CAST");
    const auto noRoot = cfgFileLines("", "", "");
    EXPECT_EQ(noRoot.size(), cfg.size() - 4);
    EXPECT_EQ(std::count_if(noRoot.begin(), noRoot.end(),
                            [](const std::string& l) { return l.rfind("-L", 0) == 0; }),
              0);
    // With no unit output directory, the .dof file holds only the OutputDir entry under its
    // section.
    EXPECT_EQ(dofFileLines(".\\bin", ""), (TStrings{"[Directories]", "OutputDir=.\\bin"}));
}

TEST(ProjectFiles, ConfigFilesAreWrittenBesideTheProgramWhenTheProjectAsks) {
    test::TempDir dir;
    TAppGenerateSetup project;
    project.SetAppName("Demo");
    project.SetAppPath(dir.path().string());
    // GetSourceDir(true) gives the source folder under the app path, and the default output
    // directories written there are .\bin and .\dcu.
    const std::string source = project.GetSourceDir(true);
    project.SetGenerateCfgFile(true);
    project.SetGenerateDofFile(true);
    OutputConfigFiles(source, project, "");
    const std::string dof = test::readBytes(dir / "source" / "Demo.dof");
    EXPECT_EQ(dof, "[Directories]\r\nOutputDir=.\\bin\r\nUnitOutputDir=.\\dcu\r\n");
    EXPECT_NE(test::readBytes(dir / "source" / "Demo.cfg").find("-E\".\\bin\"\r\n"), std::string::npos);

    // Each file follows its own switch.
    fs::remove(dir / "source" / "Demo.cfg");
    fs::remove(dir / "source" / "Demo.dof");
    project.SetGenerateCfgFile(false);
    OutputConfigFiles(source, project, "");
    EXPECT_FALSE(fs::exists(dir / "source" / "Demo.cfg"));
    EXPECT_TRUE(fs::exists(dir / "source" / "Demo.dof"));
    project.SetGenerateDofFile(false);
    fs::remove(dir / "source" / "Demo.dof");
    OutputConfigFiles(source, project, "");
    EXPECT_FALSE(fs::exists(dir / "source" / "Demo.dof"));
}

TEST(ResFile, IconResourceHoldsTheImagesAndTheMainIconGroup) {
    // A minimal icon: one 1x1 entry whose image is four bytes.
    std::string ico("\0\0\1\0\1\0" "\1\1\x10\0\1\0\4\0" "\4\0\0\0" "\x16\0\0\0" "IMG!", 26);
    const std::string res = iconResFile(ico);
    // The empty entry that starts every 32-bit resource file.
    EXPECT_EQ(res.substr(0, 32), std::string("\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0" "\0\0\0\0"
                                             "\0\0\0\0\0\0\0\0\0\0\0\0", 32));
    // RT_ICON 1 carrying the image.
    EXPECT_EQ(res.substr(32, 16), std::string("\4\0\0\0\x20\0\0\0\xff\xff\3\0\xff\xff\1\0", 16));
    EXPECT_EQ(res.substr(64, 4), "IMG!");
    // RT_GROUP_ICON named MAINICON listing icon 1.
    const std::string name("M\0A\0I\0N\0I\0C\0O\0N\0\0\0", 18);
    const auto at = res.find(name);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(res.substr(at - 4, 4), std::string("\xff\xff\x0e\0", 4));
    EXPECT_EQ(res.substr(res.size() - 20, 20),
              std::string("\0\0\1\0\1\0" "\1\1\x10\0\1\0\4\0" "\4\0\0\0" "\1\0", 20));
    // Text without an icon header is rejected with ResFileError, and so is a truncated copy of the
    // valid icon.
    EXPECT_THROW(iconResFile("not an icon"), ResFileError);
    EXPECT_THROW(iconResFile(ico.substr(0, 20)), ResFileError);
}

}  // namespace
}  // namespace wf
