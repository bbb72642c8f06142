#pragma once
// The command-line compiler configuration (.cfg) and the project options file (.dof) of a
// generated project.
#include <string>
#include <vector>

namespace wf {

// binDir/dcuDir: the output directories relative to the source directory, empty when the project
// has none. delphiRootDir: the Delphi installation directory, a workbench setting; when it is
// empty the package library lines are left out.
std::vector<std::string> cfgFileLines(const std::string& binDir, const std::string& dcuDir,
                                      const std::string& delphiRootDir);
std::vector<std::string> dofFileLines(const std::string& binDir, const std::string& dcuDir);

}  // namespace wf
