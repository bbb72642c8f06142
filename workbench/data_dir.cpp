/*
 * Finds the data directory by trying candidates in a fixed order and returns the first that
 * applies. Each chosen folder is created and normalised to an absolute path, except the
 * executable's own folder. processEnv is the default lookup, and it treats an unset variable and
 * an empty one alike.
 */
#include "workbench/data_dir.h"

#include <unistd.h>

#include <cstdlib>

#include "base/file_io.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// The path is made absolute and lexically normal before it is created, so the error and the result
// name the same folder. create_directories does nothing for a folder that already exists. The
// is_directory check catches a path that exists as a file. source names the candidate in the error
// text.
fs::path created(const fs::path& dir, const char* source) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec).lexically_normal();
    fs::create_directories(absolute, ec);
    if (ec || !fs::is_directory(absolute))
        throw FileError("cannot create the data directory " + absolute.string() + " (from " + source +
                        "): " + (ec ? ec.message() : "not a directory"));
    return absolute;
}

}  // namespace

std::optional<std::string> processEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, so WRENFORGE_HOME="" falls through to the next candidate.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

fs::path resolveDataDir(const std::optional<fs::path>& cliOption, const fs::path& executable, const EnvLookup& env) {
    // An empty --data-dir is skipped just like a missing one.
    if (cliOption && !cliOption->empty()) return created(*cliOption, "--data-dir");
    if (auto home = env("WRENFORGE_HOME")) return created(*home, "WRENFORGE_HOME");
    std::error_code ec;
    const fs::path exeDir = fs::absolute(executable, ec).parent_path();
    // The executable's folder is returned as it is, without being created. If absolute() fails or
    // access() says the folder is not writable, the search moves on to the XDG and HOME
    // candidates.
    if (!ec && !exeDir.empty() && ::access(exeDir.c_str(), W_OK) == 0) return exeDir;
    if (auto config = env("XDG_CONFIG_HOME")) return created(fs::path(*config) / "wrenforge", "XDG_CONFIG_HOME");
    if (auto userHome = env("HOME")) return created(fs::path(*userHome) / ".config" / "wrenforge", "HOME");
    throw FileError("no data directory: give --data-dir or set WRENFORGE_HOME");
}

}  // namespace wf
