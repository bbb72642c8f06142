#pragma once
// Helpers of the end-to-end tests that generate a project's entity units with the command line,
// compile a driver program (tests/e2e/pascal) against them with Free Pascal and look at the SQLite
// file it worked on.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace wf::test {

struct Run {
    int status;
    std::string out;
};

std::string shellQuoted(const std::string& text);
Run shell(const TempDir& dir, const std::string& command);
Run cli(const TempDir& dir, const std::string& args);
// Starts wrenforge-cli with the arguments (without the program) and its output thrown away; the
// caller waits for or kills the process.
pid_t startCliQuietly(std::vector<std::string> args);

// Registers an SQLite file as data source `source` and adds project `project` on it.
void addSQLiteProject(const TempDir& dir, const std::filesystem::path& db, const std::string& source,
                      const std::string& project);

// Generates the project's entity units into dir/src and compiles the driver program (a file name
// in tests/e2e/pascal) with them; the result is the executable. generated receives what the
// command line printed.
std::filesystem::path buildDriver(const TempDir& dir, const std::string& project, const std::string& driver,
                                  std::string* generated = nullptr);

void execSql(const std::filesystem::path& db, const std::string& sql);

// The rows of a query, each as its columns joined by "|" (NULL as "null").
std::vector<std::string> queryRows(const std::filesystem::path& db, const std::string& sql);

}  // namespace wf::test
