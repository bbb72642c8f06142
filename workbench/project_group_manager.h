#pragma once
// The project-group manager without its window: its rows and commands over the group. Each user
// action writes the group file at most once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wf {

class Prompt;
class TAppGenerateSetup;
class TAppGenerateSetups;

struct ProjectRow {
    std::string name, path, connName, title;
};

class ProjectGroupManager {
public:
    // Edits a project in the property dialog; true when the user confirmed it (the dialog has
    // then written and, for a project of the group, saved the values).
    using EditProject = std::function<bool(TAppGenerateSetup& project, bool isNew)>;

    ProjectGroupManager(TAppGenerateSetups& group, Prompt& prompt, EditProject edit);

    std::vector<ProjectRow> rows() const;

    // A new project with the defaults, edited; on OK added to the group (one write). Returns its
    // row, or -1 when cancelled.
    int add();
    // Edits the project of the row; false when it is gone ("未找到相应的工程.") or cancelled.
    bool change(int row);
    // Asks, then removes; returns the row to select afterwards (the one now at that place, else
    // the last), or -2 when nothing was removed.
    int remove(int row);
    // Checks the new name first (blank, or another project of the same path has it), then renames
    // and writes the group once; false, with the reason shown, when refused.
    bool rename(int row, const std::string& newName);
    // The full name to open.
    std::string fullNameOf(int row) const;
    bool saveAs(const std::string& file);

private:
    TAppGenerateSetup* projectOf(int row) const;
    bool fail(const std::string& message);

    TAppGenerateSetups& group_;
    Prompt& prompt_;
    EditProject edit_;
};

}  // namespace wf
