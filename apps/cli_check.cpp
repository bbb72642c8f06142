// check DIR: the compile check of a generated project (the same check as scripts/check-generated).
// check DIR --run: builds it with the GTK 2 widget set and runs it on this data directory's data
// sources until it exits.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "apps/cli_commands.h"
#include "workbench/check/generated_check.h"

namespace wf::cli {

namespace {

namespace fs = std::filesystem;

// The folder the program runs in: its executable with the data directory's connection settings
// and cipher key beside it, where generated programs look for them.
fs::path makeRunFolder(const fs::path& dataDir, const std::string& keep) {
    fs::path folder = keep;
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "wf-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw CommandError("无法创建临时运行目录.");
        folder = pattern;
    }
    fs::create_directories(folder);
    for (const char* name : {"DBConfig.xml", "Cipher.ini"})
        if (fs::exists(dataDir / name)) fs::copy_file(dataDir / name, folder / name, fs::copy_options::overwrite_existing);
    return folder;
}

// Runs the program with this process's standard streams; its exit status.
int runAttached(const fs::path& program, const fs::path& folder) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void registerCheckCommands(CLI::App& app, CliContext& context) {
    auto dir = std::make_shared<std::string>();
    auto run = std::make_shared<bool>(false);
    auto keep = std::make_shared<std::string>();
    CLI::App* check = app.add_subcommand(
        "check", "Compile a generated project (program, units, form texts) with Free Pascal against LCL");
    check->add_option("DIR", *dir, "The generated project's source folder")->required();
    check->add_flag("--run", *run,
                    "Build the program with the GTK 2 widget set and run it on this data directory's data sources");
    check->add_option("--run-dir", *keep, "With --run: the folder the program is built and run in (kept)");
    check->callback([&context, dir, run, keep] {
        GeneratedCheckSetup setup = defaultCheckSetup();
        fs::path folder;
        if (*run) {
            folder = makeRunFolder(context.dataDir(), *keep);
            setup.runnableDir = folder;
            // The program runs on its own copies: other commands need not wait for it to end.
            context.releaseLock();
        }
        const GeneratedCheckResult result = checkGeneratedProject(*dir, setup);
        const auto lines = checkReport(result);
        if (!result.passed) {
            if (keep->empty() && !folder.empty()) fs::remove_all(folder);
            std::string message;
            for (const auto& line : lines) message += (message.empty() ? "" : "\n") + line;
            throw CommandError(message);
        }
        for (const auto& line : lines) context.out << line << '\n';
        if (!*run) return;
        context.out.flush();
        const int status = runAttached(result.executable, folder);
        if (keep->empty()) fs::remove_all(folder);
        if (status != 0) throw CommandError("程序退出, 状态 " + std::to_string(status) + ".");
        context.out << "程序已正常退出.\n";
    });
}

}  // namespace wf::cli
