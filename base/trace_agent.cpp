/*
 * Turns leveled messages into timestamped trace lines and sends them to a GB2312 file log and a
 * trace window, as the INI switches decide. readTraceSwitches reads the three sections,
 * createTraceAgent builds an agent only when some output is asked for, and the agent's constructor
 * opens the file and window before recording its start messages. Each message goes record, passes,
 * traceLine, writeLine; passes needs the window's check box for Debug, Info, Warn and Error, so
 * without a window only Exception and Fatal get through. A std::exception from writing is reported
 * once as a user debug line and not rethrown out of record.
 */
#include "base/trace_agent.h"

#include <fmt/format.h>

#include "base/gb2312.h"
#include "base/ini_file.h"

namespace wf {

namespace {

constexpr const char* kBadLogPath = "路径错误,不能创建日志文件!";
constexpr const char* kCannotCreateFile = "无法创建文件: ";

}  // namespace

const char* traceLevelText(TraceLevel level) {
    switch (level) {
        case TraceLevel::Debug: return "调试";
        case TraceLevel::Info: return "信息";
        case TraceLevel::Warn: return "警告";
        case TraceLevel::Exception: return "异常";
        case TraceLevel::Error: return "错误";
        case TraceLevel::Fatal: return "致命错误";
    }
    // Reached only for a value outside the enumerators, which gives an empty level name.
    return "";
}

const char* traceProviderText(TraceProvider provider) {
    return provider == TraceProvider::System ? "系统" : "用户";
}

std::string traceLine(const LogTime& time, TraceLevel level, TraceProvider provider,
                      std::string_view text) {
    return fmt::format("{}. 观察者:{}. 类型:{}. 内容: {}.", formatLogTime(time),
                       traceProviderText(provider), traceLevelText(level), text);
}

TraceSwitches readTraceSwitches(const IniFile& ini) {
    TraceSwitches s;
    s.infoOpen = ini.readBool("TraceSwitch", "InfoOpen", false);
    s.debugOpen = ini.readBool("TraceSwitch", "DebugOpen", false);
    s.exceptionOpen = ini.readBool("TraceSwitch", "ExceptionOpen", false);
    s.warnOpen = ini.readBool("TraceSwitch", "WarnOpen", false);
    // Missing keys give the fallbacks; ErrorOpen is the one switch that starts on.
    s.errorOpen = ini.readBool("TraceSwitch", "ErrorOpen", true);
    s.appPause = ini.readBool("TraceSwitch", "AppPause", false);
    s.system = ini.readBool("InfoProvider", "System", false);
    s.user = ini.readBool("InfoProvider", "User", false);
    s.withFile = ini.readBool("TraceOuter", "File", false);
    s.withWindow = ini.readBool("TraceOuter", "Form", false);
    s.fileName = ini.readString("TraceOuter", "FileName", kDefaultTraceFile);
    return s;
}

TraceFileLog::TraceFileLog(const std::filesystem::path& name, const std::filesystem::path& dir,
                           const LogTime& now) {
    namespace fs = std::filesystem;
    if (name.empty())
        file_ = dir / (formatFileTime(now) + ".txt");
    else if (name.is_relative())
        file_ = dir / name;
    else
        file_ = name;
    std::error_code ec;
    fs::path parent = file_.parent_path();
    // The directory is made only when missing; create_directories reports through ec, and a
    // failure, or a parent that still is no directory, becomes the path message.
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec || !fs::is_directory(parent)) throw TraceError(kBadLogPath);
    }
    // A file that already holds text gets one empty line first, separating this run's lines from
    // earlier ones; binary mode keeps addLog's CR LF as written and app puts each write at the
    // end.
    bool hadText = fs::exists(file_, ec) && fs::file_size(file_, ec) > 0;
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) throw TraceError(std::string(kCannotCreateFile) + file_.string());
    if (hadText) addLog("");
}

void TraceFileLog::addLog(std::string_view line) {
    // Lines arrive as UTF-8 and are stored as GB2312 bytes with the Windows line end.
    std::string bytes = utf8ToGb(line) + "\r\n";
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing each line makes a failed write show in the stream state here, so it is raised at
    // the call that caused it.
    out_.flush();
    if (!out_) {
        // Clearing the state lets the next line try again after this one failed.
        out_.clear();
        throw TraceError(std::string(kCannotCreateFile) + file_.string());
    }
}

void TraceFileLog::addLog(std::string_view description, std::string_view value) {
    addLog(fmt::format("描述:[{}] 值:[{}]", description, value));
}

TraceAgent::TraceAgent(TraceSwitches switches, const std::filesystem::path& dir,
                       WindowFactory makeWindow, std::string_view title,
                       std::string_view programPath, Clock clock)
    : switches_(std::move(switches)), makeWindow_(std::move(makeWindow)), clock_(std::move(clock)) {
    // The file log opens before the start messages are recorded so they can reach it; a TraceError
    // from it leaves the constructor.
    if (switches_.withFile)
        fileLog_ = std::make_unique<TraceFileLog>(switches_.fileName, dir, clock_());
    if (switches_.withWindow && makeWindow_) {
        window_ = makeWindow_();
        copySwitchesToWindow();
    }
    // Start and end messages are system information, so they show only when infoOpen, the window's
    // Info box and the System switch are all on.
    record(TraceLevel::Info, fmt::format("程序启动时间:{}", formatLogTime(clock_())),
           TraceProvider::System);
    record(TraceLevel::Info, fmt::format("程序标题:{} 程序名:{}", title, programPath),
           TraceProvider::System);
}

TraceAgent::~TraceAgent() {
    record(TraceLevel::Info, fmt::format("程序结束时间:{}", formatLogTime(clock_())),
           TraceProvider::System);
}

void TraceAgent::copySwitchesToWindow() {
    window_->setChecked(TraceLevel::Info, switches_.infoOpen);
    window_->setChecked(TraceLevel::Debug, switches_.debugOpen);
    window_->setChecked(TraceLevel::Error, switches_.errorOpen);
    window_->setChecked(TraceLevel::Warn, switches_.warnOpen);
}

bool TraceAgent::passes(TraceLevel level, TraceProvider provider) const {
    // A level switched on in the INI still drops when there is no window or its box is cleared.
    auto windowAllows = [&](bool open) { return open && window_ && window_->checked(level); };
    bool pass = false;
    switch (level) {
        case TraceLevel::Debug: pass = windowAllows(switches_.debugOpen); break;
        case TraceLevel::Info: pass = windowAllows(switches_.infoOpen); break;
        case TraceLevel::Warn: pass = windowAllows(switches_.warnOpen); break;
        case TraceLevel::Error: pass = windowAllows(switches_.errorOpen); break;
        case TraceLevel::Exception: pass = switches_.exceptionOpen; break;
        case TraceLevel::Fatal: pass = true; break;
    }
    if (!pass) return false;
    // System Debug, Exception, Error and Fatal messages pass without the System switch; system
    // Info and Warn need it, and user messages of any level need the User switch.
    if (provider == TraceProvider::System)
        return switches_.system || (level != TraceLevel::Info && level != TraceLevel::Warn);
    return switches_.user;
}

void TraceAgent::writeLine(const std::string& line) {
    if (fileLog_) fileLog_->addLog(line);
    // The file gets every passing line; the window gets it only while visible, with "\n" where the
    // file gets CR LF.
    if (window_ && window_->visible()) window_->append(line + "\n");
}

void TraceAgent::record(TraceLevel level, std::string_view text, TraceProvider provider) {
    if (!passes(level, provider)) return;
    try {
        writeLine(traceLine(clock_(), level, provider, text));
    } catch (const std::exception& e) {
        // The flag stops a failure met while reporting a failure from being reported in turn.
        if (recordingFailure_) return;
        recordingFailure_ = true;
        try {
            // The failure text is filtered too: it shows only when user Debug messages pass.
            if (passes(TraceLevel::Debug, TraceProvider::User))
                writeLine(traceLine(clock_(), TraceLevel::Debug, TraceProvider::User, e.what()));
        } catch (...) {
            // A second failure ends here: tracing never recurses.
        }
        recordingFailure_ = false;
    }
}

void TraceAgent::showWindow() {
    // The window is made on first show when a factory exists, and gets the INI switches as its
    // check boxes.
    if (!window_) {
        if (!makeWindow_) return;
        window_ = makeWindow_();
        copySwitchesToWindow();
    }
    window_->show();
}

void TraceAgent::hideWindow() {
    if (window_) window_->hide();
}

std::unique_ptr<TraceAgent> createTraceAgent(const IniFile& ini, const std::filesystem::path& dir,
                                             TraceAgent::WindowFactory makeWindow,
                                             std::string_view title, std::string_view programPath) {
    TraceSwitches switches = readTraceSwitches(ini);
    if (!switches.withFile && !switches.withWindow) return nullptr;
    // Taken before switches is moved into the agent.
    bool withWindow = switches.withWindow;
    auto agent = std::make_unique<TraceAgent>(std::move(switches), dir, std::move(makeWindow),
                                              title, programPath);
    if (withWindow) agent->showWindow();
    return agent;
}

}  // namespace wf
