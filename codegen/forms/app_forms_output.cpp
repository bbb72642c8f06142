/*
 * Builds and writes the browse, main and login forms of an output run. Each generate* function
 * copies FormOptions into a FormContext, configures a form generator, runs Generate, and returns
 * the unit name, form name, unit text and joined DFM text. The Output* functions derive the schema
 * and options from the chosen TTableProperty list and write .pas and .dfm files.
 * OutputBrowseFormsOf appends its units to the shared TUnitArray, and OutputMainFormOf reads that
 * array to name those units in the main form's implementation uses. As a result, the main form
 * names only units already appended when it runs.
 */
#include "codegen/forms/app_forms_output.h"

#include <algorithm>

#include "base/durable_batch.h"
#include "base/text_case.h"
#include "codegen/forms/browse_form_generator.h"
#include "codegen/forms/form_names.h"
#include "codegen/forms/form_schema_of.h"
#include "codegen/forms/login_form_generator.h"
#include "codegen/forms/main_form_generator.h"
#include "codegen/writer/line_count.h"
#include "codegen/writer/output_files.h"
#include "codegen/writer/text_util.h"
#include "schema/db_object.h"
#include "schema/schema_context.h"

namespace wf {

namespace {

// Only skin, frame-class flag and screen size carry over; every other FormContext member keeps its
// default.
FormContext contextOf(const FormOptions& options) {
    FormContext context;
    context.skin = options.skin;
    context.frameClasses = options.frameClasses;
    context.screenWidth = options.screenWidth;
    context.screenHeight = options.screenHeight;
    return context;
}

OutputStats writeForm(const std::string& dir, const std::string& unitFile, const GeneratedForm& form, bool autoRename) {
    // The unit goes first, then the form, both under the same file stem and the same autoRename
    // choice.
    writeGeneratedText(dir, unitFile + ".pas", form.unitText, autoRename);
    writeGeneratedText(dir, unitFile + ".dfm", form.formText, autoRename);
    OutputStats stats;
    // Only the unit text's lines are counted; the .dfm lines are not in the stats.
    stats.lines = countLines(form.unitText);
    return stats;
}

FormSchema schemaOf(const std::vector<TTableProperty*>& tables) {
    FormSchema schema;
    // An empty table list yields a schema with no tables.
    if (tables.empty()) return schema;
    // The context and the reader are taken from the first table only; every table is read through
    // them.
    const SchemaContext* context = tables.front()->Context();
    TPropertyPersist* store = context ? context->propertyStore : nullptr;
    // With a reader, the schema holds every table the reader knows, not only the chosen ones.
    // Without one, it holds just the given tables.
    if (const TDBObject* reader = tables.front()->DBObject()) return formSchemaOf(*reader, store);
    for (const TTableProperty* t : tables) schema.Tables.push_back(formTableOf(*t, store));
    return schema;
}

// The schema of the chosen tables' reader, where only the chosen tables ask for their forms.
FormSchema chosenSchemaOf(const std::vector<TTableProperty*>& tables) {
    FormSchema schema = schemaOf(tables);
    for (FormTable& t : schema.Tables) {
        // Matching is case-insensitive. For example, schema table "ORDERS" counts as chosen when
        // the list holds "Orders". An unchosen table stays in the schema with both form flags
        // cleared, so lookups by name can still find it.
        const bool chosen = std::any_of(tables.begin(), tables.end(),
                                        [&](const TTableProperty* s) { return sameText(s->TableName(), t.TableName); });
        t.AutoInputFrm = t.AutoInputFrm && chosen;
        t.AutoBrowseFrm = t.AutoBrowseFrm && chosen;
    }
    return schema;
}

FormOptions optionsOf(const std::vector<TTableProperty*>& tables, const TAppGenerateSetup& project) {
    const SchemaContext* context = tables.empty() ? nullptr : tables.front()->Context();
    // With no tables, or no context on the first one, the options are built as for MsSqlServer.
    return formOptionsOf(project, context ? context->dbType : TDatabaseType::MsSqlServer);
}

}  // namespace

GeneratedForm generateBrowseForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options) {
    // Builds FormNames on every call. Callers producing many forms use the overload below with one
    // FormNames built once.
    return generateBrowseForm(schema, tableName, options, FormNames(schema, options.entity));
}

GeneratedForm generateBrowseForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options,
                                 const FormNames& names) {
    const FormTable* table = schema.find(tableName);
    // An unknown table name raises GenerationError instead of producing an empty form.
    if (!table) throw GenerationError("未找到表(视图) " + tableName);
    FormContext context = contextOf(options);
    TBrowseInputFormGenerator generator(context, schema, names, *table, table->BrowseFrmBaseClassName,
                                        names.browseFormName(table->TableName));
    // The generated browse unit's interface uses always name the project's entity unit.
    generator.AddUses(options.entity.PersistUnitName, usInterface);
    generator.Generate();
    return {generator.UnitName(), generator.FormName, generator.UnitText, joinLines(generator.DfmText)};
}

OutputStats OutputBrowseFormsOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                const TAppGenerateSetup& project, TUnitArray& units) {
    // An empty selection is an error, not a run that writes nothing.
    if (tables.empty()) throw GenerationError("没有要输出的项目。");
    const FormOptions options = optionsOf(tables, project);
    const FormSchema schema = chosenSchemaOf(tables);
    // Built once and shared by every browse form of this run.
    const FormNames names(schema, options.entity);
    std::vector<const FormTable*> chosen;
    // Only tables that are both chosen and flagged for a browse form remain, because
    // chosenSchemaOf cleared the flag on the others.
    for (const FormTable& table : schema.Tables)
        if (table.AutoBrowseFrm) chosen.push_back(&table);
    FormFilesOutput out;
    // The pointers in chosen point into schema.Tables, which lives until this function returns, so
    // they stay valid for every callback.
    writeFormsInOrder(
        dir, chosen, [&](const FormTable& t) { return generateBrowseForm(schema, t.TableName, options, names); },
        project.AutoRenameOldFile(), out);
    // Appended after existing entries; the main form step later reads them all.
    units.insert(units.end(), out.units.begin(), out.units.end());
    return out.stats;
}

GeneratedForm generateMainForm(const TAppGenerateSetup& project, const FormSchema& schema, const FormOptions& options,
                               const std::vector<std::string>& unitNames) {
    FormContext context = contextOf(options);
    // With a skin, the main form derives from TfrmAppBase, and untAppBase is added to the
    // interface uses below so that ancestor resolves.
    const std::string ancestor = project.SkinInclude() ? "TfrmAppBase" : "TForm";
    TMainFormGenerator generator(context, project.MainFormName(), project.MainFormTitle(), ancestor);
    generator.AutoUpgrade = project.AutoUpgrade();
    generator.AutoLogon = project.AutoLogon();
    generator.StartMenu = project.PutintoStartupMenu();
    generator.AppName = project.AppName();
    generator.UnitFileName = project.MainFormUnit();
    if (project.SkinInclude()) generator.AddUses("untAppBase", usInterface);
    // Every unit written earlier in the run goes into the implementation uses, followed by uCommon
    // and the entity unit.
    for (const std::string& unit : unitNames) generator.AddUses(unit, usImplementation);
    generator.AddUses("uCommon", usImplementation);
    generator.AddUses(options.entity.PersistUnitName, usImplementation);
    const FormNames names(schema, options.entity);
    DurableBatch durable;  // thousands of small files: flushed to the disk together
    for (const FormTable& table : schema.Tables) {
        // A table with neither an input nor a browse form gets no menu entry and adds no uses.
        if (!table.AutoInputFrm && !table.AutoBrowseFrm) continue;
        MainMenuTable entry;
        entry.objectName = names.objectName(table.TableName);
        // A blank or whitespace-only business name makes the menu show the table name instead.
        entry.bizName = trimmed(table.BizName).empty() ? table.TableName : table.BizName;
        entry.input = table.AutoInputFrm;
        entry.browse = table.AutoBrowseFrm;
        // Each menu entry's form units are added only for the forms the table actually has.
        if (entry.input) generator.AddUses(names.inputUnitName(table.TableName), usImplementation);
        if (entry.browse) generator.AddUses(names.browseUnitName(table.TableName), usImplementation);
        generator.Tables.push_back(entry);
    }
    generator.Generate();
    return {generator.UnitName(), generator.FormName, generator.UnitText, joinLines(generator.DfmText)};
}

GeneratedForm generateLoginForm(const TAppGenerateSetup& project, const FormOptions& options) {
    FormContext context = contextOf(options);
    TLoginFormGenerator generator(context, project.LoginFormName(), project.LoginFormTitle());
    generator.AutoLogon = project.AutoLogon();
    // The login form's AutoRun follows the same project setting as the main form's StartMenu.
    generator.AutoRun = project.PutintoStartupMenu();
    generator.UnitFileName = project.LoginFormUnit();
    generator.Generate();
    return {generator.UnitName(), generator.FormName, generator.UnitText, joinLines(generator.DfmText)};
}

OutputStats OutputMainFormOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                             const TAppGenerateSetup& project, const TUnitArray& units) {
    const FormOptions options = optionsOf(tables, project);
    // Only the chosen tables have forms in this run; the menus name no others.
    const FormSchema schema = chosenSchemaOf(tables);
    std::vector<std::string> unitNames;
    for (const TUnitRecord& unit : units) unitNames.push_back(unit.UnitName);
    // The main form is written under the project's MainFormUnit stem.
    return writeForm(dir, project.MainFormUnit(), generateMainForm(project, schema, options, unitNames),
                     project.AutoRenameOldFile());
}

OutputStats OutputLoginFormOf(const std::string& dir, const TAppGenerateSetup& project) {
    // The login form needs no table data, so its options are built for a fixed database kind,
    // SQLite.
    return writeForm(dir, project.LoginFormUnit(), generateLoginForm(project, formOptionsOf(project, TDatabaseType::SQLite)),
                     project.AutoRenameOldFile());
}

}  // namespace wf
