#pragma once
// The output commands of the main window: "Delphi 工程(&D)..." with its selection dialog, the
// entity and field-class units written for the whole schema, their previews for the checked rows
// in the output editor, and the support-file extraction dialog.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "workbench/output/output_commands.h"
#include "workbench/ui/support_extract_dialog.h"

namespace wf::ui {

class MainWindow;
class WorkbenchBinding;

class OutputBinding : public QObject {
    Q_OBJECT
public:
    // The dialogs the commands open; each unset one is the platform's own.
    struct Hooks {
        std::function<bool(OutputSelection& selection)> chooseOutputKinds;  // false: cancelled
        std::function<void(const QString& message)> inform;
        std::function<bool(const QString& question)> confirm;  // OK/Cancel
        std::function<OverwritePrompt::Answer(const QString& message)> askOverwrite;
        // Runs the extraction dialog (shown modally when unset).
        std::function<void(SupportExtractDialog& dialog)> runExtractDialog;
    };

    OutputBinding(MainWindow& window, WorkbenchBinding& binding, Hooks hooks = {});
    ~OutputBinding() override;

    OutputCommands& commands() { return *commands_; }
    const OutputRunResult& lastRun() const { return lastRun_; }

    void outputProject();
    void writeUnit(bool fieldClasses);
    void previewUnit(bool fieldClasses);
    void extractFiles();
    // The data-entry (false) or query-and-browse (true) forms of the checked tables.
    void forms(bool browse);

private:
    class HookPrompt;

    // The check states live in the tree; the model takes them before a preview reads them.
    void takeTreeChecks();

    MainWindow& window_;
    WorkbenchBinding& binding_;
    Hooks hooks_;
    std::unique_ptr<HookPrompt> prompt_;
    std::unique_ptr<OutputCommands> commands_;
    OutputRunResult lastRun_;
};

}  // namespace wf::ui
