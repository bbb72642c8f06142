#pragma once
// The project property dialog (TfrmAppSetup): every setting of one project on two pages. The values
// stay in the controls until OK, which checks them whole, writes them all and saves once.
#include <QHash>
#include <memory>
#include <string>

#include "workbench/app_dir_tree.h"
#include "workbench/project_settings_form.h"
#include "workbench/ui/base_dialog.h"
#include "workbench/ui/dialog_services.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace wf {
class TAppGenerateSetup;
class TAppGenerateSetups;
class TDBSetting;
}

namespace wf::ui {

class ProjectSettingsDialog : public BaseDialog {
    Q_OBJECT
public:
    // saveGroup: the project belongs to the group already, and OK saves the group file; a new
    // project is saved when its caller adds it.
    ProjectSettingsDialog(TAppGenerateSetup& project, TDBSetting& dataSources, TAppGenerateSetups& projects,
                          const DialogServices& services, bool saveGroup, QWidget* parent = nullptr);
    ~ProjectSettingsDialog() override;

    QTabWidget* pages() const { return pages_; }
    QTreeWidget* dirTree() const { return dirTree_; }
    QMenu* dirMenu() const { return dirMenu_; }
    QComboBox* dataSourceList() const { return dataSource_; }
    // The values as the controls hold them.
    ProjectSettingsValues values() const;

    void chooseDataSource();  // the "..." beside the data source
    void chooseProjectPath();  // the "..." beside the project path
    void addExternalFiles();
    void removeExternalFiles();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildProjectPage(QWidget* page);
    void buildOtherPage(QWidget* page);
    void buildDirMenu();
    void fillDataSources(const std::string& select);
    void fillDirTree(const AppDirNode* select = nullptr, bool edit = false);
    void fillExternalFiles();
    AppDirNode* selectedDir() const;
    void dirRenamed(QTreeWidgetItem* item, int column);
    void confirm();
    void focusField(ProjectField field);
    void whenFirstShown();

    TAppGenerateSetup& project_;
    TDBSetting& dataSources_;
    TAppGenerateSetups& projects_;
    const DialogServices& services_;
    bool saveGroup_;
    bool shown_ = false;
    AppDirTree dirs_;
    ExternalFileList externals_;
    QHash<QTreeWidgetItem*, AppDirNode*> dirNodes_;
    bool filling_ = false;

    QTabWidget* pages_ = nullptr;
    QLineEdit *appName_ = nullptr, *appTitle_ = nullptr, *mainName_ = nullptr, *mainUnit_ = nullptr,
              *mainTitle_ = nullptr, *loginName_ = nullptr, *loginUnit_ = nullptr, *loginTitle_ = nullptr,
              *propertyUnit_ = nullptr, *persistUnit_ = nullptr, *appPath_ = nullptr, *sourceDir_ = nullptr,
              *binDir_ = nullptr, *dcuDir_ = nullptr;
    QCheckBox *mutex_ = nullptr, *startupMenu_ = nullptr, *autoLogon_ = nullptr, *includeLogin_ = nullptr,
              *autoUpgrade_ = nullptr, *frameClasses_ = nullptr, *renameOld_ = nullptr, *relativePath_ = nullptr;
    QComboBox *skin_ = nullptr, *dataSource_ = nullptr;
    QTreeWidget* dirTree_ = nullptr;
    QMenu* dirMenu_ = nullptr;
    QListWidget* externalList_ = nullptr;
    QRadioButton *copy_ = nullptr, *use_ = nullptr;
};

}  // namespace wf::ui
