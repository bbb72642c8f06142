#pragma once
// The data directory: where the project group, the settings file, the data sources, the stores
// and the error log live (beside the executable on the original platform).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wf {

// Looks up an environment variable; an unset or empty variable gives nothing.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> processEnv(const char* name);

// The first of: the --data-dir option; $WRENFORGE_HOME; the executable's folder when it is
// writable; $XDG_CONFIG_HOME/wrenforge; ~/.config/wrenforge. The folder is created when missing
// and returned as an absolute path. Raises FileError when it cannot be created or no candidate is
// left (no option, no variables, no writable executable folder and no $HOME).
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& cliOption,
                                     const std::filesystem::path& executable, const EnvLookup& env = processEnv);

// The file names inside the data directory.
inline std::string projectGroupFile() { return "wrenforge.prjs"; }
inline std::string iniFile() { return "wrenforge.ini"; }
inline std::string dbConfigFile() { return "DBConfig.xml"; }
inline std::string propertyPersistFile() { return "PropertyPersist.xml"; }
inline std::string enumPersistFile() { return "EnumPersist.xml"; }
inline std::string dataTypeMapFile() { return "DataTypeMapClasses.xml"; }
inline std::string errorLogFile() { return "ErrInfo.txt"; }

}  // namespace wf
