#pragma once
// The sample projects of the demo data directory: a few applications on the demo data source.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

class TAppGenerateSetups;

// Name of the data source every demo project is built on.
inline const char* demoDataSourceName() { return "DemoDB"; }

// Adds the demo projects the group does not hold yet (matched by full name), each with its
// application directory under dataDir/"projects"; projects already there, demo or not, are left
// as they are. Returns the full names of the projects added.
std::vector<std::string> addDemoProjects(TAppGenerateSetups& group, const std::filesystem::path& dataDir);

}  // namespace wf
