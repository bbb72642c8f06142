#pragma once
// Schema reader for Microsoft Access files. The connection lists the tables and saved queries;
// everything else (columns in their physical order, types and sizes, auto numbers, captions,
// descriptions, defaults, keys, unique indexes, relationships) comes from the file's own
// catalogue, read once per table into maps instead of being searched again for every column.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dbaccess/access_catalog.h"
#include "schema/db_object.h"

namespace wf {

class TMsAccessDBObject : public TDBObject {
public:
    explicit TMsAccessDBObject(const SchemaContext* context);
    ~TMsAccessDBObject() override;

    void FillTableAndView(bool reload) override;
    // The SQL Server list: of the type names this reader produces only "decimal" is numeric.
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

    // Replaces the file catalogue (tests use a fake one).
    void SetCatalogMaker(AccessCatalogMaker maker) { makeCatalog_ = std::move(maker); }

    const std::vector<std::string>& TableNames() const { return tableNames_; }
    const std::vector<std::string>& ViewNames() const { return viewNames_; }

private:
    // Opens the catalogue of the connection's file when it is not open; raises db::DbError.
    AccessCatalog& catalog();
    // Every relationship column pair of the file, in key order; read once a fill.
    const std::vector<AccessRelationColumn>& relations();
    void addTableOrView(const AccessObject& object, const std::string& dbName);

    AccessCatalogMaker makeCatalog_;
    std::unique_ptr<AccessCatalog> catalog_;
    std::unique_ptr<std::vector<AccessRelationColumn>> relations_;
    std::vector<std::string> tableNames_, viewNames_;
};

}  // namespace wf
