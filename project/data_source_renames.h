#pragma once
// What follows a data-source rename: the projects that use the data source, and the annotations
// stored under its name in the property store. The owner of the data-source settings (the
// workbench, the command line) connects them once.
#include <filesystem>
#include <string>

#include "base/cipher_settings.h"

namespace wf {

class TAppGenerateSetups;
class TDBSetting;

// Registers rename listeners on the settings: projects of the group (when given) that named the old
// data source name the new one, and the records of the old name in the property store file move to
// the new name. The group must outlive the settings or be unregistered with UnRegNotice(projects).
void followDataSourceRenames(TDBSetting& settings, TAppGenerateSetups* projects,
                             const std::filesystem::path& propertyPersistFile);

// Why a data source cannot take newName: the property store beside the settings file still holds
// annotations under it (left by a removed data source), which the renamed one would otherwise
// take over silently. Empty when it can (renaming to another spelling of its own name included).
std::string renameTargetProblem(const TDBSetting& settings, const std::string& oldName, const std::string& newName);

// Finishes a rename that a killed run left half done (its journal beside the data-source file
// tells), so that the data sources, the project group and the property store agree again: the
// rename is carried through to the end in every file. Call it under the data directory's lock,
// before the stores are read. Returns a line for the user when it finished one, else empty.
std::string completeInterruptedRename(const std::filesystem::path& dbConfigFile,
                                      const std::filesystem::path& projectGroupFile,
                                      const std::filesystem::path& propertyPersistFile,
                                      const CipherSettings& cipher);

}  // namespace wf
