#include <gtest/gtest.h>

#include "base/gb2312.h"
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
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(entityUnitText(tables, settings, {})),
                                    "codegen/DB_Classes.pas"));
    EXPECT_TRUE(test::matchesGolden(utf8ToGb(fieldClassUnitText(tables, settings, {})),
                                    "codegen/DB_Properties.pas"));
}

TEST(EntityGenerator, FieldClassUnitCompilesAgainstOurRuntime) {
    test::TempDir dir;
    test::writeBytes(dir / "DB_Properties.pas",
                     utf8ToGb(fieldClassUnitText(test::entityFixture(), test::entitySettings(), {})));
    const auto runtime = test::sourceDir() / "persistence";
    const auto result = test::compileWithFpc(dir / "DB_Properties.pas", {runtime, runtime / "fpc"});
    EXPECT_TRUE(result.ok) << result.output;
}

TEST(EntityGenerator, RenamesBadDefaultsAndIncompleteLookupsAreReported) {
    std::vector<std::string> warnings;
    entityUnitText(test::entityFixture(), test::entitySettings(),
                   [&](const std::string& w) { warnings.push_back(w); });
    const char* expected[] = {
        "\"T订单'明细\"", "\"it's\"", "\"begin\"", "\"TableName\"", "\"数量\"", "\"FUnit_Price\"",
        "\"TOrder_Details_it's\"", "\"TOrder_Details_数量\"",
        "AllTypes.AnyValue 的默认值 garbage text", "AllTypes.Int64 的默认值 newid()",
        "AllTypes.Double 的默认值 1e", "未指定 TStatus 的键字段或值字段"};
    for (const char* part : expected) {
        bool found = false;
        for (const auto& w : warnings) found = found || contains(w, part);
        EXPECT_TRUE(found) << part;
    }
    EXPECT_EQ(warnings.size(), std::size(expected));
}

TEST(EntityGenerator, ReadOnlyFieldsMatchWholeNames) {
    const std::string text = entityUnitText(test::entityFixture(), test::entitySettings(), {});
    EXPECT_TRUE(contains(text, "    property Amount: TOrderLine_Amount read FAmount write FAmount;"));
    EXPECT_TRUE(contains(text, "    property AmountTax: TOrderLine_AmountTax read FAmountTax;\r\n"));
}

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
    EXPECT_TRUE(contains(three, "  Demo_ConnClassArray:TDemo_ConnClassArray=(\r    TAllTypes,\r"
                                "    TOrderLine,\r    TRegion  \r  );"));
}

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

TEST(EntityGenerator, DefaultsBecomeLiteralsOfTheFieldTypeOrNothing) {
    struct Case { const char* meta; const char* value; const char* code; };
    const Case cases[] = {
        {"TStringF", "'abc'", "'abc'"},
        {"TStringF", "O'Brien", "'O''Brien'"},
        {"TStringF", "'O''Brien'", "'O''Brien'"},
        {"TStringF", "'a'b'", "'a''b'"},
        {"TTextF", "a\r\nb", "'a'#13#10'b'"},
        {"TDateTimeF", "(getdate())", "StrToDateTimeDef('(getdate())',Now)"},
        {"TDateF", "'2012-10-14'", "StrToDateDef('2012-10-14',Date)"},
        {"TTimeF", "12:00", "StrToTimeDef('12:00',Time)"},
        {"TInt32F", "((0))", "((0))"},
        {"TInt32F", "'12'", "12"},
        {"TFloatF", "-1.5E+3", "-1.5E+3"},
        {"TBoolF", "true", "true"},
        {"TInt32F", "1; DeleteFile('x')", ""},
        {"TCurrencyF", "(", ""},
        {"TInt64F", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(defaultValueCode(c.meta, c.value), c.code) << c.meta << " " << c.value;
}

}  // namespace
}  // namespace wf
