// Reading a large schema and writing both entity units, then a whole project, then the program
// file of many units at two sizes (its cost must grow linearly). Prints each step's wall and
// processor time and the peak resident set.
//
//   codegen_benchmark [--tables N] [--columns M] [--project-tables P (0: none)] [--dir DIR]
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/huge_page_heap.h"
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

// Times the program file alone for a given unit count: each unit t gets the unit name untTable_t
// and the form frmTable_t. The clock covers the generator's construction, every AddUnit and
// Generate, and the generated text is not kept.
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

// Every kind of file the project lists, for its first tables, step by step.
void wholeProject(const Options& o, const wf::TAppGenerateSetup& project,
                  const std::vector<wf::TTableProperty*>& tables) {
    // The request covers the first o.projectTables tables, or all of them if the schema has fewer:
    // with 2000 tables and the default 500, tables 0..499.
    wf::OutputRunRequest request;
    request.project = &project;
    request.databaseKind = wf::TDatabaseType::SQLite;
    // std::min keeps the end iterator inside the vector when --project-tables exceeds the schema's
    // table count.
    request.tables.assign(tables.begin(),
                          tables.begin() + std::min<std::size_t>(tables.size(), static_cast<std::size_t>(o.projectTables)));
    request.sourceDir = (o.dir / "project").string();
    request.kinds = wf::listedOutputKinds(project);
    // forms owns the form steps for the whole run, and services only borrows the pointer, so forms
    // must outlive runOutput.
    const std::unique_ptr<wf::FormSteps> forms = wf::projectFormSteps(project);
    wf::OutputRunServices services;
    services.forms = forms.get();
    std::vector<std::pair<std::string, std::string>> steps;
    Stopwatch step;
    // Called as each output kind finishes: the lap is stored under the kind's caption and the
    // stopwatch restarted. Each figure therefore covers the time since the previous callback, and
    // the first covers the time since step was made, just before the run.
    services.stepDone = [&](const wf::OutputStepFiles& done) {
        steps.emplace_back(wf::outputKindCaption(done.kind), step.text());
        step = Stopwatch();
    };
    const Stopwatch run;
    const wf::OutputRunResult result = wf::runOutput(request, services);
    // The run's text is taken before the outcome check and the printing, so neither is in the
    // figure.
    const std::string runText = run.text();
    // A run that does not finish becomes an exception, which main prints to stderr before
    // returning 1.
    if (result.outcome != wf::OutputRunResult::Outcome::Finished) throw std::runtime_error(result.error);
    std::printf("whole project for %zu tables:            %s, peak RSS %.0f MB\n", request.tables.size(),
                runText.c_str(), peakRssMb());
    for (const auto& [caption, time] : steps) std::printf("  %-36s %s\n", caption.c_str(), time.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    wf::restartWithHugePageHeap(argv);
    try {
        const Options o = parseOptions(argc, argv);
        // The schema is built before any stopwatch starts, and in a child process, so its cost is
        // in none of the figures below.
        buildSchemaInChild(o.dir, o.shape);
        std::printf("schema: %d tables x %d columns, %d foreign keys, %d views; store %.1f MB\n", o.shape.tables,
                    o.shape.columns, o.shape.foreignKeys(), o.shape.views(),
                    fs::file_size(o.dir / wf::kPropertyPersistFileName) / 1048576.0);
        std::printf("%s\n", loadText().c_str());

        // all spans reading, building the model and writing both units; step is restarted before
        // each part so the parts can be printed separately.
        const Stopwatch all;
        Stopwatch step;
        // The store is made before the reader because the context hands the reader a pointer to
        // it. Being declared first, it is also destroyed after the reader.
        wf::TPropertyPersist store(kDataSource, o.dir / wf::kPropertyPersistFileName);
        wf::SchemaContext context{o.dir, std::string(kDataSource), wf::TDatabaseType::SQLite, &store};
        auto reader = wf::TDBObjectFactory::CreateDBObject(
            wf::TDatabaseType::SQLite, "Provider=SQLite;Data Source=" + (o.dir / "bench.db").string(), nullptr,
            &context);
        // The reader reports failure through LastError rather than by throwing: any non-empty text
        // ends the run through the catch below.
        if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
        const std::string readText = step.text();
        std::vector<wf::TTableProperty*> tables;
        // The table pointers are copied into a plain vector for entityTablesOf and wholeProject;
        // the tables themselves stay with reader, which lives to the end of the try block.
        for (wf::TTableProperty* t : reader->Tables()) tables.push_back(t);

        wf::TAppGenerateSetup project;
        project.SetAppPath((o.dir / "project").string() + "/");
        project.SetAppName("Bench");
        project.SetConnName(kDataSource);
        const wf::EntityUnitSettings settings = wf::entitySettingsOf(project, wf::TDatabaseType::SQLite);
        const std::string out = (o.dir / "units").string();
        // Restarted here so the model figure leaves out the project setup above.
        step = Stopwatch();
        const std::vector<wf::EntityTable> entities = wf::entityTablesOf(tables);
        const std::string modelText = step.text();
        step = Stopwatch();
        // Both units are written from the same entity list and settings, with the same trailing
        // arguments, so their two figures are comparable.
        const auto classes = wf::OutputPersistClassFile(out, entities, settings, false, {});
        const std::string classesText = step.text();
        step = Stopwatch();
        const auto fieldClasses = wf::OutputFieldClassFile(out, entities, settings, false, {});
        const std::string fieldsText = step.text();
        std::printf("read schema and write both entity units:  %s, peak RSS %.0f MB\n", all.text().c_str(),
                    peakRssMb());
        std::printf("  read schema and merge the store:        %s\n", readText.c_str());
        std::printf("  entity tables from the model:           %s\n", modelText.c_str());
        std::printf("  entity unit:                            %s  %.1f MB, %d lines\n", classesText.c_str(),
                    fs::file_size(classes.file) / 1048576.0, classes.stats.lines);
        std::printf("  field-class unit:                       %s  %.1f MB, %d lines\n", fieldsText.c_str(),
                    fs::file_size(fieldClasses.file) / 1048576.0, fieldClasses.stats.lines);

        // --project-tables 0 skips the whole-project run.
        if (o.projectTables > 0) wholeProject(o, project, tables);
        // Half then full size: a ratio near 2.00 means the program file's cost grows linearly with
        // its units. The half > 0 test keeps a 0 ms reading from dividing by zero.
        const double half = programFileMs(8000), full = programFileMs(16000);
        std::printf("program file: 8,000 units %.0f ms, 16,000 units %.0f ms (%.2fx for twice the units)\n", half,
                    full, half > 0 ? full / half : 0.0);
        std::printf("%s\n", loadText().c_str());
        // Only a folder the run made itself is removed; a folder given with --dir is left in
        // place.
        if (o.ownDir) fs::remove_all(o.dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
