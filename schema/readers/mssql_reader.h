#pragma once
// Schema reader for SQL Server: user tables and views from the system tables, one catalogue
// statement per table for its columns. Server 2000 keeps comments in dbo.sysproperties; later
// servers keep them in sys.extended_properties, so the reader asks once per connection which one
// exists and sends the matching form of each statement (both return the same columns).
#include <string>
#include <vector>

#include "schema/db_object.h"

namespace wf {

class TMsSqlDBObject : public TDBObject {
public:
    using TDBObject::TDBObject;

    void FillTableAndView(bool reload) override;
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

    // Where column and table comments live on the connected server.
    enum class CommentStore { Unknown, SysProperties, ExtendedProperties };
    CommentStore Comments() const { return comments_; }

    // Statement texts of the current comment store; "%s" places are filled by the caller.
    std::string Sql_AllDatabases() const;
    std::string Sql_AllTables() const;       // argument: a condition ("1=1" lists all)
    std::string Sql_AllViews() const;        // argument: a condition
    std::string Sql_AllStoredProcs() const;  // argument: a condition
    std::string Sql_AllTriggers() const;     // argument: a condition
    std::string Sql_TablePropertys() const;  // argument: table name
    std::string Sql_TableProperty() const;   // arguments: table name, column name
    std::string Sql_TableFields() const;     // argument: table name
    std::string Sql_ViewPropertys() const;   // argument: view name
    std::string Sql_ViewProperty() const;    // arguments: view name, column name

    const std::vector<std::string>& TableNames() const { return tableNames_; }
    const std::vector<std::string>& ViewNames() const { return viewNames_; }

private:
    // Asks the server once per connection string which comment store it has; raises DbError.
    void probeCommentStore();
    // Lists the tables or views and adds or updates their records; raises DbError.
    void readNames(bool views);
    bool isCachedTable(const std::string& name) const;

    CommentStore comments_ = CommentStore::Unknown;
    std::string probedFor_;
    std::vector<std::string> tableNames_, viewNames_;
};

}  // namespace wf
