// demo prepare: fills a data directory with the sample project group (and, as they come, the other
// demo stores) without touching what is already there.
#include <ostream>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "base/ini_file.h"
#include "project/db_setting.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/demo_window_layout.h"

namespace wf::cli {

namespace {

// The SQLite demo database and its data source "DemoDB", which the demo projects use.
void addDemoDataSourceTo(CliContext& context) {
    const auto& dir = context.dataDir();
    TDBSetting settings(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
    if (!settings.LoadMessage().empty()) {
        context.err << settings.LoadMessage() << '\n';
        context.failed = true;
    }
    const auto done = addDemoDataSource(settings, dir);
    for (const std::string& line : done) context.out << line << '\n';
    if (done.empty()) context.out << "demo data source already present\n";
}

// The panels of the workbench, so that the demo's first start shows them.
void addDemoWindowLayoutTo(CliContext& context) {
    IniFile ini(context.dataDir() / iniFile());
    if (!ini.loadProblem().empty()) {
        context.err << ini.loadProblem() << '\n';
        context.failed = true;
        return;
    }
    if (!addDemoWindowLayout(ini).empty())
        context.out << "window layout: the property, output and result panels show at the first start\n";
}

}  // namespace

void registerDemoCommands(CLI::App& app, CliContext& context) {
    CLI::App* demo = app.add_subcommand("demo", "The demo data directory");
    demo->require_subcommand(1);
    demo->add_subcommand("prepare", "Add the demo projects the data directory lacks; keeps everything else")
        ->callback([&context] {
            context.out << "data directory: " << context.dataDir().string() << '\n';
            const auto added = addDemoProjects(context.projects(), context.dataDir());
            for (const std::string& fullName : added) context.out << "added project " << fullName << '\n';
            if (added.empty()) context.out << "demo projects already present\n";
            addDemoDataSourceTo(context);
            addDemoWindowLayoutTo(context);
        });
}

}  // namespace wf::cli
