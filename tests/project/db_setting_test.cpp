/*
 * These tests cover the store of named database connections kept in DBConfig.xml. Each test builds
 * a TDBSetting on a file in its own temporary directory and changes it through adds, swaps,
 * renames and removals. It then opens the same file with a second instance to check what was
 * actually written. Together the tests pin down encryption at rest, name rules, lookups that
 * ignore case, rename notices reaching projects and annotations, refusal to write while stored
 * text cannot be decrypted, and how failed or unreadable files are handled.
 */
#include <gtest/gtest.h>

#include "base/encoders.h"
#include "base/xml_document.h"
#include "project/app_generate_setups.h"
#include "project/data_source_renames.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// The password in this connection string lets the tests check that no clear text reaches the saved
// bytes.
const std::string SalesConnStr =
    "Provider=SQLOLEDB.1;Password=s3cret;User ID=sa;Initial Catalog=Sales;Data Source=10.0.0.5";

// Each test gets a fresh temporary directory, so files never carry over between tests; file() is
// the config path inside it.
class DBSettingTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir_ / "DBConfig.xml"; }
    test::TempDir dir_;
};

TEST_F(DBSettingTest, StoresEncryptedAndReadsBackInOrder) {
    {
        // The inner scope closes this writer before the raw bytes are read and a second instance
        // reopens the file.
        TDBSetting settings(file());
        EXPECT_EQ(settings.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsSqlServer), 0);
        EXPECT_EQ(settings.AddDBSetting("_Local", "Provider=SQLite;Data Source=/d/张三.db", TDatabaseType::SQLite), 1);
        EXPECT_EQ(settings.AddDBSetting("Orcl", "Provider=MSDAORA;Data Source=orcl", TDatabaseType::Oracle), 2);
        // Lookup ignores case, so "SALES" finds "Sales" and returns its index 0 rather than
        // appending a fourth entry.
        EXPECT_EQ(settings.AddDBSetting("SALES", "other", TDatabaseType::MySql), 0);  // existing: unchanged
        // The order goes from Sales,_Local,Orcl to Sales,Orcl,_Local after the swap, then to
        // Orcl,_Local once Sales is removed; that is why the reopened file lists Orcl first.
        EXPECT_TRUE(settings.ExchangeDBSetting("Orcl", "_local"));
        EXPECT_EQ(settings.RemoveDBSetting("Sales"), 0);
        // An index past the end is rejected with -1 and removes nothing.
        EXPECT_EQ(settings.RemoveDBSetting(7), -1);
    }
    std::string bytes = test::readBytes(file());
    // Neither the password nor the common "Provider=" prefix appears, so each whole connection
    // string is stored encrypted, not just the secret part.
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
    EXPECT_EQ(bytes.find("Provider="), std::string::npos);

    TDBSetting again(file());
    ASSERT_EQ(again.GetConnCount(), 2);
    EXPECT_EQ(again.GetConnName(0), "Orcl");
    EXPECT_EQ(again.GetDBType(0), TDatabaseType::Oracle);
    EXPECT_EQ(again.GetConnStrByName("_LOCAL"), "Provider=SQLite;Data Source=/d/张三.db");
    // An unknown name yields MsSqlServer as the fallback type.
    EXPECT_EQ(again.GetDBTypeByName("nope"), TDatabaseType::MsSqlServer);
    // Matching by connection string also ignores case across the whole text.
    EXPECT_EQ(again.GetConnNameByStr("provider=msdaora;data source=ORCL"), "Orcl");
    TDBConnRec rec{"keep", TDatabaseType::MySql, "x"};
    // On a miss GetDBConn returns false and leaves the record exactly as the caller filled it.
    EXPECT_FALSE(again.GetDBConn("nope", rec));
    EXPECT_EQ(rec.ConnName, "keep");
    EXPECT_TRUE(again.GetDBConn("orcl", rec));
    EXPECT_EQ(rec.ConnStr, "Provider=MSDAORA;Data Source=orcl");

    // A .dsgp copy holds the same bytes.
    EXPECT_TRUE(again.SaveToFile(dir_ / "copy.dsgp"));
    EXPECT_EQ(test::readBytes(dir_ / "copy.dsgp"), test::readBytes(file()));
}

TEST_F(DBSettingTest, NameRules) {
    // From these cases, the first character must be an ASCII letter or underscore. Later
    // characters may include spaces, punctuation and non-ASCII text, but never '/', '\\', LF or
    // CR. The limit is 128 characters, so 129 fails.
    const std::pair<std::string, bool> cases[] = {
        {"_a", true}, {"Abc", true}, {"z9 x#<\"", true}, {"1abc", false}, {"数据", false}, {"", false}, {" a", false},
        {"a/b", false}, {"a\\b", false}, {"a\nb", false}, {"a\rb", false}, {std::string(128, 'n'), true},
        {std::string(129, 'n'), false},
    };
    // Streaming the name makes a failing case identify itself.
    for (const auto& [name, valid] : cases) EXPECT_EQ(TDBSetting::ConnNameValid(name), valid) << name;

    TDBSetting settings(file());
    // An invalid name is refused with -1 before anything is stored, and LastError holds the
    // reason.
    EXPECT_EQ(settings.AddDBSetting("9lives", "x", TDatabaseType::MsAccess), -1);
    EXPECT_EQ(settings.AddDBSetting("a/b", "x", TDatabaseType::MsAccess), -1);
    EXPECT_NE(settings.LastError().find("数据源名称不能包含"), std::string::npos);
    // Names the XML layer must encode still round-trip and leave a readable file.
    for (const char* name : {"a b", "x<y&\"z", "_x0041_", "A数据源"}) {
        // These names need escaping in XML but are still valid, so each add must succeed and
        // return an index.
        EXPECT_GE(settings.AddDBSetting(name, std::string("Provider=SQLite;Data Source=") + name, TDatabaseType::SQLite), 0)
            << name;
    }
    TDBSetting again(file());
    // An empty load message means the reopened file parsed without complaint.
    EXPECT_TRUE(again.LoadMessage().empty()) << again.LoadMessage();
    std::vector<std::string> names;
    // GetConnNameList returns the count and fills the names in stored order, with their original
    // spelling.
    EXPECT_EQ(again.GetConnNameList(names), 4);
    EXPECT_EQ(names, (std::vector<std::string>{"a b", "x<y&\"z", "_x0041_", "A数据源"}));
    EXPECT_EQ(again.GetConnStrByName("x<y&\"z"), "Provider=SQLite;Data Source=x<y&\"z");
}

TEST_F(DBSettingTest, RenameFollowsProjectsAndAnnotationsOfThatDataSource) {
    const auto persistFile = dir_ / "PropertyPersist.xml";
    TPropertyPersist sales("Sales", persistFile), other("Other", persistFile);
    ASSERT_TRUE(sales.SaveChildRelations("Orders", {{"Lines", "OrderId", "Id"}}));
    ASSERT_TRUE(other.SaveChildRelations("Orders", {{"Notes", "OrderId", "Id"}}));

    TAppGenerateSetups projects;
    projects.NewProject().SetConnName("sales");
    projects.NewProject().SetConnName("Other");

    TDBSetting settings(file());
    settings.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsSqlServer);
    settings.AddDBSetting("Other", "Provider=SQLite;Data Source=o.db", TDatabaseType::SQLite);
    followDataSourceRenames(settings, &projects, persistFile);
    std::vector<std::string> calls;
    settings.RegNotice(&calls, TDBSetting::RenameCallback([&](const std::string& o, const std::string& n) {
                           calls.push_back(o + ">" + n);
                       }));
    // Registering again under a key that already has a listener leaves the first listener in
    // place, so this callback never runs.
    settings.RegNotice(&calls, TDBSetting::RenameCallback([&](const std::string&, const std::string&) {
                           calls.push_back("second registration");
                       }));

    // Each refused rename, whether for a name taken by another source, an invalid name or a
    // missing source, fires no notice.
    EXPECT_FALSE(settings.ChangeConnName("Sales", "other"));  // another source's name
    EXPECT_FALSE(settings.ChangeConnName("Sales", "1shop"));
    EXPECT_FALSE(settings.ChangeConnName("Missing", "Shop"));
    EXPECT_TRUE(calls.empty());
    // The old name is matched ignoring case, but the notice reports it as stored ("Sales"), not as
    // passed.
    ASSERT_TRUE(settings.ChangeConnName("sales", "Shop"));
    EXPECT_EQ(calls, std::vector<std::string>{"Sales>Shop"});  // once: one listener per key

    // The project that named "sales" in lower case is updated too, while the one on "Other" is
    // left alone.
    EXPECT_EQ(projects.Items(0).ConnName(), "Shop");
    EXPECT_EQ(projects.Items(1).ConnName(), "Other");
    TChildRelations moved, kept, gone;
    EXPECT_TRUE(TPropertyPersist("Shop", persistFile).LoadChildRelations(moved, "Orders"));
    EXPECT_EQ(moved, (TChildRelations{{"Lines", "OrderId", "Id"}}));
    EXPECT_TRUE(TPropertyPersist("Other", persistFile).LoadChildRelations(kept, "Orders"));
    EXPECT_EQ(kept, (TChildRelations{{"Notes", "OrderId", "Id"}}));
    // After the move the old name must hold no relations: either the load fails or it returns an
    // empty list.
    EXPECT_FALSE(TPropertyPersist("Sales", persistFile).LoadChildRelations(gone, "Orders") && !gone.empty());

    // Renaming to another case of the source's own name is allowed, and the new spelling is
    // persisted.
    EXPECT_TRUE(settings.ChangeConnName("shop", "SHOP"));  // another case of its own name
    EXPECT_EQ(TDBSetting(file()).GetConnName(0), "SHOP");
    settings.UnRegNotice(&projects);
}

TEST_F(DBSettingTest, StoredTextThatDoesNotDecryptIsKeptAsRead) {
    TDBSetting writer(file());
    std::string stored = writer.EncryptConnStr("Provider=SQLite;Data Source=a.db");
    std::string wrongKey = TDBSetting(dir_ / "none.xml", CipherSettings{0x1111111111111111ULL, "s"})
                               .EncryptConnStr("Provider=SQLite;Data Source=b.db");
    // Each source is written as an element named after it, wrapping a same-named element that
    // carries the attributes. The three entries are encrypted with the default key, plain text,
    // and encrypted with a different key.
    test::writeBytes(file(),
                     "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<DBSettings>\r\n  <DBSetting>\r\n"
                     "    <Good><Good ConnName=\"Good\" ConnStr=\"" + stored + "\" DBType=\"SQLite\"/></Good>\r\n"
                     "    <Plain><Plain ConnName=\"Plain\" ConnStr=\"Provider=SQLite;Data Source=p.db\" DBType=\"mssqlserver\"/></Plain>\r\n"
                     "    <Other><Other ConnName=\"Other\" ConnStr=\"" + wrongKey + "\" DBType=\"Oracle\"/></Other>\r\n"
                     "  </DBSetting>\r\n</DBSettings>\r\n");
    TDBSetting settings(file());
    ASSERT_EQ(settings.GetConnCount(), 3);
    EXPECT_EQ(settings.GetConnStr(0), "Provider=SQLite;Data Source=a.db");
    EXPECT_EQ(settings.GetConnStr(1), "Provider=SQLite;Data Source=p.db");
    // An unrecognised kind name falls back to MsAccess, unlike the MsSqlServer fallback used for
    // an unknown source name.
    EXPECT_EQ(settings.GetDBType(1), TDatabaseType::MsAccess);  // kind names compare with case
    EXPECT_EQ(settings.GetConnStr(2), wrongKey);

    // Text another key wrote cannot be saved again: it would be encrypted twice and lost for good.
    // Nothing may change until the key is right; text typed in clear is not in the way.
    EXPECT_NE(settings.LoadMessage().find("Other"), std::string::npos) << settings.LoadMessage();
    EXPECT_EQ(settings.LoadMessage().find("Plain"), std::string::npos);
    const std::string before = test::readBytes(file());
    // While any entry is undecryptable, adds, renames, string changes and copies are all refused
    // and the file stays byte-identical.
    EXPECT_EQ(settings.AddDBSetting("New", "x", TDatabaseType::SQLite), -1);
    EXPECT_FALSE(settings.ChangeConnName("Good", "Better"));
    EXPECT_FALSE(settings.ChangeConnStr("Good", "y"));
    EXPECT_FALSE(settings.SaveToFile(dir_ / "copy.dsgp"));
    // The refusal reports the same text that loading produced.
    EXPECT_EQ(settings.LastError(), settings.LoadMessage());
    EXPECT_EQ(test::readBytes(file()), before);
    // With the matching key, the third entry decrypts normally.
    TDBSetting rightKey(file(), CipherSettings{0x1111111111111111ULL, "s"});
    EXPECT_EQ(rightKey.GetConnStr(2), "Provider=SQLite;Data Source=b.db");
}

TEST_F(DBSettingTest, FailedWritesChangeNothingAndUnreadableFilesAreNeverOverwritten) {
    // A parent that is a file makes every write fail.
    test::writeBytes(dir_ / "blocker", "x");
    // The parent path is a regular file, so the config file can never be created.
    TDBSetting blocked(dir_ / "blocker" / "DBConfig.xml");
    EXPECT_EQ(blocked.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsSqlServer), -1);
    // The failed add is not kept in memory either.
    EXPECT_EQ(blocked.GetConnCount(), 0);
    EXPECT_FALSE(blocked.LastError().empty());

    TDBSetting settings(file());
    settings.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsSqlServer);
    const std::string before = test::readBytes(file());
    // Text containing an emoji is refused; both the refused add and the refused change leave
    // memory and file unchanged.
    EXPECT_EQ(settings.AddDBSetting("Emoji", "Data Source=😀", TDatabaseType::SQLite), -1);
    EXPECT_FALSE(settings.ChangeConnStr("Sales", "Password=😀"));
    EXPECT_EQ(settings.GetConnStr(0), SalesConnStr);
    EXPECT_EQ(test::readBytes(file()), before);

    // A malformed file is kept aside untouched; the list starts empty and saving writes a new file.
    const std::string garbage = "<DBSettings><DBSetting><Sales";
    // Truncated XML makes the load fail; the bad bytes are moved to DBConfig.xml.corrupt and the
    // list starts empty.
    test::writeBytes(file(), garbage);
    TDBSetting corrupt(file());
    EXPECT_EQ(corrupt.GetConnCount(), 0);
    EXPECT_NE(corrupt.LoadMessage().find("DBConfig.xml"), std::string::npos);
    // Because the bad file was moved aside, the first add writes a new file and returns index 0.
    EXPECT_EQ(corrupt.AddDBSetting("Fresh", "Provider=SQLite;Data Source=f.db", TDatabaseType::SQLite), 0);
    EXPECT_EQ(test::readBytes(dir_ / "DBConfig.xml.corrupt"), garbage);

    // A file that exists but cannot be read at all (here a directory) blocks every save.
    const auto unreadable = dir_ / "sub" / "DBConfig.xml";
    // The config path is itself a directory with a child, so it exists but cannot be read; the
    // check afterwards confirms that no save removed it.
    std::filesystem::create_directories(unreadable / "inner");
    TDBSetting locked(unreadable);
    EXPECT_FALSE(locked.LoadMessage().empty());
    EXPECT_EQ(locked.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsSqlServer), -1);
    EXPECT_TRUE(std::filesystem::is_directory(unreadable / "inner"));
}

TEST_F(DBSettingTest, ConnStrAndKindChangesNotifyAndPersist) {
    TDBSetting settings(file());
    settings.AddDBSetting("Sales", SalesConnStr, TDatabaseType::MsAccess);
    std::vector<std::string> changed;
    settings.RegNotice(&changed, TDBSetting::ConnStrCallback([&](const std::string& name) { changed.push_back(name); }));
    EXPECT_FALSE(settings.ChangeConnStr("Nope", "x"));
    EXPECT_TRUE(settings.ChangeConnStr("SALES", "Provider=SQLite;Data Source=s.db"));
    EXPECT_TRUE(settings.ChangeDBType("sales", TDatabaseType::SQLite));
    EXPECT_FALSE(settings.ChangeDBType("nope", TDatabaseType::SQLite));
    // Only the string change notifies, and it uses the stored spelling; a type change fires no
    // connection-string notice but is still persisted.
    EXPECT_EQ(changed, std::vector<std::string>{"Sales"});
    TDBSetting again(file());
    EXPECT_EQ(again.GetConnStr(0), "Provider=SQLite;Data Source=s.db");
    EXPECT_EQ(again.GetDBType(0), TDatabaseType::SQLite);
}

}  // namespace
}  // namespace wf
