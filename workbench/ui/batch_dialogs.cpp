// The two batch grids over their models, and the check-box chooser of the read-only fields.
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "schema/db_object.h"
#include "workbench/dialogs/batch_field_model.h"
#include "workbench/dialogs/batch_table_model.h"
#include "workbench/ui/annotation_dialogs.h"
#include "workbench/ui/batch_grid_dialog.h"

namespace wf::ui {

namespace {

// The dialog owns its model: it lives as a child object of the dialog.
template <class Model>
struct ModelHolder : QObject {
    // The holder is built without a parent and moved onto the dialog once the dialog exists. The
    // model then dies with the dialog, so every lambda's reference to it stays valid for the
    // dialog's whole lifetime.
    template <class... Args>
    ModelHolder(QObject* parent, Args&&... args) : QObject(parent), model(std::forward<Args>(args)...) {}
    Model model;
};

}  // namespace

// Shows the names as a check list with their given states. On Cancel it returns nullopt. Otherwise
// it returns the checked names in list order, which is an empty vector when the user unchecks
// everything.
std::optional<std::vector<std::string>> chooseChecked(QWidget* parent, const std::vector<std::pair<std::string, bool>>& items) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("请选择..."));
    auto* list = new QListWidget(&dialog);
    for (const auto& [name, checked] : items) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), list);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::vector<std::string> checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) checked.push_back(list->item(i)->text().toStdString());
    return checked;
}

// The ellipsis lambda captures the reader and the relation store by reference, so both must
// outlive the returned dialog.
std::unique_ptr<BatchGridDialog> makeBatchTableDialog(TDBObject& reader, const TDataTypeMap* map,
                                                      TPropertyPersist& relationStore, DialogPrompts prompts,
                                                      QWidget* parent) {
    auto* holder = new ModelHolder<BatchTableModel>(nullptr, reader, map);
    BatchTableModel& m = holder->model;
    BatchGridDialog::Source s;
    s.grid = &m;
    s.headers = BatchTableModel::headers();
    s.load = [&m] { m.load(); };
    s.editable = [](int column) { return BatchTableModel::editable(column); };
    s.pickList = [&m](int row, int column) { return m.pickList(row, column); };
    // Only the read-only and details columns get an ellipsis button. Every other column edits
    // through a pick list or plain text.
    s.hasEllipsis = [](int column) {
        return column == BatchTableModel::colReadonly || column == BatchTableModel::colDetails;
    };
    s.ellipsis = [&m, &reader, &relationStore, prompts, parent](int row, int column) -> std::optional<std::string> {
        if (column == BatchTableModel::colReadonly) {
            auto checked = chooseChecked(parent, m.readonlyChoices(row));
            if (!checked) return std::nullopt;
            // Joins the chosen names with commas, e.g. {"id","name"} gives "id,name". An empty
            // choice gives an empty string, which clears the cell, while Cancel leaves the cell
            // unchanged.
            std::string text;
            for (const std::string& name : *checked) text += (text.empty() ? "" : ",") + name;
            return text;
        }
        // Any other ellipsis column, which here is the details column, opens the detail-table
        // editor for the table named in this row's table column. Its result text is taken only on
        // OK.
        ChildRelationsDialog relations(relationStore, &reader, prompts, parent);
        relations.setMasterTable(m.cell(row, BatchTableModel::colTable));
        if (relations.exec() != QDialog::Accepted) return std::nullopt;
        return relations.resultText();
    };
    s.inheritanceDiffers = [&m](int row) { return m.inheritanceDiffers(row); };
    s.save = [&m] { return m.save(); };
    auto dialog = std::make_unique<BatchGridDialog>(QStringLiteral("全部表(视图)属性"), std::move(s), prompts, parent);
    dialog->setObjectName(QStringLiteral("frmTablePropList"));
    // Hands ownership of the model to the dialog; from here on the holder is destroyed with it.
    holder->setParent(dialog.get());
    return dialog;
}

std::unique_ptr<BatchGridDialog> makeBatchFieldDialog(TDBObject& reader, const TDataTypeMap* map,
                                                      DialogPrompts prompts, QWidget* parent) {
    auto* holder = new ModelHolder<BatchFieldModel>(nullptr, reader, map);
    BatchFieldModel& m = holder->model;
    BatchGridDialog::Source s;
    s.grid = &m;
    s.headers = BatchFieldModel::headers();
    // The first three columns are left out of the row shading and the inheritance check, one more
    // than the default.
    s.fixedColumns = 3;
    s.load = [&m] { m.load(); };
    s.editable = [](int column) { return BatchFieldModel::editable(column); };
    // Field pick lists depend only on the column, so the row is ignored. Because hasEllipsis is
    // unset, no cell of this grid gets an ellipsis button.
    s.pickList = [&m](int, int column) { return m.pickList(column); };
    s.inheritanceDiffers = [&m](int row) { return m.inheritanceDiffers(row); };
    s.save = [&m] { return m.save(); };
    auto dialog = std::make_unique<BatchGridDialog>(QStringLiteral("全部字段属性"), std::move(s), prompts, parent);
    dialog->setObjectName(QStringLiteral("frmFieldPropList"));
    holder->setParent(dialog.get());
    return dialog;
}

}  // namespace wf::ui
