#pragma once
// Passwords for connection strings without putting them on the command line, where every user of
// the machine can read them in the process list: from standard input or an environment variable.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace wf::cli {

inline constexpr const char* kPasswordVariable = "WRENFORGE_DB_PASSWORD";

// Adds --password-stdin to a command; the flag is stored in *fromStdin.
void addPasswordOptions(CLI::App& command, bool& fromStdin);
// The password asked for: the first line of standard input with --password-stdin, else the value of
// WRENFORGE_DB_PASSWORD when it is set; nothing otherwise.
std::optional<std::string> suppliedPassword(bool fromStdin);
// The connection string with its password key (Password or PWD, any case) set to the password,
// or "Password=" appended when it has none.
std::string withPassword(const std::string& connStr, const std::string& password);

}  // namespace wf::cli
