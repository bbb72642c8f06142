#pragma once
// The command line: one registration function per command group, each in its own cli_*.cpp, all
// sharing one CliContext. To add a group, declare its function here and call it in cli_main.cpp.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "base/data_dir_lock.h"
#include "schema/database_type.h"

namespace wf {
class TAppGenerateSetup;
class TAppGenerateSetups;
}

namespace wf::cli {

// A failed command; the message is shown on stderr as it is and the exit status is 1.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CliContext {
public:
    CliContext(std::ostream& out, std::ostream& err);
    ~CliContext();

    std::ostream& out;
    std::ostream& err;
    std::optional<std::string> dataDirOption;  // --data-dir as given
    std::string schemaOption;                   // --schema as given: the schema to read (PostgreSQL)

    // The data directory (created when missing), resolved on first use. From then on a command that
    // writes holds the directory's lock, so that what it reads is still there when it writes; temporaries
    // that killed writers left behind are removed and a rename they left half done is completed.
    const std::filesystem::path& dataDir();
    // Set by commands that only read: a --data-dir that does not exist is an error, not created,
    // and the directory's lock is not taken.
    bool readOnly = false;
    // Gives the lock up once a command has read and written all it needs (check --run, before the
    // program it starts runs for as long as the user likes).
    void releaseLock();
    // The project group of the data directory, loaded on first use. A group file that could not be
    // read is reported on err and makes the run fail, though the command still goes on.
    TAppGenerateSetups& projects();
    // Releases the stores once the command has run.
    void finish();

    // Set when something went wrong that did not stop the command.
    bool failed = false;

private:
    std::optional<std::filesystem::path> dataDir_;
    std::optional<DataDirLock> lock_;
    std::unique_ptr<TAppGenerateSetups> projects_;
};

// Checks the command words before parsing: an unknown command or subcommand is named with the ones
// there are. Returns the message, empty when the words are known.
std::string unknownCommandMessage(const CLI::App& app, int argc, char** argv);

// PROJECT is a full name, or a project name that no other project of the group shares; anything
// else is a CommandError.
TAppGenerateSetup& projectNamed(TAppGenerateSetups& group, const std::string& name);

// A project path typed on this machine: relative paths are taken from the working directory.
std::string projectPathArgument(const std::string& path);

// A database kind by its name, in any case; a CommandError naming the kinds otherwise.
TDatabaseType databaseKindArgument(const std::string& text);

void registerProjectCommands(CLI::App& app, CliContext& context);
// Subcommands added to groups registered before them.
void registerProjectSetCommand(CLI::App& app, CliContext& context);
void registerDataSourceEditCommand(CLI::App& app, CliContext& context);
void registerDemoCommands(CLI::App& app, CliContext& context);
void registerDataSourceCommands(CLI::App& app, CliContext& context);
void registerGenerateCommands(CLI::App& app, CliContext& context);
void registerSchemaCommands(CLI::App& app, CliContext& context);
void registerPropsCommands(CLI::App& app, CliContext& context);
void registerRelationCommands(CLI::App& app, CliContext& context);
void registerCheckCommands(CLI::App& app, CliContext& context);

}  // namespace wf::cli
