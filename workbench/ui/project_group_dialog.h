#pragma once
// The project-group manager (TfrmProjectMgr): the projects of the group; add, change, delete,
// rename and open them, save the group as another file.
#include <functional>
#include <string>

#include "workbench/project_group_manager.h"
#include "workbench/ui/base_dialog.h"
#include "workbench/ui/dialog_services.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace wf {
class TAppGenerateSetups;
class TDBSetting;
}

namespace wf::ui {

class ProjectGroupDialog : public BaseDialog {
    Q_OBJECT
public:
    // openProject opens a project of that full name in the window.
    ProjectGroupDialog(TAppGenerateSetups& projects, TDBSetting& dataSources, const DialogServices& services,
                       std::function<void(const std::string& fullName)> openProject, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QAction* command(const char* objectName) const;

    void addProject();
    void changeProject();
    void deleteProject();
    void renameProject();
    void openProject();
    void saveAs();

private:
    void fill(int select);
    int selectedRow() const;
    void updateStates();
    void nameEdited(QTreeWidgetItem* item, int column);

    TAppGenerateSetups& projects_;
    TDBSetting& dataSources_;
    const DialogServices& services_;
    std::function<void(const std::string&)> openProject_;
    ServicesPrompt prompt_;
    ProjectGroupManager model_;
    QTreeWidget* list_ = nullptr;
    int editing_ = -1;  // the group row whose name is being edited
    bool filling_ = false;
};

}  // namespace wf::ui
