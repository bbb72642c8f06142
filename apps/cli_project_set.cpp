// projects set PROJECT --KEY VALUE ...: changes settings of a project with the checks of the
// project property dialog; nothing is written unless every value is accepted.
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/data_dir.h"
#include "workbench/project_setting_keys.h"
#include "workbench/project_settings_form.h"

namespace wf::cli {

namespace {

struct SetOptions {
    std::string project;
    std::map<std::string, std::vector<std::string>> values;  // by key, in the key table's order
};

void setProject(CliContext& context, SetOptions& options, CLI::App& command) {
    TAppGenerateSetups& group = context.projects();
    TAppGenerateSetup& project = projectNamed(group, options.project);
    ProjectSettingsValues values = ProjectSettingsValues::of(project);
    int given = 0;
    for (const ProjectSettingKey& key : projectSettingKeys()) {
        // Only options typed on the command line are applied; every other setting keeps the
        // project's value, because values started as a copy of the project.
        if (command.get_option(std::string("--") + key.name)->count() == 0) continue;
        // A copy, so rewriting AppPath below leaves the parsed options untouched.
        std::vector<std::string> texts = options.values[key.name];
        // A relative path is made absolute against the working directory, as projects add does.
        if (std::string(key.name) == "AppPath") texts.front() = projectPathArgument(texts.front());
        if (std::string problem = setProjectSetting(values, key.name, texts); !problem.empty())
            throw CommandError(problem);
        ++given;
    }
    if (given == 0) throw CommandError("no setting given; see projects set --help");
    const auto& dir = context.dataDir();
    TDBSetting dataSources(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
    // The data sources are loaded only once every value has passed, and are handed to the commit;
    // a problem it reports also ends the command with CommandError.
    if (auto problem = commitProjectSettings(values, project, true, &dataSources)) throw CommandError(problem->message);
    context.out << project.FullAppName() << '\n';
}

}  // namespace

void registerProjectSetCommand(CLI::App& app, CliContext& context) {
    CLI::App* projects = app.get_subcommand("projects");
    // Shared with the callback so the option targets outlive this function; CLI11 writes into
    // these fields during parsing.
    auto options = std::make_shared<SetOptions>();
    CLI::App* command = projects->add_subcommand("set", "Change settings of a project (checked as in the project dialog)");
    command->add_option("PROJECT", options->project, "Full name, or the project name when it is unique")->required();
    for (const ProjectSettingKey& key : projectSettingKeys()) {
        // values[key.name] creates one vector per key, and the option binds to it; std::map keeps
        // references to its elements valid as more keys are inserted.
        CLI::Option* option = command->add_option(std::string("--") + key.name, options->values[key.name], key.help);
        if (key.list)
            option->expected(0, -1)->allow_extra_args();
        else
            option->expected(1);
    }
    command->callback([&context, options, command] { setProject(context, *options, *command); });
}

}  // namespace wf::cli
