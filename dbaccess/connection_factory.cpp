// createConnection: picks the backend for a connection string by the translation table.
#include <filesystem>

#include "dbaccess/backends.h"
#include "dbaccess/connection_string.h"
#include "dbaccess/replay_connection.h"

namespace wf::db {
namespace {

// Wraps findOdbcDriver as a plain function so its address can be handed to
// translateConnectionString as the driver resolver.
std::string resolveDriver(std::string_view hint) { return findOdbcDriver(hint); }

// Stands for a connection string that no backend here can open; the reason shows when opening.
class FailingConnection : public Connection {
public:
    FailingConnection(std::string error, std::string connStr)
        : error_(std::move(error)), connStr_(std::move(connStr)) {}
    // Every call that would touch a database raises the stored reason, so a caller can build a
    // connection from any string and learn of the problem at its first real use.
    void open() override { throw DbError(error_); }
    void close() override {}
    // Stays false even after open() because open() never succeeds.
    bool isOpen() const override { return false; }
    void setCommandTimeout(int seconds) override { timeout_ = seconds; }
    int commandTimeout() const override { return timeout_; }
    long long execute(std::string_view, const Params&) override { throw DbError(error_); }
    ResultSet query(std::string_view, const Params&) override { throw DbError(error_); }
    void beginTransaction() override { throw DbError(error_); }
    void commit() override { throw DbError(error_); }
    void rollback() override { throw DbError(error_); }
    bool inTransaction() const override { return false; }
    std::string providerName() const override { return {}; }
    std::string defaultDatabase() override { return {}; }
    std::string property(std::string_view) override { return {}; }
    std::vector<std::string> tableNames() override { throw DbError(error_); }
    ResultSet schema(SchemaRowset, const Restrictions&) override { throw DbError(error_); }
    const std::string& connectionString() const override { return connStr_; }

private:
    std::string error_, connStr_;
    // The timeout is only stored and returned; it starts at 5 seconds, the same default as the
    // Access connection.
    int timeout_ = 5;
};

}  // namespace

std::unique_ptr<Connection> createFailingConnection(const std::string& error, const std::string& connStr) {
    return std::make_unique<FailingConnection>(error, connStr);
}

// Translates the string once; each backend gets the translated target plus the original text,
// which its connectionString() returns.
std::unique_ptr<Connection> createConnection(const std::string& connStr, const ConnectOptions& options) {
    Translation t = translateConnectionString(connStr, options, &resolveDriver);
    switch (t.backend) {
        case Backend::Sqlite:
            return createSqliteConnection(t.target, connStr, options);
        case Backend::Odbc:
            return createOdbcConnection(t.target, connStr, options);
        // A replay script that cannot be loaded becomes a failing connection, so its error
        // surfaces on open rather than escaping from createConnection.
        case Backend::Replay:
            try {
                return createReplayConnection(loadReplayScript(t.target), connStr);
            } catch (const DbError& e) {
                return createFailingConnection(e.what(), connStr);
            }
        case Backend::Access:
            return createAccessConnection(t.target, connStr);
        // None means translation failed; it falls out of the switch to a failing connection that
        // carries the translation error.
        case Backend::None:
            break;
    }
    return createFailingConnection(t.error, connStr);
}

}  // namespace wf::db
