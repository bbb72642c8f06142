#pragma once
// What the benchmark programs share: the clock, the peak resident set, the machine's load, and
// the test schema (a SQLite database of many tables with foreign keys and views, and a full
// annotation store for it).
#include <chrono>
#include <filesystem>
#include <string>

namespace wf::bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
// Processor time (user and system) this process has used so far, in ms. Beside the wall time it
// shows what a step costs when other work shares the machine.
double cpuMs();

// Wall and processor time of one step.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double cpu = cpuMs();
    double wallMs() const { return msSince(wall); }
    double cpuMsUsed() const { return cpuMs() - cpu; }
    // "  1234 ms (cpu   987 ms)"
    std::string text() const;
};
// Peak resident set of this process so far (getrusage ru_maxrss), in MB.
double peakRssMb();
// "load 0.52 0.61 0.70" from /proc/loadavg: figures mean little on a busy machine.
std::string loadText();

struct SchemaShape {
    int tables = 2000;
    int columns = 25;
    // Derived: one foreign key per five tables, one view per forty.
    int foreignKeys() const { return tables / 5; }
    int views() const { return tables / 40; }
};

// Command-line options: --tables N (200 .. 8000), --columns M, --dir DIR, --project-tables P.
struct Options {
    SchemaShape shape;
    std::filesystem::path dir;  // empty: a fresh folder under /tmp, removed at the end
    bool ownDir = false;
    int projectTables = 500;    // --project-tables: the tables of the whole-project run
};
Options parseOptions(int argc, char** argv);

// Builds <dir>/bench.db and a full <dir>/PropertyPersist.xml (every table, view and field with a
// business name and a description) in a child process, so that neither its time nor its memory
// counts towards the figures of the caller.
void buildSchemaInChild(const std::filesystem::path& dir, const SchemaShape& shape);

inline constexpr const char* kDataSource = "BenchDB";

// The catalogue questions the SQLite reader asks, run through the SQLite C API with no model:
// every row stepped and every column read. Returns the rows read.
long catalogueFloor(const std::filesystem::path& dbFile);

// Writing bytes atomically the plainest way: write, fsync, rename.
void atomicWriteFloor(const std::filesystem::path& file, const std::string& bytes);

// "  123 ms   1.8x floor"
std::string ratioText(double ms, double floorMs);

}  // namespace wf::bench
