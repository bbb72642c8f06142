/*
 * Owns an ordered list of projects, loaded from fileName_ at construction and written back by Add,
 * Remove, RenameConnName and the destructor. Each project joins through adopt, which sets its
 * group pointer and copies the group-wide change and deactivate subscribers onto it; take undoes
 * both when a project leaves. The first project is the current one: Open activates a project,
 * swaps it to the front and deactivates the rest. listChanged, beforeReorder_ and afterReorder_
 * tell observers about list changes.
 */
#include "project/app_generate_setups.h"

#include <stdexcept>
#include <utility>

#include "base/text_case.h"
#include "base/windows_path.h"

namespace wf {

// notify_ is switched on only after LoadFromFile returns.
TAppGenerateSetups::TAppGenerateSetups(std::filesystem::path fileName) : fileName_(std::move(fileName)) {
    if (!fileName_.empty()) LoadFromFile(fileName_);
    notify_ = true;
}

TAppGenerateSetups::~TAppGenerateSetups() {
    // IsModified also counts projects never saved, so a group with a new project is written even
    // when modified_ is false.
    if (!fileName_.empty() && IsModified()) {
        try {
            Save();
        } catch (...) {
            // Nothing can be reported while the group goes away; callers that care call Save().
        }
    }
}

// NotifyList::add skips keys the project already has, so its own callback under such a key is
// kept.
void TAppGenerateSetups::adopt(TAppGenerateSetup& project) {
    project.group_ = this;
    projectChange_.copyTo(project.changeNotify_);
    projectDeactivate_.copyTo(project.deactivateNotify_);
}

void TAppGenerateSetups::listChanged() {
    if (notify_) listChanged_.notify();
}

// index may equal Count, which appends. Insert does not save; Add and NewProject do.
void TAppGenerateSetups::Insert(int index, std::unique_ptr<TAppGenerateSetup> project) {
    if (!project) throw std::invalid_argument("no project to insert");
    if (index < 0 || index > Count()) throw std::out_of_range("project index out of range");
    adopt(*project);
    projects_.insert(projects_.begin() + index, std::move(project));
    modified_ = true;
    listChanged();
}

// Returns the new count, e.g. 4 after appending to 3 projects.
int TAppGenerateSetups::Add(std::unique_ptr<TAppGenerateSetup> project) {
    Insert(Count(), std::move(project));
    Save();
    return Count();
}

// The reference is taken before ownership moves into the group. If Save throws, the project is
// already in the list.
TAppGenerateSetup& TAppGenerateSetups::NewProject() {
    auto project = std::make_unique<TAppGenerateSetup>(this);
    TAppGenerateSetup& added = *project;
    Add(std::move(project));
    return added;
}

// Matches by name and path ignoring case, not by address. Without removed, the detached project is
// destroyed when taken goes out of scope.
int TAppGenerateSetups::Remove(const TAppGenerateSetup& project, std::unique_ptr<TAppGenerateSetup>* removed) {
    const int index = IndexOf(project);
    if (index < 0) return -1;
    std::unique_ptr<TAppGenerateSetup> taken = take(static_cast<size_t>(index));
    modified_ = true;
    Save();
    listChanged();
    if (removed) *removed = std::move(taken);
    return index;
}

// Only keys held in the group lists are removed; callbacks subscribed directly under other keys
// stay with the project.
std::unique_ptr<TAppGenerateSetup> TAppGenerateSetups::take(size_t index) {
    std::unique_ptr<TAppGenerateSetup> taken = std::move(projects_[index]);
    projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(index));
    // The group's subscribers follow the group's projects only.
    taken->group_ = nullptr;
    for (NotifyList::Key key : projectChange_.keys()) taken->changeNotify_.remove(key);
    for (NotifyList::Key key : projectDeactivate_.keys()) taken->deactivateNotify_.remove(key);
    return taken;
}

void TAppGenerateSetups::Clear() {
    while (!projects_.empty()) projects_.pop_back();
    listChanged();
}

// Appends to names without clearing it; the result is the project count, not names.size().
int TAppGenerateSetups::GetFullNames(StringList& names) const {
    for (const auto& project : projects_) names.push_back(project->FullAppName());
    return Count();
}

int TAppGenerateSetups::IndexOf(const TAppGenerateSetup& project) const {
    for (int i = 0; i < Count(); ++i) {
        const TAppGenerateSetup& candidate = Items(i);
        if (sameText(candidate.AppName(), project.AppName()) && sameText(candidate.AppPath(), project.AppPath()))
            return i;
    }
    return -1;
}

TAppGenerateSetup* TAppGenerateSetups::FindByPathName(std::string_view path, std::string_view name) const {
    return FindByFullName(std::string(path) + std::string(name));
}

TAppGenerateSetup* TAppGenerateSetups::FindByFullName(std::string_view fullName) const {
    for (const auto& project : projects_)
        if (sameText(project->FullAppName(), fullName)) return project.get();
    return nullptr;
}

void TAppGenerateSetups::SetDefaultDirs(const StringList& dirs) {
    if (defaultDirs_.size() != dirs.size()) {
        defaultDirs_ = dirs;
        return;
    }
    for (size_t i = 0; i < dirs.size(); ++i)
        if (!sameText(defaultDirs_[i], dirs[i])) defaultDirs_[i] = dirs[i];
}

// The flag is cleared on the others directly, bypassing the setter, so they are not marked
// modified and this is not called again. Turning the flag off leaves the group defaults unchanged.
void TAppGenerateSetups::MakeDefaultDirsFrom(TAppGenerateSetup& project) {
    for (int i = Count() - 1; i >= 0; --i) {
        TAppGenerateSetup& other = Items(i);
        if (&other != &project) other.isDefaultAppDirs_ = false;
    }
    if (project.IsDefaultAppDirs()) SetDefaultDirs(project.AppDirs());
}

void TAppGenerateSetups::Save() {
    if (!fileName_.empty()) SaveToFile(fileName_);
}

bool TAppGenerateSetups::IsModified() const {
    if (modified_) return true;
    for (const auto& project : projects_)
        if (project->IsNew() || project->Modified()) return true;
    return false;
}

TAppGenerateSetup* TAppGenerateSetups::Current() {
    if (projects_.empty()) return nullptr;
    TAppGenerateSetup* first = projects_.front().get();
    if (currentName_.empty()) currentName_ = first->FullAppName();
    return first;
}

// With A, B, C, opening C gives C, B, A: a swap, not a rotation.
TAppGenerateSetup& TAppGenerateSetups::Open(std::string_view fullName) {
    // The current name can be stale (its project was removed or renamed), so the shortcut is taken
    // only when the first project really carries that name.
    if (fullName == currentName_ && !projects_.empty() && sameText(projects_.front()->FullAppName(), fullName)) {
        projects_.front()->SetActive(true);
        return *projects_.front();
    }
    TAppGenerateSetup* project = FindByFullName(fullName);
    if (!project) throw ProjectError("未找到对应的工程,请检查工程属性.");
    currentName_ = fullName;
    project->SetActive(true);
    size_t index = 0;
    while (projects_[index].get() != project) ++index;
    if (index != 0) {
        beforeReorder_.notify();
        std::swap(projects_[0], projects_[index]);
        modified_ = true;
        afterReorder_.notify();
    }
    // The opened project is activated first, then each other project still active fires its
    // deactivate callbacks. The shortcut path above skips this step.
    for (size_t i = 1; i < projects_.size(); ++i) projects_[i]->SetActive(false);
    return *project;
}

// Matches ignoring case. Each SetConnName fires that project's change callbacks, and the group is
// saved once at the end.
int TAppGenerateSetups::RenameConnName(std::string_view oldName, std::string_view newName) {
    int renamed = 0;
    for (const auto& project : projects_) {
        if (!sameText(project->ConnName(), oldName)) continue;
        project->SetConnName(newName);
        ++renamed;
    }
    if (renamed > 0) Save();
    return renamed;
}

// Covers current projects here and later ones through adopt. A key already present keeps its
// earlier callback.
void TAppGenerateSetups::AddProjectChangeNotify(NotifyList::Key key, NotifyList::Callback callback) {
    projectChange_.add(key, callback);
    for (const auto& project : projects_) project->changeNotify_.add(key, callback);
}

void TAppGenerateSetups::AddProjectDeactivateNotify(NotifyList::Key key, NotifyList::Callback callback) {
    projectDeactivate_.add(key, callback);
    for (const auto& project : projects_) project->deactivateNotify_.add(key, callback);
}

// Also removes callbacks that were added straight to a project's own lists under this key.
void TAppGenerateSetups::RemoveProjectNotifies(NotifyList::Key key) {
    projectChange_.remove(key);
    projectDeactivate_.remove(key);
    for (const auto& project : projects_) {
        project->changeNotify_.remove(key);
        project->deactivateNotify_.remove(key);
    }
}

}  // namespace wf
