/*
 * Checks a generated project folder in steps that fill one result: the folder must hold exactly
 * one .dpr at its top, then it is copied into a scratch folder removed at the end. The .dfm texts
 * are checked against the classes the .pas files declare and through a helper program built with
 * FPC, then the program is compiled; only when the compile and every earlier step are clean does
 * loadEveryForm create each form. Errors are cut to maxErrors, and checkReport turns the result
 * into lines.
 */
#include "workbench/check/generated_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/text_case.h"
#include "workbench/check/form_load_pass.h"
#include "workbench/check/pascal_declarations.h"
#include "workbench/check/process_run.h"
#include "workbench/check/runnable_build.h"

#ifndef WF_SOURCE_ROOT
// Empty unless the build defines it; WRENFORGE_SOURCE_DIR, when set and not empty, overrides it at
// run time.
#define WF_SOURCE_ROOT ""
#endif

namespace wf {

namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one read alike, so setting one to empty keeps the default.
    return value ? value : "";
}

bool hasExtension(const fs::path& p, const char* ext) { return sameText(p.extension().string(), ext); }

// A scratch folder removed when the check ends.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "wf-check-XXXXXX").string();
        // mkdtemp replaces the X's and creates the folder; on failure path_ stays empty, which
        // checkGeneratedProject reports as a problem.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// "file(line,col) Error: text" and "file(line) Fatal: text" from the compiler's output.
std::vector<CheckMessage> compilerErrors(const std::string& output, const fs::path& buildSrc) {
    static const std::regex line(R"(^(.+)\((\d+)(?:,\d+)?\) (Error|Fatal): (.*)$)");
    std::vector<CheckMessage> errors;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string text = output.substr(start, end - start);
        // A trailing CR would not match the final (.*) of the pattern.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::smatch m;
        if (std::regex_match(text, m, line)) {
            std::string file = m[1];
            // Files of the project are named as in its own folder.
            const std::string prefix = buildSrc.string() + "/";
            // Paths outside the copied project, such as library units, stay as printed.
            if (file.rfind(prefix, 0) == 0) file = file.substr(prefix.size());
            errors.push_back({file, std::stoi(m[2]), std::string(m[3]) + ": " + std::string(m[4])});
        }
        start = end + 1;
    }
    return errors;
}

std::vector<std::string> fpcSearchOptions(const GeneratedCheckSetup& s, const fs::path& src, const fs::path& units,
                                          const fs::path& executable) {
    std::vector<std::string> options{"-Mdelphi", "-vew", "-l-", "-FU" + units.string(), "-Fu" + src.string(),
                                     "-Fi" + src.string()};
    if (executable.empty()) {
        // Without an executable nothing is linked: -Cn omits the link stage and the nogui LCL
        // units are searched.
        options.insert(options.end(), {"-Cn", "-Fu" + (s.lclUnits / "nogui").string()});
    } else {
        for (auto& o : runnableCompilerOptions(s.sourceRoot, s.lclUnits, executable)) options.push_back(std::move(o));
    }
    options.insert(options.end(), {"-Fu" + (s.sourceRoot / "tests" / "delphi_compat").string(),
                                   "-Fu" + (s.sourceRoot / "tests" / "assumed_api").string(),
                                   "-Fu" + (s.sourceRoot / "persistence" / "fpc").string(),
                                   "-Fu" + s.lclUnits.string(), "-Fu" + s.lazUtils.string()});
    return options;
}

// The form texts through FPC's own conversion, as the IDE loads them.
std::vector<CheckMessage> convertFormTexts(const GeneratedCheckSetup& s, const std::vector<fs::path>& forms,
                                           const fs::path& src, const fs::path& scratch, std::string& problem) {
    std::vector<CheckMessage> errors;
    // Without forms, no helper is built at all.
    if (forms.empty()) return errors;
    const fs::path tool = scratch / "formtextcheck";
    fs::create_directories(scratch / "tool");
    const ProcessResult built = runProcess(
        {s.compiler, "-Mdelphi", "-l-", "-vew", "-FU" + (scratch / "tool").string(), "-o" + tool.string(),
         (s.sourceRoot / "tests" / "delphi_compat" / "formtextcheck.lpr").string()},
        scratch);
    if (built.exitCode != 0) {
        problem = "无法编译窗体文本检查程序:\n" + built.output;
        return errors;
    }
    std::vector<std::string> args{tool.string()};
    for (const auto& f : forms) args.push_back((src / f).string());
    const ProcessResult run = runProcess(args, src);
    const std::string prefix = src.string() + "/";
    size_t start = 0;
    // The output is read only when the helper fails; a line without ": " is skipped, and each
    // other line becomes a message without a line number for the file before the colon.
    while (run.exitCode != 0 && start < run.output.size()) {
        size_t end = run.output.find('\n', start);
        if (end == std::string::npos) end = run.output.size();
        std::string text = run.output.substr(start, end - start);
        start = end + 1;
        const auto colon = text.find(": ");
        if (colon == std::string::npos) continue;
        std::string file = text.substr(0, colon);
        if (file.rfind(prefix, 0) == 0) file = file.substr(prefix.size());
        errors.push_back({file, 0, text.substr(colon + 2)});
    }
    return errors;
}

}  // namespace

GeneratedCheckSetup defaultCheckSetup() {
    GeneratedCheckSetup s;
    s.sourceRoot = env("WRENFORGE_SOURCE_DIR").empty() ? fs::path(WF_SOURCE_ROOT) : fs::path(env("WRENFORGE_SOURCE_DIR"));
    fs::path lazarus = env("WRENFORGE_LCL_DIR");
    if (lazarus.empty()) {
        std::error_code ec;
        std::vector<fs::path> versions;
        for (const auto& e : fs::directory_iterator("/usr/lib/lazarus", ec))
            if (fs::is_directory(e.path() / "lcl" / "units")) versions.push_back(e.path());
        std::sort(versions.begin(), versions.end());
        // Without WRENFORGE_LCL_DIR, the last folder under /usr/lib/lazarus in path order that
        // holds lcl/units is taken.
        if (!versions.empty()) lazarus = versions.back();
    }
    s.lclUnits = lazarus / "lcl" / "units" / "x86_64-linux";
    s.lazUtils = lazarus / "components" / "lazutils" / "lib" / "x86_64-linux";
    if (!env("FPC").empty()) s.compiler = env("FPC");
    return s;
}

GeneratedCheckResult checkGeneratedProject(const fs::path& dir, const GeneratedCheckSetup& s) {
    GeneratedCheckResult result;
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        result.problem = fmt::format("目录 {} 不存在.", dir.string());
        return result;
    }
    if (!fs::is_directory(dir, ec)) {
        result.problem = fmt::format("{} 不是目录.", dir.string());
        return result;
    }
    // Checked before anything is copied or built.
    for (const fs::path& needed : {s.sourceRoot / "tests" / "delphi_compat", s.lclUnits, s.lazUtils})
        if (!fs::is_directory(needed, ec)) {
            result.problem = fmt::format("找不到编译检查所需的目录 {}.", needed.string());
            return result;
        }
    std::vector<fs::path> programs, units, forms;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), dir);
        // Only a .dpr at the top counts as the program; units and forms are taken from any depth.
        if (hasExtension(rel, ".dpr") && rel.parent_path().empty()) programs.push_back(rel);
        if (hasExtension(rel, ".pas")) units.push_back(rel);
        if (hasExtension(rel, ".dfm")) forms.push_back(rel);
    }
    if (programs.empty()) {
        result.problem = fmt::format("目录 {} 中没有工程文件(.dpr).", dir.string());
        return result;
    }
    // Sorted so the refusal always lists the names alike, e.g. "a.dpr, b.dpr".
    if (programs.size() > 1) {
        std::sort(programs.begin(), programs.end());
        std::string names;
        for (const auto& p : programs) names += (names.empty() ? "" : ", ") + p.string();
        result.problem = fmt::format("目录 {} 中有多个工程文件: {}.", dir.string(), names);
        return result;
    }
    result.programFile = programs.front().string();
    // Sorted so the form messages, and the loader's creation calls, come in path order.
    std::sort(forms.begin(), forms.end());

    // Lives to the end of this function, so the load pass's folders inside it are removed too.
    ScratchDir scratch;
    if (scratch.path().empty()) {
        result.problem = "无法创建临时编译目录.";
        return result;
    }
    const fs::path src = scratch.path() / "src", out = scratch.path() / "units";
    fs::create_directories(out);
    fs::copy(dir, src, fs::copy_options::recursive, ec);
    if (ec) {
        result.problem = fmt::format("无法复制 {}: {}", dir.string(), ec.message());
        return result;
    }

    // The form texts first: what the units declare, then the platform's own reading of them.
    std::map<std::string, PascalClass> classes;
    // Identifiers are ASCII, so the units are scanned as the bytes they are.
    for (const auto& u : units) {
        auto found = pascalClasses(readFileBytes(src / u));
        // insert keeps an existing key, so when two units declare the same class name the unit
        // read first wins.
        classes.insert(found.begin(), found.end());
    }
    for (const auto& f : forms) {
        std::string text;
        try {
            // A text that gbToUtf8 rejects gets one message and skips the class check, though it
            // is still passed to the helper below.
            text = gbToUtf8(readFileBytes(src / f));
        } catch (const std::exception&) {
            result.errors.push_back({f.string(), 0, "不是 GB2312 文本."});
            continue;
        }
        const auto problems = checkFormText(f.string(), text, classes);
        result.errors.insert(result.errors.end(), problems.begin(), problems.end());
    }
    // convertFormTexts fills result.problem when its helper does not build.
    const auto converted = convertFormTexts(s, forms, src, scratch.path(), result.problem);
    if (!result.problem.empty()) return result;
    result.errors.insert(result.errors.end(), converted.begin(), converted.end());

    if (!s.runnableDir.empty()) {
        result.problem = prepareRunnableCopy(src, result.programFile);
        if (!result.problem.empty()) return result;
        // E.g. Demo.dpr with runnableDir /out gives /out/Demo; with runnableDir empty, executable
        // stays empty and the compile does not link.
        result.executable = s.runnableDir / fs::path(result.programFile).stem();
    }
    std::vector<std::string> args{s.compiler};
    for (auto& o : fpcSearchOptions(s, src, out, result.executable)) args.push_back(std::move(o));
    args.push_back(result.programFile);
    const ProcessResult compiled = runProcess(args, src);
    if (compiled.exitCode != 0) {
        const auto errors = compilerErrors(compiled.output, src);
        result.errors.insert(result.errors.end(), errors.begin(), errors.end());
        // When no line matched the error pattern, the raw output is kept so the failure still
        // shows; an empty output is read as FPC not having run.
        if (errors.empty()) result.compilerOutput = compiled.output.empty() ? "fpc did not run" : compiled.output;
    } else if (result.errors.empty()) {
        // What compiles must also open: every form is created once, as the running program would.
        const FormLoadResult loaded = loadEveryForm({s.sourceRoot, s.lclUnits, s.lazUtils, s.compiler}, dir,
                                                    result.programFile, forms, out, scratch.path());
        result.problem = loaded.problem;
        result.errors.insert(result.errors.end(), loaded.errors.begin(), loaded.errors.end());
    }
    // The earliest are kept: form-text messages, then the helper's, then the compiler's or the
    // load pass's.
    if (result.errors.size() > s.maxErrors) result.errors.resize(s.maxErrors);
    // Passing needs no errors, no kept compiler output and no problem.
    result.passed = result.errors.empty() && result.compilerOutput.empty() && result.problem.empty();
    return result;
}

std::vector<std::string> checkReport(const GeneratedCheckResult& r) {
    // A problem replaces all other lines.
    if (!r.problem.empty()) return {r.problem};
    std::vector<std::string> lines;
    for (const auto& e : r.errors)
        lines.push_back(e.line > 0 ? fmt::format("{}:{}: {}", e.file, e.line, e.text) : fmt::format("{}: {}", e.file, e.text));
    if (!r.compilerOutput.empty()) lines.push_back(r.compilerOutput);
    if (r.passed) lines.push_back(fmt::format("{}: 编译通过.", r.programFile));
    return lines;
}

}  // namespace wf
