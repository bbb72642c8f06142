/*
 * A base schema reader that owns one connection, built by a replaceable maker and opened on
 * demand. Each database error becomes LastError plus a false, zero or empty result. SetConnString
 * and SetReadPropertyAgain lead to the subclass's FillTableAndView. LoadAllTables serves that call
 * by filling each table's fields and stored annotations, then linking field references. The data
 * type map is created on first use from the schema context.
 */
#include "schema/db_object.h"

#include "schema/stores/data_type_map.h"
#include "schema/stores/shared_xml_file.h"
#include "schema/schema_context.h"
#include "base/text_case.h"

namespace wf {

namespace {
// Opening a connection or running a catalogue statement may take this long.
constexpr db::ConnectOptions kReaderTimeouts{5, 5};
}

TDBObject::TDBObject(const SchemaContext* context)
    : context_(context),
      makeConnection_([](const std::string& connStr, const db::ConnectOptions& options) {
          return db::createConnection(connStr, options);
      }),
      tables_(context) {}

TDBObject::~TDBObject() {
    tables_.Clear();
    if (connection_ && connection_->isOpen()) {
        try {
            connection_->close();
        } catch (const db::DbError&) {
            // Closing a broken connection has nothing left to report.
        }
    }
}

void TDBObject::AddFields(TTableProperty& table) { table.ClearFieldProperties(); }

void TDBObject::SetConnString(const std::string& connString) {
    // The early return applies only when a connection already exists, so the first call always
    // builds one, even for an unchanged string.
    if (connection_ && connString == connString_) return;
    connString_ = connString;
    if (connection_ && connection_->isOpen()) {
        try {
            connection_->close();
        } catch (const db::DbError& e) {
            lastError_ = e.what();
        }
    }
    // The old connection is replaced even when closing it failed; that close error stays in
    // LastError.
    connection_ = makeConnection_(connString_, kReaderTimeouts);
    if (TestConnect()) FillTableAndView(false);
}

bool TDBObject::TestConnect() {
    // A blank or whitespace-only string fails without touching the connection. Otherwise an open
    // connection is closed and reopened, so every call tests a fresh open.
    if (trimmed(connString_).empty() || !connection_) return false;
    try {
        if (connection_->isOpen()) connection_->close();
        connection_->open();
        return true;
    } catch (const db::DbError& e) {
        lastError_ = e.what();
        return false;
    }
}

bool TDBObject::ConnStrReady() {
    if (!connection_) return false;
    if (!connection_->isOpen()) {
        try {
            connection_->open();
        } catch (const db::DbError&) {
            // Callers only ask whether a connection is there.
        }
    }
    // The result comes from isOpen after the attempt, so a failed open returns false and leaves
    // LastError unchanged.
    return connection_->isOpen();
}

long long TDBObject::OpenSQL(std::string_view sql, db::ResultSet& ds) {
    if (trimmed(sql).empty() || !ConnStrReady()) return 0;
    try {
        ds = connection_->query(sql);
    } catch (const db::DbError& e) {
        lastError_ = e.what();
        // ds is reset so that no rows from an earlier query remain, and the count is then read
        // from that empty result.
        ds = db::ResultSet();
    }
    return static_cast<long long>(ds.rowCount());
}

long long TDBObject::ExecSQL(std::string_view sql) {
    if (trimmed(sql).empty() || !ConnStrReady()) return 0;
    try {
        return connection_->execute(sql);
    } catch (const db::DbError& e) {
        lastError_ = e.what();
        return 0;
    }
}

std::string TDBObject::DefaultDB() {
    if (!ConnStrReady()) return {};
    try {
        return connection_->defaultDatabase();
    } catch (const db::DbError& e) {
        lastError_ = e.what();
        return {};
    }
}

void TDBObject::SetReadPropertyAgain(bool reload) {
    tables_.Clear();
    if (TestConnect()) FillTableAndView(reload);
}

TFieldProperty* TDBObject::FindField(std::string_view tableOrViewName, std::string_view fieldName) const {
    const TTableProperty* table = tables_.FindTable(tableOrViewName);
    return table ? table->FieldProperties.FindField(fieldName) : nullptr;
}

const TDataTypeMap& TDBObject::DataTypeMap() const {
    if (!map_) {
        // Without a context, the map falls back to MsSqlServer with an empty file path.
        map_ = context_ ? std::make_unique<TDataTypeMap>(context_->dbType, context_->dataTypeMapFile())
                        : std::make_unique<TDataTypeMap>(TDatabaseType::MsSqlServer, std::filesystem::path());
    }
    return *map_;
}

bool TDBObject::ChangeTableName(std::string_view newName, TTableProperty* table) {
    if (!tables_.Contains(table)) return false;
    // The list key is the new name passed through BlanksToUnderscores, while physicalName_ keeps
    // the name exactly as given.
    const std::string key = BlanksToUnderscores(newName);
    tables_.Rename(table, key);
    table->tableName_ = key;
    table->physicalName_ = newName;
    return true;
}

void TDBObject::LoadAllTables() {
    const DiskCheckPass pass;  // the stores are asked about every field
    const int count = tables_.Count();
    for (int i = 0; i < count; ++i) {
        TTableProperty* table = tables_.Items(i);
        // Progress counts from 1, so the last call is (count, count).
        if (onProcess_) onProcess_(i + 1, count);
        AddFields(*table);
        table->LoadPropertyPersist();
    }
    // A reference into a table later in the list found no fields when it was loaded.
    for (TTableProperty* table : tables_)
        for (TFieldProperty* field : table->FieldProperties)
            if (!field->StoredReferenceTableName().empty() && !field->ReferenceField()) {
                // Copies: the field's own names are replaced on the way.
                const std::string refTable = field->StoredReferenceTableName(),
                                  refField = field->StoredReferenceFieldName(),
                                  refValField = field->StoredReferenceValFieldName();
                // Relinks now that every table holds its fields. Only fields with a stored table
                // name and no resolved ReferenceField are touched, so links that already resolved
                // stay as they are.
                field->SetReferenceTable(refTable, refField, refValField);
            }
}

}  // namespace wf
