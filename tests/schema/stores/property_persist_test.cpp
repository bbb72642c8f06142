/*
 * Tests the property store, which keeps annotations for tables, fields and relations per database
 * name in one XML file. Tables and fields are created through a NoReader whose schema context
 * points at the store, and their Load/SavePropertyPersist calls go through that store. The tests
 * check the file layout against a golden, defaults for missing attributes, batched writes, and two
 * instances or two processes sharing one file. They also cover moving records to another database
 * name, deletes, and setting aside a corrupt or foreign file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/data_dir_lock.h"

#include "base/file_io.h"
#include "schema/db_object.h"
#include "schema/stores/property_persist.h"
#include "schema/schema_context.h"
#include "schema/table_property.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// A schema object that reads nothing from a database. Tables and fields exist only when the tests
// add them, and no data type counts as numeric.
class NoReader : public TDBObject {
public:
    using TDBObject::TDBObject;
    void FillTableAndView(bool) override {}
    bool DataTypeIsNumeric(std::string_view) const override { return false; }
};

// Members depend on the ones declared before them: store opens a file under dir, context holds a
// pointer to store, and reader is built on context. Reordering them would hand a member an unbuilt
// neighbour.
class PropertyStore : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "PropertyPersist.xml";
    TPropertyPersist store{"Demo DB", file};
    SchemaContext context{dir.path(), std::string("Demo DB"), TDatabaseType::MsSqlServer, &store};
    NoReader reader{&context};

    // Attaching the new table to the reader routes its load and save calls through the fixture's
    // context and store.
    TTableProperty* table(const std::string& name, bool view = false) {
        TTableProperty* t = view ? reader.Tables().NewView(name) : reader.Tables().NewTable(name);
        t->SetDBObject(&reader);
        return t;
    }
    // Only the name and data type are set; every other field property keeps its default.
    TFieldProperty* field(TTableProperty* t, const std::string& name, const std::string& type) {
        TFieldProperty* f = t->NewField();
        f->SetName(name);
        f->DataType = type;
        return f;
    }
    // The file is read again on each call, so the text reflects writes made since.
    std::string text() { return readGbText(file); }
};

// A long-running window and another process change one store in turn: each change is made on
// what the other wrote, nothing is lost.
TEST_F(PropertyStore, AnotherProcessesChangeSurvivesTheNextWrite) {
    DataDirLock::guardWrites(dir.path());  // as the window does
    TTableProperty* alpha = table("Alpha");
    alpha->BizName = "甲";
    ASSERT_TRUE(alpha->SavePropertyPersist());
    // The forked child writes Beta through its own copy of the fixture state and ends with _exit,
    // so its TempDir destructor does not delete the shared directory. The parent then writes
    // Gamma, and the final loop needs all three names to be in the file.
    const pid_t child = ::fork();
    if (child == 0) {
        TTableProperty* beta = table("Beta");
        beta->BizName = "乙";
        ::_exit(beta->SavePropertyPersist() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit status of 0 means the child's save returned true.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    TTableProperty* gamma = table("Gamma");
    gamma->BizName = "丙";
    ASSERT_TRUE(gamma->SavePropertyPersist());
    for (const char* name : {"甲", "乙", "丙"}) EXPECT_NE(text().find(name), std::string::npos) << name;
}

TEST_F(PropertyStore, WritesTheFileLayout) {
    TTableProperty* orders = table("Orders");
    field(orders, "ID", "int")->SetIsAutoIncrement(true);
    TFieldProperty* date = field(orders, "Order Date", "datetime");
    TFieldProperty* sex = field(orders, "Sex", "nvarchar");
    TTableProperty* sexes = table("性别 \"代码\"");
    field(sexes, "Caption", "nvarchar");
    orders->LoadPropertyPersist();
    sexes->LoadPropertyPersist();
    // The business name contains &, < and >, so the golden shows how text is escaped. The sexes
    // table name contains a space and quotes for the same reason.
    orders->BizName = "订单 & <明细>";
    orders->SetReadonlyFieldNames("Order_Date");
    date->Description = "下单日期";
    sex->SetEnumKind(1);
    // The reference uses the table name that contains quotes and a space, so the golden also
    // captures how such a name is stored in an attribute.
    sex->SetReferenceTable(sexes->TableName(), "Caption", FieldProp_SaveIndex);
    sex->DefaultValue = "'M'";
    ASSERT_TRUE(orders->SavePropertyPersist());
    for (TFieldProperty* f : orders->FieldProperties) ASSERT_TRUE(f->SavePropertyPersist());
    ASSERT_TRUE(sexes->FieldProperties.Items(0)->SavePropertyPersist());
    TTableProperty* view = table("OrderView", true);
    view->LoadPropertyPersist();
    // A view whose key field is emptied before saving. The last test checks that the empty value
    // survives a reload.
    view->KeyFieldName.clear();
    ASSERT_TRUE(view->SavePropertyPersist());
    // Relations are saved through the store directly, not through table objects.
    ASSERT_TRUE(store.SaveChildRelations("Orders", {{"OrderLines", "OrderID", "ID"}}));
    ASSERT_TRUE(store.SaveParentRelation("OrderLines", {"Orders", "ID", "OrderID"}));
    EXPECT_TRUE(test::matchesGolden(test::readBytes(file), "schema/PropertyPersist.xml"));
}

TEST_F(PropertyStore, LoadsWithDefaultsForMissingAttributes) {
    const auto stored = dir / "loaded.xml";
    // The element demo_x0020_db is found for the store named "Demo DB", so the stored name encodes
    // the space and is matched without regard to case. Boolean attributes are spelled "TRUE",
    // "false" and "1", and AutoCode holds the unconvertible "maybe".
    writeGbText(stored,
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DBNames>\n  <demo_x0020_db>\n    <T>\n"
                "      <Classes TableClassName=\"TT\"/>\n      <Fields>\n"
                "        <T_A EnumKind=\"0\" AutoInc=\"TRUE\"/>\n        <T_B AutoInc=\"false\" GUID=\"1\"/>\n"
                "        <T_C BaseClassName=\"TBlobF\" AutoCode=\"maybe\"/>\n      </Fields>\n    </T>\n"
                "  </demo_x0020_db>\n</DBNames>\n");
    TPropertyPersist loadedStore("Demo DB", stored);
    SchemaContext ctx{dir.path(), std::string("Demo DB"), TDatabaseType::MsSqlServer, &loadedStore};
    NoReader r(&ctx);
    TTableProperty* t = r.Tables().NewTable("T");
    t->SetDBObject(&r);
    TFieldProperty* a = t->NewField();
    a->SetName("A");
    // A reference is set before loading, so the test can see the stored EnumKind="0" reset it.
    a->SetReferenceTable("X", "Y", "Z");
    TFieldProperty* b = t->NewField();
    b->SetName("B");
    // B is marked auto-increment before loading, as the database would report it, so the stored
    // AutoInc="false" can be seen not to clear it.
    b->SetIsAutoIncrement(true);
    TFieldProperty* c = t->NewField();
    c->SetName("C");
    t->LoadPropertyPersist();

    EXPECT_TRUE(t->PropertyExist);
    EXPECT_EQ(t->TableClassName, "TT");
    EXPECT_TRUE(t->AutoCode);        // missing AutoCode reads true
    EXPECT_FALSE(t->AutoInputFrm);   // missing AutoInputFrm reads false
    EXPECT_EQ(a->ReferenceValType(), TReferenceValType::rvtNone);  // EnumKind 0 resets it
    EXPECT_TRUE(a->IsAutoIncrement());
    EXPECT_FALSE(a->AutoCode);       // a stored identity switches code off
    EXPECT_TRUE(b->IsAutoIncrement());  // a stored false never clears what the database said
    EXPECT_TRUE(b->IsGuid());
    EXPECT_TRUE(c->IsLazyLoad);      // LazyLoad missing: true for a blob class
    EXPECT_TRUE(c->AutoCode);        // not convertible: the default
}

TEST_F(PropertyStore, ABatchOfChangesWritesTheFileOnce) {
    TTableProperty* t = table("Orders");
    for (int i = 0; i < 100; ++i) field(t, "F" + std::to_string(i), "int");
    t->LoadPropertyPersist();
    const auto before = store.WriteCount();
    {
        XmlBatch batch = store.Batch();
        for (TFieldProperty* f : t->FieldProperties) ASSERT_TRUE(f->SavePropertyPersist());
        // Inside the batch nothing has reached the disk yet; the file is not even created.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ(store.WriteCount(), before + 1);
    TFieldProperty probe;
    // A separate instance reads from disk and finds the last of the 100 fields, so the single
    // write held them all.
    EXPECT_TRUE(TPropertyPersist("Demo DB", file).LoadFieldClassRec(probe, "Orders", "F99"));
}

TEST_F(PropertyStore, TwoInstancesOfOneFileSeeEachOthersChanges) {
    // A second instance on the same file, spelled through sub/.., writes first, as a dialog would.
    TPropertyPersist dialog("Demo DB", dir / "sub" / ".." / "PropertyPersist.xml");
    ASSERT_TRUE(dialog.SaveChildRelations("Orders", {{"Lines", "OrderID", "ID"}}));
    TTableProperty* t = table("Orders");
    t->LoadPropertyPersist();
    // The fixture's store writes after the dialog. Both the dialog's relation and the table record
    // must still be in the file afterwards.
    ASSERT_TRUE(t->SavePropertyPersist());  // through the other instance, after the dialog wrote

    TChildRelations relations;
    // The table name is matched without regard to case: "ORDERS" finds "Orders".
    ASSERT_TRUE(store.LoadChildRelations(relations, "ORDERS"));
    EXPECT_EQ(relations, (TChildRelations{{"Lines", "OrderID", "ID"}}));
    EXPECT_NE(text().find("ChildTableName=\"Lines\""), std::string::npos);
    EXPECT_NE(text().find("TableClassName=\"TOrders\""), std::string::npos);
}

TEST_F(PropertyStore, ACorruptFileIsKeptAsideNotOverwritten) {
    test::TempDir other;
    const auto bad = other / "PropertyPersist.xml";
    test::writeBytes(bad, "<DBNames><Demo>");
    TPropertyPersist broken("Demo", bad);
    EXPECT_EQ(broken.LoadResult().status, xml::Document::LoadStatus::Corrupt);
    EXPECT_FALSE(broken.LoadResult().message.empty());
    // The save succeeds, and the backup still holds the truncated bytes, so the new content went
    // to a fresh file.
    EXPECT_TRUE(broken.SaveChildRelations("T", {{"C", "a", "b"}}));
    EXPECT_EQ(test::readBytes(broken.LoadResult().backup), "<DBNames><Demo>");
}

TEST_F(PropertyStore, ChangeDBNameMovesTheRecords) {
    TTableProperty* t = table("Orders");
    t->LoadPropertyPersist();
    t->BizName = "订单";
    ASSERT_TRUE(t->SavePropertyPersist());
    // An instance under the name "Other" writes a record into the same file, so that name now has
    // records of its own.
    TPropertyPersist other("Other", file);
    ASSERT_TRUE(other.SaveTableClassRec(*t));

    EXPECT_FALSE(store.ChangeDBName("Demo DB", "other"));  // the new name has records of its own
    EXPECT_FALSE(store.ChangeDBName("Nobody", "Renamed"));
    // The source name is matched without regard to case, and the store's own DBName follows the
    // move.
    EXPECT_TRUE(store.ChangeDBName("demo db", "Renamed DB"));
    EXPECT_EQ(store.DBName(), "Renamed DB");
    TTableProperty* loaded = table("Orders2");
    EXPECT_TRUE(store.LoadTableClassRec(*loaded, "Orders"));
    EXPECT_EQ(loaded->BizName, "订单");
    // An instance under the old name finds nothing, so the records were moved, not copied.
    TPropertyPersist old("Demo DB", file);
    EXPECT_FALSE(old.LoadTableClassRec(*loaded, "Orders"));
}

TEST_F(PropertyStore, DeletesAndRelationLists) {
    TTableProperty* t = table("Orders");
    field(t, "A", "int");
    t->LoadPropertyPersist();
    ASSERT_TRUE(t->SavePropertyPersist());
    ASSERT_TRUE(t->FieldProperties.Items(0)->SavePropertyPersist());
    ASSERT_TRUE(store.SaveParentRelations("Orders", {{"P1", "a", "b"}, {"P2", "c", "d"}}));

    // Deletes one parent relation by name, ignoring case ("p1" removes "P1"). The other relation
    // stays.
    store.DeleteParentRelations("Orders", "p1");
    TParentRelations parents;
    ASSERT_TRUE(store.LoadParentRelations(parents, "Orders"));
    EXPECT_EQ(parents, (TParentRelations{{"P2", "c", "d"}}));
    // An empty name removes every parent relation of the table, after which loading reports false.
    store.DeleteParentRelations("Orders", "");
    EXPECT_FALSE(store.LoadParentRelations(parents, "Orders"));

    store.DeleteFieldClassRec("Orders", "A");
    TFieldProperty probe;
    EXPECT_FALSE(store.LoadFieldClassRec(probe, "Orders", "A"));
    store.DeleteTableClassRec("Orders");
    EXPECT_FALSE(store.LoadTableClassRec(*t, "Orders"));
}

TEST_F(PropertyStore, AViewsEmptiedKeyFieldIsWrittenEmpty) {
    TTableProperty* v = table("V", true);
    v->LoadPropertyPersist();
    v->KeyFieldName = "ID";
    ASSERT_TRUE(v->SavePropertyPersist());
    v->KeyFieldName.clear();
    ASSERT_TRUE(v->SavePropertyPersist());
    TTableProperty* again = table("V2", true);
    // Loading into a different view object gives "" rather than the earlier "ID", so the cleared
    // key was written out as empty.
    ASSERT_TRUE(store.LoadTableClassRec(*again, "V"));
    EXPECT_EQ(again->KeyFieldName, "");
}

// A file that is not ours is never written into: it is kept aside whole, with a message.
TEST_F(PropertyStore, AForeignRootIsKeptAsideWithAMessage) {
    test::TempDir other;
    const auto foreign = other / "PropertyPersist.xml";
    writeGbText(foreign, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Other/>\n");
    const std::string before = test::readBytes(foreign);
    // Construction sets the file aside and names its root in the message. Later saves and loads
    // work on a fresh store.
    TPropertyPersist s("Demo", foreign);
    EXPECT_NE(s.LoadResult().message.find("PropertyPersist.xml could not be read (it holds <Other>"), std::string::npos)
        << s.LoadResult().message;
    EXPECT_EQ(test::readBytes(s.LoadResult().backup), before);
    EXPECT_TRUE(s.SaveChildRelations("T", {{"C", "a", "b"}}));
    TChildRelations read;
    EXPECT_TRUE(s.LoadChildRelations(read, "T"));
}

}  // namespace
}  // namespace wf
