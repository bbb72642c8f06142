/*
 * Tests ObjectNode, a tree item that carries a kind and a table, on a bare QTreeWidget: sorting
 * ignores case, and a field's check state decides its table's state. topNames reads column 0 of
 * the top-level items in their current order, so the sort checks compare whole orderings.
 */
#include "workbench/ui/object_node.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace wf::ui {
namespace {

QStringList topNames(const QTreeWidget& tree) {
    QStringList names;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) names << tree.topLevelItem(i)->text(0);
    return names;
}

TEST(ObjectNode, SortingIgnoresCaseInEveryColumn) {
    QTreeWidget tree;
    tree.setColumnCount(4);
    auto* orders = new ObjectNode(&tree, ObjectNodeKind::Table, {"orders", "订单", "表", "TPersistentObject"});
    new ObjectNode(&tree, ObjectNodeKind::View, {"Customer", "客户", "视图", "TPersistentObject"});
    new ObjectNode(&tree, ObjectNodeKind::Table, {"article", "商品", "表", "tLookupPersistentObject"});
    // The constructor without a kind makes a field under the given table, as the second test
    // confirms.
    new ObjectNode(orders, {"Zeta", "", "int", "TIntegerField"});
    new ObjectNode(orders, {"alpha", "", "varchar", "TStringField"});

    tree.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(topNames(tree), (QStringList{"article", "Customer", "orders"}));
    EXPECT_EQ(orders->child(0)->text(0), "alpha");  // fields sort within their table

    // In a sort by case, 'T' comes before 't', which would put the TPersistent rows first;
    // ignoring case, "tl" comes before "tp".
    tree.sortItems(3, Qt::AscendingOrder);
    EXPECT_EQ(topNames(tree).first(), "article");  // "tLookup..." before "TPersistent..."
}

TEST(ObjectNode, FieldsKnowTheirTableAndKind) {
    QTreeWidget tree;
    // Only the name column is given; the test needs nothing else.
    auto* view = new ObjectNode(&tree, ObjectNodeKind::View, {"v_sales"});
    auto* field = new ObjectNode(view, {"Amount"});
    EXPECT_EQ(view->kind(), ObjectNodeKind::View);
    EXPECT_EQ(field->kind(), ObjectNodeKind::Field);
    EXPECT_EQ(field->tableName(), "v_sales");
    field->setCheckState(0, Qt::Checked);
    EXPECT_EQ(view->checkState(0), Qt::Checked);  // tables and views take their state from the fields
}

}  // namespace
}  // namespace wf::ui
