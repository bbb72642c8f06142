/*
 * Tests how relations are proposed from the foreign keys of the demo SQLite database and how
 * accepting them writes annotations. The fixture registers the demo data source in a temporary
 * directory and reads its schema through the reader factory, with a SchemaContext bound to a
 * property store of its own. Each test asks ProposeRelations, ProposeRelationsFor or
 * AcceptRelation about that reader and store. Proposals are compared by their Id strings,
 * "lookup:Table.Field" for a lookup and "detail:Master/Detail" for a master/detail relation, and
 * all lookups come before all details. After something is accepted, a fresh read picks up the
 * stored annotations and stops proposing it.
 */
#include "workbench/relation_proposals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/demo_datasource.h"

namespace wf {
namespace {

// The demo database read as the workbench reads it, with a store of its own.
class DemoProposals : public ::testing::Test {
protected:
    // Must run before any read(): it registers the demo data source under the temporary directory,
    // and read() then opens demo.db in that same directory.
    void SetUp() override {
        TDBSetting settings(dir / "DBConfig.xml", CipherSettings{});
        addDemoDataSource(settings, dir.path());
    }
    // Each call builds a new reader, so annotations saved by an earlier reader are seen only by a
    // later call. The progress callback is null, and the context links the reader to the fixture's
    // store.
    std::unique_ptr<TDBObject> read() {
        return TDBObjectFactory::CreateDBObject(TDatabaseType::SQLite,
                                                "Provider=SQLite;Data Source=" + (dir / "demo.db").string(), nullptr,
                                                &context);
    }
    // Reduces the proposals to their Id strings, in the order they were proposed, so a whole list
    // can be compared in one assertion.
    std::vector<std::string> ids(const TDBObject& reader) {
        std::vector<std::string> out;
        for (const RelationProposal& p : ProposeRelations(reader, store)) out.push_back(p.Id());
        return out;
    }

    // Members are initialised in declaration order. The directory therefore exists before the
    // store takes a path inside it, and the store exists before the context keeps a pointer to it.
    test::TempDir dir;
    TPropertyPersist store{"DemoDB", dir / "PropertyPersist.xml"};
    SchemaContext context{dir.path(), std::string("DemoDB"), TDatabaseType::SQLite, &store};
};

TEST_F(DemoProposals, ForeignKeysAreProposedAndNothingIsWrittenUntilAccepted) {
    auto reader = read();
    // An empty LastError means the schema was read without a database error. Every later
    // expectation depends on that.
    ASSERT_EQ(reader->LastError(), "");
    const auto proposals = ProposeRelations(*reader, store);
    // OrderItem.OrderId is a column of a composite key: the user's value, so it can pick an order.
    EXPECT_EQ(ids(*reader), (std::vector<std::string>{"lookup:Product.CategoryId", "lookup:Orders.CustomerId",
                                                      "lookup:OrderItem.ProductId", "lookup:OrderItem.OrderId",
                                                      "detail:Category/Product",
                                                      "detail:Customer/Orders", "detail:Product/OrderItem",
                                                      "detail:Orders/OrderItem"}));
    // The first proposal is the lookup from Product.CategoryId to Category, keyed by CategoryId,
    // with CategoryName as the field that is displayed.
    EXPECT_EQ(proposals[0], (RelationProposal{RelationProposal::Kind::Lookup, "Product", "CategoryId", "Category",
                                              "CategoryId", "CategoryName"}));
    EXPECT_EQ(proposals[1].displayField, "CustomerName");
    // Proposing is read-only. The store file is still absent because no proposal has been
    // accepted.
    EXPECT_FALSE(std::filesystem::exists(dir / "PropertyPersist.xml"));
}

// What the property sheet offers for the object it shows.
TEST_F(DemoProposals, TheSheetSeesTheProposalsOfItsTableOrField) {
    auto reader = read();
    struct Case {
        std::string table, field;
        std::vector<std::string> expected;
    };
    // A table name on its own yields that table's lookups plus every relation in which it is
    // master or detail. With a field given, only the lookup on that field and the relation it
    // forms are kept. The third case shows that table and field names match regardless of case. A
    // field without a key, or a table that does not exist, yields nothing.
    const Case cases[] = {
        {"Orders", "", {"lookup:Orders.CustomerId", "detail:Customer/Orders", "detail:Orders/OrderItem"}},
        {"Customer", "", {"detail:Customer/Orders"}},  // master only: no lookup of another table's field
        {"orders", "customerid", {"lookup:Orders.CustomerId", "detail:Customer/Orders"}},
        {"Orders", "OrderDate", {}},
        {"NoSuchTable", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const RelationProposal& p : ProposeRelationsFor(*reader, store, c.table, c.field)) got.push_back(p.Id());
        EXPECT_EQ(got, c.expected) << c.table << "." << c.field;
    }
}

// Every proposal is accepted inside an inner scope, so that reader is destroyed before the second
// read picks up what was written.
TEST_F(DemoProposals, AcceptingWritesLookupsAndRelations) {
    {
        auto reader = read();
        for (const RelationProposal& p : ProposeRelations(*reader, store))
            EXPECT_TRUE(AcceptRelation(*reader, store, p)) << p.Id();
    }
    auto reader = read();
    // Once everything is accepted, the annotations read back from the store cover every key, so
    // nothing is proposed again.
    EXPECT_TRUE(ids(*reader).empty());

    const TFieldProperty* category = reader->FindField("Product", "CategoryId");
    // Accepting a lookup sets the field's EnumKind to 1 and points it at Category. The key becomes
    // the value field and CategoryName the field that is displayed.
    EXPECT_EQ(category->EnumKind(), 1);
    EXPECT_EQ(category->ReferenceTableName(), "Category");
    EXPECT_EQ(category->ReferenceFieldName(), "CategoryName");
    EXPECT_EQ(category->ReferenceValFieldName(), "CategoryId");
    EXPECT_EQ(category->ReferenceValType(), TReferenceValType::rvtField);
    // Accepting the lookup also turns the referenced table into a lookup table with the same key
    // and value fields.
    const TTableProperty* lookup = reader->Tables().FindTable("Category");
    EXPECT_EQ(lookup->BaseClassName, "TLookupPersistentObject");
    EXPECT_EQ(lookup->KeyFieldName, "CategoryId");
    EXPECT_EQ(lookup->ValueFieldName, "CategoryName");

    // Child relations are stored under the master table and parent relations under the detail
    // table. OrderItem's two parents come back in the order they were proposed.
    TChildRelations children;
    ASSERT_TRUE(store.LoadChildRelations(children, "Customer"));
    EXPECT_EQ(children, (TChildRelations{{"Orders", "CustomerId", "CustomerId"}}));
    TParentRelations parents;
    ASSERT_TRUE(store.LoadParentRelations(parents, "OrderItem"));
    EXPECT_EQ(parents, (TParentRelations{{"Product", "ProductId", "ProductId"}, {"Orders", "OrderId", "OrderId"}}));
}

// The field's annotations are saved through the first reader before it leaves its scope. The
// second reader therefore starts from the user's values.
TEST_F(DemoProposals, TheUsersOwnAnnotationsAreNeverReplaced) {
    // The user related Customer to Orders by other fields, named a business name, and made
    // Product's category a list of enumeration values.
    ASSERT_TRUE(store.SaveChildRelations("Customer", {{"Orders", "OrderNo", "Phone"}}));
    {
        auto reader = read();
        TFieldProperty* field = reader->FindField("Product", "CategoryId");
        field->SetBizName("类别");
        field->SetEnumKind(2);
        field->EnumValues = "1,2,3";
        ASSERT_TRUE(field->SavePropertyPersist());
    }
    auto reader = read();
    // A field that already has a business name or an enumeration, and a master that already has a
    // child relation to the same detail, are left out of the proposals.
    const auto proposed = ids(*reader);
    for (const char* id : {"lookup:Product.CategoryId", "detail:Customer/Orders"})
        EXPECT_EQ(std::count(proposed.begin(), proposed.end(), id), 0) << id;
    // Even after every remaining proposal is accepted, the user's relation, business name and
    // enumeration kind stay as they were, and no reference table is added.
    for (const RelationProposal& p : ProposeRelations(*reader, store)) EXPECT_TRUE(AcceptRelation(*reader, store, p));

    TChildRelations children;
    store.LoadChildRelations(children, "Customer");
    EXPECT_EQ(children, (TChildRelations{{"Orders", "OrderNo", "Phone"}}));
    auto again = read();
    const TFieldProperty* field = again->FindField("Product", "CategoryId");
    EXPECT_EQ(field->BizName(), "类别");
    EXPECT_EQ(field->EnumKind(), 2);
    EXPECT_EQ(field->ReferenceTableName(), "");
}

// Keys that cannot become one lookup or relation: composite, from a column to itself, to a table
// that is not read, and a second key between the same two tables.
TEST_F(DemoProposals, OnlySingleColumnKeysBetweenTwoTablesBecomeRelations) {
    // The foreign keys are replaced only in the reader's memory. They are: a composite key, a key
    // from LineNo to itself, a key to a table that is not read, a key with no referenced columns,
    // and a second key to Product.
    auto reader = read();
    TTableProperty* items = reader->Tables().FindTable("OrderItem");
    items->ForeignKeys = {{"a", {"OrderId", "LineNo"}, "Orders", {"OrderId", "OrderNo"}},
                          {"b", {"LineNo"}, "OrderItem", {"LineNo"}},
                          {"c", {"UnitPrice"}, "Gone", {"Id"}},
                          {"d", {"ProductId"}, "Product", {}},
                          {"e", {"Quantity"}, "Product", {"ProductId"}}};
    // Proposals for the other tables are filtered out. Only OrderItem's keys were replaced, and
    // the rest of the schema still produces its own proposals.
    std::vector<std::string> forItems;
    for (const RelationProposal& p : ProposeRelations(*reader, store))
        if (p.table == "OrderItem") forItems.push_back(p.Id());
    // LineNo's key names the column itself: no lookup and no relation.
    EXPECT_EQ(forItems, (std::vector<std::string>{"lookup:OrderItem.ProductId", "lookup:OrderItem.Quantity",
                                                  "detail:Product/OrderItem"}));
}

}  // namespace
}  // namespace wf
