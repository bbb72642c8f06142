/*
 * Supplies database passwords to commands. A flag selects the first line of standard input,
 * otherwise the environment variable is consulted, and the chosen password is written into a
 * connection string by rewriting its key/value pairs.
 */
#include "apps/cli_password.h"

#include <cstdlib>
#include <iostream>

#include "apps/cli_commands.h"
#include "base/text_case.h"
#include "dbaccess/connection_string.h"

namespace wf::cli {

void addPasswordOptions(CLI::App& command, bool& fromStdin) {
    command.add_flag("--password-stdin", fromStdin,
                     std::string("Read the password from the first line of standard input (else from $") +
                         kPasswordVariable + " when set) and put it into the connection string");
}

std::optional<std::string> suppliedPassword(bool fromStdin) {
    if (fromStdin) {
        std::string line;
        // Only end of input before any line throws; an empty first line is returned as an empty
        // password.
        if (!std::getline(std::cin, line)) throw CommandError("--password-stdin: no password on standard input");
        // Drops the carriage return of a Windows line ending, so piping "secret\r\n" gives
        // "secret".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    // A variable that is set but empty gives an empty password, not nullopt.
    if (const char* value = std::getenv(kPasswordVariable)) return std::string(value);
    return std::nullopt;
}

std::string withPassword(const std::string& connStr, const std::string& password) {
    auto pairs = db::parseConnectionString(connStr);
    bool set = false;
    for (auto& pair : pairs) {
        // Every matching key is overwritten, so a string holding both Password and PWD gets the
        // password in both.
        if (sameText(pair.key, "Password") || sameText(pair.key, "PWD")) {
            pair.value = password;
            set = true;
        }
    }
    if (!set) pairs.push_back({"Password", password});
    return db::joinConnectionString(pairs);
}

}  // namespace wf::cli
