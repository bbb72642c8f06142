#pragma once
// Helpers shared by the C++ tests: scratch directories, whole-file reads, paths of the tree.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace wf::test {

// A fresh directory under the system temp folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

std::filesystem::path sourceDir();                 // repository root
std::filesystem::path fixture(const std::string& relative);  // tests/fixtures/<relative>
std::filesystem::path golden(const std::string& relative);   // tests/goldens/<relative>

// Compares with a golden file byte for byte; with WF_BLESS=1 in the environment it rewrites it.
::testing::AssertionResult matchesGolden(const std::string& actual, const std::string& relative);

}  // namespace wf::test
