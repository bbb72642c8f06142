// The ".prjs" group file: reading and writing.
#include <string>

#include "base/data_dir_lock.h"
#include "base/file_safety.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "base/xml_document.h"
#include "project/app_generate_setups.h"

namespace wf {

namespace {

// Builds the name of a numbered entry by appending the decimal index to the word. For example,
// "AppDirs" with index 2 gives "AppDirs2". Reading and writing both build names through it, so the
// two agree on the names.
std::string numbered(const char* word, size_t index) { return word + std::to_string(index); }

// The value of a text attribute, or the fallback when it is missing or blank.
std::string textOr(const xml::Element& element, const char* name, const std::string& fallback) {
    std::string value = element.attribute(name);
    // A value of only whitespace counts as missing. Callers pass the field's current value as the
    // fallback, so a blank attribute leaves the project's existing value in place.
    return winpath::isBlank(value) ? fallback : value;
}

// An enumeration's ordinal; anything outside 0..last reads as the first value.
int ordinalOr0(const xml::Element& element, const char* name, int last) {
    const long long value = element.attributeInt(name, 0);
    // A missing attribute also yields 0 through the default. With last = 2, a stored 3 or -1 reads
    // as 0, and a stored 2 stays 2.
    return (value >= 0 && value <= last) ? static_cast<int>(value) : 0;
}

// The non-blank values of a numbered list: child j carries the attribute word + j.
std::vector<std::string> readNumberedList(const xml::Element& parent, const char* word) {
    std::vector<std::string> values;
    const xml::Element list = parent.findChild(word);
    // A missing list element gives an empty vector, not an error.
    if (!list) return values;
    const std::vector<xml::Element> items = list.children();
    for (size_t j = 0; j < items.size(); ++j) {
        // Children are matched by position, not by their own element name: the j-th child must
        // carry the attribute word + j. A child whose attribute is blank is skipped, so the
        // entries after it move down one place in the result.
        std::string value = items[j].attribute(numbered(word, j));
        if (!winpath::isBlank(value)) values.push_back(std::move(value));
    }
    return values;
}

void writeNumberedList(xml::Element parent, const char* word, const std::vector<std::string>& values) {
    // An empty list writes no element at all, and readNumberedList turns the missing element back
    // into an empty vector.
    if (values.empty()) return;
    xml::Element list = parent.addChild(word);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string name = numbered(word, i);
        // Each entry is a child named word + i carrying an attribute of the same name, which is
        // the shape readNumberedList expects at position i.
        list.addChild(name).setAttribute(name, values[i]);
    }
}

}  // namespace

// Text fields fall back to what the project already holds. Flags fall back to fixed defaults,
// enumerations to their first value, and the four name and title fields are taken as stored, even
// when empty. It writes straight into the fields and clears the change state at the end, so a
// freshly read project does not count as modified.
void TAppGenerateSetups::readProject(const xml::Element& item, TAppGenerateSetup& p) {
    const std::string path = item.attribute("AppPath");
    // The stored path gets a trailing separator, so "C:\App" and "C:\App\" read the same. A blank
    // path leaves the current one.
    if (!winpath::isBlank(path)) p.appPath_ = winpath::withTrailingSeparator(path);
    p.appName_ = textOr(item, "AppName", p.appName_);
    p.appTitle_ = textOr(item, "AppTitle", p.appTitle_);
    p.mainFormName_ = textOr(item, "MainFormName", p.mainFormName_);
    p.mainFormUnit_ = textOr(item, "MainFormUnit", p.mainFormUnit_);
    p.loginFormName_ = textOr(item, "LoginFormName", p.loginFormName_);
    p.loginFormUnit_ = textOr(item, "LoginFormUnit", p.loginFormUnit_);
    p.sourceFilePath_ = textOr(item, "SourceFilePath", p.sourceFilePath_);
    p.binFilePath_ = textOr(item, "BinFilePath", p.binFilePath_);
    p.dcuFilePath_ = textOr(item, "DcuFilePath", p.dcuFilePath_);
    p.connName_ = textOr(item, "ConnName", p.connName_);

    // Missing flags take per-flag defaults: the seven below default to true, the six after them to
    // false.
    p.isMutex_ = item.attributeBool("IsMutex", true);
    p.includeLoginForm_ = item.attributeBool("IncludeLoginForm", true);
    p.generateCleanFile_ = item.attributeBool("GenerateCleanFile", true);
    p.generateCfgFile_ = item.attributeBool("GenerateCfgFile", true);
    p.generateDofFile_ = item.attributeBool("GenerateDofFile", true);
    p.externalFileUseRelativePath_ = item.attributeBool("ExternalFileUseRelativePath", true);
    p.autoRenameOldFile_ = item.attributeBool("AutoRenameOldFile", true);
    p.autoLogon_ = item.attributeBool("AutoLogon", false);
    p.generateIniFile_ = item.attributeBool("GenerateIniFile", false);
    p.putintoStartupMenu_ = item.attributeBool("PutintoStartupMenu", false);
    p.autoUpgrade_ = item.attributeBool("AutoUpgrade", false);
    p.onFrameClasses_ = item.attributeBool("OnFrameClasses", false);
    p.isDefaultAppDirs_ = item.attributeBool("IsDefaultAppDirs", false);

    // ExternalType accepts ordinals 0..1 and SkinInclude 0..2. An out-of-range number in the file
    // becomes the first value.
    p.externalType_ = static_cast<TExternalType>(ordinalOr0(item, "ExternalType", 1));
    p.skinType_ = static_cast<TSkinType>(ordinalOr0(item, "SkinInclude", 2));

    // These four have no fallback, so a missing attribute clears the field.
    p.persistUnitName_ = item.attribute("PersistUnitName");
    p.persistPropertyUnitName_ = item.attribute("PersistPropertyUnitName");
    p.loginFormTitle_ = item.attribute("LoginFormTitle");
    p.mainFormTitle_ = item.attribute("MainFormTitle");

    p.appDirs_ = readNumberedList(item, "AppDirs");
    p.externalFileList_ = readNumberedList(item, "ExternalFiles");
    // The merge in takeInChangesOnDisk relies on this: a project read back from disk and one
    // untouched since loading both have a clear change state.
    p.clearChangeState();
}

// Writes every field in a fixed order. takeInChangesOnDisk serializes two projects with this same
// function, so two projects with equal fields give equal bytes.
void TAppGenerateSetups::writeProject(xml::Element item, const TAppGenerateSetup& p) {
    item.setAttribute("AppPath", p.AppPath());
    item.setAttribute("AppName", p.AppName());
    item.setAttribute("AppTitle", p.AppTitle());
    item.setAttributeBool("IsMutex", p.IsMutex());
    item.setAttributeBool("AutoLogon", p.AutoLogon());
    item.setAttributeBool("PutintoStartupMenu", p.PutintoStartupMenu());
    item.setAttribute("MainFormName", p.MainFormName());
    item.setAttribute("MainFormUnit", p.MainFormUnit());
    item.setAttributeBool("IncludeLoginForm", p.IncludeLoginForm());
    item.setAttribute("LoginFormName", p.LoginFormName());
    item.setAttribute("LoginFormUnit", p.LoginFormUnit());
    item.setAttribute("SourceFilePath", p.SourceFilePath());
    item.setAttribute("BinFilePath", p.BinFilePath());
    item.setAttribute("DcuFilePath", p.DcuFilePath());
    item.setAttributeBool("GenerateIniFile", p.GenerateIniFile());
    item.setAttributeBool("GenerateCleanFile", p.GenerateCleanFile());
    item.setAttributeBool("GenerateCfgFile", p.GenerateCfgFile());
    item.setAttributeBool("GenerateDofFile", p.GenerateDofFile());
    item.setAttributeBool("ExternalFileUseRelativePath", p.ExternalFileUseRelativePath());
    item.setAttributeInt("ExternalType", static_cast<int>(p.ExternalType()));
    item.setAttribute("ConnName", p.ConnName());
    item.setAttributeBool("IsDefaultAppDirs", p.IsDefaultAppDirs());
    item.setAttribute("PersistPropertyUnitName", p.PersistPropertyUnitName());
    item.setAttribute("PersistUnitName", p.PersistUnitName());
    item.setAttribute("LoginFormTitle", p.LoginFormTitle());
    item.setAttribute("MainFormTitle", p.MainFormTitle());
    item.setAttributeBool("AutoUpgrade", p.AutoUpgrade());
    item.setAttributeBool("AutoRenameOldFile", p.AutoRenameOldFile());
    item.setAttributeInt("SkinInclude", static_cast<int>(p.SkinType()));
    item.setAttributeBool("OnFrameClasses", p.OnFrameClasses());
    writeNumberedList(item, "AppDirs", p.AppDirs());
    writeNumberedList(item, "ExternalFiles", p.ExternalFileList());
}

void TAppGenerateSetups::LoadFromFile(const std::filesystem::path& fileName) {
    // Notifications stay off while Clear and each Insert rebuild the list, so listeners do not see
    // the intermediate lists. They come back on at the end.
    notify_ = false;
    defaultDirs_.clear();
    Clear();
    currentName_.clear();
    lastLoadError_.clear();

    xml::Document doc;
    const xml::Document::LoadResult result = xml::loadStoreFile(doc, fileName, "Projects");
    // Only the Corrupt status keeps a message for LastLoadError. Any other status that is not
    // Loaded leaves the group empty with no message.
    if (result.status == xml::Document::LoadStatus::Corrupt) lastLoadError_ = result.message;
    const xml::Element root = doc.root();
    if (result.status == xml::Document::LoadStatus::Loaded && root && sameText(root.name(), "Projects")) {
        if (const xml::Element current = root.findChild("CurrentProject")) {
            const std::string name = current.attribute("CurrentProject");
            // Surrounding whitespace is trimmed from the stored current name.
            if (!winpath::isBlank(name)) currentName_ = trimmed(name);
        }
        if (const xml::Element dirs = root.findChild("DefaultAppDirs")) {
            for (const xml::Element& item : dirs.children()) {
                std::string dir = item.attribute(item.name());
                if (!winpath::isBlank(dir)) defaultDirs_.push_back(std::move(dir));
            }
        }
        if (const xml::Element list = root.findChild("AppGenerateSetups")) {
            for (const xml::Element& item : list.children()) {
                auto owned = std::make_unique<TAppGenerateSetup>(this);
                readProject(item, *owned);
                Insert(Count(), std::move(owned));
                // After the first project is read, its full name replaces any stored
                // CurrentProject value. The stored value remains only when the file lists no
                // projects.
                if (Count() == 1) currentName_ = projects_.front()->FullAppName();
            }
        }
    }
    // The disk record is refreshed only when this is the group's own file. Loading another path
    // keeps the old stamp and names for later merges.
    if (isOwnFile(fileName)) rememberDiskState();
    // What was read is what the file holds: only a real change may write it back (an unreadable
    // file that was moved aside included, so the empty group is not saved on its own).
    modified_ = false;
    notify_ = true;
}

void TAppGenerateSetups::SaveToFile(const std::filesystem::path& fileName) {
    // The lock is taken before the merge, so the merge and the write run under the same lock.
    auto lock = DataDirLock::forWriting(fileName);
    const bool ownFile = isOwnFile(fileName);
    // Merging happens only when writing the group's own file. Saving to another path writes just
    // what is in memory.
    const bool takenIn = ownFile && takeInChangesOnDisk();
    xml::Document doc;
    xml::Element root = doc.resetRoot("Projects");
    if (!defaultDirs_.empty()) {
        if (Current()) root.addChild("CurrentProject").setAttribute("CurrentProject", currentName_);
        writeNumberedList(root, "DefaultAppDirs", defaultDirs_);
    }
    xml::Element list = root.addChild("AppGenerateSetups");
    // Items are named AppGenerateSetups0, AppGenerateSetups1 and so on. LoadFromFile reads them by
    // order, not by these names.
    for (size_t i = 0; i < projects_.size(); ++i) writeProject(list.addChild(numbered("AppGenerateSetups", i)), *projects_[i]);
    doc.saveFile(fileName);
    // Only a write to the own file resets modified_, each project's change state and the disk
    // record. Saving a copy elsewhere leaves the group unsaved.
    if (ownFile) {
        modified_ = false;
        for (const auto& project : projects_) project->clearChangeState();
        rememberDiskState();
    }
    // Listeners hear of merged-in changes only after the file is written and the new state
    // recorded.
    if (takenIn) listChanged();
}

void TAppGenerateSetups::rememberDiskState() {
    stamp_ = FileStamp::of(fileName_);
    namesOnDisk_.clear();
    // The lowercased names let takeInChangesOnDisk tell a project another process added (absent
    // here) from one this group removed or renamed since (present here).
    for (const auto& project : projects_) namesOnDisk_.insert(lowerAscii(project->FullAppName()));
}

bool TAppGenerateSetups::takeInChangesOnDisk() {
    // An unchanged stamp means no other writer since the last read or write, so there is nothing
    // to merge.
    if (FileStamp::of(fileName_) == stamp_) return false;
    const auto stored = [](const TAppGenerateSetup& project) {
        xml::Document doc;
        writeProject(doc.resetRoot("Project"), project);
        return doc.toBytes();
    };
    xml::Document doc;
    // A file that does not load cleanly is not merged, and the caller's write then replaces it
    // with the in-memory group.
    if (xml::loadStoreFile(doc, fileName_, "Projects").status != xml::Document::LoadStatus::Loaded) return false;
    const xml::Element list = doc.root().findChild("AppGenerateSetups");
    std::unordered_set<std::string> namesThere;
    bool changed = false;
    for (const xml::Element& item : list ? list.children() : std::vector<xml::Element>{}) {
        auto theirs = std::make_unique<TAppGenerateSetup>(this);
        readProject(item, *theirs);
        const std::string name = lowerAscii(theirs->FullAppName());
        namesThere.insert(name);
        TAppGenerateSetup* mine = FindByFullName(theirs->FullAppName());
        if (!mine) {
            // Unknown here and not dropped or renamed here since: the other process added it.
            if (!namesOnDisk_.count(name)) {
                theirs->clearChangeState();
                adopt(*theirs);
                projects_.push_back(std::move(theirs));
                changed = true;
            }
            continue;
        }
        if (mine->IsNew() || mine->Modified()) continue;  // this group's own change wins
        if (stored(*mine) != stored(*theirs)) {
            // The file's version is read into the existing object, so references to it stay valid.
            // readProject clears its change state again.
            readProject(item, *mine);
            changed = true;
        }
    }
    // Removed there: dropped here too unless changed here or open.
    for (size_t i = projects_.size(); i-- > 0;) {
        const TAppGenerateSetup& project = *projects_[i];
        const std::string name = lowerAscii(project.FullAppName());
        // Only projects that were on disk at the last read or write and are gone now are
        // candidates. Projects added here since are not in namesOnDisk_ and stay.
        if (namesThere.count(name) || !namesOnDisk_.count(name)) continue;
        if (project.IsNew() || project.Modified() || project.Active()) continue;
        take(i);
        changed = true;
    }
    return changed;
}
bool TAppGenerateSetups::isOwnFile(const std::filesystem::path& fileName) const {
    // A group held in memory only has no own file, so neither merging nor state resets happen.
    if (fileName_.empty()) return false;
    if (fileName == fileName_) return true;
    std::error_code ec1, ec2;
    const auto a = std::filesystem::weakly_canonical(fileName, ec1);
    const auto b = std::filesystem::weakly_canonical(fileName_, ec2);
    // The exact comparison above is tried first. Otherwise both paths are made canonical, and a
    // failure on either side counts as a different file.
    return !ec1 && !ec2 && a == b;
}

}  // namespace wf
