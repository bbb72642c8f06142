#pragma once
// The check list in which the user picks the tables or views a reader reads (Oracle schemas are
// often too large to read whole), or the one schema to read: one row per object with its comment.
#include <QDialog>
#include <string_view>
#include <vector>

#include "schema/object_chooser.h"

class QTreeWidget;

namespace wf::ui {

class ObjectChooserDialog : public QDialog {
    Q_OBJECT
public:
    ObjectChooserDialog(std::string_view caption, const std::vector<ChoosableObject>& objects, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    ObjectChoice choice() const;

private:
    void checkAll(bool checked);

    QTreeWidget* list_ = nullptr;
};

// A chooser that asks through the dialog, over the given window.
ObjectChooser dialogObjectChooser(QWidget* parent);

}  // namespace wf::ui
