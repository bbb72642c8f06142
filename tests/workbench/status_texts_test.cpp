/*
 * Tests the status-bar and log texts: the code-generation statistics, the time-stamped log line,
 * and the line that counts tables and fields.
 */
#include "workbench/status_texts.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Seconds with two decimals are shown until the whole seconds exceed 60. For example, 60999 ms
// still shows 61.00 秒. 3725400 ms is 3725 s, which shows as 62 分 5秒.
TEST(StatusTexts, CodeStatsSwitchToMinutesAfterSixtyWholeSeconds) {
    struct Case {
        long long ms;
        int lines;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, "代码行数: 0    用时: 0.00 秒"},
        {1234, 56, "代码行数: 56    用时: 1.23 秒"},
        {60999, 7, "代码行数: 7    用时: 61.00 秒"},
        {61000, 7, "代码行数: 7    用时: 1 分 1秒"},
        {3725400, 120000, "代码行数: 120000    用时: 62 分 5秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatCodeStats(c.ms, c.lines), c.text) << c.ms;
}

TEST(StatusTexts, LogLineIsStampedAndAnEmptyMessageStaysEmpty) {
    // tm_year counts from 1900 and tm_mon from zero, which is why the stamp shows month 10 for
    // tm_mon 9.
    std::tm t{};
    t.tm_year = 2012 - 1900;
    t.tm_mon = 9;
    t.tm_mday = 4;
    t.tm_hour = 8;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(formatLogLine(t, "生成完毕"), "2012-10-04 08:05:09 -- 生成完毕");
    EXPECT_EQ(formatLogLine(t, ""), "");
}

TEST(StatusTexts, CountsLine) {
    EXPECT_EQ(formatCountsLine(3, 27, 9), "表(视图): 3  字段: 27  当前表(视图)字段: 9");
}

}  // namespace
}  // namespace wf
