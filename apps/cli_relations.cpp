// relations PROJECT --propose | --accept [ID...]: the foreign keys of the project's database that
// its annotations do not cover yet, offered as lookups and master-detail relations. --propose lists
// them (one "ID  what it does" line each) and writes nothing; --accept writes all of them, or those
// named.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "apps/cli_open_project.h"
#include "workbench/relation_proposals.h"

namespace wf::cli {

namespace {

struct RelationsArgs {
    std::string project;
    bool propose = false;
    std::vector<std::string> accept;
    // Tells a bare --accept, which accepts everything, apart from no --accept at all, since accept
    // can be empty in both cases.
    bool acceptGiven = false;
};

void runRelations(CliContext& context, const RelationsArgs& args) {
    OpenedProject project(context, args.project);
    const std::vector<RelationProposal> proposals = ProposeRelations(project.reader(), project.store());
    // The propose flag is never read here, so "relations PROJECT" with neither option lists the
    // proposals just as --propose does.
    if (!args.acceptGiven) {
        for (const RelationProposal& p : proposals) context.out << p.Id() << "  " << p.Description() << '\n';
        const std::vector<std::string> unproposable = UnproposableKeys(project.reader());
        for (const std::string& line : unproposable) context.out << "not proposed: " << line << '\n';
        // The wording depends on whether some foreign keys were left out as unproposable.
        if (proposals.empty())
            context.out << (unproposable.empty() ? "No proposals: the annotations cover every foreign key.\n"
                                                 : "No proposals: the annotations cover every other foreign key.\n");
        return;
    }
    std::vector<const RelationProposal*> chosen;
    std::vector<std::string> ids;
    for (const std::string& id : args.accept)
        if (!id.empty()) ids.push_back(id);  // a bare --accept may hand over one empty value
    // Every ID is resolved before anything is accepted, so one unknown ID aborts with nothing
    // written. A repeated ID puts the same proposal in the list twice.
    for (const std::string& id : ids) {
        const auto it = std::find_if(proposals.begin(), proposals.end(), [&](const RelationProposal& p) { return p.Id() == id; });
        if (it == proposals.end()) throw CommandError("No such proposal: " + id + " (see relations " + args.project + " --propose)");
        chosen.push_back(&*it);
    }
    // When no non-empty ID was given, every proposal is chosen.
    if (ids.empty())
        for (const RelationProposal& p : proposals) chosen.push_back(&p);
    // Proposals are accepted one at a time, and each success is printed before the next is tried,
    // so the output shows which went through when a later one fails.
    for (const RelationProposal* p : chosen) {
        if (!AcceptRelation(project.reader(), project.store(), *p))
            throw CommandError("Cannot accept " + p->Id() + ": the annotations could not be saved.");
        context.out << "accepted " << p->Id() << '\n';
    }
}

}  // namespace

void registerRelationCommands(CLI::App& app, CliContext& context) {
    auto args = std::make_shared<RelationsArgs>();
    CLI::App* relations = app.add_subcommand("relations", "Foreign keys proposed as lookups and master-detail relations");
    relations->add_option("PROJECT", args->project, "Full name, or the project name when it is unique")->required();
    CLI::Option* propose = relations->add_flag("--propose", args->propose, "List the proposals; nothing is written");
    CLI::Option* accept = relations->add_option("--accept", args->accept, "Accept all proposals, or the IDs given")
                              ->expected(0, -1)
                              ->delimiter(',');
    // Giving both options is a parse error, which main turns into exit status 2.
    propose->excludes(accept);
    relations->callback([&context, args, accept] {
        // The count is read when the callback runs, after parsing, which is the first time it is
        // known.
        args->acceptGiven = accept->count() > 0;
        runRelations(context, *args);
    });
}

}  // namespace wf::cli
