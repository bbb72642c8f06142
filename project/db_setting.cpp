#include "project/db_setting.h"

#include <algorithm>
#include <cctype>

#include "base/encoders.h"
#include "base/encrypt_des.h"
#include "base/file_io.h"
#include "base/gb2312.h"

namespace wf {
namespace {

constexpr std::string_view RootName = "DBSettings";
constexpr std::string_view ListName = "DBSetting";

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

TDBSetting::TDBSetting(std::filesystem::path xmlFileName, const CipherSettings& cipher) : cipher_(cipher) {
    SetFileName(xmlFileName);
}

TDBSetting::~TDBSetting() = default;

void TDBSetting::SetFileName(const std::filesystem::path& xmlFileName) {
    fileName_ = xmlFileName;
    FillDBConnArray();
}

std::string TDBSetting::EncryptConnStr(std::string_view connStr) const {
    TEncryptDES des;
    des.SetIntSeed(static_cast<std::int64_t>(cipher_.key));
    return TEncoder64().EncodeStr(des.EncryptString(utf8ToGb(connStr)));
}

bool TDBSetting::DecryptConnStr(std::string_view stored, std::string& connStr) const {
    try {
        TEncryptDES des;
        des.SetIntSeed(static_cast<std::int64_t>(cipher_.key));
        connStr = gbToUtf8(des.DecryptString(TEncoder64().DecodeStr(stored)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDBSetting::FillDBConnArray() {
    conns_.clear();
    loadMessage_.clear();
    saveBlocked_ = false;
    xml::Document doc;
    try {
        std::error_code ec;
        if (std::filesystem::exists(fileName_, ec) && !std::filesystem::is_regular_file(fileName_, ec)) {
            throw FileError("it is not a regular file");
        }
        auto result = doc.loadFile(fileName_);
        if (result.status == xml::Document::LoadStatus::Corrupt) loadMessage_ = result.message;
    } catch (const std::exception& e) {
        // Present but unreadable: keep it untouched, and refuse to write over it.
        saveBlocked_ = true;
        loadMessage_ = fileName_.filename().string() + " could not be read (" + e.what() + ") and is left as it is.";
        return;
    }
    auto root = doc.root();
    if (!root || blank(root.name())) return;
    auto list = root.findChild(ListName);
    if (!list) return;
    for (const auto& child : list.children()) {
        TDBConnRec rec;
        auto inner = child.findChild(child.name());
        rec.ConnName = inner ? inner.attribute("ConnName") : std::string();
        if (rec.ConnName.empty()) rec.ConnName = child.name();
        if (inner) {
            rec.DBType = StrToDBType(inner.attribute("DBType"));
            std::string stored = inner.attribute("ConnStr");
            if (!DecryptConnStr(stored, rec.ConnStr)) rec.ConnStr = stored;  // kept as read
        }
        conns_.push_back(std::move(rec));
    }
}

xml::Document TDBSetting::buildDocument() const {
    xml::Document doc;
    auto list = doc.resetRoot(RootName).findOrCreateChild(ListName);
    for (const auto& rec : conns_) {
        auto inner = list.addChild(rec.ConnName).addChild(rec.ConnName);
        inner.setAttribute("ConnName", rec.ConnName);
        inner.setAttribute("ConnStr", EncryptConnStr(rec.ConnStr));
        inner.setAttribute("DBType", DBTypeToStr(rec.DBType));
    }
    return doc;
}

bool TDBSetting::writeDocument(const std::filesystem::path& file, bool ownFile) {
    if (ownFile && saveBlocked_) {
        lastError_ = loadMessage_;
        return false;
    }
    try {
        buildDocument().saveFile(file);
        return true;
    } catch (const std::exception& e) {
        lastError_ = "Cannot write " + file.string() + ": " + e.what();
        return false;
    }
}

bool TDBSetting::SaveDBConnArray() { return writeDocument(fileName_, true); }

bool TDBSetting::SaveToFile(const std::filesystem::path& xmlFileName) {
    bool own = std::filesystem::weakly_canonical(xmlFileName) == std::filesystem::weakly_canonical(fileName_);
    return writeDocument(xmlFileName, own);
}

int TDBSetting::DBConnIndex(std::string_view connName) const {
    for (size_t i = 0; i < conns_.size(); ++i) {
        if (equalsNoCase(conns_[i].ConnName, connName)) return static_cast<int>(i);
    }
    return -1;
}

bool TDBSetting::ConnNameValid(std::string_view connName) {
    if (connName.empty()) return false;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(connName[0])));
    return c == '_' || (c >= 'a' && c <= 'z');
}

int TDBSetting::AddDBSetting(std::string_view connName, std::string_view connStr, TDatabaseType dbType) {
    int existing = DBConnIndex(connName);
    if (existing != -1) return existing;
    if (!ConnNameValid(connName)) {
        lastError_ = "数据源名称必须以字母或下划线开头.";
        return -1;
    }
    if (!isGbEncodable(connStr) || !isGbEncodable(connName)) {
        lastError_ = "The connection string or name holds a character that GB2312 cannot store.";
        return -1;
    }
    conns_.push_back({std::string(connName), dbType, std::string(connStr)});
    if (!SaveDBConnArray()) {
        conns_.pop_back();
        return -1;
    }
    return static_cast<int>(conns_.size()) - 1;
}

int TDBSetting::RemoveDBSetting(std::string_view connName) { return RemoveDBSetting(DBConnIndex(connName)); }

int TDBSetting::RemoveDBSetting(int index) {
    if (index < 0 || index >= GetConnCount()) return -1;
    auto removed = conns_[static_cast<size_t>(index)];
    conns_.erase(conns_.begin() + index);
    if (!SaveDBConnArray()) {
        conns_.insert(conns_.begin() + index, std::move(removed));
        return -1;
    }
    return index;
}

bool TDBSetting::ChangeConnName(std::string_view oldConnName, std::string_view newConnName) {
    int index = DBConnIndex(oldConnName);
    int other = DBConnIndex(newConnName);
    if (!ConnNameValid(newConnName) || index == -1 || (other != -1 && other != index)) return false;
    if (!isGbEncodable(newConnName)) {
        lastError_ = "The name holds a character that GB2312 cannot store.";
        return false;
    }
    auto& rec = conns_[static_cast<size_t>(index)];
    const std::string oldName = rec.ConnName;
    rec.ConnName = std::string(newConnName);
    if (!SaveDBConnArray()) {
        rec.ConnName = oldName;
        return false;
    }
    const std::string newName = rec.ConnName;
    auto listeners = renameListeners_;  // a listener may register or drop others
    for (const auto& [key, callback] : listeners) callback(oldName, newName);
    return true;
}

bool TDBSetting::ChangeConnStr(std::string_view connName, std::string_view newConnStr) {
    int index = DBConnIndex(connName);
    if (index == -1) return false;
    if (!isGbEncodable(newConnStr)) {
        lastError_ = "The connection string holds a character that GB2312 cannot store.";
        return false;
    }
    auto& rec = conns_[static_cast<size_t>(index)];
    std::string old = std::move(rec.ConnStr);
    rec.ConnStr = std::string(newConnStr);
    if (!SaveDBConnArray()) {
        rec.ConnStr = std::move(old);
        return false;
    }
    const std::string name = rec.ConnName;
    auto listeners = connStrListeners_;
    for (const auto& [key, callback] : listeners) callback(name);
    return true;
}

bool TDBSetting::ChangeDBType(std::string_view connName, TDatabaseType newDBType) {
    int index = DBConnIndex(connName);
    if (index == -1) return false;
    auto& rec = conns_[static_cast<size_t>(index)];
    TDatabaseType old = rec.DBType;
    rec.DBType = newDBType;
    if (!SaveDBConnArray()) {
        rec.DBType = old;
        return false;
    }
    return true;
}

bool TDBSetting::ExchangeDBSetting(int index1, int index2) {
    if (index1 < 0 || index2 < 0 || index1 >= GetConnCount() || index2 >= GetConnCount()) return false;
    std::swap(conns_[static_cast<size_t>(index1)], conns_[static_cast<size_t>(index2)]);
    if (!SaveDBConnArray()) {
        std::swap(conns_[static_cast<size_t>(index1)], conns_[static_cast<size_t>(index2)]);
        return false;
    }
    return true;
}

bool TDBSetting::ExchangeDBSetting(std::string_view connName1, std::string_view connName2) {
    return ExchangeDBSetting(DBConnIndex(connName1), DBConnIndex(connName2));
}

std::string TDBSetting::GetConnName(int index) const {
    return index >= 0 && index < GetConnCount() ? conns_[static_cast<size_t>(index)].ConnName : std::string();
}

std::string TDBSetting::GetConnStr(int index) const {
    return index >= 0 && index < GetConnCount() ? conns_[static_cast<size_t>(index)].ConnStr : std::string();
}

TDatabaseType TDBSetting::GetDBType(int index) const {
    return index >= 0 && index < GetConnCount() ? conns_[static_cast<size_t>(index)].DBType : TDatabaseType::MsAccess;
}

int TDBSetting::GetConnNameList(std::vector<std::string>& names) const {
    for (const auto& rec : conns_) names.push_back(rec.ConnName);
    return GetConnCount();
}

std::string TDBSetting::GetConnStrByName(std::string_view connName) const { return GetConnStr(DBConnIndex(connName)); }

TDatabaseType TDBSetting::GetDBTypeByName(std::string_view connName, TDatabaseType defaultDBType) const {
    int index = DBConnIndex(connName);
    return index == -1 ? defaultDBType : conns_[static_cast<size_t>(index)].DBType;
}

bool TDBSetting::GetDBConn(std::string_view connName, TDBConnRec& rec) const {
    int index = DBConnIndex(connName);
    if (index == -1) return false;
    rec = conns_[static_cast<size_t>(index)];
    return true;
}

std::string TDBSetting::GetConnNameByStr(std::string_view connStr) const {
    for (const auto& rec : conns_) {
        if (equalsNoCase(rec.ConnStr, connStr)) return rec.ConnName;
    }
    return {};
}

void TDBSetting::RegNotice(const void* key, RenameCallback onRename) {
    for (const auto& entry : renameListeners_) {
        if (entry.first == key) return;
    }
    renameListeners_.emplace_back(key, std::move(onRename));
}

void TDBSetting::RegNotice(const void* key, ConnStrCallback onConnStrChange) {
    for (const auto& entry : connStrListeners_) {
        if (entry.first == key) return;
    }
    connStrListeners_.emplace_back(key, std::move(onConnStrChange));
}

void TDBSetting::UnRegNotice(const void* key) {
    auto drop = [key](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [key](const auto& e) { return e.first == key; }), list.end());
    };
    drop(renameListeners_);
    drop(connStrListeners_);
}

}  // namespace wf
