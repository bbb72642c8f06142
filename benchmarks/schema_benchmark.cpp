// Reading a large schema with its annotations and saving one annotation, each beside its floor
// measured in the same run: the catalogue statements through the SQLite C API with no model, and
// writing the store's bytes atomically (write, fsync, rename). Each figure is the best of three.
//
//   schema_benchmark [--tables N] [--columns M] [--dir DIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/file_io.h"
#include "benchmarks/bench_support.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"

namespace fs = std::filesystem;
using namespace wf::bench;

namespace {

double bestOf3(const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, msSince(start));
    }
    return best;
}

struct World {
    std::unique_ptr<wf::TPropertyPersist> store;
    wf::SchemaContext context;
    std::unique_ptr<wf::TDBObject> reader;
    double storeMs = 0, readerMs = 0;

    World(const fs::path& dir, const fs::path& dbFile) {
        auto start = Clock::now();
        store = std::make_unique<wf::TPropertyPersist>(kDataSource, dir / wf::kPropertyPersistFileName);
        storeMs = msSince(start);
        context = wf::SchemaContext{dir, std::string(kDataSource), wf::TDatabaseType::SQLite, store.get()};
        start = Clock::now();
        reader = wf::TDBObjectFactory::CreateDBObject(wf::TDatabaseType::SQLite,
                                                      "Provider=SQLite;Data Source=" + dbFile.string(), nullptr,
                                                      &context);
        readerMs = msSince(start);
        if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
    }
};

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parseOptions(argc, argv);
        const fs::path dbFile = o.dir / "bench.db";
        const fs::path storeFile = o.dir / wf::kPropertyPersistFileName;
        auto start = Clock::now();
        buildSchemaInChild(o.dir, o.shape);
        std::printf("schema: %d tables x %d columns, %d foreign keys, %d views; store %.1f MB (built in %.0f ms)\n",
                    o.shape.tables, o.shape.columns, o.shape.foreignKeys(), o.shape.views(),
                    fs::file_size(storeFile) / 1048576.0, msSince(start));
        std::printf("%s\n", loadText().c_str());

        long rows = 0;
        const double catalogueMs = bestOf3([&] { rows = catalogueFloor(dbFile); });
        std::printf("catalogue floor (SQLite C API, %ld rows):        %8.0f ms\n", rows, catalogueMs);

        // Every store instance is gone after each round, so each parses the file afresh, as a new
        // process would.
        double storeMs = 1e300, readerMs = 1e300;
        int fields = 0, stored = 0;
        const double readMs = bestOf3([&] {
            World world(o.dir, dbFile);
            storeMs = std::min(storeMs, world.storeMs);
            readerMs = std::min(readerMs, world.readerMs);
            fields = stored = 0;
            for (const wf::TTableProperty* table : world.reader->Tables())
                for (const wf::TFieldProperty* field : table->FieldProperties) {
                    ++fields;
                    stored += field->PropertyExist ? 1 : 0;
                }
        });
        std::printf("read schema and merge the store:                %s\n", ratioText(readMs, catalogueMs).c_str());
        std::printf("  open the store (read and parse the file):     %8.0f ms\n", storeMs);
        std::printf("  catalogue, model and merge:                   %8.0f ms\n", readerMs);
        std::printf("  (%d fields, %d with records)\n", fields, stored);

        World world(o.dir, dbFile);
        wf::TFieldProperty* field = world.reader->Tables().Last()->FieldProperties.Items(1);
        int round = 0;
        const double saveMs = bestOf3([&] {
            field->SetBizName("基准测试 " + std::to_string(round++));
            field->SavePropertyPersist();
        });
        const std::string bytes = wf::readFileBytes(storeFile);
        const double writeFloorMs = bestOf3([&] { atomicWriteFloor(o.dir / "floor.xml", bytes); });
        std::printf("atomic write floor (%.1f MB, write+fsync+rename): %6.0f ms\n", bytes.size() / 1048576.0,
                    writeFloorMs);
        std::printf("one annotation save (whole file):               %s\n", ratioText(saveMs, writeFloorMs).c_str());
        std::printf("peak RSS: %.0f MB\n", peakRssMb());
        std::printf("%s\n", loadText().c_str());
        if (o.ownDir) fs::remove_all(o.dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
