#pragma once
// What the Access reader needs to know of a database file, behind a small interface: the file
// format adapter (access_catalog_mdb.h) answers it, tests answer it with a fake.
//
// Every call raises db::DbError with a clear text when the file cannot answer.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dbaccess/db_access.h"

namespace wf {

// A user table, or a saved query (which the model holds as a view).
struct AccessObject {
    std::string name;
    bool isView = false;
    std::string created, modified;  // "YYYY-MM-DD hh:mm:ss", empty when unknown
    std::string description;
};

struct AccessColumn {
    std::string name;
    int adoType = 0;          // ADO type code of the column (3 long integer, 202 text, ...)
    int definedSize = 0;      // characters of a text column, bytes of a fixed-size one, 0 for long data
    int size = 0;             // the field's size as the database engine reports it
    int precision = 0, scale = 0;
    bool autoNumber = false;  // numbered by the database
    bool guid = false;        // replication ID (GUID)
    bool required = false;    // a value must be entered
    std::optional<std::string> defaultValue;  // as the user typed it in the table design
};

// The user's texts of a column; missing properties stay empty.
struct AccessFieldTexts {
    std::string caption, description;
};

struct AccessIndex {
    std::string name;
    std::vector<std::string> columns;  // in key order
    bool unique = false;
    bool primary = false;
};

// One column pair of a relationship: the referencing (foreign) side and the referenced side.
struct AccessRelationColumn {
    std::string relation;
    std::string table, column;                      // referencing
    std::string referencedTable, referencedColumn;  // referenced
    int ordinal = 0;                                // position within the relationship
};

class AccessCatalog {
public:
    virtual ~AccessCatalog() = default;
    // Tables and saved queries of the user, in catalogue order; no system objects.
    virtual std::vector<AccessObject> objects() = 0;
    // The columns of a table in their physical order; empty for an object without column
    // definitions (a saved query).
    virtual std::vector<AccessColumn> columns(const std::string& table) = 0;
    // Caption and description per column, keyed by column name as spelled in columns().
    virtual std::vector<std::pair<std::string, AccessFieldTexts>> fieldTexts(const std::string& table) = 0;
    virtual std::vector<AccessIndex> indexes(const std::string& table) = 0;
    // Every relationship column pair of the database.
    virtual std::vector<AccessRelationColumn> relations() = 0;
};

// Opens the catalogue of a database file; raises db::DbError.
using AccessCatalogMaker = std::function<std::unique_ptr<AccessCatalog>(const std::filesystem::path& file)>;

}  // namespace wf
