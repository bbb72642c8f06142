#include <chrono>
#include <filesystem>
#include <ostream>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "base/file_io.h"
#include "base/file_safety.h"
#include "project/data_source_renames.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "base/text_case.h"
#include "workbench/data_dir.h"

namespace wf::cli {

namespace {

std::filesystem::path executablePath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
}

}  // namespace

TAppGenerateSetup& projectNamed(TAppGenerateSetups& group, const std::string& name) {
    if (TAppGenerateSetup* project = group.FindByFullName(name)) return *project;
    TAppGenerateSetup* match = nullptr;
    for (int i = 0; i < group.Count(); ++i) {
        if (!sameText(group.Items(i).AppName(), name)) continue;
        if (match) throw CommandError("more than one project is named " + name + "; use its full name");
        match = &group.Items(i);
    }
    if (!match) throw CommandError("未找到对应的工程 " + name + ",请检查工程属性.");
    return *match;
}

std::string unknownCommandMessage(const CLI::App& app, int argc, char** argv) {
    const CLI::App* level = &app;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--data-dir") {
            ++i;  // its value
            continue;
        }
        if (word.empty() || word[0] == '-') return {};  // options and help are CLI11's to judge
        const auto subs = level->get_subcommands([](const CLI::App*) { return true; });
        if (subs.empty()) return {};  // a positional argument of the command
        const CLI::App* next = nullptr;
        std::string names;
        for (const CLI::App* sub : subs) {
            if (sub->get_name() == word) next = sub;
            names += (names.empty() ? "" : ", ") + sub->get_name();
        }
        if (!next) return "unknown " + std::string(path.empty() ? "command " : "subcommand ") + word +
                          (path.empty() ? "" : " of " + path) + "; use one of: " + names;
        path += (path.empty() ? "" : " ") + word;
        level = next;
    }
    return {};
}

CliContext::CliContext(std::ostream& outStream, std::ostream& errStream) : out(outStream), err(errStream) {}

CliContext::~CliContext() = default;

const std::filesystem::path& CliContext::dataDir() {
    if (!dataDir_) {
        std::optional<std::filesystem::path> option;
        if (dataDirOption) option = std::filesystem::path(*dataDirOption);
        if (readOnly && option && !std::filesystem::exists(*option))
            throw CommandError("数据目录 " + *dataDirOption + " 不存在.");
        const auto dir = resolveDataDir(option, executablePath());
        // Every store is replaced whole, so a command that only reads sees one version or the
        // other and needs no lock: it is not kept waiting by a writer, nor needs a directory it
        // may write in. Only writers take the lock and tidy what a killed writer left.
        // A reader tidies too when nobody writes (at once, without waiting); a renaming a killed
        // writer left half done it waits for and finishes, so that what it shows agrees across
        // the stores.
        std::error_code ec;
        const bool interrupted = std::filesystem::exists(TDBSetting::RenameJournalFile(dir / dbConfigFile()), ec);
        if (!readOnly || interrupted) {
            lock_ = DataDirLock::acquire(dir);
        } else {
            try {
                lock_ = DataDirLock::acquire(dir, std::chrono::milliseconds(0));
            } catch (const LockError&) {
                // A writer is at work, or the folder is read-only: read what is there.
            }
        }
        if (lock_) {
            removeStaleTemporaries(dir);
            const std::string completed = completeInterruptedRename(
                dir / dbConfigFile(), dir / projectGroupFile(), dir / propertyPersistFile(),
                loadCipherSettings(dir / CipherSettingsFileName));
            if (!completed.empty()) err << completed << '\n';
        }
        if (readOnly) {
            lock_.reset();
            // A store such a command still writes (the group's closing save) takes it then.
            DataDirLock::guardWrites(dir);
        }
        dataDir_ = dir;
    }
    return *dataDir_;
}

TAppGenerateSetups& CliContext::projects() {
    if (!projects_) {
        projects_ = std::make_unique<TAppGenerateSetups>(dataDir() / projectGroupFile());
        if (!projects_->LastLoadError().empty()) {
            err << projects_->LastLoadError() << '\n';
            failed = true;
        }
    }
    return *projects_;
}

void CliContext::releaseLock() { lock_.reset(); }

void CliContext::finish() {
    // Commands that change the group save at once (Add, Remove), where a failure reaches the user;
    // what is left is the group's own closing save, which must not fail a read-only command.
    projects_.reset();
}

}  // namespace wf::cli
