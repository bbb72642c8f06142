#pragma once
// The schema reader: one subclass per database kind fills the model from a connection.
// Connection and query errors never escape: they land in LastError and the call returns
// false or 0.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dbaccess/db_access.h"
#include "schema/schema_context.h"
#include "schema/table_property.h"

namespace wf {

class TDataTypeMap;
struct SchemaContext;

// Progress while a reader fills its tables: called as 1..count.
using TOnProcess = std::function<void(int iCurrent, int iCount)>;

// Creates the (unopened) connection for a connection string; replaceable for tests.
using ConnectionMaker =
    std::function<std::unique_ptr<db::Connection>(const std::string& connStr, const db::ConnectOptions&)>;

class TDBObject {
public:
    explicit TDBObject(const SchemaContext* context);
    virtual ~TDBObject();
    TDBObject(const TDBObject&) = delete;
    TDBObject& operator=(const TDBObject&) = delete;

    // Fills Tables: every table and view with its fields and merged annotations.
    virtual void FillTableAndView(bool reload) = 0;
    // True when the database type name is numeric (decides the quoting of default values).
    virtual bool DataTypeIsNumeric(std::string_view dataType) const = 0;
    // Fills one table's fields; the base version only frees them.
    virtual void AddFields(TTableProperty& table);

    // Setting a different connection string reconnects and, when that works, reads the schema.
    const std::string& ConnString() const { return connString_; }
    void SetConnString(const std::string& connString);
    // False for an empty connection string; otherwise (re)connects, keeping any error in LastError.
    bool TestConnect();
    // Connects when not connected, ignoring errors; whether connected.
    bool ConnStrReady();
    // Runs a query into ds; the record count, 0 when nothing ran or an error was caught.
    long long OpenSQL(std::string_view sql, db::ResultSet& ds);
    // Runs a statement; the rows affected, 0 when nothing ran or an error was caught.
    long long ExecSQL(std::string_view sql);
    // The connection's default database when connected, else empty.
    std::string DefaultDB();

    // Frees every table, then reads the schema again when the connection works.
    void SetReadPropertyAgain(bool reload);

    const std::string& LastError() const { return lastError_; }
    TTableProperties& Tables() { return tables_; }
    const TTableProperties& Tables() const { return tables_; }
    TFieldProperty* FindField(std::string_view tableOrViewName, std::string_view fieldName) const;
    const TDataTypeMap& DataTypeMap() const;
    const SchemaContext* Context() const { return context_; }

    const TOnProcess& OnProcess() const { return onProcess_; }
    void SetOnProcess(TOnProcess onProcess) { onProcess_ = std::move(onProcess); }
    void SetConnectionMaker(ConnectionMaker maker) { makeConnection_ = std::move(maker); }

protected:
    // Renames a table of the list and its key; false when the table is not in the list.
    bool ChangeTableName(std::string_view newName, TTableProperty* table);
    db::Connection* Connection() { return connection_.get(); }
    void SetLastError(std::string text) { lastError_ = std::move(text); }
    // Reports progress and runs AddFields and LoadPropertyPersist over every table in list order.
    void LoadAllTables();

private:
    friend class TTableProperty;
    const SchemaContext* context_;
    std::string connString_;
    std::string lastError_;
    TOnProcess onProcess_;
    ConnectionMaker makeConnection_;
    std::unique_ptr<db::Connection> connection_;
    TTableProperties tables_;
    mutable std::unique_ptr<TDataTypeMap> map_;
};

}  // namespace wf
