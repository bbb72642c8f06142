/*
 * Turns one schema table into the texts of its data-entry form, and writes those texts as files.
 * generateInputForm looks the table up, builds a FormContext from the options and runs a
 * TInputFormGenerator; the generator's unit text and joined form lines become a GeneratedForm.
 * writeFormsInOrder passes each chosen table to a maker through forEachMadeInOrder. As each form
 * comes back it writes the .pas and .dfm, records a unit entry and adds the line counts, with the
 * writes committed through one DurableBatch at the end. OutputInputFormsOf builds a FormSchema
 * over every table its reader knows, then limits AutoInputFrm to the selected tables before
 * calling OutputInputForms.
 */
#include "codegen/forms/input_form_output.h"

#include <algorithm>

#include "base/durable_batch.h"
#include "codegen/entities/entity_output.h"
#include "codegen/forms/form_schema_of.h"
#include "codegen/forms/input_form_generator.h"
#include "codegen/writer/line_count.h"
#include "codegen/writer/made_in_order.h"
#include "codegen/writer/output_files.h"
#include "codegen/writer/text_util.h"
#include "schema/db_object.h"
#include "schema/schema_context.h"

namespace wf {

// Copies the project's skin and frame-class choice and derives the entity settings for the given
// database kind; the screen size keeps its default of 1024 by 768.
FormOptions formOptionsOf(const TAppGenerateSetup& project, TDatabaseType kind) {
    FormOptions o;
    o.skin = project.SkinType();
    o.frameClasses = project.OnFrameClasses();
    o.entity = entitySettingsOf(project, kind);
    return o;
}

// Resolves the schema's names for this one call only; callers that write many forms use the
// overload that takes FormNames, so the names are resolved once.
GeneratedForm generateInputForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options) {
    return generateInputForm(schema, tableName, options, FormNames(schema, options.entity));
}

GeneratedForm generateInputForm(const FormSchema& schema, const std::string& tableName, const FormOptions& options,
                                const FormNames& names) {
    // An unknown table raises GenerationError before any context or generator is built.
    const FormTable* table = schema.find(tableName);
    if (!table) throw GenerationError("未找到表(视图) " + tableName);
    FormContext context;
    context.skin = options.skin;
    context.frameClasses = options.frameClasses;
    context.screenWidth = options.screenWidth;
    context.screenHeight = options.screenHeight;
    // The ancestor is the table's own input-form base class, and the form name comes from
    // FormNames.
    TInputFormGenerator generator(context, schema, names, *table, table->InputFrmBaseClassName,
                                  names.inputFormName(table->TableName));
    // The persistent unit is added to the interface uses before Generate builds the unit text, so
    // that text's uses list can include it.
    generator.AddUses(options.entity.PersistUnitName, usInterface);
    generator.Generate();
    // Only the form lines need joining; the unit text is already one string.
    return {generator.UnitName(), generator.FormName, generator.UnitText, joinLines(generator.DfmText)};
}

void writeFormsInOrder(const std::string& dir, const std::vector<const FormTable*>& chosen,
                       const std::function<GeneratedForm(const FormTable&)>& make, bool autoRename,
                       FormFilesOutput& out) {
    // The batch spans the whole loop, and commit is reached only when no exception leaves
    // forEachMadeInOrder.
    DurableBatch durable;  // thousands of small files: flushed to the disk together
    forEachMadeInOrder(
        chosen.size(), [&](std::size_t i) { return make(*chosen[i]); },
        [&](const GeneratedForm& form) {
            // Both files take the unit name as their stem, and autoRename applies to each write
            // separately.
            out.files.push_back(writeGeneratedText(dir, form.unitName + ".pas", form.unitText, autoRename));
            out.files.push_back(writeGeneratedText(dir, form.unitName + ".dfm", form.formText, autoRename));
            // The program file's entry names the unit, its form and the .pas file; the third
            // member is left empty.
            out.units.push_back({form.unitName, form.formName, "", form.unitName + ".pas"});
            out.stats.lines += countLines(form.unitText) + countLines(form.formText);
        });
    durable.commit();
}

FormFilesOutput OutputInputForms(const std::string& dir, const FormSchema& schema, const FormOptions& options,
                                 bool autoRename) {
    // Only an empty table list raises. A schema whose tables all lack AutoInputFrm returns an
    // empty output without error.
    if (schema.Tables.empty()) throw GenerationError("没有要输出的项目。");
    FormFilesOutput out;
    // Resolved once here and shared by every form made below.
    const FormNames names(schema, options.entity);
    std::vector<const FormTable*> chosen;
    for (const auto& table : schema.Tables)
        if (table.AutoInputFrm) chosen.push_back(&table);
    writeFormsInOrder(
        dir, chosen, [&](const FormTable& t) { return generateInputForm(schema, t.TableName, options, names); },
        autoRename, out);
    return out;
}

OutputStats OutputInputFormsOf(const std::string& dir, const std::vector<TTableProperty*>& tables,
                               const TAppGenerateSetup& project, TUnitArray& units) {
    if (tables.empty()) throw GenerationError("没有要输出的项目。");
    // The first table supplies the context and the schema reader for the whole list.
    const SchemaContext* context = tables.front()->Context();
    TPropertyPersist* store = context ? context->propertyStore : nullptr;
    // References and relations may lead to tables outside the selection: name them all.
    FormSchema schema;
    // With a reader, the schema holds every table the reader knows, so references and relations to
    // unselected tables still resolve; without one, only the given tables are converted.
    if (const TDBObject* reader = tables.front()->DBObject())
        schema = formSchemaOf(*reader, store);
    else
        for (const TTableProperty* t : tables) schema.Tables.push_back(formTableOf(*t, store));
    // AutoInputFrm stays true only for a table that is both marked and selected, compared by name
    // ignoring case. A referenced table outside the selection stays in the schema but gets no
    // form.
    for (auto& t : schema.Tables)
        t.AutoInputFrm = t.AutoInputFrm && std::any_of(tables.begin(), tables.end(), [&](const TTableProperty* s) {
                             return sameText(s->TableName(), t.TableName);
                         });
    // Without a context the entity settings are derived as for MsSqlServer.
    const FormOptions options = formOptionsOf(project, context ? context->dbType : TDatabaseType::MsSqlServer);
    FormFilesOutput out = OutputInputForms(dir, schema, options, project.AutoRenameOldFile());
    // The new entries are appended after whatever units already holds.
    units.insert(units.end(), out.units.begin(), out.units.end());
    return out.stats;
}

}  // namespace wf
