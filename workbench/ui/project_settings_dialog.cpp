/*
 * Edits one project's settings on two tabs: one for names, forms, options, data source and path,
 * the other for the directory tree, output folders and external files. The constructor loads the
 * controls from ProjectSettingsValues::of(project), while the directory tree and the external file
 * list are edited through dirs_ and externals_, built from the project's own lists. values()
 * gathers every control back onto a fresh snapshot; confirm hands that to commitProjectSettings,
 * which either names a problem and a field to focus, or stores it, after which the project's
 * directories are created. dirNodes_ maps each tree item to its node, and fillDirTree rebuilds
 * both the tree and the map after each structural change.
 */
#include "workbench/ui/project_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/windows_path.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/ui/data_source_manager_dialog.h"
#include "workbench/ui/db_kind_dialog.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// The line edit's text as a std::string.
std::string str(const QLineEdit* edit) { return edit->text().toStdString(); }

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* caption, const char* name) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// The small "..." button beside a field that opens a chooser.
QToolButton* ellipsis(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// Three rows "窗体名称", "单元名称", "窗体标题" of a form group.
void formRows(QFormLayout* form, QLineEdit* name, QLineEdit* unit, QLineEdit* title) {
    form->addRow(QStringLiteral("窗体名称"), name);
    form->addRow(QStringLiteral("单元名称"), unit);
    form->addRow(QStringLiteral("窗体标题"), title);
}

// Children are set first, recursively, then the item itself; the branch popup items use this on
// the current item.
void setBranchExpanded(QTreeWidgetItem* item, bool expanded) {
    for (int c = 0; c < item->childCount(); ++c) setBranchExpanded(item->child(c), expanded);
    item->setExpanded(expanded);
}

}  // namespace

ProjectSettingsDialog::ProjectSettingsDialog(TAppGenerateSetup& project, TDBSetting& dataSources,
                                             TAppGenerateSetups& projects, const DialogServices& services,
                                             bool saveGroup, QWidget* parent)
    : BaseDialog(parent),
      project_(project),
      dataSources_(dataSources),
      projects_(projects),
      services_(services),
      saveGroup_(saveGroup),
      dirs_(project.AppDirs()),
      externals_(project.ExternalFileList()) {
    setObjectName(QStringLiteral("frmAppSetup"));
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    pages_ = new QTabWidget(clientArea());
    pages_->setObjectName(QStringLiteral("pcSetup"));
    auto* projectPage = new QWidget(pages_);
    auto* otherPage = new QWidget(pages_);
    pages_->addTab(projectPage, QStringLiteral("工程属性"));
    pages_->addTab(otherPage, QStringLiteral("其它属性"));
    layout->addWidget(pages_);
    // Both pages are built before the values are loaded, because the loading below writes into the
    // controls they create.
    buildProjectPage(projectPage);
    buildOtherPage(otherPage);

    QPushButton* ok = addButton(QStringLiteral("确定(&O)"), "btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ProjectSettingsDialog::confirm);
    connect(addButton(QStringLiteral("关闭"), "btnClose"), &QPushButton::clicked, this, &QDialog::reject);

    // The project's values into the controls.
    const ProjectSettingsValues v = ProjectSettingsValues::of(project);
    appName_->setText(qs(v.AppName));
    appTitle_->setText(qs(v.AppTitle));
    mutex_->setChecked(v.IsMutex);
    startupMenu_->setChecked(v.PutintoStartupMenu);
    autoLogon_->setChecked(v.AutoLogon);
    mainName_->setText(qs(v.MainFormName));
    mainUnit_->setText(qs(v.MainFormUnit));
    mainTitle_->setText(qs(v.MainFormTitle));
    includeLogin_->setChecked(v.IncludeLoginForm);
    loginName_->setText(qs(v.LoginFormName));
    loginUnit_->setText(qs(v.LoginFormUnit));
    loginTitle_->setText(qs(v.LoginFormTitle));
    propertyUnit_->setText(qs(v.PersistPropertyUnitName));
    persistUnit_->setText(qs(v.PersistUnitName));
    // The combo index is the TSkinType value, so the item order of skin_ must follow that enum;
    // values() casts it back the same way.
    skin_->setCurrentIndex(static_cast<int>(v.SkinType));
    autoUpgrade_->setChecked(v.AutoUpgrade);
    frameClasses_->setChecked(v.OnFrameClasses);
    renameOld_->setChecked(v.AutoRenameOldFile);
    appPath_->setText(qs(v.AppPath));
    sourceDir_->setText(qs(v.SourceFilePath));
    binDir_->setText(qs(v.BinFilePath));
    dcuDir_->setText(qs(v.DcuFilePath));
    (v.ExternalType == TExternalType::etCopy ? copy_ : use_)->setChecked(true);
    relativePath_->setChecked(v.ExternalFileUseRelativePath);
    // Enabled only for etUse; afterwards the toggled connection on use_ keeps it in step.
    relativePath_->setEnabled(v.ExternalType == TExternalType::etUse);
    // Fills the data-source combo and selects the project's connection by name.
    fillDataSources(v.ConnName);
    fillDirTree();
    fillExternalFiles();

    // A project with an empty name is titled as a new project, otherwise by its name.
    setWindowTitle(v.AppName.empty() ? QStringLiteral("新工程") : qs(v.AppName) + QStringLiteral(" 属性"));
    resize(640, 560);
}

ProjectSettingsDialog::~ProjectSettingsDialog() = default;

void ProjectSettingsDialog::buildProjectPage(QWidget* page) {
    auto* grid = new QGridLayout(page);

    auto* projectBox = new QGroupBox(QStringLiteral("工程(&J)"), page);
    auto* projectForm = new QFormLayout(projectBox);
    appName_ = lineEdit(projectBox, "edtAppName");
    appTitle_ = lineEdit(projectBox, "edtAppTitle");
    projectForm->addRow(QStringLiteral("工程名称"), appName_);
    projectForm->addRow(QStringLiteral("工程标题"), appTitle_);
    auto* flags = new QHBoxLayout;
    mutex_ = checkBox(projectBox, "运行时单实例(&S)", "chkIsMutex");
    startupMenu_ = checkBox(projectBox, "加入启动菜单", "chkStartupMenu");
    autoLogon_ = checkBox(projectBox, "自动登录", "chkAutoLogon");
    flags->addWidget(mutex_);
    flags->addWidget(startupMenu_);
    flags->addWidget(autoLogon_);
    projectForm->addRow(flags);
    grid->addWidget(projectBox, 0, 0, 1, 2);

    auto* mainBox = new QGroupBox(QStringLiteral("主窗体(&M)"), page);
    auto* mainForm = new QFormLayout(mainBox);
    mainName_ = lineEdit(mainBox, "edtMainFormName");
    mainUnit_ = lineEdit(mainBox, "edtMainFormUnit");
    mainTitle_ = lineEdit(mainBox, "edtMainFormTitle");
    formRows(mainForm, mainName_, mainUnit_, mainTitle_);
    grid->addWidget(mainBox, 1, 0);

    auto* loginBox = new QGroupBox(page);
    auto* loginLayout = new QVBoxLayout(loginBox);
    includeLogin_ = checkBox(loginBox, "包含登录窗体(&L)", "chkIncludeLoginForm");
    loginLayout->addWidget(includeLogin_);
    auto* loginForm = new QFormLayout;
    loginName_ = lineEdit(loginBox, "edtLoginFormName");
    loginUnit_ = lineEdit(loginBox, "edtLoginFormUnit");
    loginTitle_ = lineEdit(loginBox, "edtLoginFormTitle");
    formRows(loginForm, loginName_, loginUnit_, loginTitle_);
    loginLayout->addLayout(loginForm);
    grid->addWidget(loginBox, 1, 1);

    auto* persistBox = new QGroupBox(QStringLiteral("持久单元"), page);
    auto* persistForm = new QFormLayout(persistBox);
    propertyUnit_ = lineEdit(persistBox, "edtPersistPropertyUnitName");
    persistUnit_ = lineEdit(persistBox, "edtPersistUnitName");
    persistForm->addRow(QStringLiteral("持久属性单元名称"), propertyUnit_);
    persistForm->addRow(QStringLiteral("持久单元名称"), persistUnit_);
    grid->addWidget(persistBox, 2, 0);

    auto* options = new QVBoxLayout;
    skin_ = new QComboBox(page);
    skin_->setObjectName(QStringLiteral("cbbSkin"));
    // Item order gives the combo indices that map to TSkinType values.
    skin_->addItems({QStringLiteral("不支持换肤"), QStringLiteral("支持VCLSkin"), QStringLiteral("支持AlphaControl")});
    autoUpgrade_ = checkBox(page, "支持在线升级(&O)", "chkAutoUpgrade");
    frameClasses_ = checkBox(page, "基于简单持久框架生成代码", "chkOnFrameClasses");
    options->addWidget(skin_);
    options->addWidget(autoUpgrade_);
    options->addWidget(frameClasses_);
    grid->addLayout(options, 2, 1);

    renameOld_ = checkBox(page, "输出文件时,如果文件存在则原文件改名为 文件名+当前日期", "chkAutoRenameOldFile");
    grid->addWidget(renameOld_, 3, 0, 1, 2);

    auto* places = new QFormLayout;
    auto* sourceRow = new QHBoxLayout;
    dataSource_ = new QComboBox(page);
    dataSource_->setObjectName(QStringLiteral("cbbDataSource"));
    QToolButton* chooseSource = ellipsis(page, "btnDataSource");
    sourceRow->addWidget(dataSource_, 1);
    sourceRow->addWidget(chooseSource);
    auto* sourceLabel = new QLabel(QStringLiteral("数据源(&S)"), page);
    // The buddy lets the label's mnemonic move focus to the combo.
    sourceLabel->setBuddy(dataSource_);
    places->addRow(sourceLabel, sourceRow);
    auto* pathRow = new QHBoxLayout;
    appPath_ = lineEdit(page, "edtAppPath");
    QToolButton* choosePath = ellipsis(page, "btnAppPath");
    pathRow->addWidget(appPath_, 1);
    pathRow->addWidget(choosePath);
    auto* pathLabel = new QLabel(QStringLiteral("工程路径(&P)"), page);
    pathLabel->setBuddy(appPath_);
    places->addRow(pathLabel, pathRow);
    grid->addLayout(places, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    connect(chooseSource, &QToolButton::clicked, this, &ProjectSettingsDialog::chooseDataSource);
    connect(choosePath, &QToolButton::clicked, this, &ProjectSettingsDialog::chooseProjectPath);
    // The copy key on the combo puts the shown connection name on the clipboard; as a widget
    // shortcut it fires only while the combo has focus.
    auto* copyName = new QShortcut(QKeySequence(QKeySequence::Copy), dataSource_);
    copyName->setContext(Qt::WidgetShortcut);
    connect(copyName, &QShortcut::activated, this, [this] { QApplication::clipboard()->setText(dataSource_->currentText()); });
}

void ProjectSettingsDialog::buildOtherPage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* dirsLabel = new QLabel(QStringLiteral("创建工程目录(&R)"), page);
    dirTree_ = new QTreeWidget(page);
    dirTree_->setObjectName(QStringLiteral("tvAppDirs"));
    dirTree_->setHeaderHidden(true);
    // Only the edit key opens the in-place editor; the rename popup item opens it too.
    dirTree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    dirTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    dirsLabel->setBuddy(dirTree_);
    layout->addWidget(dirsLabel, 0, 0);
    layout->addWidget(dirTree_, 1, 0);

    auto* folders = new QFormLayout;
    sourceDir_ = lineEdit(page, "edtSourceFilePath");
    binDir_ = lineEdit(page, "edtBinFilePath");
    dcuDir_ = lineEdit(page, "edtDcuFilePath");
    // Read-only: these are set only by the popup's set-folder items and by a directory rename.
    for (QLineEdit* e : {sourceDir_, binDir_, dcuDir_}) e->setReadOnly(true);
    folders->addRow(QStringLiteral("源码文件夹"), sourceDir_);
    folders->addRow(QStringLiteral("输出文件夹"), binDir_);
    folders->addRow(QStringLiteral("单元输出文件夹"), dcuDir_);
    layout->addLayout(folders, 1, 1, Qt::AlignTop);

    auto* externalLabel = new QLabel(QStringLiteral("引入外部文件(&I)"), page);
    externalList_ = new QListWidget(page);
    externalList_->setObjectName(QStringLiteral("lstExternalFiles"));
    externalList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    externalList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    externalList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    externalLabel->setBuddy(externalList_);
    layout->addWidget(externalLabel, 2, 0);
    layout->addWidget(externalList_, 3, 0);

    auto* side = new QVBoxLayout;
    auto* add = new QPushButton(QStringLiteral("添加(&A)"), page);
    add->setObjectName(QStringLiteral("btnAddExternal"));
    auto* remove = new QPushButton(QStringLiteral("删除(&D)"), page);
    remove->setObjectName(QStringLiteral("btnRemoveExternal"));
    // Disabled until the list has a selection; the handler below switches it.
    remove->setEnabled(false);
    copy_ = new QRadioButton(QStringLiteral("复制(&C)"), page);
    use_ = new QRadioButton(QStringLiteral("引用(&U)"), page);
    relativePath_ = checkBox(page, "使用相对路径", "chkRelativePath");
    // An explicit initializer_list because the widgets have different types.
    for (QWidget* w : std::initializer_list<QWidget*>{add, remove, copy_, use_, relativePath_}) side->addWidget(w);
    side->addStretch(1);
    layout->addLayout(side, 3, 1);

    auto* addItem = new QAction(QStringLiteral("添加(&A)"), externalList_);
    auto* removeItem = new QAction(QStringLiteral("删除(&D)"), externalList_);
    removeItem->setShortcut(QKeySequence::Delete);
    removeItem->setShortcutContext(Qt::WidgetShortcut);
    removeItem->setEnabled(false);
    externalList_->addAction(addItem);
    externalList_->addAction(removeItem);
    connect(add, &QPushButton::clicked, this, &ProjectSettingsDialog::addExternalFiles);
    connect(addItem, &QAction::triggered, this, &ProjectSettingsDialog::addExternalFiles);
    connect(remove, &QPushButton::clicked, this, &ProjectSettingsDialog::removeExternalFiles);
    connect(removeItem, &QAction::triggered, this, &ProjectSettingsDialog::removeExternalFiles);
    // Remove button and Remove popup item follow whether any file is selected.
    connect(externalList_, &QListWidget::itemSelectionChanged, this, [this, remove, removeItem] {
        const bool any = !externalList_->selectedItems().isEmpty();
        remove->setEnabled(any);
        removeItem->setEnabled(any);
    });
    // Relative paths apply only to referenced files, so the box follows the use_ radio button.
    connect(use_, &QRadioButton::toggled, relativePath_, &QCheckBox::setEnabled);

    buildDirMenu();
    connect(dirTree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click on an item makes it current so the onSelected commands act on it; a click
        // on empty space keeps the previous current item.
        if (QTreeWidgetItem* item = dirTree_->itemAt(at)) dirTree_->setCurrentItem(item);
        // With no directories, only add directory and the set output and set unit-output items
        // stay enabled; the latter two still do nothing without a current item, as they go through
        // onSelected.
        const bool any = !dirs_.empty();
        for (QAction* a : dirMenu_->actions()) {
            const QString name = a->objectName();
            if (!a->isSeparator())
                a->setEnabled(any || name == QLatin1String("mniAddDir") || name == QLatin1String("mniSetBinDir") ||
                              name == QLatin1String("mniSetDcuDir"));
        }
        dirMenu_->popup(dirTree_->viewport()->mapToGlobal(at));
    });
    connect(dirTree_, &QTreeWidget::itemChanged, this, &ProjectSettingsDialog::dirRenamed);
}

void ProjectSettingsDialog::buildDirMenu() {
    dirMenu_ = new QMenu(this);
    dirMenu_->setObjectName(QStringLiteral("pmAppDirs"));
    // Adds a popup item with its caption and object name, and runs the given function when
    // triggered.
    auto item = [this](const char* caption, const char* name, std::function<void()> run) {
        QAction* a = dirMenu_->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    // Commands on the selected directory do nothing while none is selected.
    auto onSelected = [this](std::function<void(AppDirNode&, QTreeWidgetItem*)> run) {
        // The current item is read when the command runs; without a current item mapped in
        // dirNodes_, run is not called.
        return [this, run] {
            QTreeWidgetItem* item = dirTree_->currentItem();
            if (AppDirNode* node = selectedDir()) run(*node, item);
        };
    };
    // Writes the node's full path, as AppDirTree::pathOf gives it, into the given read-only folder
    // field.
    auto setFolder = [onSelected](QLineEdit* edit) {
        return onSelected([edit](AppDirNode& node, QTreeWidgetItem*) { edit->setText(qs(AppDirTree::pathOf(node))); });
    };
    // The new node is selected and its editor opened so it can be named at once.
    item("添加目录(&I)", "mniAddDir", [this] { fillDirTree(&dirs_.addTop(), true); });
    item("添加子目录(&R)", "mniAddSubDir", onSelected([this](AppDirNode& node, QTreeWidgetItem*) { fillDirTree(&dirs_.addChild(node), true); }));
    item("重命名(&N)", "mniRenameDir", onSelected([this](AppDirNode&, QTreeWidgetItem* it) { dirTree_->editItem(it, 0); }));
    item("删除(&D)", "mniDeleteDir", onSelected([this](AppDirNode& node, QTreeWidgetItem*) {
             // After confirmation the tree is rebuilt and selects the node that remove returns.
             if (services_.ask(this, QStringLiteral("确实要删除吗?"))) fillDirTree(dirs_.remove(node));
         }));
    item("清空(&C)", "mniClearDirs", [this] {
        // Does nothing on an empty tree or when the user declines.
        if (dirs_.empty() || !services_.ask(this, QStringLiteral("确实要清空吗?"))) return;
        dirs_.clear();
        fillDirTree();
    });
    dirMenu_->addSeparator();
    item("展开分支", "mniExpandBranch", onSelected([](AppDirNode&, QTreeWidgetItem* it) { setBranchExpanded(it, true); }));
    item("折叠分支", "mniCollapseBranch", onSelected([](AppDirNode&, QTreeWidgetItem* it) { setBranchExpanded(it, false); }));
    item("全部展开(&E)", "mniExpandAll", [this] { dirTree_->expandAll(); });
    item("全部折叠(&O)", "mniCollapseAll", [this] { dirTree_->collapseAll(); });
    dirMenu_->addSeparator();
    item("设为源码文件夹", "mniSetSourceDir", setFolder(sourceDir_));
    item("设为输出文件夹", "mniSetBinDir", setFolder(binDir_));
    item("设为单元输出文件夹", "mniSetDcuDir", setFolder(dcuDir_));
    // Acts on the project at once, as the stored directories become the group's default.
    item("设为默认目录结构", "mniSetDefaultDirs", [this] { project_.SetIsDefaultAppDirs(true); });
}

void ProjectSettingsDialog::fillDataSources(const std::string& select) {
    dataSource_->clear();
    int chosen = -1;
    for (const TDBConnRec& rec : dataSources_.Connections()) {
        // Matches by equal length and a case-insensitive compare, so a stored "main" selects an
        // entry "MAIN"; with no match the index stays -1, the combo shows nothing and values()
        // stores an empty connection name.
        if (rec.ConnName.size() == select.size() && QString::compare(qs(rec.ConnName), qs(select), Qt::CaseInsensitive) == 0)
            chosen = dataSource_->count();
        // The icon follows the database type of the connection.
        dataSource_->addItem(databaseKindIcon(rec.DBType), qs(rec.ConnName));
    }
    dataSource_->setCurrentIndex(chosen);
}

void ProjectSettingsDialog::fillDirTree(const AppDirNode* select, bool edit) {
    // Building items raises itemChanged; filling_ makes dirRenamed ignore those.
    filling_ = true;
    dirTree_->clear();
    // The old items are deleted by clear, so their map entries must go too.
    dirNodes_.clear();
    QTreeWidgetItem* selected = nullptr;
    // Held in a std::function so the lambda can call itself for each level of children.
    std::function<void(const std::vector<std::unique_ptr<AppDirNode>>&, QTreeWidgetItem*)> add =
        [&](const std::vector<std::unique_ptr<AppDirNode>>& level, QTreeWidgetItem* parent) {
            for (const auto& node : level) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(dirTree_);
                item->setText(0, qs(node->name));
                item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
                item->setFlags(item->flags() | Qt::ItemIsEditable);
                // Records which node the item shows, for selectedDir and dirRenamed.
                dirNodes_.insert(item, node.get());
                if (node.get() == select) selected = item;
                add(node->children, item);
            }
        };
    add(dirs_.top(), nullptr);
    // Every rebuild shows the tree fully expanded; earlier collapsed branches are not kept.
    dirTree_->expandAll();
    filling_ = false;
    if (selected) {
        dirTree_->setCurrentItem(selected);
        // edit is used for a newly added directory, so its name can be typed at once.
        if (edit) dirTree_->editItem(selected, 0);
    }
}

void ProjectSettingsDialog::fillExternalFiles() {
    // The list scrolls sideways by itself as far as its widest entry.
    externalList_->clear();
    // The tooltip repeats the full path of each file.
    for (const std::string& file : externals_.files()) (new QListWidgetItem(qs(file), externalList_))->setToolTip(qs(file));
}

AppDirNode* ProjectSettingsDialog::selectedDir() const {
    QTreeWidgetItem* item = dirTree_->currentItem();
    // No current item, or one not in the map, gives null.
    return item ? dirNodes_.value(item, nullptr) : nullptr;
}

void ProjectSettingsDialog::dirRenamed(QTreeWidgetItem* item, int) {
    // Ignores the changes raised while fillDirTree builds the items.
    if (filling_) return;
    AppDirNode* node = dirNodes_.value(item, nullptr);
    if (!node) return;
    // Passed by reference because rename may change the source folder path; the field is rewritten
    // from it whether or not a problem is reported.
    std::string source = sourceDir_->text().toStdString();
    // The trimmed new name goes to dirs_; a non-empty result is a message for the user.
    const std::string problem = dirs_.rename(*node, item->text(0).trimmed().toStdString(), source);
    if (!problem.empty()) services_.showInfo(this, qs(problem));
    sourceDir_->setText(qs(source));
    // Rebuilt afterwards: the edit that reported the change is still closing.
    QTimer::singleShot(0, this, [this, node] { fillDirTree(node); });
}

void ProjectSettingsDialog::chooseDataSource() {
    // Opened in choose mode (true) with the current name preselected, if any.
    DataSourceManagerDialog manager(dataSources_, projects_, services_, true, this);
    const std::string current = dataSource_->currentText().toStdString();
    if (!current.empty()) manager.selectByName(current);
    if (manager.exec() != QDialog::Accepted) return;
    // Refilled because the manager may have changed the connections, then the chosen name is
    // selected.
    fillDataSources(manager.chosen());
}

void ProjectSettingsDialog::chooseProjectPath() {
    // The chooser starts in the typed path only when that folder exists.
    const QString start = QDir(appPath_->text()).exists() ? appPath_->text() : QString();
    const QString folder = services_.folder(this, QStringLiteral("请选择工程文件保存的路径:"), start);
    if (folder.isEmpty()) return;
    // The chosen folder always ends with a path separator.
    appPath_->setText(qs(winpath::withTrailingSeparator(folder.toStdString())));
}

void ProjectSettingsDialog::addExternalFiles() {
    const QStringList files = services_.openFiles(
        this, QStringLiteral("请选择要引入的外部文件:"),
        QStringLiteral("Delphi文件(*.pas *.dfm);;Delphi单元文件(*.pas);;Delphi窗体文件(*.dfm);;二进制文件(*.bin);;"
                       "动态链接库(*.dll);;文本文件(*.txt);;所有文件(*)"));
    std::vector<std::string> paths;
    for (const QString& f : files) paths.push_back(f.toStdString());
    // add returns how many were added; cancelling the chooser gives an empty list, adds nothing
    // and leaves the list alone.
    if (externals_.add(paths) > 0) fillExternalFiles();
}

void ProjectSettingsDialog::removeExternalFiles() {
    const QList<QListWidgetItem*> selected = externalList_->selectedItems();
    if (selected.isEmpty() || !services_.ask(this, QStringLiteral("确实要删除选定的项目吗?"))) return;
    std::vector<std::string> paths;
    // Items are removed by their shown text, which is the stored path.
    for (const QListWidgetItem* item : selected) paths.push_back(item->text().toStdString());
    externals_.remove(paths);
    fillExternalFiles();
}

ProjectSettingsValues ProjectSettingsDialog::values() const {
    ProjectSettingsValues v = ProjectSettingsValues::of(project_);  // carries the hidden values along
    v.AppName = str(appName_);
    v.AppTitle = str(appTitle_);
    v.IsMutex = mutex_->isChecked();
    v.AutoLogon = autoLogon_->isChecked();
    v.PutintoStartupMenu = startupMenu_->isChecked();
    v.MainFormName = str(mainName_);
    v.MainFormUnit = str(mainUnit_);
    v.MainFormTitle = str(mainTitle_);
    v.IncludeLoginForm = includeLogin_->isChecked();
    v.LoginFormName = str(loginName_);
    v.LoginFormUnit = str(loginUnit_);
    v.LoginFormTitle = str(loginTitle_);
    v.PersistPropertyUnitName = str(propertyUnit_);
    v.PersistUnitName = str(persistUnit_);
    // With no skin selected (-1), the first TSkinType value is stored.
    v.SkinType = static_cast<TSkinType>(std::max(0, skin_->currentIndex()));
    v.AutoUpgrade = autoUpgrade_->isChecked();
    v.OnFrameClasses = frameClasses_->isChecked();
    v.AutoRenameOldFile = renameOld_->isChecked();
    // No selected data source stores an empty connection name.
    v.ConnName = dataSource_->currentIndex() >= 0 ? dataSource_->currentText().toStdString() : std::string();
    v.AppPath = str(appPath_);
    v.AppDirs = dirs_.toList();
    v.SourceFilePath = str(sourceDir_);
    v.BinFilePath = str(binDir_);
    v.DcuFilePath = str(dcuDir_);
    v.ExternalFileList = externals_.files();
    // The external type follows copy_; any other state counts as etUse.
    v.ExternalType = copy_->isChecked() ? TExternalType::etCopy : TExternalType::etUse;
    v.ExternalFileUseRelativePath = relativePath_->isChecked();
    return v;
}

void ProjectSettingsDialog::focusField(ProjectField field) {
    QWidget* target = nullptr;
    switch (field) {
    case ProjectField::AppName: target = appName_; break;
    case ProjectField::MainFormName: target = mainName_; break;
    case ProjectField::MainFormUnit: target = mainUnit_; break;
    case ProjectField::LoginFormName: target = loginName_; break;
    case ProjectField::LoginFormUnit: target = loginUnit_; break;
    case ProjectField::PersistPropertyUnitName: target = propertyUnit_; break;
    case ProjectField::PersistUnitName: target = persistUnit_; break;
    case ProjectField::AppPath: target = appPath_; break;
    case ProjectField::ConnName: target = dataSource_; break;
    case ProjectField::AppDirs: target = dirTree_; break;
    case ProjectField::SourceFilePath: target = sourceDir_; break;
    case ProjectField::BinFilePath: target = binDir_; break;
    case ProjectField::DcuFilePath: target = dcuDir_; break;
    case ProjectField::None: return;
    }
    // Walks up from the field to the widget that is a tab page, for example from dirTree_ to the
    // second page, and shows that page; indexOf is -1 for every other ancestor, so they change
    // nothing.
    for (QWidget* w = target; w; w = w->parentWidget()) {
        const int page = pages_->indexOf(w);
        if (page >= 0) pages_->setCurrentIndex(page);
    }
    target->setFocus();
}

void ProjectSettingsDialog::confirm() {
    // A problem leaves the dialog open with its message shown and its field focused; without one
    // the settings are committed to the project.
    if (auto problem = commitProjectSettings(values(), project_, saveGroup_, &dataSources_)) {
        services_.showInfo(this, qs(problem->message));
        focusField(problem->field);
        return;
    }
    // Directories are created only after a successful commit; those that fail are listed, but the
    // dialog still closes as accepted.
    const std::vector<std::string> unmade = createProjectDirs(project_);
    if (!unmade.empty()) {
        QString text = QStringLiteral("以下目录无法创建:");
        for (const std::string& dir : unmade) text += QLatin1Char('\n') + qs(dir);
        services_.showInfo(this, text);
    }
    accept();
}

void ProjectSettingsDialog::showEvent(QShowEvent* event) {
    BaseDialog::showEvent(event);
    // The focus and the data-source check below happen only on the first show.
    if (shown_) return;
    shown_ = true;
    pages_->setCurrentIndex(0);
    appName_->setFocus();
    // Deferred so the dialog is on screen before any message or manager dialog opens over it.
    QTimer::singleShot(0, this, &ProjectSettingsDialog::whenFirstShown);
}

void ProjectSettingsDialog::whenFirstShown() {
    // Nothing to do while at least one data source exists.
    if (dataSources_.GetConnCount() > 0) return;
    services_.showInfo(this, QStringLiteral("没有可用的数据源,请先添加数据源,再设置数据源属性."));
    DataSourceManagerDialog manager(dataSources_, projects_, services_, false, this);
    manager.exec();
    // Refilled after the manager, selecting the project's stored connection name again.
    fillDataSources(project_.ConnName());
}

}  // namespace wf::ui
