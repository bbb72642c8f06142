/*
 * Drives the workbench's annotation dialogs without showing them. A demo window opens over the
 * demo data directory, and each test plays the user by working a dialog's grid, lists and buttons
 * directly, then calling its confirm or save. The results are checked where they land: the
 * reopened schema reader, the property sheet, the relation, enumeration and type-map stores, and a
 * generated input form. Prompts are captured as string lists, so the exact messages a dialog
 * shows, and how many, are part of each check.
 */
#include "workbench/ui/annotation_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "codegen/forms/form_schema_of.h"
#include "codegen/forms/input_form_output.h"
#include "schema/db_object.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/enum_persist.h"
#include "tests/gui/demo_window.h"
#include "workbench/dialogs/batch_table_model.h"
#include "workbench/ui/batch_grid_dialog.h"
#include "workbench/ui/property_sheet_view.h"

namespace wf::ui {
namespace {

// The main window's commands with their dialogs driven by the test: each dialog is handed to
// `drive`, which plays the user and returns the dialog's result.
struct DrivenWindow {
    // Each test sets drive before triggering a command. runDialog forwards to it, so its return
    // value is what the command sees as the dialog's result. If a command runs a dialog while
    // drive is still empty, calling the empty std::function throws std::bad_function_call.
    std::function<int(QDialog&)> drive;
    QStringList told;
    // Declared last so that drive and told are already constructed when dialogs() hands the
    // binding lambdas that capture this.
    test::DemoWindow w{dialogs()};

    WorkbenchBinding::Dialogs dialogs() {
        WorkbenchBinding::Dialogs d;
        d.runDialog = [this](QDialog& dialog) { return drive(dialog); };
        d.inform = [this](const QString& message) { told << message; };
        return d;
    }
};

// The cell's item must already exist, because grid->item returns null for an empty cell.
void setCell(QTableWidget* grid, int row, int column, const QString& text) { grid->item(row, column)->setText(text); }

TEST(AnnotationDialogs, BatchInputFormsAndACustomerOrdersRelationReachTheSchema) {
    DrivenWindow d;
    d.w.open();
    d.drive = [&d](QDialog& dialog) {
        auto& grid = static_cast<BatchGridDialog&>(dialog);
        grid.loadRows();
        QTableWidget* table = grid.table();
        // The demo project yields six rows in the batch grid.
        EXPECT_EQ(table->rowCount(), 6);
        EXPECT_EQ(table->horizontalHeaderItem(BatchTableModel::colInput)->text(), "录入窗体");
        for (int r = 0; r < table->rowCount(); ++r) setCell(table, r, BatchTableModel::colInput, "True");
        return grid.confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    // The command runs the batch dialog through drive and saves on Accepted. The project is then
    // reopened, so the reader below reflects the saved values.
    d.w.window->action(Command::TableBatch)->trigger();
    EXPECT_TRUE(d.told.isEmpty()) << d.told.join("\n").toStdString();
    TDBObject* reader = d.w.binding->controller().reader();
    ASSERT_NE(reader, nullptr);  // the project was opened again
    for (const TTableProperty* t : reader->Tables()) EXPECT_TRUE(t->AutoInputFrm) << t->TableName();

    // The sheet's "明细表" button of Customer edits its relations.
    d.drive = [](QDialog& dialog) {
        auto& relations = static_cast<ChildRelationsDialog&>(dialog);
        EXPECT_EQ(relations.windowTitle(), "编辑明细表");
        // The foreign key Orders.CustomerId is offered; taking it fills the row and the master field.
        EXPECT_EQ(relations.proposals()->count(), 1);
        // Taking the only proposal must also remove it from the list, which the count of 0 below
        // confirms.
        relations.takeProposal();
        EXPECT_EQ(relations.grid()->item(0, 0)->text(), "Orders");
        EXPECT_EQ(relations.grid()->item(0, 1)->text(), "CustomerId");
        EXPECT_EQ(relations.masterField()->currentText(), "CustomerId");
        EXPECT_EQ(relations.proposals()->count(), 0);
        return relations.confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    d.w.focus("Customer");
    PropertySheetView& sheet = d.w.binding->propertySheet();
    // Focusing Customer makes the sheet show that table's rows. The tool button inside the Details
    // row's editor opens the relations dialog through drive.
    sheet.editorOf(sheetrow::Details)->findChild<QToolButton*>()->click();
    EXPECT_EQ(sheet.model().row(sheetrow::Details)->value, "Orders");
    // The new relation must appear both in the sheet row and in the relation store.
    EXPECT_EQ(ChildRelationsModel::childTableNames(d.w.store, "Customer"), "Orders");

    // The generated data-entry form of Customer carries the Orders grid page.
    const GeneratedForm form = generateInputForm(formSchemaOf(*reader, &d.w.store), "Customer",
                                                 formOptionsOf(d.w.projects.Items(0), TDatabaseType::SQLite));
    // The child grid is named "dbgrd" followed by the child table's name.
    EXPECT_NE(form.formText.find("dbgrdOrders"), std::string::npos) << form.formText;
}

// OK right after choosing in a cell's editor keeps the choice (the editor is still open).
TEST(AnnotationDialogs, OkKeepsTheCellStillBeingEdited) {
    DrivenWindow d;
    d.w.open();
    d.drive = [](QDialog& dialog) {
        auto& grid = static_cast<BatchGridDialog&>(dialog);
        grid.loadRows();
        QTableWidget* table = grid.table();
        // Row 1 holds Customer, as the next line checks, so the readonly choice applies to that
        // table.
        QTableWidgetItem* cell = table->item(1, BatchTableModel::colReadonly);  // Customer
        EXPECT_EQ(table->item(1, BatchTableModel::colTable)->text(), "Customer");
        table->setCurrentItem(cell);
        table->editItem(cell);
        // indexWidget returns the editor that editItem opened. The text goes into that editor's
        // line edit without being committed, so confirm itself must take it.
        QWidget* editor = table->indexWidget(table->currentIndex());
        EXPECT_NE(editor, nullptr);
        if (editor) editor->findChild<QLineEdit*>()->setText("CreatedAt");
        return grid.confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    d.w.window->action(Command::TableBatch)->trigger();
    EXPECT_TRUE(d.told.isEmpty()) << d.told.join("\n").toStdString();
    EXPECT_EQ(d.w.binding->controller().reader()->Tables().FindTable("Customer")->GetReadonlyFieldNames(), "CreatedAt");
}

TEST(AnnotationDialogs, TheInheritanceCheckPaintsRowsAndWantsATypeMap) {
    test::DemoWindow w;
    w.open();
    TDBObject& reader = *w.binding->controller().reader();
    QStringList told;
    DialogPrompts prompts;
    prompts.inform = [&told](const QString& m) { told << m; };
    TPropertyPersist relations("DemoDB", w.data / kPropertyPersistFileName);
    // The makeBatchTableDialog call receives the controller's type map. The otherwise identical
    // second dialog gets nullptr instead, which is the one difference the two halves of this test
    // compare.
    auto withMap = makeBatchTableDialog(reader, w.binding->controller().typeMap(), relations, prompts, nullptr);
    withMap->loadRows();
    setCell(withMap->table(), 0, BatchTableModel::colInherit, kLookupBase);
    withMap->inheritanceCheck()->setChecked(true);
    // Only the row whose inherit column names kLookupBase gets the highlight colour. Row 2, which
    // was left alone, must not get it.
    EXPECT_EQ(withMap->table()->item(0, BatchTableModel::colBizName)->background().color(), QColor(239, 203, 5));
    EXPECT_NE(withMap->table()->item(2, BatchTableModel::colBizName)->background().color(), QColor(239, 203, 5));

    auto withoutMap = makeBatchTableDialog(reader, nullptr, relations, prompts, nullptr);
    withoutMap->loadRows();
    withoutMap->inheritanceCheck()->setChecked(true);
    EXPECT_EQ(told, QStringList{"缺少属性 DataTypeMap"});
    // Without a type map, turning the check on shows exactly one message and the box unchecks
    // itself.
    EXPECT_FALSE(withoutMap->inheritanceCheck()->isChecked());
}

TEST(AnnotationDialogs, EnumerationEditorAddsNamesAndTextsAndRenamesWithoutFalseAlarms) {
    test::DemoWindow w;
    TCustomerPersist store(w.data / kEnumPersistFileName);
    QStringList told, asked;
    // Answers to the text box are handed out in order. An empty queue returns nullopt, which the
    // dialog treats as a cancel.
    std::vector<QString> typed{"  ", "颜色", "红", "绿"};
    DialogPrompts prompts;
    prompts.inform = [&told](const QString& m) { told << m; };
    prompts.confirm = [&asked](const QString& q) {
        asked << q;
        // Answers yes only to this exact question and records every question asked, so an
        // unexpected question would both be refused and show up in asked.
        return q == "是否开始添加枚举属性?";
    };
    prompts.askText = [&typed](const QString&, const QString&, const QString&) -> std::optional<QString> {
        if (typed.empty()) return std::nullopt;
        QString next = typed.front();
        typed.erase(typed.begin());
        return next;
    };
    EnumEditorDialog dialog(store, prompts);
    dialog.addName();  // a blank entry asks again; then one text is added
    dialog.addItem();
    // The two answers left after the name both end up as items, and the saved values below keep
    // their order.
    EXPECT_EQ(dialog.items()->count(), 2);
    dialog.save();
    EXPECT_EQ(told, QStringList{"数据保存成功."});
    std::vector<std::string> values;
    ASSERT_TRUE(store.LoadEnumValues(values, "颜色"));
    EXPECT_EQ(values, (std::vector<std::string>{"红", "绿"}));

    told.clear();
    // The queue is empty at this point, so the box returns nullopt.
    dialog.renameName();  // the box is cancelled: nothing is reported
    EXPECT_TRUE(told.isEmpty());
    typed = {"红"};
    dialog.items()->setCurrentRow(0);
    // A duplicate text brings up one message and a second prompt; the empty queue then cancels it.
    dialog.addItem();  // already there, then cancelled
    EXPECT_EQ(told, QStringList{"输入的信息已经存在,请重新输入."});
}

TEST(AnnotationDialogs, TypeMapDialogRefusesAnUnknownClassAndSavesOverridesOnly) {
    test::DemoWindow w;
    QStringList told;
    DialogPrompts prompts;
    prompts.inform = [&told](const QString& m) { told << m; };
    const auto file = w.data / "DataTypeMapClasses.xml";
    TypeMapDialog dialog(file, prompts);
    dialog.setKindName("SQLite");
    // "(&D)" is the kind list's shortcut, not a literal "&".
    auto* kindLabel = dialog.findChild<QLabel*>("lblDBType");
    ASSERT_NE(kindLabel, nullptr);
    EXPECT_NE(kindLabel->buddy(), nullptr);
    QTableWidget* grid = dialog.grid();
    ASSERT_GT(grid->rowCount(), 3);
    grid->setCurrentCell(0, 1);
    // Sets row 0 to a class name that is not known. Moving the current cell to another row is what
    // triggers the check.
    setCell(grid, 0, 1, "TNoSuchF");
    grid->setCurrentCell(2, 1);
    EXPECT_EQ(told, QStringList{"非法的基类名称."});
    // The move is refused: one message is shown, and the current row stays on the bad entry.
    EXPECT_EQ(grid->currentRow(), 0);
    const QString type = grid->item(1, 0)->text();
    // Flips row 0 to whichever of the two class names it does not hold, so exactly one row differs
    // from the defaults.
    setCell(grid, 0, 1, grid->item(0, 1)->text() == "TTextF" ? "TStringF" : "TTextF");
    EXPECT_TRUE(dialog.save());
    TDataTypeMap map(TDatabaseType::SQLite, file);
    EXPECT_EQ(map.Overrides().size(), 1u);
    // fill(true) restores the defaults in the grid. Saving a grid equal to the defaults leaves no
    // overrides in the file.
    dialog.fill(true);  // the defaults put back and saved remove the override
    EXPECT_TRUE(dialog.save());
    EXPECT_TRUE(TDataTypeMap(TDatabaseType::SQLite, file).Overrides().empty());
    (void)type;

    ControlMapDialog controls;
    // The control map lists 21 rows, with TMetaField first.
    EXPECT_EQ(controls.grid()->rowCount(), 21);
    EXPECT_EQ(controls.grid()->item(0, 0)->text(), "TMetaField");
}

}  // namespace
}  // namespace wf::ui
