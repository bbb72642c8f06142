#pragma once
// Atomic writes made durable together. Flushing each file to the disk before renaming it costs a
// journal commit per file; a run that writes thousands of generated files spends most of its time
// waiting for them. While a batch lives on this thread, AtomicFileWriter::commit() leaves its
// finished temporary to the batch; when the batch commits (or holds many files), all temporaries
// are flushed to the disk together and only then renamed, in the order they were written. A file
// never appears under its name before all of its bytes are on the disk.
#include <filesystem>
#include <vector>

namespace wf {

class DurableBatch {
public:
    DurableBatch();
    // Commits what is still pending; while an exception unwinds, its own errors are dropped.
    ~DurableBatch() noexcept(false);
    DurableBatch(const DurableBatch&) = delete;
    DurableBatch& operator=(const DurableBatch&) = delete;

    // Flushes and renames every pending file now; raises FileError when one cannot be written,
    // after removing the temporaries not yet renamed.
    void commit();

    // For AtomicFileWriter: true when a batch is open on this thread.
    static bool active();
    // For AtomicFileWriter: hands over an open, fully written temporary; false without a batch.
    static bool adopt(int fd, const std::filesystem::path& temporary, const std::filesystem::path& target,
                      const std::filesystem::path& file);

private:
    struct Pending {
        int fd;
        std::filesystem::path temporary, target, file;
    };
    void flush();

    DurableBatch* outer_;
    std::vector<Pending> pending_;
};

}  // namespace wf
