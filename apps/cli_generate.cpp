// generate PROJECT: the project output run into the project's source directory (or --out DIR),
// every kind of file or those --what names; extract PROJECT --out DIR: the support files only.
#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "codegen/entities/entity_output.h"
#include "codegen/project/project_output.h"
#include "codegen/support/support_catalogue.h"
#include "codegen/support/support_extraction.h"
#include "project/app_generate_setups.h"
#include "schema/readers/reader_factory.h"
#include "project/db_setting.h"
#include "schema/stores/data_type_map.h"
#include "workbench/data_dir.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "workbench/output/form_steps.h"
#include "workbench/output/output_kinds.h"
#include "workbench/output/output_run.h"
#include "workbench/status_texts.h"

namespace wf::cli {

namespace {

// Shared by generate and extract, each with its own instance; extract reads only project, out and
// overwrite.
struct GenerateOptions {
    std::string project;
    std::string out;
    std::vector<std::string> what;
    std::vector<std::string> tables;
    std::string delphiDir;
    bool overwrite = false;
    bool verbose = false;
};

// The command line cannot ask: an existing support file is kept unless --overwrite was given.
class KeepExisting : public OverwritePrompt {
public:
    // Every question gets the same answer, whatever file it names, so nothing waits for input on
    // the command line.
    Answer ask(const std::string&) override { return Answer::NoToAll; }
};

// A given --out is created here if missing; without it the project's source directory is used as
// GetSourceDir(true) returns it, with nothing created.
std::string outputDir(const TAppGenerateSetup& project, const std::string& out) {
    if (out.empty()) return project.GetSourceDir(true);
    std::filesystem::create_directories(out);
    return out;
}

void extractSupport(CliContext& context, const TAppGenerateSetup& project, const std::string& dir,
                    bool overwrite) {
    const std::vector<std::string> files = defaultSupportFiles(&project);
    SupportExtractOptions options;
    options.overwriteExisting = overwrite;
    options.autoRenameOldFile = project.AutoRenameOldFile();
    options.hasProject = true;
    // Only the stAlphaCtrl skin selects the alpha-skin variant of the support files.
    options.alphaSkin = project.SkinType() == TSkinType::stAlphaCtrl;
    KeepExisting prompt;
    const SupportExtractResult result = extractSupportFiles(files, dir, options, &prompt);
    for (const auto& file : result.written) context.out << "wrote " << file.string() << '\n';
    for (const auto& file : result.kept) context.out << "kept " << file << '\n';
    for (const auto& line : result.messages()) context.out << line << '\n';
    // Failed files mark the run failed without stopping it; what was written and kept has already
    // been listed.
    if (!result.failed.empty()) context.failed = true;
}

// The project's tables read from its data source, with the stored annotations.
struct OpenSchema {
    // Members are owned here because they point at one another: the schema context holds the raw
    // store pointer and the reader the raw schema pointer; moving the struct moves only the
    // unique_ptrs, so those pointers stay valid.
    std::unique_ptr<TPropertyPersist> store;
    std::unique_ptr<SchemaContext> schema;
    std::unique_ptr<TDBObject> reader;
    // generate reads kind only after openSchema has set it from the data source.
    TDatabaseType kind = TDatabaseType::MsSqlServer;
    std::unique_ptr<TDataTypeMap> typeMap;  // keeps the override file open while generating
};

// tables: the names --tables gave; a reader that asks which objects to read (Oracle) reads only them.
OpenSchema openSchema(CliContext& context, const TAppGenerateSetup& project, const std::vector<std::string>& tables) {
    const auto& dataDir = context.dataDir();
    TDBSetting settings(dataDir / "DBConfig.xml", loadCipherSettings(dataDir / CipherSettingsFileName));
    // Printed without setting failed; the lookup below decides whether the run can go on.
    if (!settings.LoadMessage().empty()) context.err << settings.LoadMessage() << '\n';
    TDBConnRec source;
    // The project's ConnName must name a data source in DBConfig.xml, or nothing can be read.
    if (!settings.GetDBConn(project.ConnName(), source))
        throw CommandError("无法连接当前工程数据源.\n" + project.ConnName() + ": no such data source");
    OpenSchema open;
    open.kind = source.DBType;
    // The annotation store is opened for this project's data source only.
    open.store = std::make_unique<TPropertyPersist>(project.ConnName(), dataDir / kPropertyPersistFileName);
    if (!open.store->LoadResult().message.empty()) {
        context.err << open.store->LoadResult().message << '\n';
        context.failed = true;
    }
    open.typeMap = std::make_unique<TDataTypeMap>(source.DBType, dataDir / dataTypeMapFile());
    if (!open.typeMap->LoadMessage().empty()) {
        context.err << open.typeMap->LoadMessage() << '\n';
        context.failed = true;
    }
    open.schema = std::make_unique<SchemaContext>(
        SchemaContext{dataDir, project.ConnName(), source.DBType, open.store.get()});
    // Without --tables no chooser is set, and the reader reads what it reads by default.
    if (!tables.empty()) open.schema->chooseObjects = chooseByNames(tables);
    // The --schema value is passed on even when empty.
    open.schema->schemaName = context.schemaOption;
    open.reader = TDBObjectFactory::CreateDBObject(source.DBType, source.ConnStr, nullptr, open.schema.get());
    // A connection string the reader cannot use stops the run before anything is read or written.
    if (!open.reader->ConnStrReady())
        throw CommandError("无法连接当前工程数据源.\n" + open.reader->LastError());
    // A reader goes on past an object it cannot read (a view naming a dropped table): that object
    // is left out below; only a read that gave nothing stops the run.
    if (!open.reader->LastError().empty()) {
        // For example, if 12 objects were read and one view failed, the error is printed and the
        // run goes on; if none were read, the error stops it.
        if (open.reader->Tables().Count() == 0) throw CommandError(open.reader->LastError());
        context.err << "读取表结构时出错: " << open.reader->LastError() << '\n';
    }
    return open;
}

// An object without fields is one the reader could not read.
std::vector<TTableProperty*> selectTables(CliContext& context, TDBObject& reader, const std::vector<std::string>& names) {
    std::vector<TTableProperty*> tables;
    // Without --tables an unreadable object is skipped with a message; a table named in --tables
    // that is missing or unreadable stops the run instead.
    if (names.empty()) {
        for (TTableProperty* t : reader.Tables()) {
            if (t->FieldProperties.Count() == 0)
                context.err << "表(视图) " << t->TableName() << " 无法读取, 已略过." << '\n';
            else
                tables.push_back(t);
        }
        return tables;
    }
    for (const auto& name : names) {
        TTableProperty* t = reader.Tables().FindTable(name);
        if (!t) throw CommandError("未找到表(视图) " + name);
        if (t->FieldProperties.Count() == 0) throw CommandError("表(视图) " + name + " 无法读取.");
        tables.push_back(t);
    }
    return tables;
}

// The kinds --what names (every kind the project lists when none), as the output run takes them.
std::vector<OutputKind> requestedKinds(const GenerateOptions& o, const TAppGenerateSetup& project) {
    if (o.what.empty()) return listedOutputKinds(project);
    std::vector<OutputKind> kinds;
    // One part may stand for several kinds; kinds are appended in --what order without removing
    // repeats.
    for (const auto& part : o.what)
        for (OutputKind k : outputKindsOfPart(part)) kinds.push_back(k);
    return kinds;
}

bool needsSchema(const std::vector<OutputKind>& kinds) {
    // True when any kind needs table definitions: --what support,project reads no schema and opens
    // no connection, while adding entities does.
    return std::any_of(kinds.begin(), kinds.end(), [](OutputKind k) {
        return k != OutputKind::SupportFiles && k != OutputKind::ProjectFile && k != OutputKind::ConfigFiles &&
               k != OutputKind::LoginForm;
    });
}

// One line per kind of file: how many were written, left unchanged, backed up and skipped.
std::string stepSummary(const OutputStepFiles& step) {
    // Such a step returns at once, and no counts are given for it.
    if (step.notGenerated) return "  not generated: this version cannot write these files yet";
    int written = 0, unchanged = 0, backups = 0;
    for (const auto& f : step.files) {
        (f.unchanged ? unchanged : written)++;
        if (!f.backup.empty()) ++backups;
    }
    std::string line = "  " + std::to_string(written) + " written";
    if (unchanged) line += ", " + std::to_string(unchanged) + " unchanged";
    if (backups) line += ", " + std::to_string(backups) + " old kept under dated names";
    // step.skipped includes the files not shipped, which get their own count: 5 skipped with 2 not
    // shipped gives "3 skipped, 2 not shipped".
    if (const int skipped = step.skipped - step.notShipped) line += ", " + std::to_string(skipped) + " skipped";
    if (step.notShipped) line += ", " + std::to_string(step.notShipped) + " not shipped (third-party files)";
    return line;
}

void printFiles(CliContext& context, const OutputStepFiles& step) {
    for (const auto& f : step.files) {
        context.out << (f.unchanged ? "unchanged " : "wrote ") << f.file.string();
        if (!f.backup.empty()) context.out << " (old file kept as " << f.backup.filename().string() << ")";
        context.out << '\n';
    }
}

void generate(CliContext& context, const GenerateOptions& o) {
    TAppGenerateSetup& project = projectNamed(context.projects(), o.project);
    OutputRunRequest request;
    request.project = &project;
    request.kinds = requestedKinds(o, project);
    // Unlike extract, a given --out is passed on as is without being created here; without it
    // GetSourceDir(false) is used.
    request.sourceDir = o.out.empty() ? project.GetSourceDir(false) : o.out;
    request.delphiRootDir = o.delphiDir;
    request.overwriteSupportFiles = o.overwrite;
    // Everything the run needs is read and checked before the first file is written.
    OpenSchema open;
    // --tables alone forces the schema to be read, so misspelled table names are reported even for
    // kinds that need no tables.
    if (needsSchema(request.kinds) || !o.tables.empty()) {
        open = openSchema(context, project, o.tables);
        request.databaseKind = open.kind;
        request.tables = selectTables(context, *open.reader, o.tables);
    }
    // Owned here for the whole run; services get only a raw pointer.
    std::unique_ptr<FormSteps> forms = projectFormSteps(project);
    KeepExisting keep;
    OutputRunServices services;
    services.log = [&context](const std::string& line) { context.out << line << '\n'; };
    services.logSkip = [&context, &o](const std::string& line) {
        if (o.verbose) context.out << line << '\n';
    };
    // Support files that exist are kept; overwriting relies on request.overwriteSupportFiles,
    // which carries --overwrite.
    services.overwritePrompt = &keep;
    services.forms = forms.get();
    // Called once per finished kind of file: the file list with --verbose, then always the summary
    // line.
    services.stepDone = [&context, &o](const OutputStepFiles& step) {
        if (o.verbose) printFiles(context, step);
        if (const std::string line = stepSummary(step); !line.empty()) context.out << line << '\n';
    };
    const OutputRunResult result = runOutput(request, services);
    // The time and line statistics are printed even for a failed run, before the error is thrown.
    context.out << formatCodeStats(static_cast<long long>(result.milliseconds), result.lines) << '\n';
    // Only the Failed outcome makes the command fail; any other outcome ends normally.
    if (result.outcome == OutputRunResult::Outcome::Failed) throw CommandError(result.error);
}

void extract(CliContext& context, const GenerateOptions& o) {
    TAppGenerateSetup& project = projectNamed(context.projects(), o.project);
    extractSupport(context, project, outputDir(project, o.out), o.overwrite);
}

}  // namespace

void registerGenerateCommands(CLI::App& app, CliContext& context) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* gen = app.add_subcommand("generate", "Write a whole project, or the parts named by --what");
    gen->add_option("PROJECT", options->project, "Full name, or the project name when it is unique")->required();
    gen->add_option("--out", options->out, "Output directory (default: the project's source directory)");
    // CLI11 splits the value at commas and checks each part against outputPartNames, so "--what
    // entities,forms" gives two entries, each of which must be a known part.
    gen->add_option("--what", options->what,
                    "Parts to write: support, entities, fields, forms, main, login, project (default: all)")
        ->delimiter(',')
        ->check(CLI::IsMember(outputPartNames()));
    gen->add_option("--tables", options->tables, "Tables and views to cover (default: all)")->delimiter(',');
    gen->add_option("--delphi-dir", options->delphiDir,
                    "Delphi installation directory for the package library lines of the .cfg file");
    gen->add_flag("--overwrite", options->overwrite,
                  "Replace support files that exist already (with a backup when the project keeps old files)");
    gen->add_flag("--verbose", options->verbose, "List every file written and every file skipped");
    gen->callback([&context, options] { generate(context, *options); });

    // A separate instance, so values parsed for generate and for extract never mix.
    auto extractOptions = std::make_shared<GenerateOptions>();
    CLI::App* ext = app.add_subcommand("extract", "Write the support files a generated project needs");
    ext->add_option("PROJECT", extractOptions->project, "Full name, or the project name when it is unique")->required();
    // Required here, so extract always writes to a directory the user names, and outputDir creates
    // it when missing.
    ext->add_option("--out", extractOptions->out, "Output directory")->required();
    ext->add_flag("--overwrite", extractOptions->overwrite,
                  "Replace files that exist already (with a backup when the project keeps old files)");
    ext->callback([&context, extractOptions] { extract(context, *extractOptions); });
}

}  // namespace wf::cli
