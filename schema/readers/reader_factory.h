#pragma once
// Creates the schema reader of a database kind and lets it read the whole schema.
#include <memory>
#include <string>

#include "schema/database_type.h"
#include "schema/db_object.h"

namespace wf {

class TDBObjectFactory {
public:
    // Builds the reader of the kind, sets its progress callback and then its connection string,
    // so the reader connects and reads the whole schema before this returns. Raises SchemaError
    // "尚未支持此类型数据库。" for a kind it does not know. maker replaces the connection factory.
    static std::unique_ptr<TDBObject> CreateDBObject(TDatabaseType kind, const std::string& connStr,
                                                     TOnProcess onProcess, const SchemaContext* context,
                                                     ConnectionMaker maker = {});
};

}  // namespace wf
