#pragma once
// Which workbench commands are enabled in a given state of the window: no project, a project
// active, a schema loaded, a node focused. The window recomputes them after open, close, unload
// and every change of the project group.
#include <array>
#include <cstddef>

namespace wf {

enum class Command {
    NewProject, CloseProject, RecentProjects, ProjectsMgr, DataSourceMgr, PrjGroupSaveAs,
    DataSourceSaveAs, Exit, TableBatch, FieldBatch, OutputPrjs, OutputPersistClass,
    OutputFieldClass, OutputInputFrm, OutputQueryFrm, ClassMap, ControlMap, ExtractFiles,
    CurPrjProp, EnumEditor, AutoOpenLast, PropWin, OutputWin, ResultWin, CloseAll,
    OpenDataSource, RereadTable, CheckBaseClass, BtnOutputPersistClasses, BtnOutputFieldClass,
    BtnOutputInputFrm, BtnOutputQueryFrm, SaveProp, Save, SaveAs, DfmPreview,
    Count_  // number of commands, not a command
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::Count_);

// What the command states depend on.
struct WorkbenchState {
    bool projectActive = false;  // the group's current project is open
    bool schemaLoaded = false;   // a schema reader holds the open project's schema
    int projectCount = 0;        // projects in the group
    int dataSourceCount = 0;     // configured data sources
    int tableCount = 0;          // tables and views of the loaded schema (0 without one)
    int objectRows = 0;          // rows of the object list, tables and fields
    int sheetRows = 0;           // rows of the property sheet
    bool nodeFocused = false;    // a node of the object list has the focus
};

struct CommandStates {
    std::array<bool, kCommandCount> enabled{};
    bool schemaMenusVisible = false;  // the property and output menus

    bool isEnabled(Command c) const { return enabled[static_cast<std::size_t>(c)]; }
};

CommandStates computeCommandStates(const WorkbenchState& state);

}  // namespace wf
