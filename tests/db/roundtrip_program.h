#pragma once
// Running generated code against a server: the command line in a data directory of its own, the
// round-trip program of tests/e2e/pascal compiled with a project's generated entity units, and the
// rows a query answers.
#include <filesystem>
#include <string>
#include <vector>

#include "dbaccess/db_access.h"
#include "tests/support/test_support.h"

namespace wf::test {

struct ShellRun {
    int status;
    std::string out;  // stdout and stderr together
};

// A text in single quotes for the shell.
std::string shellQuoted(const std::string& text);
ShellRun shell(const TempDir& dir, const std::string& command);
// wrenforge-cli with the data directory dir/data.
ShellRun cli(const TempDir& dir, const std::string& args);
// Generates the project's entity units into dir/src and compiles the round-trip program (or another
// program of tests/e2e/pascal) with them; the program's path, or an empty path after a failure
// (reported through gtest). generated receives what the command line printed.
std::filesystem::path buildRoundTrip(const TempDir& dir, const std::string& project,
                                     const std::string& program = "entity_roundtrip.lpr",
                                     std::string* generated = nullptr);
// The rows of a query, each as its columns joined by "|" (NULL as "null").
std::vector<std::string> rows(db::Connection& conn, const std::string& sql);

// One table for the round-trip program: it inserts "first" and "second" into the column, loads the
// first, changes it to "changed" and deletes the second.
struct RoundTripCase {
    std::string table, column;       // as the database spells them
    std::string keys;                // the "keys" line the program prints
    std::string check;               // a query over the table afterwards
    std::vector<std::string> remaining;  // its rows
};
void runRoundTrip(const TempDir& dir, const std::filesystem::path& exe, const std::string& connStr,
                  db::Connection& conn, const RoundTripCase& c);

}  // namespace wf::test
