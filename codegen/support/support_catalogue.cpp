/*
 * Holds the fixed lists of support files a generated project needs and turns them into per-group
 * file lists, dialog rows and the default selection. GetSupportFiles appends a group's entries
 * through carriedName, which swaps a compiled unit for its Pascal source when that source is
 * embedded. For the compiled-units group it also appends any embedded runtime source that no list
 * mentions. A project with frame classes adds the frame units and drops the last runtime entry.
 * Bytes come from a SupportFileStore, which defaults to the embedded files; under AlphaControls
 * the "A_" variant of a skin-dependent unit is preferred.
 */
#include "codegen/support/support_catalogue.h"

#include "base/file_io.h"
#include "codegen/writer/text_util.h"
#include "resources/embedded_files.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace {

const std::vector<std::string> kSourceFiles = {
    "untAppBase.pas", "untAppBase.dfm", "untInputBase.pas", "untInputBase.dfm",
    "untBrowseInputBase.pas", "untBrowseInputBase.dfm", "untAdoConEd.pas", "untAdoConEd.dfm",
    "untSelectDbTypeDlg.pas", "untSelectDbTypeDlg.dfm", "uEncryptBlockCipher.pas", "uEncrypt.pas",
    "uEncryptDES.pas", "MD5.pas", "uSysUtils.pas", "untMDIChildBase.pas", "untMDIChildBase.dfm",
    "uCommon.pas", "p_StrGrd.dfm", "p_DBGrd.dfm", "untPrintSetup.pas", "untPrintSetup.dfm",
    "untInProcess.pas", "untInProcess.dfm", "QRExpbld.dfm", "QRPrev.pas", "QRPrev.dfm",
    "QRPrgres.pas", "QRPrgres.dfm", "untCheckUpdate.dfm", "untCheckUpdate.pas", "RzBorder.pas"};
const std::vector<std::string> kFrameSourceFiles = {"uDBObject.pas"};
const std::vector<std::string> kCompiledUnits = {
    "Consts.dcu", "NativeXml.dcu", "p_StrGrd.dcu", "p_DBGrd.dcu", "GridUtils.dcu",
    "FastIniFile.dcu", "uEncoders.dcu", "uSimpleHashTable.dcu", "FastIniFile.inc", "qrdefs.inc",
    "QRExtra.dcu", "QR3Const.dcu", "QRComped.dcu", "QRCtrls.dcu", "QRExpbld.dcu", "QRExpred.dcu",
    "qrlabled.dcu", "QRPrntr.dcu", "QuickRpt.dcu", "TraceUtil.dcu", "VariantUtils.dcu",
    "uExceptionUtil.dcu", "uCustIni.dcu", "uGuiIni.dcu", "uAutoCheckNewVersion.dcu",
    "UpgradeWithDB.dcu", "uExportToExcel.dcu"};
// DictMan.res must stay last: with frame classes, GetSupportFiles drops this list's last entry to
// leave the dictionary out.
const std::vector<std::string> kRuntimeUnits = {
    "uMultiDBSetting.dcu", "uOIDGenerator.dcu", "uOIDGeneratorHiLo.dcu", "uPersistentFuncs.dcu",
    "uConst.dcu", "uADOPool.dcu", "uDataPersistent.dcu", "uDataTypeMap.dcu", "uDataType.dcu",
    "uDBType.dcu", "uStatementCriteria.dcu", "uPersistentCriteria.dcu", "uDBAdapters.dcu",
    "DictMan.res"};
const std::vector<std::string> kUpgradeFiles = {"update.exe", "update2.exe"};
const std::vector<std::string> kComponentArchives = {
    "IPEdit.rar", "DecimalEdit.rar", "CheckCombo.rar", "ATViewer.rar", "VclSkin.rar",
    "QR405PD7.exe", "AlphaCtrlsD7.rar"};
// Base names without extension, compared with the name part of a support file.
const std::vector<std::string> kSkinDependent = {
    "untAppBase", "untInputBase", "untBrowseInputBase", "QRPrgres", "QRPrev", "untAdoConEd",
    "untCheckUpdate", "untInProcess", "untSelectDbTypeDlg", "untPrintSetup"};

// Everything before the last dot, so "MD5.pas" gives "MD5".
std::string baseName(const std::string& file) { return file.substr(0, file.rfind('.')); }

// Compiled units of our own runtime are carried as their sources.
std::string carriedName(const std::string& file) {
    const auto dot = file.rfind('.');
    // Only .dcu entries whose base name has an embedded "pas" file change. For example,
    // "uConst.dcu" becomes "uConst.pas" when that source is embedded, and any other entry is
    // returned as given.
    if (sameText(file.substr(dot), ".dcu") && findEmbeddedFile("pas", baseName(file)))
        return baseName(file) + ".pas";
    return file;
}

int append(std::vector<std::string>& list, const std::vector<std::string>& files) {
    for (const auto& f : files) list.push_back(carriedName(f));
    // Returns the number of entries given, which equals the number pushed, since each entry
    // becomes exactly one name.
    return static_cast<int>(files.size());
}

// Units of our runtime that the listed ones use but no entry names (the cipher settings unit,
// for one): without them the carried sources would not compile.
int appendUnlistedSources(std::vector<std::string>& list) {
    const auto listed = [&list](const std::string& name) {
        for (const auto& f : list)
            if (sameText(f, name)) return true;
        for (const auto& f : kSourceFiles)
            if (sameText(f, name)) return true;
        return false;
    };
    int added = 0;
    for (const EmbeddedFile& f : embeddedFiles()) {
        // Only embedded Pascal sources are considered. "A_" files are skin variants, reached
        // through supportFileBytes and never listed.
        if (f.type != "PAS" || f.name.rfind("A_", 0) == 0) continue;
        const std::string name(f.fileName);
        // A file is known when its full file name already stands in the list or in kSourceFiles,
        // or when its base name matches an entry of the frame, compiled or runtime lists. This
        // keeps a source that replaced a .dcu from being added twice.
        bool known = listed(name);
        for (const auto* group : {&kFrameSourceFiles, &kCompiledUnits, &kRuntimeUnits})
            for (const auto& entry : *group)
                known = known || sameText(baseName(entry), f.name);
        if (known) continue;
        list.push_back(name);
        ++added;
    }
    return added;
}

}  // namespace

std::string supportGroupCaption(int group) {
    switch (group) {
        case sgSource: return "源文件";
        case sgCompiledUnits: return "DCU文件";
        case sgComponentArchives: return "控件压缩包";
        case sgUpgrade: return "升级支持文件";
        default: return {};
    }
}

int GetSupportFiles(std::vector<std::string>& list, int group, const TAppGenerateSetup* project) {
    // A null project counts as having no frame classes.
    const bool frames = project && project->OnFrameClasses();
    int added = 0;
    if (group == sgAll || group == sgSource) {
        added += append(list, kSourceFiles);
        if (frames) added += append(list, kFrameSourceFiles);
    }
    if (group == sgAll || group == sgCompiledUnits) {
        added += append(list, kCompiledUnits);
        if (!frames) {
            added += append(list, kRuntimeUnits);
        } else {
            // Our uDBObject is built on the runtime: its units come along, its dictionary does not.
            std::vector<std::string> runtime = kRuntimeUnits;
            // Drops DictMan.res, the last runtime entry, so 13 of the 14 runtime entries are
            // added.
            runtime.pop_back();
            added += append(list, runtime);
        }
        // Runs after the lists, so its check sees what was just appended. It also checks
        // kSourceFiles itself, so asking for the compiled-units group alone yields the same extra
        // files.
        added += appendUnlistedSources(list);
    }
    if (group == sgAll || group == sgComponentArchives) added += append(list, kComponentArchives);
    if (group == sgAll || group == sgUpgrade) added += append(list, kUpgradeFiles);
    return added;
}

std::vector<SupportGroupRows> supportDialogGroups(const TAppGenerateSetup* project) {
    std::vector<SupportGroupRows> rows;
    for (int group : {sgSource, sgCompiledUnits, sgUpgrade, sgComponentArchives}) {
        // Only the component archives start unchecked, so defaultSupportFiles leaves them out.
        SupportGroupRows row{group, supportGroupCaption(group), group != sgComponentArchives, {}};
        GetSupportFiles(row.files, group, project);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> defaultSupportFiles(const TAppGenerateSetup* project) {
    std::vector<std::string> files;
    for (const auto& row : supportDialogGroups(project))
        if (row.checked) files.insert(files.end(), row.files.begin(), row.files.end());
    return files;
}

bool isSkinDependentUnit(const std::string& name) {
    for (const auto& unit : kSkinDependent)
        if (sameText(unit, name)) return true;
    return false;
}

SupportFileStore embeddedSupportFiles() {
    return [](std::string_view type, std::string_view name) { return findEmbeddedFile(type, name); };
}

std::optional<std::string_view> supportFileBytes(const std::string& type, const std::string& name,
                                                 bool alphaSkin, const SupportFileStore& store) {
    std::optional<std::string_view> bytes;
    // The "A_" name is tried first. When the store lacks it, the plain name is used, so a
    // skin-dependent unit without a variant still gets its ordinary file.
    if (alphaSkin && isSkinDependentUnit(name)) bytes = store(type, "A_" + name);
    if (!bytes) bytes = store(type, name);
    return bytes;
}

ExtractOutcome extractSupportFile(const std::string& type, const std::string& name,
                                  const std::string& target, bool alphaSkin,
                                  const SupportFileStore& store) {
    const auto bytes = supportFileBytes(type, name, alphaSkin, store);
    // A file the store does not hold leaves target untouched.
    if (!bytes) return ExtractOutcome::NotBundled;
    try {
        writeFileAtomic(target, *bytes);
    } catch (const FileError&) {
        // Only FileError maps to Failed; any other exception reaches the caller.
        return ExtractOutcome::Failed;
    }
    return ExtractOutcome::Written;
}

bool ExtractSupportFile(const std::string& type, const std::string& name, const std::string& target,
                        bool alphaSkin) {
    // NotBundled and Failed both give false.
    return extractSupportFile(type, name, target, alphaSkin) == ExtractOutcome::Written;
}

}  // namespace wf
