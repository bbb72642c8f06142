/*
 * Connects the main window's output commands to an OutputCommands instance. Each dialog or message
 * box is replaced by the matching hook when that hook is set. HookPrompt serves as both the
 * general prompt and the overwrite prompt, routing every question to a hook or a platform message
 * box. Previews and forms first copy the tree's check states into the model nodes, because the
 * commands read the checks from there. The project command's result is kept in lastRun_.
 */
#include "workbench/ui/output_binding.h"

#include <QMessageBox>
#include <QTreeWidget>

#include "project/app_generate_setups.h"
#include "workbench/output/form_steps.h"
#include "workbench/prompt.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/output_selection_dialog.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui {

// One object implements both prompt interfaces, so OutputCommands and the project run share the
// same hooks.
class OutputBinding::HookPrompt : public Prompt, public OverwritePrompt {
public:
    HookPrompt(OutputBinding& b) : b_(b) {}
    bool confirm(const std::string& message) override {
        if (b_.hooks_.confirm) return b_.hooks_.confirm(QString::fromStdString(message));
        // Returns true only for Ok; Cancel or closing the box gives false.
        return QMessageBox::question(&b_.window_, QStringLiteral("Wrenforge"), QString::fromStdString(message),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    void inform(const std::string& message) override {
        // Returning the void hook call skips the message box.
        if (b_.hooks_.inform) return b_.hooks_.inform(QString::fromStdString(message));
        QMessageBox::warning(&b_.window_, QStringLiteral("Wrenforge"), QString::fromStdString(message));
    }
    Answer ask(const std::string& message) override {
        const QString text = QString::fromStdString(message);
        if (b_.hooks_.askOverwrite) return b_.hooks_.askOverwrite(text);
        // Any answer not listed below, such as Cancel or Escape, maps to Answer::Cancel.
        switch (QMessageBox::question(&b_.window_, QStringLiteral("Wrenforge"), text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel |
                                          QMessageBox::NoToAll | QMessageBox::YesToAll)) {
            case QMessageBox::Yes: return Answer::Yes;
            case QMessageBox::No: return Answer::No;
            case QMessageBox::NoToAll: return Answer::NoToAll;
            case QMessageBox::YesToAll: return Answer::YesToAll;
            default: return Answer::Cancel;
        }
    }

private:
    OutputBinding& b_;
};

OutputBinding::OutputBinding(MainWindow& window, WorkbenchBinding& binding, Hooks hooks)
    : QObject(&window), window_(window), binding_(binding), hooks_(std::move(hooks)),
      prompt_(std::make_unique<HookPrompt>(*this)),
      commands_(std::make_unique<OutputCommands>(binding.controller(), *prompt_)) {
    window_.setCommandHandler(Command::OutputPrjs, [this] { outputProject(); });
    window_.setCommandHandler(Command::OutputPersistClass, [this] { writeUnit(false); });
    window_.setCommandHandler(Command::OutputFieldClass, [this] { writeUnit(true); });
    window_.setCommandHandler(Command::BtnOutputPersistClasses, [this] { previewUnit(false); });
    window_.setCommandHandler(Command::BtnOutputFieldClass, [this] { previewUnit(true); });
    for (Command c : {Command::OutputInputFrm, Command::BtnOutputInputFrm})
        window_.setCommandHandler(c, [this] { forms(false); });
    for (Command c : {Command::OutputQueryFrm, Command::BtnOutputQueryFrm})
        window_.setCommandHandler(c, [this] { forms(true); });
    window_.setCommandHandler(Command::ExtractFiles, [this] { extractFiles(); });
    // Refreshes enabled command states now that the handlers are installed.
    binding_.controller().UpdateCommandStates();
}

OutputBinding::~OutputBinding() = default;

void OutputBinding::outputProject() {
    // No selection ends the command before any dialog opens.
    std::optional<OutputSelection> selection = commands_->selection(window_.settingsIni());
    if (!selection) return;
    bool ok;
    if (hooks_.chooseOutputKinds) {
        ok = hooks_.chooseOutputKinds(*selection);
    } else {
        OutputSelectionDialog dialog(*selection, &window_);
        ok = dialog.exec() == QDialog::Accepted;
        // The edited selection is copied back only when the dialog is accepted.
        if (ok) *selection = dialog.selection();
    }
    // OK with nothing checked counts as Cancel.
    if (!ok || !storeOutputSelection(window_.settingsIni(), *selection)) return;
    // repaint() paints at once, unlike update(), so the window is redrawn before the run starts.
    window_.repaint();
    window_.resultPanel()->show();
    TAppGenerateSetup* project = binding_.controller().activeProject();
    // With no active project, no form steps are passed.
    std::unique_ptr<FormSteps> forms = project ? projectFormSteps(*project) : nullptr;
    // The result is kept for lastRun().
    lastRun_ = commands_->OutputProject(selection->checkedKinds(), prompt_.get(), forms.get());
}

void OutputBinding::writeUnit(bool fieldClasses) {
    // Unit writing does not copy tree checks first; only previews and forms do.
    if (fieldClasses)
        commands_->OutputFieldClassFile();
    else
        commands_->OutputPersistClassFile();
}

void OutputBinding::previewUnit(bool fieldClasses) {
    // This must run first, because the preview reads check states from the model nodes.
    takeTreeChecks();
    const bool shown = fieldClasses ? commands_->PreviewFieldClasses() : commands_->PreviewPersistClasses();
    // The output panel is shown and raised only when a preview was produced.
    if (shown) {
        window_.outputPanel()->show();
        window_.outputPanel()->raise();
    }
}

void OutputBinding::forms(bool browse) {
    takeTreeChecks();
    if (browse ? commands_->OutputBrowseForms() : commands_->OutputInputForms()) {
        window_.outputPanel()->show();
        window_.outputPanel()->raise();
    }
}

void OutputBinding::takeTreeChecks() {
    for (QTreeWidgetItemIterator it(window_.objectPage()->objectList()); *it; ++it) {
        // Tree items with no model node are skipped.
        wf::ObjectNode* node = binding_.nodeOf(*it);
        if (!node) continue;
        const Qt::CheckState state = (*it)->checkState(0);
        // Maps Qt's three check states one-to-one: a partially checked table becomes Mixed.
        node->check = state == Qt::Checked            ? CheckState::Checked
                      : state == Qt::PartiallyChecked ? CheckState::Mixed
                                                      : CheckState::Unchecked;
    }
}

void OutputBinding::extractFiles() {
    TAppGenerateSetups* group = window_.projects();
    // Uses the first project of the group, or none when there is no group or it is empty.
    const TAppGenerateSetup* project = group && group->Count() ? &group->Items(0) : nullptr;
    SupportExtractDialog::Hooks hooks;
    // Of the window's hooks, only askOverwrite is passed on to the extraction dialog.
    hooks.askOverwrite = hooks_.askOverwrite;
    SupportExtractDialog dialog(project, hooks, &window_);
    if (hooks_.runExtractDialog)
        hooks_.runExtractDialog(dialog);
    else
        dialog.exec();
}

}  // namespace wf::ui
