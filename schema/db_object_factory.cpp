/*
 * Builds the schema reader for a database kind. SQLite gets a real reader; the other listed kinds
 * get a placeholder whose fill empties the table list and records the not-supported message. The
 * factory then attaches the optional connection maker, the progress callback and the connection
 * string to whichever reader it made.
 */
#include "schema/db_object_factory.h"

#include "schema/data_type_tables.h"
#include "schema/schema_context.h"
#include "schema/sqlite_db_object.h"

namespace wf {

void TNotYetReadableDBObject::FillTableAndView(bool /*reload*/) {
    Tables().Clear();
    SetLastError(std::string(sDBNotSupported));
}

bool TNotYetReadableDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return IsNumericMetaField(BuiltinDataTypeToMetaField(kind_, dataType));
}

std::unique_ptr<TDBObject> TDBObjectFactory::CreateDBObject(TDatabaseType kind, const std::string& connStr,
                                                            TOnProcess onProcess, const SchemaContext* context,
                                                            ConnectionMaker maker) {
    std::unique_ptr<TDBObject> reader;
    switch (kind) {
        case TDatabaseType::MsAccess:
        case TDatabaseType::MsSqlServer:
        case TDatabaseType::Oracle:
        case TDatabaseType::MySql:
            reader = std::make_unique<TNotYetReadableDBObject>(context, kind);
            break;
        case TDatabaseType::SQLite:
            reader = std::make_unique<TSQLiteDBObject>(context);
            break;
    }
    // A kind outside the switch leaves the pointer null, so it ends in this error instead of
    // returning a null reader.
    if (!reader) throw SchemaError(std::string(sDBNotSupported));
    if (maker) reader->SetConnectionMaker(std::move(maker));
    reader->SetOnProcess(std::move(onProcess));
    reader->SetConnString(connStr);
    return reader;
}

}  // namespace wf
