/*
 * Checks the conversion between a string list and one comma text. Writing quotes items that are
 * empty or hold blanks, commas, quotes or tabs, and doubles the quotes inside them. Reading splits
 * on blanks and commas outside quotes, and reading a written text gives back the same list.
 */
#include "base/comma_text.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using List = std::vector<std::string>;

TEST(CommaText, WritesWithTheDelphiQuotingRules) {
    const std::pair<List, std::string> cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"a", ""}, "a,"},
        {{"", "a"}, ",a"},
        {{"two words", "x,y", "say \"hi\"", "tab\there"}, "\"two words\",\"x,y\",\"say \"\"hi\"\"\",\"tab\there\""},
        {{"客户", "a=b;c"}, "客户,a=b;c"},
    };
    for (const auto& [items, text] : cases) EXPECT_EQ(listToCommaText(items), text) << text;
}

TEST(CommaText, ReadsBackWhatItWrites) {
    const List lists[] = {
        {}, {"a", "b"}, {"a", ""}, {"", "a"}, {"two words", "x,y", "say \"hi\"", "tab\there", "客户"},
        {"\"", "\"\"", " lead", "trail "},
    };
    // Lone quotes and leading or trailing blanks must come back intact, so writing has to quote
    // them.
    for (const auto& items : lists) EXPECT_EQ(commaTextToList(listToCommaText(items)), items) << listToCommaText(items);
}

TEST(CommaText, SplitsOnBlanksAndCommasOutsideQuotes) {
    const std::pair<std::string, List> cases[] = {
        {"a b,c", {"a", "b", "c"}},
        {"  a ,  b  ", {"a", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},  // a trailing comma followed by a blank adds nothing
        {"a,,b", {"a", "", "b"}},
        {"\"x y\"z,w", {"x y", "z", "w"}},
        {"\"open to the end", {"open to the end"}},
        {"\"\"", {""}},
        {std::string("a,b\0c", 5), {"a", "b"}},
    };
    // The five-byte string holds a NUL after "b"; reading stops there, so "c" is lost.
    for (const auto& [text, items] : cases) EXPECT_EQ(commaTextToList(text), items) << text;
}

}  // namespace
}  // namespace wf
