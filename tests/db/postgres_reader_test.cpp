// The PostgreSQL reader on a private server: the shop schema in "public" and a second schema that
// the user may choose instead.
#include <gtest/gtest.h>

#include "schema/readers/postgres_reader.h"
#include "schema/readers/reader_factory.h"
#include "schema/schema_context.h"
#include "schema/stores/data_type_tables.h"
#include "schema/stores/property_persist.h"
#include "tests/db/postgres_schema.h"
#include "tests/db/postgres_server.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Counts the statements sent through a real connection.
class CountingConnection : public db::Connection {
public:
    // Forwards every call to the wrapped connection; execute, query, tableNames and schema first
    // add one to the counter, so a test can count the statements a reader sends. The counter is
    // held by reference and must outlive the wrapper.
    CountingConnection(std::unique_ptr<db::Connection> inner, int& count) : inner_(std::move(inner)), count_(count) {}
    void open() override { inner_->open(); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    void setCommandTimeout(int s) override { inner_->setCommandTimeout(s); }
    int commandTimeout() const override { return inner_->commandTimeout(); }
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
    // Owned here and destroyed with the wrapper.
    std::unique_ptr<db::Connection> inner_;
    int& count_;
};

// One server serves the whole suite through the static server_, while each test gets a fresh
// fixture with its own folder, property store and schema context.
class PostgresReaderTest : public ::testing::Test {
protected:
    // Runs once before the suite: "shop" gets the full shop schema and "small" a single table, so
    // the statement counts of the two reads can be compared.
    static void SetUpTestSuite() {
        server_ = std::make_unique<test::PostgresServer>();
        auto admin = db::openConnection(server_->connectionString());
        admin->execute("CREATE DATABASE shop ENCODING 'UTF8'");
        admin->execute("CREATE DATABASE small ENCODING 'UTF8'");
        auto shop = db::openConnection(server_->connectionString("shop"));
        for (const char* sql : test::kPostgresShopSchema) shop->execute(sql);
        db::openConnection(server_->connectionString("small"))->execute("CREATE TABLE one (id INTEGER PRIMARY KEY)");
    }
    // Resetting the pointer runs the server's destructor, which stops it and removes its folder.
    static void TearDownTestSuite() { server_.reset(); }

    // With a counter, the maker wraps each connection the reader creates in a CountingConnection
    // adding to *statements; without one, the maker is left empty.
    std::unique_ptr<TDBObject> read(const std::string& database, int* statements = nullptr) {
        ConnectionMaker maker;
        if (statements) {
            maker = [statements](const std::string& connStr, const db::ConnectOptions& options) {
                return std::unique_ptr<db::Connection>(
                    new CountingConnection(db::createConnection(connStr, options), *statements));
            };
        }
        // The context pointer carries chooseObjects and schemaName into the reader, which the
        // schema test relies on.
        return TDBObjectFactory::CreateDBObject(TDatabaseType::PostgreSQL, server_->connectionString(database),
                                                nullptr, &context_, maker);
    }

    static std::unique_ptr<test::PostgresServer> server_;
    test::TempDir dir_;
    // Members are built in declaration order: dir_ before store_ (which writes into it) and store_
    // before context_ (which keeps its address).
    TPropertyPersist store_{"Shop", dir_ / "PropertyPersist.xml"};
    SchemaContext context_{dir_.path(), std::string("Shop"), TDatabaseType::PostgreSQL, &store_};
};

std::unique_ptr<test::PostgresServer> PostgresReaderTest::server_;

TEST_F(PostgresReaderTest, ReadsTablesViewsColumnsKeysAndComments) {
    int statements = 0;
    auto reader = read("shop", &statements);
    ASSERT_EQ(reader->LastError(), "");
    std::vector<std::string> names;
    // Views get "(view)" appended, so the expected list checks both name and kind; the tables come
    // first and the view last.
    for (const TTableProperty* t : reader->Tables()) names.push_back(t->TableName() + (t->IsView() ? "(view)" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Category", "Customer", "Employee", "Order", "OrderItem", "Orders",
                                               "Product", "Shipment", "alltypes", "CustomerOrders(view)"}));
    // The one-table database takes as many statements as the full shop, so the count does not grow
    // with the number of tables; at most five, one per kind listed.
    int small = 0;
    read("small", &small);
    EXPECT_EQ(statements, small);  // schemas, objects, columns, keys, foreign keys
    EXPECT_LE(statements, 5);

    EXPECT_EQ(reader->Tables().FindTable("Category")->BizName, "产品类别");
    EXPECT_EQ(reader->Tables().FindTable("Category")->DBName, "shop");
    const TFieldProperty* categoryName = reader->FindField("Category", "CategoryName");
    EXPECT_EQ(categoryName->BizName(), "类别名称");
    EXPECT_TRUE(categoryName->IsUniqueIndex && !categoryName->IsNullable);
    EXPECT_EQ(categoryName->Length, 40);
    // serial, identity and bigserial number themselves and show no default.
    for (const char* key : {"Category.CategoryId", "Customer.CustomerId", "Orders.OrderId"}) {
        const std::string k = key;
        const TFieldProperty* f = reader->FindField(k.substr(0, k.find('.')), k.substr(k.find('.') + 1));
        EXPECT_TRUE(f->IsAutoIncrement() && f->IsPrimaryKey()) << key;
        EXPECT_EQ(f->DefaultValue, "") << key;
    }

    // The field is found under "Customer_Name" while PhysicalName keeps the database spelling with
    // the blank.
    const TFieldProperty* customerName = reader->FindField("Customer", "Customer_Name");
    ASSERT_NE(customerName, nullptr);
    EXPECT_EQ(customerName->PhysicalName(), "Customer Name");
    EXPECT_EQ(customerName->Description, "客户'名称");
    // Defaults keep their SQL literal form: strings in quotes with an inner quote doubled, numbers
    // and booleans bare, and an empty text for a column with no default.
    const std::pair<const char*, const char*> defaults[] = {
        {"Sex", "'M'"}, {"Remark", "'it''s'"}, {"Balance", "0.50"}, {"Vip", "false"}, {"Level", "-1"}, {"Born", ""}};
    for (const auto& [field, value] : defaults) EXPECT_EQ(reader->FindField("Customer", field)->DefaultValue, value) << field;
    // For numeric(12,2), Length holds the precision 12 and Scale the 2 places.
    EXPECT_EQ(reader->FindField("Customer", "Balance")->Length, 12);
    EXPECT_EQ(reader->FindField("Customer", "Balance")->Scale, 2);
    EXPECT_EQ(reader->FindField("Orders", "OrderDate")->DefaultValue, "'now()'");

    const TFieldProperty* orderId = reader->FindField("OrderItem", "OrderId");
    const TFieldProperty* lineNo = reader->FindField("OrderItem", "LineNo");
    // PKeyOrder is the 1-based position of the column within the composite primary key.
    EXPECT_EQ(orderId->PKeyOrder, 1);
    EXPECT_EQ(lineNo->PKeyOrder, 2);
    EXPECT_TRUE(orderId->IsForeignKey);
    EXPECT_TRUE(reader->FindField("Product", "Gross")->IsComputed);

    // Each TForeignKey lists the constraint name, its columns, the referenced table and the
    // referenced columns; this covers a plain, a composite and a self-referencing key.
    EXPECT_EQ(reader->Tables().FindTable("Product")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_category", {"CategoryId"}, "Category", {"CategoryId"}}}));
    EXPECT_EQ(reader->Tables().FindTable("Shipment")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_item", {"OrderId", "LineNo"}, "OrderItem", {"OrderId", "LineNo"}}}));
    EXPECT_EQ(reader->Tables().FindTable("Employee")->ForeignKeys,
              (std::vector<TForeignKey>{{"fk_manager", {"ManagerId"}, "Employee", {"EmpId"}}}));

    // The dynamic_cast confirms that the view entry is a TViewProperty, which carries the
    // definition text.
    const auto* view = dynamic_cast<const TViewProperty*>(reader->Tables().FindTable("CustomerOrders"));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Definition.find("SELECT"), std::string::npos);
    EXPECT_EQ(view->FieldProperties.Count(), 2);
}

// Each column of alltypes is named "c_" plus its type name; DataType must give that name back, and
// BaseClassName the meta field class.
TEST_F(PostgresReaderTest, EveryTypeGetsItsClassWithoutNarrowing) {
    auto reader = read("shop");
    const TTableProperty* all = reader->Tables().FindTable("alltypes");
    ASSERT_NE(all, nullptr);
    // numeric(8,3) is exact with places a Currency holds: a currency member, not a float.
    const std::pair<const char*, const char*> expected[] = {
        {"int2", "TInt16F"},   {"int4", "TInt32F"},         {"int8", "TInt64F"},      {"float4", "TSingleF"},
        {"float8", "TDoubleF"}, {"numeric", "TCurrencyF"},    {"money", "TCurrencyF"},  {"bool", "TBoolF"},
        {"bpchar", "TStringF"}, {"varchar", "TStringF"},    {"name", "TStringF"},     {"text", "TTextF"},
        {"bytea", "TBinaryF"},  {"date", "TDateF"},         {"time", "TTimeF"},       {"timetz", "TTimeF"},
        {"timestamp", "TDateTimeF"}, {"timestamptz", "TDateTimeF"}, {"interval", "TStringF"}, {"uuid", "TStringF"},
        {"json", "TTextF"},     {"jsonb", "TTextF"},        {"xml", "TTextF"},        {"inet", "TStringF"}};
    // Matching the column count means no column of the table is left out of the list below.
    ASSERT_EQ(all->FieldProperties.Count(), static_cast<int>(std::size(expected)));
    for (const auto& [type, metaClass] : expected) {
        const TFieldProperty* f = reader->FindField("alltypes", std::string("c_") + type);
        ASSERT_NE(f, nullptr) << type;
        EXPECT_EQ(f->DataType, type);
        EXPECT_EQ(f->BaseClassName(), metaClass) << type;
    }
    EXPECT_TRUE(reader->FindField("alltypes", "c_uuid")->IsGuid());
    // The mapping also accepts the long SQL spellings of the short type names.
    EXPECT_EQ(PostgreSQLDataTypeToMetaField("double precision"), "TDoubleF");
    EXPECT_EQ(PostgreSQLDataTypeToMetaField("boolean"), "TBoolF");
    // bool and money count as numeric here, while uuid, timestamps and bytea do not.
    for (const char* numeric : {"int4", "numeric", "bool", "money"}) EXPECT_TRUE(reader->DataTypeIsNumeric(numeric));
    for (const char* other : {"varchar", "uuid", "timestamptz", "bytea"}) EXPECT_FALSE(reader->DataTypeIsNumeric(other));
}

TEST_F(PostgresReaderTest, AnotherSchemaCanBeChosenAndItsKeysIntoPublicKeepTheirSchema) {
    std::vector<ChoosableObject> offered;
    // The chooser records what was offered and answers accepted, with a tick for the first entry
    // only, which selects "archive".
    context_.chooseObjects = [&](std::string_view caption, const std::vector<ChoosableObject>& objects) {
        EXPECT_EQ(caption, sChooseSchema);
        offered = objects;
        return ObjectChoice{true, {true, false}};
    };
    auto reader = read("shop");
    // One schema is taken: the list offers the current one ticked and the others not.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].name, "archive");
    EXPECT_FALSE(offered[0].checked);
    EXPECT_TRUE(offered[1].checked);
    EXPECT_TRUE(offered[0].exclusive && offered[1].exclusive);
    // The factory returns the PostgreSQL reader for this database type, so the cast exposes
    // SchemaName.
    EXPECT_EQ(static_cast<TPostgreSQLDBObject&>(*reader).SchemaName(), "archive");
    ASSERT_EQ(reader->Tables().Count(), 2);
    // archive has a Category of its own: the key into public's Customer names public.
    EXPECT_EQ(reader->Tables().FindTable("OldOrders")->ForeignKeys,
              (std::vector<TForeignKey>{{"OldOrders_CategoryId_fkey", {"CategoryId"}, "Category", {"CategoryId"}},
                                        {"OldOrders_CustomerId_fkey", {"CustomerId"}, "public.Customer", {"CustomerId"}}}));

    // Cancelled: the connection's current schema, public here.
    context_.chooseObjects = [](std::string_view, const std::vector<ChoosableObject>&) { return ObjectChoice{}; };
    // An empty ObjectChoice counts as cancelled, and the reader falls back to public with its ten
    // objects (nine tables and the view).
    EXPECT_EQ(read("shop")->Tables().Count(), 10);

    // Named beforehand: nobody is asked; a schema the database lacks is an error, not public.
    context_.chooseObjects = [](std::string_view, const std::vector<ChoosableObject>&) -> ObjectChoice {
        ADD_FAILURE() << "asked";
        return {};
    };
    // A preset schemaName skips the chooser, which the failing lambda above proves.
    context_.schemaName = "archive";
    EXPECT_EQ(read("shop")->Tables().Count(), 2);
    context_.schemaName = "archiv";
    reader = read("shop");
    // A schema missing from the database yields no tables and an error naming it, instead of a
    // silent fallback to public.
    EXPECT_EQ(reader->Tables().Count(), 0);
    EXPECT_NE(reader->LastError().find("数据库中没有模式 archiv."), std::string::npos) << reader->LastError();
    context_.schemaName.clear();
}

}  // namespace
}  // namespace wf
