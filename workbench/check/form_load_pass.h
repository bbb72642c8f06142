#pragma once
// The second pass of the check: a project that compiles is built once more as a small program under
// LCL's nogui widget set that creates every form class the project's form texts name, so each form
// text is streamed into its form exactly as when the program runs. A form that fails to load
// (a property its class does not publish, a component of an unknown class, a handler that does not
// exist, a fault in its creation code) is reported as "file.dfm: message". One extra build and one
// run, whatever the number of forms.
#include <filesystem>
#include <string>
#include <vector>

#include "workbench/check/form_text_check.h"

namespace wf {

struct FormLoadSetup {
    std::filesystem::path sourceRoot;           // tests/delphi_compat (run/), tests/assumed_api, persistence/fpc
    std::filesystem::path lclUnits, lazUtils;   // as for the compile
    std::string compiler = "fpc";
    int secondsAllowed = 120;                   // the run is stopped after this long
};

struct FormLoadResult {
    std::vector<CheckMessage> errors;  // one per form that failed to load
    std::string problem;               // the pass itself could not be carried out
};

// projectDir: the project's folder, copied into scratch; forms relative to it. compiledUnits: the
// units folder of the compile that passed; only forms of units compiled there are loaded.
FormLoadResult loadEveryForm(const FormLoadSetup& setup, const std::filesystem::path& projectDir,
                             const std::string& programFile, const std::vector<std::filesystem::path>& forms,
                             const std::filesystem::path& compiledUnits, const std::filesystem::path& scratch);

}  // namespace wf
