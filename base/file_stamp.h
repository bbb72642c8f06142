#pragma once
// What tells whether another process replaced a store file since this one read or wrote it. An
// atomic write replaces the file, so the inode changes even when size and time happen to match.
#include <filesystem>

namespace wf {

struct FileStamp {
    bool exists = false;
    long long inode = 0, size = 0, mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;

    // One stat call: cheap enough to ask before every lookup.
    static FileStamp of(const std::filesystem::path& file);
};

}  // namespace wf
