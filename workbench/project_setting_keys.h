#pragma once
// The project settings by name, as "projects show" prints them and "projects set --KEY VALUE"
// takes them: every value of the project property dialog, read from text.
#include <string>
#include <vector>

#include "workbench/project_settings_form.h"

namespace wf {

struct ProjectSettingKey {
    const char* name;  // the property's name, e.g. "MainFormName"
    bool list;         // takes several values (AppDirs, ExternalFileList)
    const char* help;
};

const std::vector<ProjectSettingKey>& projectSettingKeys();

// Puts the text into the values; empty when done, else why the text is no value of that key.
std::string setProjectSetting(ProjectSettingsValues& values, const std::string& key,
                              const std::vector<std::string>& texts);

}  // namespace wf
