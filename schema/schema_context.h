#pragma once
// What the schema model takes from the world around it. The workbench fills one from the current
// project and the global stores; tests build as many independent ones as they like.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "schema/database_type.h"
#include "schema/object_chooser.h"

namespace wf {

class TPropertyPersist;

// Reserved value of a field's ReferenceValFieldName: the control stores the option's index.
inline constexpr std::string_view FieldProp_SaveIndex = "保存选项索引";
// The text the catalogue queries return for a true flag.
inline constexpr std::string_view TrueStrFlag = "√";
// Raised when a reader is asked for a database kind it does not know.
inline constexpr std::string_view sDBNotSupported = "尚未支持此类型数据库。";

// A failed precondition of the schema model, carrying the text shown to the user.
class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SchemaContext {
    // Directory of "PropertyPersist.xml", "EnumPersist.xml" and "DataTypeMapClasses.xml".
    std::filesystem::path dataDir;
    // Connection name of the current project; empty optional when no project is current.
    std::optional<std::string> currentConnName;
    // Database kind of the current project's data source (MsSqlServer when it is not found).
    TDatabaseType dbType = TDatabaseType::MsSqlServer;
    // Store that tables and fields load their annotations from and save them to; may be null.
    TPropertyPersist* propertyStore = nullptr;
    // The program's settings file (".ini"), where readers keep their switches; empty: none kept.
    std::filesystem::path iniFile;
    // Asks which tables or views to read where a catalogue may be large; empty: read them all.
    ObjectChooser chooseObjects;
    // The schema to read where a database holds several (PostgreSQL), given beforehand; empty:
    // ask through chooseObjects, else the connection's current schema.
    std::string schemaName;

    std::filesystem::path dataTypeMapFile() const { return dataDir / "DataTypeMapClasses.xml"; }
    std::filesystem::path propertyPersistFile() const { return dataDir / "PropertyPersist.xml"; }
    std::filesystem::path enumPersistFile() const { return dataDir / "EnumPersist.xml"; }
};

}  // namespace wf
