// Reading a large schema with its annotations and saving one annotation, each beside its floor
// measured in the same run: the catalogue statements through the SQLite C API with no model, and
// writing the store's bytes atomically (write, fsync, rename). Each figure is the best of three;
// processor time is shown beside the wall time.
//
//   schema_benchmark [--tables N] [--columns M] [--dir DIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/file_io.h"
#include "base/huge_page_heap.h"
#include "benchmarks/bench_support.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"

namespace fs = std::filesystem;
using namespace wf::bench;

namespace {

// The smallest wall and processor time seen over the rounds. Both start at 1e300 so the first
// round always replaces them, and the two minima may come from different rounds.
struct Best {
    double wall = 1e300, cpu = 1e300;
    std::string text() const {
        char out[64];
        std::snprintf(out, sizeof out, "%8.0f ms (cpu %6.0f ms)", wall, cpu);
        return out;
    }
};

// Each of the three rounds gets a fresh Stopwatch. The least disturbed round is kept: wall times
// of 410, 395 and 402 ms give 395.
Best bestOf3(const std::function<void()>& run) {
    Best best;
    for (int i = 0; i < 3; ++i) {
        const Stopwatch watch;
        run();
        best.wall = std::min(best.wall, watch.wallMs());
        best.cpu = std::min(best.cpu, watch.cpuMsUsed());
    }
    return best;
}

// The figure's best wall time over the floor's, 0.00 when the floor reads 0 ms. For example, 395
// ms against a 220 ms floor prints "1.80x floor".
std::string ratio(const Best& figure, const Best& floor) {
    char out[48];
    std::snprintf(out, sizeof out, "  %5.2fx floor", floor.wall > 0 ? figure.wall / floor.wall : 0.0);
    return figure.text() + out;
}

// The reader over a store file, timed in its two steps.
struct World {
    // Held through a unique_ptr so the address the context is given stays fixed even if World
    // itself is moved.
    std::unique_ptr<wf::TPropertyPersist> store;
    wf::SchemaContext context;
    std::unique_ptr<wf::TDBObject> reader;
    double storeMs = 0, readerMs = 0;

    // Times the two steps apart: opening the store, which reads and parses the file, and then
    // making the reader through the factory with a context that points at that store.
    World(const fs::path& dir, const fs::path& storeFile) {
        auto start = Clock::now();
        store = std::make_unique<wf::TPropertyPersist>(kDataSource, storeFile);
        storeMs = msSince(start);
        context = wf::SchemaContext{dir, std::string(kDataSource), wf::TDatabaseType::SQLite, store.get()};
        start = Clock::now();
        reader = wf::TDBObjectFactory::CreateDBObject(wf::TDatabaseType::SQLite,
                                                      "Provider=SQLite;Data Source=" + (dir / "bench.db").string(),
                                                      nullptr, &context);
        readerMs = msSince(start);
        // A reader error aborts the whole benchmark through main's catch.
        if (!reader->LastError().empty()) throw std::runtime_error(reader->LastError());
    }
};

}  // namespace

int main(int argc, char** argv) {
    wf::restartWithHugePageHeap(argv);
    try {
        const Options o = parseOptions(argc, argv);
        const fs::path dbFile = o.dir / "bench.db";
        const fs::path storeFile = o.dir / wf::kPropertyPersistFileName;
        const Stopwatch build;
        buildSchemaInChild(o.dir, o.shape);
        std::printf("schema: %d tables x %d columns, %d foreign keys, %d views; store %.1f MB (built in %.0f ms)\n",
                    o.shape.tables, o.shape.columns, o.shape.foreignKeys(), o.shape.views(),
                    fs::file_size(storeFile) / 1048576.0, build.wallMs());
        std::printf("%s\n", loadText().c_str());

        long rows = 0;
        // rows is overwritten each round; every round reads the same file, so the count printed is
        // that of any one of them.
        const Best catalogue = bestOf3([&] { rows = catalogueFloor(dbFile); });
        std::printf("catalogue floor (SQLite C API, %ld rows):     %s\n", rows, catalogue.text().c_str());

        // Every store instance is gone after each round, so each parses the file afresh, as a new
        // process would.
        double storeMs = 1e300, readerMs = 1e300;
        int fields = 0, stored = 0;
        // fields and stored are reset at the start of each round so the printed counts come from
        // one round, not three. A field counts as stored when PropertyExist is set on it.
        const Best read = bestOf3([&] {
            World world(o.dir, storeFile);
            storeMs = std::min(storeMs, world.storeMs);
            readerMs = std::min(readerMs, world.readerMs);
            fields = stored = 0;
            for (const wf::TTableProperty* table : world.reader->Tables())
                for (const wf::TFieldProperty* field : table->FieldProperties) {
                    ++fields;
                    stored += field->PropertyExist ? 1 : 0;
                }
        });
        std::printf("read schema and merge the store:              %s\n", ratio(read, catalogue).c_str());
        std::printf("  open the store (read and parse the file):   %8.0f ms\n", storeMs);
        std::printf("  catalogue, model and merge:                 %8.0f ms\n", readerMs);
        std::printf("  (%d fields, %d with records)\n", fields, stored);
        // The same read with the store opened on Empty.xml instead of the built store, giving the
        // cost of the schema with no annotations to merge.
        const Best bare = bestOf3([&] { World world(o.dir, o.dir / "Empty.xml"); });
        std::printf("read schema without annotations:              %s\n", ratio(bare, catalogue).c_str());

        // One reader is kept for all the save rounds. The field used is Items(1), the second field
        // of the last table, so that table needs at least two fields.
        World world(o.dir, storeFile);
        wf::TFieldProperty* field = world.reader->Tables().Last()->FieldProperties.Items(1);
        int round = 0;
        // The round counter gives each save a different business name, so every round has a change
        // to write. The saves are timed against writeFloor because each one rewrites the whole
        // store file.
        const Best save = bestOf3([&] {
            field->SetBizName("基准测试 " + std::to_string(round++));
            field->SavePropertyPersist();
        });
        // Read after the saves so the floor writes as many bytes as the last save did.
        const std::string bytes = wf::readFileBytes(storeFile);
        // The floor writes to floor.xml, leaving the store file untouched.
        const Best writeFloor = bestOf3([&] { atomicWriteFloor(o.dir / "floor.xml", bytes); });
        std::printf("atomic write floor (%.1f MB, write+fsync+rename): %s\n", bytes.size() / 1048576.0,
                    writeFloor.text().c_str());
        std::printf("one annotation save (whole file):             %s\n", ratio(save, writeFloor).c_str());
        std::printf("peak RSS: %.0f MB\n", peakRssMb());
        std::printf("%s\n", loadText().c_str());
        if (o.ownDir) fs::remove_all(o.dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
