// check DIR: the compile check of a generated project (the same check as scripts/check-generated).
#include <memory>
#include <ostream>
#include <string>

#include "apps/cli_commands.h"
#include "workbench/check/generated_check.h"

namespace wf::cli {

void registerCheckCommands(CLI::App& app, CliContext& context) {
    auto dir = std::make_shared<std::string>();
    CLI::App* check = app.add_subcommand(
        "check", "Compile a generated project (program, units, form texts) with Free Pascal against LCL");
    check->add_option("DIR", *dir, "The generated project's source folder")->required();
    check->callback([&context, dir] {
        const GeneratedCheckResult result = checkGeneratedProject(*dir, defaultCheckSetup());
        const auto lines = checkReport(result);
        if (result.passed) {
            for (const auto& line : lines) context.out << line << '\n';
            return;
        }
        std::string message;
        for (const auto& line : lines) message += (message.empty() ? "" : "\n") + line;
        throw CommandError(message);
    });
}

}  // namespace wf::cli
