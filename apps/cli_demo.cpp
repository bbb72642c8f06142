// demo prepare: fills a data directory with the sample project group (and, as they come, the other
// demo stores) without touching what is already there.
#include <ostream>

#include "apps/cli_commands.h"
#include "workbench/demo_projects.h"

namespace wf::cli {

void registerDemoCommands(CLI::App& app, CliContext& context) {
    CLI::App* demo = app.add_subcommand("demo", "The demo data directory");
    demo->require_subcommand(1);
    demo->add_subcommand("prepare", "Add the demo projects the data directory lacks; keeps everything else")
        ->callback([&context] {
            context.out << "data directory: " << context.dataDir().string() << '\n';
            const auto added = addDemoProjects(context.projects(), context.dataDir());
            for (const std::string& fullName : added) context.out << "added project " << fullName << '\n';
            if (added.empty()) context.out << "demo projects already present\n";
        });
}

}  // namespace wf::cli
