#pragma once
// Ties the workbench controller to the main window: the window asks to open projects and runs the
// object-list and editor commands, the controller answers through the view calls below, which
// fill the object tree, the status bar panes, the progress pane and the result log.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "workbench/workbench_controller.h"
#include "workbench/workbench_view.h"

class QDialog;
class QTreeWidgetItem;

namespace wf {
class TAppGenerateSetups;
class TCustomerPersist;
}

namespace wf::ui {

class FindWindow;
class MainWindow;
class PropertySheetView;

class WorkbenchBinding : public QObject, public WorkbenchView {
    Q_OBJECT
public:
    // The dialogs the binding opens; each unset one is the platform's own.
    struct Dialogs {
        std::function<bool(const QString& question)> confirm;        // OK/Cancel
        std::function<void(const QString& message)> inform;
        std::function<QString(const QString& current)> askFindText;  // empty: cancelled
        // title, folder, suggested file name, filter, default suffix; empty: cancelled.
        std::function<QString(const QString&, const QString&, const QString&, const QString&, const QString&)> saveFile;
        std::function<void(QDialog& preview)> showPreview;  // a form preview, shown modally when unset
        // The enumeration chooser of the property sheet: the chosen name, none when cancelled.
        std::function<std::optional<QString>(const QStringList& names)> chooseEnumeration;
        // Runs a modal dialog of the annotation commands and returns its result; unset: exec().
        std::function<int(QDialog& dialog)> runDialog;
        // The text input box of those dialogs: title, label, text; none when cancelled.
        std::function<std::optional<QString>(const QString&, const QString&, const QString&)> askText;
    };

    WorkbenchBinding(MainWindow& window, WorkbenchStores stores, Dialogs dialogs = {});
    ~WorkbenchBinding() override;

    WorkbenchController& controller() { return *controller_; }
    // The tree item that shows a node of the model, and back.
    QTreeWidgetItem* itemOf(const ObjectNode* node) const;
    ObjectNode* nodeOf(const QTreeWidgetItem* item) const;
    PropertySheetView& propertySheet() { return *sheet_; }

    // The modeless find window (askFindText, when set, asks instead).
    void find();
    FindWindow* findWindow() const { return findWindow_; }
    void findNext();
    void clearBizName();
    void rereadTable();
    void saveEditors(bool asNew);

    // WorkbenchView
    void setCaption(const std::string& text) override;
    void setStatusText(const std::string& text) override;
    void setCountText(const std::string& text) override;
    void showProgress(int position, int total) override;
    void appendLogLine(const std::string& line) override;
    void setBusy(bool busy) override;
    void showObjectPage() override;
    void clearOutputEditors() override;
    void showUnitText(const std::string& text) override;
    void showFormText(const std::string& text) override;
    void clearLog() override;
    void objectListReset() override;
    void tableNodeChanged(ObjectNode& node) override;
    void tableNodeRemoving(ObjectNode& node) override;
    void focusChanged(ObjectNode* node) override;
    int propertySheetRows() const override;
    void applyShownPropertyRow() override;
    void showProperties(ObjectNode* node) override;
    void commandStatesChanged(const CommandStates& states) override;

private:
    class DialogPrompt;

    void wireCommands();
    void wireTree();
    void wirePopup();
    void wireSheet(const std::filesystem::path& dataDir);
    // The batch, relation, enumeration and map dialogs (annotation_commands.cpp).
    void wireAnnotationDialogs();
    int runDialog(QDialog& dialog);
    std::optional<QString> editDetails(const std::string& table);
    void reopenAfterBatch();
    QTreeWidgetItem* addTableItem(ObjectNode& node);
    void addFieldItems(QTreeWidgetItem* tableItem, ObjectNode& node);
    // "检查继承关系": while it is down, fields with a meta class chosen by hand are painted.
    void paintInheritance(QTreeWidgetItem* item, const ObjectNode& field);
    void repaintInheritance();
    void forget(QTreeWidgetItem* item);
    // The check and expanded states live in the tree; the model takes them before it needs them.
    void takeTreeState(ObjectNode& table);

    MainWindow& window_;
    TAppGenerateSetups& projects_;
    std::filesystem::path dataDir_;
    Dialogs dialogs_;
    std::unique_ptr<DialogPrompt> prompt_;
    std::unique_ptr<WorkbenchController> controller_;
    std::unique_ptr<TCustomerPersist> enums_;  // the enumerations the sheet offers
    PropertySheetView* sheet_ = nullptr;       // owned by the property panel
    std::unordered_map<const ObjectNode*, QTreeWidgetItem*> items_;
    std::unordered_map<const QTreeWidgetItem*, ObjectNode*> nodes_;
    std::filesystem::path unitDocument_, formDocument_;  // the editors' files, once saved
    bool filling_ = false;  // tree signals come from the binding itself
    FindWindow* findWindow_ = nullptr;  // made on first use, owned by the window
};

}  // namespace wf::ui
