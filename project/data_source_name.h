#pragma once
// The name proposed for a new data source: the database its connection opens on, else the file or
// server it names, reduced to a file name without extension.
#include <string>

#include "schema/database_type.h"
#include "dbaccess/db_access.h"

namespace wf {

// Opens the connection (raising db::DbError when it fails) and proposes a name: the connection's
// default database, else the kind's naming property (DefaultDBPropertyArray) without its folder
// and extension. Empty when neither gives one; the caller then asks the user.
std::string proposeDataSourceName(const std::string& connStr, TDatabaseType kind,
                                  const db::ConnectOptions& options = {});

}  // namespace wf
