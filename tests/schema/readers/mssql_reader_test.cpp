// The SQL Server reader against recorded catalogue answers: any statement the recording lacks fails.
#include <gtest/gtest.h>

#include "schema/readers/reader_factory.h"
#include "schema/readers/mssql_reader.h"
#include "schema/schema_context.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// Builds a Replay connection string to a fixture file under replay/.
std::string replayOf(const std::string& name) {
    return "Provider=Replay;Data Source=" + test::fixture("replay/" + name).string();
}

// One expected field; Size, Length and Scale are separate numbers, e.g. Customer.Score expects 4,
// 10 and 4.
struct FieldCase {
    const char* table;
    const char* field;
    const char* dataType;
    int size, length, scale;
    bool key;
    int keyOrder;
    bool autoIncrement, nullable, unique, computed, guid;
    const char* defaultValue;
    const char* description;
};

// Checks every expected fact of one field, tagging failures with table.field.
void expectField(const TDBObject& reader, const FieldCase& c) {
    SCOPED_TRACE(std::string(c.table) + "." + c.field);
    const TFieldProperty* f = reader.FindField(c.table, c.field);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DataType, c.dataType);
    EXPECT_EQ(f->Size, c.size);
    EXPECT_EQ(f->Length, c.length);
    EXPECT_EQ(f->Scale, c.scale);
    EXPECT_EQ(f->IsPrimaryKey(), c.key);
    EXPECT_EQ(f->PKeyOrder, c.keyOrder);
    EXPECT_EQ(f->IsAutoIncrement(), c.autoIncrement);
    EXPECT_EQ(f->IsNullable, c.nullable);
    EXPECT_EQ(f->IsUniqueIndex, c.unique);
    // IsIndex is expected only on key or unique fields.
    EXPECT_EQ(f->IsIndex, c.key || c.unique);
    EXPECT_EQ(f->IsComputed, c.computed);
    EXPECT_EQ(f->IsGuid(), c.guid);
    // Every field checked here must have IsForeignKey false.
    EXPECT_FALSE(f->IsForeignKey);
    EXPECT_EQ(f->DefaultValue, c.defaultValue);
    EXPECT_EQ(f->Description, c.description);
}

class MsSqlReaderTest : public ::testing::Test {
protected:
    // The factory reads the model as it creates the reader; the callback records each (index,
    // count) progress step.
    std::unique_ptr<TDBObject> open(const std::string& script) {
        context_ = SchemaContext{dir_.path(), std::string("Sales"), TDatabaseType::MsSqlServer, nullptr};
        return TDBObjectFactory::CreateDBObject(TDatabaseType::MsSqlServer, replayOf(script),
                                                [this](int i, int n) { progress_.emplace_back(i, n); }, &context_);
    }
    test::TempDir dir_;
    SchemaContext context_;
    std::vector<std::pair<int, int>> progress_;
};

TEST_F(MsSqlReaderTest, ReadsTablesViewsAndColumnsFromTheSysPropertiesCatalogue) {
    auto reader = open("mssql_sysproperties.replay");
    auto& sql = dynamic_cast<TMsSqlDBObject&>(*reader);
    // With this recording the reader settles on SysProperties as its comment store.
    EXPECT_EQ(sql.Comments(), TMsSqlDBObject::CommentStore::SysProperties);

    // Tables in name order, then views; the view named like a table updated that table's record.
    ASSERT_EQ(reader->Tables().Count(), 4);
    const char* names[] = {"Broken", "Customer", "O'Brien_Notes", "vCustomer"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reader->Tables().Items(i)->TableName(), names[i]);
    const TTableProperty* customer = reader->Tables().FindTable("Customer");
    EXPECT_FALSE(customer->IsView());
    EXPECT_EQ(customer->Description, "客户视图");
    EXPECT_EQ(customer->CreateTime, "2021-06-01 00:00:00");
    EXPECT_EQ(customer->DBName, "Sales");
    EXPECT_TRUE(reader->Tables().FindTable("vCustomer")->IsView());
    // A name with a space and a quote: TableName gets an underscore, PhysicalName keeps the space,
    // and the quote survives in both.
    EXPECT_EQ(reader->Tables().FindTable("O'Brien_Notes")->PhysicalName(), "O'Brien Notes");
    EXPECT_EQ(reader->Tables().FindTable("O'Brien_Notes")->Description, "Notes of O'Brien");
    // One progress step per table or view read, counted from 1 up to the total of 4, Broken
    // included.
    EXPECT_EQ(progress_, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

    // Values straight from the recording: Created expects Size 8, Length 23, Scale 3 and getdate()
    // as a quoted literal, Doubled is the only computed column, and the O'Brien_Notes key orders
    // NoteNo 1 before CustId 2.
    const FieldCase cases[] = {
        {"Customer", "ID", "int", 4, 10, 0, true, 1, true, false, false, false, false, "", "客户编号"},
        {"Customer", "Name", "nvarchar", 80, 40, 0, false, 0, false, true, true, false, false, "'abc'", "O'Brien"},
        {"Customer", "Age", "int", 4, 10, 0, false, 0, false, true, false, false, false, "(1)", ""},
        {"Customer", "Score", "smallmoney", 4, 10, 4, false, 0, false, true, false, false, false, "0", ""},
        {"Customer", "Created", "datetime", 8, 23, 3, false, 0, false, true, false, false, false, "'getdate()'", ""},
        {"Customer", "Row_Guid", "uniqueidentifier", 16, 16, 0, false, 0, false, false, false, false, true,
         "'newid()'", ""},
        {"Customer", "Total", "decimal", 9, 18, 2, false, 0, false, true, false, false, false, "", ""},
        {"Customer", "Doubled", "int", 4, 10, 0, false, 0, false, true, false, true, false, "", ""},
        {"O'Brien_Notes", "CustId", "int", 4, 10, 0, true, 2, false, false, false, false, false, "", ""},
        {"O'Brien_Notes", "NoteNo", "int", 4, 10, 0, true, 1, false, false, false, false, false, "", ""},
        {"vCustomer", "ID", "int", 4, 10, 0, false, 0, false, false, false, false, false, "", ""},
    };
    for (const FieldCase& c : cases) expectField(*reader, c);
    EXPECT_EQ(reader->FindField("Customer", "Name")->BizName(), "O'Brien");
    EXPECT_EQ(reader->FindField("Customer", "Row_Guid")->PhysicalName(), "Row Guid");
    // Fields keep the column order of the catalogue.
    EXPECT_EQ(customer->FieldProperties.Items(0)->Name(), "ID");
    // Order counts from 1 here, so the eighth field (index 7) has Order 8, unlike the 0-based
    // order of the Access reader.
    EXPECT_EQ(customer->FieldProperties.Items(7)->Order, 8);

    // A table whose column statement fails is left without fields; the others are read.
    EXPECT_EQ(reader->Tables().FindTable("Broken")->FieldProperties.Count(), 0);
    // LastError begins with a fixed prefix, the driver's message, CRLF and then the failing
    // statement; rfind at 0 checks the start only.
    EXPECT_EQ(reader->LastError().rfind("读取表结构出错：Invalid column name 'xtype'.\r\nSELECT d.name TableName", 0), 0u)
        << reader->LastError();
}

TEST_F(MsSqlReaderTest, LaterServersAreReadThroughExtendedProperties) {
    auto reader = open("mssql_extended_properties.replay");
    // Here the store is ExtendedProperties; in the failure test, a probe answering 0 for
    // HasSysProperties leads to a listing that uses sys.extended_properties.
    EXPECT_EQ(dynamic_cast<TMsSqlDBObject&>(*reader).Comments(), TMsSqlDBObject::CommentStore::ExtendedProperties);
    EXPECT_EQ(reader->LastError(), "");
    ASSERT_EQ(reader->Tables().Count(), 2);
    EXPECT_EQ(reader->Tables().FindTable("Orders")->Description, "订单");
    EXPECT_EQ(reader->Tables().FindTable("Orders")->DBName, "Shop");
    EXPECT_TRUE(reader->Tables().FindTable("vOrders")->IsView());
    const FieldCase cases[] = {
        {"Orders", "OrderId", "bigint", 8, 19, 0, true, 1, true, false, false, false, false, "", "订单号"},
        // nvarchar(max): no length to hold.
        {"Orders", "Note", "nvarchar", -1, 0, 0, false, 0, false, true, false, false, false, "'none'", "备注"},
        {"vOrders", "OrderId", "bigint", 8, 19, 0, false, 0, false, false, false, false, false, "", ""},
    };
    for (const FieldCase& c : cases) expectField(*reader, c);

    // Reading again gives the same model.
    reader->SetReadPropertyAgain(true);
    EXPECT_EQ(reader->LastError(), "");
    EXPECT_EQ(reader->Tables().Count(), 2);
    EXPECT_EQ(reader->Tables().FindTable("Orders")->FieldProperties.Count(), 2);
}

TEST_F(MsSqlReaderTest, FailuresLeaveNoModelAndTheDriverText) {
    // The probe answers 0, meaning no dbo.sysproperties, so the next statement is the table
    // listing through sys.extended_properties.
    const std::string probe =
        "@sql\nselect case when OBJECT_ID(N'dbo.sysproperties') is null then 0 else 1 end as HasSysProperties\n"
        "@columns HasSysProperties\n@row 0\n";
    struct Case {
        const char* name;
        std::string script;
        const char* error;
    } cases[] = {
        {"login", "@open-error Login failed for user 'sa'.\n", "Login failed for user 'sa'."},
        {"listing", probe + "@sql\nselect a.name,a.crdate,a.refdate,convert(nvarchar(4000),b.value) as value from "
                            "dbo.sysobjects a left join sys.extended_properties b on a.id=b.major_id and b.minor_id=0 "
                            "and b.class=1 and b.name=N'MS_Description' where OBJECTPROPERTY(a.id,N'IsUserTable')=1 "
                            "and a.name<>'dtproperties' and 1=1 order by a.name\n@error The server went away.\n",
         "The server went away."},
        // Nothing recorded past the probe: the listing itself is an unknown statement.
        {"unknown statement", probe, "The replay script has no answer for this SQL"},
    };
    // Each case writes its script, opens with no progress callback, and expects an empty model and
    // a LastError containing the driver text; find allows text around it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(dir_ / "case.replay", c.script);
        context_ = SchemaContext{dir_.path(), std::string("Sales"), TDatabaseType::MsSqlServer, nullptr};
        auto reader = TDBObjectFactory::CreateDBObject(
            TDatabaseType::MsSqlServer, "Provider=Replay;Data Source=" + (dir_ / "case.replay").string(), nullptr,
            &context_);
        EXPECT_EQ(reader->Tables().Count(), 0);
        EXPECT_NE(reader->LastError().find(c.error), std::string::npos) << reader->LastError();
    }
}

TEST(MsSqlStatements, VariantsDeriveFromTheColumnStatement) {
    // Statement text can be checked without a connection or context.
    TMsSqlDBObject reader(nullptr);
    // The view statement joins and filters on xtype 'V' while still finding keys through xtype
    // 'PK'.
    const std::string table = reader.Sql_TablePropertys(), view = reader.Sql_ViewPropertys();
    EXPECT_NE(view.find("inner join sysobjects d on a.id=d.id and d.xtype='V'"), std::string::npos);
    EXPECT_NE(view.find("where o.xtype='V' and exists"), std::string::npos);
    EXPECT_NE(view.find("(xtype='PK')"), std::string::npos);
    // Equal lengths: the view statement differs from the table statement only by text of the same
    // length.
    EXPECT_EQ(table.size(), view.size());
    // The single-column form takes a table name and a column name through its two %s slots.
    const std::string one = reader.Sql_TableProperty();
    EXPECT_NE(one.find("COLUMNPROPERTY(a.id,a.name,'IsIdentity')"), std::string::npos);
    EXPECT_NE(one.find("where d.name='%s' and a.name='%s' order by a.id,a.colorder"), std::string::npos);
}

TEST(MsSqlStatements, NumericTypesAreFoundInTheTypeList) {
    TMsSqlDBObject reader(nullptr);
    // The type check ignores case, as 'DECIMAL' shows.
    for (const char* type : {"int", "bigint", "smallmoney", "DECIMAL", ""}) EXPECT_TRUE(reader.DataTypeIsNumeric(type)) << type;
    for (const char* type : {"nvarchar", "datetime", "bit", "uniqueidentifier"})
        EXPECT_FALSE(reader.DataTypeIsNumeric(type)) << type;
}

}  // namespace
}  // namespace wf
