// projects list | show NAME | add | remove NAME
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/data_dir.h"
#include "base/text_case.h"
#include "base/windows_path.h"

namespace wf::cli {

namespace {

// NAME is a project's full name, or its AppName when no other project has the same one.
TAppGenerateSetup& findProject(TAppGenerateSetups& group, const std::string& name) {
    // An exact full name wins even when other projects share its AppName.
    if (TAppGenerateSetup* project = group.FindByFullName(name)) return *project;
    std::vector<TAppGenerateSetup*> matches;
    for (int i = 0; i < group.Count(); ++i)
        if (sameText(group.Items(i).AppName(), name)) matches.push_back(&group.Items(i));
    if (matches.size() == 1) return *matches.front();
    // No match raises ProjectError; several matches raise CommandError that lists them. For
    // example, two projects both named Sales in different paths produce the message followed by
    // both full names, one per line.
    if (matches.empty()) throw ProjectError("未找到对应的工程 " + name + ",请检查工程属性.");
    std::string message = "more than one project is named " + name + "; use one of the full names:";
    for (const TAppGenerateSetup* project : matches) message += "\n  " + project->FullAppName();
    throw CommandError(message);
}

// Prints the enumerator's own name; a value outside the three cases gives an empty string.
const char* skinName(TSkinType type) {
    switch (type) {
    case TSkinType::stNone: return "stNone";
    case TSkinType::stVCLSkin: return "stVCLSkin";
    case TSkinType::stAlphaCtrl: return "stAlphaCtrl";
    }
    return "";
}

// Writes one "Name: value" line per setting, in the same spelling as the getters. Booleans appear
// as true or false, and a list appears as a "Name:" line followed by one indented line per entry,
// so an empty list prints only its heading.
void showProject(std::ostream& out, const TAppGenerateSetup& p) {
    auto line = [&](const char* name, const std::string& value) { out << name << ": " << value << '\n'; };
    auto flag = [&](const char* name, bool value) { line(name, value ? "true" : "false"); };
    auto list = [&](const char* name, const std::vector<std::string>& values) {
        out << name << ":\n";
        for (const std::string& value : values) out << "  " << value << '\n';
    };
    line("FullAppName", p.FullAppName());
    flag("Active", p.Active());
    line("AppPath", p.AppPath());
    line("AppName", p.AppName());
    line("AppTitle", p.AppTitle());
    flag("IsMutex", p.IsMutex());
    flag("AutoLogon", p.AutoLogon());
    flag("AutoUpgrade", p.AutoUpgrade());
    flag("SkinInclude", p.SkinInclude());
    line("SkinType", skinName(p.SkinType()));
    flag("AutoRenameOldFile", p.AutoRenameOldFile());
    flag("PutintoStartupMenu", p.PutintoStartupMenu());
    line("MainFormName", p.MainFormName());
    line("MainFormUnit", p.MainFormUnit());
    line("MainFormTitle", p.MainFormTitle());
    line("LoginFormTitle", p.LoginFormTitle());
    flag("IncludeLoginForm", p.IncludeLoginForm());
    line("LoginFormName", p.LoginFormName());
    line("LoginFormUnit", p.LoginFormUnit());
    line("SourceFilePath", p.SourceFilePath());
    line("BinFilePath", p.BinFilePath());
    line("DcuFilePath", p.DcuFilePath());
    list("AppDirs", p.AppDirs());
    flag("GenerateIniFile", p.GenerateIniFile());
    flag("GenerateCleanFile", p.GenerateCleanFile());
    flag("GenerateCfgFile", p.GenerateCfgFile());
    flag("GenerateDofFile", p.GenerateDofFile());
    list("ExternalFileList", p.ExternalFileList());
    flag("ExternalFileUseRelativePath", p.ExternalFileUseRelativePath());
    line("ExternalType", p.ExternalType() == TExternalType::etCopy ? "etCopy" : "etUse");
    flag("IsDefaultAppDirs", p.IsDefaultAppDirs());
    line("PersistPropertyUnitName", p.PersistPropertyUnitName());
    line("PersistUnitName", p.PersistUnitName());
    line("ConnName", p.ConnName());
    flag("OnFrameClasses", p.OnFrameClasses());
}

struct AddOptions {
    // An option left unset keeps the default that the new project was constructed with.
    std::optional<std::string> name, path, dataSource, title;
};

void addProject(CliContext& context, const AddOptions& options) {
    TAppGenerateSetups& group = context.projects();
    auto project = std::make_unique<TAppGenerateSetup>(&group);
    // A relative path is turned into an absolute one, so the stored directory does not depend on
    // where the workbench is later started.
    if (options.path) project->SetAppPath(projectPathArgument(*options.path));
    if (options.name) project->SetAppName(*options.name);
    if (options.title) project->SetAppTitle(*options.title);
    if (options.dataSource) {
        // A project on a data source that does not exist would only fail when it is opened.
        const auto& dir = context.dataDir();
        // The data sources are loaded only when --datasource is given.
        TDBSetting settings(dir / dbConfigFile(), loadCipherSettings(dir / CipherSettingsFileName));
        if (!settings.ConnExist(*options.dataSource)) throw CommandError("数据源 " + *options.dataSource + " 不存在.");
        project->SetConnName(*options.dataSource);
    }
    std::string problem;
    // Validate reports its problem through the callback; the last message passed is the one
    // thrown.
    if (!project->Validate([&](const std::string& message) { problem = message; })) throw CommandError(problem);
    // Checked after every field is set, because the full name is read from the finished project.
    if (group.FindByFullName(project->FullAppName())) throw ProjectError("工程已经存在.");
    // Copied before the move, after which project no longer holds the setup.
    const std::string fullName = project->FullAppName();
    group.Add(std::move(project));
    context.out << fullName << '\n';
}

}  // namespace

// A path typed on this machine without a drive or root is taken relative to the working directory,
// since a project's directory must not depend on where the workbench is started later.
std::string projectPathArgument(const std::string& path) {
    // A path counts as rooted when it starts with a separator or contains a colon anywhere. For
    // example, "C:\apps\x" and "\\srv\share" are kept as given, while "apps\x" becomes the working
    // directory joined with "apps\x".
    const bool rooted = !path.empty() && (winpath::isSeparator(path[0]) || path.find(':') != std::string::npos);
    // A blank path is returned unchanged, so the project's own validation still sees it as blank.
    if (rooted || winpath::isBlank(path)) return path;
    return (std::filesystem::current_path() / path).string();
}

void registerProjectCommands(CLI::App& app, CliContext& context) {
    CLI::App* projects = app.add_subcommand("projects", "List, show, add and remove projects of the group");
    projects->require_subcommand(1);

    projects->add_subcommand("list", "One line per project: full name, a tab, its data source")
        ->callback([&context] {
            // Set by the commands that only view the group, unlike add and remove.
            context.readOnly = true;
            TAppGenerateSetups& group = context.projects();
            for (int i = 0; i < group.Count(); ++i)
                context.out << group.Items(i).FullAppName() << '\t' << group.Items(i).ConnName() << '\n';
        });

    // Held by a shared_ptr so the string CLI11 fills stays alive for the callback, which runs
    // after this function has returned.
    auto showName = std::make_shared<std::string>();
    CLI::App* show = projects->add_subcommand("show", "Every setting of one project");
    show->add_option("NAME", *showName, "Full name, or the project name when it is unique")->required();
    show->callback([&context, showName] {
        context.readOnly = true;
        showProject(context.out, findProject(context.projects(), *showName));
    });

    auto add = std::make_shared<AddOptions>();
    CLI::App* addCommand = projects->add_subcommand("add", "Add a project to the group and save it");
    addCommand->add_option("--name", add->name, "Project (and program) name");
    addCommand->add_option("--path", add->path, "Directory of the generated application");
    addCommand->add_option("--datasource", add->dataSource, "Name of the data source");
    addCommand->add_option("--title", add->title, "Title of the application");
    addCommand->callback([&context, add] { addProject(context, *add); });

    auto removeName = std::make_shared<std::string>();
    CLI::App* remove = projects->add_subcommand("remove", "Remove a project from the group");
    remove->add_option("NAME", *removeName, "Full name, or the project name when it is unique")->required();
    // The name is resolved the same way as for show. The full name is copied before Remove, after
    // which the project reference may no longer be valid.
    remove->callback([&context, removeName] {
        TAppGenerateSetups& group = context.projects();
        TAppGenerateSetup& project = findProject(group, *removeName);
        const std::string fullName = project.FullAppName();
        group.Remove(project);
        context.out << fullName << '\n';
    });
}

}  // namespace wf::cli
