#pragma once
// Schema reader for MySQL and MariaDB. The connected database's catalogue is read from
// information_schema with four statements whatever the number of tables (objects, columns, key
// and unique index columns, foreign key columns); a table name is passed as a value, never spliced
// into the SQL.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "schema/db_object.h"

namespace wf {

class TMySqlDBObject : public TDBObject {
public:
    using TDBObject::TDBObject;
    void FillTableAndView(bool reload) override;
    // MySQL's numeric type names (integers, fixed and floating point, bit and year).
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

private:
    struct Column {
        std::string name, dataType, defaultValue, extra, comment;
        int order = 0, charLength = 0, octetLength = 0, precision = 0, scale = 0;
        bool nullable = false, hasDefault = false;
    };
    struct TableFacts {
        std::vector<Column> columns;
        std::unordered_map<std::string, int> keyOrder;     // lower-cased column -> place in the key
        std::unordered_set<std::string> uniqueColumns;     // members of a unique index (not the key)
        std::vector<TForeignKey> foreignKeys;
    };

    // Reads the column, key and foreign key facts of every table (empty name) or of one table.
    void readFacts(const std::string& onlyTable);
    void fillFields(TTableProperty& table, const TableFacts& facts);

    std::unordered_map<std::string, TableFacts> facts_;  // by the table's name in the database
};

}  // namespace wf
