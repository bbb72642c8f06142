#pragma once
// The data-source manager without its window: the rows it lists and what its commands do to the
// data-source settings. Every command checks first and asks afterwards, so the user is never asked
// to confirm something that will be refused.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schema/database_type.h"

namespace wf {

class Prompt;
class TAppGenerateSetups;
class TDBSetting;

inline constexpr const char* kInvalidConnNameText = "数据源名称必须以字母或下划线开头.";
inline constexpr const char* kConnectOkText = "数据源连接成功.";
inline constexpr const char* kConnectFailedText = "数据源连接失败.";

// "数据源 NAME 已经存在."
std::string dataSourceExistsText(const std::string& name);

// The full names of the projects whose ConnName is the data source (without case).
std::vector<std::string> projectsUsingDataSource(const TAppGenerateSetups& projects, const std::string& connName);

// Why the data source may not be removed: the open project uses it, or other projects name it
// (listed, so the user can change them first). Empty when it may go.
std::string dataSourceRemovalProblem(const TAppGenerateSetups& projects, const std::string& connName);

struct DataSourceRow {
    std::string name, kind, connStr;  // connStr with its passwords masked
};

// Opens a connection and returns its driver's text on failure, empty on success; with the
// proposed name of a new data source in *name (the default database, else the file or database
// the connection names). The default opens a real connection.
struct DataSourceProbe {
    std::function<std::string(const std::string& connStr, TDatabaseType kind, std::string* name)> open;
};
DataSourceProbe realDataSourceProbe();

class DataSourceManager {
public:
    DataSourceManager(TDBSetting& settings, TAppGenerateSetups& projects, Prompt& prompt,
                      DataSourceProbe probe = realDataSourceProbe());

    // Reads the file again (the manager shows what is stored, not what an earlier run kept).
    void reload();
    std::vector<DataSourceRow> rows() const;
    bool changed() const { return changed_; }
    // The stored connection string (clear text, for the editor) and kind of a data source.
    std::string connStrOf(const std::string& name) const;
    TDatabaseType kindOf(const std::string& name) const;

    // The name a new data source would get, after a test connection; nullopt when the connection
    // fails ("无法连接数据源,请重新添加." is shown). An empty name means: ask the user.
    std::optional<std::string> proposeName(const std::string& connStr, TDatabaseType kind);
    // Adds under that name; false (the reason shown) when the name is taken or invalid.
    bool add(const std::string& name, const std::string& connStr, TDatabaseType kind);
    bool changeConnStr(const std::string& name, const std::string& connStr);
    bool changeKind(const std::string& name, TDatabaseType kind);
    // Renames; the projects and annotations follow through the settings' rename listeners.
    bool rename(const std::string& oldName, const std::string& newName);
    // Asks, then removes; false when refused or cancelled.
    bool remove(const std::string& name);
    // Shows "数据源连接成功." or "数据源连接失败." with the driver's reason.
    bool test(const std::string& name);
    bool saveAs(const std::string& file);
    // Writes the file once more when anything changed; false (the reason shown) when that fails,
    // and the window should then stay open.
    bool close();

private:
    bool fail(const std::string& message);

    TDBSetting& settings_;
    TAppGenerateSetups& projects_;
    Prompt& prompt_;
    DataSourceProbe probe_;
    bool changed_ = false;
};

}  // namespace wf
