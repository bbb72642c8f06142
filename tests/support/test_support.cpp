/*
 * Implements the shared test helpers. Scratch directories get random names and are removed
 * recursively on destruction. Whole-file binary reads and writes throw on failure. Source-tree
 * paths are rooted at the WF_SOURCE_DIR build definition. Golden comparison reports where the
 * first difference lies.
 */
#include "tests/support/test_support.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace wf::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    // create_directory returns false when the name is already taken, so a collision just draws
    // another random name. After 100 failed tries the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = fs::temp_directory_path() / ("wf-test-" + std::to_string(rd()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if removal fails.
    fs::remove_all(path_, ec);
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file throws rather than yielding an empty string, so a test cannot compare against
    // empty by accident.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // Parent folders are created first, so blessing can add a golden in a new subfolder.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

fs::path sourceDir() { return fs::path(WF_SOURCE_DIR); }
fs::path fixture(const std::string& relative) { return sourceDir() / "tests" / "fixtures" / relative; }
fs::path golden(const std::string& relative) { return sourceDir() / "tests" / "goldens" / relative; }

::testing::AssertionResult matchesGolden(const std::string& actual, const std::string& relative) {
    const fs::path file = golden(relative);
    const char* bless = std::getenv("WF_BLESS");
    // Only the exact value "1" blesses. Blessing returns success, so that run passes.
    if (bless && std::string(bless) == "1") {
        writeBytes(file, actual);
        return ::testing::AssertionSuccess() << "blessed " << file;
    }
    if (!fs::exists(file)) return ::testing::AssertionFailure() << "golden missing: " << file;
    const std::string expected = readBytes(file);
    if (expected == actual) return ::testing::AssertionSuccess();
    // at ends as the length of the common prefix. For example, "abcd" against "abXd" gives 2; if
    // one string is a prefix of the other, at is the shorter length.
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    return ::testing::AssertionFailure()
           << "differs from " << file << " at byte " << at << " (expected " << expected.size()
           << " bytes, got " << actual.size() << "); run with WF_BLESS=1 after reading the diff";
}

}  // namespace wf::test
