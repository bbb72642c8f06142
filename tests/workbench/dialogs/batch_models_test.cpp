/*
 * Tests the batch grids that edit table and field properties of a demo workbench. Each test loads
 * rows from the reader, edits cells as text, then calls save, which returns nullopt on success or
 * a failure with message, row and column. Save must check every row before writing, and put all
 * changes into one write, counted by demo.writes(). Sorting must not change which table a row
 * writes to. The tests also cover readonly-field choices, lookup keys and the
 * inheritance-difference mark.
 */
#include <gtest/gtest.h>

#include "tests/support/demo_workbench.h"
#include "workbench/dialogs/batch_field_model.h"
#include "workbench/dialogs/batch_table_model.h"
#include "workbench/sheet/sheet_row.h"

namespace wf {
namespace {

using test::DemoWorkbench;
using T = BatchTableModel;
using F = BatchFieldModel;

// Scans column 1 top to bottom and returns the first row whose text matches exactly, or -1 when
// none does.
int rowOfTable(const BatchGrid& grid, const std::string& table) {
    for (int i = 0; i < grid.rowCount(); ++i)
        if (grid.cell(i, 1) == table) return i;
    return -1;
}

TEST(BatchTableModel, SortedRowsStillWriteTheirOwnTablesInOneWrite) {
    DemoWorkbench demo;
    BatchTableModel grid(demo.reader(), demo.controller->typeMap());
    grid.load();
    ASSERT_EQ(grid.rowCount(), 6);
    // After the sort, row indexes no longer follow the reader's table order, so the edits below
    // use indexes that differ from load order.
    grid.sortBy(T::colBizName);
    ASSERT_TRUE(grid.resorted());
    for (int i = 0; i < grid.rowCount(); ++i) grid.setCell(i, T::colInput, "True");
    // Quotes and non-ASCII text must survive both the save and the reload below.
    grid.setCell(rowOfTable(grid, "Orders"), T::colBizName, "订单 \"主表\"");
    const auto before = demo.writes();
    EXPECT_EQ(grid.save(), std::nullopt);
    EXPECT_EQ(demo.writes(), before + 1);
    EXPECT_EQ(demo.table("Orders").BizName, "订单 \"主表\"");
    // Customer keeping its name shows that the Orders edit, made through a sorted index, did not
    // reach another table.
    EXPECT_EQ(demo.table("Customer").BizName, "Customer");
    for (const TTableProperty* t : demo.reader().Tables()) EXPECT_TRUE(t->AutoInputFrm) << t->TableName();

    // Reopening reads the stored data again, so this check goes beyond the in-memory tables.
    demo.open();
    EXPECT_EQ(demo.table("Orders").BizName, "订单 \"主表\"");
}

TEST(BatchTableModel, EveryRowIsCheckedBeforeAnyTableIsTouched) {
    DemoWorkbench demo;
    // No type map is given, which is why inheritanceDiffers is expected to throw at the end.
    BatchTableModel grid(demo.reader(), nullptr);
    grid.load();
    const int category = rowOfTable(grid, "Category");
    const int orders = rowOfTable(grid, "Orders");
    struct Case {
        int row, column;
        const char* text;
        const char* message;
        int failsAt = -1;  // the cell the cursor goes to, when not the one changed
    };
    const Case cases[] = {
        {orders, T::colBizName, " ", "请输入业务名称."},
        {orders, T::colClass, "", "请输入类名."},
        {orders, T::colClass, "T Orders", sheetmsg::BadClassName},
        {orders, T::colAutoCode, "yes", "请选择是否自动生成."},
        {orders, T::colInherit, "TObject", "请选择继承关系."},
        {category, T::colInherit, "tlookuppersistentobject", "请选择键字段.", T::colKey},
        {orders, T::colInput, "1", "请选择是否生成录入窗体."},
        {orders, T::colBrowse, "", "请选择是否生成查询窗体."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Reloading before each case drops the bad cell left by the previous case.
        grid.load();
        grid.setCell(0, T::colBizName, "改了");  // a valid change in an earlier row
        grid.setCell(c.row, c.column, c.text);
        const auto before = demo.writes();
        const auto failure = grid.save();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->row, c.row);
        // A lookup class with no key fails on the key column, not on the inheritance cell that was
        // changed. The lower-case class name itself is accepted.
        EXPECT_EQ(failure->column, c.failsAt < 0 ? c.column : c.failsAt);
        EXPECT_EQ(demo.writes(), before);
        // Row 0's valid edit is not stored either: a failure anywhere means nothing is written.
        EXPECT_EQ(demo.reader().Tables().Items(0)->BizName, "Category");
    }
    EXPECT_THROW(grid.inheritanceDiffers(0), std::logic_error);
}

TEST(BatchTableModel, LookupKeysAreKeptOnlyForTheLookupClassAndReadonlyChoicesMatchWholeNames) {
    DemoWorkbench demo({"CREATE TABLE Account (ID INTEGER PRIMARY KEY, UserID INTEGER, Name TEXT)"});
    BatchTableModel grid(demo.reader(), demo.controller->typeMap());
    grid.load();
    const int account = rowOfTable(grid, "Account");
    grid.setCell(account, T::colReadonly, "UserID");
    std::vector<std::pair<std::string, bool>> choices = grid.readonlyChoices(account);
    // Matching is by whole name: "UserID" marks only UserID, even though it contains "ID".
    EXPECT_EQ(choices, (std::vector<std::pair<std::string, bool>>{{"ID", false}, {"UserID", true}, {"Name", false}}));

    grid.setCell(account, T::colInherit, kLookupBase);
    grid.setCell(account, T::colKey, "ID");
    grid.setCell(account, T::colValue, "Name");
    EXPECT_TRUE(grid.inheritanceDiffers(account));
    ASSERT_EQ(grid.save(), std::nullopt);
    EXPECT_EQ(demo.table("Account").KeyFieldName, "ID");
    EXPECT_EQ(demo.table("Account").GetReadonlyFieldNames(), "UserID");

    // Switching back from the lookup base to the persistent base must clear the stored key and
    // value fields.
    grid.load();
    grid.setCell(account, T::colInherit, kPersistentBase);
    ASSERT_EQ(grid.save(), std::nullopt);
    EXPECT_EQ(demo.table("Account").KeyFieldName, "");
    EXPECT_EQ(demo.table("Account").ValueFieldName, "");
}

TEST(BatchFieldModel, TwoHundredFieldsChangeInOneWriteAndUntypedColumnsCanBeConfirmed) {
    std::string columns = "Loose";  // no declared type: the untyped class
    // Loose plus C0 to C198 gives 200 columns.
    for (int i = 0; i < 199; ++i) columns += ", C" + std::to_string(i) + " INTEGER";
    DemoWorkbench demo({"CREATE TABLE Many (" + columns + ")"});
    BatchFieldModel grid(demo.reader(), demo.controller->typeMap());
    grid.load();
    int changed = 0;
    for (int i = 0; i < grid.rowCount(); ++i) {
        if (grid.cell(i, F::colTable) != "Many") continue;
        // The counter goes up in row order, so Loose gets 1, C0 gets 2 and C198 gets 200.
        grid.setCell(i, F::colBizName, "字段 " + std::to_string(++changed));
    }
    ASSERT_EQ(changed, 200);
    // The first row with Many in column 1 is taken as the Loose field's row.
    const int loose = rowOfTable(grid, "Many");
    EXPECT_EQ(grid.cell(loose, F::colInherit), "TMetaField");
    EXPECT_FALSE(F::editable(F::colNotNull));
    const auto before = demo.writes();
    EXPECT_EQ(grid.save(), std::nullopt);
    EXPECT_EQ(demo.writes(), before + 1);
    EXPECT_EQ(demo.field("Many", "C198").BizName(), "字段 200");

    grid.load();
    grid.setCell(loose, F::colLazy, "maybe");
    EXPECT_EQ(grid.save()->message, "请选择是否延迟加载.");
    grid.load();
    grid.setCell(loose, F::colInherit, "TNoSuchF");
    EXPECT_EQ(grid.save()->message, "请选择继承关系.");
    // An unknown class is both refused on save and marked as differing from the default.
    EXPECT_TRUE(grid.inheritanceDiffers(loose));
}

// An exact decimal's default class follows its precision and scale: the demo's DECIMAL(12,2)
// columns keep their default and are not marked.
TEST(BatchFieldModel, TheInheritanceCheckWeighsPrecisionAndScale) {
    DemoWorkbench demo;
    BatchFieldModel grid(demo.reader(), demo.controller->typeMap());
    grid.load();
    // Every field of the demo must come out unmarked.
    for (int i = 0; i < grid.rowCount(); ++i)
        EXPECT_FALSE(grid.inheritanceDiffers(i)) << grid.cell(i, F::colTable) << "." << grid.cell(i, F::colField);
}

}  // namespace
}  // namespace wf
