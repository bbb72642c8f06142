/*
 * Tests the model that edits a master table's detail relations against a TPropertyPersist store.
 * setMasterTable loads the rows and master field for one table. The grid is edited through rows()
 * and masterField. accept either returns a row and a message, or writes both the detail list and
 * each detail's parent relation in one store write. Foreign keys are offered as proposals, and
 * taking one only changes the grid until accept runs.
 */
#include "workbench/dialogs/child_relations_model.h"

#include <gtest/gtest.h>

#include "tests/support/demo_workbench.h"

namespace wf {
namespace {

using test::DemoWorkbench;

TEST(ChildRelationsModel, SavesDetailsAndParentsKeepingTheFirstOfTwoRowsForOneTable) {
    DemoWorkbench demo;
    TPropertyPersist store("DemoDB", demo.data / kPropertyPersistFileName);
    ChildRelationsModel model(store, &demo.reader());
    model.setMasterTable("Customer");
    EXPECT_EQ(model.caption(), "编辑 Customer 的明细表:");
    // A master with no saved details starts with one empty row.
    ASSERT_EQ(model.rows().size(), 1u);  // one empty row
    EXPECT_EQ(model.detailTables().size(), 5u);

    model.rows()[0] = {"Orders", "CustomerId"};
    model.addRow();
    // This names the same table as row 0 in other letter case, so only the first row is kept.
    model.rows()[1] = {"orders", "OrderNo"};
    model.addRow();  // left empty: skipped
    // The master field is checked before anything is written; second holds the message.
    EXPECT_EQ(model.accept()->second, "请选择主表关联字段名.");
    model.masterField = "CustomerId";
    const auto before = store.WriteCount();
    EXPECT_EQ(model.accept(), std::nullopt);
    EXPECT_EQ(store.WriteCount(), before + 1);
    // Only one of the two Orders rows and none of the empty row reach the saved list.
    EXPECT_EQ(model.resultText(), "Orders");
    EXPECT_EQ(ChildRelationsModel::childTableNames(store, "Customer"), "Orders");
    TParentRelations parents;
    store.LoadParentRelations(parents, "Orders");
    // The parent entry names the master, the master field and the detail field, here both
    // CustomerId.
    EXPECT_EQ(parents, (TParentRelations{{"Customer", "CustomerId", "CustomerId"}}));

    // Removing the detail removes the master from its parents.
    model.setMasterTable("Customer");
    // Reloading the master restores the saved master field.
    EXPECT_EQ(model.masterField, "CustomerId");
    EXPECT_EQ(model.deleteQuestion(0), "确实要删除明细表 Orders 吗?");
    EXPECT_EQ(model.deleteRow(0), 0);
    // Deleting the only row still leaves rows holding one row.
    EXPECT_EQ(model.rows().size(), 1u);
    EXPECT_EQ(model.accept(), std::nullopt);
    EXPECT_EQ(ChildRelationsModel::childTableNames(store, "Customer"), "");
    parents.clear();
    store.LoadParentRelations(parents, "Orders");
    EXPECT_TRUE(parents.empty());
}

TEST(ChildRelationsModel, RowsNeedATableAndAField) {
    DemoWorkbench demo;
    TPropertyPersist store("DemoDB", demo.data / kPropertyPersistFileName);
    ChildRelationsModel model(store, &demo.reader());
    model.setMasterTable("Orders");
    model.masterField = "OrderId";
    model.rows()[0] = {"", "LineNo"};
    // The failure pairs the row index with its message.
    EXPECT_EQ(model.accept(), std::make_pair(0, std::string("请选择表名.")));
    model.rows()[0] = {"OrderItem", ""};
    EXPECT_EQ(model.accept(), std::make_pair(0, std::string("请选择字段名.")));
    // OrderItem offers six fields to pick from.
    EXPECT_EQ(model.detailFields(0).size(), 6u);
}

TEST(ChildRelationsModel, AFailedSaveLeavesTheOldListInMemoryAndOnDisk) {
    DemoWorkbench demo;
    const auto file = demo.data / kPropertyPersistFileName;
    TPropertyPersist store("DemoDB", file);
    ChildRelationsModel model(store, &demo.reader());
    model.setMasterTable("Customer");
    model.rows()[0] = {"Orders", "CustomerId"};
    model.masterField = "CustomerId";
    ASSERT_EQ(model.accept(), std::nullopt);
    const std::string onDisk = test::readBytes(file);

    // The file's place is taken by a folder: the next write cannot replace it.
    std::filesystem::rename(file, demo.data / "saved.xml");
    std::filesystem::create_directory(file);
    model.setMasterTable("Customer");
    model.rows()[0] = {"OrderItem", "OrderId"};
    EXPECT_EQ(model.accept()->second, "保存明细表失败.");
    // The in-memory list still holds the last saved details after the failure.
    EXPECT_EQ(ChildRelationsModel::childTableNames(store, "Customer"), "Orders");
    TParentRelations parents;
    store.LoadParentRelations(parents, "OrderItem");
    EXPECT_TRUE(parents.empty());
    // The moved copy proves the failed write did not change the earlier bytes.
    EXPECT_EQ(test::readBytes(demo.data / "saved.xml"), onDisk);
}

TEST(ChildRelationsModel, ForeignKeysAreOfferedAndTakenIntoTheGridWithoutWriting) {
    DemoWorkbench demo;
    TPropertyPersist store("DemoDB", demo.data / kPropertyPersistFileName);
    ChildRelationsModel model(store, &demo.reader());
    model.setMasterTable("Product");
    ASSERT_EQ(model.proposals().size(), 1u);
    // Text format: detail table, then the key pair as detail.field = master.field.
    EXPECT_EQ(ChildRelationsModel::proposalText(model.proposals()[0]), "OrderItem: OrderItem.ProductId = Product.ProductId");

    const auto before = store.WriteCount();
    // An empty string means the proposal was taken: it fills the row, sets the master field and
    // leaves the list of proposals.
    EXPECT_EQ(model.takeProposal(0), "");
    EXPECT_EQ(model.rows(), (std::vector<ChildRelationsModel::Row>{{"OrderItem", "ProductId"}}));
    EXPECT_EQ(model.masterField, "ProductId");
    EXPECT_TRUE(model.proposals().empty());
    // Taking a proposal does not write; only accept does.
    EXPECT_EQ(store.WriteCount(), before);
    ASSERT_EQ(model.accept(), std::nullopt);
    EXPECT_EQ(ChildRelationsModel::childTableNames(store, "Product"), "OrderItem");
    model.setMasterTable("Product");  // a related pair is offered no more
    EXPECT_TRUE(model.proposals().empty());

    // A proposal linking through another master field than the rows already use is refused.
    model.setMasterTable("Customer");
    ASSERT_EQ(model.proposals().size(), 1u);
    model.rows()[0] = {"OrderItem", "OrderId"};
    model.masterField = "CustomerName";
    // The grid already links through CustomerName, so a proposal through CustomerId is refused and
    // the rows and proposals stay unchanged.
    EXPECT_EQ(model.takeProposal(0), "明细表 Orders 通过主表字段 CustomerId 关联, 与主表关联字段 CustomerName 不同.");
    EXPECT_EQ(model.rows().size(), 1u);
    EXPECT_EQ(model.proposals().size(), 1u);
}

}  // namespace
}  // namespace wf
