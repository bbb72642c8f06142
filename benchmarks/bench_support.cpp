/*
 * Helpers for the schema benchmarks: wall and CPU timing, peak memory and load readings,
 * command-line options, a synthetic SQLite database with a fully annotated property store, and two
 * "floors". The floors are the bare catalogue queries and a plain atomic file write, and ratioText
 * compares measured times against them. parseOptions creates the working directory, and
 * buildSchemaInChild then fills it with bench.db and the property store. The build runs in a
 * forked child, so the parent's getrusage figures cover only the work being measured.
 */
#include "benchmarks/bench_support.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"

namespace fs = std::filesystem;

namespace wf::bench {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMs() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // timeval splits time into seconds and microseconds; for example, 2 s and 500000 µs give 2500
    // ms.
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::string Stopwatch::text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%8.0f ms (cpu %6.0f ms)", wallMs(), cpuMsUsed());
    return text;
}

double peakRssMb() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; it is the peak for
    // this process only, not for children.
    return usage.ru_maxrss / 1024.0;
}

std::string loadText() {
    std::ifstream in("/proc/loadavg");
    // If /proc/loadavg cannot be read, the three values stay 0 and the text reads "load 0.00 0.00
    // 0.00".
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "load %.2f %.2f %.2f", one, five, fifteen);
    return text;
}

Options parseOptions(int argc, char** argv) {
    Options o;
    // Arguments are read as option/value pairs. Unknown options are skipped with their value, and
    // a trailing option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables") o.shape.tables = std::atoi(argv[i + 1]);
        else if (option == "--columns") o.shape.columns = std::atoi(argv[i + 1]);
        else if (option == "--dir") o.dir = argv[i + 1];
        else if (option == "--project-tables") o.projectTables = std::atoi(argv[i + 1]);
    }
    // atoi returns 0 for a non-numeric value, so a bad --tables or --columns fails this check.
    if (o.shape.tables < 1 || o.shape.columns < 3) throw std::runtime_error("--tables >= 1, --columns >= 3");
    o.ownDir = o.dir.empty();
    // Without --dir, a fresh directory named by the process id is used, and ownDir records that it
    // was made here.
    if (o.ownDir) o.dir = fs::temp_directory_path() / ("wf-bench-" + std::to_string(::getpid()));
    fs::create_directories(o.dir);
    return o;
}

namespace {

const char* const kTypes[] = {"INTEGER", "VARCHAR(40)", "DECIMAL(12,2)", "DATETIME", "TEXT", "BLOB", "BOOLEAN"};

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases the buffer it points into.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
}

// Table t's columns; every fifth table refers to the table before it through "Column 2".
void buildDatabase(const fs::path& file, const SchemaShape& shape) {
    fs::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file.string());
    try {
        std::string sql = "BEGIN;";
        for (int t = 0; t < shape.tables; ++t) {
            // Tables 1, 6, 11 and so on refer to tables 0, 5, 10 and so on: with t = 6, column 2
            // becomes INTEGER with a foreign key to "Table 5".
            const bool refers = t % 5 == 1;
            // AUTOINCREMENT makes SQLite keep an internal sqlite_sequence table, which the
            // catalogue queries below exclude by name.
            sql += "CREATE TABLE \"Table " + std::to_string(t) + "\" (ID INTEGER PRIMARY KEY AUTOINCREMENT";
            for (int c = 1; c < shape.columns; ++c) {
                sql += ", \"Column " + std::to_string(c) + "\" ";
                // Column types cycle through kTypes by c % 7: column 1 is VARCHAR(40) (also NOT
                // NULL UNIQUE), column 4 is TEXT with default 'x', and column 7 wraps back to
                // INTEGER.
                sql += refers && c == 2 ? "INTEGER" : kTypes[c % 7];
                if (c == 1) sql += " NOT NULL UNIQUE";
                if (c == 4) sql += " DEFAULT 'x'";
            }
            if (refers) sql += ", FOREIGN KEY (\"Column 2\") REFERENCES \"Table " + std::to_string(t - 1) + "\"(ID)";
            sql += ");";
        }
        for (int v = 0; v < shape.views(); ++v)
            sql += "CREATE VIEW \"View " + std::to_string(v) + "\" AS SELECT * FROM \"Table " +
                   std::to_string(v * 40) + "\";";
        // All statements run in one transaction through a single exec, so a failure leaves no
        // half-built schema committed.
        sql += "COMMIT;";
        exec(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

// Every table, view and field annotated and saved in one batch, as after a user's long work.
void buildStore(const fs::path& dir, const fs::path& dbFile) {
    // The old store file is removed so the run starts from an empty store rather than merging into
    // an earlier one.
    fs::remove(dir / kPropertyPersistFileName);
    TPropertyPersist store(kDataSource, dir / kPropertyPersistFileName);
    SchemaContext context{dir, std::string(kDataSource), TDatabaseType::SQLite, &store};
    auto reader = TDBObjectFactory::CreateDBObject(TDatabaseType::SQLite, "Provider=SQLite;Data Source=" +
                                                   dbFile.string(), nullptr, &context);
    if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
    // Every save below joins this batch and reaches the file together at commit.
    XmlBatch batch = store.Batch();
    int n = 0;
    for (TTableProperty* table : reader->Tables()) {
        table->BizName = "业务表 " + std::to_string(n++);
        table->Description = "基准测试用的表 " + table->TableName();
        table->SavePropertyPersist();
        int c = 0;
        for (TFieldProperty* field : table->FieldProperties) {
            field->SetBizName("字段 " + std::to_string(c++));
            // The text mixes Chinese with "<" and ">", so saving exercises the GB2312 conversion
            // and the escaping of values.
            field->Description = "说明: " + field->Name() + " <" + table->TableName() + ">";
            field->SavePropertyPersist();
        }
    }
    batch.commit();
}

}  // namespace

void buildSchemaInChild(const fs::path& dir, const SchemaShape& shape) {
    // Buffered output is flushed before fork; otherwise the child could write the same pending
    // text a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        try {
            buildDatabase(dir / "bench.db", shape);
            buildStore(dir, dir / "bench.db");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "building the schema: %s\n", e.what());
            // _Exit ends the child without running atexit handlers or static destructors inherited
            // from the parent, and without flushing its stdio buffers.
            std::_Exit(1);
        }
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, or one exiting with a nonzero code, counts as a failed build.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("building the schema failed");
}

long catalogueFloor(const fs::path& dbFile) {
    static const char* const kStatements[] = {
        "SELECT m.type, m.name, m.sql FROM sqlite_master m WHERE m.type IN ('table','view') AND m.name NOT LIKE "
        "'sqlite\\_%' ESCAPE '\\' ORDER BY CASE m.type WHEN 'table' THEN 0 ELSE 1 END, m.rowid",
        "SELECT m.name AS table_name, c.cid, c.name, c.type, c.\"notnull\", c.dflt_value, c.pk, c.hidden "
        "FROM sqlite_master m JOIN pragma_table_xinfo(m.name) c WHERE m.type IN ('table','view') AND m.name NOT "
        "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, c.cid",
        "SELECT m.name AS table_name, ii.name AS column_name FROM sqlite_master m JOIN pragma_index_list(m.name) il "
        "JOIN pragma_index_info(il.name) ii WHERE m.type IN ('table','view') AND m.name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' AND m.type = 'table' AND il.\"unique\" = 1 AND il.origin <> 'pk'",
        "SELECT m.name AS table_name FROM sqlite_master m JOIN pragma_index_list(m.name) il WHERE m.type IN "
        "('table','view') AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND m.type = 'table' AND il.origin = 'pk'",
        "SELECT m.name AS table_name, fk.\"from\" AS column_name, fk.id, fk.\"table\", fk.\"to\" FROM sqlite_master "
        "m JOIN pragma_foreign_key_list(m.name) fk WHERE m.type IN ('table','view') AND m.name NOT LIKE "
        "'sqlite\\_%' ESCAPE '\\' AND m.type = 'table' ORDER BY m.name, fk.id, fk.seq"};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + dbFile.string());
    long rows = 0;
    std::size_t bytes = 0;
    for (const char* sql : kStatements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("catalogue floor: " + std::string(sql));
        }
        // Each column is fetched as text so SQLite does the same conversion a reader would, and
        // the byte total gives those reads a use.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
                sqlite3_column_text(stmt, c);
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    // A result of 0 means no column text was read at all.
    return bytes > 0 ? rows : 0;
}

void atomicWriteFloor(const fs::path& file, const std::string& bytes) {
    const fs::path temp = file.string() + ".floor";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
    std::size_t done = 0;
    // write may write fewer bytes than asked, so it is repeated. A zero or negative result stops
    // the loop, and the size check below then reports the failure.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // fsync before rename makes the content durable before the name switches, so the file holds
    // either the old bytes or all the new ones.
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

std::string ratioText(double ms, double floorMs) {
    char text[64];
    // With no floor the ratio prints as 0; for example, 1200 ms against a 400 ms floor reads
    // "3.00x floor".
    std::snprintf(text, sizeof text, "%8.0f ms  %5.2fx floor", ms, floorMs > 0 ? ms / floorMs : 0.0);
    return text;
}

}  // namespace wf::bench
