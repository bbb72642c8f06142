#include "base/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "base/gb2312.h"

namespace wf {

namespace fs = std::filesystem;

std::string readFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("cannot read file " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) throw FileError("cannot read file " + file.string());
    return out.str();
}

void writeFileAtomic(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(dir, ec);
    std::random_device rd;
    const fs::path temp = dir / ("." + file.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError("cannot write file " + file.string() + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            throw FileError("cannot write file " + file.string() + ": " + std::strerror(err));
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw FileError("cannot write file " + file.string());
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw FileError("cannot replace file " + file.string() + ": " + std::strerror(err));
    }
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
