// Access files read through their own catalogue: a Jet 4 .mdb and an Access 2007 .accdb (whose
// table name has a blank), each copied to a scratch folder first.
#include <gtest/gtest.h>

#include "dbaccess/access_catalog_mdb.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Each test works in its own temporary folder and reads copies of the fixture files, never the
// fixtures themselves.
class AccessFilesTest : public ::testing::Test {
protected:
    std::filesystem::path copyOf(const std::string& name) {
        const auto target = dir_ / name;
        std::filesystem::copy_file(test::fixture("access/" + name), target);
        // The copy gets owner read and write whatever mode the fixture file had.
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return target;
    }
    std::unique_ptr<TDBObject> read(const std::string& connStr) {
        // The context is rebuilt for every read and passed by address, so it lives in the fixture
        // for as long as the reader can use it.
        context_ = SchemaContext{dir_.path(), std::string("Assets"), TDatabaseType::MsAccess, nullptr};
        return TDBObjectFactory::CreateDBObject(TDatabaseType::MsAccess, connStr, nullptr, &context_);
    }
    test::TempDir dir_;
    SchemaContext context_;
};

TEST_F(AccessFilesTest, CatalogueOfTheAccdbFile) {
    const auto file = copyOf("ASampleDatabase.accdb");
    // The bytes are kept so the test can show, once the catalogue is closed, that reading it left
    // the file unchanged.
    const std::string before = test::readBytes(file);
    auto catalog = OpenMdbCatalog(file);

    std::vector<std::string> tables, views;
    // Objects are split by isView: one table and three saved queries.
    for (const AccessObject& o : catalog->objects()) (o.isView ? views : tables).push_back(o.name);
    EXPECT_EQ(tables, std::vector<std::string>{"Asset Items"});
    // Saved queries of the user; the ones behind forms and reports ("~sq_...") are not listed.
    EXPECT_EQ(views, (std::vector<std::string>{"qryComputerHardwareInOwnerOrder", "qryCostsSummedByOwner",
                                                "qryGSTCalculations"}));

    // The lookup is given the name in lower case and still finds "Asset Items".
    const auto columns = catalog->columns("asset items");
    ASSERT_EQ(columns.size(), 13u);
    EXPECT_EQ(columns[0].name, "Asset No");
    EXPECT_EQ(columns[0].adoType, 202);
    EXPECT_EQ(columns[0].definedSize, 5);
    EXPECT_EQ(columns[8].name, "Cost");
    EXPECT_EQ(columns[8].adoType, 6);
    EXPECT_EQ(columns[8].defaultValue, "0");
    EXPECT_EQ(columns[12].adoType, 203);

    // A single primary index over one column.
    const auto indexes = catalog->indexes("Asset Items");
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_TRUE(indexes[0].primary);
    EXPECT_EQ(indexes[0].columns, std::vector<std::string>{"Asset No"});

    // The file's relationships as MSysRelationships holds them (here one of the system's own).
    const auto relations = catalog->relations();
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].relation, "MSysAccessStorageSTGREL");
    EXPECT_EQ(relations[0].table + "." + relations[0].column, "MSysAccessStorage.ParentId");
    EXPECT_EQ(relations[0].referencedTable + "." + relations[0].referencedColumn, "MSysAccessStorage.Id");

    // Each entry pairs a column with its texts; entry 1, the second column, carries a description.
    const auto texts = catalog->fieldTexts("Asset Items");
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[1].second.description, "Records the asset type");
    // The catalogue is closed before the file is read back for the comparison.
    catalog.reset();
    EXPECT_EQ(test::readBytes(file), before);
}

TEST_F(AccessFilesTest, FilesThatAreNoAccessDatabase) {
    // A file of 4096 'x' bytes stands beside a path that does not exist; neither is an Access
    // database.
    test::writeBytes(dir_ / "notes.mdb", std::string(4096, 'x'));
    for (const auto& file : {dir_ / "missing.mdb", dir_ / "notes.mdb"}) {
        SCOPED_TRACE(file.string());
        // Opening the catalogue throws DbError, while the reader does not throw: it records an
        // error naming the file and ends up with no tables.
        EXPECT_THROW(OpenMdbCatalog(file), db::DbError);
        auto reader = read("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.string());
        EXPECT_FALSE(reader->ConnStrReady());
        EXPECT_NE(reader->LastError().find(file.filename().string()), std::string::npos) << reader->LastError();
        EXPECT_EQ(reader->Tables().Count(), 0);
    }
}

TEST_F(AccessFilesTest, ReaderFillsTheModelFromBothFiles) {
    const auto mdb = copyOf("DateTestDatabase.mdb");
    auto jet = read("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + mdb.string());
    EXPECT_EQ(jet->LastError(), "");
    ASSERT_EQ(jet->Tables().Count(), 1);
    const TTableProperty* dateTest = jet->Tables().FindTable("DateTest");
    ASSERT_NE(dateTest, nullptr);
    EXPECT_EQ(dateTest->CreateTime, "2021-12-02 15:35:37");
    struct Case {
        const char* field;
        int order;
        const char* dataType;
        int length;
    } jetCases[] = {{"IDCol", 0, "long", 4},          {"DateTimeCol", 1, "datetime", 8},
                    {"LongTextCol", 4, "longtext", 0}, {"ShortTextCol", 5, "varchar", 255}};
    ASSERT_EQ(dateTest->FieldProperties.Count(), 6);
    for (const Case& c : jetCases) {
        SCOPED_TRACE(c.field);
        const TFieldProperty* f = jet->FindField("DateTest", c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Order, c.order);
        EXPECT_EQ(f->DataType, c.dataType);
        EXPECT_EQ(f->Length, c.length);
    }
    EXPECT_EQ(jet->FindField("DateTest", "IDCol")->DefaultValue, "0");

    const auto accdb = copyOf("ASampleDatabase.accdb");
    auto ace = read("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + accdb.string());
    EXPECT_EQ(ace->LastError(), "");
    // Four entries: the one table and the three saved queries seen in the catalogue test.
    ASSERT_EQ(ace->Tables().Count(), 4);
    const TTableProperty* assets = ace->Tables().Items(0);
    // The model's name turns the blank into an underscore, while PhysicalName keeps the name as
    // the file holds it; field names are changed the same way.
    EXPECT_EQ(assets->TableName(), "Asset_Items");
    EXPECT_EQ(assets->PhysicalName(), "Asset Items");
    ASSERT_EQ(assets->FieldProperties.Count(), 13);
    const TFieldProperty* assetNo = ace->FindField("Asset_Items", "Asset_No");
    ASSERT_NE(assetNo, nullptr);
    EXPECT_TRUE(assetNo->IsPrimaryKey());
    // PKeyOrder counts from 1.
    EXPECT_EQ(assetNo->PKeyOrder, 1);
    EXPECT_EQ(assetNo->Length, 5);
    // The description is the one the catalogue returns from fieldTexts.
    EXPECT_EQ(assetNo->Description, "Records the asset number");
    EXPECT_EQ(ace->FindField("Asset_Items", "Cost")->DataType, "currency");
    EXPECT_EQ(ace->FindField("Asset_Items", "Supplier_No")->Order, 11);
    // The entry after the table is one of the saved queries, read as a view.
    EXPECT_TRUE(ace->Tables().Items(1)->IsView());
}

// A saved query shows the columns of its design: named by alias or by the column shown, typed as
// that column, an aggregate as what it sums, a calculation as a double.
TEST_F(AccessFilesTest, SavedQueriesHaveTheColumnsOfTheirDesign) {
    auto catalog = OpenMdbCatalog(copyOf("ASampleDatabase.accdb"));
    const auto shown = [&](const std::string& query) {
        std::vector<std::string> out;
        for (const AccessColumn& c : catalog->columns(query))
            out.push_back(c.name + ":" + std::to_string(c.adoType) + (c.autoNumber || c.required ? "!" : ""));
        return out;
    };
    EXPECT_EQ(shown("qryComputerHardwareInOwnerOrder"),
              (std::vector<std::string>{"Asset No:202", "Owner:202", "Asset Category:202", "Make:202", "Model:202",
                                        "Cost:6"}));
    // The summed column takes the type of Cost, the column it sums.
    EXPECT_EQ(shown("qryCostsSummedByOwner"), (std::vector<std::string>{"Owner:202", "Asset Category:202", "SumOfCost:6"}));
    EXPECT_EQ(shown("qryGSTCalculations"), (std::vector<std::string>{"Asset No:202", "Make:202", "Model:202",
                                                                     "Acquired:7", "Cost:6", "Ex Tax:5", "GST:5"}));

    // The reader opens the same copy that the catalogue above opened.
    auto reader = read("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + (dir_ / "ASampleDatabase.accdb").string());
    const TTableProperty* query = reader->Tables().FindTable("qryGSTCalculations");
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->FieldProperties.Count(), 7);
    // Fields are looked up by the changed name, so "Ex Tax" is found as "Ex_Tax".
    EXPECT_EQ(reader->FindField("qryGSTCalculations", "Ex_Tax")->DataType, "double");
}

}  // namespace
}  // namespace wf
