#pragma once
// The window's project and data-source commands: new project, the current project's properties,
// the project-group manager and the data-source manager, each through its dialog.
#include <QObject>

#include "workbench/ui/dialog_services.h"

namespace wf {
class TAppGenerateSetups;
class TDBSetting;
}

namespace wf::ui {

class MainWindow;

class ProjectCommands : public QObject {
    Q_OBJECT
public:
    ProjectCommands(MainWindow& window, TAppGenerateSetups& projects, TDBSetting& dataSources,
                    DialogServices services = {});

    void newProject();
    void currentProjectProperties();
    void manageProjects();
    void manageDataSources();

private:
    void open(const std::string& fullName);

    MainWindow& window_;
    TAppGenerateSetups& projects_;
    TDBSetting& dataSources_;
    DialogServices services_;
};

}  // namespace wf::ui
