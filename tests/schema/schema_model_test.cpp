/*
 * Tests the in-memory model of tables and fields without reading any database. HandBuiltReader's
 * fill step only counts calls, and World gives each test its own temp store, an MsSqlServer
 * context and a reader holding Orders and a Sex table with ID and Caption. A parameterised suite
 * runs each DerivedCase against a fresh World and compares the one string it returns; flags and
 * enum values are turned into text so that several checks fit one comparison. Other tests cover
 * constructor errors, deleting a field, defaults with no stored record, a round trip through the
 * store file, and how SQL calls and connection-string changes affect errors and refills.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

#include "schema/stores/data_type_map.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "schema/table_property.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// A reader that reads nothing: tables are built by hand.
class HandBuiltReader : public TDBObject {
public:
    using TDBObject::TDBObject;
    // fills counts every request to read the schema, so tests can see when a connection-string
    // change triggers a read.
    void FillTableAndView(bool) override { ++fills; }
    bool DataTypeIsNumeric(std::string_view) const override { return false; }
    int fills = 0;
};

// One independent world: data directory, store, context, a reader with two tables.
struct World {
    test::TempDir dir;
    TPropertyPersist store{"Demo", dir / "PropertyPersist.xml"};
    // The store, context and reader are declared in the order each needs the one before.
    SchemaContext context{dir.path(), std::string("Demo"), TDatabaseType::MsSqlServer, &store};
    HandBuiltReader reader{&context};
    TTableProperty* orders = nullptr;
    TTableProperty* sexes = nullptr;

    World() {
        // Each table is attached to the reader after creation; the reference and type-map cases
        // rely on that link.
        orders = reader.Tables().NewTable("Orders");
        orders->SetDBObject(&reader);
        sexes = reader.Tables().NewTable("Sex");
        sexes->SetDBObject(&reader);
        field(sexes, "ID", "int");
        field(sexes, "Caption", "nvarchar");
    }
    // Fields get only a name and a type, so every other property starts at its default.
    TFieldProperty* field(TTableProperty* table, const std::string& name, const std::string& type) {
        TFieldProperty* f = table->NewField();
        f->SetName(name);
        f->DataType = type;
        return f;
    }
};

struct DerivedCase {
    const char* what;
    std::function<std::string(World&)> read;
    const char* expected;
};

// Turns a flag into text so a case can join several results into one expected string.
std::string flag(bool value) { return value ? "true" : "false"; }

class DerivedProperty : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedProperty, ReadsAsExpected) {
    World world;
    EXPECT_EQ(GetParam().read(world), GetParam().expected) << GetParam().what;
}

// Biz names take the stored value first, then the Description, then the name. A blank in a column
// name turns into _ in Name and in the class name, T + table + _ + field, while the physical name
// keeps the blank.
INSTANTIATE_TEST_SUITE_P(
    Field, DerivedProperty,
    ::testing::Values(
        DerivedCase{"biz name falls back on the description",
                    [](World& w) { auto* f = w.field(w.orders, "Qty", "int"); f->Description = "数量"; return f->BizName(); },
                    "数量"},
        DerivedCase{"biz name falls back on the name",
                    [](World& w) { return w.field(w.orders, "Qty", "int")->BizName(); }, "Qty"},
        DerivedCase{"stored biz name wins",
                    [](World& w) { auto* f = w.field(w.orders, "Qty", "int"); f->Description = "d"; f->SetBizName("件数"); return f->BizName(); },
                    "件数"},
        DerivedCase{"a blank in a column name becomes _ in name and class name",
                    [](World& w) { return w.field(w.orders, "Order Date", "datetime")->FieldClassName(); },
                    "TOrders_Order_Date"},
        DerivedCase{"the physical name keeps the blank",
                    [](World& w) { return w.field(w.orders, "Order Date", "datetime")->PhysicalName(); }, "Order Date"},
        DerivedCase{"the table finds the field by its underscored name in any case",
                    [](World& w) { w.field(w.orders, "Order Date", "datetime"); return w.orders->FieldProperties.FindField("ORDER_DATE")->Name(); },
                    "Order_Date"},
        DerivedCase{"base class from the type map",
                    [](World& w) { return w.field(w.orders, "Photo", "image")->BaseClassName(); }, "TBlobF"},
        DerivedCase{"base class from an override of the type map",
                    [](World& w) {
                        // The override is written through a separate map on the context's map
                        // file, and the field then sees it; the field reads that file rather than
                        // a copy held by the reader.
                        TDataTypeMap(TDatabaseType::MsSqlServer, w.context.dataTypeMapFile()).SetDataType("int", "TInt64F");
                        return w.field(w.orders, "Qty", "int")->BaseClassName();
                    },
                    "TInt64F"},
        DerivedCase{"lookup key needs the lookup base class",
                    [](World& w) {
                        auto* f = w.field(w.orders, "Code", "int");
                        // The key name and the base class name are both compared without regard to
                        // case, "code" against Code and a lowercase class name.
                        w.orders->KeyFieldName = "code";
                        w.orders->BaseClassName = "TPersistentObject";
                        const bool plain = f->IsLookupKey();
                        w.orders->BaseClassName = "tlookuppersistentobject";
                        // IsLookupKey turns true only once the base class changes, and
                        // IsLookupValue stays false for the key field.
                        return flag(plain) + flag(f->IsLookupKey()) + flag(f->IsLookupValue());
                    },
                    "falsetruefalse"},
        DerivedCase{"lookup flags of a field without table are the stored ones",
                    [](World&) { TFieldProperty f; f.SetIsLookupValue(true); return flag(f.IsLookupKey()) + flag(f.IsLookupValue()); },
                    "falsetrue"},
        DerivedCase{"read-only: identity, computed or the user's flag; writing keeps the stored flag only",
                    [](World& w) {
                        // Each of the three causes makes the field read-only on its own: the
                        // identity flag, the computed flag and finally only the stored flag.
                        auto* f = w.field(w.orders, "ID", "int");
                        f->SetIsAutoIncrement(true);
                        const bool identity = f->IsReadonly();
                        f->SetIsAutoIncrement(false);
                        f->IsComputed = true;
                        const bool computed = f->IsReadonly();
                        f->IsComputed = false;
                        f->SetIsReadonly(true);
                        return flag(identity) + flag(computed) + flag(f->IsReadonly());
                    },
                    "truetruetrue"},
        DerivedCase{"marking a key switches code off, unmarking leaves it off",
                    [](World& w) {
                        auto* f = w.field(w.orders, "ID", "int");
                        f->SetIsPrimaryKey(true);
                        // Setting the key flag clears AutoCode, and clearing it again does not
                        // restore it, giving "falsefalse".
                        const bool marked = f->AutoCode;
                        f->SetIsPrimaryKey(false);
                        return flag(marked) + flag(f->AutoCode);
                    },
                    "falsefalse"},
        DerivedCase{"enum kind 0 resets the reference value type",
                    [](World& w) {
                        auto* f = w.field(w.orders, "SexID", "int");
                        f->SetReferenceTable("Sex", "Caption", "ID");
                        // The reference to Sex with distinct item and value fields resolves to
                        // type 3, which SetEnumKind(0) then drops to 0.
                        const auto before = static_cast<int>(f->ReferenceValType());
                        f->SetEnumKind(0);
                        return std::to_string(before) + std::to_string(static_cast<int>(f->ReferenceValType()));
                    },
                    "30"},
        DerivedCase{"save-index marker gives the index type even without a referenced table",
                    [](World&) {
                        // A field with no table still gets type 2 from the marker, and reading
                        // back returns the marker as stored text.
                        TFieldProperty f;
                        f.SetReferenceTableName("Nowhere");
                        f.SetReferenceValFieldName(FieldProp_SaveIndex);
                        return std::to_string(static_cast<int>(f.ReferenceValType())) + f.ReferenceValFieldName();
                    },
                    "2保存选项索引"},
        DerivedCase{"a resolved reference reports the referenced names",
                    [](World& w) {
                        auto* f = w.field(w.orders, "SexID", "int");
                        // Names are matched ignoring case and reported in the model's spelling:
                        // SEX, caption, id come back as Sex, Caption, ID with type 3.
                        f->SetReferenceTable("SEX", "caption", "id");
                        return f->ReferenceTableName() + "." + f->ReferenceFieldName() + "." + f->ReferenceValFieldName() +
                               std::to_string(static_cast<int>(f->ReferenceValType()));
                    },
                    "Sex.Caption.ID3"},
        DerivedCase{"item and value field the same gives the item value type",
                    [](World& w) {
                        auto* f = w.field(w.orders, "Sex", "nvarchar");
                        // Caption and caption match ignoring case, so the value field is the item
                        // field and the type is 1.
                        f->SetReferenceTable("Sex", "Caption", "caption");
                        return std::to_string(static_cast<int>(f->ReferenceValType()));
                    },
                    "1"},
        DerivedCase{"an unknown value field stores its text as item value",
                    [](World& w) {
                        auto* f = w.field(w.orders, "Sex", "nvarchar");
                        // Missing is not a Sex field, so it is kept as plain text with type 1.
                        f->SetReferenceTable("Sex", "Caption", "Missing");
                        return f->ReferenceValFieldName() + std::to_string(static_cast<int>(f->ReferenceValType()));
                    },
                    "Missing1"},
        DerivedCase{"an unknown table keeps the reference as text",
                    [](World& w) {
                        auto* f = w.field(w.orders, "Sex", "nvarchar");
                        // With no table Gone to resolve, all three names come back as given and no
                        // field is linked.
                        f->SetReferenceTable("Gone", "A", "B");
                        return f->ReferenceTableName() + f->ReferenceFieldName() + f->ReferenceValFieldName() +
                               flag(f->ReferenceField() != nullptr);
                    },
                    "GoneABfalse"},
        DerivedCase{"read-only names parse as comma text and skip unknown fields",
                    [](World& w) {
                        w.field(w.orders, "A", "int");
                        w.field(w.orders, "Order Date", "datetime");
                        w.field(w.orders, "C", "int");
                        // The text is read as comma text whatever the separator argument is.
                        // Quotes, blanks and commas split it, and names match in any case. nope is
                        // dropped because Orders has no such field, and the result is joined with
                        // ';' in the model's spelling.
                        w.orders->SetReadonlyFieldNames("\"order_date\" c,nope", ';');
                        return w.orders->GetReadonlyFieldNames(';');
                    },
                    "Order_Date;C"},
        DerivedCase{"renaming a table re-keys the reader's list",
                    [](World& w) {
                        // After the rename the old name no longer finds the table, while the
                        // underscored new name does, in any case, with the physical name keeping
                        // its blank.
                        w.orders->SetTableName("Sales Orders");
                        return w.reader.Tables().FindTable("sales_orders")->PhysicalName() +
                               flag(w.reader.Tables().FindTable("Orders") != nullptr);
                    },
                    "Sales Ordersfalse"}));

// A table throws while being built if it has no context at all, or if its context has no current
// project; each case gives its own message.
TEST(SchemaModel, TableNeedsAProjectGroupAndACurrentProject) {
    SchemaContext noProject;
    try {
        TTableProperty t(nullptr);
        FAIL();
    } catch (const SchemaError& e) {
        EXPECT_STREQ(e.what(), "gAppGenerateSetups 未实例化");
    }
    try {
        TTableProperty t(&noProject);
        FAIL();
    } catch (const SchemaError& e) {
        EXPECT_STREQ(e.what(), "gAppGenerateSetups.CurrentAppGenerateSetup 未初始化");
    }
}

TEST(SchemaModel, FreeingAFieldTakesItOutOfItsTable) {
    World w;
    TFieldProperty* a = w.field(w.orders, "A", "int");
    w.field(w.orders, "B", "int");
    w.orders->SetReadonlyFieldNames("A,B");
    // Deleting a field unregisters it, removing it from the field list and from the table's
    // read-only names.
    delete a;
    EXPECT_EQ(w.orders->FieldProperties.Count(), 1);
    EXPECT_EQ(w.orders->GetReadonlyFieldNames(), "B");
    EXPECT_EQ(w.orders->FieldProperties.FindField("A"), nullptr);
}

TEST(SchemaModel, DefaultsWithoutAStoredRecord) {
    World w;
    w.orders->Description = "订单";
    TFieldProperty* id = w.field(w.orders, "ID", "int");
    id->SetIsPrimaryKey(true);
    id->AutoCode = true;  // a reader may leave it on; the defaults decide
    TFieldProperty* photo = w.field(w.orders, "Photo", "image");
    // Loading without a stored record applies the defaults after the fields exist, so they
    // override reader-set values such as AutoCode on the key.
    w.orders->LoadPropertyPersist();

    EXPECT_FALSE(w.orders->PropertyExist);
    EXPECT_EQ(w.orders->BizName, "订单");
    EXPECT_EQ(w.orders->TableClassName, "TOrders");
    EXPECT_EQ(w.orders->BaseClassName, "TPersistentObject");
    EXPECT_TRUE(w.orders->AutoInputFrm && w.orders->AutoBrowseFrm && w.orders->AutoCode);
    EXPECT_FALSE(id->AutoCode);
    EXPECT_EQ(id->EnumKind(), EnumKindNotSet);
    EXPECT_EQ(photo->BaseClassName(), "TBlobF");
    EXPECT_TRUE(photo->IsLazyLoad);
    EXPECT_EQ(photo->FieldClassName(), "TOrders_Photo");
}

// Each call builds a whole new world that shares only the directory, so the store file on disk is
// the only link between the write and the read.
TEST(SchemaModel, SavedAnnotationsComeBackInAFreshWorld) {
    test::TempDir dir;
    const auto save = [&](bool write) {
        TPropertyPersist store("Demo", dir / "PropertyPersist.xml");
        SchemaContext context{dir.path(), std::string("Demo"), TDatabaseType::MsSqlServer, &store};
        HandBuiltReader reader(&context);
        TTableProperty* t = reader.Tables().NewTable("Orders");
        t->SetDBObject(&reader);
        TFieldProperty* qty = t->NewField();
        qty->SetName("Qty");
        qty->DataType = "int";
        // Both paths load before editing, the same order a reader follows.
        t->LoadPropertyPersist();
        if (write) {
            t->BizName = "订单";
            t->SetReadonlyFieldNames("Qty");
            qty->SetBizName("数量");
            qty->MinValue = "1";
            EXPECT_TRUE(t->SavePropertyPersist());
            EXPECT_TRUE(qty->SavePropertyPersist());
            return std::string();
        }
        // Packs both PropertyExist flags, both biz names, the minimum value and the read-only mark
        // into one string, so one comparison checks the full round trip.
        return std::string(t->PropertyExist ? "T" : "F") + (qty->PropertyExist ? "T" : "F") + t->BizName + qty->BizName() +
               qty->MinValue + (qty->IsReadonly() ? "R" : "-");
    };
    save(true);
    EXPECT_EQ(save(false), "TT订单数量1R");
}

TEST(SchemaModel, ConnectionOperationsKeepErrorsInLastError) {
    World w;
    db::ResultSet ds;
    // Blank or empty SQL returns 0 without recording an error.
    EXPECT_EQ(w.reader.OpenSQL("   ", ds), 0);
    EXPECT_EQ(w.reader.ExecSQL(""), 0);
    EXPECT_EQ(w.reader.LastError(), "");
    EXPECT_FALSE(w.reader.TestConnect());  // no connection string

    // The directory does not exist, so connecting fails. No fill runs, the error is kept, and
    // later SQL still returns 0 instead of throwing.
    w.reader.SetConnString("Provider=SQLite;Data Source=" + (w.dir / "none" / "x.db").string());
    EXPECT_EQ(w.reader.fills, 0);
    EXPECT_NE(w.reader.LastError(), "");
    EXPECT_EQ(w.reader.OpenSQL("SELECT 1", ds), 0);
}

TEST(SchemaModel, SameConnectionStringTwiceReadsOnce) {
    World w;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((w.dir / "x.db").c_str(), &db), SQLITE_OK);
    // Only the file has to exist; the table is never read, since the hand-built fill adds nothing.
    sqlite3_exec(db, "CREATE TABLE t(a)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string conn = "Provider=SQLite;Data Source=" + (w.dir / "x.db").string();
    w.reader.SetConnString(conn);
    // Setting an unchanged connection string does not read again; only SetReadPropertyAgain forces
    // a second fill.
    w.reader.SetConnString(conn);
    EXPECT_EQ(w.reader.fills, 1);
    w.reader.SetReadPropertyAgain(true);
    EXPECT_EQ(w.reader.fills, 2);
    EXPECT_EQ(w.reader.Tables().Count(), 0);
}

}  // namespace
}  // namespace wf
