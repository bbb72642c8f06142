/*
 * Maps each settable project property name to a member of ProjectSettingsValues through three
 * tables of member pointers, one per kind of value: plain text, yes/no flags and lists.
 * projectSettingKeys builds its listing from those tables plus the two enum keys, and
 * setProjectSetting looks a key up in the same tables and writes through the member pointer.
 * Adding a row to a table therefore makes that key both listed and settable, while the two enum
 * keys are handled by hand in both places.
 */
#include "workbench/project_setting_keys.h"

#include <map>

#include "base/text_case.h"

namespace wf {

namespace {

using Values = ProjectSettingsValues;

// A std::map walks its keys in sorted order, so projectSettingKeys lists these names
// alphabetically (AppName, AppPath, AppTitle, ...) rather than in the order written here.
const std::map<std::string, std::string Values::*, std::less<>> kTexts = {
    {"AppName", &Values::AppName},
    {"AppTitle", &Values::AppTitle},
    {"AppPath", &Values::AppPath},
    {"MainFormName", &Values::MainFormName},
    {"MainFormUnit", &Values::MainFormUnit},
    {"MainFormTitle", &Values::MainFormTitle},
    {"LoginFormName", &Values::LoginFormName},
    {"LoginFormUnit", &Values::LoginFormUnit},
    {"LoginFormTitle", &Values::LoginFormTitle},
    {"PersistPropertyUnitName", &Values::PersistPropertyUnitName},
    {"PersistUnitName", &Values::PersistUnitName},
    {"ConnName", &Values::ConnName},
    {"SourceFilePath", &Values::SourceFilePath},
    {"BinFilePath", &Values::BinFilePath},
    {"DcuFilePath", &Values::DcuFilePath},
};

const std::map<std::string, bool Values::*, std::less<>> kFlags = {
    {"IsMutex", &Values::IsMutex},
    {"AutoLogon", &Values::AutoLogon},
    {"PutintoStartupMenu", &Values::PutintoStartupMenu},
    {"IncludeLoginForm", &Values::IncludeLoginForm},
    {"AutoUpgrade", &Values::AutoUpgrade},
    {"OnFrameClasses", &Values::OnFrameClasses},
    {"AutoRenameOldFile", &Values::AutoRenameOldFile},
    {"ExternalFileUseRelativePath", &Values::ExternalFileUseRelativePath},
    {"GenerateIniFile", &Values::GenerateIniFile},
    {"GenerateCleanFile", &Values::GenerateCleanFile},
    {"GenerateCfgFile", &Values::GenerateCfgFile},
    {"GenerateDofFile", &Values::GenerateDofFile},
};

const std::map<std::string, std::vector<std::string> Values::*, std::less<>> kLists = {
    {"AppDirs", &Values::AppDirs},
    {"ExternalFileList", &Values::ExternalFileList},
};

// Accepts four spellings each way, compared with sameText. It returns true when it recognises the
// text and has written the flag, and false when it leaves the flag untouched. For example, "off"
// stores false and still returns true, while "maybe" changes nothing and returns false.
bool readFlag(const std::string& text, bool& value) {
    for (const char* yes : {"true", "1", "yes", "on"})
        if (sameText(text, yes)) return value = true;
    for (const char* no : {"false", "0", "no", "off"})
        if (sameText(text, no)) return !(value = false);
    return false;
}

}  // namespace

const std::vector<ProjectSettingKey>& projectSettingKeys() {
    // Built once, on the first call. The name pointers point into the keys of the namespace-level
    // maps, which live as long as the program, so the pointers stay valid.
    static const std::vector<ProjectSettingKey> keys = [] {
        std::vector<ProjectSettingKey> out;
        for (const auto& [name, member] : kTexts) out.push_back({name.c_str(), false, "text"});
        for (const auto& [name, member] : kFlags) out.push_back({name.c_str(), false, "true or false"});
        for (const auto& [name, member] : kLists) out.push_back({name.c_str(), true, "one or more values"});
        // The enum keys have no member-pointer table, so they are appended by hand after the three
        // table groups.
        out.push_back({"SkinType", false, "stNone, stVCLSkin or stAlphaCtrl"});
        out.push_back({"ExternalType", false, "etCopy or etUse"});
        return out;
    }();
    return keys;
}

std::string setProjectSetting(Values& values, const std::string& key, const std::vector<std::string>& texts) {
    // Lists are tried first because they accept any number of values. Zero values empties the
    // list, and every other key takes exactly one value.
    if (auto it = kLists.find(key); it != kLists.end()) {
        values.*(it->second) = texts;
        return {};
    }
    if (texts.size() != 1) return key + " takes one value";
    const std::string& text = texts.front();
    if (auto it = kTexts.find(key); it != kTexts.end()) {
        values.*(it->second) = text;
        return {};
    }
    if (auto it = kFlags.find(key); it != kFlags.end()) {
        if (!readFlag(text, values.*(it->second))) return key + ": " + text + " is not true or false";
        return {};
    }
    // SkinType takes either a name or its position as a digit: "stVCLSkin" and "1" both store enum
    // value 1, while "3" matches nothing and is refused.
    if (key == "SkinType") {
        const char* names[] = {"stNone", "stVCLSkin", "stAlphaCtrl"};
        for (int i = 0; i < 3; ++i) {
            if (sameText(text, names[i]) || text == std::to_string(i)) {
                values.SkinType = static_cast<TSkinType>(i);
                return {};
            }
        }
        return "SkinType: " + text + " is none of stNone, stVCLSkin, stAlphaCtrl";
    }
    if (key == "ExternalType") {
        // Uses the same name-or-digit rule with two values: "etCopy" or "0" selects etCopy, and
        // "etUse" or "1" selects etUse.
        if (sameText(text, "etCopy") || text == "0") values.ExternalType = TExternalType::etCopy;
        else if (sameText(text, "etUse") || text == "1") values.ExternalType = TExternalType::etUse;
        else return "ExternalType: " + text + " is neither etCopy nor etUse";
        return {};
    }
    // Reached only when neither a table nor an enum branch recognised the key.
    return "unknown setting " + key;
}

}  // namespace wf
