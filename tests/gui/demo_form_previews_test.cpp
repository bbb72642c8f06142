// Every form the output run writes for the demo projects, previewed through the "预览窗体" command:
// no error, every component of the form text (and of its base form) on screen, and the controls
// that make each kind of form what it is.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "base/file_io.h"
#include "base/text_case.h"
#include "base/windows_path.h"
#include "codegen/forms/dfm_reader.h"
#include "codegen/forms/form_preview.h"
#include "codegen/forms/preview_classes.h"
#include "tests/gui/demo_window.h"
#include "tests/support/demo_workbench.h"
#include "workbench/output/form_steps.h"
#include "workbench/output/output_commands.h"

namespace wf::ui {
namespace {

// Records what one preview put on screen, as captured by the showPreview hook: each named object
// with its Qt class, the names flagged with the wfPlaceholder property, any messages shown, and
// whether edtOptPWD masks its input.
struct Shown {
    QString dialogName;
    std::map<QString, QString> classes;  // object name -> Qt class
    std::set<QString> placeholders;
    QStringList messages;
    bool passwordHidden = false;
};

// Opens the demo project at the given index and runs the output for the four form kinds, then
// remembers where the sources were written. It throws if the project does not open or the run does
// not finish, so a broken demo fails the test at construction.
struct PreviewedDemo {
    explicit PreviewedDemo(std::size_t project) : w(dialogs()) {
        emit w.window->openProjectRequested(QString::fromStdString(w.names.at(project)));
        TAppGenerateSetup* setup = w.binding->controller().activeProject();
        if (!setup) throw std::runtime_error("demo project did not open");
        std::unique_ptr<FormSteps> steps = projectFormSteps(*setup);
        OutputCommands commands(w.binding->controller(), prompt);
        const OutputRunResult run = commands.OutputProject(
            {OutputKind::InputForms, OutputKind::BrowseForms, OutputKind::MainForm, OutputKind::LoginForm}, nullptr,
            steps.get());
        if (run.outcome != OutputRunResult::Outcome::Finished) throw std::runtime_error(run.error);
        // The source directory is stored as a Windows-style path, so it is converted to a native
        // path before files are read from it.
        sourceDir = winpath::toNativePath(setup->GetSourceDir(true));
    }

    WorkbenchBinding::Dialogs dialogs() {
        WorkbenchBinding::Dialogs d;
        // Messages shown during a preview go into current, so they end up in the Shown that
        // preview returns.
        d.inform = [this](const QString& m) { current.messages << m; };
        d.showPreview = [this](QDialog& dialog) {
            current.dialogName = dialog.objectName();
            // The dialog records itself as QDialog under its own name, so the form's own component
            // counts as shown.
            current.classes[dialog.objectName()] = "QDialog";
            for (QObject* o : dialog.findChildren<QObject*>()) {
                // Objects without a name are skipped. If two objects share a name, the later one's
                // class overwrites the earlier one's.
                if (o->objectName().isEmpty()) continue;
                current.classes[o->objectName()] = o->metaObject()->className();
                if (o->property("wfPlaceholder").toBool()) current.placeholders.insert(o->objectName());
            }
            if (auto* pwd = dialog.findChild<QLineEdit*>("edtOptPWD"))
                current.passwordHidden = pwd->echoMode() == QLineEdit::Password;
        };
        return d;
    }

    // The generated texts of a unit put into the editors and previewed.
    Shown preview(const std::string& unit) {
        // Cleared so that each preview reports only what it showed itself.
        current = {};
        const std::string form = readGbText(sourceDir / (unit + ".dfm"));
        w.window->outputPanel()->showFormText(QString::fromStdString(form));
        w.window->outputPanel()->unitEditor()->setText(QString::fromStdString(readGbText(sourceDir / (unit + ".pas"))));
        // The DfmPreview command builds a dialog from both editors' texts and hands it to
        // showPreview, which fills current.
        w.window->action(Command::DfmPreview)->trigger();
        return current;
    }

    wf::test::QuietPrompt prompt;
    test::DemoWindow w;
    std::filesystem::path sourceDir;
    Shown current;
};

// The component names a preview of the text must show: the form's own and its base forms',
// leaving out the items of pop-up menus (a designer shows those only in the menu editor).
std::vector<std::string> visibleNames(const DfmObject& o) {
    std::vector<std::string> names;
    if (!o.name.empty()) names.push_back(o.name);
    // A pop-up menu's own name still counts as shown, but its items are not collected.
    if (previewLookOf(o.className) == PreviewLook::NonVisual && sameText(o.className, "TPopupMenu")) return names;
    for (const DfmObject& child : o.children)
        for (std::string& n : visibleNames(child)) names.push_back(std::move(n));
    return names;
}

void expectEveryComponentShown(PreviewedDemo& demo, const std::string& unit, const Shown& shown) {
    const std::string text = readGbText(demo.sourceDir / (unit + ".dfm"));
    const DfmObject own = readDfm(text);
    std::vector<std::string> names = visibleNames(own);
    // An inherited form shows its base form's components too.
    const std::string unitText = readGbText(demo.sourceDir / (unit + ".pas"));
    PreviewClassRegistry registry;
    // The form class is chosen from the form and unit lines. Its embedded base form contributes
    // its components only when the form's heading marks it as inherited.
    const std::string formClass = SelectPreviewClass(splitTextLines(text), splitTextLines(unitText), registry);
    if (std::optional<DfmObject> base = embeddedBaseForm(formClass); base && own.heading == DfmObject::Inherited)
        for (const DfmObject& child : base->children)
            for (std::string& n : visibleNames(child)) names.push_back(std::move(n));
    for (const std::string& name : names)
        EXPECT_TRUE(shown.classes.count(QString::fromStdString(name))) << unit << ": " << name << " not shown";
    // gtest streams this message only when the check fails, which means the set is non-empty, so
    // begin() is never dereferenced on an empty set.
    EXPECT_TRUE(shown.placeholders.empty()) << unit << ": " << shown.placeholders.begin()->toStdString()
                                            << " shown as a placeholder";
}

// The parameter is an index into the demo window's project names.
class DemoFormPreviews : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DemoFormPreviews, EveryGeneratedFormPreviewsWithItsControls) {
    PreviewedDemo demo(GetParam());
    std::vector<std::string> units;
    for (const auto& entry : std::filesystem::directory_iterator(demo.sourceDir))
        if (entry.path().extension() == ".dfm") units.push_back(entry.path().stem().string());
    // Every .dfm in the source directory counts as a unit. At least the four kinds of form must be
    // present.
    ASSERT_GE(units.size(), 4u);

    for (const std::string& unit : units) {
        SCOPED_TRACE(unit);
        const Shown shown = demo.preview(unit);
        ASSERT_TRUE(shown.messages.isEmpty()) << shown.messages.join("\n").toStdString();
        ASSERT_FALSE(shown.dialogName.isEmpty()) << "no preview shown";
        expectEveryComponentShown(demo, unit, shown);
        // True only when the name was shown and its recorded class is exactly the Qt class given.
        const auto is = [&shown](const char* name, const char* qtClass) {
            const auto it = shown.classes.find(name);
            return it != shown.classes.end() && it->second == qtClass;
        };
        // The size checks keep substr in range and reject a unit whose whole name is the suffix.
        // For example, "untCustomer_Input" has 17 characters, and substr(11) gives "_Input".
        if (unit.size() > 6 && unit.substr(unit.size() - 6) == "_Input") {
            EXPECT_TRUE(is("pnlTop", "QLabel") && is("pnlBottom", "QLabel"));
            EXPECT_TRUE(is("btnSave", "QPushButton") && is("btnClose", "QPushButton"));
            EXPECT_TRUE(is("chkNewDataAfterSave", "QCheckBox"));
        } else if (unit.size() > 7 && unit.substr(unit.size() - 7) == "_Browse") {
            EXPECT_TRUE(is("dbgrd1", "QTableWidget"));
            EXPECT_TRUE(is("grp1", "QGroupBox") && is("btnRefresh", "QPushButton"));
        } else if (unit == "untMain") {
            EXPECT_TRUE(is("mmMain", "QMenuBar"));
            EXPECT_TRUE(is("mniQryCustomer", "QAction") && is("mniExit", "QAction"));
            EXPECT_TRUE(is("statMain", "QStatusBar"));
        } else if (unit == "untLogin") {
            EXPECT_TRUE(is("cbbOptId", "QComboBox") && is("edtOptPWD", "QLineEdit"));
            EXPECT_TRUE(shown.passwordHidden) << "the password edit shows its characters";
            EXPECT_TRUE(is("btnOK", "QPushButton"));
        } else {
            // Any unit that matches none of the four kinds fails the test.
            ADD_FAILURE() << "unexpected form " << unit;
        }
    }
    // The four units of the Customer table, the main form and the login form must all have been
    // generated.
    for (const char* unit : {"untCustomer_Input", "untCustomer_Browse", "untMain", "untLogin"})
        EXPECT_NE(std::find(units.begin(), units.end(), unit), units.end()) << unit;
}

// The plain demo and the one on the AlphaControls skin.
INSTANTIATE_TEST_SUITE_P(Projects, DemoFormPreviews, ::testing::Values(0u, 2u));

}  // namespace
}  // namespace wf::ui
