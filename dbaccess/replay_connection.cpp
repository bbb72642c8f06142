/*
 * Serves a Connection from a recorded script instead of a database. parseReplayScript reads the
 * directive text into a ReplayScript: script-wide answers (provider, properties, tables, open
 * error) plus an ordered list of ReplayEntry records, each keyed by normalized SQL or by a schema
 * rowset key. ReplayConnection holds that script through a shared pointer. On each execute, query
 * or schema call it scans the entries in order for the first key (and, for SQL, parameter list)
 * that matches, then returns its rows or count or raises its recorded error. Parse time and lookup
 * time build keys with the same helpers, so both sides normalize alike, and every lookup and
 * transaction call needs a successful open() first.
 */
#include "dbaccess/replay_connection.h"

#include <algorithm>
#include <cctype>

#include "base/file_io.h"

namespace wf::db {

// One recorded answer. An entry may carry both an error and rows, and the error wins because
// lookups throw it before returning the entry.
struct ReplayEntry {
    bool isSchema = false;
    std::string key;  // SQL text, or rowset name and restrictions joined by TAB
    int line = 0;
    Params params;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;
    // Set by @columns, and query() refuses entries without it. execute() reads only affected,
    // which stays 0 unless @affected was given.
    bool hasColumns = false;
    long long affected = 0;
    std::string error;
};

// Script-wide answers. Properties keep their file order, and a lookup takes the first
// case-insensitive match.
struct ReplayScript {
    std::string provider, defaultDatabase, openError;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> tables;
    std::vector<ReplayEntry> entries;
};

namespace {

// Strips whitespace at both ends only, so text made only of spaces becomes empty.
std::string trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

std::string lowered(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Line ends unified and the ends trimmed: the rest of the text must match exactly.
std::string normalizedSql(std::string_view sql) {
    // Drops a carriage return only when a newline follows, so "A\r\nB" becomes "A\nB" while a lone
    // "\r" stays and must match as is.
    std::string out;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '\r' && i + 1 < sql.size() && sql[i + 1] == '\n') continue;
        out += sql[i];
    }
    return trimmed(out);
}

// Every tab separates two fields, so empty text yields one empty field and "a\t\tb" yields "a", ""
// and "b".
std::vector<std::string> splitTabs(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        auto tab = text.find('\t', start);
        out.emplace_back(text.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// Only the whole field "\N" is null; inside a longer field the backslash escape still applies, so
// "x\N" becomes "xN". Any other escaped character stands for itself, so "\\" gives one backslash,
// and a trailing lone backslash is kept.
Value unescaped(const std::string& field) {
    if (field == "\\N") return Value();
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            char n = field[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += field[i];
        }
    }
    return Value(std::move(out));
}

// Only the rowset name is lowercased, so restrictions match case-sensitively. Trailing empty
// restrictions are dropped: ("COLUMNS", {"", "", "Orders", ""}) and ("columns", {"", "",
// "Orders"}) both give "columns\t\t\tOrders".
std::string schemaKey(std::string_view rowset, const Restrictions& restrictions) {
    std::string key = lowered(std::string(rowset));
    size_t used = restrictions.size();
    while (used > 0 && restrictions[used - 1].empty()) --used;
    for (size_t i = 0; i < used; ++i) key += "\t" + restrictions[i];
    return key;
}

// These names must equal the rowset names written after @schema, up to letter case.
const char* rowsetName(SchemaRowset rowset) {
    switch (rowset) {
        case SchemaRowset::Tables: return "TABLES";
        case SchemaRowset::Views: return "VIEWS";
        case SchemaRowset::Columns: return "COLUMNS";
        case SchemaRowset::PrimaryKeys: return "PRIMARY_KEYS";
        case SchemaRowset::ForeignKeys: return "FOREIGN_KEYS";
    }
    return "";
}

// Each instance keeps only its open and transaction flags and its timeout. The script is shared
// read-only, so several connections built from one script answer alike.
class ReplayConnection : public Connection {
public:
    ReplayConnection(std::shared_ptr<const ReplayScript> script, std::string connStr)
        : script_(std::move(script)), connStr_(std::move(connStr)) {}

    void open() override {
        // A recorded open error leaves the connection closed, so every later lookup fails with the
        // not-open error.
        if (!script_->openError.empty()) throw DbError(script_->openError);
        open_ = true;
    }
    void close() override {
        // Closing also drops an open transaction, so a commit or rollback after reopening raises
        // the no-transaction error.
        open_ = false;
        inTransaction_ = false;
    }
    bool isOpen() const override { return open_; }
    // The timeout is only stored and reported back; nothing in replay is timed.
    void setCommandTimeout(int seconds) override { timeout_ = seconds; }
    int commandTimeout() const override { return timeout_; }

    long long execute(std::string_view sql, const Params& params) override {
        // An entry that records columns but no @affected gives 0 here.
        return answer(sql, params).affected;
    }
    ResultSet query(std::string_view sql, const Params& params) override {
        const auto& e = answer(sql, params);
        if (!e.hasColumns) throw DbError("The statement returned no result set.");
        return ResultSet(e.columns, e.rows);
    }

    void beginTransaction() override {
        requireOpen();
        inTransaction_ = true;
    }
    void commit() override { endTransaction(); }
    void rollback() override { endTransaction(); }
    bool inTransaction() const override { return inTransaction_; }

    std::string providerName() const override { return script_->provider; }
    // Reported only while open; a closed connection gives an empty string.
    std::string defaultDatabase() override { return open_ ? script_->defaultDatabase : std::string(); }
    // Names compare case-insensitively and the first matching @property wins. An unknown name
    // gives an empty string, whether open or not.
    std::string property(std::string_view name) override {
        for (const auto& [key, value] : script_->properties) {
            if (lowered(key) == lowered(std::string(name))) return value;
        }
        return {};
    }
    std::vector<std::string> tableNames() override {
        requireOpen();
        return script_->tables;
    }
    ResultSet schema(SchemaRowset rowset, const Restrictions& restrictions) override {
        requireOpen();
        // Built the same way @schema lines were keyed at parse time, so restriction text must
        // match exactly.
        std::string key = schemaKey(rowsetName(rowset), restrictions);
        for (const auto& e : script_->entries) {
            if (e.isSchema && e.key == key) {
                if (!e.error.empty()) throw DbError(e.error);
                return ResultSet(e.columns, e.rows);
            }
        }
        // Tabs are shown as spaces so the unmatched key reads on one line.
        std::string shown = key;
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        throw DbError("The replay script has no answer for the schema rowset " + shown + ".");
    }
    const std::string& connectionString() const override { return connStr_; }

private:
    void requireOpen() const {
        if (!open_) throw DbError("The connection is not open.");
    }
    void endTransaction() {
        requireOpen();
        if (!inTransaction_) throw DbError("No transaction is open.");
        inTransaction_ = false;
    }

    // Returns the first entry, in script order, whose normalized SQL equals the call's and whose
    // parameters agree position by position. Names ignore case, and values must agree in nullness
    // and in string form. A later entry with the same SQL and parameters is never reached.
    const ReplayEntry& answer(std::string_view sql, const Params& params) {
        requireOpen();
        std::string key = normalizedSql(sql);
        for (const auto& e : script_->entries) {
            if (e.isSchema || e.key != key) continue;
            bool same = e.params.size() == params.size();
            for (size_t i = 0; same && i < params.size(); ++i) {
                same = lowered(e.params[i].name) == lowered(params[i].name) &&
                       e.params[i].value.isNull() == params[i].value.isNull() &&
                       e.params[i].value.asString() == params[i].value.asString();
            }
            if (!same) continue;
            if (!e.error.empty()) throw DbError(e.error);
            return e;
        }
        // The normalized SQL is shown in full so it can be copied into a @sql block.
        throw DbError("The replay script has no answer for this SQL:\n" + key);
    }

    std::shared_ptr<const ReplayScript> script_;
    std::string connStr_;
    bool open_ = false, inTransaction_ = false;
    // Seconds reported until setCommandTimeout changes it.
    int timeout_ = 5;
};

}  // namespace

// Reads the text line by line and tracks the entry that later @param, @columns, @row, @affected
// and @error lines attach to. Script-wide directives leave that entry unchanged, so such lines may
// follow them and still attach to the preceding entry. Any malformed line throws DbError with its
// 1-based number.
std::shared_ptr<const ReplayScript> parseReplayScript(const std::string& text) {
    auto script = std::make_shared<ReplayScript>();
    // Points into entries and is reassigned right after each push_back, which keeps it valid when
    // the vector grows.
    ReplayEntry* entry = nullptr;
    bool inSql = false;
    std::string sql;
    int number = 0;
    // Any directive line ends a SQL block, so the collected text becomes the entry's key before
    // the directive is handled.
    auto finishSql = [&] {
        if (inSql) entry->key = normalizedSql(sql);
        inSql = false;
    };
    auto fail = [&](const std::string& why) {
        throw DbError("Replay script line " + std::to_string(number) + ": " + why);
    };

    size_t start = 0;
    // The <= makes the text after the last newline a line of its own: "a\n" yields "a" and then an
    // empty line, and empty text yields one empty line.
    while (start <= text.size()) {
        auto nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        start = nl == std::string::npos ? text.size() + 1 : nl + 1;
        ++number;
        // Removes the "\r" of a CRLF line end so scripts saved with either line ending parse
        // alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only an "@" in the first column starts a directive. Inside a SQL block every other line,
        // including "#" and blank ones, is SQL text; leading blank lines add nothing, since an
        // empty line appended to empty text stays empty.
        if (line.empty() || line[0] != '@') {
            if (inSql) sql += (sql.empty() ? "" : "\n") + line;
            else if (!trimmed(line).empty() && line[0] != '#') fail("text outside a @sql block");
            continue;
        }
        finishSql();
        // The directive name runs up to the first space or tab. rest is everything after that one
        // separator, untrimmed, so "@provider  X" stores " X".
        auto space = line.find_first_of(" \t");
        std::string directive = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
        std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (directive == "sql") {
            script->entries.push_back({});
            entry = &script->entries.back();
            entry->line = number;
            inSql = true;
            sql.clear();
        } else if (directive == "schema") {
            script->entries.push_back({});
            entry = &script->entries.back();
            entry->isSchema = true;
            entry->line = number;
            auto fields = splitTabs(rest);
            // splitTabs always yields at least one field, so fields[0] is the rowset name even for
            // a bare @schema, and the remaining fields are restrictions.
            Restrictions r(fields.begin() + 1, fields.end());
            entry->key = schemaKey(trimmed(fields[0]), r);
        } else if (directive == "provider") {
            script->provider = rest;
        } else if (directive == "default-database") {
            script->defaultDatabase = rest;
        } else if (directive == "open-error") {
            script->openError = rest;
        } else if (directive == "property") {
            auto eq = rest.find('=');
            if (eq == std::string::npos) fail("@property needs Name=value");
            // The name is trimmed but the value is kept verbatim; only the first "=" splits, so
            // the value may itself contain "=".
            script->properties.emplace_back(trimmed(rest.substr(0, eq)), rest.substr(eq + 1));
        } else if (directive == "tables") {
            script->tables = splitTabs(rest);
        } else {
            // The directives below belong to an entry and need one to exist.
            if (!entry) fail("@" + directive + " before any @sql or @schema");
            if (directive == "param") {
                auto eq = rest.find('=');
                if (eq == std::string::npos) fail("@param needs name=value");
                // The value goes through unescaped, so "\N" records a null parameter.
                entry->params.push_back({trimmed(rest.substr(0, eq)), unescaped(rest.substr(eq + 1))});
            } else if (directive == "columns") {
                // Column types stay empty because replayed values are all text.
                for (auto& name : splitTabs(rest)) entry->columns.push_back({name, ""});
                entry->hasColumns = true;
            } else if (directive == "row") {
                // Rows are checked against the column count, so @columns must come first and each
                // row needs exactly one field per column.
                if (!entry->hasColumns) fail("@row before @columns");
                std::vector<Value> row;
                for (auto& field : splitTabs(rest)) row.push_back(unescaped(field));
                if (row.size() != entry->columns.size()) {
                    fail("the row has " + std::to_string(row.size()) + " values for " +
                         std::to_string(entry->columns.size()) + " columns");
                }
                entry->rows.push_back(std::move(row));
            } else if (directive == "affected") {
                try {
                    // std::stoll skips leading space and stops at the first non-digit, so "3 rows"
                    // gives 3; only text without a leading number fails.
                    entry->affected = std::stoll(rest);
                } catch (...) {
                    fail("@affected needs a number");
                }
            } else if (directive == "error") {
                entry->error = rest.empty() ? "The statement failed." : rest;
            } else {
                fail("unknown directive @" + directive);
            }
        }
    }
    // Closes a SQL block that runs to the end of the text.
    finishSql();
    return script;
}

std::shared_ptr<const ReplayScript> loadReplayScript(const std::filesystem::path& file) {
    std::string text;
    try {
        text = readFileBytes(file);
    } catch (const FileError& e) {
        // The path is added so the message names the script that could not be read.
        throw DbError("Cannot read the replay script \"" + file.string() + "\": " + e.what());
    }
    return parseReplayScript(text);
}

std::unique_ptr<Connection> createReplayConnection(std::shared_ptr<const ReplayScript> script,
                                                   const std::string& connStr) {
    // The connection starts closed; open() must be called before any lookup.
    return std::make_unique<ReplayConnection>(std::move(script), connStr);
}

}  // namespace wf::db
