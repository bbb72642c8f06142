/*
 * Checks the helpers that turn catalogue answers into numbers, default literals and SQL text.
 */
#include <gtest/gtest.h>

#include "schema/readers/catalog_sql.h"

namespace wf {
namespace {

TEST(CatalogSql, WholeNumbersAsDriversAnswerThem) {
    const std::pair<const char*, int> cases[] = {
        {"10", 10}, {"2  ", 2}, {" 7", 7}, {"10.0", 10}, {"-1", -1}, {"", 0}, {"1.5", 0}, {"abc", 0}, {"99999999999", 2147483647}};
    // Surrounding spaces are trimmed and '10.0' reads as 10, but '1.5', letters and empty text
    // give 0; overflow clamps to 2147483647.
    for (const auto& [text, expected] : cases) EXPECT_EQ(WholeNumber(text), expected) << text;
    EXPECT_EQ(ClampedTo<std::uint16_t>(-1), 0);
    EXPECT_EQ(ClampedTo<std::uint8_t>(300), 255);
}

TEST(CatalogSql, DefaultsBecomeLiterals) {
    struct Case {
        const char* text;
        bool numeric;
        const char* expected;
    } cases[] = {
        {"", false, ""},
        {"(dbo.code('x'))", false, "'dbo.code(''x'')'"},  // enclosed as one literal, not broken by its quotes
        {"(n'abc')", false, "'abc'"},
        {"('it''s')", false, "'it''s'"},
        {"(-1)", true, "-1"},
        {"()", false, "''"},
    };
    // Outer parentheses and an n prefix go; text becomes one quoted literal with inner quotes
    // doubled, and numbers stay bare.
    for (const Case& c : cases) EXPECT_EQ(CatalogDefaultValue(c.text, c.numeric), c.expected) << c.text;
    EXPECT_EQ(FormatSql("a='%s' and b='%s'", {SqlLiteralText("O'Neil"), "x"}), "a='O''Neil' and b='x'");
}

}  // namespace
}  // namespace wf
