#pragma once
// The demo data source: a SQLite database built from the bundled sample script, registered in the
// data directory's "DBConfig.xml" under the name the demo projects use.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

class TDBSetting;

// The bundled script (samples/demo.sql).
const char* demoDatabaseScript();

// Builds dataDir/"demo.db" when it does not exist yet and adds the data source "DemoDB"
// ("Provider=SQLite;Data Source=<path>") when the settings lack it; an existing database or data
// source is left as it is. Returns what was done, one line each. Raises std::runtime_error with
// the reason when the database cannot be built or the data source cannot be saved.
std::vector<std::string> addDemoDataSource(TDBSetting& settings, const std::filesystem::path& dataDir);

}  // namespace wf
