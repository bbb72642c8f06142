#pragma once
// How generators put files into an output directory: names built from data are made valid and can
// never leave the directory, an existing file is first moved to its dated backup name when the
// project asks for it, and every write is atomic.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// The path of fileName inside dir (a stored path, "\" or "/" separated): separators and the
// characters a file name cannot hold become "_". Raises FileError when the result is still not a
// valid file name (a path over 260 characters).
std::filesystem::path generatedFilePath(const std::string& dir, const std::string& fileName);

// Moves an existing file to its dated backup name; returns the backup path, or empty when there
// was no file.
std::filesystem::path backUpExistingFile(const std::filesystem::path& file);

// Write bytes / UTF-8 text (stored as GB2312; line ends as given) / lines (each ended by CR LF).
std::filesystem::path writeGeneratedBytes(const std::string& dir, const std::string& fileName,
                                          std::string_view bytes, bool backUpExisting);
std::filesystem::path writeGeneratedText(const std::string& dir, const std::string& fileName,
                                         std::string_view utf8, bool backUpExisting);
std::filesystem::path writeGeneratedLines(const std::string& dir, const std::string& fileName,
                                          const std::vector<std::string>& lines, bool backUpExisting);

}  // namespace wf
