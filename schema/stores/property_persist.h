#pragma once
// The property store: the user's annotations of tables, views and fields, and the master-detail
// relations, kept in "PropertyPersist.xml" and grouped by data-source name.
//
// Every instance opened on the same file in this process shares one document (and its name
// index), so the global store, dialogs and generators always see each other's changes. Each change
// writes the whole file atomically, or once at the end of a batch.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/xml_document.h"
#include "schema/stores/shared_xml_file.h"

namespace wf {

class TFieldProperty;
class TTableProperty;
class TViewProperty;
class PropertyDocument;

inline constexpr std::string_view kPropertyPersistFileName = "PropertyPersist.xml";

// A detail table of this table: the detail's linking field and this table's linking field.
struct TChildRelation {
    std::string ChildTableName, ChildFieldName, ParentFieldName;
    bool operator==(const TChildRelation&) const = default;
};
// The master table of this table: the master's linking field and this table's linking field.
struct TParentRelation {
    std::string ParentTableName, ParentFieldName, ChildFieldName;
    bool operator==(const TParentRelation&) const = default;
};
using TChildRelations = std::vector<TChildRelation>;
using TParentRelations = std::vector<TParentRelation>;

class TPropertyPersist {
public:
    // dbName selects the record group; file is normally "PropertyPersist.xml" in the data directory.
    TPropertyPersist(std::string dbName, const std::filesystem::path& file);
    ~TPropertyPersist();
    TPropertyPersist(const TPropertyPersist&) = delete;
    TPropertyPersist& operator=(const TPropertyPersist&) = delete;

    const std::string& DBName() const { return dbName_; }
    void SetDBName(std::string dbName) { dbName_ = std::move(dbName); }
    const std::filesystem::path& FileName() const;
    // How reading the file went when this process first opened it; a corrupt file was moved aside
    // (backup, message) and the store started empty.
    const xml::Document::LoadResult& LoadResult() const;

    bool LoadFieldClassRec(TFieldProperty& field, std::string_view tableName, std::string_view fieldName);
    bool SaveFieldClassRec(const TFieldProperty& field);
    void DeleteFieldClassRec(std::string_view tableName, std::string_view fieldName);
    bool LoadTableClassRec(TTableProperty& table, std::string_view tableName);
    bool SaveTableClassRec(const TTableProperty& table);
    bool SaveViewClassRec(const TViewProperty& view);
    void DeleteTableClassRec(std::string_view tableName);

    // Moves the records of data source oldName to newName (and follows with DBName when it named
    // oldName). False when oldName has no records or newName already has records of its own.
    bool ChangeDBName(std::string_view oldName, std::string_view newName);
    // True when the store holds any record under the data-source name (any case).
    bool HoldsDBName(std::string_view dbName) const;

    bool LoadChildRelations(TChildRelations& relations, std::string_view tableName);
    bool SaveChildRelations(std::string_view tableName, const TChildRelations& relations);
    void DeleteChildRelations(std::string_view tableName, std::string_view childTableName);
    bool LoadParentRelations(TParentRelations& relations, std::string_view tableName);
    bool SaveParentRelations(std::string_view tableName, const TParentRelations& relations);
    bool SaveParentRelation(std::string_view tableName, const TParentRelation& relation);
    void DeleteParentRelations(std::string_view tableName, std::string_view parentTableName);

    // Changes made while the returned scope lives write the file once, when it ends. Every change
    // runs in one, so it is made under the data directory's lock on the file as it is on disk.
    XmlBatch Batch();
    // Times this process wrote the file (shared by every instance of the file).
    std::uint64_t WriteCount() const;

private:
    std::string dbName_;
    std::shared_ptr<PropertyDocument> doc_;
};

}  // namespace wf
