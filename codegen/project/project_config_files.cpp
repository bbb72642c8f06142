/*
 * Builds the lines of the two option files: for the .cfg, a fixed list of compiler switches
 * followed by output and package directories, then defines and warning switches; for the .dof, a
 * single [Directories] section.
 */
#include "codegen/project/project_config_files.h"

namespace wf {

std::vector<std::string> cfgFileLines(const std::string& binDir, const std::string& dcuDir,
                                      const std::string& delphiRootDir) {
    std::vector<std::string> lines = {
        "-$A8", "-$B-", "-$C+", "-$D+", "-$E-", "-$F-", "-$G+", "-$H+", "-$I+", "-$J-", "-$K-",
        "-$L+", "-$M-", "-$N+", "-$O+", "-$P+", "-$Q-", "-$R-", "-$S-", "-$T-", "-$U-", "-$V+",
        "-$W-", "-$X+", "-$YD", "-$Z1", "-cg",
        "-AWinTypes=Windows;WinProcs=Windows;DbiTypes=BDE;DbiProcs=BDE;DbiErrs=BDE;", "-H+", "-W+",
        "-M", "-$M16384,1048576", "-K$00400000"};
    // binDir goes to -E and dcuDir to -N, each in double quotes; an empty directory adds no line.
    if (!binDir.empty()) lines.push_back("-E\"" + binDir + "\"");
    if (!dcuDir.empty()) lines.push_back("-N\"" + dcuDir + "\"");
    if (!delphiRootDir.empty()) {
        std::string bpl = delphiRootDir;
        // back() is reached only for a non-empty root; a root of C:\Delphi gives
        // C:\Delphi\Projects\Bpl for both -LE and -LN.
        if (bpl.back() != '\\') bpl += '\\';
        bpl += "Projects\\Bpl";
        lines.push_back("-LE\"" + bpl + "\"");
        lines.push_back("-LN\"" + bpl + "\"");
    }
    lines.insert(lines.end(), {"-DDEBUG", "-w-UNSAFE_TYPE", "-w-UNSAFE_CODE", "-w-UNSAFE_CAST"});
    return lines;
}

std::vector<std::string> dofFileLines(const std::string& binDir, const std::string& dcuDir) {
    std::vector<std::string> lines = {"[Directories]"};
    if (!binDir.empty()) lines.push_back("OutputDir=" + binDir);
    if (!dcuDir.empty()) lines.push_back("UnitOutputDir=" + dcuDir);
    return lines;
}

}  // namespace wf
