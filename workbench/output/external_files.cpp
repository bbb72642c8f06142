#include "workbench/output/external_files.h"

#include <fmt/format.h>

#include <filesystem>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "codegen/project/form_text_names.h"
#include "codegen/writer/output_files.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace fs = std::filesystem;

namespace {

// Splits a stored path ("\" or "/" separated) into its directory (with the separator) and name.
std::pair<std::string, std::string> splitStoredPath(const std::string& path) {
    const auto cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return {"", path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

std::string extensionOf(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Unit and form name of a listed file: a unit names itself and takes the form of the form file of
// the same name beside it; any other file gives neither.
std::pair<std::string, std::string> unitAndFormOf(const std::string& path) {
    const auto [dir, name] = splitStoredPath(path);
    if (!sameText(extensionOf(name), ".pas")) return {"", ""};
    const std::string unit = withoutExtension(name);
    const std::string formFile = dir + unit + ".dfm";
    std::error_code ec;
    const std::string form =
        fs::exists(winpath::toNativePath(formFile), ec) ? formNameOfFormFile(formFile) : std::string();
    return {unit, form};
}

}  // namespace

std::string formNameOfFormFile(const std::string& path) {
    try {
        return FormNameOfText(gbToUtf8(readFileBytes(winpath::toNativePath(path))));
    } catch (const std::exception&) {
        return {};
    }
}

std::string missingExternalFileText(const std::string& path) {
    return fmt::format("引用外部文件.文件 {} 不存在.", path);
}

ExternalFilesResult addExternalFiles(const TAppGenerateSetup& project, const std::string& sourceDir,
                                     TUnitArray& units) {
    ExternalFilesResult result;
    for (const std::string& entry : project.ExternalFileList()) {
        if (winpath::isBlank(entry)) continue;
        const fs::path source = winpath::toNativePath(entry);
        std::error_code ec;
        if (!fs::is_regular_file(source, ec)) {
            result.missing.push_back(entry);
            continue;
        }
        const auto [dir, name] = splitStoredPath(entry);
        const bool formFile = sameText(extensionOf(name), ".dfm");
        if (project.ExternalType() == TExternalType::etCopy) {
            const fs::path target = generatedFilePath(sourceDir, name);
            // A file listed from the source directory itself is its own copy: moving it to its
            // backup first would lose it.
            if (fs::exists(target, ec) && fs::equivalent(source, target, ec))
                GeneratedFileRecorder::record({target, true, {}});
            else
                writeGeneratedBytes(sourceDir, name, readFileBytes(source), project.AutoRenameOldFile());
            if (!formFile) {
                const auto [unit, form] = unitAndFormOf(entry);
                units.push_back({unit, form, "", unit + ".pas"});
            }
        } else if (!formFile) {
            const auto [unit, form] = unitAndFormOf(entry);
            const std::string path =
                project.ExternalFileUseRelativePath()
                    ? TAppGenerateSetup::MakeRelativePath(dir, sourceDir) + name
                    : fs::absolute(source).string();
            units.push_back({unit, form, "", path});
        }
    }
    return result;
}

}  // namespace wf
