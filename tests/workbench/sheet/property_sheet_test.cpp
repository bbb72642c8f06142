/*
 * Tests PropertySheet, which turns one table or field of the demo workbench into named rows. Each
 * row carries a value, a default, an editor kind, a pick list, its visibility, whether it is
 * modified, and a parent row. showTable and showField fill the rows, setValue edits them, leaveRow
 * checks one row against the field's class, and apply checks the whole sheet and writes it to the
 * model and the store. DemoWorkbench supplies the tables and fields and counts store writes. The
 * tests use that count to show that edits wait for apply, while choosing a reference or reference
 * table writes at once. Messages are returned as strings, and an empty string means accepted.
 */
#include "workbench/sheet/property_sheet.h"

#include <gtest/gtest.h>

#include "schema/stores/enum_persist.h"
#include "tests/support/demo_workbench.h"

namespace wf {
namespace {

namespace r = sheetrow;
using test::DemoWorkbench;

// Names of the visible rows in sheet order. Hidden rows are skipped, so an assertion on this list
// checks both which rows show and their order.
std::vector<std::string> visibleNames(const PropertySheet& sheet) {
    std::vector<std::string> names;
    for (const SheetRow& row : sheet.rows())
        if (row.visible) names.push_back(row.name);
    return names;
}

// Throws rather than returning null, so a missing row fails the test with the row's name instead
// of dereferencing a null pointer.
const SheetRow& rowOf(const PropertySheet& sheet, const char* name) {
    const SheetRow* row = sheet.row(name);
    if (!row) throw std::runtime_error(std::string("no row ") + name);
    return *row;
}

// Customer is a table, so the sheet shows table rows. The Readonly row defaults to the key field
// and is edited as a sorted check list, and the table name has no editor at all.
TEST(PropertySheet, TableRowsComeInOrderWithDefaultsAndKeyRowsFollowTheBaseClass) {
    DemoWorkbench demo;
    PropertySheet sheet;
    sheet.showTable(demo.table("Customer"));
    EXPECT_EQ(visibleNames(sheet), (std::vector<std::string>{r::ClassName, r::AutoCode, r::Readonly, r::BizName, r::Details,
                                                             r::InputForm, r::BrowseForm, r::Inherit, r::Schema, r::TableName}));
    EXPECT_EQ(rowOf(sheet, r::ClassName).value, "TCustomer");
    EXPECT_EQ(rowOf(sheet, r::Readonly).defaultValue, "CustomerId");
    EXPECT_EQ(rowOf(sheet, r::Readonly).editor, SheetEditor::CheckList);
    EXPECT_EQ(rowOf(sheet, r::Readonly).pickList.front(), "Birthday");  // sorted
    EXPECT_EQ(rowOf(sheet, r::TableName).editor, SheetEditor::None);
    EXPECT_TRUE(rowOf(sheet, r::Inherit).listOnly);

    // Choosing the lookup base class in Inherit makes KeyField visible as a child row of Inherit.
    // Its pick list is an empty item followed by Customer's nine fields, which gives ten entries.
    sheet.setValue(r::Inherit, kLookupBase);
    EXPECT_TRUE(rowOf(sheet, r::KeyField).visible);
    EXPECT_EQ(rowOf(sheet, r::KeyField).pickList.size(), 10u);  // an empty item and nine fields
    EXPECT_EQ(rowOf(sheet, r::KeyField).parent, r::Inherit);

    // A view has no Details row, lets Inherit be typed freely, and shows its name in a ViewName
    // row.
    PropertySheet viewSheet;
    viewSheet.showTable(demo.table("OrderSummary"));
    EXPECT_EQ(viewSheet.row(r::Details), nullptr);
    EXPECT_FALSE(rowOf(viewSheet, r::Inherit).listOnly);
    EXPECT_EQ(rowOf(viewSheet, r::ViewName).value, "OrderSummary");
    EXPECT_EQ(rowOf(viewSheet, r::Schema).value, "视图在数据库中的属性");
}

// One sheet is reused for every field, so each showField must reset the visibility of every row
// according to the new field's type.
TEST(PropertySheet, FieldRowsShowByKindAndClass) {
    DemoWorkbench demo;
    PropertySheet sheet;
    struct Case {
        const char* field;
        std::vector<std::string> hidden;
        SheetEditor defaultEditor;
        const char* autoCodeDefault;
    };
    // The reference detail rows stay hidden until a reference kind is chosen, which is why every
    // field shares them as hidden.
    const std::vector<std::string> refRows{r::RefTable, r::RefField, r::EnumValues, r::SaveMode};
    const Case cases[] = {
        // An auto-increment key offers no range, default or reference, and no control by default.
        {"CustomerId", {r::MinValue, r::MaxValue, r::Default, r::Reference, r::RefTable, r::RefField, r::EnumValues, r::SaveMode},
         SheetEditor::Integer, "False"},
        {"CreditLimit", refRows, SheetEditor::Number, "True"},
        {"Birthday", refRows, SheetEditor::Date, "True"},
        {"CreatedAt", refRows, SheetEditor::DateTime, "True"},
        {"IsVip", {r::MinValue, r::MaxValue, r::RefTable, r::RefField, r::EnumValues, r::SaveMode}, SheetEditor::List, "True"},
        {"Photo", {r::MinValue, r::MaxValue, r::Default, r::Reference, r::RefTable, r::RefField, r::EnumValues, r::SaveMode},
         SheetEditor::Text, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        sheet.showField(demo.field("Customer", c.field));
        for (const SheetRow& row : sheet.rows()) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), row.name) != c.hidden.end();
            EXPECT_EQ(row.visible, !hidden) << row.name;
        }
        // The Default row's editor follows the column type, for example Integer for the key and a
        // List for the boolean IsVip. AutoCode defaults to False only for the auto-increment key.
        EXPECT_EQ(rowOf(sheet, r::Default).editor, c.defaultEditor);
        EXPECT_EQ(rowOf(sheet, r::AutoCode).defaultValue, c.autoCodeDefault);
        EXPECT_EQ(rowOf(sheet, r::NotNull).editor, SheetEditor::None);  // shown, never applied
    }
    // Photo is a blob, so LazyLoad defaults to True. Inherit on a field offers 21 base classes.
    sheet.showField(demo.field("Customer", "Photo"));
    EXPECT_EQ(rowOf(sheet, r::LazyLoad).defaultValue, "True");
    EXPECT_EQ(rowOf(sheet, r::Inherit).pickList.size(), 21u);
}

// Builds a table of 100 VARCHAR(200) columns that has no stored annotation.
TEST(PropertySheet, LongTextWithoutAnnotationShowsTextClassButBrowsingWritesNothing) {
    std::string columns;
    for (int i = 0; i < 100; ++i) columns += (i ? ", " : "") + ("Note" + std::to_string(i) + " VARCHAR(200)");
    DemoWorkbench demo({"CREATE TABLE Wide (" + columns + ")"});
    const auto before = demo.writes();
    PropertySheet sheet;
    // Each column shows the TTextF class marked as modified, but apply after only looking at the
    // field returns no message and must not write.
    for (TFieldProperty* field : demo.table("Wide").FieldProperties) {
        sheet.showField(*field);
        EXPECT_EQ(rowOf(sheet, r::Inherit).value, "TTextF");
        EXPECT_TRUE(rowOf(sheet, r::Inherit).modified);
        EXPECT_EQ(sheet.apply(), "");  // the focus leaving the field
    }
    // The write count is unchanged after all 100 fields: showing a class that differs from the
    // stored one is not an edit.
    EXPECT_EQ(demo.writes(), before);
}

// Moving from one field to another keeps the row set and only refreshes the values, while a table
// needs a different row set and is rebuilt.
TEST(PropertySheet, SwitchingBetweenFieldsRefreshesRowsAndATableRebuildsThem) {
    DemoWorkbench demo;
    PropertySheet sheet;
    sheet.showField(demo.field("Customer", "Phone"));
    EXPECT_TRUE(sheet.rebuiltOnLastShow());
    sheet.showField(demo.field("Customer", "Birthday"));
    EXPECT_FALSE(sheet.rebuiltOnLastShow());
    EXPECT_EQ(rowOf(sheet, r::FieldName).value, "Birthday");
    sheet.showTable(demo.table("Customer"));
    EXPECT_TRUE(sheet.rebuiltOnLastShow());
}

// Two edits are held in the sheet and written together by one apply. A second apply finds nothing
// modified and writes nothing.
TEST(PropertySheet, AnEditWritesTheStoreOnceAndSurvivesReopening) {
    DemoWorkbench demo;
    PropertySheet sheet;
    sheet.showField(demo.field("Customer", "Phone"));
    const auto before = demo.writes();
    sheet.setValue(r::BizName, "电话 \"办公\"");
    sheet.setValue(r::MaxValue, "99");
    EXPECT_EQ(demo.writes(), before);
    EXPECT_EQ(sheet.apply(), "");
    EXPECT_EQ(demo.writes(), before + 1);
    EXPECT_EQ(sheet.apply(), "");  // nothing edited any more
    EXPECT_EQ(demo.writes(), before + 1);

    // Reopening reloads from the file, so the quotes in the business name must survive being
    // written and read back.
    demo.open();
    sheet.showField(demo.field("Customer", "Phone"));
    EXPECT_EQ(rowOf(sheet, r::BizName).value, "电话 \"办公\"");
}

// An enumeration named 性别 with two values is saved first, so the sheet built on that store can
// list it.
TEST(PropertySheet, ChoosingAnEnumerationReferenceSavesAtOnceAndShowsItsRows) {
    DemoWorkbench demo;
    TCustomerPersist enums(demo.data / kEnumPersistFileName);
    enums.SaveEnumValues({"男", "女"}, "性别");
    PropertySheet sheet(&enums);
    sheet.showField(demo.field("Customer", "Sex"));
    const auto before = demo.writes();
    // The third reference caption, which the test ties to EnumKind 2, is written at once without
    // apply. It hides the table rows and shows the enumeration rows.
    EXPECT_EQ(sheet.setValue(r::Reference, kDataReferenceCaptions[2]), "");
    EXPECT_EQ(demo.writes(), before + 1);
    EXPECT_EQ(demo.field("Customer", "Sex").EnumKind(), 2);
    EXPECT_FALSE(rowOf(sheet, r::RefTable).visible);
    EXPECT_FALSE(rowOf(sheet, r::RefField).visible);
    EXPECT_TRUE(rowOf(sheet, r::EnumValues).visible);
    EXPECT_TRUE(rowOf(sheet, r::SaveMode).visible);
    EXPECT_EQ(rowOf(sheet, r::SaveMode).pickList, (std::vector<std::string>{"", kSaveIndexItem}));

    EXPECT_EQ(sheet.enumerationNames(), std::vector<std::string>{"性别"});
    // enumerationText supplies the stored values, and apply writes them to the field joined by a
    // comma.
    sheet.setValue(r::EnumValues, sheet.enumerationText("性别"));
    sheet.setValue(r::Default, "男");
    EXPECT_EQ(sheet.apply(), "");
    EXPECT_EQ(demo.field("Customer", "Sex").EnumValues, "男,女");
}

// Category is first made a lookup table through the sheet, so that it can appear as a reference
// target for another field.
TEST(PropertySheet, TableReferenceListsLookupTablesRebuiltFromTheModel) {
    DemoWorkbench demo;
    PropertySheet sheet;
    sheet.showTable(demo.table("Category"));
    sheet.setValue(r::Inherit, kLookupBase);
    sheet.setValue(r::KeyField, "CategoryId");
    sheet.setValue(r::ValueField, "CategoryName");
    ASSERT_EQ(sheet.apply(), "");

    sheet.showField(demo.field("Customer", "Phone"));
    // The second reference caption lists the lookup tables after an empty item. Choosing Category
    // fills RefField with its fields and writes the reference table to the field at once.
    sheet.setValue(r::Reference, kDataReferenceCaptions[1]);
    EXPECT_EQ(rowOf(sheet, r::RefTable).pickList, (std::vector<std::string>{"", "Category"}));
    sheet.setValue(r::RefTable, "Category");
    EXPECT_EQ(rowOf(sheet, r::RefField).pickList, (std::vector<std::string>{"", "CategoryId", "CategoryName", "Remark"}));
    EXPECT_EQ(rowOf(sheet, r::SaveMode).pickList[1], kSaveIndexItem);
    EXPECT_EQ(demo.field("Customer", "Phone").ReferenceTableName(), "Category");

    // The table stops being a lookup table: the list follows the model, not the past.
    sheet.showTable(demo.table("Category"));
    // Once Category goes back to the persistent base, the RefTable list is rebuilt from the model
    // and holds only the empty item.
    sheet.setValue(r::Inherit, kPersistentBase);
    ASSERT_EQ(sheet.apply(), "");
    sheet.showField(demo.field("Customer", "Phone"));
    EXPECT_EQ(rowOf(sheet, r::RefTable).pickList, std::vector<std::string>{""});
}

// leaveRow removes the characters the class rejects and returns a message. For example, "-1.2.3x"
// on a number keeps the sign and the first point and becomes "-1.23". "7.9" on an integer stops at
// the point and becomes "7". A date or time that does not exist, such as 2023-02-29 or hour 25, is
// cleared instead.
TEST(PropertySheet, LeavingARowChecksItsValueAgainstTheClass) {
    DemoWorkbench demo;
    PropertySheet sheet;
    struct Case {
        const char* table;
        const char* field;
        const char* row;
        const char* typed;
        const char* kept;
        const char* message;
    };
    const Case cases[] = {
        {"OrderItem", "Quantity", r::MinValue, "12a", "12", sheetmsg::NeedInteger},
        {"OrderItem", "Quantity", r::MinValue, "-5a", "-5", sheetmsg::NeedInteger},  // the sign stays
        {"OrderItem", "Quantity", r::MaxValue, "7.9", "7", sheetmsg::NeedInteger},
        {"OrderItem", "Quantity", r::MinValue, "-3", "-3", ""},
        {"Customer", "CreditLimit", r::MaxValue, "-1.2.3x", "-1.23", sheetmsg::NeedNumber},
        {"Customer", "CreditLimit", r::MaxValue, "1e3", "1e3", ""},
        {"Customer", "Birthday", r::MinValue, "2023-02-29", "", sheetmsg::NeedDate},
        {"Customer", "Birthday", r::MinValue, "1899-12-31", "1899-12-31", ""},
        {"Customer", "CreatedAt", r::Default, "2024-01-01 25:00", "", sheetmsg::NeedDateTime},
        {"Customer", "IsVip", r::Default, "maybe", "", sheetmsg::NeedBool},
        {"Customer", "Phone", r::Default, "anything", "anything", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        sheet.showField(demo.field(c.table, c.field));
        sheet.setValue(c.row, c.typed);
        EXPECT_EQ(sheet.leaveRow(c.row), c.message);
        EXPECT_EQ(rowOf(sheet, c.row).value, c.kept);
    }

    // A positive default below the minimum is pulled up to it.
    sheet.showField(demo.field("OrderItem", "Quantity"));
    sheet.setValue(r::MinValue, "10");
    sheet.setValue(r::Default, "5");
    EXPECT_EQ(sheet.leaveRow(r::Default), sheetmsg::DefaultBelowMin);
    EXPECT_EQ(rowOf(sheet, r::Default).value, "10");
}

// leaveRow checks only the row itself, so -5 passes. apply compares the default with the range and
// refuses the whole sheet.
TEST(PropertySheet, ARefusedApplyLeavesModelAndFileUntouched) {
    DemoWorkbench demo;
    PropertySheet sheet;
    TFieldProperty& quantity = demo.field("OrderItem", "Quantity");
    sheet.showField(quantity);
    sheet.setValue(r::MinValue, "0");
    sheet.setValue(r::Default, "-5");
    EXPECT_EQ(sheet.leaveRow(r::Default), "");  // a negative value passes the row check
    sheet.setValue(r::BizName, "数量");
    const auto before = demo.writes();
    // A refused apply writes nothing: the store count, the minimum and the business name all keep
    // their old values.
    EXPECT_EQ(sheet.apply(), sheetmsg::DefaultBelowMin);
    EXPECT_EQ(demo.writes(), before);
    EXPECT_EQ(quantity.MinValue, "");
    EXPECT_EQ(quantity.BizName(), "Quantity");

    sheet.setValue(r::Default, "3");
    sheet.setValue(r::MaxValue, "2");
    // The upper bound is checked the same way: a default of 3 above a maximum of 2 is refused.
    EXPECT_EQ(sheet.apply(), sheetmsg::DefaultAboveMax);

    PropertySheet dates;
    dates.showField(demo.field("Orders", "OrderDate"));
    dates.setValue(r::MinValue, "2000-01-01");
    dates.setValue(r::Default, "1999-12-31");
    // Dates are compared as dates, so a default one day before the minimum is refused.
    EXPECT_EQ(dates.apply(), sheetmsg::DefaultBelowMin);
}

TEST(PropertySheet, ClassNamesMustBeIdentifiers) {
    DemoWorkbench demo;
    PropertySheet sheet;
    // The bad names are a blank inside the name, the word begin, non-ASCII letters, a leading
    // digit, and an empty name. Both leaveRow and apply refuse each one, and the table keeps
    // TCustomer.
    for (const char* bad : {"T Customer", "begin", "T客户", "1TCustomer", ""}) {
        SCOPED_TRACE(bad);
        sheet.showTable(demo.table("Customer"));
        sheet.setValue(r::ClassName, bad);
        EXPECT_EQ(sheet.leaveRow(r::ClassName), sheetmsg::BadClassName);
        EXPECT_EQ(sheet.apply(), sheetmsg::BadClassName);
        EXPECT_EQ(demo.table("Customer").TableClassName, "TCustomer");
    }
    // A field's class name with an underscore and digits is accepted and written.
    sheet.showField(demo.field("Customer", "Phone"));
    sheet.setValue(r::ClassName, "TCustomerPhone_2");
    EXPECT_EQ(sheet.apply(), "");
    EXPECT_EQ(demo.field("Customer", "Phone").FieldClassName(), "TCustomerPhone_2");
}

TEST(PropertySheet, NamesWithBlanksAndChineseCharacters) {
    // The table and column names are quoted, with blanks and Chinese characters. The workbench
    // refers to them with the blanks replaced by underscores.
    DemoWorkbench demo({"CREATE TABLE \"客户 资料\" (\"编号\" INTEGER PRIMARY KEY, \"备注 说明\" VARCHAR(200))"});
    PropertySheet sheet;
    sheet.showField(demo.field("客户_资料", "备注_说明"));
    // The default field class name is T, then the table name, an underscore, and the field name.
    EXPECT_EQ(rowOf(sheet, r::ClassName).value, "T客户_资料_备注_说明");
    sheet.setValue(r::BizName, "备注 'x'");
    ASSERT_EQ(sheet.apply(), "");
    demo.open();
    sheet.showField(demo.field("客户_资料", "备注_说明"));
    EXPECT_EQ(rowOf(sheet, r::BizName).value, "备注 'x'");
    EXPECT_EQ(rowOf(sheet, r::Inherit).value, "TTextF");  // the stored class now
}

}  // namespace
}  // namespace wf
