/*
 * Keeps a fixed table of demo projects, each with a name, a title and a customise step.
 * addDemoProjects adds to the group those it does not hold yet. Each added project is bound to the
 * demo data source and placed under dataDir/projects.
 */
#include "workbench/demo_projects.h"

#include <functional>
#include <memory>

#include "project/app_generate_setups.h"

namespace wf {

namespace {

struct DemoProject {
    const char* name;
    const char* title;
    // Applies the settings that make each demo different, after the common fields have been set.
    std::function<void(TAppGenerateSetup&)> customise;
};

const std::vector<DemoProject>& demoProjects() {
    // Built once, on the first call.
    static const std::vector<DemoProject> projects = {
        {"Demo", "演示应用程序",
         [](TAppGenerateSetup& p) {
             p.SetGenerateCfgFile(true);
             p.SetGenerateDofFile(true);
         }},
        {"DemoFrames", "框架演示程序", [](TAppGenerateSetup& p) { p.SetOnFrameClasses(true); }},
        {"DemoSkin", "皮肤演示程序",
         [](TAppGenerateSetup& p) {
             p.SetSkinType(TSkinType::stAlphaCtrl);
             p.SetAutoLogon(true);
         }},
    };
    return projects;
}

}  // namespace

std::vector<std::string> addDemoProjects(TAppGenerateSetups& group, const std::filesystem::path& dataDir) {
    std::vector<std::string> added;
    const std::filesystem::path root = std::filesystem::absolute(dataDir) / "projects";
    for (const DemoProject& demo : demoProjects()) {
        // For dataDir "/data" this gives "/data/projects/Demo/", with a trailing slash. A project
        // matching both path and name is skipped.
        const std::string path = (root / demo.name).string() + "/";
        if (group.FindByPathName(path, demo.name)) continue;
        auto project = std::make_unique<TAppGenerateSetup>(&group);
        project->SetAppPath(path);
        project->SetAppName(demo.name);
        project->SetAppTitle(demo.title);
        project->SetConnName(demoDataSourceName());
        demo.customise(*project);
        // The full name is taken before the move, because group.Add takes ownership of the
        // project.
        added.push_back(project->FullAppName());
        group.Add(std::move(project));
    }
    return added;
}

}  // namespace wf
