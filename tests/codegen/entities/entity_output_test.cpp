/*
 * Runs the entity output against a real SQLite schema. The fixture writes a database file into a
 * temporary directory and reads it with the SQLite schema reader into TTableProperty objects. The
 * tests turn those into entity tables and settings with entityTablesOf and entitySettingsOf, then
 * check that the written files equal the in-memory generator text, that both units agree on the
 * field classes, that an existing unit is backed up, how normalisation sets AutoCode, and how
 * UnitNameOfText reads a unit name.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <regex>
#include <set>

#include "base/gb2312.h"
#include "codegen/entities/entity_output.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "schema/readers/reader_factory.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// The schema has a default with a doubled apostrophe, column and table names with spaces, a
// reserved word, the column name TableName, a Chinese column, and a composite key.
constexpr const char* kSchema = R"sql(
CREATE TABLE Customer (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(40) NOT NULL DEFAULT 'O''Brien',
  "Order ID" INTEGER, "begin" INTEGER, TableName TEXT, "客户名" TEXT);
CREATE TABLE "Order Lines" ("Order ID" INTEGER NOT NULL, "Line No" INTEGER NOT NULL, Qty DECIMAL(10,2) DEFAULT 0,
  PRIMARY KEY ("Order ID", "Line No"));
)sql";

// Collects the first capture group of every match into a set, so duplicates count once and order
// is ignored.
std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

class EntityOutput : public ::testing::Test {
protected:
    // The database file must hold the schema before the reader opens it. An empty LastError means
    // the read succeeded.
    void SetUp() override {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "demo.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        reader = TDBObjectFactory::CreateDBObject(
            TDatabaseType::SQLite, "Provider=SQLite;Data Source=" + (dir / "demo.db").string(), {},
            &context);
        ASSERT_EQ(reader->LastError(), "");
        for (TTableProperty* t : reader->Tables()) tables.push_back(t);
        project.SetConnName("DemoDB");
    }

    test::TempDir dir;
    // store and context are built from dir, so dir has to be declared before them, because members
    // are initialised in declaration order.
    TPropertyPersist store{"DemoDB", dir / "PropertyPersist.xml"};
    SchemaContext context{dir.path(), std::string("DemoDB"), TDatabaseType::SQLite, &store};
    std::unique_ptr<TDBObject> reader;
    std::vector<TTableProperty*> tables;
    TAppGenerateSetup project;
};

// The regexes collect the field classes created in DB_Classes and those declared in DB_Properties,
// and the two sets must be equal. The count 9 is the six Customer columns plus the three Order
// Lines columns.
TEST_F(EntityOutput, BothUnitsAgreeOnTheFieldClassesAndKeepRealColumnNames) {
    const auto settings = entitySettingsOf(project, TDatabaseType::SQLite);
    const auto entities = entityTablesOf(tables);
    fs::create_directories(dir / "src");
    const std::string out = (dir / "src").string();
    const auto classes = OutputPersistClassFile(out, entities, settings, true, {});
    const auto fields = OutputFieldClassFile(out, entities, settings, true, {});
    EXPECT_EQ(classes.file, dir / "src" / "DB_Classes.pas");
    EXPECT_EQ(fields.file, dir / "src" / "DB_Properties.pas");
    const std::string classesText = gbToUtf8(test::readBytes(classes.file));
    const std::string fieldsText = gbToUtf8(test::readBytes(fields.file));
    EXPECT_EQ(classesText, entityUnitText(entities, settings, {}));
    EXPECT_EQ(fieldsText, fieldClassUnitText(entities, settings, {}));
    // stats.lines equals the number of lines splitLines finds in the file read back.
    EXPECT_EQ(classes.stats.lines, static_cast<int>(splitLines(classesText).size()));
    EXPECT_EQ(fields.stats.lines, static_cast<int>(splitLines(fieldsText).size()));

    const auto created = matches(classesText, std::regex(R"(:= (\w+)\.Create\(Self\);)"));
    const auto declared = matches(fieldsText, std::regex(R"(\n  (\w+)=class\()"));
    EXPECT_EQ(created, declared);
    EXPECT_EQ(created.size(), 9u);
    // Real column and table names, spaces included, survive as strings in PhysicalName and
    // TableName.
    EXPECT_NE(classesText.find("    PhysicalName := 'Order ID';"), std::string::npos);
    EXPECT_NE(classesText.find("  Self.TableName := 'Order Lines';"), std::string::npos);
    EXPECT_NE(classesText.find("    DefaultValue:='O''Brien';"), std::string::npos);
    EXPECT_NE(classesText.find("DefaultDBType:TDatabaseType=SQLite;"), std::string::npos);
    // The columns begin, TableName and 客户名 must not appear as property names under their own
    // names.
    for (const char* bad : {"property begin:", "property TableName:", "property 客户名"})
        EXPECT_EQ(classesText.find(bad), std::string::npos) << bad;
}

// An existing DB_Classes.pas is kept under a name beginning "DB_Classes.pas." with its content
// unchanged. The trailing dot in the prefix keeps the new file out of the count.
TEST_F(EntityOutput, ExistingUnitsAreKeptUnderBackupNames) {
    const auto settings = entitySettingsOf(project, TDatabaseType::SQLite);
    const auto entities = entityTablesOf(tables);
    test::writeBytes(dir / "DB_Classes.pas", "hand-edited");
    OutputPersistClassFile(dir.path().string(), entities, settings, true, {});
    int backups = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("DB_Classes.pas.", 0) == 0) {
            ++backups;
            EXPECT_EQ(test::readBytes(e.path()), "hand-edited");
        }
    EXPECT_EQ(backups, 1);
}

// Only keys the runtime supplies go without a control: a generated key does; the columns of a
// composite key are the user's values and keep theirs.
TEST_F(EntityOutput, NormalisingSwitchesCodeOffForKeysTheRuntimeSupplies) {
    for (const char* name : {"Customer", "Order_Lines"}) {
        TTableProperty* table = reader->Tables().FindTable(name);
        ASSERT_NE(table, nullptr) << name;
        for (TFieldProperty* f : table->FieldProperties) f->AutoCode = false;
        normaliseFieldsForOutput(*table);
        for (const TFieldProperty* f : table->FieldProperties)
            EXPECT_EQ(f->AutoCode, f->Name() != "ID") << name << "." << f->Name();
    }
}

// The first unit line wins, whatever its leading spaces or keyword case. ext adds .pas to the
// name. A program header, or a unit name containing a path, yields an empty string.
TEST(UnitNameOfText, TakesTheFirstUnitLine) {
    struct Case { std::vector<std::string> lines; bool ext; const char* name; };
    const Case cases[] = {
        {{"// header", "", "  UNIT DB_Classes;", "unit Other;"}, false, "DB_Classes"},
        {{"unit DB_Classes;"}, true, "DB_Classes.pas"},
        {{"program Demo;"}, false, ""},
        {{"unit ..\\evil;"}, false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UnitNameOfText(c.lines, c.ext), c.name) << c.lines.front();
}

}  // namespace
}  // namespace wf
