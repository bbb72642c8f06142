// Reading a large schema and writing both entity units, then a whole project, then the program
// file of many units at two sizes (its cost must grow linearly). Prints each step's time and the
// peak resident set.
//
//   codegen_benchmark [--tables N] [--columns M] [--project-tables P] [--dir DIR]
#include <cstdio>
#include <filesystem>
#include <memory>

#include "benchmarks/bench_support.h"
#include "codegen/entities/entity_output.h"
#include "codegen/project/project_generator.h"
#include "project/app_generate_setup.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"
#include "workbench/output/form_steps.h"
#include "workbench/output/output_run.h"

namespace fs = std::filesystem;
using namespace wf::bench;

namespace {

double programFileMs(int units) {
    const auto start = Clock::now();
    wf::TProjectGenerator program;
    program.ProgramName = "Bench";
    program.SetIsMutex(true);
    for (int t = 0; t < units; ++t)
        program.AddUnit("untTable_" + std::to_string(t), "untTable_" + std::to_string(t), "",
                        "frmTable_" + std::to_string(t));
    program.Generate();
    return msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parseOptions(argc, argv);
        const fs::path dbFile = o.dir / "bench.db";
        buildSchemaInChild(o.dir, o.shape);
        std::printf("schema: %d tables x %d columns, %d foreign keys, %d views; store %.1f MB\n", o.shape.tables,
                    o.shape.columns, o.shape.foreignKeys(), o.shape.views(),
                    fs::file_size(o.dir / wf::kPropertyPersistFileName) / 1048576.0);
        std::printf("%s\n", loadText().c_str());

        const auto all = Clock::now();
        auto start = Clock::now();
        wf::TPropertyPersist store(kDataSource, o.dir / wf::kPropertyPersistFileName);
        wf::SchemaContext context{o.dir, std::string(kDataSource), wf::TDatabaseType::SQLite, &store};
        auto reader = wf::TDBObjectFactory::CreateDBObject(
            wf::TDatabaseType::SQLite, "Provider=SQLite;Data Source=" + dbFile.string(), nullptr, &context);
        if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
        const double readMs = msSince(start);
        std::vector<wf::TTableProperty*> tables;
        for (wf::TTableProperty* t : reader->Tables()) tables.push_back(t);

        wf::TAppGenerateSetup project;
        project.SetAppPath((o.dir / "project").string() + "/");
        project.SetAppName("Bench");
        project.SetConnName(kDataSource);
        const wf::EntityUnitSettings settings = wf::entitySettingsOf(project, wf::TDatabaseType::SQLite);
        const std::string out = (o.dir / "units").string();
        start = Clock::now();
        const std::vector<wf::EntityTable> entities = wf::entityTablesOf(tables);
        const double modelMs = msSince(start);
        start = Clock::now();
        const auto classes = wf::OutputPersistClassFile(out, entities, settings, false, {});
        const double classesMs = msSince(start);
        start = Clock::now();
        const auto fieldClasses = wf::OutputFieldClassFile(out, entities, settings, false, {});
        const double fieldsMs = msSince(start);
        const double totalMs = msSince(all);
        std::printf("read schema and write both entity units:  %8.0f ms, peak RSS %.0f MB\n", totalMs, peakRssMb());
        std::printf("  read schema and merge the store:        %8.0f ms\n", readMs);
        std::printf("  entity tables from the model:           %8.0f ms\n", modelMs);
        std::printf("  entity unit:                            %8.0f ms (%.1f MB, %d lines)\n", classesMs,
                    fs::file_size(classes.file) / 1048576.0, classes.stats.lines);
        std::printf("  field-class unit:                       %8.0f ms (%.1f MB, %d lines)\n", fieldsMs,
                    fs::file_size(fieldClasses.file) / 1048576.0, fieldClasses.stats.lines);

        wf::OutputRunRequest request;
        request.project = &project;
        request.databaseKind = wf::TDatabaseType::SQLite;
        request.tables.assign(tables.begin(), tables.begin() + std::min<std::size_t>(tables.size(), o.projectTables));
        request.sourceDir = (o.dir / "project").string();
        request.kinds = wf::listedOutputKinds(project);
        const std::unique_ptr<wf::FormSteps> forms = wf::projectFormSteps(project);
        wf::OutputRunServices services;
        services.forms = forms.get();
        std::vector<std::pair<std::string, double>> steps;
        auto stepStart = Clock::now();
        services.stepDone = [&](const wf::OutputStepFiles& step) {
            steps.emplace_back(wf::outputKindCaption(step.kind), msSince(stepStart));
            stepStart = Clock::now();
        };
        start = Clock::now();
        const wf::OutputRunResult result = wf::runOutput(request, services);
        const double projectMs = msSince(start);
        if (result.outcome != wf::OutputRunResult::Outcome::Finished) throw std::runtime_error(result.error);
        std::printf("whole project for %zu tables:            %8.0f ms, peak RSS %.0f MB\n", request.tables.size(),
                    projectMs, peakRssMb());
        for (const auto& [caption, ms] : steps) std::printf("  %-38s %8.0f ms\n", caption.c_str(), ms);

        const double half = programFileMs(8000), full = programFileMs(16000);
        std::printf("program file: 8,000 units %.0f ms, 16,000 units %.0f ms (%.2fx for twice the units)\n", half,
                    full, half > 0 ? full / half : 0.0);
        std::printf("%s\n", loadText().c_str());
        if (o.ownDir) fs::remove_all(o.dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
