/*
 * Tests MainWindow by itself, with no binding. Workbench builds it over a temporary settings file,
 * an in-memory project group and a data source store, and replaces the save dialog and the error
 * display with recorders. The tests check that dock sections in the settings place the panels and
 * are written back when the window is destroyed, that the recent-project menu and start page
 * follow the project group, and that commands are enabled only with a handler and a state that
 * allows them. They also cover closing to the tray, the startup timer, exporting the group and
 * data sources, reopening after a connection change, progress reporting and stamped result log
 * lines.
 */
#include "workbench/ui/main_window.h"

#include <QAction>
#include <QRegularExpression>
#include <Qsci/qsciscintilla.h>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "tests/support/test_support.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/recent_entry.h"
#include "workbench/ui/start_page.h"

namespace wf::ui {
namespace {

using test::TempDir;
using test::writeBytes;

// A window over a settings file with the given text and an in-memory project group.
struct Workbench {
    // The settings file is written only for non-empty text, so the default case starts with no
    // file at all. Every project points at ds0, and the data sources are named ds0, ds1 and so on.
    explicit Workbench(const std::string& iniText = "", int projectCount = 0, bool tray = false,
                       int dataSourceCount = 0)
        : dataSources(dir / "DBConfig.xml") {
        if (!iniText.empty()) writeBytes(dir / "wrenforge.ini", iniText);
        for (int i = 0; i < projectCount; ++i) {
            TAppGenerateSetup& p = projects.NewProject();
            p.SetAppPath("D:\\Apps\\P" + std::to_string(i));
            p.SetConnName("ds0");
        }
        for (int i = 0; i < dataSourceCount; ++i)
            dataSources.AddDBSetting("ds" + std::to_string(i), "Data Source=db" + std::to_string(i), TDatabaseType::SQLite);
        MainWindow::Options o;
        o.settingsFile = dir / "wrenforge.ini";
        o.projects = &projects;
        o.dataSources = &dataSources;
        o.trayAvailable = tray;
        o.askSaveFileName = [this](const QString& title, const QString& filter, const QString& suffix) {
            asked << title << filter << suffix;
            return saveAnswer;
        };
        o.showError = [this](const QString& message) { errors << message; };
        window = std::make_unique<MainWindow>(o);
    }
    // Reads the file fresh, to see what the window has written.
    IniFile reread() const { return IniFile(dir / "wrenforge.ini"); }

    TempDir dir;
    TAppGenerateSetups projects;
    TDBSetting dataSources;
    QString saveAnswer;   // the file the save dialog answers with; empty: cancelled
    QStringList asked;    // title, filter and suffix of every save dialog
    QStringList errors;   // messages shown to the user
    // Declared last, so it is destroyed first. Destroying it is what writes the layout back.
    std::unique_ptr<MainWindow> window;
};

TEST(MainWindowDocks, StoredSectionsPlaceThePanelsAndAMissingOneHidesIt) {
    Workbench wb(
        "[OutputWin]\r\nDockSite=-1\r\nFloatLeft=-5\r\nFloatTop=40\r\nFloatWidth=0\r\nFloatHeight=200\r\n"
        "[ResultWin]\r\nDockSite=2\r\n");
    MainWindow& w = *wb.window;
    ObjectPage* page = w.objectPage();

    EXPECT_TRUE(w.propertyPanel()->isHidden());  // no [PropertyWin]
    EXPECT_FALSE(w.action(Command::PropWin)->isChecked());

    OutputPanel* out = w.outputPanel();
    EXPECT_FALSE(out->isHidden());
    ASSERT_TRUE(out->isFloating());
    // DockSite -1 means floating. FloatLeft -5 is off screen, so the panel takes the window's left
    // edge.
    EXPECT_EQ(out->geometry().left(), w.geometry().left());  // -5 is off screen: the window's left
    EXPECT_EQ(out->geometry().top(), 40);
    // FloatWidth 0 is replaced by a width of 300, while FloatHeight 200 is kept.
    EXPECT_EQ(out->width(), 300);  // FloatWidth 0
    EXPECT_EQ(out->height(), 200);
    EXPECT_TRUE(w.action(Command::OutputWin)->isChecked());

    EXPECT_FALSE(w.resultPanel()->isHidden());
    EXPECT_FALSE(w.resultPanel()->isFloating());
    // DockSite 2 docks on the left.
    EXPECT_EQ(page->dockWidgetArea(w.resultPanel()), Qt::LeftDockWidgetArea);
}

TEST(MainWindowDocks, PropertyAndOutputInOneSiteBecomeTabs) {
    Workbench wb("[PropertyWin]\r\nDockSite=0\r\n[OutputWin]\r\nDockSite=0\r\n[ResultWin]\r\nDockSite=1\r\n");
    MainWindow& w = *wb.window;
    // DockSite 0 docks at the top, and two panels with the same site share it as tabs.
    EXPECT_EQ(w.objectPage()->dockWidgetArea(w.propertyPanel()), Qt::TopDockWidgetArea);
    const auto tabs = w.objectPage()->tabifiedDockWidgets(w.propertyPanel());
    EXPECT_TRUE(tabs.contains(w.outputPanel()));
}

TEST(MainWindowDocks, LayoutIsWrittenBackWhenTheWindowGoesAway) {
    Workbench wb(
        "[PropertyWin]\r\nDockSite=2\r\n[OutputWin]\r\nDockSite=3\r\n[ResultWin]\r\nDockSite=1\r\n"
        "[OutputOptions]\r\nKeep=yes\r\n");
    wb.window->outputPanel()->hide();
    wb.window->propertyPanel()->setFloating(true);
    wb.window->propertyPanel()->setGeometry(33, 44, 320, 240);
    wb.window.reset();

    const IniFile ini = wb.reread();
    // A hidden panel loses its section, so it starts hidden next time.
    EXPECT_FALSE(ini.sectionExists("OutputWin"));  // hidden: it starts hidden next time
    EXPECT_EQ(ini.readInteger("ResultWin", "DockSite", 99), 1);
    // A floating panel is written back as DockSite -1, together with its floating geometry.
    EXPECT_EQ(ini.readInteger("PropertyWin", "DockSite", 99), -1);
    EXPECT_EQ(ini.readInteger("PropertyWin", "FloatLeft", 0), 33);
    EXPECT_EQ(ini.readInteger("PropertyWin", "FloatTop", 0), 44);
    EXPECT_EQ(ini.readInteger("PropertyWin", "FloatWidth", 0), 320);
    EXPECT_EQ(ini.readInteger("PropertyWin", "FloatHeight", 0), 240);
    EXPECT_EQ(ini.readInteger("Favroite", "MainFormState", 99), 0);  // never shown maximised
    EXPECT_EQ(ini.readInteger("Favroite", "LeftDockWidth", 99), 0);   // nothing docked left or right
    EXPECT_EQ(ini.readInteger("Favroite", "RightDockWidth", 99), 0);
    // Sections the window does not manage survive the rewrite.
    EXPECT_EQ(ini.readString("OutputOptions", "Keep", ""), "yes");
}

TEST(MainWindowDocks, DockSiteWidthsApplyOnceTheObjectPageShowsAndAreSavedBack) {
    Workbench wb(
        "[Favroite]\r\nMainFormState=0\r\nMainFormWidth=1000\r\nMainFormHeight=600\r\nRightDockWidth=280\r\n"
        "LeftDockWidth=150\r\n[PropertyWin]\r\nDockSite=3\r\n[OutputWin]\r\nDockSite=3\r\n"
        "[ResultWin]\r\nDockSite=2\r\n");
    MainWindow& w = *wb.window;
    w.show();
    // The stored state and widths are applied from the start-up timer, which the 400 ms wait lets
    // run.
    QTest::qWait(400);  // the stored state and widths follow the start-up timer
    EXPECT_EQ(w.geometry().width(), 1000);
    w.pages()->setCurrentWidget(w.objectPage());
    QTest::qWait(50);
    // DockSite 3 is the right side, so the output panel takes RightDockWidth. The 8-pixel
    // tolerance covers frames and splitters.
    EXPECT_NEAR(w.outputPanel()->width(), 280, 8);
    EXPECT_NEAR(w.resultPanel()->width(), 150, 8);
    wb.window.reset();
    const IniFile ini = wb.reread();
    EXPECT_NEAR(ini.readInteger("Favroite", "RightDockWidth", 0), 280, 8);
    EXPECT_NEAR(ini.readInteger("Favroite", "LeftDockWidth", 0), 150, 8);
}

TEST(MainWindowRecent, FortyProjectsFillTheSubmenuWithHotkeyCaptions) {
    Workbench wb("", 40);
    MainWindow& w = *wb.window;
    const QList<QAction*> items = w.recentMenu()->actions();
    ASSERT_EQ(items.size(), 40);
    EXPECT_TRUE(w.recentMenu()->isEnabled());
    const std::pair<int, const char*> expected[] = {
        {0, "&0 D:\\Apps\\P0\\MyApp0"}, {9, "&9 D:\\Apps\\P9\\MyApp9"},    {10, "&A D:\\Apps\\P10\\MyApp10"},
        {16, "&G D:\\Apps\\P16\\MyApp16"}, {35, "&Z D:\\Apps\\P35\\MyApp35"}, {36, " D:\\Apps\\P36\\MyApp36"},
    };
    // Hotkeys run 0 to 9 and then A to Z, so index 10 gets A, 16 gets G and 35 gets Z. From 36 on
    // there is no hotkey, only the leading space.
    for (const auto& [index, caption] : expected) EXPECT_EQ(items[index]->text().toStdString(), caption);

    QSignalSpy asked(&w, &MainWindow::openProjectRequested);
    items[36]->trigger();
    ASSERT_EQ(asked.size(), 1);
    // The signal carries the full project name, without the hotkey prefix.
    EXPECT_EQ(asked.at(0).at(0).toString().toStdString(), "D:\\Apps\\P36\\MyApp36");

    EXPECT_TRUE(w.startPage()->recentPageShown());
    EXPECT_EQ(w.pages()->currentWidget(), w.startPage());
}

TEST(MainWindowRecent, EmptyGroupShowsTheFeaturePageAndGroupChangesRebuild) {
    Workbench wb;
    MainWindow& w = *wb.window;
    EXPECT_FALSE(w.recentMenu()->isEnabled());
    EXPECT_TRUE(w.recentMenu()->actions().isEmpty());
    EXPECT_FALSE(w.startPage()->recentPageShown());

    TAppGenerateSetup& p = wb.projects.NewProject();  // a new project reaches the menu
    ASSERT_EQ(w.recentMenu()->actions().size(), 1);
    // A new project has an empty path, so its name follows a bare backslash.
    EXPECT_EQ(w.recentMenu()->actions()[0]->text().toStdString(), "&0 \\MyApp0");
    EXPECT_TRUE(w.recentMenu()->isEnabled());

    p.SetAppPath("E:\\Work");
    p.SetAppName("Ledger");  // and so does a rename
    EXPECT_EQ(w.recentMenu()->actions()[0]->text().toStdString(), "&0 E:\\Work\\Ledger");

    // The project opened last comes first at once, not one open later.
    TAppGenerateSetup& other = wb.projects.NewProject();
    other.SetAppPath("E:\\Work");
    other.SetAppName("Stock");
    wb.projects.Open(other.FullAppName());
    // Opening a project puts it first at once, and an item's data holds the full name.
    EXPECT_EQ(w.recentMenu()->actions()[0]->data().toString().toStdString(), "E:\\Work\\Stock");
}

TEST(MainWindowRecent, ArrowsScrollTheRecentPage) {
    Workbench wb("", 40);
    MainWindow& w = *wb.window;
    // At this size the recent page shows more than none but fewer than all 40 entries.
    w.resize(800, 480);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    StartPage* page = w.startPage();
    const RecentPageWindow before = page->recentWindow();
    ASSERT_GT(before.count(), 0);
    ASSERT_LT(before.count(), 40);
    EXPECT_FALSE(page->upArrow()->isVisibleTo(page));
    EXPECT_TRUE(page->downArrow()->isVisibleTo(page));

    QTest::mouseClick(page->downArrow(), Qt::LeftButton);
    // One click on the down arrow scrolls by a single entry.
    EXPECT_EQ(page->recentWindow().first(), 1);
    EXPECT_TRUE(page->upArrow()->isVisibleTo(page));
    QTest::mouseClick(page->upArrow(), Qt::LeftButton);
    EXPECT_EQ(page->recentWindow().first(), 0);
    EXPECT_FALSE(page->upArrow()->isVisibleTo(page));

    // Clicking an entry asks for its project.
    QSignalSpy asked(&w, &MainWindow::openProjectRequested);
    const auto entries = page->findChildren<RecentEntry*>();
    // All 40 entries exist as widgets even when only some are in view.
    ASSERT_EQ(entries.size(), 40);
    QTest::mouseClick(entries[2], Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString().toStdString(), "D:\\Apps\\P2\\MyApp2");
}

TEST(MainWindowCommands, WithoutAProjectProjectCommandsStayDisabled) {
    Workbench wb("", 2);
    MainWindow& w = *wb.window;
    for (Command c : {Command::CloseProject, Command::CurPrjProp, Command::OutputPrjs, Command::OutputPersistClass,
                      Command::OutputFieldClass, Command::OutputInputFrm, Command::OutputQueryFrm,
                      Command::OpenDataSource, Command::RereadTable, Command::CheckBaseClass,
                      Command::BtnOutputPersistClasses, Command::SaveProp, Command::DataSourceSaveAs})
        EXPECT_FALSE(w.action(c)->isEnabled()) << w.action(c)->objectName().toStdString();
    EXPECT_FALSE(w.propertyMenu()->menuAction()->isVisible());
    EXPECT_FALSE(w.outputMenu()->menuAction()->isVisible());
    for (Command c : {Command::Exit, Command::PropWin, Command::OutputWin, Command::ResultWin, Command::CloseAll})
        EXPECT_TRUE(w.action(c)->isEnabled()) << w.action(c)->objectName().toStdString();

    // A command becomes available once a feature carries it out, and only in a state that allows it.
    w.setCommandHandler(Command::NewProject, [] {});
    w.setCommandHandler(Command::CloseProject, [] {});
    EXPECT_TRUE(w.action(Command::NewProject)->isEnabled());
    EXPECT_FALSE(w.action(Command::CloseProject)->isEnabled());
    wb.projects.Open(wb.projects.Items(1).FullAppName());
    w.updateCommandStates();
    EXPECT_TRUE(w.action(Command::CloseProject)->isEnabled());
}

TEST(MainWindowCommands, CaptionsAndShortcutsAreTheDesignedOnes) {
    Workbench wb;
    MainWindow& w = *wb.window;
    EXPECT_EQ(w.windowTitle().toStdString(), "Wrenforge2.3(Build 2012.10.14)");
    EXPECT_EQ(w.action(Command::NewProject)->text().toStdString(), "新建(&N)...");
    EXPECT_EQ(w.action(Command::NewProject)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(w.action(Command::ProjectsMgr)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+G")), QKeySequence(QStringLiteral("Ctrl+P"))}));
    EXPECT_EQ(w.action(Command::OutputPrjs)->toolTip().toStdString(), "输出 Delphi 工程");
    EXPECT_EQ(w.pages()->tabText(0).toStdString(), "起始页");
    EXPECT_EQ(w.pages()->tabText(1).toStdString(), "对象列表");
}

TEST(MainWindowPanels, CloseAllAndOpenAllToggleEveryPanel) {
    Workbench wb("[PropertyWin]\r\nDockSite=3\r\n[OutputWin]\r\nDockSite=3\r\n[ResultWin]\r\nDockSite=1\r\n");
    MainWindow& w = *wb.window;
    QAction* all = w.action(Command::CloseAll);
    all->trigger();
    EXPECT_TRUE(w.propertyPanel()->isHidden());
    EXPECT_TRUE(w.outputPanel()->isHidden());
    // Close-all sets the result panel to auto-hide instead of hiding it.
    EXPECT_TRUE(w.resultPanel()->autoHide());
    // The same action toggles, and its caption switches between the close and open forms.
    EXPECT_EQ(all->text().toStdString(), "打开所有窗口");
    all->trigger();
    EXPECT_FALSE(w.propertyPanel()->isHidden());
    EXPECT_FALSE(w.outputPanel()->isHidden());
    EXPECT_FALSE(w.resultPanel()->autoHide());
    EXPECT_TRUE(w.action(Command::ResultWin)->isChecked());
    EXPECT_EQ(all->text().toStdString(), "关闭所有窗口");

    w.action(Command::PropWin)->trigger();
    EXPECT_TRUE(w.propertyPanel()->isHidden());
    EXPECT_FALSE(w.action(Command::PropWin)->isChecked());
}

TEST(MainWindowLifecycle, ClosingGoesToTheTrayWhereThereIsOneElseQuits) {
    {
        Workbench wb("", 0, /*tray=*/true);
        wb.window->show();
        // With a tray, close is refused and the window only minimises, so no settings are written
        // yet. Exit then hides the window and saves.
        EXPECT_FALSE(wb.window->close());
        EXPECT_TRUE(wb.window->isMinimized());
        EXPECT_FALSE(wb.reread().sectionExists("Favroite"));  // still running: nothing saved yet
        wb.window->action(Command::Exit)->trigger();
        EXPECT_FALSE(wb.window->isVisible());
        EXPECT_TRUE(wb.reread().valueExists("Favroite", "MainFormState"));
    }
    {
        Workbench wb("", 0, /*tray=*/false);
        wb.window->show();
        // Without a tray, close is accepted and saves at once.
        EXPECT_TRUE(wb.window->close());
        EXPECT_TRUE(wb.reread().valueExists("Favroite", "MainFormState"));
    }
}

TEST(MainWindowLifecycle, StoredStateIsTheOneBeforeMinimising) {
    struct Case {
        bool maximise;
        int stored;
    };
    // Minimising does not change the stored state: a maximised window stores 2 and a normal one
    // stores 0.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        Workbench wb;
        if (c.maximise)
            wb.window->showMaximized();
        else
            wb.window->showNormal();
        wb.window->showMinimized();  // as the close button does when there is a tray
        wb.window.reset();
        EXPECT_EQ(wb.reread().readInteger("Favroite", "MainFormState", 99), c.stored);
    }
}

TEST(MainWindowLifecycle, StartupTimerOpensTheCurrentProjectOnlyWhenAsked) {
    struct Case {
        const char* ini;
        int projects;
        bool opens;
    };
    // AutoOpenLast is on by default and opens Items(0). Turning it off, or having no projects,
    // opens nothing.
    const Case cases[] = {
        {"", 3, true},
        {"[Favroite]\r\nAutoOpenLast=0\r\n", 3, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        Workbench wb(c.ini, c.projects);
        QSignalSpy asked(wb.window.get(), &MainWindow::openProjectRequested);
        wb.window->show();
        EXPECT_EQ(asked.size(), 0) << "the project opens only after the window is painted";
        QTest::qWait(400);
        ASSERT_EQ(asked.size(), c.opens ? 1 : 0) << c.ini;
        if (c.opens) EXPECT_EQ(asked.at(0).at(0).toString().toStdString(), wb.projects.Items(0).FullAppName());
    }
}

TEST(MainWindowLifecycle, AutoOpenToggleIsWrittenAtOnce) {
    Workbench wb;
    QAction* autoOpen = wb.window->action(Command::AutoOpenLast);
    EXPECT_TRUE(autoOpen->isChecked());
    autoOpen->trigger();
    // The toggle is written when triggered, not when the window goes away.
    EXPECT_FALSE(wb.reread().readBool("Favroite", "AutoOpenLast", true));
}

}  // namespace
}  // namespace wf::ui

namespace wf::ui {
namespace {

TEST(MainWindowExport, GroupAndDataSourcesAreWrittenWhereTheUserSays) {
    Workbench wb("", 2, false, 1);
    MainWindow& w = *wb.window;
    ASSERT_TRUE(w.action(Command::PrjGroupSaveAs)->isEnabled());
    ASSERT_TRUE(w.action(Command::DataSourceSaveAs)->isEnabled());

    wb.saveAnswer = QString::fromStdString((wb.dir / "copy.prjs").string());
    w.action(Command::PrjGroupSaveAs)->trigger();
    // The save dialog is asked with a title, a filter and a default suffix.
    EXPECT_EQ(wb.asked, (QStringList{"工程组文件另存为: ", "工程组文件(*.prjs);;所有文件(*.*)", "prjs"}));
    TAppGenerateSetups copy(wb.dir / "copy.prjs");
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(1).FullAppName(), "D:\\Apps\\P1\\MyApp1");

    wb.asked.clear();
    wb.saveAnswer = QString::fromStdString((wb.dir / "copy.dsgp").string());
    w.action(Command::DataSourceSaveAs)->trigger();
    EXPECT_EQ(wb.asked.value(0).toStdString(), "数据源配置文件另存为: ");
    TDBSetting dsCopy(wb.dir / "copy.dsgp");
    EXPECT_EQ(dsCopy.GetConnStrByName("ds0"), "Data Source=db0");
    EXPECT_TRUE(wb.errors.isEmpty());
}

TEST(MainWindowExport, CancelWritesNothingAndAFailedWriteIsShown) {
    Workbench wb("", 1, false, 1);
    MainWindow& w = *wb.window;
    // saveAnswer is still empty, which stands for a cancelled dialog, so nothing is written and no
    // error is shown.
    w.action(Command::PrjGroupSaveAs)->trigger();  // cancelled
    EXPECT_TRUE(wb.errors.isEmpty());

    // The chosen path is a directory, so the write fails and exactly one error is shown.
    std::filesystem::create_directory(wb.dir / "taken.prjs");  // a directory cannot be written over
    wb.saveAnswer = QString::fromStdString((wb.dir / "taken.prjs").string());
    w.action(Command::PrjGroupSaveAs)->trigger();
    EXPECT_EQ(wb.errors.size(), 1);
    std::filesystem::create_directory(wb.dir / "taken.dsgp");
    wb.saveAnswer = QString::fromStdString((wb.dir / "taken.dsgp").string());
    w.action(Command::DataSourceSaveAs)->trigger();
    ASSERT_EQ(wb.errors.size(), 2);
    EXPECT_FALSE(wb.errors[1].isEmpty());
}

TEST(MainWindowDataSources, NoDataSourceDisablesItsExport) {
    Workbench wb("", 1, false, 0);
    EXPECT_FALSE(wb.window->action(Command::DataSourceSaveAs)->isEnabled());
}

TEST(MainWindowDataSources, ChangedConnectionOfTheOpenProjectClosesAndReopensIt) {
    Workbench wb("", 2, false, 2);
    MainWindow& w = *wb.window;
    TAppGenerateSetup& current = wb.projects.Open(wb.projects.Items(1).FullAppName());
    QSignalSpy asked(&w, &MainWindow::openProjectRequested);

    wb.dataSources.ChangeConnStr("ds1", "Data Source=other");  // not the project's data source
    EXPECT_TRUE(current.Active());
    EXPECT_EQ(asked.size(), 0);

    // "DS0" matches the project's ds0 despite the different case. The open project is then closed
    // and its reopening requested, while the change to ds1 touched nothing.
    wb.dataSources.ChangeConnStr("DS0", "Data Source=moved");
    EXPECT_FALSE(current.Active());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString().toStdString(), current.FullAppName());
}

}  // namespace
}  // namespace wf::ui

namespace wf::ui {
namespace {

TEST(MainWindowServices, ProgressResetsWhenItReachesItsTotal) {
    Workbench wb;
    MainWindow& w = *wb.window;
    struct Step {
        int current, count, total, position;
    };
    // Each step is current, count, then the expected total and position. When current reaches
    // count (4 of 4) both reset to 0, and a later 2 of 9 starts again at total 9 and position 2.
    const Step steps[] = {{1, 4, 4, 1}, {3, 4, 4, 3}, {4, 4, 0, 0}, {2, 9, 9, 2}, {0, 0, 0, 0}};
    for (const Step& s : steps) {
        w.reportProgress(s.current, s.count);
        EXPECT_EQ(w.progressTotal(), s.total) << s.current << "/" << s.count;
        EXPECT_EQ(w.progressPosition(), s.position) << s.current << "/" << s.count;
    }
}

TEST(MainWindowServices, ResultLogLinesAreStamped) {
    Workbench wb;
    MainWindow& w = *wb.window;
    w.logResult(QStringLiteral("生成完毕"));
    w.logResult(QString());
    const QString text = w.resultPanel()->log()->text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    // A non-empty message gets a date and time stamp followed by " -- ".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d -- 生成完毕$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    // An empty message gives an empty line with no stamp.
    EXPECT_EQ(lines[1], QString());
}

}  // namespace
}  // namespace wf::ui
