/*
 * Checks how text and names are made fit for generated Pascal. pascalQuoted and pascalCommentText
 * turn strings into literals and one-line comments. PascalIdentifierResolver turns arbitrary names
 * into unique identifiers, remembering every name it has handed out and reporting each rename
 * through a callback.
 */
#include <gtest/gtest.h>

#include "codegen/writer/pascal_identifier.h"
#include "codegen/writer/pascal_text.h"

namespace wf {
namespace {

TEST(PascalText, LiteralsDoubleQuotesAndSpellControlCharacters) {
    struct Case { std::string in; std::string quoted; };
    const Case cases[] = {
        {"plain", "'plain'"},
        {"O'Brien", "'O''Brien'"},
        {"two\r\nlines", "'two'#13#10'lines'"},
        {"ends\n", "'ends'#10''"},
        {"\ttab first", "''#9'tab first'"},
        {"客户'名", "'客户''名'"},
        {"Größe Straße", "'Gr??e Stra?e'"},  // written as GB2312: what it cannot hold becomes "?"
    };
    // Control characters are written as #codes outside the quotes. A string that starts or ends
    // with one keeps an empty '' at that end, as in "ends\n" giving 'ends'#10''.
    for (const auto& c : cases) EXPECT_EQ(pascalQuoted(c.in), c.quoted) << c.in;
}

TEST(PascalText, CommentsStayOnTheirLine) {
    // CR and LF become #13#10, so the comment text stays on one source line.
    EXPECT_EQ(pascalCommentText("a\r\nShowMessage('x');"), "a#13#10ShowMessage('x');");
    EXPECT_EQ(pascalCommentText("Maß 客户"), "Ma? 客户");
}

TEST(PascalIdentifier, RenamesWhatCannotBeAnIdentifierAndReportsIt) {
    struct Case { const char* name; const char* identifier; };
    const Case cases[] = {
        {"Amount", "Amount"},
        {"begin", "begin_"},
        {"TableName", "TableName_"},
        {"Unit Price", "Unit_Price"},
        {"O'Neil", "O_Neil"},
        {"2nd", "_2nd"},
        {"客户", "U5BA2U6237"},
        {"amount", "amount_"},  // Amount above already took the name (case-insensitively)
        {"Amount_", "Amount__"},
    };
    std::vector<std::string> warnings;
    // Each rename is passed to the callback; the results depend on earlier calls because names
    // already given are held case-insensitively.
    PascalIdentifierResolver resolver(true, [&](const std::string& w) { warnings.push_back(w); });
    for (const auto& c : cases) EXPECT_EQ(resolver.resolve(c.name), c.identifier) << c.name;
    // Only "Amount" passes unchanged, so each of the other eight produces one warning.
    EXPECT_EQ(warnings.size(), std::size(cases) - 1);  // every name but the first was renamed
    EXPECT_NE(warnings.front().find("begin_"), std::string::npos);
}

TEST(PascalIdentifier, InheritedMembersAreFreeOutsideEntityClasses) {
    // Built without arguments, this resolver does not hold "TableName", whereas the one built with
    // true above renamed it.
    PascalIdentifierResolver resolver;
    resolver.reserve("DB_Classes");
    EXPECT_EQ(resolver.resolve("TableName"), "TableName");
    // A reserved name blocks later names that differ from it only in case.
    EXPECT_EQ(resolver.resolve("db_classes"), "db_classes_");
}

}  // namespace
}  // namespace wf
