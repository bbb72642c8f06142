// The data-entry form text: goldens for the demo (plain and "A_" skin), every control kind and a
// master with two child tables; layout rules; an edge-case table whose every form must read back,
// keep its component names distinct and pass Free Pascal's own form-text conversion.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/dfm_reader.h"
#include "codegen/forms/input_form_generator.h"
#include "codegen/forms/input_form_output.h"
#include "codegen/writer/text_util.h"
#include "tests/codegen/forms/form_checks.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using test::demoSchema;
using test::formField;
using test::expectDistinctNames;
using test::formTable;
using test::fpcConversionFailures;

// Default options apart from the skin.
FormOptions options(TSkinType skin = TSkinType::stNone) {
    FormOptions o;
    o.skin = skin;
    return o;
}

TEST(InputForm, DemoFormsMatchGoldens) {
    const FormSchema schema = demoSchema();
    // Every demo table is generated under both skins. The text is converted from UTF-8 to GB
    // before comparison, as the goldens are stored in that encoding, in plain and alpha folders.
    for (const auto& [skin, folder] : {std::pair{TSkinType::stNone, "plain"}, std::pair{TSkinType::stAlphaCtrl, "alpha"}})
        for (const auto& table : schema.Tables) {
            const GeneratedForm form = generateInputForm(schema, table.TableName, options(skin));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.formText),
                                            std::string("codegen/forms/") + folder + "/" + form.unitName + ".dfm"));
            EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText),
                                            std::string("codegen/forms/") + folder + "/" + form.unitName + ".pas"));
        }
}

TEST(InputForm, EveryKindAndTwoChildrenMatchGoldens) {
    const FormSchema schema = test::twoChildrenSchema();
    for (const char* table : {"EveryKind", "Customer"}) {
        const GeneratedForm form = generateInputForm(schema, table, options());
        // Goldens for this schema carry the "_two_children_schema" suffix so they sit apart from
        // the demo goldens.
        EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.formText),
                                        std::string("codegen/forms/") + table + "_two_children_schema.dfm"));
        EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText),
                                        std::string("codegen/forms/") + table + "_two_children_schema.pas"));
    }
}

// Frame classes: the same forms written against plain typed properties.
TEST(InputForm, FrameClassUnitsMatchGoldens) {
    FormOptions frames = options();
    // Only the unit texts are compared for frame classes; the form texts are not checked here.
    frames.frameClasses = true;
    const FormSchema demo = demoSchema();
    for (const auto& table : demo.Tables) {
        const GeneratedForm form = generateInputForm(demo, table.TableName, frames);
        EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText), "codegen/forms/frames/" + form.unitName + ".pas"));
    }
    const FormSchema twoChildren = test::twoChildrenSchema();
    for (const char* table : {"EveryKind", "Customer"}) {
        const GeneratedForm form = generateInputForm(twoChildren, table, frames);
        EXPECT_TRUE(test::matchesGolden(utf8ToGb(form.unitText),
                                        std::string("codegen/forms/frames/") + table + "_two_children_schema.pas"));
    }
}

TEST(InputForm, RowsOfTwoLabelAndControlPairs) {
    FormSchema schema;
    schema.Tables = {formTable("T", "T", {formField("A", "TStringF", "a"), formField("B", "TStringF", "b"),
                                          formField("C", "TTextF", "c"), formField("D", "TStringF", "d"),
                                          formField("E", "TStringF", "e")})};
    FormContext context;
    const FormNames names(schema, {});
    TInputFormGenerator g(context, schema, names, schema.Tables[0], "TfrmInputBase", "frmT_Input");
    g.Generate();
    const auto& c = g.Controls;
    // Five fields give ten controls, each a label followed by its control.
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].Left, 20);
    EXPECT_EQ(c[0].Top, 57);  // label: first row at 54, three lower
    // Two pairs per row: 20 + 70 + 16 = 106, 106 + 121 + 16 = 243, and 243 + 70 + 16 = 329.
    EXPECT_EQ(c[1].Left, 106);
    EXPECT_EQ(c[2].Left, 243);
    EXPECT_EQ(c[3].Left, 329);
    // Index 5 is the third field's control, starting row two at 54 + 25, which is the edit height
    // 20 plus 5.
    EXPECT_EQ(c[5].Top, 54 + 25);       // third field: a new row, edit height plus 5
    // Row two holds the memo, 89 high, so row three starts 89 + 5 = 94 lower.
    EXPECT_EQ(c[9].Top, 54 + 25 + 94);  // the memo made the second row 89 high
}

// The edge cases of layout and naming; each form must read back and convert.
TEST(InputForm, EdgeCasesReadBackWithDistinctNamesAndConvert) {
    FormSchema schema = demoSchema();
    const std::string longCaption(300, 'W');
    FormField quoted = formField("Kind", "TStringF", "O'Brien \"类型\"");
    // This field is read below as the radio group rgKind. Its values mix double quotes, an
    // apostrophe and a single-quoted item.
    quoted.EnumKind = 4;
    quoted.EnumValues = "\"it's\",\"a\"\"b\",'c'";
    FormField quotedCombo = quoted;
    quotedCombo.Name = "Kind2";
    quotedCombo.EnumKind = 6;
    FormField parent = formField("ParentId", "TInt32F", "上级");
    FormTable selfRef = formTable("Node", "节点", {test::keyField("NodeId", true), parent, formField("Orders", "TBlobF", "")});
    // A self-relation, plus the same child relation twice, forces names that would clash unless
    // they are made distinct.
    selfRef.ChildRelations = {{"Node", "ParentId", "NodeId"}, {"Orders", "CustomerId", "NodeId"},
                              {"Orders", "CustomerId", "NodeId"}};
    FormTable onForm = formTable("Plain", "窗体", {formField("A", "TStringF", "a")});
    // A TForm base means the form inherits no panels.
    onForm.InputFrmBaseClassName = "TForm";
    FormTable onFormWithChild = onForm;
    onFormWithChild.TableName = "PlainChild";
    onFormWithChild.TableClassName = "TPlainChild";
    onFormWithChild.ChildRelations = {{"Orders", "CustomerId", "A"}};
    const std::vector<FormTable> cases = {
        formTable("Empty", "无字段", {}),
        formTable("OnlyKey", "只有主键", {test::keyField("Id", true)}),
        formTable("Blobs", "文件", {formField("Doc", "TBlobF", "文档"), formField("Pic", "TBlobF", "图片"),
                                   formField("Raw", "TBlobF", "")}),
        formTable("Long", longCaption, {formField("Text", "TStringF", longCaption)}),
        formTable("Quotes", "引号 'x'", {quoted, quotedCombo}),
        formTable("名称 with blanks", "中文表", {formField("字段 一", "TStringF", ""), formField("begin", "TInt32F", "")}),
        selfRef,
        onForm,
        onFormWithChild,
        test::everyKindTable(),
    };
    // The edge cases are appended to the demo tables, so every form is checked together with the
    // demo forms.
    for (const auto& t : cases) schema.Tables.push_back(t);
    test::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (const auto& skin : {TSkinType::stNone, TSkinType::stAlphaCtrl})
        for (const auto& table : schema.Tables) {
            const GeneratedForm form = generateInputForm(schema, table.TableName, options(skin));
            DfmObject tree;
            // tree is assigned inside the assertion. On failure the table name and the whole text
            // are printed.
            ASSERT_NO_THROW(tree = readDfm(form.formText)) << table.TableName << "\n" << form.formText;
            expectDistinctNames(tree, table.TableName);
            EXPECT_EQ(tree.name, form.formName);
            // The "_A" suffix keeps the alpha-skin file apart from the plain one for the same
            // unit.
            const auto file = dir / (form.unitName + (skin == TSkinType::stNone ? "" : "_A") + ".dfm");
            // Files are written in GB, and fpcConversionFailures returns an empty string when
            // every file converts.
            test::writeBytes(file, utf8ToGb(form.formText));
            files.push_back(file);
        }
    EXPECT_EQ(fpcConversionFailures(files), "");

    // Plain-skin text for one table, used by the spot checks below.
    const auto text = [&](const std::string& table) { return generateInputForm(schema, table, options()).formText; };
    // The quotes survive as data: doubled inside the literals, the items kept whole.
    const DfmObject quotes = readDfm(text("Quotes"));
    const DfmObject* group = quotes.findChild("rgKind");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->property("Caption")->value.text, "O'Brien \"类型\"");
    const auto& items = group->property("Items.Strings")->value.listItems;
    // The three items are "it's", a"b and c; the first two show quotes kept as data.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "it's");
    EXPECT_EQ(items[1].text, "a\"b");
    // A form on TForm inherits nothing, so it names no base panels.
    const DfmObject plainForm = readDfm(text("Plain"));
    EXPECT_EQ(plainForm.heading, DfmObject::Object);
    EXPECT_EQ(plainForm.findChild("pnlTop"), nullptr);
    // A table without fields gets the bare form at its minimum size.
    const DfmObject empty = readDfm(text("Empty"));
    // A table without fields gets only the base header panel and the minimum client size, 563 by
    // 371.
    EXPECT_TRUE(empty.children.size() == 1 && empty.children[0].name == "pnlTop");
    EXPECT_EQ(empty.property("ClientHeight")->value.text, "371");
    EXPECT_EQ(empty.property("ClientWidth")->value.text, "563");
    // Self-reference and two relations to one child: pages and grids of their own.
    const DfmObject node = readDfm(text("Node"));
    // Clashing names take a trailing underscore, and a third clash takes "_2".
    for (const char* name : {"tsNode", "tsNode_", "tsOrders", "tsOrders_", "dbgrdOrders_", "qryOrders_",
                             "btnAddOrders", "btnAddOrders_", "btnAddOrders_2"})
        EXPECT_NE(node.findChild(name), nullptr) << name;
}

// A decimal edit's length is the column's digits and room for a sign and a point.
TEST(InputForm, DecimalEditsHoldTheirDigitsSignAndPoint) {
    FormField amount = formField("Amount", "TCurrencyF", "金额", 2);
    amount.Length = 10;
    FormField count = formField("Total", "TInt32F", "数量");
    count.Length = 10;
    FormSchema schema;
    schema.Tables = {formTable("Pay", "付款", {test::keyField("Id", true), amount, count, formField("Rate", "TDoubleF", "比率")})};
    const std::string unit = generateInputForm(schema, "Pay", options()).unitText;
    // The unit sets MaxLength from the column's PhysicalLength. A currency field with two places
    // adds 2, an integer adds 1, and a double adds nothing.
    for (const char* line : {"edtAmount.MaxLength:=Pay.Amount.PhysicalLength+2;",
                             "edtTotal.MaxLength:=Pay.Total.PhysicalLength+1;",
                             "edtRate.MaxLength:=Pay.Rate.PhysicalLength;"})
        EXPECT_NE(unit.find(line), std::string::npos) << line << "\n" << unit;
}

TEST(InputForm, WritesTheFormsOfTablesThatAskForOne) {
    FormSchema schema = demoSchema();
    // The first table opts out, so only four units are written and no untCategory_Input.dfm is
    // expected.
    schema.Tables[0].AutoInputFrm = false;
    test::TempDir dir;
    const FormFilesOutput out = OutputInputForms(dir.path().string(), schema, options(), false);
    ASSERT_EQ(out.units.size(), 4u);
    EXPECT_EQ(out.units[0].UnitName, "untCustomer_Input");
    EXPECT_EQ(out.units[0].FormName, "frmCustomer_Input");
    EXPECT_TRUE(std::filesystem::exists(dir / "untOrderItem_Input.dfm"));
    EXPECT_TRUE(std::filesystem::exists(dir / "untOrderItem_Input.pas"));
    EXPECT_FALSE(std::filesystem::exists(dir / "untCategory_Input.dfm"));
    // Files on disk are GB text and must match the generated form text once decoded.
    EXPECT_EQ(gbToUtf8(test::readBytes(dir / "untCustomer_Input.dfm")),
              generateInputForm(schema, "Customer", options()).formText);
    // An empty schema and an unknown table name both raise GenerationError.
    EXPECT_THROW(OutputInputForms(dir.path().string(), FormSchema{}, options(), false), GenerationError);
    EXPECT_THROW(generateInputForm(schema, "Nowhere", options()), GenerationError);
}

}  // namespace
}  // namespace wf
