// generate PROJECT: writes the entity units, the project files and the support files of a project
// into its source directory (or --out DIR); extract PROJECT --out DIR: the support files only.
#include <chrono>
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
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "workbench/status_texts.h"

namespace wf::cli {

namespace {

struct GenerateOptions {
    std::string project;
    std::string out;
    std::vector<std::string> what;
    std::vector<std::string> tables;
    std::string delphiDir;
    bool overwrite = false;
};

// The command line cannot ask: an existing support file is kept unless --overwrite was given.
class KeepExisting : public OverwritePrompt {
public:
    Answer ask(const std::string&) override { return Answer::NoToAll; }
};

bool wants(const GenerateOptions& o, const char* part) {
    if (o.what.empty()) return true;
    for (const auto& w : o.what)
        if (sameText(w, part)) return true;
    return false;
}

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
    options.alphaSkin = project.SkinType() == TSkinType::stAlphaCtrl;
    KeepExisting prompt;
    const SupportExtractResult result = extractSupportFiles(files, dir, options, &prompt);
    for (const auto& file : result.written) context.out << "wrote " << file.string() << '\n';
    for (const auto& file : result.kept) context.out << "kept " << file << '\n';
    for (const auto& line : result.messages()) context.out << line << '\n';
    if (!result.failed.empty()) context.failed = true;
}

// The project's tables read from its data source, with the stored annotations.
struct OpenSchema {
    std::unique_ptr<TPropertyPersist> store;
    std::unique_ptr<SchemaContext> schema;
    std::unique_ptr<TDBObject> reader;
    TDatabaseType kind = TDatabaseType::MsSqlServer;
};

OpenSchema openSchema(CliContext& context, const TAppGenerateSetup& project) {
    const auto& dataDir = context.dataDir();
    TDBSetting settings(dataDir / "DBConfig.xml", loadCipherSettings(dataDir / CipherSettingsFileName));
    if (!settings.LoadMessage().empty()) context.err << settings.LoadMessage() << '\n';
    TDBConnRec source;
    if (!settings.GetDBConn(project.ConnName(), source))
        throw CommandError("无法连接当前工程数据源.\n" + project.ConnName() + ": no such data source");
    OpenSchema open;
    open.kind = source.DBType;
    open.store = std::make_unique<TPropertyPersist>(project.ConnName(), dataDir / kPropertyPersistFileName);
    if (!open.store->LoadResult().message.empty()) {
        context.err << open.store->LoadResult().message << '\n';
        context.failed = true;
    }
    open.schema = std::make_unique<SchemaContext>(
        SchemaContext{dataDir, project.ConnName(), source.DBType, open.store.get()});
    open.reader = TDBObjectFactory::CreateDBObject(source.DBType, source.ConnStr, nullptr, open.schema.get());
    if (!open.reader->ConnStrReady())
        throw CommandError("无法连接当前工程数据源.\n" + open.reader->LastError());
    if (!open.reader->LastError().empty()) throw CommandError(open.reader->LastError());
    return open;
}

std::vector<TTableProperty*> selectTables(TDBObject& reader, const std::vector<std::string>& names) {
    std::vector<TTableProperty*> tables;
    if (names.empty()) {
        for (TTableProperty* t : reader.Tables()) tables.push_back(t);
        return tables;
    }
    for (const auto& name : names) {
        TTableProperty* t = reader.Tables().FindTable(name);
        if (!t) throw CommandError("未找到表(视图) " + name);
        tables.push_back(t);
    }
    return tables;
}

void generate(CliContext& context, const GenerateOptions& o) {
    const auto start = std::chrono::steady_clock::now();
    TAppGenerateSetup& project = projectNamed(context.projects(), o.project);
    const std::string dir = outputDir(project, o.out);
    int lines = 0;
    if (wants(o, "support")) extractSupport(context, project, dir, o.overwrite);

    TUnitArray units;
    if (wants(o, "entities")) {
        OpenSchema open = openSchema(context, project);
        std::vector<TTableProperty*> tables = selectTables(*open.reader, o.tables);
        for (TTableProperty* t : tables) normaliseFieldsForOutput(*t);
        const auto entities = entityTablesOf(tables);
        const auto settings = entitySettingsOf(project, open.kind);
        const GenerationWarn warn = [&context](const std::string& w) { context.err << w << '\n'; };
        try {
            for (const auto& unit :
                 {OutputPersistClassFile(dir, entities, settings, project.AutoRenameOldFile(), warn),
                  OutputFieldClassFile(dir, entities, settings, project.AutoRenameOldFile(), {})}) {
                context.out << "wrote " << unit.file.string() << '\n';
                lines += unit.stats.lines;
            }
        } catch (const GenerationError& e) {
            throw CommandError(e.what());
        }
        units.push_back({settings.PersistUnitName, "", "", settings.PersistUnitName});
        units.push_back({settings.PersistPropertyUnitName, "", "", settings.PersistPropertyUnitName});
    }
    if (wants(o, "project")) {
        lines += OutputProjectFile(dir, units, project).lines;
        OutputConfigFiles(dir, project, o.delphiDir);
        for (const char* ext : {".dpr", ".res", ".cfg", ".dof"})
            context.out << "wrote " << (winpath::toNativePath(dir) / (project.AppName() + ext)).string() << '\n';
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start).count();
    context.out << formatCodeStats(ms, lines) << '\n';
}

void extract(CliContext& context, const GenerateOptions& o) {
    TAppGenerateSetup& project = projectNamed(context.projects(), o.project);
    extractSupport(context, project, outputDir(project, o.out), o.overwrite);
}

}  // namespace

void registerGenerateCommands(CLI::App& app, CliContext& context) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* gen = app.add_subcommand("generate", "Write a project's entity units, project files and support files");
    gen->add_option("PROJECT", options->project, "Full name, or the project name when it is unique")->required();
    gen->add_option("--out", options->out, "Output directory (default: the project's source directory)");
    gen->add_option("--what", options->what, "Parts to write: entities, project, support (default: all)")
        ->delimiter(',')
        ->check(CLI::IsMember({"entities", "project", "support"}));
    gen->add_option("--tables", options->tables, "Tables and views to cover (default: all)")->delimiter(',');
    gen->add_option("--delphi-dir", options->delphiDir,
                    "Delphi installation directory for the package library lines of the .cfg file");
    gen->add_flag("--overwrite", options->overwrite,
                  "Replace support files that exist already (with a backup when the project keeps old files)");
    gen->callback([&context, options] { generate(context, *options); });

    auto extractOptions = std::make_shared<GenerateOptions>();
    CLI::App* ext = app.add_subcommand("extract", "Write the support files a generated project needs");
    ext->add_option("PROJECT", extractOptions->project, "Full name, or the project name when it is unique")->required();
    ext->add_option("--out", extractOptions->out, "Output directory")->required();
    ext->add_flag("--overwrite", extractOptions->overwrite,
                  "Replace files that exist already (with a backup when the project keeps old files)");
    ext->callback([&context, extractOptions] { extract(context, *extractOptions); });
}

}  // namespace wf::cli
