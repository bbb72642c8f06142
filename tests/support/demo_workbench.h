#pragma once
// The demo data directory opened in a workbench controller without a window: the SQLite demo
// database (extra SQL may add tables first), its data source, the demo projects, the global
// property store. Header only: used by test folders that link the workbench.
#include <memory>
#include <string>
#include <vector>

#include "base/cipher_settings.h"
#include "dbaccess/db_access.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/prompt.h"
#include "workbench/workbench_controller.h"

namespace wf::test {

class QuietPrompt : public Prompt {
public:
    bool confirm(const std::string&) override { return true; }
    void inform(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

struct DemoWorkbench {
    // The statements run on the demo database before the project is opened.
    explicit DemoWorkbench(const std::vector<std::string>& extraSql = {}) : data(dir / "data") {
        settings = std::make_unique<TDBSetting>(data / dbConfigFile(), CipherSettings{});
        addDemoDataSource(*settings, data);
        group = std::make_unique<TAppGenerateSetups>(data / projectGroupFile());
        names = addDemoProjects(*group, data);
        for (const std::string& sql : extraSql) execute(sql);
        store = std::make_unique<TPropertyPersist>("", data / kPropertyPersistFileName);
        open();
    }
    ~DemoWorkbench() { controller.reset(); }

    // Opens (or re-opens) the first demo project with a fresh controller.
    void open() {
        controller.reset();
        controller = std::make_unique<WorkbenchController>(
            WorkbenchStores{*group, *settings, *store, data, data / iniFile()}, prompt);
        if (controller->OpenProject(names.at(0)) != WorkbenchController::OpenResult::Opened)
            ADD_FAILURE() << "demo project did not open: " << controller->lastError();
    }

    void execute(const std::string& sql) {
        auto conn = db::createConnection("Provider=SQLite;Data Source=" + (data / "demo.db").string());
        conn->open();
        conn->execute(sql);
        conn->close();
    }

    TDBObject& reader() { return *controller->reader(); }
    TTableProperty& table(const std::string& name) {
        TTableProperty* t = reader().Tables().FindTable(name);
        if (!t) throw std::runtime_error("no table " + name);
        return *t;
    }
    TFieldProperty& field(const std::string& tableName, const std::string& name) {
        TFieldProperty* f = table(tableName).FieldProperties.FindField(name);
        if (!f) throw std::runtime_error("no field " + tableName + "." + name);
        return *f;
    }
    std::uint64_t writes() const { return store->WriteCount(); }

    TempDir dir;
    std::filesystem::path data;
    std::unique_ptr<TDBSetting> settings;
    std::unique_ptr<TAppGenerateSetups> group;
    std::vector<std::string> names;
    std::unique_ptr<TPropertyPersist> store;
    QuietPrompt prompt;
    std::unique_ptr<WorkbenchController> controller;
};

}  // namespace wf::test
