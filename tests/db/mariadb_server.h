#pragma once
// A private MariaDB server for the database tests: a fresh data directory in a temporary folder,
// listening on 127.0.0.1 at a free port (socket inside the folder), stopped and removed afterwards.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace wf::test {

class MariaDbServer {
public:
    // Installs and starts the server; raises std::runtime_error with the server's log when it fails.
    MariaDbServer();
    ~MariaDbServer();
    MariaDbServer(const MariaDbServer&) = delete;
    MariaDbServer& operator=(const MariaDbServer&) = delete;

    int port() const { return port_; }
    // An ODBC connection string (through the MariaDB ODBC driver) to the given database.
    std::string connectionString(const std::string& database = {}) const;

private:
    void stop();  // stops the server and removes the folder

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace wf::test
