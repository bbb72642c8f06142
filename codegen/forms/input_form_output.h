#pragma once
// Entry points of the data-entry forms: the texts of one table's form, and writing the forms of
// every table that asks for one into a project's source directory.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codegen/entities/entity_generator.h"
#include "codegen/forms/form_schema.h"
#include "codegen/project/project_output.h"
#include "project/app_generate_setup.h"
#include "schema/database_type.h"

namespace wf {

class FormNames;
class TTableProperty;

struct FormOptions {
    TSkinType skin = TSkinType::stNone;
    bool frameClasses = false;      // the project's OnFrameClasses
    EntityUnitSettings entity;      // unit names and connection, as the entity unit is generated
    int screenWidth = 1024, screenHeight = 768;
};
FormOptions formOptionsOf(const TAppGenerateSetup& project, TDatabaseType kind);

// One form's two texts: UTF-8 with CR LF line ends, as they are shown and (in GB2312) written.
struct GeneratedForm {
    std::string unitName;  // unt<O>_Input
    std::string formName;  // frm<O>_Input
    std::string unitText;
    std::string formText;
};

// The data-entry form of one table of the schema. Raises GenerationError for an unknown table and
// FormError for a control that cannot be written.
GeneratedForm generateInputForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options);
// The same with the schema's names resolved once by the caller (FormNames of schema and options),
// so that writing many forms costs no more per form than writing one.
GeneratedForm generateInputForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options,
                                const FormNames& names);

struct FormFilesOutput {
    std::vector<std::filesystem::path> files;
    TUnitArray units;  // for the program file
    OutputStats stats;
};

// Makes the forms of the chosen tables (several at a time) and writes each one's unit and form
// text in table order, moving an existing file to its dated backup first when autoRename is set;
// the files, the program file's unit entries and the lines are added to out.
void writeFormsInOrder(const std::string& dir, const std::vector<const FormTable*>& chosen,
                       const std::function<GeneratedForm(const FormTable&)>& make, bool autoRename,
                       FormFilesOutput& out);

// Writes unt<O>_Input.pas and .dfm for every table of the schema with AutoInputFrm, moving an
// existing file to its dated backup first when autoRename is set. Raises GenerationError
// "没有要输出的项目。" when the schema has no tables.
FormFilesOutput OutputInputForms(const std::string& dir, const FormSchema& schema, const FormOptions& options,
                                 bool autoRename);

// The output run's step: the data-entry forms of the given tables that ask for one, named and
// linked with every table of their schema reader; one unit entry per form is appended to units.
OutputStats OutputInputFormsOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                               const TAppGenerateSetup& project, TUnitArray& units);

}  // namespace wf
