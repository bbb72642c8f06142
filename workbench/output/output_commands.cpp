/*
 * Runs the output panel's commands: the whole project run through runOutput, writing or previewing
 * the persist and field class units, and the input and browse forms of the checked tables. Each
 * command reads its tables from the controller's reader, holds a Busy guard while it works, times
 * itself, and reports milliseconds and line count through ShowCountText. Generator exceptions are
 * caught, shown through the prompt and turned into a false result. OutputProject differs:
 * runOutput reports a failure in the result it returns.
 */
#include "workbench/output/output_commands.h"

#include <fmt/format.h>

#include <chrono>
#include <set>

#include "base/text_case.h"
#include "codegen/entities/entity_output.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/forms/form_schema_of.h"
#include "codegen/forms/input_form_output.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "schema/table_property.h"
#include "workbench/output/data_references.h"
#include "workbench/output/output_kinds.h"
#include "workbench/prompt.h"
#include "workbench/workbench_controller.h"
#include "workbench/workbench_view.h"

namespace wf {

namespace {

std::vector<TTableProperty*> allTables(const WorkbenchController& c) {
    std::vector<TTableProperty*> tables;
    // Without a loaded reader, every command sees no tables.
    if (c.reader())
        for (TTableProperty* t : c.reader()->Tables()) tables.push_back(t);
    return tables;
}

// Sets the view busy for the guard's lifetime, so it is cleared again on every return or
// exception.
class Busy {
public:
    explicit Busy(WorkbenchView& view) : view_(view) { view_.setBusy(true); }
    ~Busy() { view_.setBusy(false); }

private:
    WorkbenchView& view_;
};

}  // namespace

OutputCommands::OutputCommands(WorkbenchController& controller, Prompt& prompt)
    : controller_(controller), prompt_(prompt) {}

std::optional<OutputSelection> OutputCommands::selection(const IniFile& ini) const {
    const TAppGenerateSetup* project = controller_.activeProject();
    if (!project) return std::nullopt;
    // No active project gives no selection rather than defaults.
    return restoreOutputSelection(ini, *project);
}

OutputRunResult OutputCommands::OutputProject(const std::vector<OutputKind>& kinds, OverwritePrompt* overwritePrompt,
                                              FormSteps* forms, const std::function<bool()>& cancelRequested) {
    OutputRunResult result;
    TAppGenerateSetup* project = controller_.activeProject();
    WorkbenchView& view = controller_.view();
    OutputRunRequest request;
    request.project = project;
    request.databaseKind = controller_.schemaContext().dbType;
    request.tables = allTables(controller_);
    request.kinds = kinds;
    try {
        // Resolving the source directory is the only step that can fail before the run starts. Its
        // error is shown and returned as Failed before the log is cleared or the view made busy.
        if (project) request.sourceDir = project->GetSourceDir(true);
    } catch (const std::exception& e) {
        prompt_.inform(e.what());
        result.outcome = OutputRunResult::Outcome::Failed;
        result.error = e.what();
        return result;
    }
    // The generating text is shown first, then the view is made busy and the log cleared, so the
    // log holds only this run's lines.
    controller_.ShowCountText(kGeneratingText);
    Busy busy(view);
    view.clearLog();
    OutputRunServices services;
    // These callbacks capture this and forward log lines and progress to the controller as the run
    // goes.
    services.log = [this](const std::string& line) { controller_.LogResult(line); };
    services.progress = [this](int done, int count) { controller_.ReportProgress(done, count); };
    services.cancelRequested = cancelRequested;
    services.overwritePrompt = overwritePrompt;
    services.forms = forms;
    result = runOutput(request, services);
    // The generating text is replaced by the run's time and line count, whatever the outcome.
    controller_.ShowCountText(WorkbenchController::FormatCodeStats(static_cast<long long>(result.milliseconds),
                                                                   result.lines));
    if (result.outcome == OutputRunResult::Outcome::Failed) prompt_.inform(result.error);
    return result;
}

bool OutputCommands::writeUnit(bool fieldClasses) {
    TAppGenerateSetup* project = controller_.activeProject();
    if (!project) return false;
    Busy busy(controller_.view());
    const auto start = std::chrono::steady_clock::now();
    UnitFileOutput unit;
    bool written = false;
    try {
        std::vector<TTableProperty*> tables = allTables(controller_);
        // Every table of the reader, checked or not, goes through normaliseFieldsForOutput before
        // entityTablesOf.
        for (TTableProperty* t : tables) normaliseFieldsForOutput(*t);
        const auto entities = entityTablesOf(tables);
        const auto settings = entitySettingsOf(*project, controller_.schemaContext().dbType);
        const std::string dir = project->GetSourceDir(true);
        const GenerationWarn warn = [this](const std::string& w) { controller_.LogResult(w); };
        // Both writers get the same directory, entities, settings and rename flag; generator
        // warnings are logged, not raised.
        unit = fieldClasses ? wf::OutputFieldClassFile(dir, entities, settings, project->AutoRenameOldFile(), warn)
                            : wf::OutputPersistClassFile(dir, entities, settings, project->AutoRenameOldFile(), warn);
        written = true;
    } catch (const std::exception& e) {
        prompt_.inform(e.what());
    }
    // Reported after a failure too, with the time spent until the error.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    controller_.ShowCountText(WorkbenchController::FormatCodeStats(ms.count(), unit.stats.lines));
    return written;
}

std::vector<EntityTable> OutputCommands::checkedEntities() const {
    std::vector<EntityTable> entities;
    if (!controller_.reader()) return entities;
    for (const auto& node : controller_.objects().tables()) {
        // Mixed tables count as chosen, so a table with only some fields checked is previewed with
        // just those fields.
        if (node->check == CheckState::Unchecked) continue;
        TTableProperty* table = controller_.reader()->Tables().FindTable(node->name);
        // A node whose table the reader does not find is skipped.
        if (!table) continue;
        normaliseFieldsForOutput(*table);
        // A checked table whose node has no field nodes gets an empty set, and so an entity
        // without fields.
        std::set<std::string> checked;
        for (const auto& f : node->children)
            if (f->check == CheckState::Checked) checked.insert(lowerAscii(f->name));
        EntityTable entity = entityTableOf(*table);
        std::vector<EntityField> fields;
        for (auto& f : entity.Fields)
            if (checked.count(lowerAscii(f.Name))) fields.push_back(std::move(f));
        entity.Fields = std::move(fields);
        entities.push_back(std::move(entity));
    }
    return entities;
}

bool OutputCommands::previewUnit(bool fieldClasses) {
    TAppGenerateSetup* project = controller_.activeProject();
    if (!project) return false;
    Busy busy(controller_.view());
    const auto start = std::chrono::steady_clock::now();
    int lines = 0;
    bool shown = false;
    try {
        auto settings = entitySettingsOf(*project, controller_.schemaContext().dbType);
        settings.StopAtIncompleteLookup = true;  // shown as a message, and nothing previewed
        const GenerationWarn warn = [this](const std::string& w) { controller_.LogResult(w); };
        const std::vector<EntityTable> entities = checkedEntities();
        const std::string text = fieldClasses ? fieldClassUnitText(entities, settings, warn)
                                              : entityUnitText(entities, settings, warn);
        // Lines are counted from the generated text before it is shown in the unit editor.
        lines = static_cast<int>(splitLines(text).size());
        controller_.view().showUnitText(text);
        shown = true;
    } catch (const std::exception& e) {
        prompt_.inform(e.what());
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    controller_.ShowCountText(WorkbenchController::FormatCodeStats(ms.count(), lines));
    return shown;
}

std::vector<TTableProperty*> OutputCommands::checkedTables() const {
    std::vector<TTableProperty*> tables;
    if (!controller_.reader()) return tables;
    // Only the table check states count here; forms take every field of a Mixed or Checked table.
    for (const auto& node : controller_.objects().tables())
        if (node->check != CheckState::Unchecked)
            if (TTableProperty* t = controller_.reader()->Tables().FindTable(node->name)) tables.push_back(t);
    return tables;
}

bool OutputCommands::OutputInputForms() { return outputForms(false); }
bool OutputCommands::OutputBrowseForms() { return outputForms(true); }

bool OutputCommands::outputForms(bool browse) {
    TAppGenerateSetup* project = controller_.activeProject();
    if (!project || !controller_.reader()) return false;
    const std::vector<TTableProperty*> tables = checkedTables();
    if (tables.empty()) {
        prompt_.inform("请选择要输出代码的表(视图).");
        return false;
    }
    // Every selected table is checked before anything is generated or timed; the first failing one
    // is shown and stops the command.
    for (const TTableProperty* t : tables)
        if (std::string problem = dataReferenceProblem(*t); !problem.empty()) {
            prompt_.inform(problem);
            return false;
        }
    const auto start = std::chrono::steady_clock::now();
    int lines = 0;
    bool generated = false;
    try {
        const TDatabaseType kind = controller_.schemaContext().dbType;
        // A single table is generated into the two editors and written to no file; its line count
        // is that of both texts.
        if (tables.size() == 1) {
            Busy busy(controller_.view());
            const FormSchema schema = formSchemaOf(*controller_.reader(), controller_.schemaContext().propertyStore);
            const std::string& table = tables.front()->TableName();
            const GeneratedForm form = browse ? generateBrowseForm(schema, table, formOptionsOf(*project, kind))
                                              : generateInputForm(schema, table, formOptionsOf(*project, kind));
            lines = static_cast<int>(splitLines(form.unitText).size() + splitLines(form.formText).size());
            controller_.view().showUnitText(form.unitText);
            controller_.view().showFormText(form.formText);
            generated = true;
        } else {
            // The directory is resolved before asking, so the question can name it; a GetSourceDir
            // error is shown through the catch.
            const std::string dir = project->GetSourceDir(true);
            // Declining leaves generated false, but the time and zero lines are still reported.
            if (prompt_.confirm(fmt::format("生成文件太多,无法显示在代码输出窗口,文件将存储到 {} 目录下,是否继续?", dir))) {
                // Busy starts only after the answer, so the view is not busy while the question is
                // open.
                Busy busy(controller_.view());
                TUnitArray units;
                // Only the line count is kept; the unit entries collected in units are discarded.
                lines = (browse ? OutputBrowseFormsOf(dir, tables, *project, units)
                                : OutputInputFormsOf(dir, tables, *project, units)).lines;
                generated = true;
            }
        }
    } catch (const std::exception& e) {
        prompt_.inform(e.what());
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    controller_.ShowCountText(WorkbenchController::FormatCodeStats(ms.count(), lines));
    return generated;
}

// false selects the persist class unit and true the field class unit, both for writing and for
// preview.
bool OutputCommands::OutputPersistClassFile() { return writeUnit(false); }
bool OutputCommands::OutputFieldClassFile() { return writeUnit(true); }
bool OutputCommands::PreviewPersistClasses() { return previewUnit(false); }
bool OutputCommands::PreviewFieldClasses() { return previewUnit(true); }

}  // namespace wf
