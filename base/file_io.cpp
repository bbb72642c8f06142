#include "base/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "base/durable_batch.h"
#include "base/file_safety.h"
#include "base/gb2312.h"

namespace wf {

namespace fs = std::filesystem;

std::string readFileBytes(const fs::path& file) {
    // Straight into a buffer of the file's size: no stream growing and copying a large store.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("cannot read file " + file.string());
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    char more[65536];  // what lies beyond the size the file had (it grew meanwhile, or has no size)
    for (;;) {
        const bool inBuffer = done < bytes.size();
        const ssize_t n = inBuffer ? ::read(fd, bytes.data() + done, bytes.size() - done) : ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        // A read error ends the text where it stopped, as a stream read would (a folder reads empty).
        if (n <= 0) break;
        if (!inBuffer) bytes.append(more, static_cast<std::size_t>(n));
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

namespace {

constexpr std::string_view kTempMark = ".tmp";

// The file a write lands in (through any chain of symbolic links) and the mode it gets: the
// existing file's, else that of a new file. One lstat per link followed, one for the file itself.
struct WriteTarget {
    fs::path path;
    mode_t mode;
};

WriteTarget writeTarget(const fs::path& file, NewFileMode mode) {
    fs::path target = file;
    struct stat info {};
    for (int hops = 0; hops < 40 && ::lstat(target.c_str(), &info) == 0; ++hops) {
        if (!S_ISLNK(info.st_mode)) return {target, static_cast<mode_t>(info.st_mode & 07777)};
        std::error_code ec;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    if (::stat(target.c_str(), &info) == 0) return {target, static_cast<mode_t>(info.st_mode & 07777)};
    if (mode == NewFileMode::Private) return {target, 0600};
    // Read once: reading the mask means setting it, which would race with threads creating files.
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return {target, static_cast<mode_t>(0666 & ~mask)};
}

// ".NAME.tmpPID.RANDOM": the writer's process id tells a live write from a killed one.
fs::path temporaryFor(const fs::path& target) {
    // Seeded once per thread: opening the random device for every file of a generated project
    // costs more than writing the file. The name carries the target's, and the temporary is created
    // exclusively: a clash fails, it never overwrites.
    thread_local std::mt19937 random{std::random_device{}()};
    return target.parent_path() / ("." + target.filename().string() + std::string(kTempMark) +
                                   std::to_string(::getpid()) + "." + std::to_string(random() % 1000000));
}

// The writer's process id of a temporary of ours, 0 for one without (an older build's), -1 when
// the name is not ours.
long temporaryOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return -1;
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark < 2) return -1;
    const std::string rest = name.substr(mark + kTempMark.size());
    const size_t dot = rest.find('.');
    auto digits = [](const std::string& t) {
        return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dot == std::string::npos) return digits(rest) ? 0 : -1;
    if (!digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1))) return -1;
    return std::stol(rest.substr(0, dot));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& file, NewFileMode mode) : file_(file) {
    std::error_code ec;
    const WriteTarget target = writeTarget(file.has_parent_path() ? file : fs::path(".") / file, mode);
    target_ = target.path;
    fs::create_directories(target_.parent_path(), ec);
    temp_ = temporaryFor(target_);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) throw FileError("cannot write file " + file.string() + ": " + std::strerror(errno));
    if (::fchmod(fd_, target.mode) != 0) fail("cannot write file ", errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFileWriter::fail(const std::string& what, int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
    throw FileError(what + file_.string() + (err ? std::string(": ") + std::strerror(err) : std::string()));
}

void AtomicFileWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write file ", errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        size_ += static_cast<std::uintmax_t>(n);
    }
}

void AtomicFileWriter::finish() {
    if (fd_ < 0) return;
    if (DurableBatch::active()) return;  // flushed with the batch's other files when it commits
    if (::fsync(fd_) != 0) fail("cannot write file ", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("cannot write file ", 0);
}

void AtomicFileWriter::commit() {
    if (DurableBatch::active() && fd_ >= 0) {
        // The batch owns the descriptor and temporary from here on, also when its flush fails.
        const int fd = std::exchange(fd_, -1);
        const fs::path temp = std::exchange(temp_, fs::path());
        DurableBatch::adopt(fd, temp, target_, file_);
        return;
    }
    finish();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail("cannot replace file ", errno);
    temp_.clear();
}

void writeFileAtomic(const fs::path& file, std::string_view bytes, NewFileMode mode) {
    AtomicFileWriter writer(file, mode);
    writer.write(bytes);
    writer.commit();
}

void writeFileAtomic(const fs::path& file, std::string_view bytes) { writeFileAtomic(file, bytes, NewFileMode::Shared); }

int removeStaleTemporaries(const fs::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const long owner = temporaryOwner(it->path().filename().string());
        if (owner < 0 || !it->is_regular_file(ec)) continue;
        if (owner > 0 && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::string readGbText(const fs::path& file) { return gbToUtf8(readFileBytes(file)); }

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> readTextLines(const fs::path& file) { return splitTextLines(readGbText(file)); }

std::string toGbCrLf(std::string_view utf8) {
    std::string normalised;
    normalised.reserve(utf8.size() + utf8.size() / 16);
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) normalised += '\r';
        normalised += utf8[i];
    }
    return utf8ToGb(normalised);
}

void writeGbText(const fs::path& file, std::string_view utf8) { writeFileAtomic(file, toGbCrLf(utf8)); }

void writeTextLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    writeFileAtomic(file, utf8ToGb(text));
}

}  // namespace wf
