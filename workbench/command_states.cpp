#include "workbench/command_states.h"

namespace wf {

CommandStates computeCommandStates(const WorkbenchState& s) {
    CommandStates out;
    auto set = [&out](Command c, bool on) { out.enabled[static_cast<std::size_t>(c)] = on; };

    out.schemaMenusVisible = s.tableCount > 0;
    const bool project = s.projectActive;
    const bool listFilled = s.objectRows > 1;

    // Reachable in every state.
    for (Command c : {Command::NewProject, Command::ProjectsMgr, Command::DataSourceMgr, Command::Exit,
                      Command::ClassMap, Command::ControlMap, Command::ExtractFiles, Command::EnumEditor,
                      Command::AutoOpenLast, Command::PropWin, Command::OutputWin, Command::ResultWin,
                      Command::CloseAll, Command::Save, Command::SaveAs, Command::DfmPreview})
        set(c, true);

    set(Command::RecentProjects, s.projectCount > 0);
    set(Command::PrjGroupSaveAs, s.projectCount > 0);
    set(Command::DataSourceSaveAs, s.dataSourceCount > 0);

    // Everything that works on the current project follows the project properties command; the
    // output commands also need the schema they write from.
    for (Command c : {Command::CurPrjProp, Command::CloseProject, Command::OpenDataSource}) set(c, project);
    for (Command c : {Command::OutputPrjs, Command::OutputPersistClass, Command::OutputFieldClass,
                      Command::OutputInputFrm, Command::OutputQueryFrm})
        set(c, project && s.schemaLoaded);

    // The batch dialogs live in the property menu and need the loaded schema.
    set(Command::TableBatch, out.schemaMenusVisible);
    set(Command::FieldBatch, out.schemaMenusVisible);

    set(Command::RereadTable, s.nodeFocused);
    set(Command::CheckBaseClass, s.nodeFocused);

    for (Command c : {Command::BtnOutputPersistClasses, Command::BtnOutputFieldClass, Command::BtnOutputInputFrm,
                      Command::BtnOutputQueryFrm})
        set(c, project && listFilled);
    set(Command::SaveProp, project && listFilled && s.sheetRows > 1);
    return out;
}

}  // namespace wf
