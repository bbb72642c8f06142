/*
 * Drives the property sheet through a demo window and checks what its rows show, hide and store.
 * Each test opens the demo project, focuses a table or field with w.focus, then works a row's
 * editor widget as a user would. Qt setters such as setCurrentIndex and setText do not emit
 * activated or textEdited, so those signals are emitted by hand for the sheet to react. The
 * results are read back from the row model, the object tree, the persist files and the generated
 * form text. The helpers comboOf, editOf and choose find a row's editor and pick an entry in it.
 */
#include "workbench/ui/property_sheet_view.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "codegen/forms/form_schema_of.h"
#include "codegen/forms/input_form_output.h"
#include "schema/stores/enum_persist.h"
#include "tests/gui/demo_window.h"
#include "workbench/ui/dock_panels.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_page.h"

namespace wf::ui {
namespace {

namespace r = sheetrow;

QComboBox* comboOf(PropertySheetView& sheet, const char* row) {
    // qobject_cast yields null when the row's editor is not a combo box, so callers assert on the
    // result.
    return qobject_cast<QComboBox*>(sheet.editorOf(row));
}

QLineEdit* editOf(PropertySheetView& sheet, const char* row) {
    QWidget* editor = sheet.editorOf(row);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) return edit;
    // Some rows wrap their line edit in a compound editor (the enum values row also holds a tool
    // button), so the first QLineEdit child is used; null when the row has no editor.
    return editor ? editor->findChild<QLineEdit*>() : nullptr;
}

void choose(QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    // The text is streamed so that a failed lookup names the missing entry; in this void helper
    // ASSERT returns from the helper only.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // activated fires only on user interaction, not on setCurrentIndex, and it is the signal that
    // makes the sheet take the choice.
    emit combo->activated(index);
}

TEST(PropertySheetView, AnEnumerationDropDownWithADefaultSurvivesReopeningTheProject) {
    WorkbenchBinding::Dialogs dialogs;
    QStringList offered;
    // The enumeration picker is replaced: it records the names offered and answers with the one
    // saved below.
    dialogs.chooseEnumeration = [&offered](const QStringList& names) -> std::optional<QString> {
        offered = names;
        return QStringLiteral("性别");
    };
    test::DemoWindow w(dialogs);
    // The values are saved before opening, so the project finds them when it loads.
    TCustomerPersist(w.data / kEnumPersistFileName).SaveEnumValues({"男", "女"}, "性别");
    w.open();
    PropertySheetView& sheet = w.binding->propertySheet();

    w.focus("Customer", "Sex");
    EXPECT_EQ(sheet.tree()->topLevelItemCount(), 14);  // the schema rows hang under their category
    EXPECT_TRUE(sheet.itemOf(r::EnumValues)->isHidden());
    // The third reference caption shows the enum values row and hides the reference table row.
    choose(comboOf(sheet, r::Reference), kDataReferenceCaptions[2]);
    EXPECT_FALSE(sheet.itemOf(r::EnumValues)->isHidden());
    EXPECT_TRUE(sheet.itemOf(r::RefTable)->isHidden());

    // The tool button inside the enum values editor opens the picker; the row then holds the saved
    // values joined by a comma.
    sheet.editorOf(r::EnumValues)->findChild<QToolButton*>()->click();
    EXPECT_EQ(offered, QStringList{"性别"});
    EXPECT_EQ(editOf(sheet, r::EnumValues)->text(), "男,女");
    QLineEdit* def = editOf(sheet, r::Default);
    def->setText(QStringLiteral("女"));  // typed: the key simulator knows no Chinese keys
    // The edit counts only once textEdited is seen.
    emit def->textEdited(def->text());

    // Leaving the field applies the sheet; then the project is opened again.
    w.focus("Customer", "Phone");
    // Moving to another field applies the pending sheet edit; any error it raised would be in
    // messages.
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    // Opening again reloads from the files, so the checks below prove the values were stored.
    w.open();
    w.focus("Customer", "Sex");
    EXPECT_EQ(comboOf(sheet, r::Reference)->currentText(), kDataReferenceCaptions[2]);
    EXPECT_EQ(editOf(sheet, r::Default)->text(), "女");
    EXPECT_EQ(editOf(sheet, r::EnumValues)->text(), "男,女");

    // The generated data-entry form of Customer offers Sex in a combo box of the two texts.
    const GeneratedForm form = generateInputForm(formSchemaOf(*w.binding->controller().reader(), &w.store), "Customer",
                                                 formOptionsOf(w.projects.Items(0), TDatabaseType::SQLite));
    EXPECT_NE(form.formText.find("object cbbSex: TComboBox"), std::string::npos) << form.formText;
}

TEST(PropertySheetView, ARowThatFailsItsCheckShowsTheMessageAndKeepsTheCutValue) {
    test::DemoWindow w;
    w.open();
    PropertySheetView& sheet = w.binding->propertySheet();
    w.focus("OrderItem", "Quantity");
    QLineEdit* min = editOf(sheet, r::MinValue);
    ASSERT_NE(min, nullptr);
    // The three characters are typed one by one; the check rejects "12a" and the editor is cut
    // back to "12".
    QTest::keyClicks(min, QStringLiteral("12a"));
    // No focus change happens here, so the end of editing is signalled directly.
    emit min->editingFinished();
    EXPECT_EQ(w.messages, QStringList{"请输入整型数据."});
    EXPECT_EQ(min->text(), "12");
    // The failing row stays current, so the user sees which row holds the message.
    EXPECT_EQ(sheet.tree()->currentItem(), sheet.itemOf(r::MinValue));
}

TEST(PropertySheetView, TableRowsAndTheObjectListFollowTheBaseClass) {
    test::DemoWindow w;
    w.open();
    PropertySheetView& sheet = w.binding->propertySheet();
    w.focus("Category");
    // The key field row stays hidden until the base class is the lookup base.
    EXPECT_TRUE(sheet.itemOf(r::KeyField)->isHidden());
    choose(comboOf(sheet, r::Inherit), kLookupBase);
    EXPECT_FALSE(sheet.itemOf(r::KeyField)->isHidden());
    QTreeWidgetItem* node = w.binding->itemOf(w.binding->controller().objects().findTable("Category"));
    // Column 3 of the object tree shows the base class, and it changes as soon as the combo does,
    // before any save.
    EXPECT_EQ(node->text(3), kLookupBase);
    choose(comboOf(sheet, r::KeyField), "CategoryId");
    choose(comboOf(sheet, r::ValueField), "CategoryName");
    // Only the save command writes the key field into what the reader holds.
    w.window->action(Command::SaveProp)->trigger();
    EXPECT_EQ(w.binding->controller().reader()->Tables().FindTable("Category")->KeyFieldName, "CategoryId");

    // A field then offers the lookup table.
    w.focus("Product", "ProductName");
    choose(comboOf(sheet, r::Reference), kDataReferenceCaptions[1]);
    QStringList tables;
    for (int i = 0; i < comboOf(sheet, r::RefTable)->count(); ++i) tables << comboOf(sheet, r::RefTable)->itemText(i);
    // The list holds a blank entry and then Category, the table just made a lookup.
    EXPECT_EQ(tables, (QStringList{"", "Category"}));
}

// A foreign key the database knows is offered under the sheet of its field; taking it keeps the
// sheet's own pending edit, writes the lookup and shows it in the reference rows.
TEST(PropertySheetView, AForeignKeyProposalIsTakenFromTheSheet) {
    test::DemoWindow w;
    w.open();
    PropertySheetView& sheet = w.binding->propertySheet();
    // The proposal strip sits in the property panel, outside the sheet itself.
    QWidget* strip = w.window->propertyPanel()->proposals();

    w.focus("Product", "ProductName");
    // ProductName has no foreign key, so no proposals are shown for it.
    EXPECT_TRUE(strip->isHidden());
    w.focus("Product", "CategoryId");
    ASSERT_FALSE(strip->isHidden());
    const QList<QPushButton*> takes = strip->findChildren<QPushButton*>("btnAcceptProposal");
    ASSERT_EQ(takes.size(), 2);  // the lookup, then Product as Category's detail table
    // The tooltip names the proposal kind and the field it belongs to.
    EXPECT_EQ(takes[0]->toolTip(), "lookup:Product.CategoryId");

    QLineEdit* biz = editOf(sheet, r::BizName);
    biz->setText("类别");
    // The business name edit is left pending before the proposal is taken, to show the click does
    // not drop it.
    emit biz->textEdited("类别");
    takes[0]->click();
    EXPECT_EQ(sheet.model().row(r::RefTable)->value, "Category");
    EXPECT_EQ(sheet.model().row(r::BizName)->value, "类别");
    // The taken proposal leaves the strip; the detail-table one remains.
    EXPECT_EQ(strip->findChildren<QPushButton*>("btnAcceptProposal").size(), 1);

    // A fresh persist object rereads the file, proving both the lookup and the pending name were
    // written.
    TPropertyPersist reread("DemoDB", w.data / kPropertyPersistFileName);
    TFieldProperty stored;
    ASSERT_TRUE(reread.LoadFieldClassRec(stored, "Product", "CategoryId"));
    EXPECT_EQ(stored.BizName(), "类别");
    EXPECT_EQ(stored.StoredReferenceTableName(), "Category");
}

// "检查继承关系" marks the fields whose meta class the user chose by hand, and follows the sheet.
TEST(PropertySheetView, TheInheritanceCheckMarksFieldsWithAClassChosenByHand) {
    test::DemoWindow w;
    w.open();
    PropertySheetView& sheet = w.binding->propertySheet();
    QTreeWidget* tree = w.window->objectPage()->objectList();
    // Collects "table.field" for every tree item painted in this exact yellow; the parent item
    // gives the table name.
    const auto marked = [tree] {
        QStringList out;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->background(0).style() != Qt::NoBrush && (*it)->background(0).color() == QColor(239, 203, 5))
                out << (*it)->parent()->text(0) + "." + (*it)->text(0);
        return out;
    };
    w.focus("Customer", "Phone");
    QComboBox* inherit = comboOf(sheet, r::Inherit);
    ASSERT_NE(inherit, nullptr);
    const QString original = inherit->currentText();
    // Either class works as long as it differs from the current one, so the choice counts as made
    // by hand.
    choose(inherit, original == "TTextF" ? "TStringF" : "TTextF");
    EXPECT_TRUE(marked().isEmpty());  // nothing is painted while the check is off

    QAction* check = w.window->action(Command::CheckBaseClass);
    ASSERT_TRUE(check->isEnabled());
    check->trigger();
    // Only the field changed by hand is marked once the check is on.
    EXPECT_EQ(marked(), QStringList{"Customer.Phone"});
    // Going back to the original class removes the mark at once while the check stays on.
    choose(comboOf(sheet, r::Inherit), original);
    EXPECT_TRUE(marked().isEmpty());
    choose(comboOf(sheet, r::Inherit), "TTextF");
    // Triggering the check a second time turns it off, so nothing is painted even with a class
    // chosen by hand.
    check->trigger();
    EXPECT_TRUE(marked().isEmpty());
}

}  // namespace
}  // namespace wf::ui
