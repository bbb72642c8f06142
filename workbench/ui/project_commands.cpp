/*
 * Binds the window's four project commands to handlers that each run a modal dialog over the
 * shared project group and data-source setting, then refresh the window's recent list or command
 * states. Opening never happens here directly: open emits the window's openProjectRequested signal
 * with the project's full name, and whatever listens to that signal does the work. A new project
 * joins the group only after its settings dialog is accepted and Add succeeds.
 */
#include "workbench/ui/project_commands.h"

#include <exception>
#include <memory>

#include "base/text_case.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/ui/data_source_manager_dialog.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/project_group_dialog.h"
#include "workbench/ui/project_settings_dialog.h"

namespace wf::ui {

// The window is the QObject parent, so the handlers registered below, which capture this, live
// exactly as long as the window.
ProjectCommands::ProjectCommands(MainWindow& window, TAppGenerateSetups& projects, TDBSetting& dataSources,
                                 DialogServices services)
    : QObject(&window), window_(window), projects_(projects), dataSources_(dataSources), services_(std::move(services)) {
    window_.setCommandHandler(Command::NewProject, [this] { newProject(); });
    window_.setCommandHandler(Command::CurPrjProp, [this] { currentProjectProperties(); });
    window_.setCommandHandler(Command::ProjectsMgr, [this] { manageProjects(); });
    window_.setCommandHandler(Command::DataSourceMgr, [this] { manageDataSources(); });
}

void ProjectCommands::open(const std::string& fullName) {
    emit window_.openProjectRequested(QString::fromStdString(fullName));
}

void ProjectCommands::newProject() {
    // The new project stays owned here until Add takes it; on cancel or on an exception from Add
    // the unique_ptr frees it.
    auto project = std::make_unique<TAppGenerateSetup>(&projects_);
    {
        // saveGroup is false for a new project and true when editing an existing one.
        ProjectSettingsDialog dialog(*project, dataSources_, projects_, services_, false, &window_);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    // Read before the move, because project is empty afterwards.
    const std::string fullName = project->FullAppName();
    try {
        projects_.Add(std::move(project));
    } catch (const std::exception& e) {
        // Any exception from Add is shown as a message and the recent list is not rebuilt.
        services_.showInfo(&window_, QString::fromStdString(e.what()));
        return;
    }
    window_.rebuildRecentProjects();
    if (services_.ask(&window_, QStringLiteral("是否打开新工程?"))) open(fullName);
}

void ProjectCommands::currentProjectProperties() {
    // The first project of the group is treated as the current one; an empty group leaves nothing
    // to edit.
    if (projects_.Count() == 0) return;
    TAppGenerateSetup& project = projects_.Items(0);
    // Captured before the dialog can change the project's connection or the data sources, to
    // compare afterwards.
    const std::string connStrBefore = dataSources_.GetConnStrByName(project.ConnName());
    ProjectSettingsDialog dialog(project, dataSources_, projects_, services_, true, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // A project that now reads through another connection is opened again.
    if (project.Active() && !sameText(connStrBefore, dataSources_.GetConnStrByName(project.ConnName()))) {
        // Deactivated first so the open request that follows loads it afresh.
        project.SetActive(false);
        open(project.FullAppName());
    }
    window_.updateCommandStates();
}

void ProjectCommands::manageProjects() {
    std::string toOpen;
    {
        // The callback only records the name; the project is opened after the dialog is gone and
        // the recent list rebuilt.
        ProjectGroupDialog dialog(projects_, dataSources_, services_,
                                  [&toOpen](const std::string& fullName) { toOpen = fullName; }, &window_);
        dialog.exec();
    }
    window_.rebuildRecentProjects();
    // An empty name means the dialog closed without an open request.
    if (!toOpen.empty()) open(toOpen);
}

void ProjectCommands::manageDataSources() {
    DataSourceManagerDialog dialog(dataSources_, projects_, services_, false, &window_);
    dialog.exec();
    window_.updateCommandStates();
}

}  // namespace wf::ui
