/*
 * Proposes a name for a new data source by opening its connection: it uses the database the
 * connection reports as default, else the kind's naming property cut down to a bare file name
 * without extension. A result of only whitespace becomes empty.
 */
#include "project/data_source_name.h"

#include <algorithm>
#include <cctype>

namespace wf {

std::string proposeDataSourceName(const std::string& connStr, TDatabaseType kind, const db::ConnectOptions& options) {
    auto connection = db::openConnection(connStr, options);
    std::string name = connection->defaultDatabase();
    if (name.empty()) {
        name = connection->property(DefaultDBPropertyArray[static_cast<size_t>(kind)]);
        // Paths may come in either separator style (Windows paths are stored as written).
        auto slash = name.find_last_of("/\\");
        if (slash != std::string::npos) name.erase(0, slash + 1);
        auto dot = name.rfind('.');
        // The condition dot > 0 keeps a name like ".db" whole instead of emptying it. For example,
        // "C:\data\shop.mdb" becomes "shop".
        if (dot != std::string::npos && dot > 0) name.erase(dot);
    }
    connection->close();
    bool blank = std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return blank ? std::string() : name;
}

}  // namespace wf
