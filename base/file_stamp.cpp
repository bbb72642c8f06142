/*
 * Fills a FileStamp from one stat call; when stat fails the default stamp comes back, with exists
 * false and every number zero.
 */
#include "base/file_stamp.h"

#include <sys/stat.h>

namespace wf {

FileStamp FileStamp::of(const std::filesystem::path& file) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(file.c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.inode = static_cast<long long>(info.st_ino);
    stamp.size = static_cast<long long>(info.st_size);
    stamp.mtimeNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace wf
