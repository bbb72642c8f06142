/*
 * Tests the output kinds a project offers, their captions, and the order a run takes them in. It
 * also tests saving and restoring the user's choice in an ini section keyed by caption, and the
 * command-line part names that select groups of kinds. listedOutputKinds depends on project
 * switches. runOrder reorders any requested list and drops kinds the project does not offer. An
 * OutputSelection holds the listed kinds with a parallel checked vector, which
 * restoreOutputSelection fills and storeOutputSelection writes back.
 */
#include "workbench/output/output_kinds.h"

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "base/ini_file.h"
#include "project/app_generate_setup.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using K = OutputKind;

// Maps kinds to their captions so expectations can be written as the texts the user sees.
std::vector<std::string> captions(const std::vector<OutputKind>& kinds) {
    std::vector<std::string> result;
    for (OutputKind k : kinds) result.push_back(outputKindCaption(k));
    return result;
}

// The run order differs from the listed order: the main form moves ahead of the program and
// configuration files, and the login form comes last.
TEST(OutputKinds, ListFollowsTheProjectAndTheRunKeepsItsOwnOrder) {
    TAppGenerateSetup project;
    project.SetIncludeLoginForm(true);
    EXPECT_EQ(captions(listedOutputKinds(project)),
              (std::vector<std::string>{"持久层支持文件", "持久类定义文件", "持久属性类定义文件", "输入窗体文件",
                                        "查询窗体文件", ".dpr工程文件", ".cfg .dof工程配置文件", "登录窗体文件",
                                        "主窗体文件"}));
    EXPECT_EQ(runOrder(listedOutputKinds(project), project),
              (std::vector<OutputKind>{K::SupportFiles, K::PersistClass, K::FieldClass, K::InputForms,
                                       K::BrowseForms, K::MainForm, K::ProjectFile, K::ConfigFiles, K::LoginForm}));

    // Frame classes: no field-class unit; no login form: none, even when asked for.
    project.SetOnFrameClasses(true);
    project.SetIncludeLoginForm(false);
    const auto listed = listedOutputKinds(project);
    EXPECT_EQ(listed.size(), 7u);
    // Login form and field classes are both dropped because this project no longer lists them,
    // leaving only the main form.
    EXPECT_EQ(runOrder({K::LoginForm, K::FieldClass, K::MainForm}, project), std::vector<OutputKind>{K::MainForm});
}

// With no section every listed kind is checked. Keys match captions regardless of case, as with
// .DPR, values such as x are ignored, and an unknown key checks nothing.
TEST(OutputKinds, StoredChoiceIsRestoredByCaptionWithoutCase) {
    struct Case {
        std::string section;  // the lines of [OutputOptions]
        std::vector<std::string> checked;
    };
    const Case cases[] = {
        {"", {"持久层支持文件", "持久类定义文件", "持久属性类定义文件", "输入窗体文件", "查询窗体文件",
              ".dpr工程文件", ".cfg .dof工程配置文件", "登录窗体文件", "主窗体文件"}},
        {"主窗体文件=\r\n", {"主窗体文件"}},
        {"Unknown=\r\n", {}},
        {".DPR工程文件=\r\n登录窗体文件=x\r\n", {".dpr工程文件", "登录窗体文件"}},
    };
    TAppGenerateSetup project;
    project.SetIncludeLoginForm(true);
    for (const Case& c : cases) {
        test::TempDir dir;
        // The ini file is written in GB2312, so the captions must survive that encoding on the way
        // through IniFile.
        test::writeBytes(dir / "w.ini", utf8ToGb(c.section.empty() ? "" : "[OutputOptions]\r\n" + c.section));
        IniFile ini(dir / "w.ini");
        EXPECT_EQ(captions(restoreOutputSelection(ini, project).checkedKinds()), c.checked) << c.section;
    }
}

// Storing with nothing checked returns false and leaves the old key in place. Storing with checks
// replaces the whole section with one empty-valued key per checked caption, and other sections
// such as Favroite survive.
TEST(OutputKinds, StoringWritesOneEmptyKeyPerCheckAndNothingCheckedCancels) {
    test::TempDir dir;
    test::writeBytes(dir / "w.ini", "[OutputOptions]\r\nOld=\r\n[Favroite]\r\nAutoOpenLast=1\r\n");
    IniFile ini(dir / "w.ini");
    TAppGenerateSetup project;
    OutputSelection selection = restoreOutputSelection(ini, project);
    // checked runs parallel to kinds by index.
    selection.checked.assign(selection.kinds.size(), false);
    EXPECT_FALSE(storeOutputSelection(ini, selection));
    EXPECT_EQ(ini.keys(kOutputOptionsSection), std::vector<std::string>{"Old"});

    selection.checked[1] = selection.checked[5] = true;  // entity unit, program file
    ASSERT_TRUE(storeOutputSelection(ini, selection));
    IniFile reread(dir / "w.ini");
    EXPECT_EQ(reread.keys(kOutputOptionsSection), (std::vector<std::string>{"持久类定义文件", ".dpr工程文件"}));
    // Reading with default x and getting an empty string shows that the key exists with an empty
    // value.
    EXPECT_EQ(reread.readString(kOutputOptionsSection, ".dpr工程文件", "x"), "");
    EXPECT_TRUE(reread.readBool("Favroite", "AutoOpenLast", false));
}

TEST(OutputKinds, CommandLinePartsNameTheirKinds) {
    // Each part name maps to a pair of kinds, an unknown name maps to none, and every advertised
    // name maps to at least one kind.
    EXPECT_EQ(outputKindsOfPart("entities"), (std::vector<OutputKind>{K::PersistClass, K::FieldClass}));
    EXPECT_EQ(outputKindsOfPart("forms"), (std::vector<OutputKind>{K::InputForms, K::BrowseForms}));
    EXPECT_EQ(outputKindsOfPart("project"), (std::vector<OutputKind>{K::ProjectFile, K::ConfigFiles}));
    EXPECT_TRUE(outputKindsOfPart("everything").empty());
    for (const auto& name : outputPartNames()) EXPECT_FALSE(outputKindsOfPart(name).empty()) << name;
}

}  // namespace
}  // namespace wf
