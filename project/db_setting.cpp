/*
 * Keeps the named database connections in one XML file, each connection string stored as GB2312
 * text, DES-encrypted and base64-encoded. FillDBConnArray reads the file into conns_ and records
 * its stamp. Add, remove by name and the Change methods take the data-directory lock and reread
 * the file when another process changed it. They then edit conns_ and write the whole list through
 * writeDocument, undoing the edit in memory when the write fails. A load that hit an unreadable
 * file or undecryptable strings sets saveBlocked_, which makes every write fail. Listeners run
 * only after a successful save.
 */
#include "project/db_setting.h"

#include <algorithm>
#include <cctype>

#include "base/data_dir_lock.h"
#include "base/encoders.h"
#include "base/encrypt_des.h"
#include "base/file_io.h"
#include "base/file_safety.h"
#include "base/gb2312.h"

namespace wf {
namespace {

constexpr std::string_view RootName = "DBSettings";
constexpr std::string_view ListName = "DBSetting";

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Case is folded per byte with tolower, so only ASCII letters compare without case. Multi-byte
    // characters must match byte for byte.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool blank(std::string_view text) {
    // An empty string counts as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Base64 of whole cipher blocks: text some cipher wrote, not a connection string typed in clear.
bool looksEncrypted(std::string_view stored) {
    try {
        const std::string bytes = TEncoder64().DecodeStr(stored);
        // The length must be a multiple of 8, the DES block size. For example, 24 decoded bytes
        // look encrypted, while 10 bytes, an empty result or a decode failure do not.
        return !bytes.empty() && bytes.size() % 8 == 0;
    } catch (const std::exception&) {
        return false;
    }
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
    // The cipher key seeds DES. Text written under one key decrypts only under the same key.
    des.SetIntSeed(static_cast<std::int64_t>(cipher_.key));
    // The text is converted to GB2312 before encryption. DecryptConnStr converts it back to UTF-8.
    return TEncoder64().EncodeStr(des.EncryptString(utf8ToGb(connStr)));
}

bool TDBSetting::DecryptConnStr(std::string_view stored, std::string& connStr) const {
    try {
        TEncryptDES des;
        des.SetIntSeed(static_cast<std::int64_t>(cipher_.key));
        const std::string plain = des.DecryptString(TEncoder64().DecodeStr(stored));
        // A wrong key passes the padding check now and then; it never gives text without
        // control characters as well.
        if (std::any_of(plain.begin(), plain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return false;
        connStr = gbToUtf8(plain);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDBSetting::rememberStamp() {
    stamp_ = FileStamp::of(fileName_);
}

void TDBSetting::rereadIfChanged() {
    const FileStamp known = stamp_;
    // The stamp is refreshed before the comparison, so a second call with no change in between
    // does not reread.
    rememberStamp();
    if (!(stamp_ == known)) FillDBConnArray();
}

void TDBSetting::FillDBConnArray() {
    conns_.clear();
    loadMessage_.clear();
    // Each load starts from a clean state, so a block left by an earlier load is lifted when the
    // file now reads well.
    saveBlocked_ = false;
    xml::Document doc;
    try {
        std::error_code ec;
        // A directory or other non-regular file at the path is handled as an unreadable file.
        if (std::filesystem::exists(fileName_, ec) && !std::filesystem::is_regular_file(fileName_, ec)) {
            throw FileError("it is not a regular file");
        }
        auto result = xml::loadStoreFile(doc, fileName_, RootName);
        // A corrupt file only leaves a message. Saving stays allowed, so the next write replaces
        // it.
        if (result.status == xml::Document::LoadStatus::Corrupt) loadMessage_ = result.message;
    } catch (const std::exception& e) {
        // Present but unreadable: keep it untouched, and refuse to write over it.
        saveBlocked_ = true;
        loadMessage_ = fileName_.filename().string() + " could not be read (" + e.what() + ") and is left as it is.";
        // The list stays empty, and every write is refused until a later load succeeds.
        return;
    }
    rememberStamp();
    auto root = doc.root();
    // A file with no root or a blank root name gives an empty list.
    if (!root || blank(root.name())) return;
    auto list = root.findChild(ListName);
    if (!list) return;
    std::vector<std::string> undecryptable;
    for (const auto& child : list.children()) {
        TDBConnRec rec;
        // Each connection is an element named after it, with an inner element of the same name
        // carrying the attributes. buildDocument writes this same shape.
        auto inner = child.findChild(child.name());
        rec.ConnName = inner ? inner.attribute("ConnName") : std::string();
        // When the inner element or its ConnName attribute is missing, the outer element's name is
        // used.
        if (rec.ConnName.empty()) rec.ConnName = child.name();
        if (inner) {
            rec.DBType = StrToDBType(inner.attribute("DBType"));
            std::string stored = inner.attribute("ConnStr");
            if (!DecryptConnStr(stored, rec.ConnStr)) {
                rec.ConnStr = stored;  // kept as read
                // Text that fails to decrypt is kept raw. Only text shaped like base64 cipher
                // blocks counts as undecryptable, so a string typed in clear loads as is and is
                // encrypted on the next save.
                if (looksEncrypted(stored)) undecryptable.push_back(rec.ConnName);
            }
        }
        conns_.push_back(std::move(rec));
    }
    if (!undecryptable.empty()) {
        std::string names;
        for (const auto& name : undecryptable) names += (names.empty() ? "" : ", ") + name;
        saveBlocked_ = true;
        loadMessage_ = "The connection strings of " + names + " in " + fileName_.filename().string() +
                       " cannot be decrypted with the cipher key in use (the Key of Cipher.ini beside "
                       "it, or the built-in key when Cipher.ini is missing or names none). Put the key "
                       "they were written with into Cipher.ini; until then no data source can be changed.";
    }
}

xml::Document TDBSetting::buildDocument() const {
    xml::Document doc;
    auto list = doc.resetRoot(RootName).findOrCreateChild(ListName);
    for (const auto& rec : conns_) {
        auto inner = list.addChild(rec.ConnName).addChild(rec.ConnName);
        inner.setAttribute("ConnName", rec.ConnName);
        // Every string is encrypted afresh on each write, including strings that were read in
        // clear.
        inner.setAttribute("ConnStr", EncryptConnStr(rec.ConnStr));
        inner.setAttribute("DBType", DBTypeToStr(rec.DBType));
    }
    return doc;
}

bool TDBSetting::writeDocument(const std::filesystem::path& file, bool ownFile) {
    // An unreadable file is never written over; strings that did not decrypt would be encrypted
    // a second time, in the file and in any copy.
    if (saveBlocked_) {
        lastError_ = loadMessage_;
        return false;
    }
    try {
        // The lock is taken only for the own file. Copies written elsewhere go out without it.
        auto lock = ownFile ? DataDirLock::forWriting(file) : std::nullopt;
        // Connection strings are secrets: a new file is readable by its owner only.
        writeFileAtomic(file, buildDocument().toBytes(), NewFileMode::Private);
        // The stamp is recorded after the own write, so the next rereadIfChanged does not reread
        // the file this object just wrote.
        if (ownFile) rememberStamp();
        return true;
    } catch (const std::exception& e) {
        lastError_ = "Cannot write " + file.string() + ": " + e.what();
        return false;
    }
}

bool TDBSetting::SaveDBConnArray() { return writeDocument(fileName_, true); }

bool TDBSetting::SaveToFile(const std::filesystem::path& xmlFileName) {
    // The target counts as the own file when both paths resolve to the same canonical path.
    bool own = std::filesystem::weakly_canonical(xmlFileName) == std::filesystem::weakly_canonical(fileName_);
    return writeDocument(xmlFileName, own);
}

int TDBSetting::DBConnIndex(std::string_view connName) const {
    for (size_t i = 0; i < conns_.size(); ++i) {
        if (equalsNoCase(conns_[i].ConnName, connName)) return static_cast<int>(i);
    }
    return -1;
}

std::string TDBSetting::ConnNameError(std::string_view connName) {
    // The first character is lowercased, and an empty name yields '\0', which fails the check. For
    // example, "9db" is rejected and "_db" passes.
    const char c = connName.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(connName[0])));
    if (!(c == '_' || (c >= 'a' && c <= 'z'))) return "数据源名称必须以字母或下划线开头.";
    // The name becomes an element name and part of file names: no path separators, no line breaks.
    if (std::any_of(connName.begin(), connName.end(), [](char ch) {
            return ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
        }))
        return "数据源名称不能包含 \"/\"、\"\\\" 或换行等控制字符.";
    // The length is counted in bytes, so a multi-byte character uses more than one of the allowed
    // characters.
    if (connName.size() > MaxConnNameLength)
        return "数据源名称最多 " + std::to_string(MaxConnNameLength) + " 个字符.";
    return {};
}

int TDBSetting::AddDBSetting(std::string_view connName, std::string_view connStr, TDatabaseType dbType) {
    auto lock = DataDirLock::forWriting(fileName_);
    rereadIfChanged();
    int existing = DBConnIndex(connName);
    // An existing name, in any case, returns its index without changing anything or checking the
    // rest.
    if (existing != -1) return existing;
    if (!ConnNameValid(connName)) {
        lastError_ = ConnNameError(connName);
        return -1;
    }
    if (!isGbEncodable(connStr) || !isGbEncodable(connName)) {
        lastError_ = "The connection string or name holds a character that GB2312 cannot store.";
        return -1;
    }
    conns_.push_back({std::string(connName), dbType, std::string(connStr)});
    if (!SaveDBConnArray()) {
        // The new entry is appended before saving and taken off again when the save fails, so
        // conns_ matches the file either way.
        conns_.pop_back();
        return -1;
    }
    return static_cast<int>(conns_.size()) - 1;
}

int TDBSetting::RemoveDBSetting(std::string_view connName) {
    auto lock = DataDirLock::forWriting(fileName_);
    rereadIfChanged();
    return RemoveDBSetting(DBConnIndex(connName));
}

int TDBSetting::RemoveDBSetting(int index) {
    if (index < 0 || index >= GetConnCount()) return -1;
    // A copy of the removed entry is kept so a failed save can put it back at the same position.
    auto removed = conns_[static_cast<size_t>(index)];
    conns_.erase(conns_.begin() + index);
    if (!SaveDBConnArray()) {
        conns_.insert(conns_.begin() + index, std::move(removed));
        return -1;
    }
    return index;
}

bool TDBSetting::ChangeConnName(std::string_view oldConnName, std::string_view newConnName) {
    auto lock = DataDirLock::forWriting(fileName_);
    rereadIfChanged();
    if (!ConnNameValid(newConnName)) lastError_ = ConnNameError(newConnName);
    int index = DBConnIndex(oldConnName);
    int other = DBConnIndex(newConnName);
    // A rename that only changes case finds other == index and is allowed. A name held by another
    // connection, or an unknown old name, returns false.
    if (!ConnNameValid(newConnName) || index == -1 || (other != -1 && other != index)) return false;
    if (!isGbEncodable(newConnName)) {
        lastError_ = "The name holds a character that GB2312 cannot store.";
        return false;
    }
    auto& rec = conns_[static_cast<size_t>(index)];
    const std::string oldName = rec.ConnName;
    const auto journal = RenameJournalFile(fileName_);
    try {
        // The journal is written before the settings are saved. A kill at any later point leaves
        // it for completeInterruptedRename.
        writeTextLines(journal, {oldName, std::string(newConnName)});
    } catch (const std::exception& e) {
        lastError_ = "Cannot write " + journal.string() + ": " + e.what();
        return false;
    }
    rec.ConnName = std::string(newConnName);
    if (!SaveDBConnArray()) {
        rec.ConnName = oldName;
        std::error_code ec;
        // The save failed, so nothing on disk changed: the old name is restored and the journal
        // removed.
        std::filesystem::remove(journal, ec);
        return false;
    }
    const std::string newName = rec.ConnName;
    // The loop runs over a copy, so a listener that registers or drops listeners does not disturb
    // the iteration.
    auto listeners = renameListeners_;  // a listener may register or drop others
    for (const auto& [key, callback] : listeners) callback(oldName, newName);
    // Every file that follows the name has it now. A listener that threw leaves the journal.
    std::error_code ec;
    // The journal is removed only after every listener has returned.
    std::filesystem::remove(journal, ec);
    return true;
}

std::filesystem::path TDBSetting::RenameJournalFile(const std::filesystem::path& xmlFileName) {
    auto journal = xmlFileName;
    // For example, "DBSetting.xml" gives "DBSetting.xml.rename-journal".
    journal += ".rename-journal";
    return journal;
}

bool TDBSetting::ChangeConnStr(std::string_view connName, std::string_view newConnStr) {
    auto lock = DataDirLock::forWriting(fileName_);
    rereadIfChanged();
    int index = DBConnIndex(connName);
    if (index == -1) return false;
    if (!isGbEncodable(newConnStr)) {
        lastError_ = "The connection string holds a character that GB2312 cannot store.";
        return false;
    }
    auto& rec = conns_[static_cast<size_t>(index)];
    // The old string is moved aside so a failed save can restore it.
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
    auto lock = DataDirLock::forWriting(fileName_);
    rereadIfChanged();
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
    // An out-of-range index, including -1 from a failed lookup in the by-name overload, returns
    // false with nothing changed.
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
    // An out-of-range index gives MsAccess.
    return index >= 0 && index < GetConnCount() ? conns_[static_cast<size_t>(index)].DBType : TDatabaseType::MsAccess;
}

int TDBSetting::GetConnNameList(std::vector<std::string>& names) const {
    // Names are appended without clearing the vector. The result is the number of connections, not
    // the size of names.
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
        // The connection string is compared without ASCII case, and the first match wins.
        if (equalsNoCase(rec.ConnStr, connStr)) return rec.ConnName;
    }
    return {};
}

void TDBSetting::RegNotice(const void* key, RenameCallback onRename) {
    for (const auto& entry : renameListeners_) {
        // A key already registered keeps its first callback; a new callback under that key is
        // ignored until UnRegNotice drops it.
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
    // One key is dropped from both listener lists at once.
    auto drop = [key](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [key](const auto& e) { return e.first == key; }), list.end());
    };
    drop(renameListeners_);
    drop(connStrListeners_);
}

}  // namespace wf
