#pragma once
// The values of the project property dialog, apart from the project they edit. The dialog (and the
// command line's "projects set") fill a copy, check it whole, and only then write it into the
// project and save the group once, so a refused value never leaves half the changes behind.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/app_generate_setup.h"

namespace wf {

class TAppGenerateSetups;
class TDBSetting;

struct ProjectSettingsValues {
    std::string AppName, AppTitle;
    bool IsMutex = true, AutoLogon = false, PutintoStartupMenu = false;
    std::string MainFormName, MainFormUnit, MainFormTitle;
    bool IncludeLoginForm = true;
    std::string LoginFormName, LoginFormUnit, LoginFormTitle;
    std::string PersistPropertyUnitName, PersistUnitName;
    TSkinType SkinType = TSkinType::stNone;
    bool AutoUpgrade = false, OnFrameClasses = false, AutoRenameOldFile = true;
    std::string ConnName, AppPath;
    std::vector<std::string> AppDirs;
    std::string SourceFilePath, BinFilePath, DcuFilePath;
    std::vector<std::string> ExternalFileList;
    TExternalType ExternalType = TExternalType::etCopy;
    bool ExternalFileUseRelativePath = false;
    // Carried through unchanged; the dialog does not show them.
    bool GenerateIniFile = false, GenerateCleanFile = false, GenerateCfgFile = false, GenerateDofFile = false;

    // The project's values; titles and persistent unit names through their getters, so their
    // fallbacks show.
    static ProjectSettingsValues of(const TAppGenerateSetup& project);
};

// The field a refusal points at, so that the dialog can put the focus there.
enum class ProjectField {
    None, AppName, MainFormName, MainFormUnit, LoginFormName, LoginFormUnit, PersistPropertyUnitName,
    PersistUnitName, AppPath, ConnName, AppDirs, SourceFilePath, BinFilePath, DcuFilePath
};

struct ProjectSettingsProblem {
    ProjectField field = ProjectField::None;
    std::string message;
};

// The checks of the dialog's OK in their order, then the checks of the final values together:
// path and name against the other projects of the group, the data source (when the settings are
// given) and every folder name. nullopt when the values can be written.
std::optional<ProjectSettingsProblem> checkProjectSettings(const ProjectSettingsValues& values,
                                                           const TAppGenerateSetup& project,
                                                           const TDBSetting* dataSources = nullptr);

// Why a folder of the project (a relative path such as "source\bin") cannot be used: empty when it
// can. A folder must stay inside the project directory.
std::string projectFolderProblem(const std::string& folder);

// Writes checked values into the project, in the dialog's order.
void writeProjectSettings(const ProjectSettingsValues& values, TAppGenerateSetup& project);

// Checks, writes, and saves the group once when asked (a new project is saved by the group's Add
// instead). A refusal or a failed save leaves the project as it was; both come back as the problem.
std::optional<ProjectSettingsProblem> commitProjectSettings(const ProjectSettingsValues& values,
                                                            TAppGenerateSetup& project, bool saveGroup,
                                                            const TDBSetting* dataSources);

// Creates AppPath + each directory of AppDirs with its parents (the dialog does so after OK);
// returns the ones that failed, each with the reason.
std::vector<std::string> createProjectDirs(const TAppGenerateSetup& project);

}  // namespace wf
