#pragma once
// The project's external files, handled when the program file is written: copied into the source
// directory or used where they are, each unit (and a file of another kind) added to the unit list.
#include <string>
#include <string_view>
#include <vector>

#include "codegen/project/project_generator.h"

namespace wf {

class TAppGenerateSetup;

// The form name of form text: after "object " or "inherited " in the first line that starts with
// one of them, up to the ":".
std::string formNameOfFormFile(const std::string& path);

struct ExternalFilesResult {
    std::vector<std::string> missing;  // listed files that do not exist
};

// The line logged for a listed file that does not exist.
std::string missingExternalFileText(const std::string& path);

// Handles every entry of the project's external file list in order, appending unit entries to
// units. A file that already is the target of its copy is left as it is.
ExternalFilesResult addExternalFiles(const TAppGenerateSetup& project, const std::string& sourceDir,
                                     TUnitArray& units);

}  // namespace wf
