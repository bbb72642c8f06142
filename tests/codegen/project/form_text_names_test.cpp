/*
 * Checks how the form name is read from the first object or inherited line of form text, in any
 * letter case and after leading blank lines, and how the .dfm file name is built from that name.
 */
#include "codegen/project/form_text_names.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(FormTextNames, FormAndFileNamesComeFromTheFirstObjectLine) {
    struct Case {
        std::string text, form, file;
    };
    // Form1 gives untForm1.dfm, so unt is added even without a frm prefix; a slash in the form
    // name, or no object line at all, gives an empty file name.
    const Case cases[] = {
        {"object frmCustomer_Input: TfrmCustomer_Input\r\n  Left = 0\r\nend\r\n", "frmCustomer_Input",
         "untCustomer_Input.dfm"},
        {"\r\n   inherited frmMain: TfrmMain\r\nend", "frmMain", "untMain.dfm"},
        {"INHERITED frmLogin: TfrmLogin\n", "frmLogin", "untLogin.dfm"},
        {"object Form1: TForm1\n  object frmInner: TPanel\n", "Form1", "untForm1.dfm"},
        {"object frmA/B: TfrmAB\n", "frmA/B", ""},
        {"unit untMain;\ninterface\n", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormNameOfText(c.text), c.form) << c.text;
        EXPECT_EQ(DfmFileNameOfText(c.text, true), c.file) << c.text;
    }
    // With false the .dfm extension is left off, so frmMain gives just untMain.
    EXPECT_EQ(DfmFileNameOfText("object frmMain: TfrmMain", false), "untMain");
}

}  // namespace
}  // namespace wf
