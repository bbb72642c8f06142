#pragma once
// Whole-file reading and writing. Every write is atomic: a temporary file beside the target is
// written, flushed and renamed over it, so a crash never leaves a half-written store.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole file as bytes; raises FileError when it cannot be read.
std::string readFileBytes(const std::filesystem::path& file);
// Writes bytes atomically, creating missing parent directories; raises FileError on failure.
void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Text files: UTF-8 inside, GB2312 with CR LF on disk.
// Reads GB2312 text; CR LF, bare LF and bare CR all end lines. Raises EncodingError on bad bytes.
std::vector<std::string> readTextLines(const std::filesystem::path& file);
// Splits text into lines the same way: CR LF, bare LF and bare CR end a line; no empty last line.
std::vector<std::string> splitTextLines(std::string_view text);
// Reads the whole GB2312 file as UTF-8 text, line ends unchanged.
std::string readGbText(const std::filesystem::path& file);
// Converts text to GB2312 and normalises every line end (LF or CR LF) to CR LF.
std::string toGbCrLf(std::string_view utf8);
// Writes text (UTF-8) as GB2312 with CR LF line ends, atomically.
void writeGbText(const std::filesystem::path& file, std::string_view utf8);
// Joins lines with CR LF after each line (Delphi TStrings.SaveToFile) and writes them atomically.
void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace wf
