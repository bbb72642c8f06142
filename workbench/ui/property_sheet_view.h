#pragma once
// The property sheet in the property panel: one tree row per sheet row with an in-place editor in
// the value column (line edit, drop-down list, check-box list, text with a button), the
// description area below, and the calls that show an object and apply the edits. Everything it
// decides is the GUI-free PropertySheet's; this only shows it and passes the user's input on.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "workbench/relation_proposals.h"
#include "workbench/sheet/property_sheet.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace wf {
class TDBObject;
struct ObjectNode;
}  // namespace wf

namespace wf::ui {

class PropertyPanel;

class PropertySheetView : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Shows an error message (the row checks, a refused apply).
        std::function<void(const QString&)> showError;
        // The "枚举值" chooser: the enumeration names; the chosen one, or none when cancelled.
        std::function<std::optional<QString>(const QStringList&)> chooseEnumeration;
        // The "明细表" button: edits the table's relations; the new row text, or none when cancelled.
        std::function<std::optional<QString>(const std::string& table)> editDetails;
        // A row's value changed: "业务名称" and "继承" show in the object list.
        std::function<void(const SheetRow&)> rowChanged;
        // The database's proposals for a table (field empty) or a field, and taking one; false when
        // it was refused (the hook has told the user).
        std::function<std::vector<RelationProposal>(const std::string& table, const std::string& field)> proposals;
        std::function<bool(const RelationProposal&)> acceptProposal;
    };

    PropertySheetView(PropertyPanel& panel, TCustomerPersist* enums, Hooks hooks);
    ~PropertySheetView() override;

    PropertySheet& model() { return model_; }
    // Applies the edits of the object shown, then shows the node's table, view or field (none, or a
    // node the reader lacks, empties the sheet). Nothing happens while the panel is hidden.
    void show(TDBObject* reader, const wf::ObjectNode* node);
    // Checks the row being edited and applies the sheet to its object; false when refused.
    bool apply();
    // The model's business name changed outside the sheet (edited in the object list).
    void reloadBizName();

    QTreeWidget* tree() const;
    QTreeWidgetItem* itemOf(const std::string& rowName) const;
    QWidget* editorOf(const std::string& rowName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void refresh();
    void showProposals();
    void acceptProposal(const RelationProposal& proposal);
    void placeEditor(QTreeWidgetItem* item, const SheetRow& row);
    void showRowValue(QTreeWidgetItem* item, const SheetRow& row);
    void userChanged(const std::string& rowName, const QString& value);
    bool userLeft(const std::string& rowName);
    void buttonPressed(const std::string& rowName);
    void describe(QTreeWidgetItem* item);
    void error(const std::string& message);

    PropertyPanel& panel_;
    PropertySheet model_;
    Hooks hooks_;
    bool syncing_ = false;   // editors are being filled from the model
    bool checking_ = false;  // a row check shows its message
};

}  // namespace wf::ui
