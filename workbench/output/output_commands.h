#pragma once
// The output commands of the workbench window, without the window: the whole-project run
// ("Delphi 工程(&D)..."), the entity and field-class units written for the whole schema, and the
// previews of the checked tables shown in the output editors. They report through the controller's
// view: result log, count pane, busy cursor, editors.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codegen/entities/entity_generator.h"
#include "workbench/output/output_kinds.h"
#include "workbench/output/output_run.h"

namespace wf {

class FormSteps;
class TTableProperty;
class IniFile;
class OverwritePrompt;
class Prompt;
class WorkbenchController;

inline constexpr const char* kGeneratingText = "正在生成代码,请稍等...";

class OutputCommands {
public:
    OutputCommands(WorkbenchController& controller, Prompt& prompt);

    // The selection dialog's model for the current project; nothing without an open project.
    std::optional<OutputSelection> selection(const IniFile& ini) const;

    // The run over the chosen kinds for the open project, into its source directory: clears the
    // log, shows the busy text, then the statistics (also after a failure, which is shown to the
    // user). forms may be null (the form kinds are then reported as not written).
    OutputRunResult OutputProject(const std::vector<OutputKind>& kinds, OverwritePrompt* overwritePrompt,
                                  FormSteps* forms, const std::function<bool()>& cancelRequested = {});

    // actOutputPersistClass / actOutputFieldClass: the unit over every table, written into the
    // source directory. False when nothing was written (the reason was shown).
    bool OutputPersistClassFile();
    bool OutputFieldClassFile();
    // btnOutputPersistClasses / btnOutputFieldClass: the checked tables and fields into the unit
    // editor. False when there was nothing to show (the reason was shown).
    bool PreviewPersistClasses();
    bool PreviewFieldClasses();
    // btnOutputInputFrm / actOutputInputFrm: one checked table's data-entry form into the two
    // editors; several, once the user agrees, written into the source directory. False when
    // nothing was generated.
    bool OutputInputForms();
    // btnOutputQueryFrm / actOutputQueryFrm: the same for the query-and-browse forms.
    bool OutputBrowseForms();

private:
    bool outputForms(bool browse);
    bool writeUnit(bool fieldClasses);
    bool previewUnit(bool fieldClasses);
    // The tables whose nodes are checked, each with only its checked fields.
    std::vector<EntityTable> checkedEntities() const;
    std::vector<TTableProperty*> checkedTables() const;

    WorkbenchController& controller_;
    Prompt& prompt_;
};

}  // namespace wf
