// The SQLite backend: a database file opened through the native library.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "dbaccess/backends.h"

namespace wf::db {
namespace {

using Clock = std::chrono::steady_clock;

class SqliteConnection : public Connection {
public:
    // The file name is only stored here; nothing touches the disk until open().
    SqliteConnection(std::string file, std::string connStr, const ConnectOptions& options)
        : file_(std::move(file)), connStr_(std::move(connStr)), timeout_(options.commandTimeoutSeconds),
          connectTimeout_(options.connectTimeoutSeconds) {}
    // close() does nothing to the library when no handle is held, so destroying a never-opened
    // connection needs no check.
    ~SqliteConnection() override { close(); }

    void open() override {
        // Reopening first releases any previous handle so it is not leaked.
        close();
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being created empty.
        int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite may return a handle even on failure. Its message is more specific than the
            // generic text for rc, and the handle still has to be closed; closing a null handle is
            // a no-op.
            std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            throw DbError("Cannot open the SQLite database \"" + file_ + "\": " + text + ".");
        }
        db_ = db;
        sqlite3_extended_result_codes(db_, 1);
        // Waits on a locked database for the larger of the two timeouts, in milliseconds; a
        // connect timeout of 15 and a command timeout of 30 give 30000 ms.
        sqlite3_busy_timeout(db_, std::max(connectTimeout_, timeout_) * 1000);
        // Every 1000 virtual machine steps SQLite calls onProgress. A nonzero return aborts the
        // statement with SQLITE_INTERRUPT, which fail() reports as a timeout.
        sqlite3_progress_handler(db_, 1000, &SqliteConnection::onProgress, this);
        // A file that is not a database only shows when it is read.
        try {
            // Reading the schema table forces that check now. On failure the handle is closed, so
            // isOpen() stays false.
            run("SELECT count(*) FROM sqlite_master", {}, nullptr);
        } catch (...) {
            close();
            throw;
        }
    }

    void close() override {
        // close_v2 defers the real release until outstanding statements are finalized.
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    bool isOpen() const override { return db_ != nullptr; }

    void setCommandTimeout(int seconds) override { timeout_ = seconds; }
    int commandTimeout() const override { return timeout_; }

    long long execute(std::string_view sql, const Params& params) override {
        return run(sql, params, nullptr);
    }

    ResultSet query(std::string_view sql, const Params& params) override {
        ResultSet result;
        run(sql, params, &result);
        return result;
    }

    void beginTransaction() override { run("BEGIN", {}, nullptr); }
    void commit() override { run("COMMIT", {}, nullptr); }
    void rollback() override { run("ROLLBACK", {}, nullptr); }
    // SQLite leaves autocommit mode only while a BEGIN is pending, so 0 means a transaction is
    // open.
    bool inTransaction() const override { return db_ && sqlite3_get_autocommit(db_) == 0; }

    std::string providerName() const override { return "SQLite"; }
    std::string defaultDatabase() override { return {}; }
    std::string property(std::string_view name) override {
        // Names match case-sensitively, and any other name gives an empty string.
        if (name == "Data Source" || name == "Data Source Name") return file_;
        if (name == "DBMS Version") return sqlite3_libversion();
        return {};
    }

    std::vector<std::string> tableNames() override {
        // The escaped underscore makes the LIKE literal, so only names beginning with "sqlite_"
        // are skipped; a plain "_" would match any character.
        auto rs = query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", {});
        std::vector<std::string> names;
        for (; !rs.eof(); rs.next()) names.push_back(rs.value(0).asString());
        return names;
    }

    ResultSet schema(SchemaRowset rowset, const Restrictions& r) override;

    const std::string& connectionString() const override { return connStr_; }

private:
    static int onProgress(void* self) {
        auto* c = static_cast<SqliteConnection*>(self);
        // A default time point means no deadline, which is how a timeout of 0 or less turns
        // interruption off.
        return c->deadline_ != Clock::time_point() && Clock::now() > c->deadline_ ? 1 : 0;
    }

    sqlite3* requireOpen() const {
        if (!db_) throw DbError("The connection to \"" + file_ + "\" is not open.");
        return db_;
    }

    // Turns an error code into DbError using the handle's last error text. An interrupt is the
    // exception: the progress handler caused it, so it is reported as the timeout.
    [[noreturn]] void fail(int rc) const {
        if (rc == SQLITE_INTERRUPT) {
            throw DbError("The statement exceeded the command timeout of " + std::to_string(timeout_) + " s.");
        }
        throw DbError(sqlite3_errmsg(db_));
    }

    // Binds by name, so each parameter must appear in the SQL as ":name". A name missing from the
    // statement throws, while placeholders left unbound stay NULL.
    void bind(sqlite3_stmt* stmt, const Params& params) const {
        for (const auto& p : params) {
            int index = sqlite3_bind_parameter_index(stmt, (":" + p.name).c_str());
            if (index == 0) throw DbError("The statement has no parameter \":" + p.name + "\".");
            int rc = SQLITE_OK;
            switch (p.value.kind()) {
                case Value::Kind::Null: rc = sqlite3_bind_null(stmt, index); break;
                case Value::Kind::Integer: rc = sqlite3_bind_int64(stmt, index, p.value.asInteger()); break;
                case Value::Kind::Float: rc = sqlite3_bind_double(stmt, index, p.value.asFloat()); break;
                case Value::Kind::Text: {
                    std::string text = p.value.asString();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text
                    // is destroyed at the end of this case. The explicit length keeps embedded
                    // zero bytes.
                    rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                    break;
                }
                case Value::Kind::Binary: {
                    std::string bytes = p.value.asBytes();
                    rc = sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                    break;
                }
            }
            if (rc != SQLITE_OK) fail(rc);
        }
    }

    static Value cell(sqlite3_stmt* stmt, int i) {
        // The kind follows the storage class of this row's value, not the declared column type, so
        // one column can yield different kinds across rows.
        switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(stmt, i)));
            case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, i));
            case SQLITE_TEXT:
                return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                         static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
            case SQLITE_BLOB: {
                const void* data = sqlite3_column_blob(stmt, i);
                auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, i));
                return Value(Blob{std::string(static_cast<const char*>(data), size)});
            }
            // SQLITE_NULL and any other code become a null Value.
            default: return Value();
        }
    }

    // Runs every statement of the text (parameters go to the first); the rows of the first
    // statement that returns columns land in result. Returns the rows the last statement changed.
    long long run(std::string_view sql, const Params& params, ResultSet* result) {
        // Each call arms a fresh deadline timeout_ seconds from now, or none when the timeout is 0
        // or less.
        sqlite3* db = requireOpen();
        deadline_ = timeout_ > 0 ? Clock::now() + std::chrono::seconds(timeout_) : Clock::time_point();
        const char* tail = sql.data();
        const char* end = sql.data() + sql.size();
        long long changes = 0;
        bool first = true, haveRows = false;
        while (tail < end) {
            sqlite3_stmt* stmt = nullptr;
            // prepare_v2 compiles one statement and moves tail past it, so the loop walks a
            // multi-statement text one statement at a time.
            int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &stmt, &tail);
            if (rc != SQLITE_OK) fail(rc);
            if (!stmt) continue;  // blanks or a comment
            // Finalizes the statement on every exit, including when bind() or fail() throws.
            struct Finalizer {
                sqlite3_stmt* s;
                ~Finalizer() { sqlite3_finalize(s); }
            } finalizer{stmt};
            // Only the first real statement gets the parameters; later ones run with their
            // placeholders unbound.
            if (first) bind(stmt, params);
            first = false;
            int columns = sqlite3_column_count(stmt);
            std::vector<ColumnInfo> infos;
            std::vector<std::vector<Value>> rows;
            for (int i = 0; i < columns; ++i) {
                // SQLite gives a declared type only for columns taken straight from a table;
                // expressions get an empty type.
                const char* type = sqlite3_column_decltype(stmt, i);
                infos.push_back({sqlite3_column_name(stmt, i), type ? type : ""});
            }
            // The snapshot is taken before stepping so the difference counts only this statement's
            // changes; a total of 10 before and 13 after gives 3.
            const auto totalBefore = sqlite3_total_changes64(db);
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                std::vector<Value> row;
                row.reserve(static_cast<size_t>(columns));
                for (int i = 0; i < columns; ++i) row.push_back(cell(stmt, i));
                rows.push_back(std::move(row));
            }
            // Any code but DONE, including an interrupt from the deadline, stops the whole text at
            // this statement.
            if (rc != SQLITE_DONE) fail(rc);
            // Counted per statement: sqlite3_changes() would repeat an earlier statement's count
            // after DDL.
            changes = sqlite3_total_changes64(db) - totalBefore;
            // Only the first statement with columns fills the result, even if it returns no rows,
            // and later result rows are stepped and dropped. For "UPDATE t SET x=1; SELECT x FROM
            // t", query() returns the SELECT rows and execute() returns 0, the count of the last
            // statement.
            if (result && columns > 0 && !haveRows) {
                *result = ResultSet(std::move(infos), std::move(rows));
                haveRows = true;
            }
        }
        deadline_ = Clock::time_point();
        // This check comes after every statement has already run, so their changes stay applied.
        if (result && !haveRows) throw DbError("The statement returned no result set.");
        return changes;
    }

    std::string file_, connStr_;
    // connectTimeout_ is used only for the busy timeout at open().
    int timeout_, connectTimeout_;
    sqlite3* db_ = nullptr;
    // A default value means no deadline. run() sets it and onProgress reads it.
    Clock::time_point deadline_{};
};

// Declared sizes: "VARCHAR(50)" -> 50, "DECIMAL(10,2)" -> 10 and 2.
void declaredSize(const std::string& type, Value& length, Value& precision, Value& scale) {
    // Only the first "(" and ")" count. Without a comma the number is both length and precision;
    // with one, the parts are precision and scale and length is left alone. A part that fails to
    // parse is skipped silently, so "DECIMAL(10,x)" still sets precision 10.
    auto open = type.find('('), close = type.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return;
    std::string inside = type.substr(open + 1, close - open - 1);
    auto comma = inside.find(',');
    try {
        long long first = std::stoll(inside.substr(0, comma));
        if (comma == std::string::npos) {
            length = first;
            precision = first;
        } else {
            precision = first;
            scale = std::stoll(inside.substr(comma + 1));
        }
    } catch (...) {
    }
}

// A restriction beyond the list, or an empty one, accepts everything; otherwise it must equal the
// value's text, ignoring letter case. Positions follow catalog, schema, table, then a
// rowset-specific field.
bool allows(const Restrictions& r, size_t index, const Value& value) {
    if (index >= r.size() || r[index].empty()) return true;
    std::string a = r[index], b = value.asString();
    for (auto& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
}

ResultSet SqliteConnection::schema(SchemaRowset rowset, const Restrictions& r) {
    std::vector<std::vector<Value>> rows;
    switch (rowset) {
        case SchemaRowset::Tables:
        case SchemaRowset::Views: {
            // The TABLES rowset also lists views, typed "VIEW", and its restriction 3 filters on
            // that type. The VIEWS rowset instead puts the view's CREATE text in its fourth
            // column. Catalog and schema are null here, so restrictions 0 and 1 are not checked.
            bool viewsOnly = rowset == SchemaRowset::Views;
            auto rs = query("SELECT name, type, sql FROM sqlite_master WHERE type IN ('table','view') "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", {});
            for (; !rs.eof(); rs.next()) {
                Value name = rs.value(0);
                Value type = rs.value(1).asString() == "view" ? Value("VIEW") : Value("TABLE");
                if (viewsOnly && type.asString() != "VIEW") continue;
                if (!allows(r, 2, name) || (!viewsOnly && !allows(r, 3, type))) continue;
                if (viewsOnly) rows.push_back({Value(), Value(), name, rs.value(2), Value()});
                else rows.push_back({Value(), Value(), name, type, Value()});
            }
            std::vector<ColumnInfo> cols = {{"TABLE_CATALOG", ""}, {"TABLE_SCHEMA", ""}, {"TABLE_NAME", ""},
                                            {viewsOnly ? "VIEW_DEFINITION" : "TABLE_TYPE", ""},
                                            {"DESCRIPTION", ""}};
            return ResultSet(std::move(cols), std::move(rows));
        }
        case SchemaRowset::Columns: {
            auto rs = query("SELECT m.name, p.cid, p.name, p.type, p.\"notnull\", p.dflt_value FROM sqlite_master m "
                            "JOIN pragma_table_info(m.name) p WHERE m.type IN ('table','view') "
                            "AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.rowid, p.cid", {});
            for (; !rs.eof(); rs.next()) {
                if (!allows(r, 2, rs.value(0)) || !allows(r, 3, rs.value(2))) continue;
                Value length, precision, scale;
                declaredSize(rs.value(3).asString(), length, precision, scale);
                // cid counts from 0, so ORDINAL_POSITION is cid + 1. HASDEFAULT is true when a
                // default expression exists, and IS_NULLABLE is the inverse of notnull. DATA_TYPE
                // is the declared type text, which declaredSize also parses, e.g. "VARCHAR(50)"
                // giving length 50.
                rows.push_back({Value(), Value(), rs.value(0), rs.value(2), Value(rs.value(1).asInteger() + 1),
                                Value(!rs.value(5).isNull()), rs.value(5), Value(rs.value(4).asInteger() == 0),
                                rs.value(3), length, precision, scale, Value()});
            }
            std::vector<ColumnInfo> cols = {{"TABLE_CATALOG", ""}, {"TABLE_SCHEMA", ""}, {"TABLE_NAME", ""},
                                            {"COLUMN_NAME", ""}, {"ORDINAL_POSITION", ""},
                                            {"COLUMN_HASDEFAULT", ""}, {"COLUMN_DEFAULT", ""},
                                            {"IS_NULLABLE", ""}, {"DATA_TYPE", ""},
                                            {"CHARACTER_MAXIMUM_LENGTH", ""}, {"NUMERIC_PRECISION", ""},
                                            {"NUMERIC_SCALE", ""}, {"DESCRIPTION", ""}};
            return ResultSet(std::move(cols), std::move(rows));
        }
        case SchemaRowset::PrimaryKeys: {
            // pk is the column's 1-based position in the primary key and 0 for other columns, so
            // it serves directly as ORDINAL. Only restriction 2 is checked, and the key name is
            // formed as "PK_" plus the table.
            auto rs = query("SELECT m.name, p.name, p.pk FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                            "WHERE m.type = 'table' AND p.pk > 0 ORDER BY m.rowid, p.pk", {});
            for (; !rs.eof(); rs.next()) {
                if (!allows(r, 2, rs.value(0))) continue;
                rows.push_back({Value(), Value(), rs.value(0), rs.value(1), rs.value(2),
                                Value("PK_" + rs.value(0).asString())});
            }
            std::vector<ColumnInfo> cols = {{"TABLE_CATALOG", ""}, {"TABLE_SCHEMA", ""}, {"TABLE_NAME", ""},
                                            {"COLUMN_NAME", ""}, {"ORDINAL", ""}, {"PK_NAME", ""}};
            return ResultSet(std::move(cols), std::move(rows));
        }
        case SchemaRowset::ForeignKeys: {
            // Restrictions: pk catalog, pk schema, pk table, fk catalog, fk schema, fk table.
            auto rs = query("SELECT m.name, f.id, f.seq, f.\"table\", f.\"from\", f.\"to\" FROM sqlite_master m "
                            "JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table' "
                            "ORDER BY m.rowid, f.id, f.seq", {});
            // id numbers each foreign key constraint of a table and seq each column within it.
            // Restriction 2 filters on the referenced table, restriction 5 on the referencing one.
            for (; !rs.eof(); rs.next()) {
                if (!allows(r, 2, rs.value(3)) || !allows(r, 5, rs.value(0))) continue;
                Value pkColumn = rs.value(5);
                // For FOREIGN KEY(a, b) REFERENCES p, the row with seq 1 looks up p's column with
                // pk = 2.
                if (pkColumn.isNull()) {
                    // A reference without a column list points at the parent's primary key.
                    auto pk = query("SELECT name FROM pragma_table_info(:t) WHERE pk = :n",
                                    {{"t", rs.value(3)}, {"n", Value(rs.value(2).asInteger() + 1)}});
                    // A parent with no key column at that position leaves PK_COLUMN_NAME null.
                    if (!pk.eof()) pkColumn = pk.value(0);
                }
                // FK_NAME joins the child table and the constraint id, e.g. "FK_Orders_0", so the
                // columns of one compound key share a name.
                rows.push_back({Value(), Value(), rs.value(3), pkColumn, Value(), Value(), rs.value(0),
                                rs.value(4), Value(rs.value(2).asInteger() + 1),
                                Value("FK_" + rs.value(0).asString() + "_" + rs.value(1).asString())});
            }
            std::vector<ColumnInfo> cols = {{"PK_TABLE_CATALOG", ""}, {"PK_TABLE_SCHEMA", ""},
                                            {"PK_TABLE_NAME", ""}, {"PK_COLUMN_NAME", ""},
                                            {"FK_TABLE_CATALOG", ""}, {"FK_TABLE_SCHEMA", ""},
                                            {"FK_TABLE_NAME", ""}, {"FK_COLUMN_NAME", ""},
                                            {"ORDINAL", ""}, {"FK_NAME", ""}};
            return ResultSet(std::move(cols), std::move(rows));
        }
    }
    // Reached only for a rowset value outside the listed ones, giving an empty result.
    return {};
}

}  // namespace

std::unique_ptr<Connection> createSqliteConnection(const std::string& file, const std::string& connStr,
                                                   const ConnectOptions& options) {
    // The connection starts closed; open() is what reads the file.
    return std::make_unique<SqliteConnection>(file, connStr, options);
}

}  // namespace wf::db
