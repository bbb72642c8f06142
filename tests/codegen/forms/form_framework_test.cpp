// The form framework: names, the control texts per kind and skin, placement and extents, the
// default form and unit, and the uses lists.
#include <gtest/gtest.h>

#include "codegen/forms/control_emitter.h"
#include "codegen/forms/dfm_reader.h"
#include "codegen/forms/form_generator.h"
#include "codegen/writer/text_util.h"

namespace wf {
namespace {

// Every line gets a trailing "\n", the last one too, so an empty list gives "" and each expected
// text below ends in a newline.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Every record sits at Left 20, Top 57 with its kind's default width and height from
// controlKindInfo, so those four numbers recur in the expected texts unless the emitter places the
// control itself, as the status bar shows with 0, 324, 493 and 19.
TCtrlSetupRec control(ControlKind kind, const std::string& name, const std::string& caption = "",
                      const std::string& hint = "") {
    TCtrlSetupRec c;
    c.Kind = kind;
    c.Name = name;
    c.Left = 20;
    c.Top = 57;
    c.Width = controlKindInfo(kind).width;
    c.Height = controlKindInfo(kind).height;
    c.Caption = caption;
    c.Hint = hint;
    return c;
}

// A generator with the simplest row rule: controls side by side.
class RowGenerator : public TFormGenerator {
public:
    using TFormGenerator::TFormGenerator;
    // The first control of a row starts at LeftMargin, and each later one starts ColSpacing past
    // the right edge of the last control placed; the result is also kept in CurLeft. The placement
    // test below expects an edit after a 70-wide label at 20 to start at 20 + 70 + 16.
    int NextLeft(int index) override {
        CurLeft = index == 0 ? LeftMargin : Controls.back().Left + Controls.back().Width + ColSpacing;
        return CurLeft;
    }
};

// A given name without the frm prefix gets it, and a name that already starts with it in any
// letter case, such as "FRMLogin", is kept as written. The class name is always T plus the form
// name, and the unit name is unt plus the given name.
TEST(FormGenerator, NamesTheFormAndItsClass) {
    FormContext context;
    const std::pair<const char*, const char*> cases[] = {
        {"Customer", "frmCustomer"}, {"frmMain", "frmMain"}, {"FRMLogin", "FRMLogin"}};
    for (const auto& [given, form] : cases) {
        RowGenerator g(context, given, "TForm", "");
        EXPECT_EQ(g.FormName, form);
        EXPECT_EQ(g.FormClassName, std::string("T") + form);
    }
    RowGenerator g(context, "Customer", "TForm", "");
    EXPECT_EQ(g.UnitName(), "untCustomer");
}

TEST(ControlEmitter, WritesEachKindsText) {
    struct Case {
        TCtrlSetupRec control;
        TSkinType skin;
        std::string expected;
    };
    // Captions carry kind data. Before "#" is the caption and after it are the items, split at
    // commas with double quotes stripped. A decimal edit's caption is its places, so "0" gives
    // Decimal0 and "2" under the skin gives '0.00' and DecimalPlaces 2. A status bar's caption is
    // its panel count, and its name gets a stat_ prefix.
    FormContext plain;
    // ShowHint is True only when the hint is non-empty. A query's caption is copied in as a raw
    // property line, and a data source's blank caption adds nothing.
    const Case cases[] = {
        {control(ControlKind::Edit, "edtName"), TSkinType::stNone,
         "  object edtName: TEdit\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    Hint = ''\n    ShowHint = False\n  end\n"},
        // A quote in a caption or hint is doubled, a line break written as a code.
        {control(ControlKind::CheckBox, "chkVip", "O'Brien's", "line\r\nbreak"), TSkinType::stNone,
         "  object chkVip: TCheckBox\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 17\n"
         "    Caption = 'O''Brien''s'\n    Hint = 'line'#13#10'break'\n    ShowHint = True\n  end\n"},
        {control(ControlKind::RadioGroup, "rgSex", "性别Caption#M,\"F x\""), TSkinType::stAlphaCtrl,
         "  object rgSex: TsRadioGroup\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 32\n"
         "    Hint = ''\n    ShowHint = False\n    ParentShowHint = True\n    Items.Strings = (\n      'M'\n"
         "      'F x'\n      )\n    Caption = '性别'\n    ItemIndex = -1\n    Columns = 2\n  end\n"},
        {control(ControlKind::ComboBox, "cbbKind"), TSkinType::stNone,
         "  object cbbKind: TComboBox\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    Hint = ''\n    ShowHint = False\n    ItemIndex = -1\n  end\n"},
        {control(ControlKind::CheckedComboBox, "ccbTags", "1ItemIndex#a,b", "h"), TSkinType::stNone,
         "  object ccbTags: TCheckedComboBox\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    Hint = 'h'\n    ShowHint = True\n    ParentShowHint = False\n    Items.Strings = (\n      'a'\n"
         "      'b'\n      )\n    Text = 'b'\n    Columns = 2\n  end\n"},
        {control(ControlKind::DecimalEdit, "edtQty", "0"), TSkinType::stNone,
         "  object edtQty: TDecimalEdit\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    ImeMode = imClose\n    Text = '0'\n    Decimal = Decimal0\n    Hint = ''\n    ShowHint = False\n  end\n"},
        {control(ControlKind::DecimalEdit, "edtPrice", "2"), TSkinType::stAlphaCtrl,
         "  object edtPrice: TsCurrencyEdit\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    ImeMode = imClose\n    Text = '0.00'\n    DecimalPlaces = 2\n    Hint = ''\n    ShowHint = False\n  end\n"},
        {control(ControlKind::StatusBar, "Main", "0"), TSkinType::stNone,
         "  object stat_Main: TStatusBar\n    Left = 0\n    Top = 324\n    Width = 493\n    Height = 19\n"
         "    Panels = <\n  >end\n"},
        {control(ControlKind::StatusBar, "Main", "1"), TSkinType::stNone,
         "  object stat_Main: TStatusBar\n    Left = 0\n    Top = 324\n    Width = 493\n    Height = 19\n"
         "    Panels = <\n      item\n        Width = 200\n      end\n  >end\n"},
        {control(ControlKind::RzDateTimeEdit, "edtDay", "0"), TSkinType::stAlphaCtrl,
         "  object edtDay: TsDateEdit\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    Hint = ''\n    ShowHint = False\n  end\n"},
        {control(ControlKind::DateTimeEditer, "edtAt", "2"), TSkinType::stNone,
         "  object edtAt: TDateTimeEditer\n    Left = 20\n    Top = 57\n    Width = 121\n    Height = 20\n"
         "    DisplayFormat = 'yyyy-mm-dd hh:nn:ss'\n    DateTimeKind = dtkDateTime\n    DateMode = dmUpDown\n"
         "    Hint = ''\n    ShowHint = False\n  end\n"},
        {control(ControlKind::ADOQuery, "qryOrders", "AfterScroll = qryOrdersAfterScroll"), TSkinType::stNone,
         "  object qryOrders: TADOQuery\n    AfterScroll = qryOrdersAfterScroll\n    Parameters = <>\n"
         "    Left = 20\n    Top = 57\n  end\n"},
        {control(ControlKind::DataSource, "dsOrders", " "), TSkinType::stNone,
         "  object dsOrders: TDataSource\n    Left = 20\n    Top = 57\n  end\n"},
        // No glyph: the data block is left out rather than written empty.
        {control(ControlKind::BitBtn, "btnOk", "确定"), TSkinType::stNone,
         "  object btnOk: TBitBtn\n    Left = 20\n    Top = 57\n    Width = 75\n    Height = 25\n"
         "    Caption = '确定'\n    Hint = ''\n    ShowHint = False\n  end\n"},
    };
    // Each case gets its own context so one case's skin cannot carry into the next. The control
    // name is streamed on failure to tell the cases apart.
    for (const auto& c : cases) {
        FormContext context;
        context.skin = c.skin;
        EXPECT_EQ(joined(controlObjectLines(c.control, context)), c.expected) << c.control.Name;
    }
    // Declarations use the skinned class name too, so a list box under the AlphaCtrl skin is
    // declared as TsListBox, indented four spaces and closed with a semicolon.
    EXPECT_EQ(controlDeclLine(control(ControlKind::ListBox, "lstA"), FormContext{TSkinType::stAlphaCtrl}),
              "    lstA: TsListBox;");
}

// controlIndent is put before every object line, which already starts with two spaces, giving six.
// The declaration line keeps its own four-space indent whatever controlIndent is.
TEST(ControlEmitter, IndentsObjectLinesOnly) {
    FormContext context;
    context.controlIndent = "    ";
    const auto lines = controlObjectLines(control(ControlKind::Memo, "mmoA"), context);
    // rfind with position 0 is a starts-with test: it returns 0 only when the line begins with the
    // six spaces.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("      ", 0), 0u) << line;
    EXPECT_EQ(controlDeclLine(control(ControlKind::Memo, "mmoA"), context), "    mmoA: TMemo;");
}

TEST(ControlEmitter, RefusesBadDateModes) {
    FormContext context;
    // Captions outside the accepted date modes throw FormError, whether numeric (too large) or not
    // a number.
    for (const char* mode : {"3", "255", "x"}) {
        EXPECT_THROW(controlObjectLines(control(ControlKind::DateTimePicker, "dtpA", mode), context), FormError);
    }
    // Mode 7 must throw an error that names the control, and leave neither a control nor a
    // declaration line. This means the check runs before anything is appended.
    RowGenerator g(context, "X", "TForm", "");
    try {
        g.AddRzDateTimeEdit("edtWhen", 7);
        FAIL();
    } catch (const FormError& e) {
        EXPECT_NE(std::string(e.what()).find("edtWhen"), std::string::npos);
    }
    EXPECT_EQ(g.ControlCount(), 0);  // nothing half-written stays behind
    EXPECT_TRUE(g.DeclLines.empty());
    // A status bar panel count that is not a number is refused through AddRecord as well.
    TCtrlSetupRec bad = control(ControlKind::StatusBar, "Main", "many");
    EXPECT_THROW(g.AddRecord(bad), FormError);
}

TEST(FormGenerator, PlacesLabelsLowerAndCountsExtentsAtTheCursor) {
    FormContext context;
    RowGenerator g(context, "Test", "TForm", "测试");
    // With the row top at 54, a label is placed 3 lower, at 57, both in the returned copy and in
    // the stored list.
    g.TopMargin = 54;
    const TCtrlSetupRec label = g.AddLabel("lblName", "名称");
    EXPECT_EQ(label.Top, 57);
    EXPECT_EQ(g.Controls[0].Top, 57);
    // The bottom extent uses the unshifted top: 12 + 54 + 5.
    EXPECT_EQ(g.MaxBottom, 12 + 54 + 5);  // counted before the shift
    const TCtrlSetupRec edit = g.AddEdit("edtName", "");
    // The edit follows the label: 20 + 70 + 16 = 106. The right extent is its right edge plus
    // spacing: 106 + 121 + 16 = 243.
    EXPECT_EQ(edit.Left, 20 + 70 + 16);
    EXPECT_EQ(g.MaxRight, 121 + 106 + 16);
    g.AddMemo("mmoNote", "");
    // The tallest recent control is the memo at 89. An index out of range, 99 or -1, falls back to
    // the row top 54 and to that recent maximum.
    EXPECT_EQ(g.MaxRecentHeight(), 89);
    EXPECT_EQ(g.ControlTop(99), 54);
    EXPECT_EQ(g.ControlHeight(-1), 89);
    // Each add method appends one declaration line, three here.
    EXPECT_EQ(g.DeclLines.size(), 3u);
}

TEST(FormGenerator, DefaultFormAndUnit) {
    FormContext context;
    RowGenerator g(context, "Customer", "TForm", "客户 'A'");
    g.AddLabel("lblName", "名称");
    g.AddEdit("edtName", "");
    ASSERT_TRUE(g.Generate());
    std::string dfm;
    // The DFM lines are joined with CRLF. The 92 characters checked are the heading plus the four
    // geometry lines, each with its "\r\n".
    for (const auto& item : g.DfmText) dfm += item + "\r\n";
    EXPECT_EQ(dfm.substr(0, 92), "object frmCustomer: TfrmCustomer\r\n  Left = 235\r\n  Top = 195\r\n  Width = 553\r\n"
                                 "  Height = 378\r\n");
    // The caption's quotes are doubled inside the literal.
    EXPECT_NE(dfm.find("  Caption = '客户 ''A'''\r\n"), std::string::npos);
    DfmObject form = readDfm(dfm);
    // The generated text must read back with the form first and then the controls in the order
    // they were added.
    EXPECT_EQ(componentNames(form), (std::vector<std::string>{"frmCustomer", "lblName", "edtName"}));
    const std::vector<std::string> expected = {
        "unit untCustomer;", "", "interface", "", "{$R *.dfm}", "", "uses",
        "  Windows,Messages,SysUtils,Variants,Classes,Graphics,Controls,Forms,Dialogs,",
        "  StdCtrls,ExtCtrls,Buttons,JPEG;", "", "type", "  TfrmCustomer=class(TForm)", "    lblName: TLabel;",
        "    edtName: TEdit;", "  private"};
    const std::vector<std::string> lines = splitLines(g.UnitText);
    // This guard keeps the 15-line slice below from running past the end of the list.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 15), expected);
    std::string unit = joined(lines);
    // The unit sets the form variable to nil before the inherited call, and declares that variable
    // with the form class.
    EXPECT_NE(unit.find("  frmCustomer:=nil;\n  inherited;"), std::string::npos);
    EXPECT_NE(unit.find("  frmCustomer:TfrmCustomer;"), std::string::npos);
}

TEST(UsesList, SplitsAtCommasAndKeepsOneOfEachName) {
    // This string is exactly 80 characters (39 + 1 + 40), so the whole text fits in one chunk and
    // the input is left empty.
    const std::string eighty = std::string(39, 'A') + "," + std::string(40, 'B');
    std::string text = eighty;
    EXPECT_EQ(SplitUsesText(text, 80), eighty);
    EXPECT_EQ(text, "");
    // The last comma among the first 81 characters ends the chunk.
    text = std::string(40, 'A') + "," + std::string(39, 'B') + ",C";
    EXPECT_EQ(SplitUsesText(text, 80), std::string(40, 'A') + "," + std::string(39, 'B'));
    EXPECT_EQ(text, "C");
    // A first name longer than the limit is cut at the comma after it; nothing is dropped.
    const std::string longName(90, 'L');
    EXPECT_EQ(UsesChunks(longName + ",Short,Other"), (std::vector<std::string>{longName, "Short,Other"}));
    EXPECT_EQ(UsesChunks(longName), (std::vector<std::string>{longName}));
    // Names are kept once per section, ignoring letter case, while the same name may sit in the
    // other section. A blank name is ignored.
    UsesList uses;
    uses.AddUses("SysUtils", usInterface);
    uses.AddUses("sysutils", usInterface);
    uses.AddUses("SysUtils", usImplementation);
    uses.AddUses("  ", usInterface);
    EXPECT_EQ(uses.UsesText(usInterface), "SysUtils");
    EXPECT_TRUE(uses.HasUses("SYSUTILS", usImplementation));
}

}  // namespace
}  // namespace wf
