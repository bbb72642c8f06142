#pragma once
// Schema reader for PostgreSQL. One schema is read ("public" unless the user chooses another when
// the database has several), from pg_catalog with four statements whatever the number of tables
// (objects, columns, key and unique index columns, foreign key columns) plus one listing the
// schemas; names are passed as values, never spliced into the SQL.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "schema/db_object.h"

namespace wf {

// Caption of the schema choice.
inline constexpr std::string_view sChooseSchema = "请选择要读取结构的模式";
// A schema named beforehand that the database does not hold; takes the name.
inline constexpr std::string_view sNoSuchSchema = "数据库中没有模式 %s.";

class TPostgreSQLDBObject : public TDBObject {
public:
    using TDBObject::TDBObject;
    void FillTableAndView(bool reload) override;
    // Numeric by the type table: the type's class holds a number.
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

    // The schema the last fill read.
    const std::string& SchemaName() const { return schema_; }

private:
    struct Column {
        std::string name, dataType, defaultValue, comment;
        int order = 0, length = 0, scale = 0, size = 0;
        bool notNull = false, hasDefault = false, identity = false, generated = false;
    };
    struct TableFacts {
        std::vector<Column> columns;
        std::unordered_map<std::string, int> keyOrder;  // column -> place in the primary key
        std::unordered_set<std::string> uniqueColumns;  // members of a unique index (not the key)
        std::vector<TForeignKey> foreignKeys;
    };

    std::string chooseSchema();
    void readFacts(const std::string& onlyTable);
    void fillFields(TTableProperty& table, const TableFacts& facts);

    std::string schema_ = "public";
    std::unordered_map<std::string, TableFacts> facts_;
};

}  // namespace wf
