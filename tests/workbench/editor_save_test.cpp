/*
 * Tests how editor texts are saved. The unit file name is suggested from the "unit X;" line, and
 * that line is rewritten to match the chosen file. Unit and form texts are written as GB2312 with
 * CRLF line ends. A scripted chooser stands in for the file dialogs and records each question, so
 * the tests can check which dialogs appear, in which folder and with which suggested name.
 */
#include "workbench/editor_save.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/file_io.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

TEST(EditorSave, UnitNameComesFromItsOwnLineAndIsReplacedThere) {
    struct Case {
        std::string text, suggested, renamed;
    };
    const Case cases[] = {
        {"unit untOld;\r\n\r\ninterface\r\n", "untOld.pas", "unit untNew;\r\n\r\ninterface\r\n"},
        // A comment above the unit line stays where it is.
        {"// generated\r\nunit DB_Classes;\r\ninterface", "DB_Classes.pas", "// generated\r\nunit untNew;\r\ninterface"},
        {"{ no unit here }\nbegin end.\n", "", "{ no unit here }\nbegin end.\n"},
        {"unit a/b;\n", "", "unit untNew;\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(suggestedUnitFileName(c.text), c.suggested) << c.text;
        EXPECT_EQ(renameUnit(c.text, "untNew"), c.renamed) << c.text;
    }
}

// Records each dialog as a pair of folder and suggested name, and returns the preset answer. An
// empty answer acts as a cancel.
class ScriptedChooser : public SaveFileChooser {
public:
    std::vector<std::pair<std::filesystem::path, std::string>> unitAsks, formAsks;
    std::optional<std::filesystem::path> unitAnswer, formAnswer;
    std::optional<std::filesystem::path> chooseUnitFile(const std::filesystem::path& folder,
                                                        const std::string& suggested) override {
        unitAsks.emplace_back(folder, suggested);
        return unitAnswer;
    }
    std::optional<std::filesystem::path> chooseFormFile(const std::filesystem::path& folder,
                                                        const std::string& suggested) override {
        formAsks.emplace_back(folder, suggested);
        return formAnswer;
    }
};

TEST(EditorSave, NewTextsAskForFilesAndAreWrittenAsGb2312) {
    test::TempDir dir;
    const auto source = dir / "app" / "source";
    EditorText unit{true, "// 客户\nunit untCustomer_Input;\ninterface\n", {}};
    EditorText form{true, "object frmCustomer_Input: TfrmCustomer_Input\nend\n", {}};
    ScriptedChooser chooser;
    // The chosen file lies outside the source folder that the dialog opens in.
    chooser.unitAnswer = dir / "app" / "untCustomerEdit.pas";
    saveEditorTexts(unit, form, source, chooser);

    ASSERT_EQ(chooser.unitAsks.size(), 1u);
    EXPECT_EQ(chooser.unitAsks[0], std::make_pair(source, std::string("untCustomer_Input.pas")));
    // The source folder is created so the dialog can open there.
    EXPECT_TRUE(std::filesystem::is_directory(source));
    // The form is named after the unit file, so no second dialog.
    EXPECT_TRUE(chooser.formAsks.empty());
    EXPECT_EQ(test::readBytes(dir / "app" / "untCustomerEdit.pas"),
              toGbCrLf("// 客户\nunit untCustomerEdit;\ninterface\n"));
    // The form takes the unit file's folder and stem, with .dfm.
    EXPECT_EQ(form.documentName, dir / "app" / "untCustomerEdit.dfm");
    EXPECT_EQ(test::readBytes(dir / "app" / "untCustomerEdit.dfm"), toGbCrLf(form.text));

    // Saving again writes under the names now held, and asks nothing.
    unit.text += "implementation\n";
    saveEditorTexts(unit, form, source, chooser);
    // Both texts already have document names, so no dialog opens again.
    EXPECT_EQ(chooser.unitAsks.size(), 1u);
    EXPECT_EQ(test::readBytes(unit.documentName), toGbCrLf(unit.text));
}

TEST(EditorSave, FormTextAloneAsksInTheSourceFolderAndSaveAsKeepsOldNames) {
    test::TempDir dir;
    const auto source = dir / "source";
    EditorText unit{true, "", {}};
    EditorText form{true, "inherited frmMain: TfrmMain\nend\n", {}};
    ScriptedChooser chooser;
    chooser.formAnswer = dir / "main.dfm";
    saveEditorTexts(unit, form, source, chooser);
    EXPECT_TRUE(chooser.unitAsks.empty());
    ASSERT_EQ(chooser.formAsks.size(), 1u);
    // With no unit text, the form's own name gives the suggestion: frmMain becomes untMain.dfm.
    EXPECT_EQ(chooser.formAsks[0], std::make_pair(source, std::string("untMain.dfm")));
    EXPECT_EQ(form.documentName, dir / "main.dfm");

    // Save as: the chosen copy is written, the editor keeps its first name; cancel writes nothing.
    chooser.formAnswer = dir / "copy.dfm";
    saveEditorTextsAs(unit, form, source, chooser);
    EXPECT_TRUE(std::filesystem::exists(dir / "copy.dfm"));
    EXPECT_EQ(form.documentName, dir / "main.dfm");
    // No answer acts as a cancel: nothing is written and the name stays.
    chooser.formAnswer.reset();
    saveEditorTextsAs(unit, form, source, chooser);
    EXPECT_EQ(form.documentName, dir / "main.dfm");
}

TEST(EditorSave, AChosenNameNeverMakesFoldersOnItsWay) {
    test::TempDir dir;
    EditorText unit{true, "unit untA;\n", {}};
    EditorText form{true, "object frmA: TfrmA\nend\n", {}};
    ScriptedChooser chooser;
    // The chosen path runs through folders that do not exist, starting with Foo.pas.
    chooser.unitAnswer = dir / "Foo.pas" / "sub" / "x.pas";
    EXPECT_THROW(saveEditorTexts(unit, form, dir.path(), chooser), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir / "Foo.pas"));
    // The failed save leaves the unit without a document name.
    EXPECT_TRUE(unit.documentName.empty());
}

}  // namespace
}  // namespace wf
