#pragma once
// One project: everything the generators need to know about one application to generate, and the
// data source it is built on. A project normally belongs to a group (TAppGenerateSetups); the group
// is what makes name clashes and default directories visible to it.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wf {

enum class TSkinType { stNone, stVCLSkin, stAlphaCtrl };
enum class TExternalType { etCopy, etUse };

// A refused project value; the message is meant for the user as it is.
class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAppGenerateSetups;

// Callback lists that hold each subscriber at most once; a subscriber is known by its key (usually
// the address of the object that subscribes).
class NotifyList {
public:
    using Key = const void*;
    using Callback = std::function<void()>;
    // Returns false (and keeps the first callback) when the key is already subscribed.
    bool add(Key key, Callback callback);
    bool remove(Key key);
    bool contains(Key key) const;
    std::vector<Key> keys() const;
    // Calls a snapshot, so a callback may subscribe or unsubscribe while it runs.
    void notify() const;
    size_t size() const { return entries_.size(); }
    // Subscribes every entry of this list to the other one as well.
    void copyTo(NotifyList& other) const;

private:
    std::vector<std::pair<Key, Callback>> entries_;
};

class TAppGenerateSetup {
public:
    using StringList = std::vector<std::string>;

    // A project with the defaults of a new one; the group supplies the number in "MyApp" + N and
    // the default directories. The project is not inserted into the group.
    explicit TAppGenerateSetup(TAppGenerateSetups* group = nullptr);
    TAppGenerateSetup(const TAppGenerateSetup&) = delete;
    TAppGenerateSetup& operator=(const TAppGenerateSetup&) = delete;

    TAppGenerateSetups* Group() const { return group_; }

    bool Active() const { return active_; }
    void SetActive(bool value);

    const std::string& AppPath() const { return appPath_; }
    void SetAppPath(std::string_view value);
    const std::string& AppName() const { return appName_; }
    void SetAppName(std::string_view value);
    // Sets both at once, checking only the final pair against the other projects of the group.
    void SetAppPathAndName(std::string_view path, std::string_view name);
    const std::string& AppTitle() const { return appTitle_; }
    void SetAppTitle(std::string_view value);

    bool IsMutex() const { return isMutex_; }
    void SetIsMutex(bool value);
    bool AutoLogon() const { return autoLogon_; }
    void SetAutoLogon(bool value);
    bool AutoUpgrade() const { return autoUpgrade_; }
    void SetAutoUpgrade(bool value);
    bool SkinInclude() const { return skinType_ != TSkinType::stNone; }
    TSkinType SkinType() const { return skinType_; }
    void SetSkinType(TSkinType value);
    bool AutoRenameOldFile() const { return autoRenameOldFile_; }
    void SetAutoRenameOldFile(bool value);
    bool PutintoStartupMenu() const { return putintoStartupMenu_; }
    void SetPutintoStartupMenu(bool value);

    const std::string& MainFormName() const { return mainFormName_; }
    void SetMainFormName(std::string_view value);
    const std::string& MainFormUnit() const { return mainFormUnit_; }
    void SetMainFormUnit(std::string_view value);
    std::string MainFormTitle() const;  // "主窗口" when empty
    void SetMainFormTitle(std::string_view value);
    std::string LoginFormTitle() const;  // "用户登录" when empty
    void SetLoginFormTitle(std::string_view value);
    bool IncludeLoginForm() const { return includeLoginForm_; }
    void SetIncludeLoginForm(bool value);
    const std::string& LoginFormName() const { return loginFormName_; }
    void SetLoginFormName(std::string_view value);
    const std::string& LoginFormUnit() const { return loginFormUnit_; }
    void SetLoginFormUnit(std::string_view value);

    const std::string& SourceFilePath() const { return sourceFilePath_; }
    void SetSourceFilePath(std::string_view value);
    const std::string& BinFilePath() const { return binFilePath_; }
    void SetBinFilePath(std::string_view value);
    const std::string& DcuFilePath() const { return dcuFilePath_; }
    void SetDcuFilePath(std::string_view value);
    const StringList& AppDirs() const { return appDirs_; }
    void SetAppDirs(const StringList& value);

    bool GenerateIniFile() const { return generateIniFile_; }
    void SetGenerateIniFile(bool value);
    bool GenerateCleanFile() const { return generateCleanFile_; }
    void SetGenerateCleanFile(bool value);
    bool GenerateCfgFile() const { return generateCfgFile_; }
    void SetGenerateCfgFile(bool value);
    bool GenerateDofFile() const { return generateDofFile_; }
    void SetGenerateDofFile(bool value);

    const StringList& ExternalFileList() const { return externalFileList_; }
    void SetExternalFileList(const StringList& value);
    bool ExternalFileUseRelativePath() const { return externalFileUseRelativePath_; }
    void SetExternalFileUseRelativePath(bool value);
    TExternalType ExternalType() const { return externalType_; }
    void SetExternalType(TExternalType value);
    bool IsDefaultAppDirs() const { return isDefaultAppDirs_; }
    void SetIsDefaultAppDirs(bool value);

    std::string PersistPropertyUnitName() const;  // "DB_Properties" when blank
    void SetPersistPropertyUnitName(std::string_view value);
    std::string PersistUnitName() const;  // "DB_Classes" when blank
    void SetPersistUnitName(std::string_view value);
    const std::string& ConnName() const { return connName_; }
    void SetConnName(std::string_view value);
    bool OnFrameClasses() const { return onFrameClasses_; }
    void SetOnFrameClasses(bool value);

    bool Modified() const { return modified_; }
    bool IsNew() const { return isNew_; }
    std::string FullAppName() const;

    // Called whenever AppName or ConnName changes.
    NotifyList& ChangeNotify() { return changeNotify_; }
    // Called after Active turned from true to false.
    NotifyList& DeactivateNotify() { return deactivateNotify_; }

    // False when AppName or AppPath is empty or holds a control character; showMessage (when
    // given) receives the reason.
    bool Validate(const std::function<void(const std::string&)>& showMessage = {}) const;

    // AppPath joined with the source, binary or compiled-unit directory, ending with "\"; with
    // create the directory and its missing parents are made on disk. The NoDelim twins drop the "\".
    std::string GetSourceDir(bool create) const;
    std::string GetBinDir(bool create) const;
    std::string GetDcuDir(bool create) const;
    std::string GetSourceDirNoDelim(bool create) const;
    std::string GetBinDirNoDelim(bool create) const;
    std::string GetDcuDirNoDelim(bool create) const;

    static bool IsPlainFileName(std::string_view text);
    static bool ControlCharacterIn(std::string_view text);
    static std::string MakeRelativePath(std::string_view target, std::string_view base);

    static StringList BuiltInAppDirs();

private:
    friend class TAppGenerateSetups;  // loading sets values without the setters' side effects

    void assignString(std::string& field, std::string_view value, bool ignoreCase);
    void assignBool(bool& field, bool value);
    void assignList(StringList& field, const StringList& value);
    void checkNoClash(std::string_view path, std::string_view name) const;
    std::string projectDir(const std::string& relative, bool create) const;
    void clearChangeState() { modified_ = false; isNew_ = false; }

    TAppGenerateSetups* group_ = nullptr;
    bool active_ = false;
    std::string appPath_;
    std::string appName_;
    std::string appTitle_;
    bool isMutex_ = true;
    bool autoLogon_ = false;
    bool autoUpgrade_ = false;
    TSkinType skinType_ = TSkinType::stNone;
    bool autoRenameOldFile_ = true;
    bool putintoStartupMenu_ = false;
    std::string mainFormName_ = "frmMain";
    std::string mainFormUnit_ = "untMain";
    std::string mainFormTitle_;
    std::string loginFormTitle_;
    bool includeLoginForm_ = true;
    std::string loginFormName_ = "frmLogin";
    std::string loginFormUnit_ = "untLogin";
    std::string sourceFilePath_ = "source";
    std::string binFilePath_ = "source\\bin";
    std::string dcuFilePath_ = "source\\dcu";
    StringList appDirs_;
    bool generateIniFile_ = false;
    bool generateCleanFile_ = false;
    bool generateCfgFile_ = false;
    bool generateDofFile_ = false;
    StringList externalFileList_;
    bool externalFileUseRelativePath_ = false;
    TExternalType externalType_ = TExternalType::etCopy;
    bool isDefaultAppDirs_ = false;
    std::string persistPropertyUnitName_;
    std::string persistUnitName_;
    std::string connName_;
    bool onFrameClasses_ = false;
    bool modified_ = false;
    bool isNew_ = true;
    NotifyList changeNotify_;
    NotifyList deactivateNotify_;
};

}  // namespace wf
