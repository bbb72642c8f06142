#include "project/data_source_renames.h"

#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"

namespace wf {
namespace {
// Identifies the property-store listener among the settings' listeners.
const int propertyStoreKey = 0;
}  // namespace

void followDataSourceRenames(TDBSetting& settings, TAppGenerateSetups* projects,
                             const std::filesystem::path& propertyPersistFile) {
    if (projects) {
        settings.RegNotice(projects, TDBSetting::RenameCallback(
                                         [projects](const std::string& oldName, const std::string& newName) {
                                             projects->RenameConnName(oldName, newName);
                                         }));
    }
    settings.RegNotice(&propertyStoreKey,
                       TDBSetting::RenameCallback([propertyPersistFile](const std::string& oldName,
                                                                        const std::string& newName) {
                           // The records of the renamed data source move, whichever group is current.
                           TPropertyPersist store(oldName, propertyPersistFile);
                           store.ChangeDBName(oldName, newName);
                       }));
}

}  // namespace wf
