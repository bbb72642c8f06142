#pragma once
// The compile check of a generated project: its program file, every unit and every form text are
// compiled with Free Pascal in Delphi mode against LCL, the harness's Delphi-compatibility layer and
// "assumed API" stand-ins for third-party component packs, inside a temporary build folder. The
// project's folder is only read.
#include <filesystem>
#include <string>
#include <vector>

#include "workbench/check/form_text_check.h"

namespace wf {

struct GeneratedCheckSetup {
    std::filesystem::path sourceRoot;  // our source tree: tests/delphi_compat, tests/assumed_api, persistence/fpc
    std::filesystem::path lclUnits;    // LCL's compiled units for this platform (.../lcl/units/x86_64-linux)
    std::filesystem::path lazUtils;    // LazUtils' compiled units
    std::string compiler = "fpc";
    size_t maxErrors = 10;             // errors reported at most
    // When set, the program is built to run with the GTK 2 widget set into this folder, instead
    // of only compiled (see runnable_build.h).
    std::filesystem::path runnableDir;
};

// From the environment (WRENFORGE_SOURCE_DIR, WRENFORGE_LCL_DIR, FPC), else the tree this program
// was built from and the newest Lazarus under /usr/lib/lazarus.
GeneratedCheckSetup defaultCheckSetup();

struct GeneratedCheckResult {
    bool passed = false;
    std::string problem;                // the folder or the harness cannot be used; empty otherwise
    std::vector<CheckMessage> errors;   // the first errors, files relative to the folder
    std::string compilerOutput;         // when the compiler failed without a message we understood
    std::string programFile;            // the .dpr that was compiled
    std::filesystem::path executable;   // the program built into runnableDir
};

GeneratedCheckResult checkGeneratedProject(const std::filesystem::path& dir, const GeneratedCheckSetup& setup);

// "file:line: message" lines for the result (the problem alone when there is one).
std::vector<std::string> checkReport(const GeneratedCheckResult& result);

}  // namespace wf
