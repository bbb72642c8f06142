/*
 * Splits a connection string into editor fields for one database kind and joins them back. Parsing
 * takes out Provider first, then the keys that kind uses for file, server, port and database, then
 * user and password for server kinds. Whatever is left stays in others and is appended unchanged
 * on build, so keys the editor does not show survive an edit. Building starts from the provider,
 * either the one kept or a default for the kind, and writes each non-empty field under the key
 * that kind uses.
 */
#include "workbench/connection_fields.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/text_case.h"

namespace wf {

namespace {

using Keys = std::initializer_list<std::string_view>;
const Keys kUserKeys = {"User ID", "UID", "User"};
const Keys kPasswordKeys = {"Password", "PWD"};

bool isOneOf(const std::string& key, Keys keys) {
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return sameText(key, k); });
}

// Takes the first value of any of the keys out of the pairs; every pair with such a key goes.
std::string take(std::vector<db::ConnStrPair>& pairs, Keys keys) {
    // Pair order decides the winner, not key order: with "UID=a;User ID=b" the result is "a", and
    // both pairs are removed.
    std::string value;
    bool found = false;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (isOneOf(it->key, keys)) {
            if (!found) value = it->value;
            found = true;
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    return value;
}

std::string providerFor(const ConnectionFields& f) {
    if (!f.provider.empty()) return f.provider;
    switch (f.kind) {
    case TDatabaseType::MsAccess: {
        // "db.accdb" selects ACE; ".mdb", or any name shorter than six characters, selects Jet.
        const bool accdb = f.file.size() >= 6 && sameText(f.file.substr(f.file.size() - 6), ".accdb");
        return accdb ? "Microsoft.ACE.OLEDB.12.0" : "Microsoft.Jet.OLEDB.4.0";
    }
    case TDatabaseType::MsSqlServer: return "SQLOLEDB.1";
    case TDatabaseType::Oracle: return "OraOLEDB.Oracle.1";
    case TDatabaseType::MySql: return "MySQLProv";
    case TDatabaseType::SQLite: return "SQLite";
    case TDatabaseType::PostgreSQL: return "MSDASQL";
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

}  // namespace

bool usesFile(TDatabaseType kind) { return kind == TDatabaseType::SQLite || kind == TDatabaseType::MsAccess; }

ConnectionFields parseConnectionFields(const std::string& connStr, TDatabaseType kind) {
    ConnectionFields f;
    f.kind = kind;
    std::vector<db::ConnStrPair> pairs;
    try {
        pairs = db::parseConnectionString(connStr);
    } catch (const std::exception&) {
        // On a parse failure, only the kind is set.
        return f;  // text the editor cannot read starts afresh
    }
    const std::string provider = take(pairs, {"Provider"});
    // A provider that maps to a different kind is dropped, because take already removed it;
    // building then supplies the default.
    if (!provider.empty() && GetDBTypeByConnStr("Provider=" + provider) == kind) f.provider = provider;
    switch (kind) {
    case TDatabaseType::SQLite:
    case TDatabaseType::MsAccess: f.file = take(pairs, {"Data Source", "DBQ"}); break;
    case TDatabaseType::MsSqlServer: {
        const std::string server = take(pairs, {"Data Source", "Server", "Address"});
        // "srv,1433" gives server "srv" and port "1433"; with no comma, substr keeps the whole
        // text.
        const auto comma = server.find(',');
        f.server = server.substr(0, comma);
        if (comma != std::string::npos) f.port = server.substr(comma + 1);
        f.database = take(pairs, {"Initial Catalog", "Database"});
        break;
    }
    case TDatabaseType::Oracle: f.database = take(pairs, {"Data Source"}); break;
    case TDatabaseType::MySql:
        f.server = take(pairs, {"Location", "Server"});
        f.port = take(pairs, {"Port"});
        f.database = take(pairs, {"Data Source", "Database"});
        break;
    case TDatabaseType::PostgreSQL:
        f.server = take(pairs, {"Server", "Servername"});
        f.port = take(pairs, {"Port"});
        f.database = take(pairs, {"Database"});
        break;
    }
    // File kinds leave user and password in others, so they are written back as they were.
    if (!usesFile(kind)) {
        f.user = take(pairs, kUserKeys);
        f.password = take(pairs, kPasswordKeys);
    }
    f.others = std::move(pairs);
    return f;
}

std::string buildConnectionString(const ConnectionFields& f) {
    // Provider is always the first pair.
    std::vector<db::ConnStrPair> pairs{{"Provider", providerFor(f)}};
    auto put = [&pairs](const char* key, const std::string& value) {
        // Empty fields are left out of the string.
        if (!value.empty()) pairs.push_back({key, value});
    };
    switch (f.kind) {
    case TDatabaseType::SQLite:
    case TDatabaseType::MsAccess: put("Data Source", f.file); break;
    case TDatabaseType::MsSqlServer:
        put("Data Source", f.port.empty() ? f.server : f.server + "," + f.port);
        put("Initial Catalog", f.database);
        break;
    case TDatabaseType::Oracle: put("Data Source", f.database); break;
    case TDatabaseType::MySql:
        put("Location", f.server);
        put("Port", f.port);
        put("Data Source", f.database);
        break;
    case TDatabaseType::PostgreSQL: {
        // Through the ODBC provider: the PostgreSQL driver, which knows its own login keys.
        const bool named = std::any_of(f.others.begin(), f.others.end(),
                                       [](const db::ConnStrPair& p) { return sameText(p.key, "Driver"); });
        // A Driver already in others is kept as written and not added a second time.
        if (!named) put("Driver", "{PostgreSQL Unicode}");
        put("Server", f.server);
        put("Port", f.port);
        put("Database", f.database);
        // Parsing matches "UID" without regard to case, so Uid and Pwd read back into user and
        // password.
        put("Uid", f.user);
        put("Pwd", f.password);
        break;
    }
    }
    // PostgreSQL is excluded here because it already wrote Uid and Pwd.
    if (!usesFile(f.kind) && f.kind != TDatabaseType::PostgreSQL) {
        put("User ID", f.user);
        put("Password", f.password);
    }
    // The remaining pairs follow in the order they were parsed.
    pairs.insert(pairs.end(), f.others.begin(), f.others.end());
    return db::joinConnectionString(pairs);
}

}  // namespace wf
