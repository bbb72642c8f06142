#pragma once
// Schema reader for SQLite files. The whole catalogue is read with four statements whatever the
// number of tables (objects, columns, unique index columns, foreign key columns), using SQLite's
// table-valued pragma functions; names are passed as values, never spliced into SQL.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "schema/db_object.h"

namespace wf {

class TSQLiteDBObject : public TDBObject {
public:
    using TDBObject::TDBObject;
    void FillTableAndView(bool reload) override;
    // Numeric by SQLite's affinity: the declared type maps to a number class.
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

private:
    struct Column {
        int cid = 0;
        std::string name, declaredType, defaultValue;
        bool notNull = false, hasDefault = false;
        int pk = 0, hidden = 0;
    };
    struct TableFacts {
        std::vector<Column> columns;
        std::unordered_set<std::string> uniqueColumns;  // members of a unique index (not the key)
        std::unordered_set<std::string> foreignKeyColumns;
        std::vector<TForeignKey> foreignKeys;
        bool withoutRowid = false;
        bool keyIndexed = false;  // the key has an index of its own: it is no row id alias
    };

    // Reads the column, index and key facts of every table (empty name) or of one table.
    bool readFacts(const std::string& onlyTable);
    void fillFields(TTableProperty& table, const TableFacts& facts);

    std::unordered_map<std::string, TableFacts> facts_;  // by the table's name in the database
};

}  // namespace wf
