#pragma once
// The concrete backends behind createConnection; callers use createConnection instead.
#include <memory>
#include <string>

#include "dbaccess/db_access.h"

namespace wf::db {

// A SQLite database file; opening never creates a missing file.
std::unique_ptr<Connection> createSqliteConnection(const std::string& file, const std::string& connStr,
                                                   const ConnectOptions& options);
// Any ODBC driver through unixODBC; odbcConnStr is already in ODBC form.
std::unique_ptr<Connection> createOdbcConnection(const std::string& odbcConnStr, const std::string& connStr,
                                                 const ConnectOptions& options);
// A Microsoft Access file, read through its own catalogue; statements are not run on it.
std::unique_ptr<Connection> createAccessConnection(const std::string& file, const std::string& connStr);
// A connection that cannot open: open() raises the given text.
std::unique_ptr<Connection> createFailingConnection(const std::string& error, const std::string& connStr);

// The installed ODBC driver whose name equals the hint, else the first that contains it (without
// case); empty when none.
std::string findOdbcDriver(std::string_view hint);

}  // namespace wf::db
