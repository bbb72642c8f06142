/*
 * The workbench's main window: a tab widget holding a start page and an object page, with the
 * object page carrying three dock panels (property, output, result), plus menus, toolbars, a
 * status bar and, when available, a tray icon. Each command is an action from WorkbenchActions
 * whose trigger runs the matching slot in handlers_; the window fills some slots itself, others
 * come through setCommandHandler, and updateCommandStates enables an action only when
 * computeCommandStates allows it and its slot is filled. The optional project group and
 * data-source list are subscribed to, so their changes empty the schema views and rebuild the
 * recent-project lists. Layout is read from the settings file when the window is built and again
 * after the first show, and is written once by saveLayout.
 */
#include "workbench/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <ctime>

#include "base/ini_file.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "base/text_case.h"
#include "workbench/dock_layout.h"
#include "workbench/recent_hotkeys.h"
#include "workbench/status_texts.h"
#include "workbench/ui/app_icon.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/start_page.h"
#include "workbench/ui/workbench_actions.h"

namespace wf::ui {

namespace {

// The window shows its layout first and only then reads the last project, so that it is painted
// before a long schema read blocks it.
constexpr int kStartupDelayMs = 200;

// Floating, and any other value, falls to the right area; placePanel never passes Floating here.
Qt::DockWidgetArea areaOf(DockSite site) {
    switch (site) {
    case DockSite::Top: return Qt::TopDockWidgetArea;
    case DockSite::Bottom: return Qt::BottomDockWidgetArea;
    case DockSite::Left: return Qt::LeftDockWidgetArea;
    default: return Qt::RightDockWidgetArea;
    }
}

// Never yields Floating, because placementOf detects floating panels before calling this; an area
// that is none of the three named ones becomes Right.
DockSite siteOf(Qt::DockWidgetArea area) {
    switch (area) {
    case Qt::TopDockWidgetArea: return DockSite::Top;
    case Qt::BottomDockWidgetArea: return DockSite::Bottom;
    case Qt::LeftDockWidgetArea: return DockSite::Left;
    default: return DockSite::Right;
    }
}

}  // namespace

// projects_ and dataSources_ may be null, and every use below checks them first.
MainWindow::MainWindow(const Options& options, QWidget* parent)
    : QMainWindow(parent),
      projects_(options.projects),
      dataSources_(options.dataSources),
      askSaveFileName_(options.askSaveFileName),
      showError_(options.showError) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(kDesignedCaption));
    setWindowIcon(appIcon());
    // The designed bounds; the stored ones apply only after the first show, with the stored state.
    const MainSettings designed;
    setGeometry(designed.mainFormLeft, designed.mainFormTop, designed.mainFormWidth, designed.mainFormHeight);

    ini_ = std::make_unique<IniFile>(options.settingsFile);
    settings_ = readMainSettings(*ini_);

    actions_ = new WorkbenchActions(this);
    buildPages();
    buildDockPanels();
    buildMenus();
    buildToolBars();
    buildStatusBar();
    if (options.trayAvailable) buildTray();
    // Runs after the actions exist; the handler slots it fills must be in place before the first
    // updateCommandStates.
    registerOwnCommands();

    // restoreDockLayout and rebuildRecentProjects use the panels, actions and menus made above, so
    // they come after every build step.
    restoreDockLayout();
    action(Command::AutoOpenLast)->setChecked(settings_.autoOpenLast);
    rebuildRecentProjects();
    subscribeToProjects();
    subscribeToDataSources();

    // The recent page is shown only when the group holds at least one project; otherwise the
    // feature page is shown.
    pages_->setCurrentWidget(startPage_);
    if (projects_ && projects_->Count() > 0)
        startPage_->showRecentPage();
    else
        startPage_->showFeaturePage();

    updateCommandStates();
}

// saveLayout does nothing if closeEvent already saved. The notifications are removed so that no
// lambda capturing this is called after the window is gone.
MainWindow::~MainWindow() {
    saveLayout();
    if (projects_) {
        projects_->RemoveProjectNotifies(this);
        projects_->ListChangedNotify().remove(this);
        projects_->AfterReorderNotify().remove(this);
    }
    if (dataSources_) dataSources_->UnRegNotice(this);
}

QAction* MainWindow::action(Command c) const { return actions_->get(c); }

// Gathers the non-empty load messages of the settings file, the project group and the data
// sources; the list is empty when all three loaded without a message.
QStringList MainWindow::loadProblems() const {
    QStringList problems;
    if (!ini_->loadProblem().empty()) problems << QString::fromStdString(ini_->loadProblem());
    if (projects_ && !projects_->LastLoadError().empty()) problems << QString::fromStdString(projects_->LastLoadError());
    if (dataSources_ && !dataSources_->LoadMessage().empty())
        problems << QString::fromStdString(dataSources_->LoadMessage());
    return problems;
}

void MainWindow::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pcMain"));
    startPage_ = new StartPage(pages_);
    objectPage_ = new ObjectPage(pages_);
    pages_->addTab(startPage_, QStringLiteral("起始页"));
    pages_->addTab(objectPage_, QStringLiteral("对象列表"));
    setCentralWidget(pages_);
    connect(startPage_, &StartPage::openProjectRequested, this, &MainWindow::openProjectRequested);
    // Dock widths that were put off while the object page was hidden are applied the first time it
    // becomes the current tab.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (dockWidthsPending_ && pages_->currentWidget() == objectPage_) applyDockSiteWidths();
    });
}

// All three panels belong to the object page, not the main window. Every show or hide of a panel
// resyncs the check marks of the window commands.
void MainWindow::buildDockPanels() {
    propertyPanel_ = new PropertyPanel(objectPage_);
    outputPanel_ = new OutputPanel(objectPage_);
    resultPanel_ = new ResultPanel(objectPage_);
    objectPage_->addDockWidget(Qt::RightDockWidgetArea, propertyPanel_);
    objectPage_->addDockWidget(Qt::RightDockWidgetArea, outputPanel_);
    objectPage_->addDockWidget(Qt::BottomDockWidgetArea, resultPanel_);
    for (QDockWidget* d : {static_cast<QDockWidget*>(propertyPanel_), static_cast<QDockWidget*>(outputPanel_),
                           static_cast<QDockWidget*>(resultPanel_)})
        connect(d, &QDockWidget::visibilityChanged, this, &MainWindow::refreshWindowChecks);
}

// The slot is found by the enum value. Setting an empty function leaves the action disabled at the
// next update, because enablement also requires a filled slot.
void MainWindow::setCommandHandler(Command c, std::function<void()> handler) {
    handlers_[static_cast<std::size_t>(c)] = std::move(handler);
    updateCommandStates();
}

void MainWindow::registerOwnCommands() {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        // The lambda looks the slot up at trigger time, so handlers set later through
        // setCommandHandler take effect without reconnecting.
        connect(actions_->get(static_cast<Command>(i)), &QAction::triggered, this, [this, i] {
            if (handlers_[i]) handlers_[i]();
        });
    }
    // These built-in handlers can still be replaced later through setCommandHandler.
    handlers_[static_cast<std::size_t>(Command::Exit)] = [this] { exitApplication(); };
    handlers_[static_cast<std::size_t>(Command::AutoOpenLast)] = [this] {
        // The action is checkable and Qt toggles it before emitting triggered, so isChecked
        // already holds the new value.
        settings_.autoOpenLast = action(Command::AutoOpenLast)->isChecked();
        try {
            writeAutoOpenLast(*ini_, settings_.autoOpenLast);
        } catch (const std::exception& e) {
            // A failed write is shown in the status bar, while the in-memory setting keeps the new
            // value.
            setStatusText(QString::fromStdString(e.what()));
        }
    };
    handlers_[static_cast<std::size_t>(Command::PropWin)] = [this] { togglePanel(propertyPanel_); };
    handlers_[static_cast<std::size_t>(Command::OutputWin)] = [this] { togglePanel(outputPanel_); };
    handlers_[static_cast<std::size_t>(Command::ResultWin)] = [this] { toggleResultPanel(); };
    handlers_[static_cast<std::size_t>(Command::CloseAll)] = [this] { toggleAllPanels(); };
    // Without a project group or data-source list these slots stay empty, so their export commands
    // are never enabled.
    if (projects_) handlers_[static_cast<std::size_t>(Command::PrjGroupSaveAs)] = [this] { exportProjectGroup(); };
    if (dataSources_) handlers_[static_cast<std::size_t>(Command::DataSourceSaveAs)] = [this] { exportDataSources(); };
}

void MainWindow::updateCommandStates() {
    if (projects_) {
        state_.projectCount = projects_->Count();
        // The project at index 0 is treated as the current one; with an empty group projectActive
        // is false.
        TAppGenerateSetup* current = projects_->Count() > 0 ? &projects_->Items(0) : nullptr;
        state_.projectActive = current && current->Active();
    }
    state_.dataSourceCount = dataSources_ ? dataSources_->GetConnCount() : 0;
    QTreeWidget* tree = objectPage_->objectList();
    state_.tableCount = tree->topLevelItemCount();
    int rows = 0;
    // The iterator walks items at every depth, so objectRows counts nested rows too, whereas
    // tableCount counts only top-level items.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++rows;
    state_.objectRows = rows;
    int sheetRows = 0;
    for (QTreeWidgetItemIterator it(propertyPanel_->sheet()); *it; ++it) ++sheetRows;
    state_.sheetRows = sheetRows;
    state_.nodeFocused = tree->currentItem() != nullptr;

    const CommandStates st = computeCommandStates(state_);
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const auto c = static_cast<Command>(i);
        if (c == Command::RecentProjects) continue;  // a submenu: its items carry themselves
        action(c)->setEnabled(st.isEnabled(c) && static_cast<bool>(handlers_[i]));
    }
    recentMenu_->setEnabled(st.isEnabled(Command::RecentProjects));
    action(Command::RecentProjects)->setEnabled(st.isEnabled(Command::RecentProjects));
    // The property and output menus are shown and enabled together, both following
    // schemaMenusVisible.
    for (QMenu* m : {propertyMenu_, outputMenu_}) {
        m->menuAction()->setVisible(st.schemaMenusVisible);
        m->menuAction()->setEnabled(st.schemaMenusVisible);
    }
}

// Each menu item stores the project's full name in its data, and triggering it emits
// openProjectRequested with that name. The caption comes from recentCaption with the item's index.
// The start page receives the same list.
void MainWindow::rebuildRecentProjects() {
    std::vector<std::string> names;
    if (projects_) projects_->GetFullNames(names);
    // Rebuilding can happen inside an item's own trigger, so old items are deleted later.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QIcon image = style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        QAction* item = recentMenu_->addAction(image, QString::fromStdString(recentCaption(i, name)));
        const QString fullName = QString::fromStdString(name);
        item->setData(fullName);
        connect(item, &QAction::triggered, this, [this, fullName] { emit openProjectRequested(fullName); });
    }
    startPage_->setRecentProjects(names);
    updateCommandStates();
}

void MainWindow::clearSchemaViews() {
    objectPage_->objectList()->clear();
    propertyPanel_->sheet()->clear();
}

void MainWindow::subscribeToProjects() {
    if (!projects_) return;
    // A renamed project or a changed list changes the recent lists; the schema shown belongs to a
    // project that may no longer be what it was, so the views are emptied.
    auto changed = [this] {
        clearSchemaViews();
        rebuildRecentProjects();
    };
    projects_->AddProjectChangeNotify(this, changed);
    projects_->ListChangedNotify().add(this, changed);
    // Opening a project moves it to the front of the group, and of the recent lists with it.
    projects_->AfterReorderNotify().add(this, [this] {
        clearSchemaViews();
        rebuildRecentProjects();
    });
    projects_->AddProjectDeactivateNotify(this, [this] {
        clearSchemaViews();
        outputPanel_->unitEditor()->clear();
        outputPanel_->formEditor()->clear();
        outputPanel_->hideFormText();
        updateCommandStates();
    });
}

void MainWindow::subscribeToDataSources() {
    if (!dataSources_) return;
    // A renamed connection leaves the shown schema views out of date, so they are emptied.
    dataSources_->RegNotice(this, TDBSetting::RenameCallback([this](const std::string&, const std::string&) {
        clearSchemaViews();
        updateCommandStates();
    }));
    // The open project reads through the changed connection: it is closed and opened again.
    dataSources_->RegNotice(this, TDBSetting::ConnStrCallback([this](const std::string& connName) {
        if (!projects_ || projects_->Count() == 0) return;
        TAppGenerateSetup& current = projects_->Items(0);
        // Only the current project matters here, and only when it is active and its connection is
        // the one that changed.
        if (!current.Active() || !sameText(current.ConnName(), connName)) return;
        // The project is marked inactive before the open request is emitted.
        current.SetActive(false);
        emit openProjectRequested(QString::fromStdString(current.FullAppName()));
    }));
}

// ---- services ----

void MainWindow::reportProgress(int current, int count) {
    // The bar follows the latest count, and reaching it resets both values to zero. Example: (2,
    // 5) shows 2 of 5; (5, 5) resets to 0 and sets the range to 0..1 with value 0, leaving an
    // empty bar.
    if (progressTotal_ != count) progressTotal_ = count;
    progressPosition_ = current;
    if (current == progressTotal_) progressTotal_ = progressPosition_ = 0;
    // A zero range would make the bar a busy indicator; an idle bar is an empty one.
    progress_->setRange(0, progressTotal_ > 0 ? progressTotal_ : 1);
    progress_->setValue(progressPosition_);
    // repaint paints at once rather than on the next event-loop turn, so progress shows during a
    // long operation that does not return to the loop.
    progress_->repaint();
}

void MainWindow::setStatusText(const QString& text) {
    statusText_->setText(text);
    statusText_->repaint();
}

void MainWindow::setCountText(const QString& text) {
    countText_->setText(text);
    countText_->repaint();
}

// Stamps each line with the local time at the moment of the call; localtime_r is the POSIX
// reentrant form.
void MainWindow::logResult(const QString& message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    resultPanel_->appendLine(QString::fromStdString(formatLogLine(local, message.toStdString())));
}

// ---- dock layout ----

void MainWindow::restoreDockLayout() {
    // Each panel has its own section in the settings file.
    const PanelPlacement prop = readPanelPlacement(*ini_, kPropertyWinSection);
    const PanelPlacement out = readPanelPlacement(*ini_, kOutputWinSection);
    const PanelPlacement result = readPanelPlacement(*ini_, kResultWinSection);
    placePanel(propertyPanel_, prop);
    placePanel(outputPanel_, out);
    placePanel(resultPanel_, result);
    // Property and output panels that share a dock site were kept as tabs of one container.
    if (prop.shown && out.shown && prop.site != DockSite::Floating && prop.site == out.site)
        objectPage_->tabifyDockWidget(propertyPanel_, outputPanel_);
    refreshWindowChecks();
}

// A hidden placement only hides the panel and keeps its current site. A floating one gets a rect
// from floatingRect, computed from the stored placement, the window's top-left and the primary
// screen's size. A docked one is moved to the stored area.
void MainWindow::placePanel(QDockWidget* dock, const PanelPlacement& p) {
    if (!p.shown) {
        dock->hide();
        return;
    }
    if (p.site == DockSite::Floating) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const ScreenRect r = floatingRect(p, geometry().left(), geometry().top(), screen.width(), screen.height());
        dock->setFloating(true);
        dock->setGeometry(r.left, r.top, r.width, r.height);
    } else {
        dock->setFloating(false);
        objectPage_->addDockWidget(areaOf(p.site), dock);
    }
    dock->show();
}

// For a hidden panel only shown=false is filled in. Left and top are recorded only when floating,
// while width and height are recorded in both cases.
PanelPlacement MainWindow::placementOf(QDockWidget* dock) const {
    PanelPlacement p;
    p.shown = !dock->isHidden();
    if (!p.shown) return p;
    if (dock->isFloating()) {
        p.site = DockSite::Floating;
        p.floatLeft = dock->geometry().left();
        p.floatTop = dock->geometry().top();
    } else {
        p.site = siteOf(objectPage_->dockWidgetArea(dock));
    }
    p.floatWidth = dock->width();
    p.floatHeight = dock->height();
    return p;
}

int MainWindow::dockSiteWidth(Qt::DockWidgetArea area) const {
    // A tab in the background keeps a stale size; the site is as wide as its widest panel.
    int width = 0;  // stays 0 when the site holds nothing and so is hidden
    // Example: a right site with a front tab 250 wide and a background tab with a stale width of
    // 180 yields 250.
    for (QDockWidget* d : objectPage_->findChildren<QDockWidget*>()) {
        if (!d->isHidden() && !d->isFloating() && objectPage_->dockWidgetArea(d) == area)
            width = std::max(width, d->width());
    }
    return width;
}

// A width of zero or less (nothing stored, or the site was empty) leaves the site untouched.
// Otherwise every visible docked panel in that area is given the same width.
void MainWindow::applyDockSiteWidth(Qt::DockWidgetArea area, int width) {
    if (width <= 0) return;
    QList<QDockWidget*> docks;
    QList<int> widths;
    for (QDockWidget* d : objectPage_->findChildren<QDockWidget*>()) {
        if (!d->isHidden() && !d->isFloating() && objectPage_->dockWidgetArea(d) == area) {
            docks << d;
            widths << width;
        }
    }
    if (!docks.isEmpty()) objectPage_->resizeDocks(docks, widths, Qt::Horizontal);
}

void MainWindow::saveLayout() {
    // The flag is set before writing, so the layout is written at most once per window, even when
    // the write fails.
    if (layoutSaved_) return;
    layoutSaved_ = true;
    // A minimised window comes back in the state it had before, not minimised.
    Qt::WindowStates ws = isMinimized() ? lastUnminimizedState_ : windowState();
    // Only Maximized or Normal is stored. Example: a window minimised from the maximised state is
    // saved as Maximized.
    const MainFormState state = (ws & Qt::WindowMaximized) ? MainFormState::Maximized : MainFormState::Normal;
    try {
        ini_->beginUpdate();
        writePanelPlacement(*ini_, kPropertyWinSection, placementOf(propertyPanel_));
        writePanelPlacement(*ini_, kOutputWinSection, placementOf(outputPanel_));
        writePanelPlacement(*ini_, kResultWinSection, placementOf(resultPanel_));
        writeWindowSettings(*ini_, state, dockSiteWidth(Qt::LeftDockWidgetArea), dockSiteWidth(Qt::RightDockWidgetArea));
        ini_->endUpdate();
    } catch (const std::exception& e) {
        qWarning("wrenforge: the window layout was not saved: %s", e.what());
    }
}

void MainWindow::refreshWindowChecks() {
    action(Command::PropWin)->setChecked(!propertyPanel_->isHidden());
    action(Command::OutputWin)->setChecked(!outputPanel_->isHidden());
    // The result panel counts as checked only while it is visible and not set to auto-hide.
    action(Command::ResultWin)->setChecked(!resultPanel_->isHidden() && !resultPanel_->autoHide());
}

void MainWindow::togglePanel(QDockWidget* dock) {
    if (dock->isHidden()) {
        // The panels live on the object page, so that page is brought forward first.
        pages_->setCurrentWidget(objectPage_);
        dock->show();
        dock->raise();  // brings its tab to front when it shares a tabbed container
    } else {
        dock->hide();
    }
    refreshWindowChecks();
}

// This command toggles auto-hide rather than visibility. Turning auto-hide off also shows the
// panel and raises it; turning it on leaves visibility to the panel.
void MainWindow::toggleResultPanel() {
    resultPanel_->setAutoHide(!resultPanel_->autoHide());
    if (!resultPanel_->autoHide()) {
        pages_->setCurrentWidget(objectPage_);
        resultPanel_->show();
        resultPanel_->raise();
    }
    refreshWindowChecks();
}

void MainWindow::toggleAllPanels() {
    QAction* a = action(Command::CloseAll);
    // The action's caption holds the toggle's state. When it reads open-all, the panels are shown
    // and the caption becomes close-all, and the other way round.
    if (a->text() == QStringLiteral("打开所有窗口")) {
        propertyPanel_->show();
        outputPanel_->show();
        resultPanel_->setAutoHide(false);
        resultPanel_->show();
        a->setText(QStringLiteral("关闭所有窗口"));
    } else {
        propertyPanel_->hide();
        outputPanel_->hide();
        resultPanel_->setAutoHide(true);
        a->setText(QStringLiteral("打开所有窗口"));
    }
    refreshWindowChecks();
}

// ---- start-up, close, tray ----

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show starts the deferred start-up.
    if (shownOnce_) return;
    shownOnce_ = true;
    QTimer::singleShot(kStartupDelayMs, this, &MainWindow::afterFirstShow);
}

void MainWindow::afterFirstShow() {
    // The current project is opened only when the group is non-empty and auto-open is checked.
    if (projects_ && projects_->Count() > 0 && action(Command::AutoOpenLast)->isChecked()) {
        if (TAppGenerateSetup* current = projects_->Current())
            emit openProjectRequested(QString::fromStdString(current->FullAppName()));
    }
    switch (settings_.mainFormState) {
    case MainFormState::Minimized: showMinimized(); break;
    case MainFormState::Maximized: showMaximized(); break;
    case MainFormState::Normal:
        showNormal();
        // The stored bounds apply only in the Normal state; a minimised or maximised window keeps
        // Qt's own geometry.
        setGeometry(settings_.mainFormLeft, settings_.mainFormTop, settings_.mainFormWidth, settings_.mainFormHeight);
        break;
    }
    applyDockSiteWidths();
}

void MainWindow::applyDockSiteWidths() {
    // Dock sites of a hidden page have no size to share out yet; the widths wait for the page.
    if (!objectPage_->isVisible()) {
        // Retried from the currentChanged handler in buildPages once the object page becomes
        // current.
        dockWidthsPending_ = true;
        return;
    }
    dockWidthsPending_ = false;
    applyDockSiteWidth(Qt::LeftDockWidgetArea, settings_.leftDockWidth);
    applyDockSiteWidth(Qt::RightDockWidgetArea, settings_.rightDockWidth);
}

void MainWindow::changeEvent(QEvent* event) {
    // Remembers the last state that was not minimised, which saveLayout and restoreFromTray use.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        lastUnminimizedState_ = windowState();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is accepted, after the layout is saved, when there is no tray or while
    // exitApplication is running.
    if (exiting_ || !tray_) {
        saveLayout();
        event->accept();
        return;
    }
    // Closing only sends the workbench to the tray; the exit command ends it.
    event->ignore();
    showMinimized();
    // The message stays for 10000 ms.
    tray_->showMessage(QStringLiteral("Wrenforge"), QStringLiteral("Wrenforge在后台运行,双击显示主界面."),
                       QSystemTrayIcon::Information, 10000);
}

void MainWindow::restoreFromTray() {
    // Restores to maximised if the window was maximised before it was minimised, and otherwise to
    // normal.
    if (lastUnminimizedState_ & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::exitApplication() {
    // Makes closeEvent accept instead of sending the window to the tray; quit follows only if the
    // close was accepted.
    exiting_ = true;
    if (close()) QCoreApplication::quit();
    // Cleared afterwards so that later window closes go to the tray again.
    exiting_ = false;
}

}  // namespace wf::ui
