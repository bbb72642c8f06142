#pragma once
// The object list without its widget: one node per table or view, under it one node per field,
// each with the four texts the list shows, a check state (tri-state on tables), the expanded flag
// and a focus. The window mirrors this model in its tree; the controller changes it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

enum class NodeKind { Table = 0, View = 1, Field = 2 };
enum class CheckState { Unchecked, Mixed, Checked };

// Images of the object list, by index.
enum class NodeImage { Table = 0, View = 1, Field = 2, KeyField = 3 };

// Column captions and widths (the inheritance column cannot shrink below 50).
inline constexpr int kObjectColumnCount = 4;
inline constexpr const char* kObjectColumnCaptions[kObjectColumnCount] = {"名称", "业务名称", "类型", "继承"};
inline constexpr int kObjectColumnWidths[kObjectColumnCount] = {200, 200, 100, 100};
inline constexpr int kInheritColumnMinWidth = 50;
inline constexpr int kObjectRowHeight = 21;

// The type column of tables and views.
inline constexpr const char* kTableKindLabel = "表";
inline constexpr const char* kViewKindLabel = "视图";

struct ObjectNode {
    NodeKind kind = NodeKind::Table;
    NodeImage image = NodeImage::Table;
    std::string name, bizName, typeText, baseClass;  // the four columns
    std::string tableName;  // the table of a field node; a table's own name for table nodes
    bool changed = false;   // the business name was edited in the list
    CheckState check = CheckState::Unchecked;
    bool expanded = false;
    // Why a table or view is marked (no fields could be read); empty for the others.
    std::string note;
    ObjectNode* parent = nullptr;
    std::vector<std::unique_ptr<ObjectNode>> children;

    bool isTable() const { return kind != NodeKind::Field; }
    // The text of column 0..3.
    const std::string& text(int column) const;
};

class ObjectList {
public:
    using Nodes = std::vector<std::unique_ptr<ObjectNode>>;

    const Nodes& tables() const { return tables_; }
    bool empty() const { return tables_.empty(); }
    int rowCount() const;    // every node, tables and fields
    int tableCount() const { return static_cast<int>(tables_.size()); }

    void clear();
    ObjectNode& addTable(std::unique_ptr<ObjectNode> node);
    ObjectNode& addField(ObjectNode& table, std::unique_ptr<ObjectNode> node);
    void removeChildren(ObjectNode& table);
    // Removes a table node (and its fields); the focus moves off it when it was there.
    void removeTable(ObjectNode& table);

    ObjectNode* focused() const { return focused_; }
    void setFocused(ObjectNode* node) { focused_ = node; }
    // The table node of the focused node (itself for a table), or none.
    ObjectNode* focusedTable() const;

    // Nodes in list order: each table followed by its fields.
    std::vector<ObjectNode*> inOrder() const;
    ObjectNode* findTable(std::string_view tableName) const;
    // The node after the given one in list order; none at the end.
    ObjectNode* next(const ObjectNode* node) const;
    // Next sibling, else previous sibling, else none.
    ObjectNode* neighbour(const ObjectNode& table) const;

    // Checking a table checks its fields; checking a field makes its table checked, unchecked or
    // mixed after its fields.
    void setChecked(ObjectNode& node, bool checked);
    void checkAll();
    void invertChecks();
    void setAllExpanded(bool expanded);

private:
    void settleTable(ObjectNode& table);

    Nodes tables_;
    ObjectNode* focused_ = nullptr;
};

// Looks for text (without case) in any column of the nodes after `from` (from the first node when
// `from` is none). When the end is reached without a hit, wrapAround is asked whether to search
// again from the first node; the second pass covers the whole list once. Returns the hit or none.
ObjectNode* findInObjectList(const ObjectList& list, const ObjectNode* from, std::string_view text,
                             const std::function<bool()>& wrapAround);

}  // namespace wf
