#include <gtest/gtest.h>

#include "codegen/writer/line_count.h"
#include "codegen/writer/text_util.h"

namespace wf {
namespace {

// Counted whole or fed in pieces split anywhere (a CR LF across two pieces included), the count
// is the number of lines splitLines gives; rewritten with CR LF, the text holds those lines.
TEST(LineCount, MatchesSplitLinesWholeAndInPieces) {
    const std::string texts[] = {"", "a", "a\r\n", "a\r\nb", "\r\n\r\n", "a\rb\nc\r\n", "\n\r", "x\r\r\ny\n",
                                 "客户\r\n名称"};
    for (const std::string& text : texts) {
        const int expected = static_cast<int>(splitLines(text).size());
        EXPECT_EQ(countLines(text), expected) << text;
        EXPECT_EQ(withCrLfLines(text), joinLines(splitLines(text))) << text;
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            LineCounter counter;
            counter.add(std::string_view(text).substr(0, cut));
            counter.add(std::string_view(text).substr(cut));
            EXPECT_EQ(counter.lines(), expected) << text << " cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace wf
