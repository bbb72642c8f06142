#include "workbench/recent_page_layout.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(RecentPageLayout, EntriesOverhangingMoreThanTenPixelsAreHidden) {
    struct Case {
        int total, entryHeight, clientHeight, count;
        bool down;
    };
    const Case cases[] = {
        {0, 40, 400, 0, false},   // empty group: no arrows
        {3, 40, 400, 3, false},   // all fit
        {12, 40, 400, 10, true},  // exactly 400 pixels
        {12, 40, 389, 9, true},   // 10th bottom at 400 lies 11 below 389
        {12, 40, 390, 10, true},  // ... and 10 below 390
        {12, 40, 20, 0, true},    // no room at all
    };
    for (const auto& c : cases) {
        const auto w = RecentPageWindow::layout(c.total, c.entryHeight, c.clientHeight);
        EXPECT_EQ(w.count(), c.count) << c.total << "/" << c.clientHeight;
        EXPECT_EQ(w.first(), 0);
        EXPECT_FALSE(w.upVisible());
        EXPECT_EQ(w.downVisible(), c.down);
        EXPECT_EQ(w.arrowsVisible(), c.down);
    }
}

TEST(RecentPageLayout, ArrowsScrollByOneEntryAndStopAtTheEnds) {
    auto w = RecentPageWindow::layout(5, 40, 110);  // 3 of 5 visible
    ASSERT_EQ(w.count(), 3);
    w.scrollDown();
    EXPECT_FALSE(w.isVisible(0));
    EXPECT_TRUE(w.isVisible(3));
    EXPECT_TRUE(w.upVisible());
    EXPECT_TRUE(w.downVisible());
    w.scrollDown();
    w.scrollDown();  // already at the end
    EXPECT_EQ(w.first(), 2);
    EXPECT_TRUE(w.isVisible(4));
    EXPECT_FALSE(w.downVisible());
    w.scrollUp();
    EXPECT_TRUE(w.isVisible(1));
    EXPECT_FALSE(w.isVisible(4));
    w.scrollUp();
    w.scrollUp();
    EXPECT_EQ(w.first(), 0);
    EXPECT_FALSE(w.upVisible());
}

TEST(RecentPageLayout, GrowingThePageKeepsTheBlockFull) {
    // Scrolled to the end, then the page gets taller: the block moves back instead of ending short.
    const auto w = RecentPageWindow::layout(5, 40, 190, /*first=*/3);
    EXPECT_EQ(w.count(), 5);
    EXPECT_EQ(w.first(), 0);
    EXPECT_FALSE(w.arrowsVisible());
}

}  // namespace
}  // namespace wf
