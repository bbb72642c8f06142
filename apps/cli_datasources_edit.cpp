// datasources edit NAME [--connstr TEXT] [--kind KIND]: changes a data source's connection string
// or database kind.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "schema/database_type.h"
#include "workbench/data_dir.h"

namespace wf::cli {

namespace {

struct EditOptions {
    std::string name;
    std::optional<std::string> connStr, kind;
};

void editDataSource(CliContext& context, const EditOptions& options) {
    if (!options.connStr && !options.kind) throw CommandError("nothing to change: give --connstr or --kind");
    TDatabaseType kind{};
    if (options.kind) kind = databaseKindArgument(*options.kind);
    const auto& dir = context.dataDir();
    TDBSetting settings(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
    if (!settings.LoadMessage().empty()) throw CommandError(settings.LoadMessage());
    if (!settings.ConnExist(options.name)) throw CommandError("数据源 " + options.name + " 不存在.");
    // The kind first: a refused kind leaves the connection string as it was too.
    if (options.kind && !settings.ChangeDBType(options.name, kind)) throw CommandError(settings.LastError());
    if (options.connStr && settings.GetConnStrByName(options.name) != *options.connStr &&
        !settings.ChangeConnStr(options.name, *options.connStr))
        throw CommandError(settings.LastError());
    context.out << "changed data source " << options.name << '\n';
}

}  // namespace

void registerDataSourceEditCommand(CLI::App& app, CliContext& context) {
    CLI::App* group = app.get_subcommand("datasources");
    auto options = std::make_shared<EditOptions>();
    CLI::App* command = group->add_subcommand("edit", "Change the connection string or kind of a data source");
    command->add_option("name", options->name, "Data source name")->required();
    command->add_option("--connstr", options->connStr,
                        "New connection string (a password written here is visible to other users of the machine)");
    command->add_option("--kind", options->kind, "New database kind (any case)");
    command->callback([&context, options] { editDataSource(context, *options); });
}

}  // namespace wf::cli
