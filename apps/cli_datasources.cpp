// datasources list | add | remove NAME | rename OLD NEW | test NAME
// Connection strings are shown with their passwords masked.
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "apps/cli_commands.h"
#include "apps/cli_password.h"
#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "dbaccess/connection_string.h"
#include "project/data_source_renames.h"
#include "dbaccess/db_access.h"
#include "project/db_setting.h"
#include "base/text_case.h"
#include "workbench/data_dir.h"
#include "workbench/data_source_manager.h"

namespace wf::cli {

namespace {

// The data sources of the data directory; a file that could not be read is reported and fails
// the run, though the command still goes on with what could be read.
std::unique_ptr<TDBSetting> openSettings(CliContext& context) {
    const auto& dir = context.dataDir();
    // Callers that only read (list, test) set context.readOnly before calling this, because
    // dataDir() settles on its first call whether the lock is taken and whether a missing
    // --data-dir is created.
    auto settings = std::make_unique<TDBSetting>(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
    // A load problem is printed and recorded but not thrown, so remove and rename go on with the
    // data sources that could be read; the edit command throws on the same message instead.
    if (!settings->LoadMessage().empty()) {
        context.err << settings->LoadMessage() << '\n';
        context.failed = true;
    }
    return settings;
}

// Joins every entry of DatabaseTypeArray in array order with ", ", so kinds A, B and C give "A, B,
// C"; used in the --kind help and in the unknown-kind error.
std::string kindNames() {
    std::string names;
    for (auto name : DatabaseTypeArray) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Shared by remove, rename and test so that all three refuse a missing name with the same message;
// add checks the opposite case itself.
void requireName(const TDBSetting& settings, const std::string& name) {
    if (!settings.ConnExist(name)) throw CommandError("数据源 " + name + " 不存在.");
}

}  // namespace

// The index of the first case-insensitive match is cast to TDatabaseType, so the enum's values
// must follow the order of DatabaseTypeArray: text matching the entry at index 2 yields the enum
// value 2.
TDatabaseType databaseKindArgument(const std::string& text) {
    for (size_t i = 0; i < DatabaseTypeArray.size(); ++i)
        if (sameText(DatabaseTypeArray[i], text)) return static_cast<TDatabaseType>(i);
    throw CommandError("未知的数据库类型 " + text + ", 可用的类型: " + kindNames());
}

void registerDataSourceCommands(CLI::App& app, CliContext& context) {
    CLI::App* group = app.add_subcommand("datasources", "The data sources (DBConfig.xml)");
    // Exactly one subcommand must follow datasources; the bare group word is a parse error.
    group->require_subcommand(1);

    group->add_subcommand("list", "Name, kind and connection string (passwords masked) of each data source")
        ->callback([&context] {
            // Set before openSettings: the lock is not waited for, and a --data-dir that does not
            // exist is an error rather than created.
            context.readOnly = true;
            auto settings = openSettings(context);
            for (const auto& rec : settings->Connections()) {
                context.out << rec.ConnName << '\t' << DBTypeToStr(rec.DBType) << '\t'
                            << db::maskPasswords(rec.ConnStr) << '\n';
            }
        });

    // CLI11 writes the parsed values into this storage during parsing, and the callback runs
    // later, after this function has returned; the shared_ptr captured by the callback keeps the
    // storage alive.
    auto add = std::make_shared<std::array<std::string, 3>>();  // name, kind, connection string
    CLI::App* addCommand = group->add_subcommand("add", "Add a data source");
    addCommand->add_option("--name", (*add)[0], "Data source name (a letter or _ first)")->required();
    addCommand->add_option("--kind", (*add)[1], "One of (any case): " + kindNames())->required();
    addCommand->add_option("--connstr", (*add)[2],
                           "Connection string, e.g. \"Provider=SQLite;Data Source=x.db\" (a password written here "
                           "is visible to other users of the machine: use --password-stdin)")
        ->required();
    auto passwordFromStdin = std::make_shared<bool>(false);
    addPasswordOptions(*addCommand, *passwordFromStdin);
    addCommand->callback([&context, add, passwordFromStdin] {
        const auto& [name, kind, typed] = *add;
        // The password is taken before the data directory is opened; when one is supplied,
        // withPassword sets it into the typed string, so --connstr itself need not carry it.
        const auto password = suppliedPassword(*passwordFromStdin);
        const std::string connStr = password ? withPassword(typed, *password) : typed;
        // The kind is parsed before openSettings, so an unknown kind fails before the data
        // directory is resolved or locked.
        const TDatabaseType type = databaseKindArgument(kind);
        auto settings = openSettings(context);
        // Existence is tested before validity, so a duplicate name reports "already exists" even
        // if it is also invalid.
        if (settings->ConnExist(name)) throw CommandError("数据源 " + name + " 已经存在.");
        if (!TDBSetting::ConnNameValid(name)) throw CommandError(TDBSetting::ConnNameError(name));
        // A negative result means the setting was not added; LastError holds the reason.
        if (settings->AddDBSetting(name, connStr, type) < 0) throw CommandError(settings->LastError());
        context.out << "added data source " << name << '\n';
    });

    auto removeName = std::make_shared<std::string>();
    CLI::App* removeCommand = group->add_subcommand("remove", "Remove a data source");
    removeCommand->add_option("name", *removeName, "Data source name")->required();
    removeCommand->callback([&context, removeName] {
        auto settings = openSettings(context);
        requireName(*settings, *removeName);
        // No project may be left naming a data source that is gone.
        const std::string problem = dataSourceRemovalProblem(context.projects(), *removeName);
        if (!problem.empty()) throw CommandError(problem);
        if (settings->RemoveDBSetting(*removeName) < 0) throw CommandError(settings->LastError());
        context.out << "removed data source " << *removeName << '\n';
    });

    auto names = std::make_shared<std::array<std::string, 2>>();
    CLI::App* renameCommand = group->add_subcommand("rename", "Rename a data source; projects and annotations follow");
    renameCommand->add_option("old", (*names)[0], "Current name")->required();
    renameCommand->add_option("new", (*names)[1], "New name")->required();
    renameCommand->callback([&context, names] {
        const auto& [oldName, newName] = *names;
        auto settings = openSettings(context);
        requireName(*settings, oldName);
        // DBConnIndex gives -1 for an unknown name; a hit is refused only when it is another data
        // source, so a new name that resolves to the source being renamed passes.
        int other = settings->DBConnIndex(newName);
        if (other != -1 && other != settings->DBConnIndex(oldName)) {
            throw CommandError("数据源 " + newName + " 已经存在.");
        }
        if (!TDBSetting::ConnNameValid(newName)) throw CommandError(TDBSetting::ConnNameError(newName));
        // Every check runs before followDataSourceRenames and ChangeConnName, so a refused rename
        // leaves the projects, the property store and the settings untouched.
        if (const std::string problem = renameTargetProblem(*settings, oldName, newName); !problem.empty())
            throw CommandError(problem);
        // Called while the settings still hold the old name, before ChangeConnName; the projects
        // and the property store file are handed over so they follow the rename.
        followDataSourceRenames(*settings, &context.projects(), context.dataDir() / propertyPersistFile());
        if (!settings->ChangeConnName(oldName, newName)) throw CommandError(settings->LastError());
        context.out << "renamed data source " << oldName << " to " << newName << '\n';
    });

    auto testName = std::make_shared<std::string>();
    CLI::App* testCommand = group->add_subcommand("test", "Open a connection to a data source and close it");
    testCommand->add_option("name", *testName, "Data source name")->required();
    testCommand->callback([&context, testName] {
        // Only reads the settings, so the lock is not waited for.
        context.readOnly = true;
        auto settings = openSettings(context);
        requireName(*settings, *testName);
        // An empty string means the connection opened and closed.
        std::string error = db::testConnection(settings->GetConnStrByName(*testName));
        // The driver's error text goes through maskPasswords, as the connection strings in list
        // do, so a password it contains is not printed.
        if (!error.empty()) throw CommandError("数据源连接失败.\n" + db::maskPasswords(error));
        context.out << "数据源连接成功." << '\n';
    });
}

}  // namespace wf::cli
