/*
 * Tests computeCommandStates, which maps a WorkbenchState snapshot to the set of enabled commands
 * and to whether the schema menus are shown. Each test fills in only the fields it cares about on
 * a default state. A failure prints the command's numeric value or a label for the case.
 */
#include "workbench/command_states.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The default state has no active project. With two projects in the group, group and tool commands
// are enabled, while project, schema and output commands are not.
TEST(CommandStates, WithoutAProjectOnlyGroupAndToolCommandsAreEnabled) {
    WorkbenchState s;
    s.projectCount = 2;
    const auto st = computeCommandStates(s);
    EXPECT_FALSE(st.schemaMenusVisible);
    for (Command c : {Command::NewProject, Command::DataSourceMgr, Command::Exit, Command::ClassMap,
                      Command::PropWin, Command::OutputWin, Command::ResultWin, Command::CloseAll,
                      Command::RecentProjects, Command::PrjGroupSaveAs})
        EXPECT_TRUE(st.isEnabled(c)) << static_cast<int>(c);
    for (Command c : {Command::CurPrjProp, Command::CloseProject, Command::OutputPrjs, Command::OutputPersistClass,
                      Command::OutputFieldClass, Command::OutputInputFrm, Command::OutputQueryFrm,
                      Command::OpenDataSource, Command::RereadTable, Command::CheckBaseClass,
                      Command::BtnOutputPersistClasses, Command::BtnOutputFieldClass, Command::BtnOutputInputFrm,
                      Command::BtnOutputQueryFrm, Command::SaveProp, Command::TableBatch, Command::FieldBatch,
                      Command::DataSourceSaveAs})
        EXPECT_FALSE(st.isEnabled(c)) << static_cast<int>(c);
}

// projectCount is left at zero, so the recent-projects list and group export are disabled. One
// data source is enough to enable DataSourceSaveAs.
TEST(CommandStates, EmptyGroupDisablesRecentAndGroupExport) {
    WorkbenchState s;
    s.dataSourceCount = 1;
    const auto st = computeCommandStates(s);
    EXPECT_FALSE(st.isEnabled(Command::RecentProjects));
    EXPECT_FALSE(st.isEnabled(Command::PrjGroupSaveAs));
    EXPECT_TRUE(st.isEnabled(Command::DataSourceSaveAs));
}

TEST(CommandStates, ObjectListAndSheetRowsGateTheOutputAndSaveButtons) {
    // Each row lists the inputs (active, schema loaded, table, object-row and sheet-row counts,
    // focus) and then the expected menus, output buttons, save, re-read and output states.
    struct Case {
        bool active, schema;
        int tables, objectRows, sheetRows;
        bool focused;
        bool menus, outputButtons, saveProp, reread, output;
    };
    // Read across the rows: one object row keeps SaveProp off even with focus; 4 object rows and 1
    // sheet row enable it; re-read needs more sheet rows (12 here), or focus alone when no project
    // is active. The output commands follow active together with schema loaded.
    const Case cases[] = {
        {true, true, 0, 0, 0, false, false, false, false, false, true},  // connected, schema without tables
        {true, true, 1, 1, 0, true, true, false, false, true, true},     // a single row is not enough
        {true, true, 1, 4, 1, true, true, true, false, true, true},
        {true, true, 2, 9, 12, true, true, true, true, true, true},
        {false, false, 0, 9, 12, true, false, false, false, true, false},  // focus alone enables re-read
        {true, false, 0, 0, 0, false, false, false, false, false, false},  // active, nothing read: no output
    };
    for (const auto& c : cases) {
        WorkbenchState s;
        s.projectActive = c.active;
        s.schemaLoaded = c.schema;
        s.projectCount = 1;
        s.tableCount = c.tables;
        s.objectRows = c.objectRows;
        s.sheetRows = c.sheetRows;
        s.nodeFocused = c.focused;
        const auto st = computeCommandStates(s);
        // Rows are labelled by their object and sheet counts, which differ between cases.
        const std::string at = "case rows=" + std::to_string(c.objectRows) + "/" + std::to_string(c.sheetRows);
        EXPECT_EQ(st.schemaMenusVisible, c.menus) << at;
        EXPECT_EQ(st.isEnabled(Command::TableBatch), c.menus) << at;
        EXPECT_EQ(st.isEnabled(Command::BtnOutputQueryFrm), c.outputButtons) << at;
        EXPECT_EQ(st.isEnabled(Command::SaveProp), c.saveProp) << at;
        EXPECT_EQ(st.isEnabled(Command::RereadTable), c.reread) << at;
        // CloseProject follows projectActive and nothing else.
        EXPECT_EQ(st.isEnabled(Command::CloseProject), c.active) << at;
        EXPECT_EQ(st.isEnabled(Command::OutputPersistClass), c.output) << at;
        EXPECT_EQ(st.isEnabled(Command::OutputPrjs), c.output) << at;
    }
}

}  // namespace
}  // namespace wf
