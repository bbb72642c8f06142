#include "codegen/project/project_output.h"

#include <chrono>

#include "base/file_io.h"
#include "codegen/forms/form_names.h"
#include "codegen/writer/output_files.h"
#include "codegen/writer/pascal_identifier.h"
#include "codegen/project/project_config_files.h"
#include "codegen/project/res_file.h"
#include "project/app_generate_setup.h"
#include "base/windows_path.h"

namespace wf {

namespace {
double elapsedMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

TStrings programFileLines(const TAppGenerateSetup& p, const TUnitArray& runUnits) {
    TProjectGenerator gen(&p);
    // The heading needs an identifier; a project name such as "My App" still names the files.
    gen.ProgramName = identifierCharacters(p.AppName());
    gen.AppTitle = p.AppTitle();
    gen.SetIsMutex(p.IsMutex());
    // The same names the main and login form generators give their forms and classes.
    gen.MainFormName = formNameOf(p.MainFormName());
    gen.AddUnit("uCommon", "uCommon", "", "");
    gen.AddUnit(p.MainFormUnit(), p.MainFormUnit(), "", gen.MainFormName);
    if (p.IncludeLoginForm()) {
        gen.LoginFormName = formNameOf(p.LoginFormName());
        gen.AddUnit(p.LoginFormUnit(), p.LoginFormUnit(), "", gen.LoginFormName);
    }
    gen.AddUnit("untAppBase", "untAppBase", "", "frmAppBase");
    gen.AddUnit("untMDIChildBase", "untMDIChildBase", "", "frmMDIChildBase");
    gen.AddUnit("untInputBase", "untInputBase", "", "frmInputBase");
    gen.AddUnit("untBrowseInputBase", "untBrowseInputBase", "", "frmBrowseInputBase");
    if (!p.OnFrameClasses()) gen.AddUnit("untSelectDbTypeDlg", "untSelectDbTypeDlg", "", "frmSelectDbTypeDlg");
    for (const auto& entry : runUnits) gen.AddUnit(entry);
    gen.Generate();
    return gen.Lines;
}

OutputStats OutputProjectFile(const std::string& sourceDir, const TUnitArray& runUnits,
                              const TAppGenerateSetup& p) {
    const auto start = std::chrono::steady_clock::now();
    OutputStats stats;
    try {
        const TStrings lines = programFileLines(p, runUnits);
        stats.lines = static_cast<int>(lines.size());
        writeGeneratedLines(sourceDir, p.AppName() + ".dpr", lines, p.AutoRenameOldFile());
        // The icon resource is ours and fixed: it replaces any earlier one without a backup.
        writeGeneratedBytes(sourceDir, p.AppName() + ".res", applicationResFile(), false);
    } catch (...) {
        stats.milliseconds = elapsedMs(start);
        throw;
    }
    stats.milliseconds = elapsedMs(start);
    return stats;
}

OutputStats OutputConfigFiles(const std::string& sourceDir, const TAppGenerateSetup& p,
                              const std::string& delphiRootDir) {
    // The project's own folders are made only when the project is written into its own tree; a
    // run into another folder (--out) leaves the project's path untouched.
    const bool ownTree = sourceDir == p.GetSourceDir(false) || sourceDir == p.GetSourceDirNoDelim(false);
    const std::string bin = p.GetBinDirNoDelim(ownTree);
    const std::string dcu = p.GetDcuDirNoDelim(ownTree);
    const std::string binRel = bin.empty() ? "" : TAppGenerateSetup::MakeRelativePath(bin, sourceDir);
    const std::string dcuRel = dcu.empty() ? "" : TAppGenerateSetup::MakeRelativePath(dcu, sourceDir);
    if (p.GenerateCfgFile())
        writeGeneratedLines(sourceDir, p.AppName() + ".cfg", cfgFileLines(binRel, dcuRel, delphiRootDir), false);
    if (p.GenerateDofFile())
        writeGeneratedLines(sourceDir, p.AppName() + ".dof", dofFileLines(binRel, dcuRel), false);
    return {};
}

}  // namespace wf
