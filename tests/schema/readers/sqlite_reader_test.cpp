/*
 * Checks that the factory's SQLite reader turns a real database file into tables, views and
 * columns, with keys, defaults and mapped classes. It also checks that stored annotations merge
 * back in, that one broken view does not stop the rest, and that an unknown database kind is
 * refused. Each test first writes a schema with the sqlite3 C API. The fixture's read() then
 * builds a reader whose connections are wrapped in CountingConnection, so tests can check both the
 * number of row-returning statements and every progress callback. The store file and context sit
 * in the fixture's temp directory, so two reads in one test share saved annotations.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "schema/readers/reader_factory.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Passes every call to a real connection and counts the statements that return rows.
class CountingConnection : public db::Connection {
public:
    // queries_ binds to the fixture's counter and is not owned, so the fixture must outlive every
    // connection it hands out.
    CountingConnection(std::unique_ptr<db::Connection> inner, int& queries) : inner_(std::move(inner)), queries_(queries) {}
    void open() override { inner_->open(); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    void setCommandTimeout(int s) override { inner_->setCommandTimeout(s); }
    int commandTimeout() const override { return inner_->commandTimeout(); }
    long long execute(std::string_view sql, const db::Params& p) override { return inner_->execute(sql, p); }
    db::ResultSet query(std::string_view sql, const db::Params& p) override {
        // Only query() counts; execute() and schema() pass through unseen, so the test's count
        // covers SQL statements alone.
        ++queries_;
        return inner_->query(sql, p);
    }
    void beginTransaction() override { inner_->beginTransaction(); }
    void commit() override { inner_->commit(); }
    void rollback() override { inner_->rollback(); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    std::string providerName() const override { return inner_->providerName(); }
    std::string defaultDatabase() override { return inner_->defaultDatabase(); }
    std::string property(std::string_view n) override { return inner_->property(n); }
    std::vector<std::string> tableNames() override { return inner_->tableNames(); }
    db::ResultSet schema(db::SchemaRowset r, const db::Restrictions& x) override { return inner_->schema(r, x); }
    const std::string& connectionString() const override { return inner_->connectionString(); }

private:
    std::unique_ptr<db::Connection> inner_;
    int& queries_;
};

// Opens its own handle and runs the whole script, which may hold several statements, in one
// sqlite3_exec call. The handle is closed before the result is asserted, so the reader later opens
// a file that nothing else holds. Being ASSERT in a void helper, a failure ends only this
// function, and the test goes on.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message must be copied before sqlite3_free releases it; a null pointer means no error
    // and gives an empty text.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Five tables and one view, six objects in all, which fixes the count 6 in the progress check.
// Together they cover blanks and doubled quotes in names, a non-ASCII column, a generated column,
// a composite key with a foreign key, WITHOUT ROWID and a DESC key.
constexpr const char* kSchema = R"sql(
CREATE TABLE Orders (ID INTEGER PRIMARY KEY AUTOINCREMENT, Code TEXT NOT NULL UNIQUE, Placed DATETIME,
  Photo BLOB, Total REAL GENERATED ALWAYS AS (1.5) VIRTUAL);
CREATE TABLE "Order Lines" ("Order ID" INTEGER NOT NULL REFERENCES Orders(ID), "Line ""No""" INTEGER NOT NULL,
  "数量" DECIMAL(10, 2) DEFAULT 0, Note VARCHAR(40) DEFAULT 'none', PRIMARY KEY ("Order ID", "Line ""No"""));
CREATE TABLE Plain (K INTEGER PRIMARY KEY, V);
CREATE TABLE Keyed (K INTEGER PRIMARY KEY, V TEXT) WITHOUT ROWID;
CREATE TABLE Descending (K INTEGER PRIMARY KEY DESC, V TEXT);
CREATE VIEW "Order View" AS SELECT o.ID, o.Code FROM Orders o;
)sql";

class SQLiteReader : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "demo.db";
    // Members are built in declaration order, so the store exists before the context that keeps
    // its address.
    TPropertyPersist store{"DemoDB", dir / "PropertyPersist.xml"};
    SchemaContext context{dir.path(), std::string("DemoDB"), TDatabaseType::SQLite, &store};
    int queries = 0;
    std::vector<std::pair<int, int>> progress;

    // Each call builds a fresh reader on the same file, while queries and progress keep adding up
    // across calls within one test.
    std::unique_ptr<TDBObject> read() {
        return TDBObjectFactory::CreateDBObject(
            TDatabaseType::SQLite, "Provider=SQLite;Data Source=" + file.string(),
            [this](int current, int count) { progress.emplace_back(current, count); }, &context,
            [this](const std::string& connStr, const db::ConnectOptions& options) -> std::unique_ptr<db::Connection> {
                return std::make_unique<CountingConnection>(db::createConnection(connStr, options), queries);
            });
    }
};

TEST_F(SQLiteReader, ReadsTablesViewsAndColumns) {
    runSql(file, kSchema);
    auto reader = read();
    ASSERT_EQ(reader->LastError(), "");
    const TTableProperties& tables = reader->Tables();
    std::vector<std::string> names;
    for (const TTableProperty* t : tables) names.push_back(t->TableName() + (t->IsView() ? "(view)" : ""));
    // Blanks in physical names become underscores, objects come in creation order, and only the
    // view carries the marker.
    EXPECT_EQ(names, (std::vector<std::string>{"Orders", "Order_Lines", "Plain", "Keyed", "Descending", "Order_View(view)"}));
    // Progress is reported once per object as a 1-based position out of the total.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}));
    // The total stays at five whatever the number of tables, so reads are batched rather than run
    // per table.
    EXPECT_EQ(queries, 5);  // objects, columns, unique indexes, key indexes, foreign keys: all tables at once

    // Lookup uses the underscored name and ignores case.
    const TTableProperty* lines = tables.FindTable("order_lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->PhysicalName(), "Order Lines");
    EXPECT_EQ(lines->BizName, "Order_Lines");  // no stored record: the defaults
    EXPECT_EQ(lines->TableClassName, "TOrder_Lines");
    // A foreign key holds an id, the local columns, the referenced table and the referenced
    // columns; the referencing table alone carries it.
    EXPECT_EQ(lines->ForeignKeys, (std::vector<TForeignKey>{{"0", {"Order ID"}, "Orders", {"ID"}}}));
    EXPECT_TRUE(tables.FindTable("Orders")->ForeignKeys.empty());

    struct Expect {
        const char* table;
        const char* field;
        const char* physical;
        const char* type;
        int length, scale, pkOrder;
        bool nullable, autoInc, fk, unique, computed;
        const char* defaultValue;
        const char* metaClass;
    };
    // Rows show the SQLite rules as read. Orders.ID and Plain.K are both INTEGER PRIMARY KEY and
    // count as auto-increment, AUTOINCREMENT or not, while Keyed.K under WITHOUT ROWID does not.
    // V, with no declared type, gives an empty type and TMetaField. DECIMAL(10, 2) gives length
    // 10, scale 2 and TCurrencyF. The generated Total is computed and nullable.
    const Expect expected[] = {
        {"Orders", "ID", "ID", "INTEGER", 0, 0, 1, false, true, false, false, false, "", "TInt64F"},
        {"Orders", "Code", "Code", "TEXT", 0, 0, 0, false, false, false, true, false, "", "TStringF"},
        {"Orders", "Photo", "Photo", "BLOB", 0, 0, 0, true, false, false, false, false, "", "TBlobF"},
        {"Orders", "Total", "Total", "REAL", 0, 0, 0, true, false, false, false, true, "", "TDoubleF"},
        {"Order_Lines", "Order_ID", "Order ID", "INTEGER", 0, 0, 1, false, false, true, false, false, "", "TInt64F"},
        {"Order_Lines", "Line_\"No\"", "Line \"No\"", "INTEGER", 0, 0, 2, false, false, false, false, false, "", "TInt64F"},
        {"Order_Lines", "数量", "数量", "DECIMAL", 10, 2, 0, true, false, false, false, false, "0", "TCurrencyF"},
        {"Order_Lines", "Note", "Note", "VARCHAR", 40, 0, 0, true, false, false, false, false, "'none'", "TStringF"},
        {"Plain", "K", "K", "INTEGER", 0, 0, 1, false, true, false, false, false, "", "TInt64F"},
        {"Plain", "V", "V", "", 0, 0, 0, true, false, false, false, false, "", "TMetaField"},
        {"Keyed", "K", "K", "INTEGER", 0, 0, 1, false, false, false, false, false, "", "TInt64F"},
        // DESC makes the key an ordinary column with an index, not the row id.
        {"Descending", "K", "K", "INTEGER", 0, 0, 1, false, false, false, false, false, "", "TInt64F"},
        {"Order_View", "Code", "Code", "TEXT", 0, 0, 0, true, false, false, false, false, "", "TStringF"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string(e.table) + "." + e.field);
        const TFieldProperty* f = reader->FindField(e.table, e.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PhysicalName(), e.physical);
        EXPECT_EQ(f->DataType, e.type);
        EXPECT_EQ(f->Length, e.length);
        EXPECT_EQ(f->Scale, e.scale);
        EXPECT_EQ(f->PKeyOrder, e.pkOrder);
        EXPECT_EQ(f->IsPrimaryKey(), e.pkOrder > 0);
        EXPECT_EQ(f->IsNullable, e.nullable);
        EXPECT_EQ(f->IsAutoIncrement(), e.autoInc);
        EXPECT_EQ(f->IsForeignKey, e.fk);
        EXPECT_EQ(f->IsUniqueIndex, e.unique);
        // Every key column counts as indexed, including the composite key's two columns and the
        // DESC key.
        EXPECT_EQ(f->IsIndex, e.unique || e.pkOrder > 0);
        EXPECT_EQ(f->IsComputed, e.computed);
        EXPECT_EQ(f->DefaultValue, e.defaultValue);
        EXPECT_EQ(f->BaseClassName(), e.metaClass);
    }
    const auto* view = dynamic_cast<const TViewProperty*>(tables.FindTable("Order_View"));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Definition.find("SELECT o.ID"), std::string::npos);
    // Items is zero-based while Order is 1-based: the third column of Order Lines, 数量, has Order
    // 3.
    EXPECT_EQ(lines->FieldProperties.Items(2)->Order, 3);
}

TEST_F(SQLiteReader, MergesStoredAnnotations) {
    runSql(file, kSchema);
    {
        // The first reader lives in an inner scope, so its save reaches the store file before the
        // second reader is built.
        auto first = read();
        TFieldProperty* qty = first->FindField("Order_Lines", "数量");
        ASSERT_NE(qty, nullptr);
        qty->SetBizName("订购数量");
        ASSERT_TRUE(qty->SavePropertyPersist());
    }
    auto again = read();
    const TFieldProperty* qty = again->FindField("Order_Lines", "数量");
    ASSERT_NE(qty, nullptr);
    // The second read finds the stored record and takes its biz name over the default.
    EXPECT_TRUE(qty->PropertyExist);
    EXPECT_EQ(qty->BizName(), "订购数量");
}

TEST_F(SQLiteReader, ABrokenViewCostsOnlyItself) {
    // Dropping B after creating V leaves a view whose query can no longer run.
    runSql(file, "CREATE TABLE A (X INT); CREATE TABLE B (Y INT); CREATE VIEW V AS SELECT Y FROM B; DROP TABLE B;");
    auto reader = read();
    ASSERT_NE(reader->FindField("A", "X"), nullptr);
    EXPECT_EQ(reader->Tables().FindTable("V")->FieldProperties.Count(), 0);
    // The failure goes into LastError instead of being thrown, and only the view loses its
    // columns.
    EXPECT_NE(reader->LastError(), "");
}

TEST_F(SQLiteReader, AnUnknownKindIsRefused) {
    try {
        // The factory must throw here; the FAIL runs only if it returns.
        TDBObjectFactory::CreateDBObject(static_cast<TDatabaseType>(9), "", nullptr, &context);
        FAIL();
    } catch (const SchemaError& e) {
        EXPECT_EQ(e.what(), sDBNotSupported);
    }
}

}  // namespace
}  // namespace wf
