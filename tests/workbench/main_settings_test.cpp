/*
 * Tests reading the main window settings from the Favroite section, with defaults for missing or
 * unreadable values. It also tests the writers, which store the window state, the dock widths and
 * the auto-open flag but never the window bounds.
 */
#include "workbench/main_settings.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using test::TempDir;
using test::writeBytes;

TEST(MainSettings, MissingFileGivesTheDefaults) {
    TempDir dir;
    IniFile ini(dir / "none.ini");
    const MainSettings s = readMainSettings(ini);
    EXPECT_TRUE(s.autoOpenLast);
    EXPECT_EQ(s.mainFormState, MainFormState::Maximized);
    EXPECT_EQ(s.mainFormLeft, 210);
    EXPECT_EQ(s.mainFormTop, 135);
    EXPECT_EQ(s.mainFormWidth, 837);
    EXPECT_EQ(s.mainFormHeight, 529);
    EXPECT_EQ(s.leftDockWidth, 0);
    EXPECT_EQ(s.rightDockWidth, 363);
}

TEST(MainSettings, StoredValuesWinAndUnreadableOnesFallBack) {
    TempDir dir;
    // The section is written in lower case. The values cover a state out of range, a top that is
    // not a number, a hexadecimal width and an empty dock width.
    writeBytes(dir / "wb.ini",
               "[favroite]\r\nautoopenlast=0\r\nMainFormState=7\r\nMainFormLeft=15\r\nMainFormTop=x\r\n"
               "MainFormWidth=$400\r\nLeftDockWidth=120\r\nRightDockWidth=\r\n");
    IniFile ini(dir / "wb.ini");
    const MainSettings s = readMainSettings(ini);
    EXPECT_FALSE(s.autoOpenLast);
    EXPECT_EQ(s.mainFormState, MainFormState::Maximized);  // 7 is no window state
    EXPECT_EQ(s.mainFormLeft, 15);
    EXPECT_EQ(s.mainFormTop, 135);
    // "$400" is read as hexadecimal 400, which is 1024.
    EXPECT_EQ(s.mainFormWidth, 1024);
    EXPECT_EQ(s.leftDockWidth, 120);
    EXPECT_EQ(s.rightDockWidth, 363);
}

TEST(MainSettings, WritesStateAndDockWidthsButNeverTheBounds) {
    TempDir dir;
    writeBytes(dir / "wb.ini", "[Favroite]\r\nMainFormLeft=15\r\n[OutputOptions]\r\nKeep=1\r\n");
    {
        IniFile ini(dir / "wb.ini");
        // Normal state, a left dock width of 0 and a right dock width of 280.
        writeWindowSettings(ini, MainFormState::Normal, 0, 280);
        writeAutoOpenLast(ini, false);
    }
    IniFile ini(dir / "wb.ini");
    const MainSettings s = readMainSettings(ini);
    EXPECT_EQ(s.mainFormState, MainFormState::Normal);
    EXPECT_EQ(s.rightDockWidth, 280);
    EXPECT_FALSE(s.autoOpenLast);
    // The stored left edge survives because the writers never write bounds.
    EXPECT_EQ(s.mainFormLeft, 15);
    EXPECT_FALSE(ini.valueExists(kFavoriteSection, "MainFormWidth"));
    // Keys in other sections are left as they were.
    EXPECT_EQ(ini.readInteger("OutputOptions", "Keep", 0), 1);
}

}  // namespace
}  // namespace wf
