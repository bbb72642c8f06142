#pragma once
// What follows a data-source rename: the projects that use the data source, and the annotations
// stored under its name in the property store. The owner of the data-source settings (the
// workbench, the command line) connects them once.
#include <filesystem>

namespace wf {

class TAppGenerateSetups;
class TDBSetting;

// Registers rename listeners on the settings: projects of the group (when given) that named the old
// data source name the new one, and the records of the old name in the property store file move to
// the new name. The group must outlive the settings or be unregistered with UnRegNotice(projects).
void followDataSourceRenames(TDBSetting& settings, TAppGenerateSetups* projects,
                             const std::filesystem::path& propertyPersistFile);

}  // namespace wf
