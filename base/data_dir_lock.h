#pragma once
// The exclusive advisory lock of a data directory. Every process that writes the stores of a data
// directory holds it while it reads what it is about to change and writes it back, so two writers
// never work from the same stale copy. Within one process the lock is re-entrant: nested holders of
// the same directory share one lock.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace wf {

class LockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirLock {
public:
    // Waits up to `wait` for the lock of `dir`; raises LockError when another process still holds
    // it then, or when the lock file cannot be opened.
    static DataDirLock acquire(const std::filesystem::path& dir,
                               std::chrono::milliseconds wait = std::chrono::seconds(60));
    DataDirLock(DataDirLock&&) noexcept = default;
    DataDirLock& operator=(DataDirLock&&) noexcept = default;
    ~DataDirLock();

    // Makes every store write into `dir` take the lock (the window does so at start; the command
    // line holds the lock for a whole command instead).
    static void guardWrites(const std::filesystem::path& dir);
    // The lock of the file's folder when writes there are guarded; nothing otherwise.
    static std::optional<DataDirLock> forWriting(const std::filesystem::path& file);

    // The file whose lock stands for the directory's.
    static std::filesystem::path lockFile(const std::filesystem::path& dir);

    struct Held;

private:
    explicit DataDirLock(std::shared_ptr<Held> held) : held_(std::move(held)) {}
    std::shared_ptr<Held> held_;
};

// A lock that tells whether another workbench window works on the same data directory. It is taken
// without waiting and kept for the window's life; the data lock above still guards each write.
class WindowLock {
public:
    // Empty when another process holds it.
    static std::unique_ptr<WindowLock> tryAcquire(const std::filesystem::path& dir);
    ~WindowLock();
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;

private:
    explicit WindowLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace wf
