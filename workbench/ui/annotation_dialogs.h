#pragma once
// The dialogs that edit annotations outside the property sheet: the two batch grids, the
// master-detail relations, the enumeration editor, the type map and the control map, and the
// small choosers they use.
#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "workbench/dialogs/child_relations_model.h"
#include "workbench/dialogs/enum_editor_model.h"
#include "workbench/dialogs/type_map_model.h"
#include "workbench/ui/dialog_prompts.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace wf {
class TDBObject;
class TDataTypeMap;
class TCustomerPersist;
}  // namespace wf

namespace wf::ui {

class BatchGridDialog;

// "全部表(视图)属性" and "全部字段属性" over the live schema. The relation dialog of column 11 uses
// `relationStore`, a store instance of its own.
std::unique_ptr<BatchGridDialog> makeBatchTableDialog(TDBObject& reader, const TDataTypeMap* map,
                                                      TPropertyPersist& relationStore, DialogPrompts prompts,
                                                      QWidget* parent);
std::unique_ptr<BatchGridDialog> makeBatchFieldDialog(TDBObject& reader, const TDataTypeMap* map,
                                                      DialogPrompts prompts, QWidget* parent);

// "请选择...": names with check boxes; the checked ones after OK, none when cancelled.
std::optional<std::vector<std::string>> chooseChecked(QWidget* parent, const std::vector<std::pair<std::string, bool>>& items);

// "编辑明细表".
class ChildRelationsDialog : public QDialog {
    Q_OBJECT
public:
    ChildRelationsDialog(TPropertyPersist& store, const TDBObject* reader, DialogPrompts prompts, QWidget* parent = nullptr);
    void setMasterTable(const std::string& table);
    std::string resultText() const { return model_.resultText(); }
    ChildRelationsModel& model() { return model_; }
    QTableWidget* grid() const { return grid_; }
    QComboBox* masterField() const { return master_; }
    QListWidget* proposals() const { return proposals_; }
    void addRow();
    void deleteRow();
    // Takes the proposal in the current row of the proposal list into the grid.
    void takeProposal();
    bool confirm();

private:
    void fill();
    void fillProposals();
    ChildRelationsModel model_;
    DialogPrompts prompts_;
    QLabel* caption_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QComboBox* master_ = nullptr;
    QListWidget* proposals_ = nullptr;
    QWidget* proposalBox_ = nullptr;
};

// "枚举属性维护".
class EnumEditorDialog : public QDialog {
    Q_OBJECT
public:
    EnumEditorDialog(TCustomerPersist& store, DialogPrompts prompts, QWidget* parent = nullptr);
    EnumEditorModel& model() { return model_; }
    QComboBox* names() const { return names_; }
    QListWidget* items() const { return items_; }

    void chooseName(int index);
    void addName();
    void deleteName();
    void renameName();
    void addItem();
    void deleteItems();
    void moveItems(bool up);
    void editItem(int row);
    void loadFile(const QString& file);
    void saveFile(const QString& file);
    void save();
    void discard();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool saveChangesFirst();  // asks when modified; false when a save failed
    std::optional<std::string> askEntry(const QString& label, bool forName, const std::string& start = {});
    void showNames();
    void showItems(const std::vector<int>& selected = {});
    std::vector<int> selectedRows() const;

    EnumEditorModel model_;
    DialogPrompts prompts_;
    QComboBox* names_ = nullptr;
    QListWidget* items_ = nullptr;
    std::string shown_;  // the name whose texts the list shows
};

// "设置数据类型与元类型的映射关系".
class TypeMapDialog : public QDialog {
    Q_OBJECT
public:
    TypeMapDialog(const std::filesystem::path& mapFile, DialogPrompts prompts, QWidget* parent = nullptr);
    // Preselects a database kind by its name.
    void setKindName(const QString& name);
    TypeMapModel& model() { return model_; }
    QTableWidget* grid() const { return grid_; }
    QComboBox* kinds() const { return kinds_; }
    void fill(bool defaults);
    bool save();

private:
    TypeMapModel model_;
    DialogPrompts prompts_;
    QComboBox* kinds_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    bool filling_ = false;
};

// "查看元类型与控件的映射关系".
class ControlMapDialog : public QDialog {
    Q_OBJECT
public:
    explicit ControlMapDialog(QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_ = nullptr;
};

}  // namespace wf::ui
