#pragma once
// The entity and field-class units from the schema model: the tables to cover, the project's
// settings, and writing the two files into the project's source directory.
#include <filesystem>
#include <string>
#include <vector>

#include "codegen/entities/entity_generator.h"
#include "codegen/project/project_output.h"
#include "schema/database_type.h"

namespace wf {

class TAppGenerateSetup;
class TTableProperty;
class TTableProperties;

EntityTable entityTableOf(const TTableProperty& table);
std::vector<EntityTable> entityTablesOf(const std::vector<TTableProperty*>& tables);
EntityUnitSettings entitySettingsOf(const TAppGenerateSetup& project, TDatabaseType kind);

// Before an output run its fields are brought up to date in the model: a key the runtime supplies
// (GUID, auto-increment, the one integer key it draws) gets no control, a key the user supplies
// always gets one, every other field keeps the user's AutoCode; the stored lookup flags follow the
// table's lookup class settings. Generators that run later see the same values.
void normaliseFieldsForOutput(TTableProperty& table);

struct UnitFileOutput {
    OutputStats stats;
    std::filesystem::path file;
};

// Write <PersistUnitName>.pas / <PersistPropertyUnitName>.pas into dir (a stored path), moving an
// existing file to its dated backup first when autoRename is set. Both cover the given tables and
// go into their files as they are produced, never held whole.
UnitFileOutput OutputPersistClassFile(const std::string& dir, const std::vector<EntityTable>& tables,
                                      const EntityUnitSettings& settings, bool autoRename,
                                      const GenerationWarn& warn);
UnitFileOutput OutputFieldClassFile(const std::string& dir, const std::vector<EntityTable>& tables,
                                    const EntityUnitSettings& settings, bool autoRename,
                                    const GenerationWarn& warn);

// The unit name of a Pascal text: the rest of its first "unit " line without the ";", with ".pas"
// when asked; empty when there is none or it is no bare file name.
std::string UnitNameOfText(const std::vector<std::string>& lines, bool withExtension);

}  // namespace wf
