#pragma once
// The catalogue of support files a generated project needs: four groups, some files depending on
// the project, all stored in the executable and written out by ExtractSupportFile.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class TAppGenerateSetup;

enum SupportGroup { sgAll = 0, sgSource = 1, sgCompiledUnits = 2, sgComponentArchives = 3, sgUpgrade = 4 };

// Caption of a group: "源文件", "DCU文件", "控件压缩包", "升级支持文件".
std::string supportGroupCaption(int group);

// Appends the files of one group, or of all four in the order 1, 2, 3, 4, applying the conditions
// of the project (null: no current project); returns the number added. A compiled unit of our own
// runtime is listed as its Pascal source (same base name, ".pas"), which is what we carry.
int GetSupportFiles(std::vector<std::string>& list, int group, const TAppGenerateSetup* project);

// The groups of the extraction dialog, in its order ("源文件", "DCU文件", "升级支持文件",
// "控件压缩包"), each with its files and whether its rows start checked (all but the archives).
// The project output run extracts the files of the groups checked by default.
struct SupportGroupRows {
    int group;
    std::string caption;
    bool checked;
    std::vector<std::string> files;
};
std::vector<SupportGroupRows> supportDialogGroups(const TAppGenerateSetup* project);
// The files of the groups checked by default, in dialog order.
std::vector<std::string> defaultSupportFiles(const TAppGenerateSetup* project);

// True for the units that have a second form for the AlphaControls skin ("A_" + name).
bool isSkinDependentUnit(const std::string& baseName);

// Where support files come from: the files embedded in the executable, or another store in tests.
using SupportFileStore =
    std::function<std::optional<std::string_view>(std::string_view type, std::string_view name)>;
SupportFileStore embeddedSupportFiles();

// The bytes carried for a support file, the "A_" variant of a skin-dependent unit under the
// AlphaControls skin when there is one; nothing when the store does not hold the file.
std::optional<std::string_view> supportFileBytes(const std::string& type, const std::string& name,
                                                 bool alphaSkin,
                                                 const SupportFileStore& store = embeddedSupportFiles());

enum class ExtractOutcome { Written, NotBundled, Failed };

// Writes the embedded file (type = extension without dot, name = file name without it) to target.
// With the AlphaControls skin the "A_" variant of a skin-dependent unit is written when it exists.
ExtractOutcome extractSupportFile(const std::string& type, const std::string& name,
                                  const std::string& target, bool alphaSkin,
                                  const SupportFileStore& store = embeddedSupportFiles());
// The same, false on any failure.
bool ExtractSupportFile(const std::string& type, const std::string& name, const std::string& target,
                        bool alphaSkin);

}  // namespace wf
