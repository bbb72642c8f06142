// Builds a SQLite database of many tables with a full PropertyPersist.xml, then prints how long
// reading the schema with its annotations takes and how long one annotation save takes.
//
//   schema_benchmark [--tables N] [--columns M] [--dir DIR]
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "schema/readers/reader_factory.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const kTypes[] = {"INTEGER", "VARCHAR(40)", "DECIMAL(12,2)", "DATETIME", "TEXT", "BLOB", "BOOLEAN"};

void buildDatabase(const fs::path& file, int tables, int columns) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file.string());
    std::string sql = "BEGIN;";
    for (int t = 0; t < tables; ++t) {
        sql += "CREATE TABLE \"Table " + std::to_string(t) + "\" (ID INTEGER PRIMARY KEY AUTOINCREMENT";
        for (int c = 1; c < columns; ++c)
            sql += ", \"Column " + std::to_string(c) + "\" " + kTypes[c % 7] + (c == 1 ? " NOT NULL UNIQUE" : "");
        sql += ");";
    }
    sql += "COMMIT;";
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
}

struct World {
    wf::TPropertyPersist store;
    wf::SchemaContext context;
    std::unique_ptr<wf::TDBObject> reader;

    World(const fs::path& dir, const fs::path& dbFile)
        : store("BenchDB", dir / "PropertyPersist.xml"),
          context{dir, std::string("BenchDB"), wf::TDatabaseType::SQLite, &store} {
        reader = wf::TDBObjectFactory::CreateDBObject(wf::TDatabaseType::SQLite,
                                                      "Provider=SQLite;Data Source=" + dbFile.string(), nullptr,
                                                      &context);
        if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
    }
};

}  // namespace

int main(int argc, char** argv) {
    int tables = 2000, columns = 25;
    fs::path dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables") tables = std::atoi(argv[i + 1]);
        else if (option == "--columns") columns = std::atoi(argv[i + 1]);
        else if (option == "--dir") dir = argv[i + 1];
    }
    const bool ownDir = dir.empty();
    if (ownDir) dir = fs::temp_directory_path() / ("wf-schema-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path dbFile = dir / "bench.db";
    fs::remove(dbFile);
    fs::remove(dir / "PropertyPersist.xml");

    try {
        auto start = Clock::now();
        buildDatabase(dbFile, tables, columns);
        std::printf("database: %d tables x %d columns built in %.0f ms\n", tables, columns, msSince(start));

        start = Clock::now();
        {
            World world(dir, dbFile);
            wf::XmlBatch batch = world.store.Batch();
            for (wf::TTableProperty* table : world.reader->Tables()) {
                table->SavePropertyPersist();
                for (wf::TFieldProperty* field : table->FieldProperties) field->SavePropertyPersist();
            }
            batch.commit();
        }
        std::printf("PropertyPersist.xml: every table and field saved in one batch in %.0f ms (%.1f MB)\n",
                    msSince(start), fs::file_size(dir / "PropertyPersist.xml") / 1048576.0);

        // Every store instance is gone, so this run parses the file afresh, as a new process would.
        start = Clock::now();
        World world(dir, dbFile);
        const double readMs = msSince(start);
        int fields = 0, stored = 0;
        for (const wf::TTableProperty* table : world.reader->Tables())
            for (const wf::TFieldProperty* field : table->FieldProperties) {
                ++fields;
                stored += field->PropertyExist ? 1 : 0;
            }
        std::printf("read schema and merge annotations: %.0f ms (%d tables, %d fields, %d with records)\n", readMs,
                    world.reader->Tables().Count(), fields, stored);

        wf::TFieldProperty* field = world.reader->FindField("Table_1000", "Column_3");
        if (!field) field = world.reader->Tables().Last()->FieldProperties.Items(1);
        field->SetBizName("基准测试");
        start = Clock::now();
        field->SavePropertyPersist();
        std::printf("one annotation save (whole file, atomic): %.0f ms\n", msSince(start));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (ownDir) fs::remove_all(dir);
    return 0;
}
