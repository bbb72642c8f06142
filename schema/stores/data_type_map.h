#pragma once
// The data type map of one database kind: the built-in table of the kind, overridden by the user's
// entries in "DataTypeMapClasses.xml". Maps of one file share one cached override table per kind,
// which follows every change made in this process at once and reloads when the file changes on disk.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schema/database_type.h"

namespace wf {

class DataTypeMapFile;

inline constexpr std::string_view kDataTypeMapFileName = "DataTypeMapClasses.xml";

class TDataTypeMap {
public:
    // file: the override file, normally "DataTypeMapClasses.xml" in the data directory; an empty
    // path gives the built-in table alone.
    TDataTypeMap(TDatabaseType kind, const std::filesystem::path& file);
    ~TDataTypeMap();

    TDatabaseType DBType() const { return kind_; }
    const std::filesystem::path& FileName() const;
    // Empty when the override file loaded (or is missing); else the message for the user: the
    // damaged file was kept aside and the built-in table is used.
    std::string LoadMessage() const;

    // The user's override when there is one (returned as written, not validated), else the
    // built-in class of the kind.
    std::string DataTypeToMetaField(std::string_view dataType) const;
    // The same for a column of that type with its precision and scale (exact decimals, see
    // BuiltinDataTypeToMetaField); an override of the type still wins.
    std::string DataTypeToMetaField(std::string_view dataType, int precision, int scale) const;
    // The built-in class, ignoring overrides.
    std::string DefaultMetaField(std::string_view dataType) const;
    // Removes the override of a data type (a no-op when there is none). Always true.
    bool DeleteDataType(std::string_view dataType);
    // Sets the override of a data type, replacing its value in place or appending it. Always true.
    bool SetDataType(std::string_view dataType, std::string_view metaClass);
    // The overrides of this kind in file order: (data type, meta class).
    std::vector<std::pair<std::string, std::string>> Overrides() const;
    // The rows the map dialog saves: drops each override and keeps it only when it differs from
    // the built-in class, writing the file once.
    void SaveRows(const std::vector<std::pair<std::string, std::string>>& rows);

private:
    TDatabaseType kind_;
    std::shared_ptr<DataTypeMapFile> file_;
};

}  // namespace wf
