// The Oracle reader against a recorded user schema, with the table and view choice scripted.
#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "schema/readers/reader_factory.h"
#include "schema/readers/oracle_reader.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Every test replays one recorded user schema of four tables and one view.
const std::string kReplay = "Provider=Replay;Data Source=" + test::fixture("replay/oracle_user_schema.replay").string();

// Answers the choice dialog from a script and records what it was shown.
struct ScriptedChooser {
    std::vector<std::string> tablesToCheck, viewsToCheck;  // names; "*" checks every row
    bool cancel = false;
    std::vector<std::string> captions;
    std::vector<std::vector<ChoosableObject>> offered;

    ObjectChooser chooser() {
        return [this](std::string_view caption, const std::vector<ChoosableObject>& objects) {
            captions.emplace_back(caption);
            offered.push_back(objects);
            // The caption tells which list applies: the tables caption picks tablesToCheck, and
            // any other caption picks viewsToCheck.
            const auto& names = caption == sChooseOracleTables ? tablesToCheck : viewsToCheck;
            // Accepted unless cancel is set, with one checked flag per offered row, in order.
            ObjectChoice choice{!cancel, {}};
            for (const ChoosableObject& o : objects)
                choice.checked.push_back(std::find(names.begin(), names.end(), o.name) != names.end() ||
                                         (!names.empty() && names[0] == "*"));
            return choice;
        };
    }
};

class OracleReaderTest : public ::testing::Test {
protected:
    std::unique_ptr<TDBObject> open(ObjectChooser chooser) {
        // The context carries the ini path where the reader keeps its AllTable and AllView
        // switches, and the chooser it asks.
        context_ = SchemaContext{dir_.path(), std::string("Scott"), TDatabaseType::Oracle, nullptr, ini(),
                                 std::move(chooser)};
        return TDBObjectFactory::CreateDBObject(TDatabaseType::Oracle, kReplay, nullptr, &context_);
    }
    std::filesystem::path ini() const { return dir_ / "wrenforge.ini"; }
    test::TempDir dir_;
    SchemaContext context_;
};

TEST_F(OracleReaderTest, ReadsTheChosenTablesWithKeysSizesAndDefaults) {
    // Checks two of the four tables and every view.
    ScriptedChooser script{{"CUSTOMER", "O'NEIL"}, {"*"}};
    {
        auto reader = open(script.chooser());
        EXPECT_EQ(script.captions, (std::vector<std::string>{"请选择要读取结构的表", "请选择要读取结构的视图"}));
        ASSERT_EQ(script.offered[0].size(), 4u);
        EXPECT_EQ(script.offered[0][2].name, "O'NEIL");
        // Each offered row carries the table comment with its quote intact.
        EXPECT_EQ(script.offered[0][2].comment, "O'Neil's notes");
        EXPECT_EQ(reader->LastError(), "");

        // Only the checked objects are read: CUSTOMER, O'NEIL and the one view.
        ASSERT_EQ(reader->Tables().Count(), 3);
        EXPECT_EQ(reader->Tables().Items(0)->TableName(), "CUSTOMER");
        EXPECT_EQ(reader->Tables().Items(1)->TableName(), "O'NEIL");
        const TTableProperty* view = reader->Tables().Items(2);
        EXPECT_TRUE(view->IsView());
        EXPECT_EQ(view->Description, "客户视图");
        EXPECT_EQ(view->ChangeTime, "2021-01-05 00:00:00");
        EXPECT_EQ(reader->Tables().FindTable("CUSTOMER")->DBName, "SCOTT");

        // Expected facts per field, e.g. QTY expects Size 22, Length 10 and Scale 2, and CREATED's
        // SYSDATE default comes back quoted.
        struct Case {
            const char* table;
            const char* field;
            bool key, unique;
            int keyOrder, size, length, scale;
            bool nullable;
            const char* defaultValue;
            const char* description;
        } cases[] = {
            // In the key index and in a plain index: still the key, flags gathered over both rows.
            {"CUSTOMER", "ID", true, true, 1, 22, 10, 0, false, "", "编号"},
            {"CUSTOMER", "NAME", false, false, 0, 40, 40, 0, true, "'none'", "O'Brien"},
            {"CUSTOMER", "CREATED", false, false, 0, 7, 7, 0, true, "'SYSDATE'", ""},
            {"CUSTOMER", "QTY", false, false, 0, 22, 10, 2, true, "0", ""},
            {"CUSTOMER", "CODE", false, true, 0, 8, 8, 0, false, "", ""},
            {"O'NEIL", "NOTE_ID", true, true, 2, 22, 0, 0, false, "", ""},
            {"O'NEIL", "LINE", true, true, 1, 22, 0, 0, false, "", ""},
            {"V_CUSTOMER", "ID", false, false, 0, 22, 10, 0, false, "", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.table) + "." + c.field);
            const TFieldProperty* f = reader->FindField(c.table, c.field);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->IsPrimaryKey(), c.key);
            EXPECT_EQ(f->IsUniqueIndex, c.unique);
            EXPECT_EQ(f->IsIndex, c.key || c.unique);
            EXPECT_EQ(f->PKeyOrder, c.keyOrder);
            EXPECT_EQ(f->Size, c.size);
            EXPECT_EQ(f->Length, c.length);
            EXPECT_EQ(f->Scale, c.scale);
            EXPECT_EQ(f->IsNullable, c.nullable);
            EXPECT_EQ(f->DefaultValue, c.defaultValue);
            EXPECT_EQ(f->Description, c.description);
            // No Oracle field is flagged auto-increment in this recording.
            EXPECT_FALSE(f->IsAutoIncrement());
        }
        // Five fields: ID's key and index rows merge into one field.
        EXPECT_EQ(reader->Tables().FindTable("CUSTOMER")->FieldProperties.Count(), 5);
        auto& oracle = dynamic_cast<TOracleDBObject&>(*reader);
        // AllTable is off because only some tables were checked; AllView is on because every view
        // was.
        EXPECT_FALSE(oracle.AllTable);
        EXPECT_TRUE(oracle.AllView);
    }
    // The switches are kept when the reader goes.
    const IniFile settings(ini());
    // Each readBool default is the opposite of the expected value, so a missing key would fail.
    EXPECT_FALSE(settings.readBool("ReadDBStruct_Oracle", "AllTable", true));
    EXPECT_TRUE(settings.readBool("ReadDBStruct_Oracle", "AllView", false));
}

TEST_F(OracleReaderTest, CheckingEveryTableOnceStopsTheQuestion) {
    // Checking every table and view turns both switches on, and the reader is destroyed at once so
    // they are written.
    ScriptedChooser first{{"*"}, {"*"}};
    open(first.chooser()).reset();
    ASSERT_EQ(first.captions.size(), 2u);

    ScriptedChooser second{{}, {}};
    auto reader = open(second.chooser());
    // With both switches on, the chooser is never called and all five objects are read.
    EXPECT_TRUE(second.captions.empty());
    EXPECT_EQ(reader->Tables().Count(), 5);
    EXPECT_EQ(reader->Tables().FindTable("ORDERS")->FieldProperties.Count(), 1);
    // The table whose column statement fails is reported with the statement and left without fields.
    EXPECT_EQ(reader->Tables().FindTable("BROKEN")->FieldProperties.Count(), 0);
    // The error starts with the fixed prefix, the ORA message, CRLF and the failing statement.
    EXPECT_EQ(reader->LastError().rfind("读取表结构出错：ORA-00942: table or view does not exist\r\nselect a.TABLE_NAME", 0), 0u)
        << reader->LastError();
}

// The command line's table list answers the question: only the named objects are read.
TEST_F(OracleReaderTest, ANamedListReadsOnlyThoseObjects) {
    // Names match regardless of case, and the unknown NO_SUCH is skipped without an error.
    auto reader = open(chooseByNames({"customer", "Orders", "NO_SUCH"}));
    EXPECT_EQ(reader->LastError(), "");
    ASSERT_EQ(reader->Tables().Count(), 2);
    EXPECT_EQ(reader->Tables().Items(0)->TableName(), "CUSTOMER");
    EXPECT_EQ(reader->Tables().Items(1)->TableName(), "ORDERS");
}

TEST_F(OracleReaderTest, CancellingOrHavingNobodyToAsk) {
    // Cancelling the table question reads nothing and writes AllTable off.
    ScriptedChooser cancel{{"*"}, {"*"}, true};
    EXPECT_EQ(open(cancel.chooser())->Tables().Count(), 0);
    EXPECT_FALSE(IniFile(ini()).readBool("ReadDBStruct_Oracle", "AllTable", true));

    // Without a chooser (the command line) every table and view is read, and the switches stay off.
    auto reader = open(nullptr);
    EXPECT_EQ(reader->Tables().Count(), 5);
    reader.reset();
    // AllTable stays off after the reader is destroyed, so reading everything without asking does
    // not turn the switch on.
    EXPECT_FALSE(IniFile(ini()).readBool("ReadDBStruct_Oracle", "AllTable", true));
}

TEST(OracleStatements, NumbersAreNumericAndOneColumnFormsNameTheColumn) {
    TOracleDBObject reader(nullptr);
    // The type check ignores case: 'int' counts like NUMBER.
    for (const char* type : {"NUMBER", "FLOAT", "int"}) EXPECT_TRUE(reader.DataTypeIsNumeric(type)) << type;
    for (const char* type : {"VARCHAR2", "DATE", "CLOB"}) EXPECT_FALSE(reader.DataTypeIsNumeric(type)) << type;
    // The one-column statement takes table then column in its two %s slots and orders by the first
    // column, then COLUMN_ID.
    EXPECT_NE(TOracleDBObject::Sql_TableProperty().find("a.TABLE_NAME='%s' and a.COLUMN_NAME='%s' order by 1,a.COLUMN_ID"),
              std::string::npos);
    // Tables and views share the same column statement.
    EXPECT_EQ(TOracleDBObject::Sql_TablePropertys(), TOracleDBObject::Sql_ViewPropertys());
}

}  // namespace
}  // namespace wf
