/*
 * Runs the data-source commands against a TDBSetting. Every refusal is shown through the Prompt
 * and ends in a false return. Commands that change the settings set changed_, and close() writes
 * the file only when that flag is set; saveAs writes elsewhere and leaves the flag alone.
 * Connections are opened only through the injected probe. rows() masks passwords, while connStrOf
 * returns the clear text.
 */
#include "workbench/data_source_manager.h"

#include "project/data_source_renames.h"

#include <exception>
#include <filesystem>

#include "base/text_case.h"
#include "base/windows_path.h"
#include "dbaccess/connection_string.h"
#include "dbaccess/db_access.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/prompt.h"

namespace wf {

std::string dataSourceExistsText(const std::string& name) { return "数据源 " + name + " 已经存在."; }

// Returns one full name per project whose ConnName matches without case, in group order.
std::vector<std::string> projectsUsingDataSource(const TAppGenerateSetups& projects, const std::string& connName) {
    std::vector<std::string> names;
    for (int i = 0; i < projects.Count(); ++i)
        if (sameText(projects.Items(i).ConnName(), connName)) names.push_back(projects.Items(i).FullAppName());
    return names;
}

// Item 0 is taken as the current project. When it is active and uses the source, the short refusal
// replaces the list. Otherwise every user is listed, one per line under the heading, and an empty
// string means the source may be removed.
std::string dataSourceRemovalProblem(const TAppGenerateSetups& projects, const std::string& connName) {
    if (projects.Count() > 0) {
        const TAppGenerateSetup& current = projects.Items(0);
        if (current.Active() && sameText(current.ConnName(), connName)) return "当前工程引用了该数据源,不能删除.";
    }
    const std::vector<std::string> users = projectsUsingDataSource(projects, connName);
    if (users.empty()) return {};
    std::string text = "以下工程引用了数据源 " + connName + ",不能删除:";
    for (const std::string& name : users) text += "\n" + name;
    return text;
}

DataSourceProbe realDataSourceProbe() {
    // Every std::exception becomes text, so callers see failure only as a non-empty string. A
    // message that masks down to empty becomes "?" so that it still counts as a failure.
    return {[](const std::string& connStr, TDatabaseType kind, std::string* name) -> std::string {
        try {
            auto connection = db::openConnection(connStr);
            if (name) {
                std::string proposed = connection->defaultDatabase();
                // With no default database, the kind's entry in DefaultDBPropertyArray names the
                // source. Its last piece from winpath::split, without extension, becomes the name:
                // for example "Sales.mdb" gives "Sales".
                if (proposed.empty()) {
                    // A file names the database: its name without folder and extension.
                    const std::string source =
                        connection->property(DefaultDBPropertyArray[static_cast<size_t>(kind)]);
                    const auto parts = winpath::split(source);
                    proposed = std::filesystem::path(parts.back()).stem().string();
                }
                *name = proposed;
            }
            // The connection is closed only on the success path.
            connection->close();
            return {};
        } catch (const std::exception& e) {
            const std::string reason = db::maskPasswords(e.what());
            return reason.empty() ? std::string("?") : reason;
        }
    }};
}

DataSourceManager::DataSourceManager(TDBSetting& settings, TAppGenerateSetups& projects, Prompt& prompt,
                                     DataSourceProbe probe)
    : settings_(settings), projects_(projects), prompt_(prompt), probe_(std::move(probe)) {}

// Setting the file name to its own value makes the settings read the file again.
void DataSourceManager::reload() { settings_.SetFileName(settings_.FileName()); }

std::vector<DataSourceRow> DataSourceManager::rows() const {
    std::vector<DataSourceRow> rows;
    for (const TDBConnRec& rec : settings_.Connections())
        rows.push_back({rec.ConnName, DBTypeToStr(rec.DBType), db::maskPasswords(rec.ConnStr)});
    return rows;
}

std::string DataSourceManager::connStrOf(const std::string& name) const { return settings_.GetConnStrByName(name); }

TDatabaseType DataSourceManager::kindOf(const std::string& name) const {
    return settings_.GetDBTypeByName(name, TDatabaseType::SQLite);
}

// Always shows the message and returns false, so each command can end with return fail(...).
bool DataSourceManager::fail(const std::string& message) {
    prompt_.inform(message);
    return false;
}

std::optional<std::string> DataSourceManager::proposeName(const std::string& connStr, TDatabaseType kind) {
    std::string name;
    const std::string error = probe_.open(connStr, kind, &name);
    if (!error.empty()) {
        prompt_.inform("无法连接数据源,请重新添加.\n" + error);
        return std::nullopt;
    }
    // A blank name becomes empty, which tells the caller to ask the user. nullopt is kept for a
    // failed connection.
    return winpath::isBlank(name) ? std::string() : name;
}

// The checks run in order: taken name, then name form, then the store's own refusal. changed_ is
// set only when all three pass.
bool DataSourceManager::add(const std::string& name, const std::string& connStr, TDatabaseType kind) {
    if (settings_.ConnExist(name)) return fail(dataSourceExistsText(name));
    if (!TDBSetting::ConnNameValid(name)) return fail(TDBSetting::ConnNameError(name));
    if (settings_.AddDBSetting(name, connStr, kind) < 0) return fail(settings_.LastError());
    changed_ = true;
    return true;
}

bool DataSourceManager::changeConnStr(const std::string& name, const std::string& connStr) {
    // An unchanged string returns false with no message and does not mark the settings changed.
    if (settings_.GetConnStrByName(name) == connStr) return false;
    if (!settings_.ChangeConnStr(name, connStr)) return fail(settings_.LastError());
    changed_ = true;
    return true;
}

bool DataSourceManager::changeKind(const std::string& name, TDatabaseType kind) {
    if (!settings_.ChangeDBType(name, kind)) return fail(settings_.LastError());
    changed_ = true;
    return true;
}

bool DataSourceManager::rename(const std::string& oldName, const std::string& newName) {
    // Renaming to the same name returns false silently. A match on the data source being renamed
    // does not count as the name being taken.
    if (oldName == newName) return false;
    if (!TDBSetting::ConnNameValid(newName)) return fail(TDBSetting::ConnNameError(newName));
    const int other = settings_.DBConnIndex(newName);
    if (other != -1 && other != settings_.DBConnIndex(oldName)) return fail(dataSourceExistsText(newName));
    if (const std::string problem = renameTargetProblem(settings_, oldName, newName); !problem.empty()) return fail(problem);
    if (!settings_.ChangeConnName(oldName, newName)) return fail(settings_.LastError());
    changed_ = true;
    return true;
}

bool DataSourceManager::remove(const std::string& name) {
    // The refusal check runs before the question, so the user never confirms a removal that would
    // be refused. Cancelling returns false with no message.
    if (const std::string problem = dataSourceRemovalProblem(projects_, name); !problem.empty()) return fail(problem);
    if (!prompt_.confirm("确实要删除名称为: " + name + " 的数据源吗?")) return false;
    if (settings_.RemoveDBSetting(name) < 0) return fail(settings_.LastError());
    changed_ = true;
    return true;
}

bool DataSourceManager::test(const std::string& name) {
    // A test connection never sets changed_.
    const std::string error = probe_.open(settings_.GetConnStrByName(name), settings_.GetDBTypeByName(name), nullptr);
    if (error.empty()) {
        prompt_.inform(kConnectOkText);
        return true;
    }
    return fail(std::string(kConnectFailedText) + "\n" + error);
}

bool DataSourceManager::saveAs(const std::string& file) {
    if (!settings_.SaveToFile(file)) return fail(settings_.LastError());
    return true;
}

// A successful save clears changed_, so a second close writes nothing. A failed save keeps the
// flag, so close can be tried again.
bool DataSourceManager::close() {
    if (!changed_) return true;
    if (!settings_.SaveDBConnArray()) return fail(settings_.LastError());
    changed_ = false;
    return true;
}

}  // namespace wf
