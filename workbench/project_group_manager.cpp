/*
 * Edits a project group for a list view whose rows mirror the group's items by index: each
 * operation maps a row through projectOf and reports problems through the prompt as a message.
 * Adding and changing go through the edit callback, with the flag telling it whether the project
 * is new; removing and renaming guard against the open project and name clashes. Rename and saveAs
 * persist the group, and return values tell the view which row to select afterwards.
 */
#include "workbench/project_group_manager.h"

#include <exception>

#include "base/text_case.h"
#include "base/windows_path.h"
#include "project/app_generate_setups.h"
#include "workbench/prompt.h"

namespace wf {

ProjectGroupManager::ProjectGroupManager(TAppGenerateSetups& group, Prompt& prompt, EditProject edit)
    : group_(group), prompt_(prompt), edit_(std::move(edit)) {}

std::vector<ProjectRow> ProjectGroupManager::rows() const {
    std::vector<ProjectRow> rows;
    for (int i = 0; i < group_.Count(); ++i) {
        const TAppGenerateSetup& p = group_.Items(i);
        rows.push_back({p.AppName(), p.AppPath(), p.ConnName(), p.AppTitle()});
    }
    return rows;
}

TAppGenerateSetup* ProjectGroupManager::projectOf(int row) const {
    if (row < 0 || row >= group_.Count()) return nullptr;
    return &group_.Items(row);
}

bool ProjectGroupManager::fail(const std::string& message) {
    prompt_.inform(message);
    return false;
}

int ProjectGroupManager::add() {
    auto project = std::make_unique<TAppGenerateSetup>(&group_);
    // A cancelled edit returns -1 and nothing is added to the group.
    if (!edit_(*project, true)) return -1;
    try {
        group_.Add(std::move(project));
    } catch (const std::exception& e) {
        fail(e.what());
        return -1;
    }
    // The row of the group's last item.
    return group_.Count() - 1;
}

bool ProjectGroupManager::change(int row) {
    TAppGenerateSetup* project = projectOf(row);
    // The project is looked up again by path and name; if the group finds none, the user is told
    // it was not found.
    if (project) project = group_.FindByPathName(project->AppPath(), project->AppName());
    if (!project) return fail("未找到相应的工程.");
    return edit_(*project, false);
}

int ProjectGroupManager::remove(int row) {
    TAppGenerateSetup* project = projectOf(row);
    // -2 means nothing changed.
    if (!project) return -2;
    if (project->Active()) {
        fail("当前工程已打开,不能删除..");
        return -2;
    }
    if (!prompt_.confirm("确实要删除工程 " + project->AppName() + " 吗?")) return -2;
    try {
        group_.Remove(*project);
    } catch (const std::exception& e) {
        fail(e.what());
        return -2;
    }
    // Keeps the same row, clamped to the last. Example: with 3 rows, removing row 2 leaves 2 and
    // returns 1; removing the only row returns -1.
    return row < group_.Count() ? row : group_.Count() - 1;
}

bool ProjectGroupManager::rename(int row, const std::string& newName) {
    TAppGenerateSetup* project = projectOf(row);
    // A bad row or an unchanged name returns false without a message.
    if (!project || newName == project->AppName()) return false;
    if (winpath::isBlank(newName)) return fail("请输入工程名称.");
    for (int i = 0; i < group_.Count(); ++i) {
        const TAppGenerateSetup& other = group_.Items(i);
        // The clash test ignores case on both name and path and skips the project itself.
        if (&other != project && sameText(other.AppName(), newName) && sameText(other.AppPath(), project->AppPath()))
            return fail("不能重命名工程,已存在同名的工程.");
    }
    const std::string oldName = project->AppName();
    try {
        project->SetAppName(newName);
        group_.Save();
    } catch (const std::exception& e) {
        // The old name is restored after a failed save; a failure of that restore is swallowed and
        // the save error is shown.
        try {
            project->SetAppName(oldName);
        } catch (const std::exception&) {
        }
        return fail(e.what());
    }
    return true;
}

std::string ProjectGroupManager::fullNameOf(int row) const {
    const TAppGenerateSetup* project = projectOf(row);
    return project ? project->FullAppName() : std::string();
}

bool ProjectGroupManager::saveAs(const std::string& file) {
    try {
        group_.SaveToFile(file);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

}  // namespace wf
