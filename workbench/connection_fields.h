#pragma once
// The connection-string editor's fields for each database kind, and the ADO connection string
// they make: a file for SQLite and Access, server, database and login for the server kinds.
// Pairs the editor has no field for are kept as they were written.
#include <string>
#include <vector>

#include "dbaccess/connection_string.h"
#include "schema/database_type.h"

namespace wf {

struct ConnectionFields {
    TDatabaseType kind = TDatabaseType::SQLite;
    std::string provider;                // kept when it belongs to the kind; empty: the kind's own
    std::string file;                    // SQLite, MsAccess
    std::string server, port, database;  // the server kinds (Oracle: database is the service name)
    std::string user, password;
    std::vector<db::ConnStrPair> others;  // everything else, in the order written
};

// Which fields the kind shows.
bool usesFile(TDatabaseType kind);

ConnectionFields parseConnectionFields(const std::string& connStr, TDatabaseType kind);
std::string buildConnectionString(const ConnectionFields& fields);

}  // namespace wf
