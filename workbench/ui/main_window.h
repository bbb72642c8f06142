#pragma once
// The workbench main window (TfrmMain of the original design): a start page and an object page,
// the main menu and toolbars, the three dock panels inside the object page, the status bar and
// the tray icon. The window restores its layout from the settings file and writes it back when
// it goes away.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "workbench/command_states.h"
#include "workbench/main_settings.h"

class QDockWidget;
class QLabel;
class QMenu;
class QProgressBar;
class QSystemTrayIcon;
class QTabWidget;

namespace wf {
class IniFile;
class TAppGenerateSetups;
class TDBSetting;
struct PanelPlacement;
}  // namespace wf

namespace wf::ui {

class ObjectPage;
class OutputPanel;
class PropertyPanel;
class ResultPanel;
class StartPage;
class WorkbenchActions;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The caption while no project is open.
    static constexpr const char* kDesignedCaption = "Wrenforge2.3(Build 2012.10.14)";

    struct Options {
        std::filesystem::path settingsFile;          // the workbench's ".ini"
        TAppGenerateSetups* projects = nullptr;      // the project group; none gives an empty list
        TDBSetting* dataSources = nullptr;           // the data sources; none gives an empty list
        bool trayAvailable = false;                  // closing hides to the tray only when true
        // Asks for a file to write (title, filter, default suffix); empty when the user cancels.
        // Unset: the platform's save dialog with an overwrite prompt.
        std::function<QString(const QString&, const QString&, const QString&)> askSaveFileName;
        // Shows a failure to the user. Unset: a message box.
        std::function<void(const QString&)> showError;
    };

    explicit MainWindow(const Options& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    QAction* action(Command c) const;
    QMenu* recentMenu() const { return recentMenu_; }
    QMenu* propertyMenu() const { return propertyMenu_; }
    QMenu* outputMenu() const { return outputMenu_; }
    QTabWidget* pages() const { return pages_; }
    StartPage* startPage() const { return startPage_; }
    ObjectPage* objectPage() const { return objectPage_; }
    PropertyPanel* propertyPanel() const { return propertyPanel_; }
    OutputPanel* outputPanel() const { return outputPanel_; }
    ResultPanel* resultPanel() const { return resultPanel_; }
    QSystemTrayIcon* trayIcon() const { return tray_; }
    const MainSettings& settings() const { return settings_; }
    // The settings file as the window holds it; other sections are written through it, so that
    // the window's own writes keep them.
    IniFile& settingsIni() const { return *ini_; }
    TAppGenerateSetups* projects() const { return projects_; }
    // Messages about a settings or group file that could not be read and was kept aside.
    QStringList loadProblems() const;

    // A command is enabled when the window's state allows it and something carries it out; the
    // window carries out its own window and exit commands, later features register the rest.
    void setCommandHandler(Command c, std::function<void()> handler);
    // Ends the application (closing the window only sends it to the tray).
    void exitApplication();
    void updateCommandStates();
    // Whether a schema is loaded; the output commands need one.
    void setSchemaLoaded(bool loaded) { state_.schemaLoaded = loaded; }

    // Rebuilds the recent submenu and the recent-projects page from the project group.
    void rebuildRecentProjects();

    // Services for readers and generators.
    void reportProgress(int current, int count);
    void setStatusText(const QString& text);
    void setCountText(const QString& text);
    void logResult(const QString& message);
    int progressTotal() const { return progressTotal_; }
    int progressPosition() const { return progressPosition_; }

    // Writes the dock layout and the window preferences; runs once, when the window goes away.
    void saveLayout();

signals:
    // The user asked to open the project of that full name (recent menu, recent page, start-up).
    void openProjectRequested(const QString& fullName);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildPages();
    void buildDockPanels();
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void buildTray();
    void registerOwnCommands();

    void restoreDockLayout();
    void placePanel(QDockWidget* dock, const PanelPlacement& placement);
    PanelPlacement placementOf(QDockWidget* dock) const;
    int dockSiteWidth(Qt::DockWidgetArea area) const;
    void applyDockSiteWidth(Qt::DockWidgetArea area, int width);
    void applyDockSiteWidths();
    void refreshWindowChecks();
    void togglePanel(QDockWidget* dock);
    void toggleResultPanel();
    void toggleAllPanels();

    void afterFirstShow();
    void restoreFromTray();
    void subscribeToProjects();
    void subscribeToDataSources();
    void clearSchemaViews();
    void exportProjectGroup();
    void exportDataSources();
    QString askSaveFileName(const QString& title, const QString& filter, const QString& suffix);
    void showError(const QString& message);

    std::unique_ptr<IniFile> ini_;
    MainSettings settings_;
    TAppGenerateSetups* projects_ = nullptr;
    TDBSetting* dataSources_ = nullptr;
    std::function<QString(const QString&, const QString&, const QString&)> askSaveFileName_;
    std::function<void(const QString&)> showError_;
    WorkbenchState state_;
    std::array<std::function<void()>, kCommandCount> handlers_{};

    WorkbenchActions* actions_ = nullptr;
    QTabWidget* pages_ = nullptr;
    StartPage* startPage_ = nullptr;
    ObjectPage* objectPage_ = nullptr;
    PropertyPanel* propertyPanel_ = nullptr;
    OutputPanel* outputPanel_ = nullptr;
    ResultPanel* resultPanel_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* propertyMenu_ = nullptr;
    QMenu* outputMenu_ = nullptr;
    QLabel* statusText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* countText_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;

    int progressTotal_ = 0;
    int progressPosition_ = 0;
    bool shownOnce_ = false;
    bool dockWidthsPending_ = false;  // the object page was hidden when the widths were due
    bool exiting_ = false;
    bool layoutSaved_ = false;
    Qt::WindowStates lastUnminimizedState_ = Qt::WindowNoState;
};

}  // namespace wf::ui
