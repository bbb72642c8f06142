/*
 * Keeps the project group and the property store in step with data-source renames.
 * followDataSourceRenames hangs listeners on the settings, so a successful ChangeConnName carries
 * the new name into both files. renameTargetProblem refuses a new name the store still holds
 * records under. completeInterruptedRename reads the journal that ChangeConnName leaves until its
 * listeners have finished, and carries a half-done rename to the end. RegNotice ignores a key it
 * already holds, so calling followDataSourceRenames twice on the same settings adds no second
 * listener.
 */
#include "project/data_source_renames.h"

#include <vector>

#include "base/file_io.h"
#include "base/text_case.h"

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
        // The group pointer is the key, which is what UnRegNotice(projects) later removes.
        settings.RegNotice(projects, TDBSetting::RenameCallback(
                                         [projects](const std::string& oldName, const std::string& newName) {
                                             projects->RenameConnName(oldName, newName);
                                         }));
    }
    // The address of this file-local constant is a key distinct from any group pointer, so both
    // listeners can be registered side by side.
    settings.RegNotice(&propertyStoreKey,
                       TDBSetting::RenameCallback([propertyPersistFile](const std::string& oldName,
                                                                        const std::string& newName) {
                           // The records of the renamed data source move, whichever group is current.
                           TPropertyPersist store(oldName, propertyPersistFile);
                           store.ChangeDBName(oldName, newName);
                       }));
}

std::string renameTargetProblem(const TDBSetting& settings, const std::string& oldName, const std::string& newName) {
    // A rename that only changes case keeps the data source's own records, so it is never refused.
    if (sameText(oldName, newName)) return {};
    const std::filesystem::path file = settings.FileName().parent_path() / kPropertyPersistFileName;
    std::error_code ec;
    // Without a store file there are no records to collide with.
    if (!std::filesystem::exists(file, ec)) return {};
    const TPropertyPersist store(newName, file);
    if (!store.HoldsDBName(newName)) return {};
    return "名称 " + newName + " 下仍保存着已删除数据源的标注, 不能用作新名称.";
}

}  // namespace wf

namespace wf {

std::string completeInterruptedRename(const std::filesystem::path& dbConfigFile,
                                      const std::filesystem::path& projectGroupFile,
                                      const std::filesystem::path& propertyPersistFile,
                                      const CipherSettings& cipher) {
    const auto journal = TDBSetting::RenameJournalFile(dbConfigFile);
    std::error_code ec;
    if (!std::filesystem::exists(journal, ec)) return {};
    std::vector<std::string> names;
    try {
        // A journal that cannot be read leaves names empty and is discarded as invalid below.
        names = readTextLines(journal);
    } catch (const std::exception&) {
    }
    // A journal is written whole (atomically); anything else was not written by us.
    if (names.size() != 2 || names[0].empty() || names[1].empty()) {
        std::filesystem::remove(journal, ec);
        return {};
    }
    const std::string& oldName = names[0];
    const std::string& newName = names[1];

    // Each step looks at what its file holds, so running them again after another kill is safe.
    TAppGenerateSetups projects(projectGroupFile);
    TDBSetting settings(dbConfigFile, cipher);
    const int index = settings.DBConnIndex(oldName);
    // If the settings still hold the old name exactly, the run was killed before the settings were
    // saved. ChangeConnName then redoes the whole rename with the listeners connected, writes its
    // own journal and removes it when done. Otherwise only the followers are brought up to date.
    if (index != -1 && settings.GetConnName(index) == oldName) {
        followDataSourceRenames(settings, &projects, propertyPersistFile);
        if (!settings.ChangeConnName(oldName, newName))
            throw FileError("The interrupted renaming of data source " + oldName + " to " + newName +
                            " cannot be completed: " + settings.LastError());
    } else {
        // These steps change only what still carries the old name, so running them when they were
        // already done changes nothing.
        projects.RenameConnName(oldName, newName);
        TPropertyPersist store(oldName, propertyPersistFile);
        store.ChangeDBName(oldName, newName);
        std::filesystem::remove(journal, ec);
    }
    return "The renaming of data source " + oldName + " to " + newName +
           " had been interrupted; it was completed.";
}

}  // namespace wf
