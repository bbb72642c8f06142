/*
 * Tests turning form text into a preview tree with CreateFormFromText. It takes the text, the
 * class to build, a class registry and a lookup that returns a base form's tree by class name. The
 * preview strips event and switch properties, cuts unreadable classes and properties and reads
 * again, and merges inherited blocks over the base tree. Each change is noted in repairs, and when
 * reading still fails the outcome carries an error file instead of a form. SelectPreviewClass
 * picks the class to build from the form and unit lines, and previewErrorLine pulls the line
 * number from an error message.
 */
#include "codegen/forms/form_preview.h"

#include <gtest/gtest.h>

#include <random>

#include "codegen/forms/control_kinds.h"
#include "codegen/forms/dfm_reader.h"

namespace wf {
namespace {

// A base form with a header panel and a footer panel, as the data-entry base has.
std::optional<DfmObject> testBases(const std::string& className) {
    // Only TfrmTestBase has a base; any other class gets nullopt, so forms built on TForm merge
    // over nothing.
    if (className != "TfrmTestBase") return std::nullopt;
    return readDfm(
        "object frmTestBase: TfrmTestBase\n"
        "  Caption = 'Base'\n"
        "  object pnlTop: TPanel\n"
        "    Height = 41\n"
        "    Align = alTop\n"
        "  end\n"
        "  object pnlBottom: TPanel\n"
        "    Height = 42\n"
        "    Align = alBottom\n"
        "    object btnOK: TButton\n"
        "      Caption = 'OK'\n"
        "    end\n"
        "  end\n"
        "end\n");
}

// A fresh registry per call keeps classes registered by one test out of the next.
PreviewOutcome preview(const std::string& text, const std::string& formClass) {
    PreviewClassRegistry registry;
    return CreateFormFromText(text, formClass, registry, testBases);
}

std::vector<std::string> lines(std::initializer_list<const char*> items) { return {items.begin(), items.end()}; }

// A class declared in the unit is used when registered. Otherwise a class derived from one of the
// two named bases gives that base, and otherwise the form heading's class when it is known, as
// TPanel is. An unknown base such as TfrmAppBase, or no lines at all, falls back to TForm.
TEST(SelectPreviewClass, ChoosesByUnitThenBaseThenFormHeading) {
    PreviewClassRegistry registry;
    registry.registerClass("TfrmKnown");
    struct Case {
        std::vector<std::string> form, unit;
        const char* expected;
    } cases[] = {
        {{}, lines({"type", "  TfrmKnown = class(TForm)"}), "TfrmKnown"},
        {{}, lines({"  TfrmCustomer_Input = class(TfrmInputBase)"}), "TfrmInputBase"},
        {{}, lines({"  TfrmCustomer_Query = class(TfrmBrowseInputBase)"}), "TfrmBrowseInputBase"},
        {lines({"object pnl: TPanel"}), lines({"unit untX;"}), "TPanel"},
        {lines({"object frmMain: TfrmMain"}), lines({"  TfrmMain = class(TfrmAppBase)"}), "TForm"},
        {{}, {}, "TForm"},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectPreviewClass(c.form, c.unit, registry), c.expected);
}

// Each kind index below kControlKindCount, under both skins, must name a class with a real preview
// look rather than Placeholder. Toolbars are checked separately by name.
TEST(PreviewClasses, EveryControlClassTheGeneratorsPlaceHasALook) {
    for (int k = 0; k < kControlKindCount; ++k)
        for (TSkinType skin : {TSkinType::stNone, TSkinType::stAlphaCtrl}) {
            const std::string name = controlClassName(static_cast<ControlKind>(k), skin);
            const std::optional<PreviewLook> look = previewLookOf(name);
            EXPECT_TRUE(look && *look != PreviewLook::Placeholder) << name;
        }
    for (const char* toolBar : {"TToolBar", "TsToolBar"}) EXPECT_EQ(previewLookOf(toolBar), PreviewLook::ToolBar);
}

TEST(CreateFormFromText, RemovesEventsAndUnsafeSwitchesBeforeReading) {
    PreviewOutcome out = preview(
        "object frmX: TfrmX\n"
        "  Visible = True\n"
        "  OnCreate = FormCreate\n"
        "  object qry: TADOQuery\n"
        "    Active = True\n"
        "  end\n"
        "  object btn: TButton\n"
        "    Caption = 'Go'\n"
        "    OnClick = btnClick\n"
        "  end\n"
        "end\n",
        "TForm");
    // The tree takes the requested class, TForm, not the TfrmX of the heading.
    ASSERT_TRUE(out.form);
    EXPECT_EQ(out.form->className, "TForm");
    EXPECT_EQ(out.form->property("Visible"), nullptr);
    EXPECT_EQ(out.form->property("OnCreate"), nullptr);
    EXPECT_EQ(out.form->findChild("qry")->property("Active"), nullptr);
    ASSERT_NE(out.form->findChild("btn"), nullptr);
    EXPECT_EQ(out.form->findChild("btn")->property("OnClick"), nullptr);
    // Four lines are removed, Visible, OnCreate, Active and OnClick, and each removal is logged as
    // one repair.
    EXPECT_EQ(out.repairs.size(), 4u);
}

TEST(CreateFormFromText, CutsUnknownClassesAndPropertiesAndReadsAgain) {
    PreviewOutcome out = preview(
        "object frmX: TForm\n"
        "  object edt1: TEdit\n"
        "    Left = 8\n"
        "    Hnt = 'typo'\n"
        "    Text = 'kept'\n"
        "  end\n"
        "  object gadget: TFancyGadget\n"
        "    Left = 1\n"
        "    object inner: TLabel\n"
        "    end\n"
        "  end\n"
        "  object lbl: TLabel\n"
        "    Caption = 'after'\n"
        "  end\n"
        "end\n",
        "TForm");
    ASSERT_TRUE(out.form);
    const DfmObject* edit = out.form->findChild("edt1");
    ASSERT_NE(edit, nullptr);
    // A misspelt property is cut alone, and the rest of the object survives.
    EXPECT_EQ(edit->property("Hnt"), nullptr);
    EXPECT_EQ(edit->property("Text")->value.text, "kept");
    // An unknown class is cut with everything nested in it, and objects after it still read.
    EXPECT_EQ(out.form->findChild("gadget"), nullptr);
    EXPECT_EQ(out.form->findChild("inner"), nullptr);
    ASSERT_NE(out.form->findChild("lbl"), nullptr);
}

TEST(CreateFormFromText, MergesInheritedTextOverTheBaseForm) {
    PreviewOutcome out = preview(
        "inherited frmCustomer_Input: TfrmCustomer_Input\n"
        "  Caption = 'Customer'\n"
        "  inherited pnlTop: TPanel\n"
        "    Caption = 'Header'\n"
        "    object edtName: TEdit\n"
        "      Left = 8\n"
        "    end\n"
        "  end\n"
        "end\n",
        "TfrmTestBase");
    ASSERT_TRUE(out.form);
    // The class comes from the base form and the name from the text. A caption set in the text
    // overrides the base's caption.
    EXPECT_EQ(out.form->className, "TfrmTestBase");
    EXPECT_EQ(out.form->name, "frmCustomer_Input");
    EXPECT_EQ(out.form->property("Caption")->value.text, "Customer");
    const DfmObject* top = out.form->findChild("pnlTop");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->property("Caption")->value.text, "Header");
    // The base's Height 41 survives the merge while the inherited block adds its caption and a new
    // edit inside the panel.
    EXPECT_EQ(top->property("Height")->value.text, "41");
    EXPECT_NE(top->findChild("edtName"), nullptr);
    EXPECT_NE(out.form->findChild("btnOK"), nullptr) << "the base form's own components stay";
}

TEST(CreateFormFromText, ABadPropertyInsideAnInheritedBlockCostsOnlyThatLine) {
    PreviewOutcome out = preview(
        "inherited frmX: TfrmX\n"
        "  inherited pnlTop: TPanel\n"
        "    object edtName: TEdit\n"
        "      ReadOnlyColr = clBtnFace\n"
        "      Text = 'kept'\n"
        "    end\n"
        "  end\n"
        "end\n",
        "TfrmTestBase");
    ASSERT_TRUE(out.form);
    const DfmObject* edit = out.form->findChild("edtName");
    ASSERT_NE(edit, nullptr) << "the inherited block was read, not dropped";
    // Only the bad line goes; the block around it and the following Text line stay.
    EXPECT_EQ(edit->property("ReadOnlyColr"), nullptr);
    EXPECT_EQ(edit->property("Text")->value.text, "kept");
}

TEST(CreateFormFromText, InheritedBlocksWithoutAncestorAreDroppedOrBecomeObjects) {
    const std::string text =
        "inherited frmX: TfrmX\n"
        "  inherited pnlGone: TPanel\n"
        "    Caption = 'no such base component'\n"
        "  end\n"
        "  object lbl: TLabel\n"
        "  end\n"
        "end\n";
    PreviewOutcome overBase = preview(text, "TfrmTestBase");
    ASSERT_TRUE(overBase.form);
    // Over a base that has no pnlGone, the inherited block is dropped, but the sibling object
    // after it is kept.
    EXPECT_EQ(overBase.form->findChild("pnlGone"), nullptr);
    EXPECT_NE(overBase.form->findChild("lbl"), nullptr);

    PreviewOutcome plain = preview(text, "TForm");
    ASSERT_TRUE(plain.form);
    // testBases gives TForm no base, so nothing can be merged and the block is read as an ordinary
    // object.
    EXPECT_NE(plain.form->findChild("pnlGone"), nullptr) << "with TForm an inherited block reads as an object";
}

TEST(CreateFormFromText, SecondDeclarationOfABaseComponentIsCut) {
    PreviewOutcome out = preview(
        "object frmX: TfrmX\n"
        "  object pnlTop: TPanel\n"
        "    object lblLost: TLabel\n"
        "    end\n"
        "  end\n"
        "  object lblKept: TLabel\n"
        "  end\n"
        "end\n",
        "TfrmTestBase");
    ASSERT_TRUE(out.form);
    ASSERT_NE(out.form->findChild("pnlTop"), nullptr);
    // An object block that declares a component the base already has is cut whole, children
    // included. The base's own panel, with its Height 41, stays.
    EXPECT_EQ(out.form->findChild("pnlTop")->property("Height")->value.text, "41") << "the base's own panel stays";
    EXPECT_EQ(out.form->findChild("lblLost"), nullptr);
    EXPECT_NE(out.form->findChild("lblKept"), nullptr);
    ASSERT_FALSE(out.repairs.empty());
    // The last repair logged names the component that was cut.
    EXPECT_NE(out.repairs.back().find("pnlTop"), std::string::npos);
}

TEST(CreateFormFromText, UnrepairableTextGivesTheErrorFileWithItsLine) {
    PreviewOutcome out = preview(
        "object frmX: TForm\n"
        "  Caption = 'ok'\n"
        "  Width = = 3\n"
        "end\n",
        "TForm");
    // "Width = = 3" cannot be repaired, so no form results.
    EXPECT_FALSE(out.form);
    ASSERT_EQ(out.errorFile.size(), 5u);
    EXPECT_EQ(previewErrorLine(out.errorFile.front()), 3) << out.errorFile.front();
    EXPECT_EQ(out.errorFile[1], "object frmX: TForm");
    EXPECT_EQ(out.errorFile[3], "  Width = = 3");
}

TEST(CreateFormFromText, NothingForBlankTextOrAHeadingWithoutClass) {
    // Whitespace-only text gives neither a form nor an error file; a heading without a class gives
    // no form.
    EXPECT_FALSE(preview("  \r\n ", "TForm").form);
    EXPECT_TRUE(preview("  \r\n ", "TForm").errorFile.empty());
    EXPECT_FALSE(preview("object frmX\nend\n", "TForm").form);
}

TEST(PreviewErrorLine, LastItemOfTheFirstLine) {
    // The number is the last space- or comma-separated item of the first line. A non-number, empty
    // text or a value too large to fit gives 0.
    EXPECT_EQ(previewErrorLine("Property value expected on line 12"), 12);
    EXPECT_EQ(previewErrorLine("Invalid value,7"), 7);
    EXPECT_EQ(previewErrorLine("Class TFoo not found"), 0);
    EXPECT_EQ(previewErrorLine(""), 0);
    EXPECT_EQ(previewErrorLine("line 99999999999999"), 0);
}

TEST(CreateFormFromText, MutatedTextsNeverCrash) {
    const std::string sample =
        "inherited frmCustomer_Input: TfrmCustomer_Input\n"
        "  Caption = '客户'#13#10'x'\n"
        "  Font.Style = [fsBold]\n"
        "  inherited pnlTop: TPanel\n"
        "    object edtName: TEdit\n"
        "      Items.Strings = (\n"
        "        'a'\n"
        "        'b')\n"
        "    end\n"
        "  end\n"
        "  object grd: TDBGrid\n"
        "    Columns = <\n"
        "      item\n"
        "        FieldName = 'Name'\n"
        "      end>\n"
        "    Data = {0A0B}\n"
        "  end\n"
        "end\n";
    // A fixed seed makes the 2000 mutated texts the same on every run.
    std::mt19937 random(20261213);
    // Mutations are drawn from form-text punctuation and keywords so that most of them strike the
    // structure rather than plain values.
    const std::string alphabet = "\n '=()<>[]{}#.:object end inherited item TPanel pnlTop";
    for (int i = 0; i < 2000; ++i) {
        std::string text = sample;
        // Each text gets 1 to 4 edits: erasing 1 to 8 characters, inserting one character, or
        // replacing one character.
        const int edits = 1 + static_cast<int>(random() % 4);
        // The empty-text check stops random() % text.size() from dividing by zero once erasures
        // have consumed the whole text.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text.erase(at, 1 + random() % 8); break;
            case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            default: text[at] = alphabet[random() % alphabet.size()]; break;
            }
        }
        PreviewClassRegistry registry;
        // Alternating the class runs both the merge-over-base path and the plain TForm path; the
        // only demand is that nothing throws.
        EXPECT_NO_THROW(CreateFormFromText(text, i % 2 ? "TfrmTestBase" : "TForm", registry, testBases));
    }
}

}  // namespace
}  // namespace wf
