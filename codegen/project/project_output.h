#pragma once
// Writing the project files of a generated application into its source directory: the program
// file with its icon resource, and the compiler configuration files.
#include <string>

#include "codegen/project/project_generator.h"

namespace wf {

class TAppGenerateSetup;

struct OutputStats {
    int lines = 0;
    double milliseconds = 0;
};

// The program text of the project: its forms, the base forms and then the run's units.
TStrings programFileLines(const TAppGenerateSetup& project, const TUnitArray& runUnits);

// Writes AppName.dpr (after moving an existing one to its dated backup when the project asks for
// it) and AppName.res into sourceDir (a stored path, "\" or "/" separated).
OutputStats OutputProjectFile(const std::string& sourceDir, const TUnitArray& runUnits,
                              const TAppGenerateSetup& project);
// Writes AppName.cfg and AppName.dof, each only when the project asks for it (GenerateCfgFile,
// GenerateDofFile); delphiRootDir may be empty.
OutputStats OutputConfigFiles(const std::string& sourceDir, const TAppGenerateSetup& project,
                              const std::string& delphiRootDir);

}  // namespace wf
