#pragma once
// Compiles a Pascal source with Free Pascal in Delphi mode inside a scratch directory.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace wf::test {

struct FpcResult {
    bool ok = false;
    std::string output;
};

// unitDirs: further directories searched for the units the source uses.
inline FpcResult compileWithFpc(const std::filesystem::path& source,
                                const std::vector<std::filesystem::path>& unitDirs = {}) {
    const auto dir = source.parent_path();
    std::string searchPath;
    for (const auto& u : unitDirs) searchPath += " -Fu'" + u.string() + "'";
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
