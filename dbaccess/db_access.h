#pragma once
// The database access layer: connections, commands, fully read result sets and catalogue calls.
// Every backend (SQLite, ODBC, strict replay) implements Connection; callers never see the driver.
//
// Text is UTF-8 everywhere. Connection strings stay as the user wrote them (ADO form, e.g.
// "Provider=SQLOLEDB;Data Source=host;...") and are translated at open time (see connection_string.h).
// Every failing call raises DbError carrying the driver's own message.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wf::db {

// A failure reported by a driver (or by the layer itself when it cannot reach a driver).
class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& driverText, std::string sqlState = {})
        : std::runtime_error(driverText), sqlState_(std::move(sqlState)) {}
    const char* driverText() const noexcept { return what(); }
    const std::string& sqlState() const noexcept { return sqlState_; }

private:
    std::string sqlState_;
};

// Bytes of a binary column (blob), kept apart from text so that the two never mix.
struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
};

// A calendar date and time as a database returns it; fields left 0 when the source has no time.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

// One cell. Null is a value of its own; conversions follow what a variant would do and raise
// DbError when the stored value cannot become the asked type.
class Value {
public:
    enum class Kind { Null, Integer, Float, Text, Binary };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Blob v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    std::string asString() const;       // null -> ""; numbers in plain decimal
    long long asInteger() const;        // null -> 0; text must be a whole number
    double asFloat() const;             // null -> 0; text must be a number
    bool asBoolean() const;             // null -> false; numbers: non-zero; text "true"/"false"/number
    DateTime asDateTime() const;        // text "YYYY-MM-DD[ T]hh:mm:ss[.fff]" or a date alone
    std::string asBytes() const;        // blob bytes, or the text's bytes

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> data_;
};

struct ColumnInfo {
    std::string name;
    std::string typeName;  // as the driver names the column's type ("INTEGER", "varchar", ...)
};

// A result read completely into memory, with its own cursor. Columns are found by name without
// regard to case, or by position from 0. Clones share the rows and move independently.
class ResultSet {
public:
    ResultSet();
    ResultSet(std::vector<ColumnInfo> columns, std::vector<std::vector<Value>> rows);

    const std::vector<ColumnInfo>& columns() const;
    size_t columnCount() const;
    size_t rowCount() const;  // the record count
    int columnIndex(std::string_view name) const;  // -1 when no column has that name
    bool hasColumn(std::string_view name) const { return columnIndex(name) >= 0; }

    // Cursor: starts on the first row; eof() is true past the last row (at once when empty).
    void first();
    void next();
    bool eof() const;
    size_t position() const;
    void moveTo(size_t row);

    // Values of the current row; a bad column name or position, or reading at eof, raises DbError.
    const Value& value(size_t column) const;
    const Value& value(std::string_view column) const;
    bool isNull(size_t column) const { return value(column).isNull(); }
    bool isNull(std::string_view column) const { return value(column).isNull(); }
    std::string text(std::string_view column) const { return value(column).asString(); }
    long long integer(std::string_view column) const { return value(column).asInteger(); }

    // Random access without moving the cursor.
    const Value& at(size_t row, size_t column) const;

    ResultSet clone() const;  // same rows, own cursor on the first row

private:
    struct Data;
    std::shared_ptr<const Data> data_;
    size_t row_ = 0;
};

// A named parameter of a statement, written ":name" in the SQL text.
struct Param {
    std::string name;  // without the leading ":"
    Value value;
};
using Params = std::vector<Param>;

// The catalogue rowsets the schema readers use; columns carry the OLE DB schema rowset names
// (TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE, DESCRIPTION, COLUMN_NAME, ORDINAL_POSITION,
// COLUMN_HASDEFAULT, COLUMN_DEFAULT, IS_NULLABLE, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH,
// NUMERIC_PRECISION, NUMERIC_SCALE, PK_NAME, PK_TABLE_NAME, PK_COLUMN_NAME, FK_TABLE_NAME,
// FK_COLUMN_NAME, FK_NAME). DATA_TYPE holds the type name the database declares.
enum class SchemaRowset { Tables, Views, Columns, PrimaryKeys, ForeignKeys };

// Restrictions in OLE DB order (catalog, schema, table[, column or table type]); empty = any.
using Restrictions = std::vector<std::string>;

struct ConnectOptions {
    int connectTimeoutSeconds = 5;  // how long opening may take
    int commandTimeoutSeconds = 5;  // per statement; 0 = no limit
    // The installed ODBC driver that serves Oracle sources; empty means the environment variable
    // WRENFORGE_ORACLE_ODBC_DRIVER, else "Oracle".
    std::string oracleOdbcDriver;
};

class Connection {
public:
    virtual ~Connection() = default;

    // Opens without any login prompt; raises DbError with the driver's text on failure.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void setCommandTimeout(int seconds) = 0;
    virtual int commandTimeout() const = 0;

    // Runs SQL that returns no rows; the number of rows affected (0 when the driver cannot tell).
    virtual long long execute(std::string_view sql, const Params& params = {}) = 0;
    // Runs SQL that returns rows and reads them all.
    virtual ResultSet query(std::string_view sql, const Params& params = {}) = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    virtual std::string providerName() const = 0;   // e.g. "SQLite", the ODBC driver's name
    virtual std::string defaultDatabase() = 0;      // empty when the connection names none
    // A named connection property ("Current Catalog", "Data Source Name", "Data Source");
    // empty when the backend does not know it.
    virtual std::string property(std::string_view name) = 0;

    virtual std::vector<std::string> tableNames() = 0;  // user tables, catalogue order
    virtual ResultSet schema(SchemaRowset rowset, const Restrictions& restrictions = {}) = 0;

    // The connection string as given (never logged in clear: see maskPasswords).
    virtual const std::string& connectionString() const = 0;
};

// Creates an unopened connection for an ADO-form connection string, choosing the backend by the
// translation table. Never raises: a string no backend accepts fails in open() with a clear text.
std::unique_ptr<Connection> createConnection(const std::string& connStr,
                                             const ConnectOptions& options = {});

// Creates and opens; raises DbError.
std::unique_ptr<Connection> openConnection(const std::string& connStr,
                                           const ConnectOptions& options = {});

// Opens and closes a connection: empty text on success, else the driver's message.
std::string testConnection(const std::string& connStr, const ConnectOptions& options = {});

}  // namespace wf::db
