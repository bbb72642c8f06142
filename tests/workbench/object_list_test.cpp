/*
 * Tests ObjectList, a list of table nodes with field children. Checking a field sets its table to
 * Mixed or Checked, and checking a table sets all its fields. The tests also cover how focus moves
 * when nodes are removed, and which table counts as a neighbour.
 */
#include "workbench/object_list.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Two tables: A with fields a1, a2 and B without fields.
ObjectList twoTables() {
    ObjectList list;
    // A table node has the same name and table name.
    auto table = [](const char* name) {
        auto n = std::make_unique<ObjectNode>();
        n->name = n->tableName = name;
        return n;
    };
    ObjectNode& a = list.addTable(table("A"));
    for (const char* f : {"a1", "a2"}) {
        auto n = std::make_unique<ObjectNode>();
        n->kind = NodeKind::Field;
        n->name = f;
        n->tableName = "A";
        list.addField(a, std::move(n));
    }
    list.addTable(table("B"));
    return list;
}

TEST(ObjectList, TableChecksFollowTheirFields) {
    ObjectList list = twoTables();
    ObjectNode& a = *list.tables()[0];
    ObjectNode& b = *list.tables()[1];

    list.setChecked(*a.children[0], true);
    // One of two fields checked makes the table Mixed.
    EXPECT_EQ(a.check, CheckState::Mixed);
    list.setChecked(*a.children[1], true);
    EXPECT_EQ(a.check, CheckState::Checked);
    list.setChecked(a, false);
    EXPECT_EQ(a.children[1]->check, CheckState::Unchecked);

    list.setChecked(*a.children[0], true);
    // Each field flips on its own. B has no fields, so it flips itself.
    list.invertChecks();  // a1 off, a2 on, B on
    EXPECT_EQ(a.children[0]->check, CheckState::Unchecked);
    EXPECT_EQ(a.children[1]->check, CheckState::Checked);
    EXPECT_EQ(a.check, CheckState::Mixed);
    EXPECT_EQ(b.check, CheckState::Checked);

    list.checkAll();
    // inOrder yields both tables and fields, so all of them must end up checked.
    for (ObjectNode* n : list.inOrder()) EXPECT_EQ(n->check, CheckState::Checked) << n->name;
}

TEST(ObjectList, RemovingMovesFocusOffAndNeighboursPreferTheNextTable) {
    ObjectList list = twoTables();
    ObjectNode& a = *list.tables()[0];
    ObjectNode& b = *list.tables()[1];
    // The next table comes first; the last table falls back to the previous one.
    EXPECT_EQ(list.neighbour(a), &b);
    EXPECT_EQ(list.neighbour(b), &a);
    list.setFocused(a.children[1].get());
    // A focused field reports its table as the focused table.
    EXPECT_EQ(list.focusedTable(), &a);
    list.removeChildren(a);
    // Removing the focused field moves focus up to its table.
    EXPECT_EQ(list.focused(), &a);
    list.removeTable(a);
    // Removing the focused table clears the focus rather than moving it to B.
    EXPECT_EQ(list.focused(), nullptr);
    // A table left on its own has no neighbour.
    EXPECT_EQ(list.neighbour(b), nullptr);
    EXPECT_EQ(list.rowCount(), 1);
}

}  // namespace
}  // namespace wf
