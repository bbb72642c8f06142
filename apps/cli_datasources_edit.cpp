// datasources edit NAME [--connstr TEXT] [--kind KIND] [--password-stdin]: changes a data source's
// connection string (or only its password) or database kind.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/cli_commands.h"
#include "apps/cli_password.h"
#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "schema/database_type.h"
#include "workbench/data_dir.h"

namespace wf::cli {

namespace {

// CLI11 fills this at parse time, and the callback shares it through a shared_ptr; an empty
// optional means the option was not given, which is how editDataSource tells "leave as is" from
// "set".
struct EditOptions {
    std::string name;
    std::optional<std::string> connStr, kind;
    bool passwordFromStdin = false;
};

void editDataSource(CliContext& context, const EditOptions& options) {
    // Read first, since the nothing-to-change test below counts a supplied password as a change.
    const auto password = suppliedPassword(options.passwordFromStdin);
    if (!options.connStr && !options.kind && !password)
        throw CommandError("nothing to change: give --connstr, --kind or --password-stdin");
    // Only meaningful when --kind was given; the parse throws for an unknown kind before the data
    // directory is opened.
    TDatabaseType kind{};
    if (options.kind) kind = databaseKindArgument(*options.kind);
    const auto& dir = context.dataDir();
    TDBSetting settings(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
    // Unlike the other datasources commands, a load problem is thrown here, so nothing is changed
    // in settings that did not load fully.
    if (!settings.LoadMessage().empty()) throw CommandError(settings.LoadMessage());
    if (!settings.ConnExist(options.name)) throw CommandError("数据源 " + options.name + " 不存在.");
    // The kind first: a refused kind leaves the connection string as it was too.
    if (options.kind && !settings.ChangeDBType(options.name, kind)) throw CommandError(settings.LastError());
    // A password alone goes into the data source's current connection string.
    std::optional<std::string> connStr = options.connStr;
    // With --password-stdin alone the password goes into the source's current string; with
    // --connstr as well it goes into the new string given.
    if (password) connStr = withPassword(connStr ? *connStr : settings.GetConnStrByName(options.name), *password);
    // A string equal to the current one is not written, so a kind-only edit, or one repeating the
    // same string, never calls ChangeConnStr.
    if (connStr && settings.GetConnStrByName(options.name) != *connStr && !settings.ChangeConnStr(options.name, *connStr))
        throw CommandError(settings.LastError());
    context.out << "changed data source " << options.name << '\n';
}

}  // namespace

void registerDataSourceEditCommand(CLI::App& app, CliContext& context) {
    // registerDataSourceCommands must have run first: CLI11's get_subcommand throws when no
    // subcommand of that name exists.
    CLI::App* group = app.get_subcommand("datasources");
    auto options = std::make_shared<EditOptions>();
    CLI::App* command = group->add_subcommand("edit", "Change the connection string or kind of a data source");
    command->add_option("name", options->name, "Data source name")->required();
    command->add_option("--connstr", options->connStr,
                        "New connection string (a password written here is visible to other users of the machine)");
    command->add_option("--kind", options->kind, "New database kind (any case)");
    addPasswordOptions(*command, options->passwordFromStdin);
    command->callback([&context, options] { editDataSource(context, *options); });
}

}  // namespace wf::cli
