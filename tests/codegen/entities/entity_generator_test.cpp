/*
 * Tests the two Pascal unit generators, entityUnitText and fieldClassUnitText, together with
 * defaultValueCode. The generators return UTF-8 text, which is converted to GB2312 before it is
 * compared with goldens. One test also compiles the field-class unit with Free Pascal against the
 * persistence runtime sources. The others check rename and default warnings sent to the callback,
 * the error thrown in preview mode, the treatment of names GB2312 cannot hold, read-only
 * properties, the class dispatch code, the error for an empty table list, and how each raw default
 * becomes a Pascal literal.
 */
#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/entities/default_value_code.h"
#include "codegen/entities/entity_generator.h"
#include "codegen/writer/text_util.h"
#include "tests/codegen/entities/entity_fixture.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(EntityGenerator, FixtureUnitsMatchTheirGoldens) {
    const auto tables = test::entityFixture();
    const auto settings = test::entitySettings();
    // The goldens are stored as GB2312 bytes, so the UTF-8 output is converted before the
    // comparison.
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(entityUnitText(tables, settings, {})),
                                    "codegen/DB_Classes.pas"));
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(fieldClassUnitText(tables, settings, {})),
                                    "codegen/DB_Properties.pas"));
}

// Frame classes: plain typed properties over uDBObject's members, no field-class unit.
TEST(EntityGenerator, FrameClassUnitMatchesItsGolden) {
    auto settings = test::entitySettings();
    settings.FrameClasses = true;
    const std::string text = utf8ToGb(entityUnitText(test::entityFixture(), settings, {}));
    EXPECT_TRUE(test::matchesGolden(text, "codegen/DB_Classes_frames.pas"));
}

// The runtime directory and its fpc subdirectory are the compiler's search paths. On failure,
// result.output shows the compiler's messages.
TEST(EntityGenerator, FieldClassUnitCompilesAgainstOurRuntime) {
    test::TempDir dir;
    test::writeBytes(dir / "DB_Properties.pas",
                     utf8ToGb(fieldClassUnitText(test::entityFixture(), test::entitySettings(), {})));
    const auto runtime = test::sourceDir() / "persistence";
    const auto result = test::compileWithFpc(dir / "DB_Properties.pas", {runtime, runtime / "fpc"});
    EXPECT_TRUE(result.ok) << result.output;
}

// Each expected part must occur in some warning, and the count check rules out extra warnings. The
// 11 expected are six renamed identifiers, two renamed field class names, two unreadable defaults
// and one incomplete lookup.
TEST(EntityGenerator, RenamesBadDefaultsAndIncompleteLookupsAreReported) {
    std::vector<std::string> warnings;
    entityUnitText(test::entityFixture(), test::entitySettings(),
                   [&](const std::string& w) { warnings.push_back(w); });
    const char* expected[] = {
        "\"T订单'明细\"", "\"it's\"", "\"begin\"", "\"TableName\"", "\"数量\"", "\"FUnit_Price\"",
        "\"TOrder_Details_it's\"", "\"TOrder_Details_数量\"",
        "AllTypes.AnyValue 的默认值 garbage text",
        "AllTypes.Double 的默认值 1e", "未指定 TStatus 的键字段或值字段"};
    for (const char* part : expected) {
        bool found = false;
        for (const auto& w : warnings) found = found || contains(w, part);
        EXPECT_TRUE(found) << part;
    }
    EXPECT_EQ(warnings.size(), std::size(expected));

    // The preview stops at the incomplete lookup class with that message and gives no text.
    EntityUnitSettings preview = test::entitySettings();
    // With StopAtIncompleteLookup set, the incomplete-lookup text is thrown as a GenerationError
    // instead of being passed to the callback.
    preview.StopAtIncompleteLookup = true;
    try {
        entityUnitText(test::entityFixture(), preview, {});
        ADD_FAILURE() << "no stop";
    } catch (const GenerationError& e) {
        EXPECT_STREQ(e.what(), "未指定 TStatus 的键字段或值字段");
    }
}

// One name GB2312 cannot hold costs only its own table or field; text gets "?" in its place.
TEST(EntityGenerator, NamesOutsideGb2312AreLeftOutTextIsReplaced) {
    auto tables = test::entityFixture();
    // The street table is placed between the first two tables, so skipping it must not cost its
    // neighbours. The ß in a business name is replaced by ? while the field itself stays.
    tables.resize(2);
    EntityTable street;
    street.TableName = "Straße";
    street.TableClassName = "TStraße";
    street.Fields = {test::field("ID", "TInt32F", "int")};
    tables.insert(tables.begin() + 1, street);
    tables[0].Fields.push_back(test::field("Größe", "TInt32F", "int"));
    tables[0].Fields[1].BizName = "Maße ok";
    std::vector<std::string> warnings;
    const auto warn = [&](const std::string& w) { warnings.push_back(w); };
    const std::string entities = entityUnitText(tables, test::entitySettings(), warn);
    const std::string fields = fieldClassUnitText(tables, test::entitySettings(), {});
    for (const std::string& text : {entities, fields}) {
        EXPECT_FALSE(contains(text, "Stra")) << text;
        EXPECT_FALSE(contains(text, "Gr")) << text;
        // isGbEncodable checks the whole output, not just the names probed above.
        EXPECT_TRUE(isGbEncodable(text));
    }
    EXPECT_TRUE(contains(entities, "TOrderLine")) << "the other tables are generated";
    EXPECT_TRUE(contains(entities, "BizName := 'Ma?e ok';"));
    const char* expected[] = {"表 Straße 的名称含有 GB2312 无法表示的字符 \"ß\"",
                              "字段 AllTypes.Größe 的名称含有 GB2312 无法表示的字符 \"ö\"",
                              "字段 AllTypes.AnyValue 的业务名称 含有 GB2312 无法表示的字符 \"ß\""};
    for (const char* part : expected) {
        bool found = false;
        for (const auto& w : warnings) found = found || contains(w, part);
        EXPECT_TRUE(found) << part;
    }
}

// ReadonlyFieldNames holds AmountTax only. Amount is a prefix of that name, yet it keeps its write
// clause.
TEST(EntityGenerator, ReadOnlyFieldsMatchWholeNames) {
    const std::string text = entityUnitText(test::entityFixture(), test::entitySettings(), {});
    EXPECT_TRUE(contains(text, "    property Amount: TOrderLine_Amount read FAmount write FAmount;"));
    EXPECT_TRUE(contains(text, "    property AmountTax: TOrderLine_AmountTax read FAmountTax;\r\n"));
}

// The expected strings are compared exactly, including line ends and the blank line in the
// one-table case, so any whitespace change in the generator fails this test.
TEST(EntityGenerator, ClassDispatchHasOneBranchPerTable) {
    auto tables = test::entityFixture();
    tables.resize(1);
    const auto settings = test::entitySettings();
    const std::string one = entityUnitText(tables, settings, {});
    EXPECT_TRUE(contains(one, "  if Cls=TAllTypes then\r\n    Result:=TAllTypes.Create\r\n\r\n"
                              "  else if Cls=TAllTypes then\r\n    Result:=TAllTypes.Create;\r\n"));
    tables = test::entityFixture();
    tables.resize(3);
    const std::string three = entityUnitText(tables, settings, {});
    EXPECT_TRUE(contains(three, "    Result:=TAllTypes.Create\r\n  else if Cls=TOrderLine then\r"
                                "    Result:=TOrderLine.Create\r\n  else if Cls=TRegion then\r\n"
                                "    Result:=TRegion.Create;\r\n"));
    // The class array name comes from the connection name "Demo Conn", with the space replaced by
    // an underscore.
    EXPECT_TRUE(contains(three, "  Demo_ConnClassArray:TDemo_ConnClassArray=(\r    TAllTypes,\r"
                                "    TOrderLine,\r    TRegion  \r  );"));
}

// Both generators throw the same message for an empty table list instead of returning text.
TEST(EntityGenerator, NoTablesGenerateNothingAndSaySo) {
    for (auto* generate : {&entityUnitText, &fieldClassUnitText}) {
        try {
            generate({}, test::entitySettings(), {});
            ADD_FAILURE() << "no error";
        } catch (const GenerationError& e) {
            EXPECT_STREQ(e.what(), "请选择要输出代码的表(视图).");
        }
    }
}

// Each case gives a meta class, a raw default and the expected kind and code. Code is empty for
// every kind except Literal. O'Brien is quoted with its apostrophe doubled, and an already doubled
// 'O''Brien' is kept as is. CRLF becomes #13#10 between quoted parts. ((0)) loses its parentheses,
// +42 loses its sign, and .5 becomes 0.5. 2021-02-29 is Invalid because 2021 is not a leap year,
// while 2040-02-29 is accepted.
TEST(EntityGenerator, DefaultsBecomeLiteralsOfTheFieldTypeOrNothing) {
    using K = DefaultKind;
    struct Case { const char* meta; const char* value; K kind; const char* code; };
    const Case cases[] = {
        {"TStringF", "'abc'", K::Literal, "'abc'"},
        {"TStringF", "O'Brien", K::Literal, "'O''Brien'"},
        {"TStringF", "'O''Brien'", K::Literal, "'O''Brien'"},
        {"TStringF", "'a'b'", K::Literal, "'a''b'"},
        {"TStringF", "'NULL'", K::Literal, "'NULL'"},
        {"TTextF", "a\r\nb", K::Literal, "'a'#13#10'b'"},
        {"TStringF", "NULL", K::None, ""},
        {"TDateTimeF", "(NULL)", K::None, ""},
        {"TInt64F", "", K::None, ""},
        // Dates whatever the locale; before 1899-12-30 the time of day counts the other way.
        {"TDateF", "'2012-10-14'", K::Literal, "EncodeDate(2012,10,14)"},
        {"TDateTimeF", "'2020-01-01 10:20:30.5'", K::Literal, "EncodeDate(2020,1,1)+EncodeTime(10,20,30,500)"},
        {"TDateTimeF", "'1850-03-04T06:30'", K::Literal, "EncodeDate(1850,3,4)-EncodeTime(6,30,0,0)"},
        {"TDateTimeF", "'2040-02-29'", K::Literal, "EncodeDate(2040,2,29)"},
        {"TTimeF", "12:00", K::Literal, "EncodeTime(12,0,0,0)"},
        {"TDateF", "'2021-02-29'", K::Invalid, ""},
        {"TDateF", "'14.10.2012'", K::Invalid, ""},
        // Defaults the database computes are left to it.
        {"TDateTimeF", "(getdate())", K::Expression, ""},
        {"TDateTimeF", "CURRENT_TIMESTAMP", K::Expression, ""},
        {"TInt64F", "nextval('s'::regclass)", K::Expression, ""},
        {"TStringF", "(newid())", K::Expression, ""},
        // Numbers as Pascal writes them; true and false are numbers unless the member is Boolean.
        {"TInt32F", "((0))", K::Literal, "0"},
        {"TInt32F", "'12'", K::Literal, "12"},
        {"TLongWordF", "+42", K::Literal, "42"},
        {"TFloatF", "-1.5E+3", K::Literal, "-1.5e+3"},
        {"TSingleF", ".5", K::Literal, "0.5"},
        {"TDoubleF", "-.5", K::Literal, "-0.5"},
        {"TDoubleF", "5.", K::Literal, "5"},
        {"TDoubleF", "1e3", K::Literal, "1e3"},
        {"TInt32F", "true", K::Literal, "1"},
        {"TInt32F", "FALSE", K::Literal, "0"},
        {"TBoolF", "true", K::Literal, "True"},
        {"TBoolF", "((1))", K::Literal, "True"},
        {"TBoolF", "'0'", K::Literal, "False"},
        {"TDoubleF", "1e", K::Invalid, ""},
        {"TInt32F", "1; DeleteFile('x')", K::Invalid, ""},
        {"TCurrencyF", "(", K::Invalid, ""},
    };
    // Kind and code are checked separately, so a failing case shows which of the two differs.
    for (const auto& c : cases) {
        const DefaultValueCode d = defaultValueCode(c.meta, c.value);
        EXPECT_EQ(d.kind, c.kind) << c.meta << " " << c.value;
        EXPECT_EQ(d.code, c.code) << c.meta << " " << c.value;
    }
}

}  // namespace
}  // namespace wf
