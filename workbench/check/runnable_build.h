#pragma once
// What changes when a generated project is built to run on Linux rather than only compiled: the
// scratch copy's texts become UTF-8 (the widget set's text), its form texts lose what LCL cannot
// load, the program names the harness unit first, and Free Pascal links it with the GTK 2 widget
// set. The project's own files are never touched.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

// Rewrites the copy in src (its program file is programFile). Returns an empty string, or what
// went wrong.
std::string prepareRunnableCopy(const std::filesystem::path& src, const std::string& programFile);

// The compiler options that differ for a runnable build: threads and widget set first, the
// harness's run-time units, line information for stack traces, the executable's place.
std::vector<std::string> runnableCompilerOptions(const std::filesystem::path& sourceRoot,
                                                 const std::filesystem::path& lclUnits,
                                                 const std::filesystem::path& executable);

}  // namespace wf
