/*
 * ProgressPane::report(current, count) sets the position to current and the total to count, and
 * resets both to zero once current reaches count; for example 2 of 3 gives 2/3 and 3 of 3 gives
 * 0/0. A new count in mid-run, as with 2 of 4 after 1 of 5, replaces the total.
 */
#include "workbench/progress_pane.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(ProgressPane, TakesTheTotalAndEmptiesWhenItIsReached) {
    struct Step {
        int current, count, position, total;
    };
    const Step steps[] = {{1, 3, 1, 3}, {2, 3, 2, 3}, {3, 3, 0, 0}, {1, 5, 1, 5}, {2, 4, 2, 4}, {4, 4, 0, 0}};
    ProgressPane pane;
    for (const Step& s : steps) {
        pane.report(s.current, s.count);
        EXPECT_EQ(pane.position, s.position) << s.current << "/" << s.count;
        EXPECT_EQ(pane.total, s.total) << s.current << "/" << s.count;
    }
}

}  // namespace
}  // namespace wf
