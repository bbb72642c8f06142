// The ODBC backend: any driver installed in unixODBC (FreeTDS, MariaDB, psqlODBC, ...). Text
// crosses the driver boundary as UTF-16 (the wide API), so no driver character set is assumed.
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "base/utf8.h"
#include "dbaccess/backends.h"

namespace wf::db {
namespace {

// Encodes UTF-8 as UTF-16 for the wide ODBC calls; code points from U+10000 up become a surrogate
// pair, e.g. U+1F600 minus 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
// 0xDE00.
std::u16string toWide(std::string_view utf8) {
    std::u16string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = nextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// Decodes `length` UTF-16 units rather than a terminated string, so callers pass the length the
// driver reported.
std::string fromWide(const SQLWCHAR* text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        char32_t cp = text[i];
        // A high surrogate is joined with the next unit only when that unit is a low surrogate
        // within the given length; any other unit goes to appendUtf8 alone.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, cp);
    }
    return out;
}

// Exposes the string's own buffer as SQLWCHAR units, so the string must outlive every driver call
// that receives the pointer.
SQLWCHAR* wide(std::u16string& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

// SQL_SUCCESS_WITH_INFO counts as success, so warnings such as truncation never raise by
// themselves.
bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Every diagnostic record of a handle, joined; the driver's own words.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle, std::string* state) {
    std::string text;
    // Record numbers start at 1 and run until SQLGetDiagRecW stops succeeding, normally with
    // SQL_NO_DATA after the last record.
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR sqlState[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[2048];
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(type, handle, i, sqlState, &native, message,
                                      static_cast<SQLSMALLINT>(std::size(message)), &length);
        if (!succeeded(rc)) break;
        // Only the first record's five-character SQLSTATE is kept.
        if (state && state->empty()) *state = fromWide(sqlState, 5);
        if (!text.empty()) text += "\n";
        // The length is capped one below the buffer size because a longer message arrives
        // truncated to what fits with its terminator.
        text += fromWide(message, std::min<size_t>(static_cast<size_t>(length), std::size(message) - 1));
    }
    return text;
}

void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle, const char* what) {
    // SQL_NO_DATA passes too, since ODBC returns it for example from a searched UPDATE that
    // matches no rows.
    if (succeeded(rc) || rc == SQL_NO_DATA) return;
    std::string state;
    std::string text = handle ? diagnostics(type, handle, &state) : std::string();
    // With no handle or no diagnostic text, the message names the step that failed.
    if (text.empty()) text = std::string(what) + " failed.";
    throw DbError(text, state);
}

SQLHENV environment() {
    // The static initialiser allocates the environment once per process; every connection and
    // findOdbcDriver share it.
    static SQLHENV env = [] {
        SQLHENV h = SQL_NULL_HENV;
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h))) return SQLHENV(SQL_NULL_HENV);
        // The ODBC 3 version has to be set before any connection handle is allocated from this
        // environment.
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    // A failed first allocation is kept as null, so every later call raises here without retrying.
    if (env == SQL_NULL_HENV) throw DbError("The ODBC driver manager could not be initialised.");
    return env;
}

// ":name" -> "?" outside quotes and comments; the names in order of appearance.
std::string positionalSql(std::string_view sql, std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        // Quoted strings, identifiers in quotes, backticks or brackets, and -- comments are copied
        // as they are, so a colon inside them never becomes a parameter.
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            char close = c == '[' ? ']' : c;
            auto end = sql.find(close, i + 1);
            // An unclosed quote or bracket runs to the end of the SQL and is copied whole.
            end = end == std::string_view::npos ? sql.size() - 1 : end;
            out.append(sql.substr(i, end - i + 1));
            i = end;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            auto end = sql.find('\n', i);
            end = end == std::string_view::npos ? sql.size() - 1 : end;
            out.append(sql.substr(i, end - i + 1));
            i = end;
        } else if (c == ':' && i + 1 < sql.size() &&
                   (std::isalpha(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '_') &&
                   (i == 0 || sql[i - 1] != ':')) {
            // A colon preceded by another colon is skipped, so a cast such as x::int stays as
            // written: its first colon is followed by a colon and its second is preceded by one.
            // For "id = :id" the output is "id = ?" and "id" is appended to names.
            size_t j = i + 1;
            while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) ++j;
            names.emplace_back(sql.substr(i + 1, j - i - 1));
            out += '?';
            // Resuming at j - 1 lets the loop's increment land on the first character after the
            // name.
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Owns one statement handle with the buffers its parameters are bound to; the handle is freed with
// the object, so binding, executing and reading must all happen within a single Statement's
// lifetime.
class Statement {
public:
    explicit Statement(SQLHDBC dbc, int timeout) {
        db::check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_), SQL_HANDLE_DBC, dbc, "Allocating a statement");
        // A timeout of 0 or less sets nothing and leaves the driver's own default.
        if (timeout > 0) {
            SQLSetStmtAttr(stmt_, SQL_ATTR_QUERY_TIMEOUT,
                           reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(timeout)), 0);
        }
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT handle() const { return stmt_; }
    void check(SQLRETURN rc, const char* what) const { db::check(rc, SQL_HANDLE_STMT, stmt_, what); }

    // Binds one driver parameter per "?" position in the order of names; a name used twice in the
    // SQL is bound twice with the same value, and params the SQL never names are ignored.
    void bind(const std::vector<std::string>& names, const Params& params) {
        buffers_.clear();
        // Both vectors are sized before any binding so no later growth moves a buffer or
        // indicator; SQLBindParameter keeps these pointers until the statement executes.
        indicators_.assign(names.size(), 0);
        buffers_.resize(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            // Names match without regard to case, and the first matching Param wins.
            auto it = std::find_if(params.begin(), params.end(),
                                   [&](const Param& p) { return equalsNoCase(p.name, names[i]); });
            if (it == params.end()) throw DbError("No value was given for the parameter \":" + names[i] + "\".");
            const Value& v = it->value;
            auto number = static_cast<SQLUSMALLINT>(i + 1);
            SQLSMALLINT cType = SQL_C_WCHAR, sqlType = SQL_WVARCHAR;
            std::string& buffer = buffers_[i];
            switch (v.kind()) {
                // Null is bound as empty wide text; its indicator, set below, is SQL_NULL_DATA.
                case Value::Kind::Null:
                case Value::Kind::Text: {
                    std::u16string w = toWide(v.asString());
                    // Wide text is stored as raw bytes, two per UTF-16 unit, so 3 characters take
                    // 6 bytes; the 4000 cap below counts units.
                    buffer.assign(reinterpret_cast<const char*>(w.data()), w.size() * sizeof(char16_t));
                    // Drivers cap plain character parameters (SQL Server at 4000 characters).
                    if (w.size() > 4000) sqlType = SQL_WLONGVARCHAR;
                    break;
                }
                case Value::Kind::Integer: {
                    long long n = v.asInteger();
                    buffer.assign(reinterpret_cast<const char*>(&n), sizeof n);
                    cType = SQL_C_SBIGINT;
                    sqlType = SQL_BIGINT;
                    break;
                }
                case Value::Kind::Float: {
                    double d = v.asFloat();
                    buffer.assign(reinterpret_cast<const char*>(&d), sizeof d);
                    cType = SQL_C_DOUBLE;
                    sqlType = SQL_DOUBLE;
                    break;
                }
                case Value::Kind::Binary:
                    buffer = v.asBytes();
                    cType = SQL_C_BINARY;
                    sqlType = SQL_LONGVARBINARY;
                    break;
            }
            // A non-null indicator holds the byte length, so the text needs no terminator.
            indicators_[i] = v.isNull() ? SQL_NULL_DATA : static_cast<SQLLEN>(buffer.size());
            // An empty value still reports a column size of 1, never 0.
            SQLULEN columnSize = std::max<SQLULEN>(1, buffer.size());
            check(SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, cType, sqlType, columnSize, 0,
                                   buffer.data(), static_cast<SQLLEN>(buffer.size()), &indicators_[i]),
                  "Binding a parameter");
        }
    }

    // Reads the current result set completely.
    ResultSet read() {
        // Columns are described once before any fetch; their SQL types later decide how each cell
        // is read.
        SQLSMALLINT count = 0;
        check(SQLNumResultCols(stmt_, &count), "Reading the result columns");
        std::vector<ColumnInfo> columns;
        std::vector<SQLSMALLINT> types;
        for (SQLSMALLINT i = 1; i <= count; ++i) {
            SQLWCHAR name[512];
            SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            check(SQLDescribeColW(stmt_, static_cast<SQLUSMALLINT>(i), name, 512, &nameLength, &type, &size,
                                  &digits, &nullable),
                  "Describing a column");
            SQLWCHAR typeName[256] = {};
            SQLSMALLINT typeNameLength = 0;
            // SQLColAttributeW takes and returns the type name's length in bytes, unlike
            // SQLDescribeColW which counts characters, hence the division below.
            SQLColAttributeW(stmt_, static_cast<SQLUSMALLINT>(i), SQL_DESC_TYPE_NAME, typeName,
                             sizeof typeName, &typeNameLength, nullptr);
            // Lengths are capped so a name cut at the end of its buffer is read only up to the
            // last unit before the terminator.
            columns.push_back({fromWide(name, std::min<size_t>(static_cast<size_t>(nameLength), 511)),
                               fromWide(typeName, std::min<size_t>(static_cast<size_t>(typeNameLength) / sizeof(SQLWCHAR), 255))});
            types.push_back(type);
        }
        std::vector<std::vector<Value>> rows;
        for (;;) {
            SQLRETURN rc = SQLFetch(stmt_);
            if (rc == SQL_NO_DATA) break;
            check(rc, "Fetching a row");
            std::vector<Value> row;
            // Cells are read left to right, since ODBC lets drivers allow SQLGetData only in
            // ascending column order.
            for (SQLSMALLINT i = 1; i <= count; ++i) row.push_back(cell(static_cast<SQLUSMALLINT>(i), types[i - 1]));
            rows.push_back(std::move(row));
        }
        return ResultSet(std::move(columns), std::move(rows));
    }

private:
    // Chooses the fetch type from the described SQL type: integer kinds as 64-bit integers,
    // floating kinds as doubles, binary kinds as a Blob, and every other type as UTF-16 text
    // decoded to UTF-8.
    Value cell(SQLUSMALLINT column, SQLSMALLINT type) {
        SQLLEN indicator = 0;
        switch (type) {
            case SQL_TINYINT:
            case SQL_SMALLINT:
            case SQL_INTEGER:
            case SQL_BIGINT:
            case SQL_BIT: {
                long long n = 0;
                check(SQLGetData(stmt_, column, SQL_C_SBIGINT, &n, sizeof n, &indicator), "Reading a value");
                return indicator == SQL_NULL_DATA ? Value() : Value(n);
            }
            case SQL_REAL:
            case SQL_FLOAT:
            case SQL_DOUBLE: {
                double d = 0;
                check(SQLGetData(stmt_, column, SQL_C_DOUBLE, &d, sizeof d, &indicator), "Reading a value");
                return indicator == SQL_NULL_DATA ? Value() : Value(d);
            }
            case SQL_BINARY:
            case SQL_VARBINARY:
            case SQL_LONGVARBINARY: {
                std::string bytes;
                if (!readChunks(column, SQL_C_BINARY, bytes, 0)) return Value();
                return Value(Blob{std::move(bytes)});
            }
            // Decimal, date and character columns all arrive here as text, which Value::asInteger,
            // asFloat and asDateTime can parse later.
            default: {
                std::string raw;
                if (!readChunks(column, SQL_C_WCHAR, raw, sizeof(SQLWCHAR))) return Value();
                return Value(fromWide(reinterpret_cast<const SQLWCHAR*>(raw.data()), raw.size() / sizeof(SQLWCHAR)));
            }
        }
    }

    // SQLGetData in pieces until the value is complete; false for null. Text pieces end with a
    // terminator of `terminator` bytes that is not part of the value.
    bool readChunks(SQLUSMALLINT column, SQLSMALLINT cType, std::string& out, size_t terminator) {
        // Each piece lands in a fixed 8192-byte buffer; for text the 2-byte terminator slot is
        // excluded, leaving 8190 bytes of data per piece.
        char buffer[8192];
        for (;;) {
            SQLLEN indicator = 0;
            SQLRETURN rc = SQLGetData(stmt_, column, cType, buffer, sizeof buffer, &indicator);
            if (rc == SQL_NO_DATA) return true;
            check(rc, "Reading a value");
            if (indicator == SQL_NULL_DATA) return false;
            size_t room = sizeof buffer - terminator;
            if (cType == SQL_C_WCHAR) room -= room % sizeof(SQLWCHAR);
            // The indicator gives the bytes still to come or SQL_NO_TOTAL, so it exceeds room
            // whenever the piece was cut; a 10000-byte text value yields 8190 bytes with
            // SQL_SUCCESS_WITH_INFO, then 1810 with SQL_SUCCESS.
            size_t got = (indicator == SQL_NO_TOTAL || static_cast<size_t>(indicator) > room)
                             ? room
                             : static_cast<size_t>(indicator);
            out.append(buffer, got);
            // SQL_SUCCESS marks the last piece, and SQL_NO_DATA on a further call also ends the
            // value; an empty non-null value returns true with nothing appended.
            if (rc == SQL_SUCCESS) return true;
        }
    }

    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    std::vector<std::string> buffers_;
    std::vector<SQLLEN> indicators_;
};

// Wraps one connection handle: odbc_ is the translated string sent to the driver, connStr_ the
// user's string reported back, and connected_ with inTransaction_ tell close() what to undo.
class OdbcConnection : public Connection {
public:
    OdbcConnection(std::string odbcConnStr, std::string connStr, const ConnectOptions& options)
        : odbc_(std::move(odbcConnStr)), connStr_(std::move(connStr)), options_(options),
          timeout_(options.commandTimeoutSeconds) {}
    ~OdbcConnection() override { close(); }

    void open() override {
        // Closing first lets open() run again on the same object without leaking the previous
        // handle.
        close();
        SQLHENV env = environment();
        check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc_), SQL_HANDLE_ENV, env, "Allocating a connection");
        // A negative connect timeout is clamped to 0; the same seconds go to both the login and
        // the connection timeout, and failures to set either are ignored.
        auto seconds = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, options_.connectTimeoutSeconds)));
        SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, seconds, 0);
        SQLSetConnectAttr(dbc_, SQL_ATTR_CONNECTION_TIMEOUT, seconds, 0);
        std::u16string in = toWide(odbc_);
        SQLWCHAR out[2048];
        SQLSMALLINT outLength = 0;
        // A null window with SQL_DRIVER_NOPROMPT makes the driver connect from the string alone or
        // fail, never ask the user; the completed string written to out is not used.
        SQLRETURN rc = SQLDriverConnectW(dbc_, nullptr, wide(in), static_cast<SQLSMALLINT>(in.size()), out,
                                         2048, &outLength, SQL_DRIVER_NOPROMPT);
        if (!succeeded(rc)) {
            std::string state;
            // Diagnostics are read before the handle is freed, because freeing it discards them.
            std::string text = diagnostics(SQL_HANDLE_DBC, dbc_, &state);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
            dbc_ = SQL_NULL_HDBC;
            throw DbError(text.empty() ? "The connection failed." : text, state);
        }
        connected_ = true;
    }

    void close() override {
        if (dbc_ == SQL_NULL_HDBC) return;
        if (connected_) {
            // An open transaction is rolled back before disconnecting, so uncommitted work is
            // discarded rather than left pending.
            if (inTransaction_) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
            SQLDisconnect(dbc_);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = SQL_NULL_HDBC;
        // After close() the object is in its unopened state and open() may be called again.
        connected_ = inTransaction_ = false;
    }
    bool isOpen() const override { return connected_; }

    void setCommandTimeout(int seconds) override { timeout_ = seconds; }
    int commandTimeout() const override { return timeout_; }

    long long execute(std::string_view sql, const Params& params) override {
        // A fresh statement per call, freed on return, so no binding of one call reaches the next.
        Statement stmt(requireOpen(), timeout_);
        run(stmt, sql, params);
        SQLLEN count = 0;
        SQLRowCount(stmt.handle(), &count);
        // A negative count, which drivers report when the number is unknown, becomes 0.
        return count < 0 ? 0 : static_cast<long long>(count);
    }

    ResultSet query(std::string_view sql, const Params& params) override {
        Statement stmt(requireOpen(), timeout_);
        run(stmt, sql, params);
        // firstResult skips leading results that carry no columns and raises when none has any.
        return firstResult(stmt);
    }

    void beginTransaction() override {
        requireOpen();
        // Transactions use manual-commit mode: autocommit is switched off here and back on in
        // endTransaction.
        check(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
              SQL_HANDLE_DBC, dbc_, "Starting a transaction");
        inTransaction_ = true;
    }
    void commit() override { endTransaction(SQL_COMMIT); }
    void rollback() override { endTransaction(SQL_ROLLBACK); }
    bool inTransaction() const override { return inTransaction_; }

    std::string providerName() const override { return info(SQL_DRIVER_NAME); }
    std::string defaultDatabase() override {
        if (!connected_) return {};
        SQLWCHAR buffer[512];
        SQLINTEGER length = 0;
        // SQLGetConnectAttrW reports the length in bytes; a closed connection or an unanswered
        // request gives empty text.
        if (!succeeded(SQLGetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, buffer, sizeof buffer, &length))) return {};
        return fromWide(buffer, std::min<size_t>(static_cast<size_t>(std::max<SQLINTEGER>(length, 0)) / sizeof(SQLWCHAR), 511));
    }
    std::string property(std::string_view name) override {
        // Names compare without case; unknown names and a closed connection give empty text.
        if (equalsNoCase(name, "Current Catalog")) return defaultDatabase();
        if (equalsNoCase(name, "Data Source Name")) return info(SQL_DATA_SOURCE_NAME);
        if (equalsNoCase(name, "Data Source")) return info(SQL_SERVER_NAME);
        if (equalsNoCase(name, "DBMS Name")) return info(SQL_DBMS_NAME);
        if (equalsNoCase(name, "DBMS Version")) return info(SQL_DBMS_VER);
        return {};
    }

    std::vector<std::string> tableNames() override {
        // Only type TABLE, so views are left out; column 2 of the SQLTables result is TABLE_NAME.
        auto rs = catalogTables("TABLE", {});
        std::vector<std::string> names;
        for (; !rs.eof(); rs.next()) names.push_back(rs.value(2).asString());
        return names;
    }

    ResultSet schema(SchemaRowset rowset, const Restrictions& r) override;

    const std::string& connectionString() const override { return connStr_; }

private:
    SQLHDBC requireOpen() const {
        // Every statement path passes through here, so work on a closed connection raises instead
        // of using a null handle.
        if (!connected_) throw DbError("The connection is not open.");
        return dbc_;
    }

    void run(Statement& stmt, std::string_view sql, const Params& params) {
        std::vector<std::string> names;
        // Without parameters the SQL is sent untouched and colons in it are never rewritten; with
        // parameters each ":name" becomes "?".
        std::string text = params.empty() ? std::string(sql) : positionalSql(sql, names);
        if (!params.empty()) stmt.bind(names, params);
        std::u16string w = toWide(text);
        stmt.check(SQLExecDirectW(stmt.handle(), wide(w), static_cast<SQLINTEGER>(w.size())), "Running the statement");
    }

    static ResultSet firstResult(Statement& stmt) {
        for (;;) {
            SQLSMALLINT count = 0;
            stmt.check(SQLNumResultCols(stmt.handle(), &count), "Reading the result columns");
            if (count > 0) return stmt.read();
            // SQLMoreResults moves to the next result of a batch; SQL_NO_DATA means no result with
            // columns was left.
            SQLRETURN rc = SQLMoreResults(stmt.handle());
            if (rc == SQL_NO_DATA) throw DbError("The statement returned no result set.");
            stmt.check(rc, "Moving to the next result");
        }
    }

    void endTransaction(SQLSMALLINT how) {
        requireOpen();
        if (!inTransaction_) throw DbError("No transaction is open.");
        SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, how);
        // Autocommit is restored and the flag cleared before the result is checked, so a failed
        // commit or rollback still leaves the connection out of transaction mode when the error is
        // raised.
        SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
        inTransaction_ = false;
        check(rc, SQL_HANDLE_DBC, dbc_, "Ending the transaction");
    }

    std::string info(SQLUSMALLINT type) const {
        if (!connected_) return {};
        SQLWCHAR buffer[512];
        SQLSMALLINT length = 0;
        // SQLGetInfoW reports the string length in bytes; it is halved and capped at 511 units.
        if (!succeeded(SQLGetInfoW(dbc_, type, buffer, sizeof buffer, &length))) return {};
        return fromWide(buffer, std::min<size_t>(static_cast<size_t>(length) / sizeof(SQLWCHAR), 511));
    }

    // Restriction text as an ODBC argument: null for "any". Like the OLE DB rowsets, the catalogue
    // calls stay within the current database unless a catalog is named.
    SQLWCHAR* arg(std::u16string& holder, const Restrictions& r, size_t index, bool isCatalog = false) {
        // The returned pointer points into holder, which must stay alive until the catalogue call
        // returns, hence the separate holder strings at each call site; an empty catalog falls
        // back to the current database.
        std::string value = index < r.size() ? r[index] : std::string();
        if (value.empty() && isCatalog) value = defaultDatabase();
        if (value.empty()) return nullptr;
        holder = toWide(value);
        return wide(holder);
    }

    // `type` is passed as SQLTables' comma-separated table-type list, such as "TABLE,VIEW".
    ResultSet catalogTables(const char* type, const Restrictions& r) {
        Statement stmt(requireOpen(), timeout_);
        std::u16string c, s, t, ty = toWide(type);
        SQLWCHAR* cat = arg(c, r, 0, true);
        SQLWCHAR* sch = arg(s, r, 1);
        SQLWCHAR* tab = arg(t, r, 2);
        stmt.check(SQLTablesW(stmt.handle(), cat, cat ? SQL_NTS : 0, sch, sch ? SQL_NTS : 0, tab, tab ? SQL_NTS : 0,
                              wide(ty), SQL_NTS),
                   "Listing tables");
        return stmt.read();
    }

    std::string odbc_, connStr_;
    ConnectOptions options_;
    int timeout_;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false, inTransaction_ = false;
};

// Copies chosen columns of an ODBC catalogue result under OLE DB names.
ResultSet remap(ResultSet rs, const std::vector<std::pair<std::string, int>>& columns,
                const std::function<void(std::vector<Value>&, const ResultSet&)>& adjust = {}) {
    // Each output column copies the source column at its index; a negative or out-of-range index
    // gives a column of nulls, and type names stay empty.
    std::vector<ColumnInfo> infos;
    for (const auto& c : columns) infos.push_back({c.first, ""});
    std::vector<std::vector<Value>> rows;
    for (rs.first(); !rs.eof(); rs.next()) {
        std::vector<Value> row;
        for (const auto& c : columns) {
            row.push_back(c.second >= 0 && static_cast<size_t>(c.second) < rs.columnCount()
                              ? rs.value(static_cast<size_t>(c.second))
                              : Value());
        }
        // adjust receives the copied row and the source set at the same cursor row, so it can
        // rewrite copied values from raw ODBC columns.
        if (adjust) adjust(row, rs);
        rows.push_back(std::move(row));
    }
    return ResultSet(std::move(infos), std::move(rows));
}

ResultSet OdbcConnection::schema(SchemaRowset rowset, const Restrictions& r) {
    switch (rowset) {
        case SchemaRowset::Tables: {
            // r[3] restricts the table type; without it both tables and views are listed.
            std::string type = r.size() > 3 && !r[3].empty() ? r[3] : "TABLE,VIEW";
            return remap(catalogTables(type.c_str(), r), {{"TABLE_CATALOG", 0}, {"TABLE_SCHEMA", 1},
                                                          {"TABLE_NAME", 2}, {"TABLE_TYPE", 3},
                                                          {"DESCRIPTION", 4}});
        }
        case SchemaRowset::Views:
            // An index of -1 leaves VIEW_DEFINITION null on every row.
            return remap(catalogTables("VIEW", r), {{"TABLE_CATALOG", 0}, {"TABLE_SCHEMA", 1}, {"TABLE_NAME", 2},
                                                    {"VIEW_DEFINITION", -1}, {"DESCRIPTION", 4}});
        case SchemaRowset::Columns: {
            Statement stmt(requireOpen(), timeout_);
            std::u16string c, s, t, col;
            SQLWCHAR* cat = arg(c, r, 0, true);
            SQLWCHAR* sch = arg(s, r, 1);
            SQLWCHAR* tab = arg(t, r, 2);
            SQLWCHAR* column = arg(col, r, 3);
            stmt.check(SQLColumnsW(stmt.handle(), cat, cat ? SQL_NTS : 0, sch, sch ? SQL_NTS : 0, tab,
                                   tab ? SQL_NTS : 0, column, column ? SQL_NTS : 0),
                       "Listing columns");
            // ODBC: 4 DATA_TYPE, 5 TYPE_NAME, 6 COLUMN_SIZE, 8 DECIMAL_DIGITS, 10 NULLABLE, 11 REMARKS,
            // 12 COLUMN_DEF, 16 ORDINAL_POSITION.
            return remap(stmt.read(),
                         {{"TABLE_CATALOG", 0}, {"TABLE_SCHEMA", 1}, {"TABLE_NAME", 2}, {"COLUMN_NAME", 3},
                          {"ORDINAL_POSITION", 16}, {"COLUMN_HASDEFAULT", -1}, {"COLUMN_DEFAULT", 12},
                          {"IS_NULLABLE", 10}, {"DATA_TYPE", 5}, {"CHARACTER_MAXIMUM_LENGTH", -1},
                          {"NUMERIC_PRECISION", -1}, {"NUMERIC_SCALE", 8}, {"DESCRIPTION", 11}},
                         [](std::vector<Value>& row, const ResultSet& odbc) {
                             // Output position 5, COLUMN_HASDEFAULT, is true whenever
                             // COLUMN_DEFAULT (position 6) is not null; position 7, IS_NULLABLE,
                             // replaces ODBC's numeric NULLABLE with a boolean, so an unknown
                             // nullability counts as false.
                             row[5] = Value(!row[6].isNull());
                             row[7] = Value(odbc.value(10).asInteger() == SQL_NULLABLE);
                             // COLUMN_SIZE goes to CHARACTER_MAXIMUM_LENGTH (9) for character and
                             // binary types and to NUMERIC_PRECISION (10) otherwise: VARCHAR(50)
                             // puts 50 in position 9, DECIMAL(10,2) puts 10 in position 10 beside
                             // the scale 2 copied from DECIMAL_DIGITS.
                             long long sqlType = odbc.value(4).asInteger();
                             bool text = sqlType == SQL_CHAR || sqlType == SQL_VARCHAR || sqlType == SQL_LONGVARCHAR ||
                                         sqlType == SQL_WCHAR || sqlType == SQL_WVARCHAR || sqlType == SQL_WLONGVARCHAR ||
                                         sqlType == SQL_BINARY || sqlType == SQL_VARBINARY || sqlType == SQL_LONGVARBINARY;
                             (text ? row[9] : row[10]) = odbc.value(6);
                         });
        }
        case SchemaRowset::PrimaryKeys: {
            // SQLPrimaryKeys needs a table name, so without r[2] it runs once per name from
            // tableNames() and the rows are joined.
            std::vector<std::string> tables;
            if (r.size() > 2 && !r[2].empty()) tables.push_back(r[2]);
            else tables = tableNames();
            std::vector<std::vector<Value>> rows;
            for (const auto& table : tables) {
                Statement stmt(requireOpen(), timeout_);
                std::u16string c, s, t = toWide(table);
                SQLWCHAR* cat = arg(c, r, 0, true);
                SQLWCHAR* sch = arg(s, r, 1);
                stmt.check(SQLPrimaryKeysW(stmt.handle(), cat, cat ? SQL_NTS : 0, sch, sch ? SQL_NTS : 0, wide(t), SQL_NTS),
                           "Listing primary keys");
                auto rs = stmt.read();
                for (; !rs.eof(); rs.next()) {
                    // SQLPrimaryKeys columns 0 to 5 are catalog, schema, table, column, KEY_SEQ
                    // and PK_NAME, copied in that order; KEY_SEQ appears as ORDINAL.
                    rows.push_back({rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5)});
                }
            }
            return ResultSet({{"TABLE_CATALOG", ""}, {"TABLE_SCHEMA", ""}, {"TABLE_NAME", ""}, {"COLUMN_NAME", ""},
                              {"ORDINAL", ""}, {"PK_NAME", ""}},
                             std::move(rows));
        }
        case SchemaRowset::ForeignKeys: {
            Statement stmt(requireOpen(), timeout_);
            std::u16string a, b, c, d, e, f;
            // Restrictions 0 to 2 name the primary-key side and 3 to 5 the foreign-key side; both
            // catalogs fall back to the current database.
            SQLWCHAR* pkCat = arg(a, r, 0, true);
            SQLWCHAR* pkSch = arg(b, r, 1);
            SQLWCHAR* pkTab = arg(c, r, 2);
            SQLWCHAR* fkCat = arg(d, r, 3, true);
            SQLWCHAR* fkSch = arg(e, r, 4);
            SQLWCHAR* fkTab = arg(f, r, 5);
            stmt.check(SQLForeignKeysW(stmt.handle(), pkCat, pkCat ? SQL_NTS : 0, pkSch, pkSch ? SQL_NTS : 0, pkTab,
                                       pkTab ? SQL_NTS : 0, fkCat, fkCat ? SQL_NTS : 0, fkSch, fkSch ? SQL_NTS : 0,
                                       fkTab, fkTab ? SQL_NTS : 0),
                       "Listing foreign keys");
            // ODBC columns 8 and 11 are KEY_SEQ and FK_NAME; the update and delete rules between
            // them are dropped.
            return remap(stmt.read(), {{"PK_TABLE_CATALOG", 0}, {"PK_TABLE_SCHEMA", 1}, {"PK_TABLE_NAME", 2},
                                       {"PK_COLUMN_NAME", 3}, {"FK_TABLE_CATALOG", 4}, {"FK_TABLE_SCHEMA", 5},
                                       {"FK_TABLE_NAME", 6}, {"FK_COLUMN_NAME", 7}, {"ORDINAL", 8},
                                       {"FK_NAME", 11}});
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<Connection> createOdbcConnection(const std::string& odbcConnStr, const std::string& connStr,
                                                 const ConnectOptions& options) {
    // Returns an unopened connection; the driver is contacted only in open().
    return std::make_unique<OdbcConnection>(odbcConnStr, connStr, options);
}

// Lists installed driver names, then returns an exact case-insensitive match, else the first name
// in listing order that contains the hint case-insensitively: hint "abc" picks "ABC" if installed,
// otherwise e.g. "ABC Unicode". An empty hint thus gives the first installed driver, and an
// unusable environment gives empty text.
std::string findOdbcDriver(std::string_view hint) {
    std::vector<std::string> drivers;
    try {
        SQLHENV env = environment();
        SQLUSMALLINT direction = SQL_FETCH_FIRST;
        for (;;) {
            SQLWCHAR name[512], attributes[1024];
            SQLSMALLINT nameLength = 0, attributesLength = 0;
            SQLRETURN rc = SQLDriversW(env, direction, name, 512, &nameLength, attributes, 1024, &attributesLength);
            // Listing ends at SQL_NO_DATA after the last driver, or at any error.
            if (!succeeded(rc)) break;
            drivers.push_back(fromWide(name, std::min<size_t>(static_cast<size_t>(nameLength), 511)));
            direction = SQL_FETCH_NEXT;
        }
    } catch (const DbError&) {
        return {};
    }
    for (const auto& d : drivers) {
        if (equalsNoCase(d, hint)) return d;
    }
    std::string lowHint(hint);
    for (auto& ch : lowHint) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& d : drivers) {
        std::string low = d;
        for (auto& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (low.find(lowHint) != std::string::npos) return d;
    }
    return {};
}

}  // namespace wf::db
