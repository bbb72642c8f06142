#pragma once
// Writing checked support files into a folder, with the overwrite rules and the five-way question.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codegen/support/support_catalogue.h"

namespace wf {

// The question asked when a support file exists already. The GUI shows a message box, the CLI and
// the tests answer from a script.
class OverwritePrompt {
public:
    enum class Answer { Yes, No, Cancel, NoToAll, YesToAll };
    virtual ~OverwritePrompt() = default;
    virtual Answer ask(const std::string& message) = 0;
};

struct SupportExtractOptions {
    bool overwriteExisting = false;  // "覆盖已有文件"
    bool autoRenameOldFile = false;  // the current project's AutoRenameOldFile
    bool hasProject = false;         // whether there is a current project
    bool alphaSkin = false;          // the current project's skin is AlphaControls
    SupportFileStore store = embeddedSupportFiles();
};

struct SupportExtractResult {
    std::vector<std::filesystem::path> written;
    std::vector<std::filesystem::path> backups;
    std::vector<std::filesystem::path> unchanged;  // already holding the carried bytes
    std::vector<std::string> kept;        // existing files left as they were
    std::vector<std::string> notBundled;  // files this build does not carry
    std::vector<std::string> failed;      // files that could not be written
    bool cancelled = false;
    // One line per file that was not bundled or failed, in the system's words.
    std::vector<std::string> messages() const;
};

// Extracts the files (names with extension, as the catalogue lists them) into folder, in order.
// progress (optional) receives (handled, total) after each file.
SupportExtractResult extractSupportFiles(const std::vector<std::string>& files,
                                         const std::string& folder,
                                         const SupportExtractOptions& options,
                                         OverwritePrompt* prompt,
                                         const std::function<void(int, int)>& progress = {});

}  // namespace wf
