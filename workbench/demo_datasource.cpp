/*
 * Creates the demo SQLite database from the bundled script and registers it as a data source, each
 * step only when it is missing. A second run therefore does no work and returns an empty list.
 */
#include "workbench/demo_datasource.h"

#include <stdexcept>

#include "base/file_io.h"
#include "dbaccess/db_access.h"
#include "project/db_setting.h"
#include "workbench/demo_projects.h"

namespace wf {

// The script is a string literal included at compile time, and the semicolon that follows ends the
// return.
const char* demoDatabaseScript() {
    return
#include "demo_sql.inc"
        ;
}

namespace {

// Builds the database under a temporary name and renames it, so a failed build leaves nothing.
void buildDemoDatabase(const std::filesystem::path& file) {
    // For a file demo.db the build runs in demo.db.building. A leftover from an earlier run is
    // removed first, and an error there is ignored.
    auto temporary = file;
    temporary += ".building";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    writeFileAtomic(temporary, "");  // an empty file is an empty SQLite database
    try {
        auto conn = db::openConnection("Provider=SQLite;Data Source=" + temporary.string());
        conn->setCommandTimeout(0);
        // The whole script runs in one transaction. On a DbError the temporary file is deleted and
        // the reason is raised as std::runtime_error.
        conn->beginTransaction();
        conn->execute(demoDatabaseScript());
        conn->commit();
        conn->close();
    } catch (const db::DbError& e) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("The demo database could not be built: " + std::string(e.what()));
    }
    // demo.db only ever appears complete, because the rename happens after the commit.
    std::filesystem::rename(temporary, file);
}

}  // namespace

std::vector<std::string> addDemoDataSource(TDBSetting& settings, const std::filesystem::path& dataDir) {
    std::vector<std::string> done;
    // The path is absolute, so the stored connection string does not depend on the working
    // directory.
    const auto file = std::filesystem::absolute(dataDir / "demo.db");
    if (!std::filesystem::exists(file)) {
        buildDemoDatabase(file);
        done.push_back("built the demo database " + file.string());
    }
    const std::string name = demoDataSourceName();
    // An existing source with this name is kept even if it points at a different file.
    if (!settings.ConnExist(name)) {
        if (settings.AddDBSetting(name, "Provider=SQLite;Data Source=" + file.string(), TDatabaseType::SQLite) < 0) {
            throw std::runtime_error("The data source " + name + " could not be saved: " + settings.LastError());
        }
        done.push_back("added data source " + name);
    }
    return done;
}

}  // namespace wf
