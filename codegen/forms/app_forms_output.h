#pragma once
// Entry points of the main form and the login form: their texts for a project, and writing them
// into the project's source directory.
#include <string>
#include <vector>

#include "codegen/forms/input_form_output.h"

namespace wf {

// The browse form of one table of the schema. Raises GenerationError for an unknown table.
GeneratedForm generateBrowseForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options);
// The same with the schema's names resolved once by the caller (FormNames of schema and options).
GeneratedForm generateBrowseForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options,
                                 const FormNames& names);

// The main form of a project over its schema; unitNames are the units written earlier in the run,
// which the main form's implementation names.
GeneratedForm generateMainForm(const TAppGenerateSetup& project, const FormSchema& schema, const FormOptions& options,
                               const std::vector<std::string>& unitNames);
GeneratedForm generateLoginForm(const TAppGenerateSetup& project, const FormOptions& options);

// The output run's step for browse forms: unt<O>_Browse.pas/.dfm for every chosen table with
// AutoBrowseFrm; one unit entry per form is appended to units.
OutputStats OutputBrowseFormsOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                const TAppGenerateSetup& project, TUnitArray& units);

// The output run's steps: <MainFormUnit>.pas/.dfm and, when the project includes one, the login
// form's <LoginFormUnit>.pas/.dfm.
OutputStats OutputMainFormOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                             const TAppGenerateSetup& project, const TUnitArray& units);
OutputStats OutputLoginFormOf(const std::string& dir, const TAppGenerateSetup& project);

}  // namespace wf
