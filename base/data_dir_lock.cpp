/*
 * Locks a data directory across processes with flock on a lock file inside it. The lock is
 * re-entrant within the process through a registry that maps each directory's normalized path to a
 * weak pointer to one shared Held descriptor. The descriptor is closed, releasing the lock, when
 * the last DataDirLock sharing it is destroyed. guardWrites records the directories whose writes
 * must lock, and forWriting checks those records for a file's folder.
 */
#include "base/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace wf {

namespace fs = std::filesystem;

namespace {

// Different spellings of one directory (relative, through symlinks or "..") share one registry
// entry; when canonicalizing fails the absolute path is used.
std::string keyOf(const fs::path& dir) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(dir), ec);
    return (ec ? fs::absolute(dir) : canonical).lexically_normal().string();
}

int openLockFile(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw LockError("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    return fd;
}

std::mutex registryMutex;
std::set<std::string> guardedDirs;  // under registryMutex
std::map<std::string, std::weak_ptr<DataDirLock::Held>>& registry() {
    static std::map<std::string, std::weak_ptr<DataDirLock::Held>> held;
    return held;
}

}  // namespace

struct DataDirLock::Held {
    int fd = -1;
    ~Held() {
        if (fd >= 0) ::close(fd);  // closing the last descriptor releases the lock
    }
};

fs::path DataDirLock::lockFile(const fs::path& dir) { return dir / ".wrenforge.lock"; }

DataDirLock DataDirLock::acquire(const fs::path& dir, std::chrono::milliseconds wait) {
    std::lock_guard guard(registryMutex);
    const std::string key = keyOf(dir);
    if (auto held = registry()[key].lock()) return DataDirLock(held);

    auto held = std::make_shared<Held>();
    held->fd = openLockFile(lockFile(dir));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(2);
    while (::flock(held->fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw LockError("cannot lock the data directory " + dir.string() + ": " + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline)
            throw LockError("The data directory " + dir.string() +
                            " is in use by another Wrenforge process; try again when it has finished.");
        std::this_thread::sleep_for(pause);
        // Retries back off 2, 4, 8 ms and so on up to 50; a zero wait makes exactly one attempt.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    registry()[key] = held;
    return DataDirLock(held);
}

void DataDirLock::guardWrites(const fs::path& dir) {
    std::lock_guard guard(registryMutex);
    guardedDirs.insert(keyOf(dir));
}

std::optional<DataDirLock> DataDirLock::forWriting(const fs::path& file) {
    const fs::path dir = fs::absolute(file).parent_path();
    {
        std::lock_guard guard(registryMutex);
        // The mutex is released before acquire, which takes the same non-recursive mutex.
        if (!guardedDirs.count(keyOf(dir))) return std::nullopt;
    }
    return acquire(dir);
}

DataDirLock::~DataDirLock() {
    std::lock_guard guard(registryMutex);
    // Resetting under the mutex makes the descriptor close before another thread's acquire can
    // find the entry expired and flock a new descriptor, which the old one would still block.
    held_.reset();
}

std::unique_ptr<WindowLock> WindowLock::tryAcquire(const fs::path& dir) {
    int fd = openLockFile(dir / ".wrenforge.window.lock");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<WindowLock>(new WindowLock(fd));
}

WindowLock::~WindowLock() { ::close(fd_); }

}  // namespace wf
