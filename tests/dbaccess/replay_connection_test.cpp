/*
 * Checks the replay connection, which answers from a script of recorded results instead of a
 * database. parseReplayScript turns the script text into data, createReplayConnection serves it,
 * and testConnection reaches it through a "Provider=Replay" string that names a script file. One
 * test runs a parsed script through opening, catalogue calls, queries, parameters and errors.
 * Another checks that each malformed script is rejected with its line number.
 */
#include <gtest/gtest.h>

#include "dbaccess/replay_connection.h"
#include "tests/support/test_support.h"

namespace wf::db {
namespace {

// A statement runs from @sql up to the next directive. Values are separated by tabs, and within a
// value \t stands for a tab and \N for a null, as the reads below confirm.
const char* const Script = R"(# recorded catalogue answers
@provider SQLOLEDB.1
@default-database Sales
@property Current Catalog=Sales
@tables Customer	Orders
@sql
SELECT name, id
FROM sysobjects WHERE xtype = 'U'
@columns	name	id
@row Customer	1
@row Tab\tName	\N
@sql
SELECT name FROM syscolumns WHERE id = :id
@param id=1
@columns name
@row Id
@sql
DELETE FROM Seq_Maker
@affected 3
@sql
SELECT * FROM Missing
@error Invalid object name 'Missing'.
@schema COLUMNS		dbo	Customer
@columns TABLE_NAME	COLUMN_NAME
@row Customer	Id
)";

TEST(ReplayConnection, AnswersOnlyTheRecordedSql) {
    auto conn = createReplayConnection(parseReplayScript(Script));
    // Every call before open() throws, so open() must come first.
    EXPECT_THROW(conn->query("SELECT 1"), DbError);  // not open yet
    conn->open();
    EXPECT_EQ(conn->providerName(), "SQLOLEDB.1");
    EXPECT_EQ(conn->defaultDatabase(), "Sales");
    // The property name matches despite its different case.
    EXPECT_EQ(conn->property("current catalog"), "Sales");
    EXPECT_EQ(conn->tableNames(), (std::vector<std::string>{"Customer", "Orders"}));

    // CRLF and a trailing newline still match the recorded two-line statement. The same text on
    // one line finds no answer, so the line breaks themselves count.
    auto rs = conn->query("SELECT name, id\r\nFROM sysobjects WHERE xtype = 'U'\n");
    ASSERT_EQ(rs.rowCount(), 2u);
    EXPECT_EQ(rs.at(1, 0).asString(), "Tab\tName");
    EXPECT_TRUE(rs.at(1, 1).isNull());
    EXPECT_EQ(rs.integer("id"), 1);

    // An answer is chosen by the SQL together with its parameters: the same statement with id 2
    // finds nothing.
    EXPECT_EQ(conn->query("SELECT name FROM syscolumns WHERE id = :id", {{"id", 1}}).text("name"), "Id");
    EXPECT_EQ(conn->execute("DELETE FROM Seq_Maker"), 3);
    EXPECT_EQ(conn->schema(SchemaRowset::Columns, {"", "dbo", "Customer", ""}).text("COLUMN_NAME"), "Id");

    struct Bad {
        const char* sql;
        Params params;
        const char* error;
    };
    const Bad bad[] = {
        {"SELECT name, id FROM sysobjects WHERE xtype = 'U'", {}, "The replay script has no answer"},
        {"SELECT name FROM syscolumns WHERE id = :id", {{"id", 2}}, "The replay script has no answer"},
        {"SELECT * FROM Missing", {}, "Invalid object name 'Missing'."},
        {"DELETE FROM Seq_Maker", {}, "The statement returned no result set."},
    };
    // Every bad call must throw; the message is checked as a prefix. DELETE has a recorded answer,
    // but only an affected count, so query() refuses it.
    for (const auto& b : bad) {
        try {
            conn->query(b.sql, b.params);
            ADD_FAILURE() << b.sql;
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(b.error, 0), 0u) << e.what();
        }
    }
    // Only three restriction values and a different table: no recorded @schema answer matches, so
    // the call throws.
    EXPECT_THROW(conn->schema(SchemaRowset::Columns, {"", "dbo", "Orders"}), DbError);
}

// Each message must contain "line N:" with N counted from 1, pointing at the offending script
// line.
TEST(ReplayConnection, MalformedScriptsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"@sql\nSELECT 1\n@row 1", "line 3: @row before @columns"},
        {"@columns a", "line 1: @columns before any @sql"},
        {"@sql\nSELECT 1\n@columns a\tb\n@row 1", "line 4: the row has 1 values for 2 columns"},
        {"SELECT 1", "line 1: text outside a @sql block"},
        {"@sql\nx\n@bogus", "line 3: unknown directive @bogus"},
    };
    for (const auto& [text, error] : cases) {
        try {
            parseReplayScript(text);
            ADD_FAILURE() << text;
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

// An @open-error directive makes opening fail with exactly its text, which testConnection returns.
// A missing script file gives a message containing "Cannot read".
TEST(ReplayConnection, OpensThroughAConnectionString) {
    test::TempDir dir;
    test::writeBytes(dir / "sales.replay", "@open-error Login failed for user 'sa'.\n");
    EXPECT_EQ(testConnection("Provider=Replay;Data Source=" + (dir / "sales.replay").string()),
              "Login failed for user 'sa'.");
    EXPECT_NE(testConnection("Provider=Replay;Data Source=" + (dir / "none.replay").string()).find("Cannot read"),
              std::string::npos);
}

}  // namespace
}  // namespace wf::db
