/*
 * Tests that each form can be created by a built program: copies the project into scratch/load,
 * keeps the root-level forms whose unit has a .ppu in compiledUnits and whose text names a class,
 * and writes a Pascal program that creates each of those classes once. That program is compiled
 * with the runnable options and run under timeout, inside xvfb-run when DISPLAY is unset or empty.
 * Each output line starting with a loaded form's file and ": " becomes one error; the program
 * prints such lines, setting ExitCode 1, when creation raises or an image index is out of range.
 */
#include "workbench/check/form_load_pass.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/file_io.h"
#include "base/text_case.h"
#include "codegen/project/form_text_names.h"
#include "codegen/writer/pascal_text.h"
#include "workbench/check/process_run.h"
#include "workbench/check/runnable_build.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// file is the form path relative to the project; the program prints it and the output is matched
// against it.
struct LoadedForm {
    std::string unit, className, file;
};

// The program that creates every form once. Classes are named with their unit, so two units
// declaring the same class name stay apart.
std::string loaderProgram(const std::vector<LoadedForm>& forms) {
    std::string text =
        "program wfformload;\n\n{$mode delphi}{$H+}\n\nuses\n  RunHarness, Classes, SysUtils, Forms, ActnList, Menus, ImgList";
    // Each unit goes into the uses clause so that Unit.Class in the creation calls resolves to
    // that unit's class.
    for (const auto& f : forms) text += ",\n  " + f.unit;
    // Besides streaming errors: an action or menu item whose picture its image list does not hold
    // shows neither (a list written without its bitmap streams without complaint).
    text +=
        ";\n\n"
        "procedure WfCheckImage(const AFile, AName: string; AIndex: Integer; AList: TCustomImageList);\n"
        "begin\n  if (AList <> nil) and (AIndex >= AList.Count) then\n  begin\n"
        "    WriteLn(AFile, ': ', Format('%s 的图像序号 %d 超出图像列表 %s (共 %d 个图像)', "
        "[AName, AIndex, AList.Name, AList.Count]));\n    ExitCode := 1;\n  end;\nend;\n\n"
        "procedure WfCheckImages(C: TComponent; const AFile: string);\n"
        "var\n  I: Integer;\n  A: TCustomAction;\n  M: TMenuItem;\nbegin\n"
        "  for I := 0 to C.ComponentCount - 1 do\n"
        "    if C.Components[I] is TCustomAction then\n    begin\n"
        "      A := TCustomAction(C.Components[I]);\n"
        "      if A.ActionList <> nil then\n        WfCheckImage(AFile, A.Name, A.ImageIndex, A.ActionList.Images);\n"
        "    end\n    else if C.Components[I] is TMenuItem then\n    begin\n"
        "      M := TMenuItem(C.Components[I]);\n"
        "      if (M.Action = nil) and (M.GetParentMenu <> nil) then\n"
        "        WfCheckImage(AFile, M.Name, M.ImageIndex, M.GetParentMenu.Images);\n    end;\nend;\n\n"
        "procedure WfLoadForm(AClass: TComponentClass; const AFile: string);\n"
        "var\n  C: TComponent;\nbegin\n  try\n    C := AClass.Create(nil);\n    try\n      WfCheckImages(C, AFile);\n"
        "    finally\n      C.Free;\n    end;\n  except\n"
        "    on E: Exception do\n    begin\n      WriteLn(AFile, ': ', E.Message);\n      ExitCode := 1;\n    end;\n"
        "  end;\nend;\n\nbegin\n  Application.Initialize;\n";
    // WfLoadForm catches each form's exception, so one failing form does not stop the later ones.
    // Menu items with an action are left to the action's check, and an index of -1 is never
    // reported, as only AIndex >= Count is tested.
    for (const auto& f : forms) text += fmt::format("  WfLoadForm({}.{}, {});\n", f.unit, f.className, pascalQuoted(f.file));
    return text + "end.\n";
}

}  // namespace

FormLoadResult loadEveryForm(const FormLoadSetup& s, const fs::path& projectDir, const std::string& programFile,
                             const std::vector<fs::path>& forms, const fs::path& compiledUnits, const fs::path& scratch) {
    FormLoadResult result;
    const fs::path src = scratch / "load", units = scratch / "load-units";
    std::error_code ec;
    // The copy clears ec when it succeeds, so only a failed copy ends the pass here.
    fs::create_directories(units, ec);
    fs::copy(projectDir, src, fs::copy_options::recursive, ec);
    if (ec) {
        result.problem = fmt::format("无法复制 {}: {}", projectDir.string(), ec.message());
        return result;
    }
    // The texts the running program reads: UTF-8, without what LCL cannot load.
    result.problem = prepareRunnableCopy(src, programFile);
    // prepareRunnableCopy reports through a message; any text ends the pass.
    if (!result.problem.empty()) return result;

    // Forms of units the program itself compiles: a support form it never uses is not loaded.
    std::vector<LoadedForm> loaded;
    for (const auto& form : forms) {
        const std::string unit = form.stem().string();
        // A compiled unit is accepted under its own spelling or in lower case, e.g. MainForm.ppu
        // or mainform.ppu.
        const bool compiled = fs::exists(compiledUnits / (unit + ".ppu")) || fs::exists(compiledUnits / (lowerAscii(unit) + ".ppu"));
        // Forms in subfolders are skipped even when their unit compiled.
        if (!form.parent_path().empty() || !compiled) continue;
        const std::string cls = FormClassOfText(readFileBytes(src / form));
        if (!cls.empty()) loaded.push_back({unit, cls, form.string()});
    }
    // No form to load is a pass with neither errors nor problem.
    if (loaded.empty()) return result;

    // The program is written among the copied sources so that -Fu and -Fi on src find its units;
    // the executable goes outside them.
    const fs::path program = src / "wfformload.lpr", executable = scratch / "wfformload";
    writeFileAtomic(program, loaderProgram(loaded));
    // Built as the running program is (LCL's widget-free set cannot create a form).
    std::vector<std::string> build{s.compiler, "-Mdelphi", "-vew", "-l-", "-FU" + units.string(), "-Fu" + src.string(),
                                   "-Fi" + src.string()};
    for (auto& o : runnableCompilerOptions(s.sourceRoot, s.lclUnits, executable)) build.push_back(std::move(o));
    for (const fs::path& dir : {s.sourceRoot / "tests" / "delphi_compat", s.sourceRoot / "tests" / "assumed_api",
                                s.sourceRoot / "persistence" / "fpc", s.lclUnits, s.lazUtils})
        build.push_back("-Fu" + dir.string());
    build.push_back(program.string());
    const ProcessResult built = runProcess(build, src);
    if (built.exitCode != 0) {
        result.problem = "无法编译窗体加载程序:\n" + built.output;
        return result;
    }
    // timeout stops the program after secondsAllowed seconds and kills it 5 seconds later if it
    // still runs.
    std::vector<std::string> run_{"timeout", "--kill-after=5", std::to_string(s.secondsAllowed), executable.string()};
    // Forms need a display; without one, a private X server for the run.
    const char* display = std::getenv("DISPLAY");
    const bool ownServer = !display || !*display;
    // Inserted in front, so the run is xvfb-run -a timeout ...; -a lets xvfb-run pick a free
    // server number.
    if (ownServer) run_.insert(run_.begin(), {"xvfb-run", "-a"});
    const ProcessResult run = runProcess(run_, src);
    // Exit status 127 with no output is read as xvfb-run missing; with output, the run is parsed
    // as usual.
    if (ownServer && run.exitCode == 127 && run.output.empty()) {  // xvfb-run could not be started
        result.problem = "检查窗体加载需要显示 (DISPLAY) 或 Xvfb (xvfb-run).";
        return result;
    }
    for (size_t start = 0; start < run.output.size();) {
        size_t end = run.output.find('\n', start);
        // The last line may lack a newline; it is read up to the end of the output.
        if (end == std::string::npos) end = run.output.size();
        const std::string line = run.output.substr(start, end - start);
        start = end + 1;
        for (const auto& f : loaded)
            if (line.rfind(f.file + ": ", 0) == 0) result.errors.push_back({f.file, 0, line.substr(f.file.size() + 2)});
    }
    // A failure that printed no form line, such as the timeout's own exit status, becomes a
    // problem carrying the whole output.
    if (run.exitCode != 0 && result.errors.empty())
        result.problem = fmt::format("窗体加载程序异常退出 (状态 {}):\n{}", run.exitCode, run.output);
    return result;
}

}  // namespace wf
