#pragma once
// The data sources of an installation: named connection strings with a database kind, kept in
// "DBConfig.xml" (copies with the extension ".dsgp"). Connection strings are stored encrypted with
// the DES cipher and Base64-encoded; in memory they are clear text.
//
// File layout:
//   <DBSettings>
//     <DBSetting>
//       <Name>                               one element per data source, named after it
//         <Name ConnName="Name" ConnStr="(Base64)" DBType="MsSqlServer"/>
//
// Every change is written to the file at once (atomically). A change whose write fails is undone
// and reported by the result; LastError() tells why. A file that cannot be read is never written
// over: a malformed one (or one with another root element) is moved aside by the XML layer
// (LoadMessage() says where), an unreadable one blocks every save. While any stored connection
// string fails to decrypt (a wrong or lost key), every save is refused too: writing would encrypt
// the ciphertext a second time and lose the string for good.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/cipher_settings.h"
#include "base/file_stamp.h"
#include "base/xml_document.h"
#include "schema/database_type.h"

namespace wf {

struct TDBConnRec {
    std::string ConnName;
    TDatabaseType DBType = TDatabaseType::MsAccess;
    std::string ConnStr;  // clear text
};
using TDBConnArray = std::vector<TDBConnRec>;

class TDBSetting {
public:
    using RenameCallback = std::function<void(const std::string& oldName, const std::string& newName)>;
    using ConnStrCallback = std::function<void(const std::string& connName)>;

    // Loads the file when it exists. The cipher key and seed come from the settings given.
    explicit TDBSetting(std::filesystem::path xmlFileName, const CipherSettings& cipher = {});
    ~TDBSetting();
    TDBSetting(const TDBSetting&) = delete;
    TDBSetting& operator=(const TDBSetting&) = delete;

    const std::filesystem::path& FileName() const { return fileName_; }
    // Switches to another file and loads it when it exists (a missing one gives an empty list).
    void SetFileName(const std::filesystem::path& xmlFileName);
    // Empty after a good load; else the message to show (the file was kept aside or is unreadable).
    const std::string& LoadMessage() const { return loadMessage_; }
    // Why the last failing call failed (a write error, an invalid or duplicate name, ...).
    const std::string& LastError() const { return lastError_; }

    int DBConnIndex(std::string_view connName) const;  // without case; -1 when none
    // The first character is "_" or an ASCII letter, and the name is one a file and an element
    // can carry: no "/", "\\" or control characters (line breaks), at most MaxConnNameLength bytes.
    static bool ConnNameValid(std::string_view connName) { return ConnNameError(connName).empty(); }
    // Why a name is not valid, in the words shown to the user; empty when it is.
    static std::string ConnNameError(std::string_view connName);
    static constexpr size_t MaxConnNameLength = 128;
    bool ConnExist(std::string_view connName) const { return DBConnIndex(connName) != -1; }

    // The existing index when the name exists (nothing changes); -1 when the name is invalid, the
    // text cannot be stored (a character GB2312 lacks) or the write fails; else the new index.
    int AddDBSetting(std::string_view connName, std::string_view connStr, TDatabaseType dbType);
    int RemoveDBSetting(std::string_view connName);  // former index, or -1
    int RemoveDBSetting(int index);
    // Renames, saves, then tells the rename listeners (old, new). False, with nothing changed,
    // when the new name is invalid, the old one unknown, the new one another source's, or the
    // write fails. Renaming to another case of the same name is allowed.
    // A rename reaches other files through the listeners, so it first writes an intent journal
    // (RenameJournalFile) that is removed once every listener is done; a run that was killed
    // in between leaves it for completeInterruptedRename (data_source_renames.h) to finish.
    bool ChangeConnName(std::string_view oldConnName, std::string_view newConnName);
    bool ChangeConnStr(std::string_view connName, std::string_view newConnStr);
    bool ChangeDBType(std::string_view connName, TDatabaseType newDBType);
    bool ExchangeDBSetting(int index1, int index2);
    bool ExchangeDBSetting(std::string_view connName1, std::string_view connName2);

    int GetConnCount() const { return static_cast<int>(conns_.size()); }
    std::string GetConnName(int index) const;  // empty when out of range
    std::string GetConnStr(int index) const;
    TDatabaseType GetDBType(int index) const;  // MsAccess when out of range
    int GetConnNameList(std::vector<std::string>& names) const;  // appends; returns the count
    std::string GetConnStrByName(std::string_view connName) const;
    TDatabaseType GetDBTypeByName(std::string_view connName,
                                  TDatabaseType defaultDBType = TDatabaseType::MsSqlServer) const;
    // A copy of the record; false (record unchanged) when the name is unknown.
    bool GetDBConn(std::string_view connName, TDBConnRec& rec) const;
    std::string GetConnNameByStr(std::string_view connStr) const;  // without case
    const TDBConnArray& Connections() const { return conns_; }

    // Listeners, each held once per key; UnRegNotice drops every listener of the key.
    void RegNotice(const void* key, RenameCallback onRename);
    void RegNotice(const void* key, ConnStrCallback onConnStrChange);
    void UnRegNotice(const void* key);

    // The intent journal of a rename in progress: the old and the new name, one a line.
    static std::filesystem::path RenameJournalFile(const std::filesystem::path& xmlFileName);

    // Writes the current data sources to another file (a ".dsgp" copy); true when written.
    bool SaveToFile(const std::filesystem::path& xmlFileName);

    // Reading and writing the stored form; exposed for the data-source manager's reload.
    void FillDBConnArray();
    bool SaveDBConnArray();

    // The stored form of a connection string and back; DecryptConnStr gives false (text kept as
    // read) when the text is not one this cipher wrote.
    std::string EncryptConnStr(std::string_view connStr) const;
    bool DecryptConnStr(std::string_view stored, std::string& connStr) const;

private:
    xml::Document buildDocument() const;
    bool writeDocument(const std::filesystem::path& file, bool ownFile);
    // Reads the file again when another process replaced it since this one read or wrote it.
    void rereadIfChanged();

    std::filesystem::path fileName_;
    TDBConnArray conns_;
    CipherSettings cipher_;
    std::string loadMessage_, lastError_;
    bool saveBlocked_ = false;  // the file exists but could not be read, or a string not decrypted
    FileStamp stamp_;
    void rememberStamp();
    std::vector<std::pair<const void*, RenameCallback>> renameListeners_;
    std::vector<std::pair<const void*, ConnStrCallback>> connStrListeners_;
};

}  // namespace wf
