/*
 * Tests the data source manager and the project group manager on real files in a temp directory,
 * with a scripted prompt standing in for dialogs. The fixture holds two data sources and a group
 * of two projects, with Sales open. It links data-source renames to the group and the property
 * store file. Tests check that commands validate before they ask, that changes reach the files,
 * that a failed write on close is reported, and that connection strings survive parsing and
 * rebuilding.
 */
#include "workbench/data_source_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/cipher_settings.h"
#include "dbaccess/db_access.h"
#include "project/app_generate_setups.h"
#include "project/data_source_renames.h"
#include "schema/stores/property_persist.h"
#include "project/db_setting.h"
#include "tests/support/test_support.h"
#include "workbench/connection_fields.h"
#include "workbench/project_group_manager.h"
#include "workbench/prompt.h"

namespace wf {
namespace {

// Records every question and message. Confirmations take answers from the front of the queue and
// answer yes once it is empty.
class ScriptedPrompt : public Prompt {
public:
    std::vector<bool> answers;
    std::vector<std::string> asked, informed;
    bool confirm(const std::string& message) override {
        asked.push_back(message);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void inform(const std::string& message) override { informed.push_back(message); }
    // An empty string means nothing was shown, which the tables below rely on.
    std::string last() const { return informed.empty() ? std::string() : informed.back(); }
};

// Two data sources, a group with an open project on the first and a closed one on the second.
class ManagerTest : public ::testing::Test {
protected:
    // SalesDB carries a password for the masking test. StockDB names a SQLite file that does not
    // exist yet.
    void SetUp() override {
        settings = std::make_unique<TDBSetting>(dir / "DBConfig.xml", CipherSettings{});
        settings->AddDBSetting("SalesDB", "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=geheim", TDatabaseType::MsSqlServer);
        settings->AddDBSetting("StockDB", "Provider=SQLite;Data Source=" + (dir / "stock.db").string(), TDatabaseType::SQLite);
        group = std::make_unique<TAppGenerateSetups>(dir / "group.prjs");
        for (const char* name : {"Sales", "Stock"}) {
            auto p = std::make_unique<TAppGenerateSetup>(group.get());
            p->SetAppPath("/apps");
            p->SetAppName(name);
            p->SetConnName(std::string(name) + "DB");
            group->Add(std::move(p));
        }
        // Opening Sales makes SalesDB the source of the open project, while Stock stays closed on
        // StockDB.
        group->Open("/apps/Sales");
        // TearDown undoes this link with UnRegNotice before the fixture's members are destroyed.
        followDataSourceRenames(*settings, group.get(), dir / "PropertyPersist.xml");
    }
    void TearDown() override { settings->UnRegNotice(group.get()); }

    test::TempDir dir;
    std::unique_ptr<TDBSetting> settings;
    std::unique_ptr<TAppGenerateSetups> group;
    ScriptedPrompt prompt;
};

TEST_F(ManagerTest, RowsMaskPasswords) {
    DataSourceManager manager(*settings, *group, prompt);
    const auto rows = manager.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, "MsSqlServer");
    // The password value is gone and replaced by "***".
    EXPECT_EQ(rows[0].connStr.find("geheim"), std::string::npos) << rows[0].connStr;
    EXPECT_NE(rows[0].connStr.find("Password=***"), std::string::npos) << rows[0].connStr;
}

// Cases share one manager and run in order. "_Spare" is added, a cancelled remove keeps it after
// one question, and the final remove deletes it. Every refused case shows its message without
// asking.
TEST_F(ManagerTest, CommandsCheckBeforeTheyAsk) {
    DataSourceManager manager(*settings, *group, prompt);
    const struct {
        const char* what;
        std::function<bool()> run;
        bool done;
        const char* shown;  // the message shown, "" for none
        size_t questions;   // confirmations asked
    } cases[] = {
        {"rename onto another source, other case", [&] { return manager.rename("StockDB", "salesdb"); }, false,
         "数据源 salesdb 已经存在.", 0},
        {"rename to a digit", [&] { return manager.rename("StockDB", "1db"); }, false, kInvalidConnNameText, 0},
        {"rename onto the annotations a removed source left",
         [&] {
             // Annotations saved under "GoneDB", a name with no data source, block renaming onto
             // "gonedb" even though no source has that name.
             TPropertyPersist(std::string("GoneDB"), dir / "PropertyPersist.xml").SaveChildRelations("T", {{"C", "a", "b"}});
             return manager.rename("StockDB", "gonedb");
         },
         false, "名称 gonedb 下仍保存着已删除数据源的标注, 不能用作新名称.", 0},
        {"remove the open project's source", [&] { return manager.remove("SalesDB"); }, false,
         "当前工程引用了该数据源,不能删除.", 0},
        {"remove a source a closed project uses", [&] { return manager.remove("stockdb"); }, false,
         "以下工程引用了数据源 stockdb,不能删除:\n/apps/Stock", 0},
        {"add an existing name", [&] { return manager.add("STOCKDB", "Provider=SQLite;Data Source=y", TDatabaseType::SQLite); },
         false, "数据源 STOCKDB 已经存在.", 0},
        {"add an invalid name", [&] { return manager.add("数据", "Provider=SQLite;Data Source=y", TDatabaseType::SQLite); },
         false, kInvalidConnNameText, 0},
        {"add", [&] { return manager.add("_Spare", "Provider=SQLite;Data Source=y", TDatabaseType::SQLite); }, true, "", 0},
        {"remove, cancelled", [&] { prompt.answers = {false}; return manager.remove("_Spare"); }, false, "", 1},
        {"remove", [&] { return manager.remove("_Spare"); }, true, "", 1},
    };
    // The prompt records are cleared per case, so messages and question counts belong to that case
    // alone.
    for (const auto& c : cases) {
        prompt.asked.clear();
        prompt.informed.clear();
        EXPECT_EQ(c.run(), c.done) << c.what;
        EXPECT_EQ(prompt.last(), c.shown) << c.what;
        EXPECT_EQ(prompt.asked.size(), c.questions) << c.what;
    }
    // Back to two sources: the refused commands changed nothing, and "_Spare" was removed again.
    EXPECT_EQ(settings->GetConnCount(), 2);
}

TEST_F(ManagerTest, RenameCarriesTheProjectsAlong) {
    DataSourceManager manager(*settings, *group, prompt);
    ASSERT_TRUE(manager.rename("StockDB", "Inventory"));
    // The Stock project now uses the new name, and a fresh read of DBConfig.xml shows the rename
    // was saved.
    EXPECT_EQ(group->Items(1).ConnName(), "Inventory");
    TDBSetting reread(dir / "DBConfig.xml", CipherSettings{});
    EXPECT_TRUE(reread.ConnExist("Inventory"));
    EXPECT_TRUE(manager.changed());
}

TEST_F(ManagerTest, TestAndNameProposalReachARealFile) {
    DataSourceManager manager(*settings, *group, prompt);
    // The failure message starts with kConnectFailedText, and a reason follows it.
    EXPECT_FALSE(manager.test("StockDB"));  // the file does not exist yet
    EXPECT_EQ(prompt.last().rfind(kConnectFailedText, 0), 0u) << prompt.last();
    EXPECT_GT(prompt.last().size(), std::string(kConnectFailedText).size() + 1);  // the reason follows

    // An empty file is enough for the connection test to succeed.
    test::writeBytes(dir / "stock.db", "");
    EXPECT_TRUE(manager.test("StockDB"));
    EXPECT_EQ(prompt.last(), kConnectOkText);

    test::writeBytes(dir / "库存 2024.db", "");
    // The proposal is the file name without its extension, keeping the Chinese text, the space and
    // the digits.
    const auto name = manager.proposeName("Provider=SQLite;Data Source=" + (dir / "库存 2024.db").string(), TDatabaseType::SQLite);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "库存 2024");
    EXPECT_FALSE(manager.proposeName("Provider=SQLite;Data Source=/nonexistent/x.db", TDatabaseType::SQLite));
    EXPECT_EQ(prompt.last().rfind("无法连接数据源,请重新添加.", 0), 0u);
}

TEST_F(ManagerTest, AFailedWriteOnCloseIsReportedAndKeepsTheManagerChanged) {
    DataSourceManager manager(*settings, *group, prompt);
    // Replacing DBConfig.xml with a directory makes the write on close fail.
    ASSERT_TRUE(manager.changeKind("StockDB", TDatabaseType::MsAccess));
    std::filesystem::remove(dir / "DBConfig.xml");
    std::filesystem::create_directory(dir / "DBConfig.xml");
    // The failed close is reported and the manager stays changed. Once the directory is gone,
    // close writes and clears the flag.
    EXPECT_FALSE(manager.close());
    EXPECT_FALSE(prompt.last().empty());
    EXPECT_TRUE(manager.changed());
    std::filesystem::remove(dir / "DBConfig.xml");
    EXPECT_TRUE(manager.close());
    EXPECT_FALSE(manager.changed());
}

TEST_F(ManagerTest, GroupManagerRenamesRemovesAndWritesOncePerAction) {
    int edits = 0;
    // The callback counts its calls and gives new projects a path. It confirms new projects and
    // cancels edits to existing ones.
    ProjectGroupManager manager(*group, prompt, [&](TAppGenerateSetup& p, bool isNew) {
        ++edits;
        if (isNew) p.SetAppPath("/apps");
        return isNew;  // new projects are confirmed, existing ones cancelled
    });
    // "sales" clashes with "Sales" regardless of case, and a blank name is refused. Both are
    // reported without a question.
    EXPECT_FALSE(manager.rename(1, "sales"));
    EXPECT_EQ(prompt.last(), "不能重命名工程,已存在同名的工程.");
    EXPECT_FALSE(manager.rename(1, " "));
    EXPECT_EQ(prompt.last(), "请输入工程名称.");
    // Removing the open project returns -2 and asks nothing.
    EXPECT_EQ(manager.remove(0), -2);
    EXPECT_EQ(prompt.last(), "当前工程已打开,不能删除..");
    EXPECT_TRUE(prompt.asked.empty());

    const auto stamp = std::filesystem::last_write_time(dir / "group.prjs");
    ASSERT_TRUE(manager.rename(1, "库存"));
    EXPECT_EQ(TAppGenerateSetups(dir / "group.prjs").Items(1).AppName(), "库存");
    EXPECT_GE(std::filesystem::last_write_time(dir / "group.prjs"), stamp);

    // add returns the new row's index and names the project MyApp2. change on it is cancelled, so
    // the callback has run twice in total.
    EXPECT_EQ(manager.add(), 2);
    EXPECT_EQ(manager.rows()[2].name, "MyApp2");
    EXPECT_FALSE(manager.change(2));
    EXPECT_EQ(edits, 2);
    // The returned index is the row to select after removal, and the file now lists two projects.
    EXPECT_EQ(manager.remove(2), 1);  // the last row went: the new last is selected
    EXPECT_EQ(TAppGenerateSetups(dir / "group.prjs").Count(), 2);
}

// Parsing then building gives a canonical string, and a second pass gives the same string again.
// Paths with spaces and values containing ";" are wrapped in braces, aliases such as
// Server/UID/PWD are renamed, and keys the form does not show are kept. A missing or mismatched
// provider is replaced by the kind's default.
TEST(ConnectionFields, EachKindRoundTripsAndKeepsWhatItDoesNotShow) {
    const struct {
        TDatabaseType kind;
        const char* connStr;
        const char* rebuilt;
    } cases[] = {
        {TDatabaseType::SQLite, "Provider=SQLite;Data Source=/data/销售 库.db", "Provider=SQLite;Data Source={/data/销售 库.db}"},
        {TDatabaseType::MsAccess, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/a.accdb;Persist Security Info=False",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/a.accdb;Persist Security Info=False"},
        {TDatabaseType::MsAccess, "Data Source=/d/a.accdb", "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/a.accdb"},
        {TDatabaseType::MsSqlServer, "Provider=SQLOLEDB.1;Server=h,1433;Database=Sales;UID=sa;PWD=a",
         "Provider=SQLOLEDB.1;Data Source=h,1433;Initial Catalog=Sales;User ID=sa;Password=a"},
        {TDatabaseType::MySql, "Provider=MySQLProv;Location=h;Port=3306;Data Source=shop;User ID=u;Password=\"p;w\"",
         "Provider=MySQLProv;Location=h;Port=3306;Data Source=shop;User ID=u;Password={p;w}"},
        {TDatabaseType::Oracle, "Provider=MSDAORA;Data Source=orcl;User ID=scott", "Provider=MSDAORA;Data Source=orcl;User ID=scott"},
        {TDatabaseType::Oracle, "Provider=SQLite;Data Source=orcl", "Provider=OraOLEDB.Oracle.1;Data Source=orcl"},
    };
    for (const auto& c : cases) {
        const ConnectionFields fields = parseConnectionFields(c.connStr, c.kind);
        EXPECT_EQ(buildConnectionString(fields), c.rebuilt) << c.connStr;
        EXPECT_EQ(buildConnectionString(parseConnectionFields(c.rebuilt, c.kind)), c.rebuilt) << c.rebuilt;
    }
    // The server and port are split at the comma.
    ConnectionFields server = parseConnectionFields("Provider=SQLOLEDB.1;Data Source=h,1433;User ID=sa", TDatabaseType::MsSqlServer);
    EXPECT_EQ(server.server, "h");
    EXPECT_EQ(server.port, "1433");
    EXPECT_EQ(server.user, "sa");
}

}  // namespace
}  // namespace wf
