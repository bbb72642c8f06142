#include "base/durable_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <set>

#include "base/file_io.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

thread_local DurableBatch* openBatch = nullptr;

// Bounds the descriptors a batch keeps open.
constexpr std::size_t kMaxPending = 256;

}  // namespace

DurableBatch::DurableBatch() : outer_(openBatch) {
    if (!outer_) openBatch = this;
}

DurableBatch::~DurableBatch() noexcept(false) {
    if (outer_) return;
    openBatch = nullptr;
    if (std::uncaught_exceptions() > 0) {
        try {
            flush();
        } catch (...) {
            // Already unwinding; the first error is the one the caller sees.
        }
        return;
    }
    flush();
}

void DurableBatch::commit() {
    if (!outer_) flush();
}

bool DurableBatch::active() { return openBatch != nullptr; }

bool DurableBatch::adopt(int fd, const fs::path& temporary, const fs::path& target, const fs::path& file) {
    if (!openBatch || fd < 0) return false;
    openBatch->pending_.push_back({fd, temporary, target, file});
    if (openBatch->pending_.size() >= kMaxPending) openBatch->flush();
    return true;
}

void DurableBatch::flush() {
    std::vector<Pending> pending;
    pending.swap(pending_);
    if (pending.empty()) return;
    std::size_t renamed = 0;
    const auto fail = [&](const std::string& what, const fs::path& file, int err) {
        for (Pending& p : pending)
            if (p.fd >= 0) ::close(p.fd);
        for (std::size_t i = renamed; i < pending.size(); ++i) ::unlink(pending[i].temporary.c_str());
        throw FileError(what + file.string() + (err ? std::string(": ") + std::strerror(err) : std::string()));
    };
    // All files go to the disk at once; the fsync of each then waits for data already on its way,
    // and the first journal commit covers most of the others.
    for (const Pending& p : pending) ::sync_file_range(p.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    for (Pending& p : pending) {
        if (::fsync(p.fd) != 0) fail("cannot write file ", p.file, errno);
        const int fd = p.fd;
        p.fd = -1;
        if (::close(fd) != 0) fail("cannot write file ", p.file, 0);
    }
    std::set<fs::path> folders;
    for (; renamed < pending.size(); ++renamed) {
        const Pending& p = pending[renamed];
        if (::rename(p.temporary.c_str(), p.target.c_str()) != 0) fail("cannot replace file ", p.file, errno);
        folders.insert(p.target.parent_path());
    }
    // The new names themselves reach the disk too (a folder that cannot be flushed is no error).
    for (const fs::path& folder : folders) {
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace wf
