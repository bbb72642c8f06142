#pragma once
// The demo data directory with the main window and the workbench binding over it; message boxes
// and questions are answered and recorded instead of shown. The property panel is shown, so that
// the sheet follows the focus.
#include <QDockWidget>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui::test {

struct DemoWindow {
    explicit DemoWindow(WorkbenchBinding::Dialogs dialogs = {})
        : data(dir / "data"),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        addDemoDataSource(dataSources, data);
        names = addDemoProjects(projects, data);
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        window->propertyPanel()->show();
        if (!dialogs.confirm) dialogs.confirm = [this](const QString& q) {
            questions << q;
            return true;
        };
        if (!dialogs.inform) dialogs.inform = [this](const QString& m) { messages << m; };
        binding = new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
    }

    void open() { emit window->openProjectRequested(QString::fromStdString(names.at(0))); }
    // Focuses the node of a table, or of one of its fields.
    void focus(const std::string& table, const std::string& field = "") {
        wf::ObjectNode* node = binding->controller().objects().findTable(table);
        if (node && !field.empty()) {
            wf::ObjectNode* found = nullptr;
            for (auto& child : node->children)
                if (child->name == field) found = child.get();
            node = found;
        }
        if (!node) throw std::runtime_error("no node " + table + "." + field);
        binding->controller().FocusNode(node);
    }

    wf::test::TempDir dir;
    std::filesystem::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    std::vector<std::string> names;
    QStringList questions, messages;
    std::unique_ptr<MainWindow> window;
    WorkbenchBinding* binding = nullptr;  // owned by the window
};

}  // namespace wf::ui::test
