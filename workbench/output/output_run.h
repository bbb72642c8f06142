#pragma once
// The project output run: writes the checked kinds of files of a project into its source directory
// in a fixed order, collecting the unit list for the program file on the way, logging each step and
// summing the lines and time of the generators. Everything the run needs is checked before the
// first file is written; a failure later stops the run with its message.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codegen/writer/output_files.h"
#include "schema/database_type.h"
#include "workbench/output/output_kinds.h"

namespace wf {

class FormSteps;
class OverwritePrompt;
class TAppGenerateSetup;
class TTableProperty;

inline constexpr const char* kOutputFinishedText = "输出完成.";

struct OutputRunRequest {
    const TAppGenerateSetup* project = nullptr;
    TDatabaseType databaseKind = TDatabaseType::MsSqlServer;
    std::vector<TTableProperty*> tables;  // the tables and views to cover, in schema order
    std::string sourceDir;                // where every file goes (a stored path)
    std::vector<OutputKind> kinds;        // the checked kinds, in any order
    std::string delphiRootDir;            // for the library lines of the .cfg file; may be empty
    bool overwriteSupportFiles = false;   // "覆盖已有文件" of the support-file extraction
};

// What one step of the run wrote.
struct OutputStepFiles {
    OutputKind kind;
    std::vector<GeneratedFileRecorder::Entry> files;
    int skipped = 0;            // files of the kind that were not written, not shipped ones included
    int notShipped = 0;         // of those, catalogue files this build does not carry (third-party payloads)
    bool notGenerated = false;  // this build cannot generate the kind yet
};

struct OutputRunServices {
    std::function<void(const std::string&)> log;       // LogResult
    std::function<void(const std::string&)> logSkip;  // a file not written; unset: log
    std::function<void(int, int)> progress;            // (steps done, steps)
    std::function<void(const OutputStepFiles&)> stepDone;  // after each step
    std::function<bool()> cancelRequested;             // asked between steps
    OverwritePrompt* overwritePrompt = nullptr;        // existing support files; none keeps them
    FormSteps* forms = nullptr;                        // none: the form kinds are not written
};

struct OutputRunResult {
    enum class Outcome { Finished, Cancelled, Failed };
    Outcome outcome = Outcome::Finished;
    std::string error;      // why the run failed, in the system's words
    int lines = 0;          // sums over the generators that report them
    double milliseconds = 0;  // the whole run, as the user waited for it
    std::vector<std::string> skipped;  // one line per file that was not written
    std::vector<OutputStepFiles> steps;  // in run order
};

// The problem that stops the run before it writes anything, empty when there is none: invalid
// project settings, a source directory that is a file or cannot be written, no tables for the
// kinds that need them, incomplete data references before forms.
std::string outputRunProblem(const OutputRunRequest& request);

OutputRunResult runOutput(const OutputRunRequest& request, const OutputRunServices& services);

}  // namespace wf
