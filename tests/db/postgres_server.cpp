/*
 * Starts a throwaway PostgreSQL cluster for the tests. The constructor makes a temporary folder,
 * runs initdb into it, picks a free loopback port, launches postgres in the background and polls
 * with a test connection until it answers, the process dies or 60 seconds pass. Each failure path
 * removes the folder and throws with the text of the shared server log. stop, run by the
 * destructor and by the timeout path, shuts the server down and deletes the folder.
 * connectionString builds ODBC strings for the chosen port.
 */
#include "tests/db/postgres_server.h"

#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "dbaccess/backends.h"
#include "dbaccess/db_access.h"

namespace wf::test {
namespace {

// The initdb and postgres program names are appended to this folder.
constexpr const char* kBin = "/usr/lib/postgresql/15/bin/";

// Binding to port 0 lets the kernel pick an unused port, which getsockname reads back; the socket
// is closed again so that postgres can bind that port.
int freeLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    // A failure of socket, bind or getsockname throws, and an opened socket is closed first.
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        if (s >= 0) close(s);
        throw std::runtime_error("No free loopback port for the test server.");
    }
    int port = ntohs(addr.sin_port);
    close(s);
    return port;
}

// Starts a program with its output in a log file; as root it runs as "nobody", since PostgreSQL
// refuses to run as root.
pid_t start(const std::vector<std::string>& args, const std::filesystem::path& log) {
    // Looked up before fork, so the child only has to call setgid and setuid; it stays null when
    // not running as root.
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("Cannot start " + args[0]);
    // In the child, stdout and stderr are appended to the log, so initdb and postgres share one
    // file. setgid comes before setuid because the group can no longer change once the user is
    // dropped. Exit 126 marks a failed switch and 127 a failed execv, and the parent sees either
    // as the exit status.
    if (pid == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) dup2(fd, 1), dup2(fd, 2);
        if (nobody && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(126);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Reads the whole log as text, to attach it to the exceptions below.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

PostgresServer::PostgresServer() {
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
    char pattern[] = "/tmp/wf-postgres-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("Cannot create a folder for the test server.");
    dir_ = pattern;
    // As root, the folder goes to nobody, because the server runs as that user and must write its
    // data and socket there.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            std::filesystem::remove_all(dir_);
            throw std::runtime_error("Cannot hand the test server's folder to the user nobody.");
        }
    }
    const auto log = dir_ / "server.log";
    int status = 0;
    // initdb runs to completion before the server starts; trust authentication lets "postgres" log
    // in with the empty password used by connectionString.
    waitpid(start({std::string(kBin) + "initdb", "-D", (dir_ / "data").string(), "-U", "postgres", "--auth=trust",
                   "-E", "UTF8", "--locale=C", "--no-sync"},
                  log),
            &status, 0);
    // Death by a signal (WIFEXITED false) and a non-zero exit code both count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string text = fileText(log);
        std::filesystem::remove_all(dir_);
        throw std::runtime_error("initdb failed (is postgresql installed? see scripts/setup):\n" + text);
    }

    port_ = freeLoopbackPort();
    // -k puts the Unix socket in the temporary folder, and listen_addresses limits TCP to
    // loopback.
    pid_ = start({std::string(kBin) + "postgres", "-D", (dir_ / "data").string(), "-p", std::to_string(port_), "-k",
                  dir_.string(), "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "shared_buffers=16MB"},
                 log);

    // Every 200 ms the loop checks whether postgres has exited (waitpid with WNOHANG returns its
    // pid only then) and tries a connection; an empty error means ready.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string lastError;
    for (;;) {
        int exited = 0;
        if (waitpid(pid_, &exited, WNOHANG) == pid_) {
            // The exited child has been reaped, so pid_ is cleared before throwing.
            pid_ = -1;
            const std::string text = fileText(log);
            std::filesystem::remove_all(dir_);
            throw std::runtime_error("postgres stopped while starting:\n" + text);
        }
        lastError = db::testConnection(connectionString());
        if (lastError.empty()) return;
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The log is read before stop(), because stop deletes the folder that holds it.
    const std::string text = fileText(log);
    stop();
    throw std::runtime_error("postgres did not accept connections: " + lastError + "\n" + text);
}

PostgresServer::~PostgresServer() { stop(); }

// SIGINT asks postgres for a fast shutdown; the wait lasts up to 300 × 100 ms = 30 s before
// SIGKILL and a blocking wait. A second call does nothing, since pid_ and dir_ are cleared.
void PostgresServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGINT);  // fast shutdown
        int status = 0;
        for (int i = 0; i < 300 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    dir_.clear();
}

// The driver is looked up by its registered name, with a fixed library path when none is found.
std::string PostgresServer::connectionString(const std::string& database) const {
    std::string driver = db::findOdbcDriver("PostgreSQL Unicode");
    if (driver.empty()) driver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";
    return "Driver={" + driver + "};Server=127.0.0.1;Port=" + std::to_string(port_) + ";Database=" + database +
           ";Uid=postgres;Pwd=";
}

}  // namespace wf::test
