#pragma once
// A private PostgreSQL server for the database tests: a fresh cluster made by Debian's initdb in a
// temporary folder, listening on 127.0.0.1 at a free port (socket inside the folder), stopped and
// removed afterwards. Run as root, the server runs as the unprivileged user "nobody".
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace wf::test {

class PostgresServer {
public:
    // Creates and starts the cluster; raises std::runtime_error with the server's log when it fails.
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    int port() const { return port_; }
    // An ODBC connection string (through the PostgreSQL ODBC driver) to the given database, as the
    // superuser "postgres".
    std::string connectionString(const std::string& database = "postgres") const;

private:
    void stop();  // stops the server and removes the folder

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace wf::test
