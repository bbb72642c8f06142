#pragma once
// Connection strings as the user writes them (ADO form "Key=value;Key=value"), the masking of their
// passwords for display, and their translation into what a backend here can open. The translation
// rules live in the data file connection_translations.inc (one rule a line).
#include <string>
#include <string_view>
#include <vector>

#include "dbaccess/db_access.h"

namespace wf::db {

struct ConnStrPair {
    std::string key;    // as written, trimmed
    std::string value;  // unquoted
};

// Splits on ";" outside quotes ("..." or '...' with the quote doubled inside) and braces {...}.
// An unclosed quote or brace raises DbError.
std::vector<ConnStrPair> parseConnectionString(std::string_view connStr);
// Writes pairs back, quoting a value that holds ";", a quote or leading/trailing blanks.
std::string joinConnectionString(const std::vector<ConnStrPair>& pairs);
// The value of the first key (without case) among the given names; empty when none is present.
std::string connStrValue(const std::vector<ConnStrPair>& pairs, std::initializer_list<std::string_view> keys);

// Replaces the value of every password key (Password, PWD, "... Password") by "***". Text that
// does not parse has everything after each "password=" or "pwd=" masked up to the next ";".
std::string maskPasswords(std::string_view connStr);

enum class Backend { None, Sqlite, Odbc, Replay, Access };

struct Translation {
    Backend backend = Backend::None;
    std::string target;  // ODBC connection string, or the file of a SQLite / replay / Access source
    std::string error;   // why no backend can open the string (backend None)
};

// Resolves an ODBC driver hint ("FreeTDS", "MariaDB") to an installed driver name; empty if none.
using DriverResolver = std::string (*)(std::string_view hint);

Translation translateConnectionString(const std::string& connStr, const ConnectOptions& options,
                                      DriverResolver resolveDriver);

}  // namespace wf::db
