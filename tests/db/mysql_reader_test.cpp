// The MySQL reader on a real MariaDB server: a shop schema with composite keys, foreign keys (one
// composite, one to its own table), Chinese comments, a view, a generated column and a column of
// every type of the MySQL type table.
#include <gtest/gtest.h>

#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/data_type_tables.h"
#include "schema/stores/property_persist.h"
#include "tests/db/mariadb_server.h"
#include "tests/db/shop_schema.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {


// Forwards to a real connection and counts the statements sent.
class CountingConnection : public db::Connection {
public:
    // Keeps a reference to the caller's counter, so that counter must outlive the connection.
    CountingConnection(std::unique_ptr<db::Connection> inner, int& count) : inner_(std::move(inner)), count_(count) {}
    void open() override { inner_->open(); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    void setCommandTimeout(int s) override { inner_->setCommandTimeout(s); }
    int commandTimeout() const override { return inner_->commandTimeout(); }
    // Only calls that send statements to the server are counted: execute, query, tableNames and
    // schema; the other calls are forwarded uncounted.
    long long execute(std::string_view sql, const db::Params& p) override { ++count_; return inner_->execute(sql, p); }
    db::ResultSet query(std::string_view sql, const db::Params& p) override { ++count_; return inner_->query(sql, p); }
    void beginTransaction() override { inner_->beginTransaction(); }
    void commit() override { inner_->commit(); }
    void rollback() override { inner_->rollback(); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    std::string providerName() const override { return inner_->providerName(); }
    std::string defaultDatabase() override { return inner_->defaultDatabase(); }
    std::string property(std::string_view name) override { return inner_->property(name); }
    std::vector<std::string> tableNames() override { ++count_; return inner_->tableNames(); }
    db::ResultSet schema(db::SchemaRowset r, const db::Restrictions& x) override { ++count_; return inner_->schema(r, x); }
    const std::string& connectionString() const override { return inner_->connectionString(); }

private:
    std::unique_ptr<db::Connection> inner_;
    int& count_;
};

// One server with the shop and small databases is shared by the whole suite. Each test gets its
// own temporary folder, property store and schema context as fixture members, so annotations saved
// in one test do not reach another.
class MySqlReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<test::MariaDbServer>();
        auto admin = db::openConnection(server_->connectionString());
        admin->execute("CREATE DATABASE shop CHARACTER SET utf8mb4");
        admin->execute("CREATE DATABASE small CHARACTER SET utf8mb4");
        auto shop = db::openConnection(server_->connectionString("shop"));
        for (const char* sql : test::kShopSchema) shop->execute(sql);
        auto small = db::openConnection(server_->connectionString("small"));
        small->execute("CREATE TABLE One (Id INT PRIMARY KEY)");
    }
    static void TearDownTestSuite() { server_.reset(); }

    // When a counter is given, the maker wraps each connection the reader creates in a
    // CountingConnection that adds to that counter.
    std::unique_ptr<TDBObject> read(const std::string& database, int* statements = nullptr) {
        ConnectionMaker maker;
        if (statements) {
            maker = [statements](const std::string& connStr, const db::ConnectOptions& options) {
                return std::unique_ptr<db::Connection>(
                    new CountingConnection(db::createConnection(connStr, options), *statements));
            };
        }
        return TDBObjectFactory::CreateDBObject(TDatabaseType::MySql, server_->connectionString(database), nullptr,
                                                &context_, maker);
    }

    static std::unique_ptr<test::MariaDbServer> server_;
    test::TempDir dir_;
    // Members initialise in declaration order: dir_ exists before the store gets a path inside it,
    // and store_ exists before context_ takes its address.
    TPropertyPersist store_{"Shop", dir_ / "PropertyPersist.xml"};
    SchemaContext context_{dir_.path(), std::string("Shop"), TDatabaseType::MySql, &store_};
};

std::unique_ptr<test::MariaDbServer> MySqlReaderTest::server_;

TEST_F(MySqlReaderTest, ReadsTablesViewsColumnsKeysAndComments) {
    auto reader = read("shop");
    ASSERT_EQ(reader->LastError(), "");
    std::vector<std::string> names;
    // Views are marked "(view)"; the expected order lists the tables alphabetically with the view
    // last, and the comparison depends on that order.
    for (const TTableProperty* t : reader->Tables()) names.push_back(t->TableName() + (t->IsView() ? "(view)" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"AllTypes", "Category", "Customer", "Employee", "Order", "OrderItem",
                                               "Orders", "Product", "Shipment", "CustomerOrders(view)"}));

    const TTableProperty* category = reader->Tables().FindTable("Category");
    EXPECT_EQ(category->DBName, "shop");
    EXPECT_EQ(category->BizName, "产品类别");
    // The business name comes from the column comment; CategoryName must be a unique index, not
    // nullable, with length 40.
    const TFieldProperty* categoryName = reader->FindField("Category", "CategoryName");
    EXPECT_EQ(categoryName->BizName(), "类别名称");
    EXPECT_TRUE(categoryName->IsUniqueIndex && categoryName->IsIndex && !categoryName->IsNullable);
    EXPECT_EQ(categoryName->Length, 40);
    EXPECT_TRUE(reader->FindField("Category", "CategoryId")->IsAutoIncrement());

    // Names with blanks keep their spelling for SQL; quotes in comments are doubled as elsewhere.
    const TFieldProperty* customerName = reader->FindField("Customer", "Customer_Name");
    ASSERT_NE(customerName, nullptr);
    // The field name replaces the blank with an underscore, while PhysicalName keeps the spelling
    // used in SQL.
    EXPECT_EQ(customerName->PhysicalName(), "Customer Name");
    EXPECT_EQ(customerName->Description, "客户'名称");
    EXPECT_EQ(reader->FindField("Customer", "CustomerId")->BizName(), "CustomerId");

    // Defaults in literal form: strings quoted (inner quotes doubled), numbers bare, none empty.
    EXPECT_EQ(reader->FindField("Customer", "Sex")->DefaultValue, "'M'");
    EXPECT_EQ(reader->FindField("Customer", "Remark")->DefaultValue, "'it''s'");
    EXPECT_EQ(reader->FindField("Customer", "Balance")->DefaultValue, "0.50");
    EXPECT_EQ(reader->FindField("Customer", "Born")->DefaultValue, "");
    EXPECT_TRUE(reader->FindField("Customer", "Born")->IsNullable);
    const TFieldProperty* balance = reader->FindField("Customer", "Balance");
    // A decimal's precision and scale arrive in Length and Scale: 12 and 2 here.
    EXPECT_EQ(balance->Length, 12);
    EXPECT_EQ(balance->Scale, 2);

    // A composite key in key order; a generated column is computed.
    const TFieldProperty* orderId = reader->FindField("OrderItem", "OrderId");
    const TFieldProperty* lineNo = reader->FindField("OrderItem", "LineNo");
    EXPECT_TRUE(orderId->IsPrimaryKey() && lineNo->IsPrimaryKey());
    // PKeyOrder is the 1-based position of the column within the composite key.
    EXPECT_EQ(orderId->PKeyOrder, 1);
    EXPECT_EQ(lineNo->PKeyOrder, 2);
    EXPECT_FALSE(orderId->IsAutoIncrement());
    EXPECT_TRUE(orderId->IsForeignKey);
    EXPECT_TRUE(reader->FindField("Product", "Gross")->IsComputed);
    EXPECT_TRUE(reader->FindField("Product", "Gross")->IsReadonly());
    // The reserved word Group is kept unchanged as the physical name.
    EXPECT_EQ(reader->FindField("Order", "Group")->PhysicalName(), "Group");

    // Foreign keys with the referenced columns, a composite one and one to its own table.
    EXPECT_EQ(reader->Tables().FindTable("Product")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_category", {"CategoryId"}, "Category", {"CategoryId"}}}));
    EXPECT_EQ(reader->Tables().FindTable("Shipment")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_item", {"OrderId", "LineNo"}, "OrderItem", {"OrderId", "LineNo"}}}));
    EXPECT_EQ(reader->Tables().FindTable("Employee")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_manager", {"ManagerId"}, "Employee", {"EmpId"}}}));
    // OrderItem has two foreign keys; only their count is checked.
    EXPECT_EQ(reader->Tables().FindTable("OrderItem")->ForeignKeys.size(), 2u);

    const auto* view = dynamic_cast<const TViewProperty*>(reader->Tables().FindTable("CustomerOrders"));
    ASSERT_NE(view, nullptr);
    // find is case-sensitive, so the stored definition must contain lowercase "select".
    EXPECT_NE(view->Definition.find("select"), std::string::npos);
    EXPECT_EQ(view->BizName, "CustomerOrders");
    EXPECT_EQ(view->FieldProperties.Count(), 2);
}

// Each column name is a two-character prefix plus a type name, so c_longblob gives "longblob".
// Each column must read back with that DataType and the class the type table maps it to, except
// decimal, which becomes TCurrencyF.
TEST_F(MySqlReaderTest, EveryTypeOfTheTypeTableGetsItsClass) {
    auto reader = read("shop");
    const TTableProperty* all = reader->Tables().FindTable("AllTypes");
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->FieldProperties.Count(), 25);
    for (const TFieldProperty* field : all->FieldProperties) {
        const std::string type = field->Name().substr(2);
        EXPECT_EQ(field->DataType, type);
        // An exact decimal that a Currency holds is a currency member, whatever the plain table says.
        const std::string expected =
            type == "decimal" ? "TCurrencyF" : MySqlDataTypeToMetaField(StrToMySqlDataType(type));
        EXPECT_EQ(field->BaseClassName(), expected) << type;
    }
    EXPECT_EQ(reader->FindField("AllTypes", "c_longblob")->BaseClassName(), "TBlobF");
    EXPECT_EQ(reader->FindField("AllTypes", "c_enum")->BaseClassName(), "TStringF");
    EXPECT_EQ(reader->FindField("AllTypes", "c_mediumint")->BaseClassName(), "TInt32F");

    // Covers an upper-case spelling and the empty string; money and smallmoney must not count as
    // numeric for MySQL.
    for (const char* numeric : {"int", "BIGINT", "decimal", "double", "year", "bit", "tinyint"})
        EXPECT_TRUE(reader->DataTypeIsNumeric(numeric)) << numeric;
    for (const char* other : {"varchar", "datetime", "enum", "money", "smallmoney", ""})
        EXPECT_FALSE(reader->DataTypeIsNumeric(other)) << other;
}

// Both databases are read through counting connections. Shop has 10 tables and views and small has
// 1, yet both counts must match and stay at 4 or fewer, so catalogue reading sends a fixed number
// of statements rather than one per table.
TEST_F(MySqlReaderTest, CatalogueStatementsDoNotGrowWithTheTables) {
    int large = 0, small = 0;
    auto shop = read("shop", &large);
    auto one = read("small", &small);
    EXPECT_EQ(shop->Tables().Count(), 10);
    EXPECT_EQ(one->Tables().Count(), 1);
    EXPECT_EQ(large, small);
    EXPECT_LE(large, 4);
}

// The first reader saves annotations inside a block, so it is destroyed before a second reader
// opens on the same context. The second reader must prefer the stored names to the comments.
TEST_F(MySqlReaderTest, UserAnnotationsWinOverComments) {
    {
        auto reader = read("shop");
        TTableProperty* category = reader->Tables().FindTable("Category");
        category->BizName = "分类";
        ASSERT_TRUE(category->SavePropertyPersist());
        TFieldProperty* name = reader->FindField("Category", "CategoryName");
        name->SetBizName("名称");
        ASSERT_TRUE(name->SavePropertyPersist());
    }
    auto reader = read("shop");
    EXPECT_EQ(reader->Tables().FindTable("Category")->BizName, "分类");
    EXPECT_EQ(reader->FindField("Category", "CategoryName")->BizName(), "名称");
    // Where the user set nothing, the comment still names the field.
    EXPECT_EQ(reader->FindField("Category", "CategoryId")->BizName(), "类别编号");
    // Even with the properties read again, the stored name still wins.
    reader->SetReadPropertyAgain(true);
    EXPECT_EQ(reader->FindField("Category", "CategoryName")->BizName(), "名称");

    // A table read on its own gets the same fields.
    TTableProperty* product = reader->Tables().FindTable("Product");
    // Running AddFields on a table that was already read must leave 5 fields and one foreign key,
    // not duplicates.
    reader->AddFields(*product);
    EXPECT_EQ(product->FieldProperties.Count(), 5);
    EXPECT_EQ(product->ForeignKeys.size(), 1u);
}

// Replacing the port with 1 leaves nothing listening. The reader must report the failure through
// ConnStrReady and LastError and list no tables, instead of throwing.
TEST_F(MySqlReaderTest, UnreachableServerIsReported) {
    std::string connStr = server_->connectionString("shop");
    const std::string port = std::to_string(server_->port());
    connStr.replace(connStr.find(port), port.size(), "1");
    auto reader = TDBObjectFactory::CreateDBObject(TDatabaseType::MySql, connStr, nullptr, &context_);
    EXPECT_FALSE(reader->ConnStrReady());
    EXPECT_FALSE(reader->LastError().empty());
    EXPECT_EQ(reader->Tables().Count(), 0);
}

}  // namespace
}  // namespace wf
