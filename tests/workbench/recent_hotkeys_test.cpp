/*
 * recentHotkey gives indexes 0 to 35 the keys 0–9 then A–Z, and returns none from 36 on.
 * recentCaption puts &key and a blank before the full name, or only a blank when there is no key,
 * and doubles each literal ampersand. fullNameOfRecentCaption reverses both steps.
 */
#include "workbench/recent_hotkeys.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(RecentHotkeys, FortyProjectsRunZeroToNineThenAToZThenNone) {
    std::string keys;
    for (int i = 0; i < 40; ++i) {
        if (auto k = recentHotkey(i)) {
            EXPECT_LT(i, 36) << "item " << i << " must have no hotkey";
            keys += *k;
        }
    }
    EXPECT_EQ(keys, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(RecentHotkeys, CaptionsCarryTheHotkeyAndRoundTripTheFullName) {
    struct Case {
        int index;
        std::string fullName;
        std::string caption;
    };
    // Index 15 gets F because the ten digits come first, and 15 − 10 = 5 picks the sixth letter.
    const Case cases[] = {
        {0, "C:\\Apps\\Sales", "&0 C:\\Apps\\Sales"},
        {15, "/home/u/账务", "&F /home/u/账务"},
        {16, "D:\\G", "&G D:\\G"},
        {35, "Z", "&Z Z"},
        {36, "C:\\Apps\\Late", " C:\\Apps\\Late"},
        {39, "x", " x"},
        {1, "R&D\\Tools", "&1 R&&D\\Tools"},  // a literal "&" must not become a mnemonic
        {37, "&lead", " &&lead"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recentCaption(c.index, c.fullName), c.caption) << c.index;
        EXPECT_EQ(fullNameOfRecentCaption(c.caption), c.fullName) << c.caption;
    }
}

}  // namespace
}  // namespace wf
