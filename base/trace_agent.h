#pragma once
// The trace agent: leveled messages from the system or the user, written to a trace file and to
// a trace window when the executable's INI file asks for them ("TraceOuter", "TraceSwitch",
// "InfoProvider"). Lines have the format generated applications write. The window itself belongs
// to the GUI; here it is the small TraceWindow interface.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/log_time.h"

namespace wf {

enum class TraceLevel { Debug, Info, Warn, Exception, Error, Fatal };
enum class TraceProvider { System, User };

inline constexpr const char* kDefaultTraceFile = "trace.txt";

class TraceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char* traceLevelText(TraceLevel level);           // "调试" ... "致命错误"
const char* traceProviderText(TraceProvider provider);  // "系统", "用户"

// time + ". 观察者:" + provider + ". 类型:" + level + ". 内容: " + text + "." (no line end).
std::string traceLine(const LogTime& time, TraceLevel level, TraceProvider provider,
                      std::string_view text);

class IniFile;

// The switches of the INI file; appPause is read and kept but changes nothing.
struct TraceSwitches {
    bool infoOpen = false, debugOpen = false, exceptionOpen = false, warnOpen = false;
    bool errorOpen = true, appPause = false;
    bool system = false, user = false;
    bool withFile = false, withWindow = false;  // "TraceOuter" "File" and "Form"
    std::string fileName = kDefaultTraceFile;   // "TraceOuter" "FileName"
};
TraceSwitches readTraceSwitches(const IniFile& ini);

// Appends GB2312 lines (CR LF) to a file kept open while the log lives.
class TraceFileLog {
public:
    // An empty name gives dir/<yyyymmddhhnnss>.txt; a relative name is taken inside dir. A
    // missing directory is created. Raises TraceError with "路径错误,不能创建日志文件!" when the
    // directory cannot be made, "无法创建文件: <name>" when the file cannot be opened.
    TraceFileLog(const std::filesystem::path& name, const std::filesystem::path& dir,
                 const LogTime& now = currentLogTime());
    void addLog(std::string_view line);
    void addLog(std::string_view description, std::string_view value);  // 描述:[..] 值:[..]
    const std::filesystem::path& fileName() const { return file_; }

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

// What the agent needs of the trace window.
class TraceWindow {
public:
    virtual ~TraceWindow() = default;
    virtual bool visible() const = 0;
    virtual bool checked(TraceLevel level) const = 0;
    virtual void setChecked(TraceLevel level, bool on) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void append(std::string_view text) = 0;
};

class TraceAgent {
public:
    using WindowFactory = std::function<std::unique_ptr<TraceWindow>()>;
    using Clock = std::function<LogTime()>;

    // Creates the file log when the switches ask for it (TraceError on failure, relative names
    // inside dir) and the window when they ask for one (through makeWindow, not yet shown), and
    // records the start time and the program's title and path as system information.
    TraceAgent(TraceSwitches switches, const std::filesystem::path& dir, WindowFactory makeWindow,
               std::string_view title, std::string_view programPath, Clock clock = currentLogTime);
    ~TraceAgent();  // records the end time
    TraceAgent(const TraceAgent&) = delete;
    TraceAgent& operator=(const TraceAgent&) = delete;

    bool passes(TraceLevel level, TraceProvider provider) const;
    // A failure while writing is recorded once as a user debug message; a failure while recording
    // that ends there.
    void record(TraceLevel level, std::string_view text, TraceProvider provider);
    void showWindow();  // creates the window when there is none
    void hideWindow();

    TraceFileLog* fileLog() const { return fileLog_.get(); }
    TraceWindow* window() const { return window_.get(); }
    const TraceSwitches& switches() const { return switches_; }

private:
    void copySwitchesToWindow();
    void writeLine(const std::string& line);

    TraceSwitches switches_;
    WindowFactory makeWindow_;
    Clock clock_;
    std::unique_ptr<TraceFileLog> fileLog_;
    std::unique_ptr<TraceWindow> window_;
    bool recordingFailure_ = false;
};

// The agent the INI file asks for, or null when "TraceOuter" names neither "File" nor "Form";
// its window is shown when "Form" is on.
std::unique_ptr<TraceAgent> createTraceAgent(const IniFile& ini, const std::filesystem::path& dir,
                                             TraceAgent::WindowFactory makeWindow,
                                             std::string_view title, std::string_view programPath);

}  // namespace wf
