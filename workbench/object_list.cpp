/*
 * Holds the two-level tree of table and field nodes, owned through unique_ptr, plus a raw pointer
 * to the focused node. Each removal (clear, removeChildren, removeTable) first moves or drops that
 * pointer, since it would otherwise point into freed nodes. Check states flow both ways:
 * setChecked on a table pushes its state down to the fields, and on a field settleTable recomputes
 * the table from its fields. inOrder flattens the tree into list order, which next and
 * findInObjectList walk.
 */
#include "workbench/object_list.h"

#include <algorithm>

#include "base/text_case.h"

namespace wf {

const std::string& ObjectNode::text(int column) const {
    switch (column) {
        case 0: return name;
        case 1: return bizName;
        case 2: return typeText;
        // Any column other than 0..2, negative ones included, gives the base class.
        default: return baseClass;
    }
}

int ObjectList::rowCount() const {
    int rows = 0;
    // Fields count whether or not their table is expanded: a table with 3 fields adds 4 rows.
    for (const auto& table : tables_) rows += 1 + static_cast<int>(table->children.size());
    return rows;
}

void ObjectList::clear() {
    focused_ = nullptr;
    tables_.clear();
}

ObjectNode& ObjectList::addTable(std::unique_ptr<ObjectNode> node) {
    node->parent = nullptr;
    tables_.push_back(std::move(node));
    return *tables_.back();
}

ObjectNode& ObjectList::addField(ObjectNode& table, std::unique_ptr<ObjectNode> node) {
    node->parent = &table;
    table.children.push_back(std::move(node));
    return *table.children.back();
}

void ObjectList::removeChildren(ObjectNode& table) {
    // The fields are about to be destroyed, so a focus on one of them moves up to the table.
    if (focused_ && focused_->parent == &table) focused_ = &table;
    table.children.clear();
}

void ObjectList::removeTable(ObjectNode& table) {
    if (focused_ == &table || (focused_ && focused_->parent == &table)) focused_ = nullptr;
    std::erase_if(tables_, [&table](const auto& node) { return node.get() == &table; });
}

ObjectNode* ObjectList::focusedTable() const {
    if (!focused_) return nullptr;
    return focused_->parent ? focused_->parent : focused_;
}

std::vector<ObjectNode*> ObjectList::inOrder() const {
    std::vector<ObjectNode*> nodes;
    for (const auto& table : tables_) {
        nodes.push_back(table.get());
        for (const auto& field : table->children) nodes.push_back(field.get());
    }
    return nodes;
}

ObjectNode* ObjectList::findTable(std::string_view tableName) const {
    for (const auto& table : tables_)
        if (sameText(table->name, tableName)) return table.get();
    return nullptr;
}

ObjectNode* ObjectList::next(const ObjectNode* node) const {
    const std::vector<ObjectNode*> nodes = inOrder();
    auto it = std::find(nodes.begin(), nodes.end(), node);
    // A node not in the list, or the last one, gives none.
    if (it == nodes.end() || ++it == nodes.end()) return nullptr;
    return *it;
}

ObjectNode* ObjectList::neighbour(const ObjectNode& table) const {
    for (size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].get() != &table) continue;
        if (i + 1 < tables_.size()) return tables_[i + 1].get();
        // For tables [A, B, C]: B gives C, C gives B, and a lone table gives none.
        return i > 0 ? tables_[i - 1].get() : nullptr;
    }
    return nullptr;
}

void ObjectList::settleTable(ObjectNode& table) {
    // A table without fields keeps the state it was given.
    if (table.children.empty()) return;
    const auto checked = std::count_if(table.children.begin(), table.children.end(),
                                       [](const auto& f) { return f->check == CheckState::Checked; });
    // For example, 0 of 3 fields checked gives Unchecked, 2 of 3 gives Mixed, and 3 of 3 gives
    // Checked.
    if (checked == 0)
        table.check = CheckState::Unchecked;
    else if (checked == static_cast<long>(table.children.size()))
        table.check = CheckState::Checked;
    else
        table.check = CheckState::Mixed;
}

void ObjectList::setChecked(ObjectNode& node, bool checked) {
    const CheckState state = checked ? CheckState::Checked : CheckState::Unchecked;
    node.check = state;
    if (node.parent) {
        settleTable(*node.parent);
        return;
    }
    // A table's fields all take its state, so this call never leaves a table Mixed.
    for (auto& field : node.children) field->check = state;
}

void ObjectList::checkAll() {
    for (auto& table : tables_) setChecked(*table, true);
}

void ObjectList::invertChecks() {
    for (auto& table : tables_) {
        if (table->children.empty()) {
            // A fieldless table flips its own state, and Mixed counts as not checked, so a Mixed
            // table becomes Checked.
            table->check = table->check == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
            continue;
        }
        for (auto& field : table->children)
            field->check = field->check == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
        // The fields are flipped one by one, and the table is then recomputed from them rather
        // than flipped itself.
        settleTable(*table);
    }
}

void ObjectList::setAllExpanded(bool expanded) {
    for (auto& table : tables_) table->expanded = expanded;
}

namespace {

bool nodeContains(const ObjectNode& node, const std::string& lowered) {
    for (int c = 0; c < kObjectColumnCount; ++c)
        if (lowerAscii(node.text(c)).find(lowered) != std::string::npos) return true;
    return false;
}

}  // namespace

ObjectNode* findInObjectList(const ObjectList& list, const ObjectNode* from, std::string_view text,
                             const std::function<bool()>& wrapAround) {
    const std::string lowered = lowerAscii(text);
    const std::vector<ObjectNode*> nodes = list.inOrder();
    size_t start = 0;
    if (from) {
        auto it = std::find(nodes.begin(), nodes.end(), from);
        start = it == nodes.end() ? 0 : static_cast<size_t>(it - nodes.begin()) + 1;
    }
    for (size_t i = start; i < nodes.size(); ++i)
        if (nodeContains(*nodes[i], lowered)) return nodes[i];
    // No callback, an empty list or a refusal ends the search without a second pass.
    if (nodes.empty() || !wrapAround || !wrapAround()) return nullptr;
    // One pass over the whole list: a text found nowhere is not asked about again and again.
    for (ObjectNode* node : nodes)
        if (nodeContains(*node, lowered)) return node;
    return nullptr;
}

}  // namespace wf
