/*
 * Builds the schema reader for a database kind and returns it to the caller as sole owner. Before
 * returning, it gives the reader the caller's optional connection factory, progress callback and
 * connection string.
 */
#include "schema/readers/reader_factory.h"

#include "schema/readers/access_reader.h"
#include "schema/readers/mssql_reader.h"
#include "schema/readers/mysql_reader.h"
#include "schema/readers/oracle_reader.h"
#include "schema/readers/postgres_reader.h"
#include "schema/schema_context.h"
#include "schema/readers/sqlite_reader.h"

namespace wf {

std::unique_ptr<TDBObject> TDBObjectFactory::CreateDBObject(TDatabaseType kind, const std::string& connStr,
                                                            TOnProcess onProcess, const SchemaContext* context,
                                                            ConnectionMaker maker) {
    std::unique_ptr<TDBObject> reader;
    // Each of the six known kinds gets its own reader class, built over the same context. There is
    // no default branch, so a value outside these kinds leaves reader empty.
    switch (kind) {
        case TDatabaseType::MsAccess:
            reader = std::make_unique<TMsAccessDBObject>(context);
            break;
        case TDatabaseType::MsSqlServer:
            reader = std::make_unique<TMsSqlDBObject>(context);
            break;
        case TDatabaseType::Oracle:
            reader = std::make_unique<TOracleDBObject>(context);
            break;
        case TDatabaseType::MySql:
            reader = std::make_unique<TMySqlDBObject>(context);
            break;
        case TDatabaseType::SQLite:
            reader = std::make_unique<TSQLiteDBObject>(context);
            break;
        case TDatabaseType::PostgreSQL:
            reader = std::make_unique<TPostgreSQLDBObject>(context);
            break;
    }
    // An empty reader here means the kind matched no case; the raised error carries the text shown
    // to the user.
    if (!reader) throw SchemaError(std::string(sDBNotSupported));
    // An empty maker keeps the reader's own connection factory. The connection string is set last,
    // once the maker and callback are in place.
    if (maker) reader->SetConnectionMaker(std::move(maker));
    reader->SetOnProcess(std::move(onProcess));
    reader->SetConnString(connStr);
    return reader;
}

}  // namespace wf
