#pragma once
// Runs a program with its arguments (no shell in between, so no argument is ever interpreted) and
// collects what it prints.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

struct ProcessResult {
    int exitCode = -1;   // -1 when the program could not be started or was killed
    std::string output;  // standard output and standard error, interleaved
};

// args[0] is looked up in PATH unless it holds a "/".
ProcessResult runProcess(const std::vector<std::string>& args, const std::filesystem::path& workingDir);

}  // namespace wf
