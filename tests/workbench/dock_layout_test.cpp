/*
 * Tests reading and writing a panel's placement from an INI section: whether it is shown, where it
 * docks and its floating rectangle. Missing or unreadable values fall back to defaults. The tests
 * also cover floatingRect, which keeps a floating rectangle on screen or falls back to the window
 * corner and a default size.
 */
#include "workbench/dock_layout.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using test::TempDir;
using test::writeBytes;

TEST(DockLayout, ReadsSectionsAndKeepsDefaultsForWhatIsMissingOrBad) {
    TempDir dir;
    // The lower-case section and key names are still found, so lookup ignores case. Here 2 reads
    // as Left, -1 as Floating, 9 as no known site, and "abc" as an unreadable left edge.
    writeBytes(dir / "wb.ini",
               "[PropertyWin]\r\nDockSite=2\r\n"
               "[outputwin]\r\ndocksite=-1\r\nFloatLeft=40\r\nFloatTop=50\r\nFloatWidth=640\r\nFloatHeight=480\r\n"
               "[ResultWin]\r\nDockSite=9\r\nFloatLeft=abc\r\n");
    IniFile ini(dir / "wb.ini");

    const auto prop = readPanelPlacement(ini, kPropertyWinSection);
    EXPECT_TRUE(prop.shown);
    EXPECT_EQ(prop.site, DockSite::Left);
    // Width and height are missing here, so they take the defaults of 300 by 325.
    EXPECT_EQ(prop.floatWidth, 300);
    EXPECT_EQ(prop.floatHeight, 325);

    const auto out = readPanelPlacement(ini, kOutputWinSection);
    EXPECT_EQ(out.site, DockSite::Floating);
    EXPECT_EQ(out.floatLeft, 40);
    EXPECT_EQ(out.floatTop, 50);
    EXPECT_EQ(out.floatWidth, 640);
    EXPECT_EQ(out.floatHeight, 480);

    const auto result = readPanelPlacement(ini, kResultWinSection);
    EXPECT_TRUE(result.shown);
    EXPECT_EQ(result.site, DockSite::Right);  // no such site: the default one
    EXPECT_EQ(result.floatLeft, 1);

    // A missing section means the panel is hidden.
    EXPECT_FALSE(readPanelPlacement(ini, "NoSuchWin").shown);
}

TEST(DockLayout, FloatingRectFallsBackToWindowCornerAndDefaultSize) {
    // Window at (210, 135) on a 1280 x 800 screen.
    struct Case {
        int left, top, width, height;
        ScreenRect expected;
    };
    // A bad left edge falls back to 210 and a bad top to 135. A bad width falls back to 300 and a
    // bad height to 325. A position equal to the screen size is kept, but a size equal to it is
    // not: 1280 is refused as a width while 1279 is kept.
    const Case cases[] = {
        {40, 50, 640, 480, {40, 50, 640, 480}},
        {-5, 60, 0, 200, {210, 60, 300, 200}},       // negative left, zero width
        {1281, 801, 1280, 800, {210, 135, 300, 325}},  // beyond the screen, as large as the screen
        {1280, 800, 1279, 799, {1280, 800, 1279, 799}},  // on the edge still counts as on screen
        {0, -1, 1, -7, {0, 135, 1, 325}},
    };
    for (const auto& c : cases) {
        PanelPlacement p;
        p.shown = true;
        p.site = DockSite::Floating;
        p.floatLeft = c.left;
        p.floatTop = c.top;
        p.floatWidth = c.width;
        p.floatHeight = c.height;
        const ScreenRect r = floatingRect(p, 210, 135, 1280, 800);
        EXPECT_EQ(r.left, c.expected.left) << c.left;
        EXPECT_EQ(r.top, c.expected.top) << c.top;
        EXPECT_EQ(r.width, c.expected.width) << c.width;
        EXPECT_EQ(r.height, c.expected.height) << c.height;
    }
}

TEST(DockLayout, WritingReplacesTheSectionAndAHiddenPanelLeavesNone) {
    TempDir dir;
    writeBytes(dir / "wb.ini", "[PropertyWin]\r\nDockSite=-1\r\nFloatLeft=7\r\nStale=1\r\n[OutputWin]\r\nDockSite=1\r\n");
    IniFile ini(dir / "wb.ini");

    PanelPlacement docked;
    docked.shown = true;
    docked.site = DockSite::Bottom;
    docked.floatWidth = 500;
    writePanelPlacement(ini, kPropertyWinSection, docked);
    // A default PanelPlacement is hidden, so writing it removes the OutputWin section.
    writePanelPlacement(ini, kOutputWinSection, PanelPlacement{});  // hidden

    PanelPlacement floating;
    floating.shown = true;
    floating.site = DockSite::Floating;
    floating.floatLeft = 12;
    floating.floatTop = 34;
    writePanelPlacement(ini, kResultWinSection, floating);

    IniFile reread(dir / "wb.ini");
    // The old keys are gone, so writing replaces the whole section. A docked panel writes no
    // FloatLeft, but it does keep its float width of 500.
    EXPECT_FALSE(reread.valueExists(kPropertyWinSection, "Stale"));
    EXPECT_FALSE(reread.valueExists(kPropertyWinSection, "FloatLeft"));
    EXPECT_EQ(readPanelPlacement(reread, kPropertyWinSection).site, DockSite::Bottom);
    EXPECT_EQ(readPanelPlacement(reread, kPropertyWinSection).floatWidth, 500);
    EXPECT_FALSE(readPanelPlacement(reread, kOutputWinSection).shown);
    const auto r = readPanelPlacement(reread, kResultWinSection);
    EXPECT_EQ(r.site, DockSite::Floating);
    EXPECT_EQ(r.floatLeft, 12);
    EXPECT_EQ(r.floatTop, 34);
}

}  // namespace
}  // namespace wf
