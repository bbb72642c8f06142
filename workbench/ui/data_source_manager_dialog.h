#pragma once
// The data-source manager (TfrmDataSourceMgr): the data sources with their kinds and (masked)
// connection strings; add, change, delete, rename, change kind and test, save as; in choosing
// mode a "选择" button closes it with the selected data source.
#include <memory>
#include <string>

#include "workbench/data_source_manager.h"
#include "workbench/ui/base_dialog.h"
#include "workbench/ui/dialog_services.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace wf {
class TAppGenerateSetups;
class TDBSetting;
}

namespace wf::ui {

class DataSourceManagerDialog : public BaseDialog {
    Q_OBJECT
public:
    DataSourceManagerDialog(TDBSetting& settings, TAppGenerateSetups& projects, const DialogServices& services,
                            bool choosing, QWidget* parent = nullptr);
    ~DataSourceManagerDialog() override;

    // The data source selected when the dialog closed with "选择".
    const std::string& chosen() const { return chosen_; }
    QTreeWidget* list() const { return list_; }
    QAction* command(const char* objectName) const;
    void selectByName(const std::string& name);

    void addDataSource();
    void changeConnStr();
    void removeDataSource();
    void renameDataSource();
    void changeKind();
    void testDataSource();
    void saveAs();

protected:
    void done(int result) override;

private:
    void fill(const std::string& select = {});
    std::string selectedName() const;
    void updateStates();
    void nameEdited(QTreeWidgetItem* item, int column);

    const DialogServices& services_;
    ServicesPrompt prompt_;
    DataSourceManager model_;
    QTreeWidget* list_ = nullptr;
    std::string chosen_;
    std::string editing_;  // the name whose cell is being edited
    bool filling_ = false;
};

}  // namespace wf::ui
