#pragma once
// The project group: the ordered list of every project the user works with, kept in one ".prjs"
// file. The first project is the current one; opening a project moves it to the front.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/file_stamp.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace xml {
class Element;
}

class TAppGenerateSetups {
public:
    using StringList = TAppGenerateSetup::StringList;

    // Loads the group file when it exists. An empty file name gives a group kept in memory only
    // (Add and Remove then save nothing).
    explicit TAppGenerateSetups(std::filesystem::path fileName = {});
    // Saves to the own file when the group was modified; a failure to save is swallowed here, call
    // Save() first to see it.
    ~TAppGenerateSetups();
    TAppGenerateSetups(const TAppGenerateSetups&) = delete;
    TAppGenerateSetups& operator=(const TAppGenerateSetups&) = delete;

    const std::filesystem::path& FileName() const { return fileName_; }
    // The message shown to the user when the group file could not be read (it was moved aside and
    // the group loaded empty); empty after a good load.
    const std::string& LastLoadError() const { return lastLoadError_; }

    int Count() const { return static_cast<int>(projects_.size()); }
    TAppGenerateSetup& Items(int index) const { return *projects_.at(static_cast<size_t>(index)); }

    // Appends, then saves the group to its own file; returns the new count.
    int Add(std::unique_ptr<TAppGenerateSetup> project);
    // A project with the defaults of a new one, added at once.
    TAppGenerateSetup& NewProject();
    void Insert(int index, std::unique_ptr<TAppGenerateSetup> project);
    // Removes the project with the same AppName and AppPath (without case) and saves; returns its
    // former index or -1. The removed project goes to *removed when asked for, else it is freed.
    int Remove(const TAppGenerateSetup& project, std::unique_ptr<TAppGenerateSetup>* removed = nullptr);
    void Clear();

    int GetFullNames(StringList& names) const;
    int IndexOf(const TAppGenerateSetup& project) const;
    TAppGenerateSetup* FindByPathName(std::string_view path, std::string_view name) const;
    TAppGenerateSetup* FindByFullName(std::string_view fullName) const;

    const StringList& DefaultDirs() const { return defaultDirs_; }
    void SetDefaultDirs(const StringList& dirs);
    // Makes the given project the only holder of the default directories.
    void MakeDefaultDirsFrom(TAppGenerateSetup& project);

    void Save();
    void LoadFromFile(const std::filesystem::path& fileName);
    void SaveToFile(const std::filesystem::path& fileName);

    bool IsModified() const;
    // The first project, or none; fills an empty current name with its full name.
    TAppGenerateSetup* Current();
    const std::string& CurrentName() const { return currentName_; }
    // Activates the project of that full name and moves it to the front; every other project is
    // deactivated. Raises ProjectError when the group holds no such project.
    TAppGenerateSetup& Open(std::string_view fullName);

    // Gives every project whose ConnName equals oldName (without case) the new name and saves when
    // any changed; returns how many changed. The data-source settings call this on a rename.
    int RenameConnName(std::string_view oldName, std::string_view newName);

    // Subscriptions. The project-level ones reach every project of the group, also those added
    // later; each key is held once per list.
    void AddProjectChangeNotify(NotifyList::Key key, NotifyList::Callback callback);
    void AddProjectDeactivateNotify(NotifyList::Key key, NotifyList::Callback callback);
    void RemoveProjectNotifies(NotifyList::Key key);
    NotifyList& ListChangedNotify() { return listChanged_; }
    NotifyList& BeforeReorderNotify() { return beforeReorder_; }
    NotifyList& AfterReorderNotify() { return afterReorder_; }

private:
    friend class TAppGenerateSetup;

    void adopt(TAppGenerateSetup& project);
    void listChanged();
    bool isOwnFile(const std::filesystem::path& fileName) const;
    std::unique_ptr<TAppGenerateSetup> take(size_t index);

    static void readProject(const xml::Element& item, TAppGenerateSetup& project);
    static void writeProject(xml::Element item, const TAppGenerateSetup& project);
    // Another process (the command line beside a long-running window) may have written the group
    // file since this group read or wrote it. Before writing, its added projects are taken in, and
    // its changes and removals of projects this group has not changed itself; returns whether the
    // list or a project changed.
    bool takeInChangesOnDisk();
    void rememberDiskState();

    FileStamp stamp_;
    std::unordered_set<std::string> namesOnDisk_;  // full names, case folded, as last read or written

    std::filesystem::path fileName_;
    std::string lastLoadError_;
    std::vector<std::unique_ptr<TAppGenerateSetup>> projects_;
    std::string currentName_;
    StringList defaultDirs_;
    bool modified_ = false;
    bool notify_ = false;
    NotifyList listChanged_;
    NotifyList beforeReorder_;
    NotifyList afterReorder_;
    NotifyList projectChange_;
    NotifyList projectDeactivate_;
};

}  // namespace wf
