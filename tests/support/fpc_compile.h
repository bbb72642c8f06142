#pragma once
// Compiles a Pascal source with Free Pascal in Delphi mode inside a scratch directory.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace wf::test {

// Where Free Pascal finds what generated code names: our runtime and support library, the
// Delphi-compatibility layer and the third-party packs' assumed APIs, then LCL without a widget set
// (last, so that a compatibility unit named like an LCL one, such as StdActns, is the one found).
inline std::vector<std::filesystem::path> generatedCodeUnitDirs() {
    const std::filesystem::path lazarus = "/usr/lib/lazarus/2.2.6";
    const std::filesystem::path root = sourceDir();
    return {root / "persistence",
            root / "persistence/fpc",
            root / "appsupport",
            root / "tests/delphi_compat",
            root / "tests/assumed_api",
            lazarus / "lcl/units/x86_64-linux",
            lazarus / "lcl/units/x86_64-linux/nogui",
            lazarus / "components/lazutils/lib/x86_64-linux"};
}

// " -Fu'<dir>'" for each directory, quoted for the shell.
inline std::string fpcUnitDirArgs(const std::vector<std::filesystem::path>& dirs) {
    std::string args;
    for (const auto& d : dirs) {
        args += " -Fu'";
        for (char c : d.string()) args += (c == '\'') ? std::string("'\\''") : std::string(1, c);
        args += "'";
    }
    return args;
}

struct FpcResult {
    bool ok = false;
    std::string output;
};

// unitDirs: further directories searched for the units the source uses.
inline FpcResult compileWithFpc(const std::filesystem::path& source,
                                const std::vector<std::filesystem::path>& unitDirs = {}) {
    const auto dir = source.parent_path();
    const std::string searchPath = fpcUnitDirArgs(unitDirs);
    const std::string command = "cd '" + dir.string() + "' && /usr/bin/fpc -Mdelphi -vew -l- -FU'" +
                                dir.string() + "'" + searchPath + " '" + source.filename().string() +
                                "' 2>&1";
    FpcResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    result.ok = pclose(pipe) == 0;
    return result;
}

}  // namespace wf::test
