/*
 * A tree item for the object list. A table or view is created at the top level with an
 * auto-tristate check box, and a field is created under its table with a plain check box. Each
 * node records its table's name, and sorting compares texts without regard to case.
 */
#include "workbench/ui/object_node.h"

namespace wf::ui {

ObjectNode::ObjectNode(QTreeWidget* tree, ObjectNodeKind kind, const QStringList& texts)
    : QTreeWidgetItem(tree, texts), kind_(kind), tableName_(texts.value(NameColumn)) {
    setFlags(flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    setCheckState(NameColumn, Qt::Unchecked);
}

ObjectNode::ObjectNode(ObjectNode* table, const QStringList& texts)
    : QTreeWidgetItem(table, texts), kind_(ObjectNodeKind::Field), tableName_(table->text(NameColumn)) {
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(NameColumn, Qt::Unchecked);
}

bool ObjectNode::operator<(const QTreeWidgetItem& other) const {
    const int column = treeWidget() ? treeWidget()->sortColumn() : NameColumn;
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
}

}  // namespace wf::ui
