/*
 * Tests CheckDataReferences, which checks that each field's data-reference kind has the source
 * that kind needs and, on failure, writes a message naming the table and field. schemaOf turns
 * flat rows into a TTableProperties. It creates each table the first time a row names it and adds
 * fields in row order, so one row list can describe several tables. The tests then check either
 * the whole schema or one table picked by name, and compare both the returned flag and the message
 * text.
 */
#include "workbench/output/data_references.h"

#include <gtest/gtest.h>

#include "schema/schema_context.h"
#include "schema/table_property.h"

namespace wf {
namespace {

// One schema row; kind is narrowed to std::uint8_t when it is stored, so values above 255 would
// wrap.
struct FieldCase {
    std::string table, field;
    int kind;
    std::string enumValues, refTable, refField;
};

// Tables built from rows of (table, field, kind, enumeration values, reference table, field).
std::unique_ptr<TTableProperties> schemaOf(const std::vector<FieldCase>& rows) {
    // Static so that it outlives every TTableProperties returned here, since each one and each
    // field is built with this context's address; it has no property store.
    static const SchemaContext context{{}, std::string("Test"), TDatabaseType::MsSqlServer, nullptr};
    auto tables = std::make_unique<TTableProperties>(&context);
    for (const FieldCase& r : rows) {
        // Looking the table up first lets several rows with the same table name add fields to one
        // table, in row order.
        TTableProperty* t = tables->FindTable(r.table);
        if (!t) t = tables->NewTable(r.table);
        auto* f = new TFieldProperty(&context);
        f->SetName(r.field);
        f->SetEnumKind(static_cast<std::uint8_t>(r.kind));
        f->EnumValues = r.enumValues;
        f->SetReferenceTableName(r.refTable);
        f->SetReferenceFieldName(r.refField);
        t->AddField(f);
    }
    return tables;
}

// Kinds 2 and 6 need enumeration values, kind 1 needs a reference table even when the reference
// field is set, and kind 3 needs a reference field once the table is set. Kinds 0, 7 and the
// out-of-range 99 pass with nothing set.
TEST(DataReferences, EachKindNeedsItsSource) {
    struct Case {
        FieldCase field;
        std::string message;
    };
    const Case cases[] = {
        {{"T", "Sex", 2, "", "", ""}, "字段 T.Sex 数据引用未设置引用枚举值。"},
        {{"T", "Sex", 4, "男,女", "", ""}, ""},
        {{"T", "Sex", 6, "", "", ""}, "字段 T.Sex 数据引用未设置引用枚举值。"},
        {{"T", "Cat", 1, "", "", "Id"}, "字段 T.Cat 数据引用未设置引用表。"},
        {{"T", "Cat", 3, "", "Category", ""}, "字段 T.Cat 数据引用未设置引用字段。"},
        {{"T", "Cat", 5, "", "Category", "Id"}, ""},
        {{"T", "Plain", 0, "", "", ""}, ""},
        {{"T", "Other", 7, "", "", ""}, ""},
        {{"T", "Unset", 99, "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        auto tables = schemaOf({c.field});
        std::string message;
        // The check returns true exactly when no message is expected, and the kind is streamed so
        // a failure shows which case broke.
        EXPECT_EQ(CheckDataReferences(tables.get(), message), c.message.empty()) << c.field.kind;
        EXPECT_EQ(message, c.message) << c.field.kind;
    }
}

// With every table checked, A fails at x and C fails at z, but the message names C.z, so a later
// failing table overwrites an earlier one. Within table A only the first failing field, x, is
// reported and y is not.
TEST(DataReferences, AllTablesReportTheLastFailingTableOneTableItsFirstField) {
    auto tables = schemaOf({{"A", "x", 2, "", "", ""},
                            {"A", "y", 1, "", "", ""},
                            {"B", "ok", 0, "", "", ""},
                            {"C", "z", 1, "", "", ""}});
    std::string message;
    EXPECT_FALSE(CheckDataReferences(tables.get(), message));
    EXPECT_EQ(message, "字段 C.z 数据引用未设置引用表。");
    EXPECT_FALSE(CheckDataReferences(tables.get(), message, "A"));
    EXPECT_EQ(message, "字段 A.x 数据引用未设置引用枚举值。");
    EXPECT_TRUE(CheckDataReferences(tables.get(), message, "B"));
    // A null table collection fails the check.
    EXPECT_FALSE(CheckDataReferences(nullptr, message));
}

}  // namespace
}  // namespace wf
