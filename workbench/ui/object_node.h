#pragma once
// A node of the object list: a table or view at the top level, a field below it. Besides its four
// column texts it keeps its kind, the table a field belongs to, and whether its texts changed.
#include <QTreeWidgetItem>

namespace wf::ui {

enum class ObjectNodeKind { Table = 0, View = 1, Field = 2 };

class ObjectNode : public QTreeWidgetItem {
public:
    enum Column { NameColumn = 0, BizNameColumn = 1, TypeColumn = 2, BaseClassColumn = 3 };

    ObjectNode(QTreeWidget* tree, ObjectNodeKind kind, const QStringList& texts);
    ObjectNode(ObjectNode* table, const QStringList& texts);  // a field of that table or view

    ObjectNodeKind kind() const { return kind_; }
    const QString& tableName() const { return tableName_; }
    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

    // Sorting by a column compares its texts without regard to case.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    ObjectNodeKind kind_;
    QString tableName_;
    bool changed_ = false;
};

}  // namespace wf::ui
