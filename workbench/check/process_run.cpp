/*
 * Starts a program with fork and execvp, sending both its standard output and its standard error
 * into one pipe. It reads that pipe until it closes, then waits for the child and keeps the exit
 * code.
 */
#include "workbench/check/process_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace wf {

ProcessResult runProcess(const std::vector<std::string>& args, const std::filesystem::path& workingDir) {
    ProcessResult result;
    if (args.empty()) return result;
    int fds[2];
    // If pipe or fork fails, the result keeps exit code -1 and empty output.
    if (pipe(fds) != 0) return result;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // A bad working folder or a failed exec exits with 127, so the caller sees 127 and not -1.
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // The parent must close its write end, or read would never see end of file.
    close(fds[1]);
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = read(fds[0], buffer.data(), buffer.size());
        if (n > 0) {
            result.output.append(buffer.data(), static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace wf
