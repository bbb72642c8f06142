// The main window's menus, toolbars, status bar and tray icon.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>

#include "workbench/ui/app_icon.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/workbench_actions.h"

namespace wf::ui {

// Builds the five menu-bar menus from the shared actions, so a command keeps the same enabled
// state and check mark wherever it appears. The recent, property and output menus are kept in
// fields because the accessors hand them out to other code. objectPage_ must already exist when
// this runs, since the last step extends that page's popup.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* project = bar->addMenu(QStringLiteral("工程(&J)"));
    project->setObjectName(QStringLiteral("mnuProject"));
    project->addAction(action(Command::NewProject));
    project->addAction(action(Command::CloseProject));
    // The submenu is created empty here; rebuildRecentProjects fills it later from the project
    // group.
    recentMenu_ = project->addMenu(QStringLiteral("最近打开(&R)"));
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    project->addSeparator();
    project->addAction(action(Command::CurPrjProp));
    project->addSeparator();
    project->addAction(action(Command::ProjectsMgr));
    project->addAction(action(Command::DataSourceMgr));
    project->addSeparator();
    project->addAction(action(Command::PrjGroupSaveAs));
    project->addAction(action(Command::DataSourceSaveAs));
    project->addSeparator();
    project->addAction(action(Command::Exit));

    // The property and output menus go into fields, while the project, tools and window menus stay
    // local because nothing outside this method reaches them.
    propertyMenu_ = bar->addMenu(QStringLiteral("属性(&P)"));
    propertyMenu_->setObjectName(QStringLiteral("mnuProperty"));
    propertyMenu_->addAction(action(Command::TableBatch));
    propertyMenu_->addAction(action(Command::FieldBatch));

    outputMenu_ = bar->addMenu(QStringLiteral("输出(&O)"));
    outputMenu_->setObjectName(QStringLiteral("mnuOutput"));
    outputMenu_->addAction(action(Command::OutputPrjs));
    outputMenu_->addSeparator();
    outputMenu_->addAction(action(Command::OutputPersistClass));
    outputMenu_->addAction(action(Command::OutputFieldClass));
    outputMenu_->addAction(action(Command::OutputInputFrm));
    outputMenu_->addAction(action(Command::OutputQueryFrm));

    QMenu* tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->addAction(action(Command::ClassMap));
    tools->addAction(action(Command::ControlMap));
    tools->addAction(action(Command::EnumEditor));
    tools->addSeparator();
    tools->addAction(action(Command::ExtractFiles));
    tools->addSeparator();
    tools->addAction(action(Command::AutoOpenLast));

    QMenu* windows = bar->addMenu(QStringLiteral("窗口(&W)"));
    windows->setObjectName(QStringLiteral("mnuWindow"));
    // The panel commands and CloseAll are among the window commands the window carries out itself,
    // so registerOwnCommands supplies their handlers.
    windows->addAction(action(Command::PropWin));
    windows->addAction(action(Command::OutputWin));
    windows->addAction(action(Command::ResultWin));
    windows->addSeparator();
    windows->addAction(action(Command::CloseAll));

    // The object list's popup ends with the re-read command it shares with the object toolbar.
    QMenu* popup = objectPage_->objectListMenu();
    popup->addSeparator();
    // The popup gets the same QAction as the object toolbar, so enabling, disabling or triggering
    // it reaches both places at once.
    popup->addAction(action(Command::RereadTable));
}

// Fills the main toolbar and adds commands to the toolbars owned by the object page and the output
// panel. It must run after objectPage_ and outputPanel_ have been created, because it uses both
// without checking them.
void MainWindow::buildToolBars() {
    QToolBar* main = addToolBar(QStringLiteral("工具栏"));
    main->setObjectName(QStringLiteral("tbMain"));
    // The main toolbar is pinned with its text beside the icon, unlike the page toolbars, which
    // keep whatever style their owners gave them.
    main->setMovable(false);
    main->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    main->addAction(action(Command::NewProject));
    main->addAction(action(Command::CurPrjProp));
    main->addAction(action(Command::CloseProject));
    main->addSeparator();
    main->addAction(action(Command::ProjectsMgr));
    main->addAction(action(Command::DataSourceMgr));
    main->addSeparator();
    main->addAction(action(Command::OutputPrjs));

    QToolBar* objects = objectPage_->objectToolBar();
    objects->addAction(action(Command::OpenDataSource));
    objects->addAction(action(Command::RereadTable));
    objects->addSeparator();
    objects->addAction(action(Command::BtnOutputPersistClasses));
    objects->addAction(action(Command::BtnOutputFieldClass));
    objects->addAction(action(Command::BtnOutputInputFrm));
    objects->addAction(action(Command::BtnOutputQueryFrm));
    objects->addSeparator();
    objects->addAction(action(Command::CheckBaseClass));
    objects->addAction(action(Command::SaveProp));

    QToolBar* editor = outputPanel_->editorToolBar();
    editor->addAction(action(Command::Save));
    editor->addAction(action(Command::SaveAs));
    outputPanel_->addEditActions();
    outputPanel_->addPreviewAction(action(Command::DfmPreview));
}

// Lays out the status text, the progress bar and the count text. The permanent widgets sit at the
// right and stay visible while a temporary status message is shown, whereas the text label can be
// covered by one.
void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    statusText_ = new QLabel(bar);
    statusText_->setObjectName(QStringLiteral("stStatus"));
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("stProgress"));
    progress_->setFixedWidth(160);
    progress_->setTextVisible(false);
    // A range of 0 to 1 with value 0 shows an empty bar until reportProgress sets a real range. A
    // 0 to 0 range would make Qt draw a busy indicator instead.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    countText_ = new QLabel(bar);
    countText_->setObjectName(QStringLiteral("stCount"));
    countText_->setMinimumWidth(360);
    // Stretch factor 1 gives all spare width to the status text; the progress bar keeps its fixed
    // width and the count label its minimum.
    bar->addWidget(statusText_, 1);
    bar->addPermanentWidget(progress_);
    bar->addPermanentWidget(countText_);
}

// Creates and shows the tray icon together with its context menu. The icon exists whether or not
// trayAvailable is set.
void MainWindow::buildTray() {
    tray_ = new QSystemTrayIcon(appIcon(), this);
    tray_->setObjectName(QStringLiteral("trayIcon"));
    tray_->setToolTip(QStringLiteral("Wrenforge，快速构建Delphi应用"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmTray"));
    QAction* showMain = menu->addAction(QStringLiteral("显示主界面(&S)"));
    showMain->setObjectName(QStringLiteral("mniShowMain"));
    QFont bold = showMain->font();
    bold.setBold(true);  // the default item
    showMain->setFont(bold);
    // Exit reuses the window's shared action, so leaving from the tray ends the application
    // exactly as the project menu does.
    menu->addAction(action(Command::Exit));
    tray_->setContextMenu(menu);
    connect(showMain, &QAction::triggered, this, &MainWindow::restoreFromTray);
    // Only a double-click restores the window. The context menu opens through setContextMenu, and
    // other activations are ignored here.
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) restoreFromTray();
    });
    tray_->show();
}

}  // namespace wf::ui
