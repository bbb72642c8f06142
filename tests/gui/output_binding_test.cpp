/*
 * Tests OutputBinding, the window's code-output commands, against the demo project opened in a
 * full MainWindow. The DemoOutput fixture builds a data directory holding the demo data source and
 * projects, creates the window and its WorkbenchBinding, then an OutputBinding whose hooks record
 * messages and questions, answer every question yes, and drive a real OutputSelectionDialog
 * without showing it. Opening the demo project last fills the object list that the preview and
 * form commands read. Each test triggers window actions and inspects the editors, the log, the
 * status-bar label and the files in the project's source directory.
 */
#include "workbench/ui/output_binding.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "base/cipher_settings.h"
#include "base/ini_file.h"
#include "base/windows_path.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"
#include "workbench/ui/output_selection_dialog.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui {
namespace {

namespace fs = std::filesystem;

// The demo opened in the window, with the output commands answered by a script.
struct DemoOutput {
    // Members are initialised in declaration order, so dir exists before data is derived from it,
    // and data before the stores that take paths under it.
    DemoOutput()
        : data(dir / "data"),
          dataSources(data / dbConfigFile(), CipherSettings{}),
          projects(data / projectGroupFile()),
          store("", data / kPropertyPersistFileName) {
        addDemoDataSource(dataSources, data);
        // names holds the added projects' names, and the first of them is opened at the end of the
        // constructor.
        names = addDemoProjects(projects, data);
        MainWindow::Options o;
        o.settingsFile = data / iniFile();
        o.projects = &projects;
        o.dataSources = &dataSources;
        window = std::make_unique<MainWindow>(o);
        WorkbenchBinding::Dialogs dialogs;
        // Both bindings send their notices into messages, so the tests can assert on the text
        // instead of answering a dialog.
        dialogs.inform = [this](const QString& m) { messages << m; };
        binding = new WorkbenchBinding(*window, {projects, dataSources, store, data, data / iniFile()}, dialogs);
        OutputBinding::Hooks hooks;
        hooks.inform = [this](const QString& m) { messages << m; };
        hooks.confirm = [this](const QString& q) {
            questions << q;
            return true;
        };
        // Records each selection as offered, then returns the dialog's selection with true;
        // uncheckAll inverts the full check to an empty selection, which the first test expects to
        // be treated as cancel.
        hooks.chooseOutputKinds = [this](OutputSelection& s) {
            offered.push_back(s);
            // The dialog itself, driven as the user would: check all, then press OK.
            OutputSelectionDialog dialog(s);
            dialog.checkAll();
            if (uncheckAll) dialog.invertChecks();
            s = dialog.selection();
            return true;
        };
        output = new OutputBinding(*window, *binding, hooks);
        // The project is opened by emitting the window's request signal, the same path a user's
        // choice takes.
        emit window->openProjectRequested(QString::fromStdString(names[0]));  // Demo
    }
    // The status-bar label is looked up by object name; the tests compare how its text begins.
    QString countText() const { return window->findChild<QLabel*>(QStringLiteral("stCount"))->text(); }
    // The demo project's source directory as a native path; files written by the commands are
    // looked for there.
    fs::path source() const { return winpath::toNativePath(projects.Items(0).GetSourceDir(false)); }

    test::TempDir dir;
    fs::path data;
    TDBSetting dataSources;
    TAppGenerateSetups projects;
    TPropertyPersist store;
    std::vector<std::string> names;
    QStringList messages, questions;
    std::vector<OutputSelection> offered;
    bool uncheckAll = false;
    // window is declared after the stores it points to, so it is destroyed before them.
    std::unique_ptr<MainWindow> window;
    WorkbenchBinding* binding = nullptr;
    OutputBinding* output = nullptr;
};

// Three runs: with everything unchecked nothing is written or stored; with everything checked the
// files are written; the third run is offered the stored choice.
TEST(OutputBinding, DelphiProjectRunsTheChosenKindsAndReportsInLogAndStatusBar) {
    DemoOutput w;
    QAction* run = w.window->action(Command::OutputPrjs);
    ASSERT_TRUE(run->isEnabled());
    EXPECT_EQ(run->text(), "Delphi 工程(&D)...");

    // Nothing checked counts as cancel: nothing is stored or written.
    w.uncheckAll = true;
    run->trigger();
    EXPECT_FALSE(fs::exists(w.source() / "Demo.dpr"));
    EXPECT_FALSE(w.window->settingsIni().sectionExists(kOutputOptionsSection));

    w.uncheckAll = false;
    run->trigger();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    for (const char* file : {"DB_Classes.pas", "DB_Properties.pas", "Demo.dpr", "uDataPersistent.pas"})
        EXPECT_TRUE(fs::exists(w.source() / file)) << file;
    const QString log = w.window->resultPanel()->log()->text();
    EXPECT_TRUE(log.contains(" -- 输出 持久层支持文件...")) << log.toStdString();
    // Everything of ours was written; the third-party files are said once, as the user's to install.
    EXPECT_TRUE(log.contains(" 个第三方文件不随本程序提供, 请自行安装.\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith(" -- 输出完成.") || log.contains(" -- 输出完成.\n")) << log.toStdString();
    // The expected prefix is built from lastRun().lines, so the label must report the same line
    // count the binding recorded.
    EXPECT_TRUE(w.countText().startsWith("代码行数: " + QString::number(w.output->lastRun().lines) + "    用时: "))
        << w.countText().toStdString();

    // The choice is stored, and offered again next time; the log starts afresh.
    IniFile ini(w.data / iniFile());
    // The full run is expected to leave nine keys in the options section, and the third offer
    // comes back with nine kinds checked.
    EXPECT_EQ(ini.keys(kOutputOptionsSection).size(), 9u);
    run->trigger();
    // offered gets one entry per run, so index 2 is the third run.
    ASSERT_EQ(w.offered.size(), 3u);
    EXPECT_EQ(w.offered[2].checkedKinds().size(), 9u);
    // After three runs the section line appears once, so each run starts the log afresh.
    EXPECT_EQ(w.window->resultPanel()->log()->text().count("输出 持久层支持文件..."), 1);
}

// Customer is checked and then its second field unchecked, so the preview must name TCustomer and
// leave out both that field and the unchecked tables.
TEST(OutputBinding, PreviewsShowTheCheckedTablesAndFieldsInTheUnitEditor) {
    DemoOutput w;
    QTreeWidget* tree = w.window->objectPage()->objectList();
    // The ASSERT guards the position-based lookup of Customer.
    QTreeWidgetItem* customer = tree->topLevelItem(1);
    ASSERT_EQ(customer->text(0), "Customer");
    customer->setCheckState(0, Qt::Checked);
    customer->child(1)->setCheckState(0, Qt::Unchecked);
    const QString dropped = customer->child(1)->text(0);

    // Preview commands write into the unit editor; the file commands later in this test write to
    // disk instead.
    w.window->action(Command::BtnOutputPersistClasses)->trigger();
    const QString unit = w.window->outputPanel()->unitEditor()->text();
    EXPECT_TRUE(unit.contains("TCustomer=class(TPersistentObject)")) << unit.toStdString();
    EXPECT_FALSE(unit.contains("TProduct"));
    EXPECT_FALSE(unit.contains(dropped));
    EXPECT_TRUE(w.countText().startsWith("代码行数: "));

    w.window->action(Command::BtnOutputFieldClass)->trigger();
    EXPECT_TRUE(w.window->outputPanel()->unitEditor()->text().startsWith("unit DB_Properties;"));

    // Nothing checked: the generator's own words, and the editor keeps its text.
    customer->setCheckState(0, Qt::Unchecked);
    w.window->action(Command::BtnOutputPersistClasses)->trigger();
    EXPECT_EQ(w.messages.value(0), "请选择要输出代码的表(视图).");

    // The file variants cover the whole schema.
    w.window->action(Command::OutputPersistClass)->trigger();
    const std::string classes = test::readBytes(w.source() / "DB_Classes.pas");
    EXPECT_NE(classes.find("TProduct=class"), std::string::npos);
}

// One checked table previews the unit and the form in the two editors and shows the form editor;
// two checked tables go through the confirm hook, answered yes, and are written as files.
TEST(OutputBinding, InputFormOfOneCheckedTableFillsBothEditorsSeveralAreWrittenOnRequest) {
    DemoOutput w;
    QTreeWidget* tree = w.window->objectPage()->objectList();
    QAction* input = w.window->action(Command::BtnOutputInputFrm);
    // With nothing checked, the inform hook receives the generator's message and nothing is
    // produced.
    input->trigger();
    EXPECT_EQ(w.messages.value(0), "请选择要输出代码的表(视图).");

    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);  // Customer
    input->trigger();
    OutputPanel* out = w.window->outputPanel();
    EXPECT_TRUE(out->unitEditor()->text().startsWith("unit untCustomer_Input;")) << out->unitEditor()->text().toStdString();
    EXPECT_TRUE(out->formEditor()->text().contains("frmCustomer_Input: TfrmCustomer_Input"));
    EXPECT_FALSE(out->formEditor()->isHidden());

    // Several: the question names the source directory; the forms go there once it is answered OK.
    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    input->trigger();
    ASSERT_EQ(w.questions.size(), 1);
    EXPECT_TRUE(w.questions[0].startsWith("生成文件太多,无法显示在代码输出窗口,文件将存储到 "));
    EXPECT_TRUE(fs::exists(w.source() / "untCategory_Input.dfm"));
    EXPECT_TRUE(fs::exists(w.source() / "untCustomer_Input.pas"));
}

TEST(OutputBinding, BrowseFormOfOneCheckedTableFillsBothEditorsSeveralAreWrittenOnRequest) {
    DemoOutput w;
    QTreeWidget* tree = w.window->objectPage()->objectList();
    QAction* browse = w.window->action(Command::BtnOutputQueryFrm);
    // The same path as the input form: one checked table goes to the editors, and the second table
    // below turns it into files.
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);  // Customer
    browse->trigger();
    OutputPanel* out = w.window->outputPanel();
    EXPECT_TRUE(out->unitEditor()->text().startsWith("unit untCustomer_Browse;")) << out->unitEditor()->text().toStdString();
    EXPECT_TRUE(out->formEditor()->text().contains("TfrmCustomer_Browse"));

    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    browse->trigger();
    ASSERT_EQ(w.questions.size(), 1);
    EXPECT_TRUE(fs::exists(w.source() / "untCategory_Browse.dfm"));
    EXPECT_TRUE(fs::exists(w.source() / "untCustomer_Browse.pas"));
}

// A second OutputBinding is built on the same window with only runExtractDialog set; the hook
// stands in for showing the dialog and extracts into a temporary target.
TEST(OutputBinding, ExtractionDialogWritesTheDefaultGroupsWithProgress) {
    DemoOutput w;
    bool shown = false;
    OutputBinding::Hooks hooks;
    test::TempDir target;
    hooks.runExtractDialog = [&](SupportExtractDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), "提取支持文件");
        // The dialog offers four groups with the last one unchecked; once extractInto returns, the
        // bar is at its maximum and the done label is set.
        EXPECT_EQ(dialog.tree()->topLevelItemCount(), 4);
        EXPECT_EQ(dialog.tree()->topLevelItem(3)->checkState(0), Qt::Unchecked);  // the archives
        const auto result = dialog.extractInto(QString::fromStdString(target.path().string()));
        EXPECT_FALSE(result.written.empty());
        EXPECT_EQ(dialog.progressBar()->value(), dialog.progressBar()->maximum());
        EXPECT_TRUE(dialog.doneLabel()->text().startsWith("提取文件完成."));
    };
    OutputBinding extraction(*w.window, *w.binding, hooks);
    w.window->action(Command::ExtractFiles)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(target / "uDataPersistent.pas"));
}

}  // namespace
}  // namespace wf::ui
