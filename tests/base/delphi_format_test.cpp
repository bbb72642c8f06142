/*
 * Checks delphiFormat against the Delphi Format rules for %s, %d and %f: widths, precisions, left
 * justification, argument indexes and upper-case letters. Any specifier that is unknown,
 * incomplete or unfit for its argument raises a FormatError with Delphi's message.
 */
#include "base/delphi_format.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

TEST(DelphiFormat, FormatsTextIntegersAndFixedNumbers) {
    const std::pair<std::string, std::string> cases[] = {
        {delphiFormat("frm%s_Input", {"Customer"}), "frmCustomer_Input"},
        {delphiFormat("%d%%", {42}), "42%"},
        {delphiFormat("%d rows in %.3f s", {-7, 1.5}), "-7 rows in 1.500 s"},
        {delphiFormat("%f", {2.0}), "2.00"},
        {delphiFormat("%.2f|%.2f|%.1f|%.0f", {0.125, 2.675, -0.05, 2.5}), "0.13|2.67|-0.1|3"},  // 2.675 is stored just below
        {delphiFormat("%.2f", {-0.001}), "0.00"},
        {delphiFormat("%.2f", {999.999}), "1000.00"},
        {delphiFormat("%.3f", {1e-7}), "0.000"},
        {delphiFormat("%.1f", {123456789012.25}), "123456789012.3"},
        {delphiFormat("[%5s][%-5s][%3s]", {"ab", "ab", "abcd"}), "[   ab][ab   ][abcd]"},
        {delphiFormat("[%6s][%.3s]", {"客户", "客户"}), "[  客户][客]"},  // widths count GB2312 bytes
        {delphiFormat("[%5d][%-5d][%.4d][%.4d]", {42, 42, 42, -42}), "[   42][42   ][0042][-0042]"},
        {delphiFormat("%1:s %0:s %s", {"a", "b"}), "b a b"},
        {delphiFormat("%S=%D", {"k", 1}), "k=1"},
        {delphiFormat("no conversions", {}), "no conversions"},
        {delphiFormat("%s", {"100%"}), "100%"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// A real is refused by %d, a precision needs digits, and index 2 is past a list of two arguments.
TEST(DelphiFormat, RejectsMismatchedOrMissingArguments) {
    // Each call builds its own argument list: a list kept in a table would outlive its values.
    const std::pair<const char*, std::function<std::string()>> bad[] = {
        {"%d", [] { return delphiFormat("%d", {"text"}); }},
        {"%s", [] { return delphiFormat("%s", {1}); }},
        {"%f", [] { return delphiFormat("%f", {1}); }},
        {"%d 1.5", [] { return delphiFormat("%d", {1.5}); }},
        {"%s %s", [] { return delphiFormat("%s %s", {"one"}); }},
        {"%x", [] { return delphiFormat("%x", {1}); }},
        {"%", [] { return delphiFormat("%", {1}); }},
        {"%.f", [] { return delphiFormat("%.f", {1.0}); }},
        {"%2:s", [] { return delphiFormat("%2:s", {"a", "b"}); }},
    };
    for (const auto& [format, call] : bad) EXPECT_THROW(call(), FormatError) << format;
    try {
        delphiFormat("%d", {"x"});
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Format '%d' invalid or incompatible with argument");
    }
}

}  // namespace
}  // namespace wf
