/*
 * Checks the request, then handles each checked kind as one step, in run order, through a Run
 * object that holds the entity settings, the entity tables built on first use, and the unit list
 * handed to the form steps and completed by the program-file step. Each step runs under a
 * GeneratedFileRecorder collecting what it wrote and a DurableBatch committed only when the step
 * returns normally; an exception marks the run failed and ends it right after that step is
 * reported. Cancellation is asked only between steps. Lines and skipped-file messages accumulate
 * in the result, and runOutput times the whole call.
 */
#include "workbench/output/output_run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/durable_batch.h"
#include "base/file_safety.h"
#include "base/windows_path.h"
#include "codegen/entities/entity_output.h"
#include "codegen/project/project_output.h"
#include "codegen/support/support_catalogue.h"
#include "codegen/support/support_extraction.h"
#include "project/app_generate_setup.h"
#include "schema/table_property.h"
#include "workbench/output/data_references.h"
#include "workbench/output/external_files.h"
#include "workbench/output/form_steps.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

bool has(const std::vector<OutputKind>& kinds, OutputKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Only the entity, field-class and form kinds need tables; support, main form, program,
// configuration and login steps do not count here.
bool needsTables(const std::vector<OutputKind>& kinds) {
    return has(kinds, OutputKind::PersistClass) || has(kinds, OutputKind::FieldClass) ||
           has(kinds, OutputKind::InputForms) || has(kinds, OutputKind::BrowseForms);
}

// One run: the request, what it reports to, and what it collects on the way.
class Run {
public:
    // project_ dereferences request.project, so a Run is built only after outputRunProblem has
    // confirmed it is set; settings_ is derived once for the whole run.
    Run(const OutputRunRequest& request, const OutputRunServices& services, OutputRunResult& result)
        : rq_(request), sv_(services), result_(result), project_(*request.project),
          settings_(entitySettingsOf(project_, request.databaseKind)) {}

    void step(OutputKind kind, OutputStepFiles& files);

private:
    void log(const std::string& message) const {
        if (sv_.log) sv_.log(message);
    }
    // Every skipped line lands in result_.skipped and in the step's skipped count, whichever of
    // the two log callbacks shows it.
    void skip(const std::string& line, OutputStepFiles& files) {
        if (sv_.logSkip)
            sv_.logSkip(line);
        else
            log(line);
        result_.skipped.push_back(line);
        ++files.skipped;
    }
    void add(const OutputStats& stats) { result_.lines += stats.lines; }
    void add(const UnitFileOutput& unit) { add(unit.stats); }
    // A form step of a kind this build cannot generate says so instead of writing anything.
    void addForms(const std::optional<OutputStats>& stats, OutputKind kind, OutputStepFiles& files,
                  bool counted = true);
    void supportFiles(OutputStepFiles& files);
    void projectFile(OutputStepFiles& files);
    // Built from rq_.tables on first use and shared by the entity and field-class steps.
    const std::vector<EntityTable>& entities() {
        if (entities_.empty()) entities_ = entityTablesOf(rq_.tables);
        return entities_;
    }

    const OutputRunRequest& rq_;
    const OutputRunServices& sv_;
    OutputRunResult& result_;
    const TAppGenerateSetup& project_;
    const EntityUnitSettings settings_;
    std::vector<EntityTable> entities_;
    // Starts empty; the form steps are handed it, and the program-file step appends its own units
    // and writes the program file from it, which is why MainForm runs before ProjectFile.
    TUnitArray units_;
};

void Run::addForms(const std::optional<OutputStats>& stats, OutputKind kind, OutputStepFiles& files,
                   bool counted) {
    // No FormSteps, or a form step that returns nothing, marks the kind as not generated and
    // records one skip line for it.
    if (!stats) {
        files.notGenerated = true;
        skip(fmt::format("本版本尚不能生成{}, 没有输出.", outputKindCaption(kind)), files);
        return;
    }
    // The login form step passes counted=false, so its lines never enter the total even when it is
    // generated.
    if (counted) add(*stats);
}

void Run::supportFiles(OutputStepFiles& files) {
    SupportExtractOptions options;
    options.overwriteExisting = rq_.overwriteSupportFiles;
    options.autoRenameOldFile = project_.AutoRenameOldFile();
    options.hasProject = true;
    // The alpha-skin files are chosen only for the stAlphaCtrl skin type.
    options.alphaSkin = project_.SkinType() == TSkinType::stAlphaCtrl;
    const SupportExtractResult extracted =
        extractSupportFiles(defaultSupportFiles(&project_), rq_.sourceDir, options, sv_.overwritePrompt);
    // Every extraction message becomes a skip line; notShipped then records how many of the
    // catalogue files were not bundled, for the summary at the end.
    for (const auto& line : extracted.messages()) skip(line, files);
    files.notShipped = static_cast<int>(extracted.notBundled.size());
    // A cancelled extraction is only logged; the step returns normally and the run goes on to the
    // next kind.
    if (extracted.cancelled)
        log(fmt::format("用户取消了输出{}.", outputKindCaption(OutputKind::SupportFiles)));
}

void Run::projectFile(OutputStepFiles& files) {
    units_.push_back({settings_.PersistUnitName, "", "", settings_.PersistUnitName + ".pas"});
    // The field-class unit is listed only when the project lists the field-class kind.
    if (!project_.OnFrameClasses())
        units_.push_back({settings_.PersistPropertyUnitName, "", "", settings_.PersistPropertyUnitName + ".pas"});
    // Missing external files are reported as skips, but the program file is still written.
    for (const auto& missing : addExternalFiles(project_, rq_.sourceDir, units_).missing)
        skip(missingExternalFileText(missing), files);
    add(OutputProjectFile(rq_.sourceDir, units_, project_));
}

void Run::step(OutputKind kind, OutputStepFiles& files) {
    // Generator warnings go to the log only; they do not count as skipped files.
    const GenerationWarn warn = [this](const std::string& w) { log(w); };
    const bool rename = project_.AutoRenameOldFile();
    switch (kind) {
        case OutputKind::SupportFiles:
            supportFiles(files);
            break;
        case OutputKind::PersistClass:
            add(OutputPersistClassFile(rq_.sourceDir, entities(), settings_, rename, warn));
            break;
        case OutputKind::FieldClass:
            add(OutputFieldClassFile(rq_.sourceDir, entities(), settings_, rename, warn));
            break;
        case OutputKind::InputForms:
            addForms(sv_.forms ? sv_.forms->inputForms(rq_.sourceDir, rq_.tables, units_) : std::nullopt, kind,
                     files);
            break;
        case OutputKind::BrowseForms:
            addForms(sv_.forms ? sv_.forms->browseForms(rq_.sourceDir, rq_.tables, units_) : std::nullopt, kind,
                     files);
            break;
        case OutputKind::MainForm:
            addForms(sv_.forms ? sv_.forms->mainForm(rq_.sourceDir, rq_.tables, units_) : std::nullopt, kind, files);
            break;
        case OutputKind::ProjectFile:
            projectFile(files);
            break;
        case OutputKind::ConfigFiles:
            // Contributes no lines to the total.
            OutputConfigFiles(rq_.sourceDir, project_, rq_.delphiRootDir);
            break;
        case OutputKind::LoginForm:
            addForms(sv_.forms ? sv_.forms->loginForm(rq_.sourceDir) : std::nullopt, kind, files, false);
            break;
    }
}

}  // namespace

std::string outputRunProblem(const OutputRunRequest& rq) {
    if (!rq.project) return "请选择当前工程.";
    std::string invalid;
    // The callback overwrites, so if Validate reports several messages the last one is returned.
    if (!rq.project->Validate([&invalid](const std::string& m) { invalid = m; })) return invalid;
    // Using runOrder means kinds the project does not list impose no requirement; e.g. only
    // FieldClass checked on a frame-class project needs no tables.
    const std::vector<OutputKind> kinds = runOrder(rq.kinds, *rq.project);
    if (needsTables(kinds) && rq.tables.empty()) return "请选择要输出代码的表(视图).";
    if (has(kinds, OutputKind::InputForms) || has(kinds, OutputKind::BrowseForms)) {
        std::string last;
        for (const TTableProperty* table : rq.tables)
            if (std::string problem = dataReferenceProblem(*table); !problem.empty()) last = std::move(problem);
        if (!last.empty()) return last;
    }
    const fs::path dir = winpath::toNativePath(rq.sourceDir);
    std::error_code ec;
    if (rq.sourceDir.empty()) return "输出目录为空.";
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return fmt::format("输出目录 {} 是一个文件.", rq.sourceDir);
    // The check itself creates the directory when it is missing; an existing directory is not an
    // error.
    fs::create_directories(dir, ec);
    if (ec) return fmt::format("无法创建输出目录 {}: {}", rq.sourceDir, ec.message());
    // Both write and search permission are required to create files inside the directory.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return fmt::format("输出目录 {} 不可写.", rq.sourceDir);
    return {};
}

namespace {

OutputRunResult runSteps(const OutputRunRequest& rq, const OutputRunServices& sv) {
    OutputRunResult result;
    if (std::string problem = outputRunProblem(rq); !problem.empty()) {
        result.outcome = OutputRunResult::Outcome::Failed;
        result.error = std::move(problem);
        return result;
    }
    // The tables are modified in place before any step runs.
    for (TTableProperty* table : rq.tables) normaliseFieldsForOutput(*table);
    // What an earlier run that was killed left half written goes first.
    removeStaleTemporaries(winpath::toNativePath(rq.sourceDir));
    const std::vector<OutputKind> kinds = runOrder(rq.kinds, *rq.project);
    Run run(rq, sv, result);
    int done = 0;
    for (OutputKind kind : kinds) {
        // done > 0 means the first step always runs, even if cancellation was already requested.
        if (done > 0 && sv.cancelRequested && sv.cancelRequested()) {
            if (sv.log) sv.log("用户取消了输出.");
            result.outcome = OutputRunResult::Outcome::Cancelled;
            return result;
        }
        if (sv.log) sv.log(fmt::format("输出 {}...", outputKindCaption(kind)));
        OutputStepFiles files{kind, {}, 0, 0, false};
        {
            GeneratedFileRecorder recorder;
            try {
                DurableBatch durable;  // the step's files reach the disk together
                run.step(kind, files);
                durable.commit();
            } catch (const std::exception& e) {
                result.outcome = OutputRunResult::Outcome::Failed;
                result.error = e.what();
            }
            // Taken after a failure too, so stepDone and steps show what the failing step had
            // written.
            files.files = recorder.entries();
        }
        // The step is reported and stored before the failure return, so a failed run's last step
        // is in steps.
        if (sv.stepDone) sv.stepDone(files);
        result.steps.push_back(std::move(files));
        if (result.outcome == OutputRunResult::Outcome::Failed) return result;
        ++done;
        // Progress is reported only for completed steps; after a cancel or failure the last report
        // stays below the total.
        if (sv.progress) sv.progress(done, static_cast<int>(kinds.size()));
    }
    // Reached only by a run that got through every step; cancelled and failed runs returned
    // earlier without a summary.
    if (sv.log) {
        // Third-party files we do not carry are the user's to install, said once; anything else
        // not written is ours and counted.
        std::size_t notShipped = 0;
        for (const OutputStepFiles& step : result.steps) notShipped += static_cast<std::size_t>(step.notShipped);
        if (notShipped > 0) sv.log(fmt::format("另有 {} 个第三方文件不随本程序提供, 请自行安装.", notShipped));
        // Not-shipped files are subtracted, clamped at zero. Example: 5 skipped lines with 2 not
        // shipped reports 3 missing; 4 not shipped with 3 skipped gives 0 and the finished text.
        const std::size_t missed = result.skipped.size() - std::min(notShipped, result.skipped.size());
        sv.log(missed == 0 ? std::string(kOutputFinishedText) : fmt::format("输出完成, 但有 {} 项没有输出.", missed));
    }
    return result;
}

}  // namespace

OutputRunResult runOutput(const OutputRunRequest& rq, const OutputRunServices& sv) {
    // The time of the whole run as the user waited for it, the files reaching the disk included.
    const auto start = std::chrono::steady_clock::now();
    OutputRunResult result = runSteps(rq, sv);
    // Set for every outcome, since runSteps always returns, and includes the validation time.
    result.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace wf
