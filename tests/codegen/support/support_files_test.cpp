/*
 * Tests the list of support files shipped with a generated project and the extraction that writes
 * them into a folder. GetSupportFiles and supportDialogGroups decide which names belong to each
 * group. extractSupportFiles then looks each name up in a SupportFileStore and writes its content,
 * asking an OverwritePrompt before it replaces an existing file. It reports the files written, the
 * backups made, the names the store lacks, and whether the run was cancelled. Here the store is a
 * small map, and ScriptedPrompt plays back fixed answers while recording every question it is
 * asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

#include "base/file_names.h"
#include "codegen/support/support_catalogue.h"
#include "codegen/support/support_extraction.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using Answer = OverwritePrompt::Answer;

// A store of a few support files, so the rules are tested apart from what the build carries.
SupportFileStore smallStore() {
    // Keys are the upper-cased extension and base name joined by a space, so lookups ignore the
    // case of both; A_ entries are alpha-skin variants.
    static const std::map<std::string, std::string> files = {
        {"PAS UNTAPPBASE", "plain unit"}, {"PAS A_UNTAPPBASE", "alpha unit"},
        {"DFM UNTAPPBASE", "plain form"}, {"PAS UCOMMON", "common"},
        {"PAS MD5", "md5"},               {"PAS A_UCOMMON", "never used: not skin-dependent"}};
    // The returned view points into the static map, so it stays valid after each call returns.
    return [](std::string_view type, std::string_view name) -> std::optional<std::string_view> {
        const auto it = files.find(upperAscii(type) + " " + upperAscii(name));
        if (it == files.end()) return std::nullopt;
        return std::string_view(it->second);
    };
}

class ScriptedPrompt : public OverwritePrompt {
public:
    explicit ScriptedPrompt(std::deque<Answer> answers) : answers_(std::move(answers)) {}
    // Returns the queued answers in order; an unexpected question fails the test and is answered
    // Cancel, so extraction stops instead of running on.
    Answer ask(const std::string& message) override {
        questions.push_back(message);
        if (answers_.empty()) ADD_FAILURE() << "unexpected question: " << message;
        const Answer a = answers_.empty() ? Answer::Cancel : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        return a;
    }
    std::vector<std::string> questions;

private:
    std::deque<Answer> answers_;
};

bool listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A frame-class project adds uDBObject.pas and its base unit and leaves out DictMan.res; with no
// project, the runtime list, DictMan.res included, is used.
TEST(SupportCatalogue, FrameClassProjectsAddTheFrameUnitOverTheRuntime) {
    TAppGenerateSetup frames;
    frames.SetOnFrameClasses(true);
    std::vector<std::string> withFrames, withoutProject;
    GetSupportFiles(withFrames, sgAll, &frames);
    GetSupportFiles(withoutProject, sgAll, nullptr);
    EXPECT_TRUE(listed(withFrames, "uDBObject.pas"));
    EXPECT_TRUE(listed(withFrames, "uDataPersistent.pas"));  // the frame unit's base
    EXPECT_FALSE(listed(withFrames, "DictMan.res"));
    EXPECT_FALSE(listed(withoutProject, "uDBObject.pas"));
    EXPECT_TRUE(listed(withoutProject, "DictMan.res"));
    // Groups come in the order source, compiled units, archives, upgrade programs.
    EXPECT_EQ(withoutProject.front(), "untAppBase.pas");
    EXPECT_EQ(withoutProject.back(), "update2.exe");
}

TEST(SupportCatalogue, DialogListsFourGroupsWithTheArchivesUnchecked) {
    const auto groups = supportDialogGroups(nullptr);
    ASSERT_EQ(groups.size(), 4u);
    std::vector<std::string> captions;
    // Each caption gets + or - from its checked flag; only the archive group starts unchecked, so
    // defaultSupportFiles lists update.exe but not VclSkin.rar.
    for (const auto& g : groups) captions.push_back(g.caption + (g.checked ? "+" : "-"));
    EXPECT_EQ(captions, (std::vector<std::string>{"源文件+", "DCU文件+", "升级支持文件+", "控件压缩包-"}));
    const auto files = defaultSupportFiles(nullptr);
    EXPECT_TRUE(listed(files, "update.exe"));
    EXPECT_FALSE(listed(files, "VclSkin.rar"));
}

TEST(SupportCatalogue, OurCompiledUnitsAreCarriedAsSources) {
    // If the persistence source is not where the test looks, these assertions stop the test at
    // once instead of letting it check a listing built without those units.
    ASSERT_TRUE(fs::exists(test::sourceDir() / "persistence" / "uEncoders.pas"));
    std::vector<std::string> units;
    GetSupportFiles(units, sgCompiledUnits, nullptr);
    // A compiled unit whose source is among ours is listed as its .pas instead of its .dcu.
    EXPECT_TRUE(listed(units, "uEncoders.pas"));
    EXPECT_FALSE(listed(units, "uEncoders.dcu"));
    EXPECT_TRUE(listed(units, "p_StrGrd.pas"));  // the string-grid report, with its rows unit
    EXPECT_TRUE(listed(units, "uStrGridReport.pas"));
    EXPECT_TRUE(listed(units, "QuickRpt.dcu"));  // a third-party unit stays listed as it was
    // A unit of ours that no entry names is carried too, under its own spelling.
    ASSERT_TRUE(fs::exists(test::sourceDir() / "persistence" / "uCipherSettings.pas"));
    EXPECT_TRUE(listed(units, "uCipherSettings.pas"));
}

// With alphaSkin, untAppBase.pas takes its A_ variant and the .dfm falls back to the plain entry.
// uCommon.pas gets the plain content even though an A_UCOMMON entry exists, so the variant lookup
// applies only to some names.
TEST(SupportExtraction, AlphaSkinWritesTheVariantsUnderThePlainNames) {
    test::TempDir dir;
    SupportExtractOptions options;
    options.alphaSkin = true;
    options.store = smallStore();
    const auto result = extractSupportFiles({"untAppBase.pas", "untAppBase.dfm", "uCommon.pas"},
                                            dir.path().string(), options, nullptr);
    EXPECT_EQ(result.written.size(), 3u);
    EXPECT_EQ(test::readBytes(dir / "untAppBase.pas"), "alpha unit");
    EXPECT_EQ(test::readBytes(dir / "untAppBase.dfm"), "plain form");  // no variant: plain one
    EXPECT_EQ(test::readBytes(dir / "uCommon.pas"), "common");
}

TEST(SupportExtraction, ScriptedAnswersDecideWhichExistingFilesAreReplaced) {
    struct Case {
        const char* what;
        std::deque<Answer> answers;
        std::vector<bool> replaced;  // per existing file
        bool cancelled;
    };
    // Each existing file gets one question until an answer for all is given, and YesToAll and
    // NoToAll then apply to the rest. Cancel stops the run. For example, with Yes then Cancel,
    // untAppBase.pas is replaced, uCommon.pas is asked about and kept, and MD5.pas is never asked
    // about.
    const Case cases[] = {
        {"yes to all", {Answer::YesToAll}, {true, true, true}, false},
        {"no to all", {Answer::NoToAll}, {false, false, false}, false},
        {"no, yes, no", {Answer::No, Answer::Yes, Answer::No}, {false, true, false}, false},
        {"yes then cancel", {Answer::Yes, Answer::Cancel}, {true, false, false}, true},
    };
    const std::vector<std::string> files = {"untAppBase.pas", "uCommon.pas", "MD5.pas"};
    for (const auto& c : cases) {
        test::TempDir dir;
        for (const auto& f : files) test::writeBytes(dir / f, "mine");
        ScriptedPrompt prompt(c.answers);
        SupportExtractOptions options;
        options.store = smallStore();
        const auto result = extractSupportFiles(files, dir.path().string(), options, &prompt);
        EXPECT_EQ(result.cancelled, c.cancelled) << c.what;
        // Equal counts show that an answer for all ends further questions.
        EXPECT_EQ(prompt.questions.size(), c.answers.size()) << c.what;
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(test::readBytes(dir / files[i]) != "mine", c.replaced[i]) << c.what << " " << files[i];
    }
}

// The question names the full target path, and after Cancel on the first file, uCommon.pas, which
// did not exist yet, is not written either.
TEST(SupportExtraction, QuestionNamesTheTargetAndCancelStopsAtOnce) {
    test::TempDir dir;
    test::writeBytes(dir / "MD5.pas", "mine");
    ScriptedPrompt prompt({Answer::Cancel});
    SupportExtractOptions options;
    options.store = smallStore();
    const auto result =
        extractSupportFiles({"MD5.pas", "uCommon.pas"}, dir.path().string(), options, &prompt);
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions[0],
              "正在提取支持文件.文件 " + (dir / "MD5.pas").string() + " 已经存在,是否覆盖?");
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(fs::exists(dir / "uCommon.pas"));
}

// With overwriteExisting and a project, files are replaced without asking: the prompt holds no
// answers and would fail the test if asked. autoRenameOldFile decides whether the old content is
// kept, and its path comes back in result.backups.
TEST(SupportExtraction, OverwriteCheckedReplacesFilesAndBacksThemUpWhenAsked) {
    for (const bool autoRename : {false, true}) {
        test::TempDir dir;
        test::writeBytes(dir / "uCommon.pas", "mine");
        ScriptedPrompt prompt({});
        SupportExtractOptions options;
        options.overwriteExisting = true;
        options.hasProject = true;
        options.autoRenameOldFile = autoRename;
        options.store = smallStore();
        const auto result = extractSupportFiles({"uCommon.pas"}, dir.path().string(), options, &prompt);
        EXPECT_EQ(test::readBytes(dir / "uCommon.pas"), "common");
        ASSERT_EQ(result.backups.size(), autoRename ? 1u : 0u);
        if (autoRename) {
            EXPECT_EQ(test::readBytes(result.backups[0]), "mine");
        }
    }
}

TEST(SupportExtraction, RepeatedExtractionKeepsEveryEarlierCopyUnderDatedNames) {
    test::TempDir dir;
    SupportExtractOptions options;
    options.hasProject = true;
    options.autoRenameOldFile = true;
    options.store = smallStore();
    // The user edits the file between the runs; an untouched file would be left alone.
    for (int run = 0; run < 3; ++run) {
        if (run > 0) test::writeBytes(dir / "MD5.pas", "edit " + std::to_string(run));
        extractSupportFiles({"MD5.pas"}, dir.path().string(), options, nullptr);
    }
    // getBackupFileName yields the next free dated name, so after two backups it ends in 1;
    // dropping that digit gives the first backup's name, and adding 0 gives the second's.
    const std::string dated = getBackupFileName((dir / "MD5.pas").string());  // name.yymmdd1 now
    const std::string first = dated.substr(0, dated.size() - 1);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(first + "0"));
    EXPECT_FALSE(fs::exists(dated));
}

// Names the store cannot supply are skipped with one message each, even with overwriteExisting, so
// the user's update.exe is kept and MD5.pas is still written.
TEST(SupportExtraction, FilesNotCarriedAreReportedOneLineEachAndLeaveCopiesAlone) {
    test::TempDir dir;
    test::writeBytes(dir / "update.exe", "user's program");
    SupportExtractOptions options;
    options.overwriteExisting = true;
    options.store = smallStore();
    const auto result = extractSupportFiles({"update.exe", "QuickRpt.dcu", "MD5.pas"},
                                            dir.path().string(), options, nullptr);
    EXPECT_EQ(result.notBundled, (std::vector<std::string>{"update.exe", "QuickRpt.dcu"}));
    EXPECT_EQ(result.messages(),
              (std::vector<std::string>{"文件 update.exe 未随本程序提供,没有提取.",
                                        "文件 QuickRpt.dcu 未随本程序提供,没有提取."}));
    EXPECT_EQ(test::readBytes(dir / "update.exe"), "user's program");
    EXPECT_TRUE(fs::exists(dir / "MD5.pas"));
}

// The store answers every lookup, so only name handling decides where the file lands: the slash in
// the name becomes an underscore and the file stays in out.
TEST(SupportExtraction, NamesCannotReachOutsideTheFolder) {
    test::TempDir dir;
    fs::create_directories(dir / "out");
    SupportExtractOptions options;
    options.store = [](std::string_view, std::string_view) -> std::optional<std::string_view> {
        return std::string_view("x");
    };
    extractSupportFiles({"../escape.pas"}, (dir / "out").string(), options, nullptr);
    EXPECT_FALSE(fs::exists(dir / "escape.pas"));
    EXPECT_TRUE(fs::exists(dir / "out" / ".._escape.pas"));
}

}  // namespace
}  // namespace wf
