/*
 * Writes a list of catalogue file names into a folder one by one, collecting each file's outcome
 * in SupportExtractResult. For each file it decides whether to skip it, ask, back it up or
 * overwrite it. Each name is split at its last dot into type and name, and its carried bytes are
 * looked up through supportFileBytes. The write itself goes through extractSupportFile with the
 * same skin flag and store. Written and unchanged files are reported to GeneratedFileRecorder. A
 * YesToAll or NoToAll answer holds for the rest of the call, and Cancel returns the partial result
 * at once.
 */
#include "codegen/support/support_extraction.h"

#include <fmt/format.h>

#include "codegen/writer/output_files.h"
#include "codegen/support/support_catalogue.h"

namespace wf {

namespace fs = std::filesystem;

std::vector<std::string> SupportExtractResult::messages() const {
    std::vector<std::string> lines;
    for (const auto& f : notBundled) lines.push_back(fmt::format("文件 {} 未随本程序提供,没有提取.", f));
    for (const auto& f : failed) lines.push_back(fmt::format("文件 {} 写入失败.", f));
    return lines;
}

SupportExtractResult extractSupportFiles(const std::vector<std::string>& files,
                                         const std::string& folder,
                                         const SupportExtractOptions& options,
                                         OverwritePrompt* prompt,
                                         const std::function<void(int, int)>& progress) {
    SupportExtractResult result;
    enum { askEach, yesToAll, noToAll } remembered = askEach;
    const int total = static_cast<int>(files.size());
    int handled = 0;
    for (const auto& file : files) {
        fs::path target;
        try {
            // A name that cannot be turned into a path under folder is counted as failed, with no
            // further checks.
            target = generatedFilePath(folder, file);
        } catch (const std::exception&) {
            result.failed.push_back(file);
            continue;
        }
        const auto dot = file.rfind('.');
        // A name without a dot gives an empty type and keeps the whole name.
        const std::string type = dot == std::string::npos ? "" : file.substr(dot + 1);
        const std::string name = file.substr(0, dot);
        const auto carried = supportFileBytes(type, name, options.alphaSkin, options.store);
        bool write = true;
        bool backUp = false;
        std::error_code ec;
        // The file is compared with the carried bytes, so a file with the same contents is left
        // alone even under overwriteExisting. A file the store lacks is never counted as
        // unchanged.
        const bool unchanged = carried && fileHoldsBytes(target, *carried);
        if (unchanged) {
            // Already in place: neither a question nor a backup for a file that would not change.
            result.unchanged.push_back(target);
            GeneratedFileRecorder::record({target, true, {}});
            write = false;
        } else if (fs::exists(target, ec)) {
            // Precedence: overwriteExisting always writes, with a backup only when a project
            // renames old files. Otherwise such a project writes with a backup. Otherwise a
            // remembered answer decides, and only then is the prompt asked.
            if (options.overwriteExisting) {
                backUp = options.hasProject && options.autoRenameOldFile;
            } else if (options.hasProject && options.autoRenameOldFile) {
                backUp = true;
            } else if (remembered != askEach) {
                write = remembered == yesToAll;
            } else {
                using A = OverwritePrompt::Answer;
                // With no prompt the answer is No, so the existing file is kept.
                const A answer = prompt ? prompt->ask(fmt::format(
                                              "正在提取支持文件.文件 {} 已经存在,是否覆盖?", target.string()))
                                        : A::No;
                if (answer == A::Cancel) {
                    result.cancelled = true;
                    return result;
                }
                if (answer == A::NoToAll) remembered = noToAll;
                if (answer == A::YesToAll) remembered = yesToAll;
                write = answer == A::Yes || answer == A::YesToAll;
            }
        }
        if (!write) {
            // Unchanged files are already listed under unchanged, so kept holds only files
            // declined by a setting or an answer.
            if (!unchanged) result.kept.push_back(file);
        } else {
            // Only an embedded file may replace an existing one: a file we do not carry leaves
            // the user's copy where it is.
            if (!carried) {
                result.notBundled.push_back(file);
            } else {
                try {
                    fs::path backup;
                    if (backUp) {
                        // The backup is made before writing. An empty path returned here means no
                        // backup, and it is not recorded.
                        backup = backUpExistingFile(target);
                        if (!backup.empty()) result.backups.push_back(backup);
                    }
                    if (extractSupportFile(type, name, target.string(), options.alphaSkin, options.store) ==
                        ExtractOutcome::Written) {
                        result.written.push_back(target);
                        GeneratedFileRecorder::record({target, false, backup});
                    } else {
                        result.failed.push_back(file);
                    }
                } catch (const std::exception&) {
                    result.failed.push_back(file);
                }
            }
        }
        ++handled;
        if (progress) progress(handled, total);
    }
    return result;
}

}  // namespace wf
