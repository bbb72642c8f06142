/*
 * Tests resolveDataDir, which picks the data directory from an explicit option, environment
 * variables and the executable's folder, creates it, and throws FileError when no candidate works
 * or the folder cannot be made.
 */
#include "workbench/data_dir.h"

#include <gtest/gtest.h>

#include <map>

#include "base/file_io.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

TEST(DataDir, TakesTheFirstCandidateThatApplies) {
    test::TempDir tmp;
    const fs::path writableExe = tmp / "bin/wrenforge";
    const fs::path lockedExe = tmp / "gone/wrenforge";  // a folder nobody can write into
    fs::create_directories(writableExe.parent_path());

    using Env = std::map<std::string, std::string>;
    // Rows run by precedence. The option beats WRENFORGE_HOME. An empty WRENFORGE_HOME counts as
    // unset, so the writable exe folder beats HOME. With an unusable exe folder,
    // XDG_CONFIG_HOME/wrenforge is chosen, or else HOME/.config/wrenforge.
    const struct {
        std::optional<fs::path> option;
        Env env;
        fs::path exe;
        fs::path expected;
    } cases[] = {
        {tmp / "opt", {{"WRENFORGE_HOME", (tmp / "home").string()}}, writableExe, tmp / "opt"},
        {std::nullopt, {{"WRENFORGE_HOME", (tmp / "home").string()}}, writableExe, tmp / "home"},
        {std::nullopt, {{"WRENFORGE_HOME", ""}, {"HOME", (tmp / "user").string()}}, writableExe, tmp / "bin"},
        {std::nullopt, {{"XDG_CONFIG_HOME", (tmp / "xdg").string()}}, lockedExe, tmp / "xdg/wrenforge"},
        {std::nullopt, {{"HOME", (tmp / "user").string()}}, lockedExe, tmp / "user/.config/wrenforge"},
    };
    for (const auto& c : cases) {
        // The lookup treats an empty value as absent, as the empty WRENFORGE_HOME row needs.
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end() || it->second.empty()) return std::nullopt;
            return it->second;
        };
        const fs::path dir = resolveDataDir(c.option, c.exe, env);
        EXPECT_EQ(dir, c.expected);
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
    }
    const EnvLookup none = [](const char*) { return std::optional<std::string>(); };
    // With no option, no environment and an unusable exe folder, nothing applies and the call
    // throws.
    EXPECT_THROW(resolveDataDir(std::nullopt, lockedExe, none), FileError);
}

TEST(DataDir, ReportsAFolderThatCannotBeCreated) {
    test::TempDir tmp;
    test::writeBytes(tmp / "file", "x");
    // The parent is a regular file, so the subfolder cannot be created.
    EXPECT_THROW(resolveDataDir(tmp / "file" / "sub", tmp / "bin/wf"), FileError);
}

}  // namespace
}  // namespace wf
