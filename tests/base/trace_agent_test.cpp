/*
 * Checks TraceAgent, which filters trace records by level and provider switches read from a
 * profile. It formats them into lines and sends them to an optional window and an optional log
 * file. MemoWindow stands in for the GUI window and can be made to throw from append, and shared
 * vectors fix the line format. The cases cover filtering, file setup from the profile, a log
 * folder that cannot be made, and a window write that fails.
 */
#include "base/trace_agent.h"

#include <sstream>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/ini_file.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// The window of the GUI reduced to what the agent uses; it can be told to fail.
class MemoWindow : public TraceWindow {
public:
    bool visible() const override { return visible_; }
    bool checked(TraceLevel level) const override { return checks_[static_cast<int>(level)]; }
    void setChecked(TraceLevel level, bool on) override { checks_[static_cast<int>(level)] = on; }
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    void append(std::string_view text) override {
        // Throws on any text containing "boom", or on every text when failAlways is set, as a full
        // memo would.
        if (failAlways || text.find("boom") != std::string_view::npos)
            throw std::runtime_error("memo full");
        text_ += text;
    }
    std::string text_;
    bool failAlways = false;

private:
    bool visible_ = false;
    // One flag per level, indexed by its enum value, so every level used must be below 6.
    bool checks_[6] = {};
};

LogTime fixedTime() { return LogTime{2026, 3, 4, 5, 6, 7}; }

TEST(TraceAgent, LinesMatchSharedVectors) {
    // The same file is read by the runtime's tests, so both languages write identical lines.
    int cases = 0;
    // Each vector line holds ten tab-separated fields: year, month, day, hour, minute, second,
    // level, provider, message and expected line. Blank lines and lines starting with # are
    // skipped.
    for (const auto& line : readTextLines(test::fixture("log_lines.txt"))) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
        if (line.back() == '\t') f.push_back("");  // getline drops a last empty field
        ASSERT_EQ(f.size(), 10u) << line;
        LogTime t{std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]),
                  std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])};
        EXPECT_EQ(traceLine(t, static_cast<TraceLevel>(std::stoi(f[6])),
                            static_cast<TraceProvider>(std::stoi(f[7])), f[8]),
                  f[9]);
        ++cases;
    }
    EXPECT_GT(cases, 0) << "no vectors read";
}

TEST(TraceAgent, LevelAndProviderFilter) {
    const std::string allOn =
        "[TraceSwitch]\r\nInfoOpen=1\r\nDebugOpen=1\r\nExceptionOpen=1\r\nWarnOpen=1\r\n"
        "[InfoProvider]\r\nSystem=1\r\nUser=1\r\n";
    struct Case {
        std::string ini;
        bool window;
        TraceLevel level;
        TraceProvider provider;
        bool passes;
    };
    // With no switches, Fatal passes from System but not from User. Error from User passes with
    // User on only when the window is set. Debug passes only with the window, even with every
    // switch on. InfoOpen without the System provider keeps Info out but lets Error through with
    // the window. WarnOpen=2 with System=yes does not pass Warn.
    const Case cases[] = {
        {"", false, TraceLevel::Error, TraceProvider::User, false},
        {"[InfoProvider]\r\nUser=1\r\n", false, TraceLevel::Error, TraceProvider::User, false},
        {"[InfoProvider]\r\nUser=1\r\n", true, TraceLevel::Error, TraceProvider::User, true},
        {"[TraceSwitch]\r\nExceptionOpen=1\r\n", false, TraceLevel::Exception, TraceProvider::System, true},
        {"", false, TraceLevel::Exception, TraceProvider::System, false},
        {"", false, TraceLevel::Fatal, TraceProvider::System, true},
        {"", false, TraceLevel::Fatal, TraceProvider::User, false},
        {allOn, false, TraceLevel::Debug, TraceProvider::User, false},
        {allOn, true, TraceLevel::Debug, TraceProvider::User, true},
        {"[TraceSwitch]\r\nInfoOpen=1\r\n", true, TraceLevel::Info, TraceProvider::System, false},
        {"[TraceSwitch]\r\nInfoOpen=1\r\n", true, TraceLevel::Error, TraceProvider::System, true},
        {allOn, true, TraceLevel::Warn, TraceProvider::System, true},
        {"[TraceSwitch]\r\nWarnOpen=2\r\n[InfoProvider]\r\nSystem=yes\r\n", true, TraceLevel::Warn,
         TraceProvider::System, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Each case gets its own folder and profile, so no switch carries over.
        test::TempDir dir;
        test::writeBytes(dir / "app.ini", c.ini);
        TraceSwitches s = readTraceSwitches(IniFile(dir / "app.ini"));
        s.withWindow = c.window;
        TraceAgent agent(s, dir.path(), [] { return std::make_unique<MemoWindow>(); }, "t", "p",
                         fixedTime);
        EXPECT_EQ(agent.passes(c.level, c.provider), c.passes) << "case " << i;
        ++i;
    }
}

TEST(TraceAgent, FileLogFromIniAppendsAfterBlankLine) {
    test::TempDir dir;
    test::writeBytes(dir / "app.ini", "[TraceSwitch]\r\nErrorOpen=1\r\n");
    // ErrorOpen with no file or window asked for yields no agent at all.
    EXPECT_EQ(createTraceAgent(IniFile(dir / "app.ini"), dir.path(), nullptr, "t", "p"), nullptr);

    test::writeBytes(dir / "app.ini",
                     "[TraceOuter]\r\nFile=1\r\nFileName=logs/t.txt\r\n"
                     "[TraceSwitch]\r\nExceptionOpen=1\r\n");
    // FileName is relative, so it resolves under the given folder; the existing text is followed
    // by a blank line before new entries.
    test::writeBytes(dir / "logs" / "t.txt", "earlier\r\n");
    {
        auto agent = createTraceAgent(IniFile(dir / "app.ini"), dir.path(), nullptr, "t", "p");
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->window(), nullptr);
        agent->record(TraceLevel::Error, "error line", TraceProvider::System);
        agent->record(TraceLevel::Exception, "库存不足", TraceProvider::System);
        agent->fileLog()->addLog("库存", "12");
    }
    std::string text = readGbText(dir / "logs" / "t.txt");
    EXPECT_EQ(text.substr(0, 11), "earlier\r\n\r\n");
    // Only ExceptionOpen is set, so the Error record never reaches the file.
    EXPECT_EQ(text.find("error line"), std::string::npos);
    EXPECT_NE(text.find(". 观察者:系统. 类型:异常. 内容: 库存不足.\r\n描述:[库存] 值:[12]\r\n"),
              std::string::npos);
}

TEST(TraceAgent, DirectoryThatCannotBeMadeStopsCreation) {
    test::TempDir dir;
    test::writeBytes(dir / "plain", "x");
    TraceSwitches s;
    s.withFile = true;
    // A plain file stands where a folder must be created, so the constructor throws instead of
    // yielding an agent without its log.
    s.fileName = (dir / "plain" / "sub" / "t.txt").string();
    try {
        TraceAgent agent(s, dir.path(), nullptr, "t", "p");
        FAIL() << "created";
    } catch (const TraceError& e) {
        EXPECT_STREQ(e.what(), "路径错误,不能创建日志文件!");
    }
}

TEST(TraceAgent, FailedWriteIsTracedOnceWithoutRecursion) {
    TraceSwitches s;
    s.debugOpen = s.errorOpen = s.user = true;
    s.withWindow = true;
    MemoWindow* memo = nullptr;
    TraceAgent agent(s, {}, [&] {
        auto w = std::make_unique<MemoWindow>();
        memo = w.get();
        return w;
    }, "t", "p", fixedTime);
    agent.showWindow();
    agent.record(TraceLevel::Error, "boom", TraceProvider::User);
    // The window's failure is traced as a Debug line from the User provider carrying the exception
    // text, and the "boom" record itself is lost.
    EXPECT_EQ(memo->text_, "2026-03-04 05:06:07. 观察者:用户. 类型:调试. 内容: memo full.\n");
    memo->failAlways = true;
    // When reporting the failure fails too, record still returns without throwing.
    EXPECT_NO_THROW(agent.record(TraceLevel::Error, "again", TraceProvider::User));
    memo->failAlways = false;
}

}  // namespace
}  // namespace wf
