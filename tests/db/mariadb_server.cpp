/*
 * Runs a throwaway MariaDB server for tests. The constructor makes a private temporary folder,
 * initialises a data directory there with mariadb-install-db, and starts mariadbd on a free
 * loopback port. It then polls with an ODBC test connection until the server answers or 60 seconds
 * pass. On each failure path it reads the relevant log into the exception text and removes the
 * folder. stop() is shared by the destructor and the timeout path: it terminates the process,
 * waiting about 30 seconds before a forced kill, then deletes the folder; connectionString()
 * builds its text from the port the constructor chose.
 */
#include "tests/db/mariadb_server.h"

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "dbaccess/backends.h"
#include "dbaccess/db_access.h"

extern char** environ;

namespace wf::test {
namespace {

// Binding to port 0 lets the kernel pick an unused port, which getsockname reads back; the socket
// is then closed so that mariadbd can bind the same port.
int freeLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        if (s >= 0) close(s);
        throw std::runtime_error("No free loopback port for the test server.");
    }
    int port = ntohs(addr.sin_port);
    close(s);
    return port;
}

// posix_spawnp searches PATH for argv[0] and passes the current environment; the argv pointers
// point into args, so args must outlive the call, and the caller reaps the returned pid with
// waitpid.
pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + args[0] + " (is it installed? see scripts/setup).");
    }
    return pid;
}

// Reads the whole file as text; a file that cannot be opened yields an empty string rather than an
// error.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

MariaDbServer::MariaDbServer() {
    char pattern[] = "/tmp/wf-mariadb-XXXXXX";
    // mkdtemp overwrites the trailing XXXXXX in place, so afterwards pattern holds the name of the
    // folder it created.
    if (!mkdtemp(pattern)) throw std::runtime_error("Cannot create a folder for the test server.");
    dir_ = pattern;
    auto data = dir_ / "data";
    // When running as root, both programs get --user=root, because mariadbd refuses to run as root
    // without it.
    bool root = geteuid() == 0;
    // A temporary folder of its own: servers of parallel tests otherwise share /tmp's temporary tables.
    const auto tmp = dir_ / "tmp";
    std::filesystem::create_directories(tmp);

    std::vector<std::string> install = {"mariadb-install-db", "--no-defaults", "--datadir=" + data.string(),
                                        "--auth-root-authentication-method=normal", "--skip-test-db",
                                        "--tmpdir=" + tmp.string()};
    if (root) install.push_back("--user=root");
    // The installer is chatty; its output goes to a log file in the folder.
    install.insert(install.begin(), {"sh", "-c", "\"$0\" \"$@\" >" + (dir_ / "install.log").string() + " 2>&1"});
    int status = 0;
    // Blocks until the installer exits; a death by signal or a non-zero exit status both take the
    // branch below.
    waitpid(spawn(install), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string log = fileText(dir_ / "install.log");
        std::filesystem::remove_all(dir_);
        throw std::runtime_error("mariadb-install-db failed:\n" + log);
    }

    port_ = freeLoopbackPort();
    std::vector<std::string> server = {"mariadbd", "--no-defaults", "--datadir=" + data.string(),
                                       "--socket=" + (dir_ / "mysql.sock").string(),
                                       "--pid-file=" + (dir_ / "mysql.pid").string(),
                                       "--log-error=" + (dir_ / "server.log").string(),
                                       "--bind-address=127.0.0.1", "--port=" + std::to_string(port_),
                                       "--skip-grant-tables", "--innodb-buffer-pool-size=16M",
                                       "--character-set-server=utf8mb4", "--tmpdir=" + tmp.string()};
    if (root) server.push_back("--user=root");
    pid_ = spawn(server);

    // Polls every 200 ms for up to 60 seconds: first a non-blocking reap to see whether the server
    // died, then a connection attempt, where an empty error string means the server accepts
    // connections.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string lastError;
    for (;;) {
        int exited = 0;
        if (waitpid(pid_, &exited, WNOHANG) == pid_) {
            // Cleared before throwing so that nothing later signals or waits on the already reaped
            // process.
            pid_ = -1;
            std::string log = fileText(dir_ / "server.log");
            std::filesystem::remove_all(dir_);
            throw std::runtime_error("mariadbd stopped while starting:\n" + log);
        }
        lastError = db::testConnection(connectionString());
        if (lastError.empty()) return;
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The log is read before stop(), because stop() deletes the folder that holds it.
    std::string log = fileText(dir_ / "server.log");
    stop();
    throw std::runtime_error("mariadbd did not accept connections: " + lastError + "\n" + log);
}

MariaDbServer::~MariaDbServer() { stop(); }

// Calling it again does nothing, since pid_ is reset to -1 and dir_ is cleared.
void MariaDbServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // SIGTERM lets the server shut down cleanly; it is polled for up to 300 × 100 ms = 30 s
        // before SIGKILL and a blocking wait.
        for (int i = 0; i < 300 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    std::error_code ec;
    // Uses the error_code overload, so a failed removal is ignored instead of throwing out of the
    // destructor.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    dir_.clear();
}

std::string MariaDbServer::connectionString(const std::string& database) const {
    std::string driver = db::findOdbcDriver("MariaDB");
    // Falls back to a fixed library path when no MariaDB ODBC driver is found by name.
    if (driver.empty()) driver = "/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so";
    // No password is sent; the server was started with --skip-grant-tables.
    std::string s = "Driver={" + driver + "};Server=127.0.0.1;Port=" + std::to_string(port_) + ";UID=root";
    if (!database.empty()) s += ";Database=" + database;
    return s;
}

}  // namespace wf::test
