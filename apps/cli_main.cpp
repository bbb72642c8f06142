// wrenforge-cli [--data-dir DIR] COMMAND ...: exit status 0 on success, 1 when a command fails
// (the message on stderr), 2 on bad usage.
#include <exception>
#include <iostream>

#include "apps/cli_commands.h"
#include "base/huge_page_heap.h"

int main(int argc, char** argv) {
    // Called before any other argument handling or output.
    wf::restartWithHugePageHeap(argv);
    using namespace wf::cli;
    CliContext context(std::cout, std::cerr);
    CLI::App app{"Wrenforge: Delphi projects generated from database schemas"};
    app.name("wrenforge-cli");
    // Exactly one command must be given; none, or two, is a parse error with status 2.
    app.require_subcommand(1);
    // Options of the whole program (--data-dir, --schema) may follow the command too.
    app.fallthrough();
    app.add_option("--data-dir", context.dataDirOption,
                   "Directory of the project group, data sources and other stores");
    app.add_option("--schema", context.schemaOption,
                   "Schema to read where the database holds several (PostgreSQL; default: the connection's current one)");

    registerProjectCommands(app, context);
    registerDemoCommands(app, context);
    registerDataSourceCommands(app, context);
    registerSchemaCommands(app, context);
    registerPropsCommands(app, context);
    registerRelationCommands(app, context);
    registerGenerateCommands(app, context);
    registerProjectSetCommand(app, context);
    registerDataSourceEditCommand(app, context);
    registerCheckCommands(app, context);

    // An unknown command is reported before parsing, with status 2; an empty message means the
    // command line names a known one.
    if (const std::string unknown = unknownCommandMessage(app, argc, argv); !unknown.empty()) {
        std::cerr << unknown << '\n';
        return 2;
    }
    try {
        app.parse(argc, argv);
        // CLI11 runs the command's callback inside parse, so an exception thrown by it or by
        // finish ends in the std::exception handler with status 1.
        context.finish();
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help text or the parse error; a help request returns 0, and any
        // other parse error becomes status 2.
        return app.exit(e) == 0 ? 0 : 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    // A command can report a problem without throwing by setting failed, as damaged stores do, and
    // still print its output.
    return context.failed ? 1 : 0;
}
