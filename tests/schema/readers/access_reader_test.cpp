// The Access reader over a fake catalogue: keys, relationships, unique indexes, captions, defaults
// and the failures of each catalogue source.
#include <gtest/gtest.h>

#include <map>

#include "schema/readers/access_reader.h"
#include "dbaccess/replay_connection.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Catalogue double that hands back whatever the test stored; a table with no entry in a map gets
// an empty list, since operator[] inserts one.
struct FakeCatalog : AccessCatalog {
    std::vector<AccessObject> objectList;
    std::map<std::string, std::vector<AccessColumn>> columnsOf;
    std::map<std::string, std::vector<std::pair<std::string, AccessFieldTexts>>> textsOf;
    std::map<std::string, std::vector<AccessIndex>> indexesOf;
    std::vector<AccessRelationColumn> relationList;
    std::string failColumnsOf;  // this table's columns cannot be read
    // When set, fieldTexts throws for every table, as damaged property pages would.
    bool textsFail = false;

    std::vector<AccessObject> objects() override { return objectList; }
    std::vector<AccessColumn> columns(const std::string& t) override {
        // Throws the exact text the failure test later expects to find in LastError.
        if (t == failColumnsOf) throw db::DbError("Cannot read the table definition of " + t + ".");
        return columnsOf[t];
    }
    std::vector<std::pair<std::string, AccessFieldTexts>> fieldTexts(const std::string& t) override {
        if (textsFail) throw db::DbError("The property pages are damaged.");
        return textsOf[t];
    }
    std::vector<AccessIndex> indexes(const std::string& t) override { return indexesOf[t]; }
    std::vector<AccessRelationColumn> relations() override { return relationList; }
};

// A shop file in which 'Unlisted' is in the catalogue but missing from the connection's table
// list, so it must not be read.
FakeCatalog shopCatalog() {
    FakeCatalog c;
    c.objectList = {{"Customer", false, "2020-01-01 00:00:00", "2020-02-01 00:00:00", "客户"},
                    {"Order Lines", false, "", "", ""},
                    {"qryOpen", true, "2021-01-01 00:00:00", "", "open orders"},
                    {"Unlisted", false, "", "", ""}};
    c.columnsOf["Customer"] = {
        {"ID", 3, 4, 4, 0, 0, true, false, true, std::nullopt},
        {"Owner Name", 202, 40, 40, 0, 0, false, false, false, std::string("\"nobody\"")},
        {"Joined", 7, 8, 8, 0, 0, false, false, false, std::string("=Date()")},
        {"Balance", 131, 19, 19, 18, 4, false, false, false, std::string("0")},
        {"Code", 202, 8, 8, 0, 0, false, false, true, std::nullopt},
        {"Tag", 72, 16, 16, 0, 0, false, true, false, std::nullopt},
        {"Notes", 203, 0, 0, 0, 0, false, false, false, std::nullopt},
    };
    // Each pair is caption then description: Owner Name gets BizName "Owner's name" and
    // Description "who owns it", and the 'code' entry, in another case, still reaches the Code
    // column.
    c.textsOf["Customer"] = {{"Owner Name", {"Owner's name", "who owns it"}}, {"code", {"", "O'Brien's code"}}};
    // ByJoined is not unique, so it marks neither Joined nor Code; Code's unique flag comes from
    // UniqueCode, which names it in lower case.
    c.indexesOf["Customer"] = {{"PrimaryKey", {"ID"}, true, true},
                               {"ByJoined", {"Joined", "Code"}, false, false},
                               {"UniqueCode", {"code"}, true, false}};
    c.columnsOf["Order Lines"] = {{"Order ID", 3, 4, 4, 0, 0, false, false, true, std::nullopt},
                                  {"Line", 2, 2, 2, 0, 0, false, false, true, std::nullopt},
                                  {"Customer ID", 3, 4, 4, 0, 0, false, false, false, std::nullopt}};
    // The key lists Line before Order ID, so Line gets PKeyOrder 1 and Order_ID gets 2 although
    // Order ID is the first column.
    c.indexesOf["Order Lines"] = {{"PrimaryKey", {"Line", "Order ID"}, true, true}};
    // The relationship names the column in lower case; the foreign key keeps "customer id" as
    // written, and Customer_ID is still marked foreign.
    c.relationList = {{"CustomerOrder Lines", "Order Lines", "customer id", "Customer", "ID", 0}};
    return c;
}

class AccessReaderTest : public ::testing::Test {
protected:
    // A reader on a connection that lists the given names, over the given catalogue.
    std::unique_ptr<TMsAccessDBObject> open(FakeCatalog catalog, const std::string& names) {
        // The catalogue is held shared so a test can change catalog_ after opening; each catalogue
        // the maker hands out copies that state at that moment.
        catalog_ = std::make_shared<FakeCatalog>(std::move(catalog));
        context_ = SchemaContext{dir_.path(), std::string("Shop"), TDatabaseType::MsAccess, nullptr};
        auto reader = std::make_unique<TMsAccessDBObject>(&context_);
        // The replayed connection reports a full Data Source under the temp folder and lists the
        // tab-separated names in the order the reader sees them.
        auto script = db::parseReplayScript("@provider Microsoft.Jet.OLEDB.4.0\n@property Data Source=" +
                                            (dir_ / "shop.mdb").string() + "\n@tables " + names + "\n");
        reader->SetConnectionMaker([script](const std::string& connStr, const db::ConnectOptions&) {
            return db::createReplayConnection(script, connStr);
        });
        // Records every file the reader opens and fails like an unreadable file when
        // catalogMissing_ is set.
        reader->SetCatalogMaker([this](const std::filesystem::path& file) -> std::unique_ptr<AccessCatalog> {
            openedFiles_.push_back(file);
            if (catalogMissing_) throw db::DbError("Not an Access database file.");
            return std::make_unique<FakeCatalog>(*catalog_);
        });
        // Set after both makers: the tests read the model straight after open with no further
        // call.
        reader->SetConnString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=shop.mdb");
        return reader;
    }
    test::TempDir dir_;
    SchemaContext context_;
    std::shared_ptr<FakeCatalog> catalog_;
    std::vector<std::filesystem::path> openedFiles_;
    bool catalogMissing_ = false;
};

TEST_F(AccessReaderTest, ReadsTablesQueriesAndColumnFacts) {
    auto reader = open(shopCatalog(), "Customer\tOrder Lines\tqryOpen\tGhost");
    EXPECT_EQ(reader->LastError(), "");
    // The catalogue is opened once, at the full path the connection reports rather than the
    // relative shop.mdb of the connection string.
    EXPECT_EQ(openedFiles_, std::vector<std::filesystem::path>{dir_ / "shop.mdb"});
    // Listed and known: added in the connection's order; "Ghost" is unknown, "Unlisted" not listed.
    ASSERT_EQ(reader->Tables().Count(), 3);
    EXPECT_EQ(reader->Tables().Items(0)->TableName(), "Customer");
    EXPECT_EQ(reader->Tables().Items(1)->PhysicalName(), "Order Lines");
    const TTableProperty* query = reader->Tables().Items(2);
    EXPECT_TRUE(query->IsView());
    EXPECT_EQ(query->Description, "open orders");
    EXPECT_EQ(query->FieldProperties.Count(), 0);
    const TTableProperty* customer = reader->Tables().Items(0);
    EXPECT_EQ(customer->Description, "客户");
    EXPECT_EQ(customer->CreateTime, "2020-01-01 00:00:00");
    EXPECT_EQ(customer->ChangeTime, "2020-02-01 00:00:00");

    // Expected facts per field: names with spaces come out with underscores, Order counts from 0
    // in column order, and only primary-key fields have IsIndex set in this file.
    struct Case {
        const char* table;
        const char* field;
        int order;
        const char* dataType;
        int length;
        bool key;
        int keyOrder;
        bool foreign, unique, autoNumber, guid, nullable;
        const char* defaultValue;
        const char* description;
    } cases[] = {
        {"Customer", "ID", 0, "long", 4, true, 1, false, true, true, false, false, "", ""},
        {"Customer", "Owner_Name", 1, "varchar", 40, false, 0, false, false, false, false, true, "\"nobody\"",
         "who owns it"},
        {"Customer", "Joined", 2, "datetime", 8, false, 0, false, false, false, false, true, "=Date()", ""},
        {"Customer", "Balance", 3, "decimal", 19, false, 0, false, false, false, false, true, "0", ""},
        {"Customer", "Code", 4, "varchar", 8, false, 0, false, true, false, false, false, "", "O'Brien's code"},
        {"Customer", "Tag", 5, "GUID", 16, false, 0, false, false, false, true, true, "", ""},
        {"Customer", "Notes", 6, "longtext", 0, false, 0, false, false, false, false, true, "", ""},
        {"Order_Lines", "Order_ID", 0, "long", 4, true, 2, false, true, false, false, false, "", ""},
        {"Order_Lines", "Line", 1, "short", 2, true, 1, false, true, false, false, false, "", ""},
        {"Order_Lines", "Customer_ID", 2, "long", 4, false, 0, true, false, false, false, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        const TFieldProperty* f = reader->FindField(c.table, c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Order, c.order);
        EXPECT_EQ(f->DataType, c.dataType);
        EXPECT_EQ(f->Length, c.length);
        EXPECT_EQ(f->IsPrimaryKey(), c.key);
        EXPECT_EQ(f->IsIndex, c.key);
        EXPECT_EQ(f->PKeyOrder, c.keyOrder);
        EXPECT_EQ(f->IsForeignKey, c.foreign);
        EXPECT_EQ(f->IsUniqueIndex, c.unique);
        EXPECT_EQ(f->IsAutoIncrement(), c.autoNumber);
        EXPECT_EQ(f->IsGuid(), c.guid);
        EXPECT_EQ(f->IsNullable, c.nullable);
        EXPECT_FALSE(f->IsComputed);
        EXPECT_EQ(f->DefaultValue, c.defaultValue);
        EXPECT_EQ(f->Description, c.description);
    }
    // PhysicalName keeps the catalogue spelling with the space, while the field name uses an
    // underscore.
    EXPECT_EQ(reader->FindField("Customer", "Owner_Name")->BizName(), "Owner's name");
    EXPECT_EQ(reader->FindField("Customer", "Balance")->Scale, 4);
    EXPECT_EQ(reader->FindField("Customer", "Owner_Name")->PhysicalName(), "Owner Name");
    // The file's relationships are the foreign keys the relation proposals take.
    EXPECT_EQ(reader->Tables().FindTable("Order_Lines")->ForeignKeys,
              (std::vector<TForeignKey>{{"CustomerOrder Lines", {"customer id"}, "Customer", {"ID"}}}));
    // Customer is only the referenced side, so it gets no foreign keys.
    EXPECT_TRUE(customer->ForeignKeys.empty());
}

TEST_F(AccessReaderTest, OnlyDecimalIsNumericAmongTheAccessTypeNames) {
    // A reader with no context is enough here, as the type check needs no connection.
    TMsAccessDBObject reader(nullptr);
    EXPECT_TRUE(reader.DataTypeIsNumeric("decimal"));
    for (const char* type : {"short", "long", "single", "double", "currency", "byte", "varchar", "datetime"})
        EXPECT_FALSE(reader.DataTypeIsNumeric(type)) << type;
}

TEST_F(AccessReaderTest, CatalogueFailures) {
    // Captions and descriptions that cannot be read leave those texts empty; the rest is read.
    FakeCatalog noTexts = shopCatalog();
    noTexts.textsFail = true;
    auto reader = open(noTexts, "Customer");
    EXPECT_EQ(reader->LastError(), "");
    // All seven columns are still read, and key facts still come from the indexes.
    ASSERT_EQ(reader->Tables().FindTable("Customer")->FieldProperties.Count(), 7);
    EXPECT_EQ(reader->FindField("Customer", "Code")->Description, "");
    EXPECT_TRUE(reader->FindField("Customer", "ID")->IsPrimaryKey());

    // A table whose definition cannot be read keeps the fields it had, and the text is kept.
    catalog_->failColumnsOf = "Customer";
    // Changes to catalog_ reach only catalogues made after this point, so the expected error shows
    // that AddFields opens the catalogue again.
    reader->AddFields(*reader->Tables().FindTable("Customer"));
    EXPECT_EQ(reader->Tables().FindTable("Customer")->FieldProperties.Count(), 7);
    // LastError holds the DbError text exactly, with no prefix added.
    EXPECT_EQ(reader->LastError(), "Cannot read the table definition of Customer.");

    // A file whose catalogue cannot be opened leaves no model behind.
    catalogMissing_ = true;
    // Reading again opens the catalogue afresh; with it failing, the model is emptied rather than
    // left from the earlier read.
    reader->SetReadPropertyAgain(true);
    EXPECT_EQ(reader->Tables().Count(), 0);
    EXPECT_EQ(reader->LastError(), "Not an Access database file.");
}

}  // namespace
}  // namespace wf
