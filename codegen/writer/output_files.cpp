#include "codegen/writer/output_files.h"

#include <unistd.h>

#include <sys/stat.h>

#include "base/file_io.h"
#include "base/file_names.h"
#include "base/gb2312.h"
#include "base/windows_path.h"

namespace wf {

namespace fs = std::filesystem;

namespace {
thread_local GeneratedFileRecorder* currentRecorder = nullptr;
}

GeneratedFileRecorder::GeneratedFileRecorder() : outer_(currentRecorder) { currentRecorder = this; }

GeneratedFileRecorder::~GeneratedFileRecorder() { currentRecorder = outer_; }

void GeneratedFileRecorder::record(Entry entry) {
    if (currentRecorder) currentRecorder->entries_.push_back(std::move(entry));
}

bool fileHoldsBytes(const fs::path& file, std::string_view bytes) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) != bytes.size())
        return false;
    try {
        return readFileBytes(file) == bytes;
    } catch (const std::exception&) {
        return false;
    }
}

fs::path generatedFilePath(const std::string& dir, const std::string& fileName) {
    std::string name = fileName;
    for (char& c : name)
        if (c == '\\' || c == '/') c = '_';
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    const fs::path folder = winpath::toNativePath(dir);
    const fs::path file = folder / getValidFileName(name);
    if (!isValidFileName(file.string()))
        throw FileError("文件名无效: " + file.string());
    // Writing would follow the link out of the project's folder (a dangling one would even create
    // folders there): a generated file is a file of the folder, so a link is left to the user.
    std::error_code ec;
    if (fs::is_symlink(file, ec))
        throw FileError("文件 " + file.string() + " 是一个符号链接, 没有写入 (生成的文件不会写到链接所指的位置).");
    return file;
}

fs::path backUpExistingFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    const fs::path backup = getBackupFileName(file.string());
    // The backup is a second name of the old file, which keeps its own name until the new text
    // replaces it: a run killed in between leaves the old file, never a gap.
    if (::link(file.c_str(), backup.c_str()) == 0) return backup;
    fs::copy_file(file, backup, fs::copy_options::none, ec);
    if (ec) throw FileError("无法备份 " + file.string() + ": " + ec.message());
    return backup;
}

fs::path writeGeneratedBytes(const std::string& dir, const std::string& fileName,
                             std::string_view bytes, bool backUpExisting) {
    const fs::path file = generatedFilePath(dir, fileName);
    if (fileHoldsBytes(file, bytes)) {
        GeneratedFileRecorder::record({file, true, {}});
        return file;
    }
    const fs::path backup = backUpExisting ? backUpExistingFile(file) : fs::path();
    writeFileAtomic(file, bytes);
    GeneratedFileRecorder::record({file, false, backup});
    return file;
}

fs::path writeGeneratedText(const std::string& dir, const std::string& fileName,
                            std::string_view utf8, bool backUpExisting) {
    return writeGeneratedBytes(dir, fileName, utf8ToGb(utf8), backUpExisting);
}

fs::path writeGeneratedLines(const std::string& dir, const std::string& fileName,
                             const std::vector<std::string>& lines, bool backUpExisting) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return writeGeneratedText(dir, fileName, text, backUpExisting);
}

}  // namespace wf
