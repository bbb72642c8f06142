#pragma once
// How generators put files into an output directory: names built from data are made valid and can
// never leave the directory, an existing file is first moved to its dated backup name when the
// project asks for it, and every write is atomic. A file whose bytes would not change is left as it
// is: no write and no backup, so a second run over unchanged output touches nothing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// The path of fileName inside dir (a stored path, "\" or "/" separated): separators and the
// characters a file name cannot hold become "_". Raises FileError when the result is still not a
// valid file name (a path over 260 characters).
std::filesystem::path generatedFilePath(const std::string& dir, const std::string& fileName);

// Gives an existing file its dated backup name as a second name (a copy where links cannot be
// made); the file stays until the new text replaces it. Returns the backup path, or empty when
// there was no file.
std::filesystem::path backUpExistingFile(const std::filesystem::path& file);

// Lists the generated files written while it lives (the innermost recorder of the thread), so that a
// run can report them without every generator handing its paths back.
class GeneratedFileRecorder {
public:
    struct Entry {
        std::filesystem::path file;
        bool unchanged = false;         // the file held these bytes already and was left alone
        std::filesystem::path backup;   // where the earlier file went; empty when none
    };
    GeneratedFileRecorder();
    ~GeneratedFileRecorder();
    GeneratedFileRecorder(const GeneratedFileRecorder&) = delete;
    GeneratedFileRecorder& operator=(const GeneratedFileRecorder&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // Called by the writers; also for files written by other means (support files).
    static void record(Entry entry);

private:
    GeneratedFileRecorder* outer_;
    std::vector<Entry> entries_;
};

// True when file exists and holds exactly these bytes.
bool fileHoldsBytes(const std::filesystem::path& file, std::string_view bytes);

// Write bytes / UTF-8 text (stored as GB2312; line ends as given) / lines (each ended by CR LF).
std::filesystem::path writeGeneratedBytes(const std::string& dir, const std::string& fileName,
                                          std::string_view bytes, bool backUpExisting);
std::filesystem::path writeGeneratedText(const std::string& dir, const std::string& fileName,
                                         std::string_view utf8, bool backUpExisting);
std::filesystem::path writeGeneratedLines(const std::string& dir, const std::string& fileName,
                                          const std::vector<std::string>& lines, bool backUpExisting);

}  // namespace wf
