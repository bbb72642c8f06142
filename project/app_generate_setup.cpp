/*
 * Holds the settings of one generated application, vets each change and records whether anything
 * changed. Most setters go through assignString, assignBool or assignList, which store a value
 * only when it differs and then set modified_. Name and connection changes also fire
 * changeNotify_, and deactivation fires deactivateNotify_. Path and name setters first have
 * checkNoClash compare the resulting full name with every other project of the owning group,
 * throwing ProjectError before any field changes. Directory getters build folders under AppPath
 * and can create them on disk, and NotifyList holds the keyed callback lists the notifications
 * use.
 */
#include "project/app_generate_setup.h"

#include <algorithm>

#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "project/app_generate_setups.h"
#include "base/text_case.h"
#include "base/windows_path.h"

namespace wf {

namespace {

// Messages thrown as ProjectError: kNoName for a blank name, kNoPath for a blank path, kExists
// when checkNoClash finds another project with the same full name.
const char* const kNoName = "请输入工程名称.";
const char* const kNoPath = "请输入工程路径.";
const char* const kExists = "工程已经存在.";

}  // namespace

bool NotifyList::add(Key key, Callback callback) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(callback));
    return true;
}

// add never stores a key twice, so the first match is the only one and the loop can stop there.
bool NotifyList::remove(Key key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool NotifyList::contains(Key key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return true;
    return false;
}

std::vector<NotifyList::Key> NotifyList::keys() const {
    std::vector<Key> result;
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

void NotifyList::notify() const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot)
        if (entry.second) entry.second();
}

// Goes through add, so a key that other already holds keeps other's callback; only new keys are
// copied.
void NotifyList::copyTo(NotifyList& other) const {
    for (const auto& entry : entries_) other.add(entry.first, entry.second);
}

TAppGenerateSetup::StringList TAppGenerateSetup::BuiltInAppDirs() {
    return {"source", "common", "source\\bin", "source\\dcu", "dat", "doc", "help"};
}

// Count is read before the project joins the group, so a group with 2 projects yields "MyApp2".
// Without a group the suffix is "0". An empty group default list falls back to BuiltInAppDirs.
TAppGenerateSetup::TAppGenerateSetup(TAppGenerateSetups* group) : group_(group) {
    const std::string number = group ? std::to_string(group->Count()) : "0";
    appName_ = "MyApp" + number;
    appTitle_ = "我的应用程序" + number;
    appDirs_ = (group && !group->DefaultDirs().empty()) ? group->DefaultDirs() : BuiltInAppDirs();
}

// With ignoreCase, "frmlogin" over "frmLogin" counts as equal, so the old spelling stays and
// modified_ is not set.
void TAppGenerateSetup::assignString(std::string& field, std::string_view value, bool ignoreCase) {
    if (ignoreCase ? sameText(field, value) : field == value) return;
    field = value;
    modified_ = true;
}

void TAppGenerateSetup::assignBool(bool& field, bool value) {
    if (field == value) return;
    field = value;
    modified_ = true;
}

// A list of another length is replaced whole. Same-length lists are compared entry by entry
// ignoring case, so {"Dat"} over {"dat"} keeps "dat" and leaves modified_ alone.
void TAppGenerateSetup::assignList(StringList& field, const StringList& value) {
    if (field.size() != value.size()) {
        field = value;
        modified_ = true;
        return;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!sameText(field[i], value[i])) {
            field[i] = value[i];
            modified_ = true;
        }
    }
}

// Compares case-insensitively against every other project's FullAppName, skipping this object by
// address, so re-setting a project's own name never clashes with itself.
void TAppGenerateSetup::checkNoClash(std::string_view path, std::string_view name) const {
    if (!group_) return;
    const std::string fullName = winpath::join(path, name);
    for (int i = 0; i < group_->Count(); ++i) {
        const TAppGenerateSetup& other = group_->Items(i);
        if (&other != this && sameText(other.FullAppName(), fullName)) throw ProjectError(kExists);
    }
}

void TAppGenerateSetup::SetActive(bool value) {
    if (active_ == value) return;
    active_ = value;  // not stored in the group file, so the project is not modified by it
    // Subscribers hear only the true-to-false turn; activating notifies no one.
    if (!value) deactivateNotify_.notify();
}

// The separator is added before the clash check, so "C:\Work" and "C:\Work\" give the same full
// name. The path is stored with case-sensitive comparison, so a change in case alone is still
// saved.
void TAppGenerateSetup::SetAppPath(std::string_view value) {
    if (winpath::isBlank(value)) throw ProjectError(kNoPath);
    const std::string path = winpath::withTrailingSeparator(value);
    checkNoClash(path, appName_);
    assignString(appPath_, path, false);
}

// The clash check runs even for an unchanged name. A case-only rename such as "MyApp1" to "myapp1"
// returns early and is not stored.
void TAppGenerateSetup::SetAppName(std::string_view value) {
    if (winpath::isBlank(value)) throw ProjectError(kNoName);
    checkNoClash(appPath_, value);
    if (sameText(appName_, value)) return;
    appName_ = value;
    modified_ = true;
    changeNotify_.notify();
}

// The name is checked before the path, so when both are blank the name message wins. If the name
// matches ignoring case, only the path can change, and that change fires no changeNotify_.
void TAppGenerateSetup::SetAppPathAndName(std::string_view path, std::string_view name) {
    if (winpath::isBlank(name)) throw ProjectError(kNoName);
    if (winpath::isBlank(path)) throw ProjectError(kNoPath);
    const std::string fullPath = winpath::withTrailingSeparator(path);
    checkNoClash(fullPath, name);
    assignString(appPath_, fullPath, false);
    if (sameText(appName_, name)) return;
    appName_ = name;
    modified_ = true;
    changeNotify_.notify();
}

// Case-sensitive comparison here, so a case-only change of the connection name still notifies.
void TAppGenerateSetup::SetConnName(std::string_view value) {
    if (connName_ == value) return;
    connName_ = value;
    modified_ = true;
    changeNotify_.notify();
}

// The group clears the flag on every other project and, when it is turned on, takes this project's
// AppDirs as its default list.
void TAppGenerateSetup::SetIsDefaultAppDirs(bool value) {
    if (isDefaultAppDirs_ == value) return;
    isDefaultAppDirs_ = value;
    modified_ = true;
    if (group_) group_->MakeDefaultDirsFrom(*this);
}

void TAppGenerateSetup::SetAppTitle(std::string_view value) { assignString(appTitle_, value, false); }
void TAppGenerateSetup::SetIsMutex(bool value) { assignBool(isMutex_, value); }
void TAppGenerateSetup::SetAutoLogon(bool value) { assignBool(autoLogon_, value); }
void TAppGenerateSetup::SetAutoUpgrade(bool value) { assignBool(autoUpgrade_, value); }
void TAppGenerateSetup::SetAutoRenameOldFile(bool value) { assignBool(autoRenameOldFile_, value); }
void TAppGenerateSetup::SetPutintoStartupMenu(bool value) { assignBool(putintoStartupMenu_, value); }
void TAppGenerateSetup::SetMainFormName(std::string_view value) { assignString(mainFormName_, value, false); }
void TAppGenerateSetup::SetMainFormUnit(std::string_view value) { assignString(mainFormUnit_, value, false); }
void TAppGenerateSetup::SetMainFormTitle(std::string_view value) { assignString(mainFormTitle_, value, false); }
void TAppGenerateSetup::SetLoginFormTitle(std::string_view value) { assignString(loginFormTitle_, value, false); }
void TAppGenerateSetup::SetIncludeLoginForm(bool value) { assignBool(includeLoginForm_, value); }
// Login form name and unit ignore case when compared, unlike the main form's.
void TAppGenerateSetup::SetLoginFormName(std::string_view value) { assignString(loginFormName_, value, true); }
void TAppGenerateSetup::SetLoginFormUnit(std::string_view value) { assignString(loginFormUnit_, value, true); }
void TAppGenerateSetup::SetSourceFilePath(std::string_view value) { assignString(sourceFilePath_, value, false); }
void TAppGenerateSetup::SetBinFilePath(std::string_view value) { assignString(binFilePath_, value, false); }
void TAppGenerateSetup::SetDcuFilePath(std::string_view value) { assignString(dcuFilePath_, value, false); }
void TAppGenerateSetup::SetAppDirs(const StringList& value) { assignList(appDirs_, value); }
void TAppGenerateSetup::SetGenerateIniFile(bool value) { assignBool(generateIniFile_, value); }
void TAppGenerateSetup::SetGenerateCleanFile(bool value) { assignBool(generateCleanFile_, value); }
void TAppGenerateSetup::SetGenerateCfgFile(bool value) { assignBool(generateCfgFile_, value); }
void TAppGenerateSetup::SetGenerateDofFile(bool value) { assignBool(generateDofFile_, value); }
void TAppGenerateSetup::SetExternalFileList(const StringList& value) { assignList(externalFileList_, value); }
void TAppGenerateSetup::SetExternalFileUseRelativePath(bool value) {
    assignBool(externalFileUseRelativePath_, value);
}
void TAppGenerateSetup::SetOnFrameClasses(bool value) { assignBool(onFrameClasses_, value); }
void TAppGenerateSetup::SetPersistPropertyUnitName(std::string_view value) {
    assignString(persistPropertyUnitName_, value, false);
}
void TAppGenerateSetup::SetPersistUnitName(std::string_view value) {
    assignString(persistUnitName_, value, false);
}

void TAppGenerateSetup::SetSkinType(TSkinType value) {
    if (skinType_ == value) return;
    skinType_ = value;
    modified_ = true;
}

void TAppGenerateSetup::SetExternalType(TExternalType value) {
    if (externalType_ == value) return;
    externalType_ = value;
    modified_ = true;
}

// These title fallbacks apply only to an empty string; the persist unit names below use
// winpath::isBlank instead.
std::string TAppGenerateSetup::MainFormTitle() const {
    return mainFormTitle_.empty() ? std::string("主窗口") : mainFormTitle_;
}

std::string TAppGenerateSetup::LoginFormTitle() const {
    return loginFormTitle_.empty() ? std::string("用户登录") : loginFormTitle_;
}

std::string TAppGenerateSetup::PersistPropertyUnitName() const {
    return winpath::isBlank(persistPropertyUnitName_) ? std::string("DB_Properties")
                                                      : persistPropertyUnitName_;
}

std::string TAppGenerateSetup::PersistUnitName() const {
    return winpath::isBlank(persistUnitName_) ? std::string("DB_Classes") : persistUnitName_;
}

std::string TAppGenerateSetup::FullAppName() const { return winpath::join(appPath_, appName_); }

// The name is tested before the path, so only the first problem found is reported.
bool TAppGenerateSetup::Validate(const std::function<void(const std::string&)>& showMessage) const {
    const char* missing = appName_.empty() ? "工程名称" : appPath_.empty() ? "工程路径" : nullptr;
    if (missing) {
        if (showMessage) showMessage(std::string("请输入 ") + missing);
        return false;
    }
    // A line break or other control character would split the group file's lines and every
    // listing that shows the name.
    if (const char* bad = ControlCharacterIn(appName_) ? "工程名称" : ControlCharacterIn(appPath_) ? "工程路径" : nullptr) {
        if (showMessage) showMessage(std::string(bad) + "不能包含控制字符.");
        return false;
    }
    return true;
}

// The cast to unsigned char keeps bytes of 0x80 and above, such as parts of multibyte text, from
// reading as negative and counting as control characters.
bool TAppGenerateSetup::ControlCharacterIn(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The error_code overload turns a failure into FileError carrying the native path and the system
// message. A directory that already exists is not an error.
std::string TAppGenerateSetup::projectDir(const std::string& relative, bool create) const {
    const std::string dir = winpath::withTrailingBackslash(winpath::join(appPath_, relative));
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(winpath::toNativePath(dir), ec);
        if (ec) throw FileError("无法创建目录 " + winpath::toNativePath(dir).string() + ": " + ec.message());
    }
    return dir;
}

std::string TAppGenerateSetup::GetSourceDir(bool create) const { return projectDir(sourceFilePath_, create); }
std::string TAppGenerateSetup::GetBinDir(bool create) const { return projectDir(binFilePath_, create); }
std::string TAppGenerateSetup::GetDcuDir(bool create) const { return projectDir(dcuFilePath_, create); }

// Same directory as GetSourceDir, including its creation when create is set, with the final
// separator removed.
std::string TAppGenerateSetup::GetSourceDirNoDelim(bool create) const {
    return winpath::withoutTrailingSeparator(GetSourceDir(create));
}
std::string TAppGenerateSetup::GetBinDirNoDelim(bool create) const {
    return winpath::withoutTrailingSeparator(GetBinDir(create));
}
std::string TAppGenerateSetup::GetDcuDirNoDelim(bool create) const {
    return winpath::withoutTrailingSeparator(GetDcuDir(create));
}

bool TAppGenerateSetup::IsPlainFileName(std::string_view text) { return winpath::isPlainFileName(text); }

std::string TAppGenerateSetup::MakeRelativePath(std::string_view target, std::string_view base) {
    return winpath::makeRelativePath(target, base);
}

}  // namespace wf
