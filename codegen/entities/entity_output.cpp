/*
 * Turns schema table and field properties into the plain EntityTable and EntityField values that
 * the generators read, and builds their settings from the application setup.
 * normaliseFieldsForOutput adjusts the key fields of a table property in place so that it is ready
 * for output. The two Output functions each stream one Pascal unit into a file through writeUnit,
 * which records the file, its line count and the elapsed time. UnitNameOfText reads the unit name
 * back out of unit source lines.
 */
#include "codegen/entities/entity_output.h"

#include <chrono>

#include "codegen/writer/output_files.h"
#include "codegen/writer/streamed_file.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "schema/stores/shared_xml_file.h"
#include "schema/table_property.h"
#include "base/windows_path.h"

namespace wf {

// Copies one table into a value snapshot; an empty base class falls back to "TPersistentObject",
// and read-only fields are kept by name only.
EntityTable entityTableOf(const TTableProperty& t) {
    EntityTable e;
    e.TableName = t.TableName();
    e.PhysicalName = t.PhysicalName();
    e.TableClassName = t.TableClassName;
    e.BaseClassName = t.BaseClassName.empty() ? "TPersistentObject" : t.BaseClassName;
    e.BizName = t.BizName;
    e.KeyFieldName = t.KeyFieldName;
    e.ValueFieldName = t.ValueFieldName;
    for (const TFieldProperty* r : t.ReadonlyFields) e.ReadonlyFieldNames.push_back(r->Name());
    e.Fields.reserve(static_cast<std::size_t>(t.FieldProperties.Count()));
    for (const TFieldProperty* f : t.FieldProperties) {
        EntityField x;
        x.Name = f->Name();
        x.PhysicalName = f->PhysicalName();
        x.BizName = f->StoredBizName();
        x.Description = f->Description;
        x.FieldClassName = f->FieldClassName();
        x.BaseClassName = f->BaseClassName();
        x.DataType = f->DataType;
        x.Size = f->Size;
        x.Length = f->Length;
        x.Scale = f->Scale;
        x.DefaultValue = f->DefaultValue;
        x.IsPrimaryKey = f->IsPrimaryKey();
        x.IsIndex = f->IsIndex;
        x.IsGuid = f->IsGuid();
        x.IsAutoIncrement = f->IsAutoIncrement();
        x.IsNullable = f->IsNullable;
        x.IsComputed = f->IsComputed;
        x.IsUniqueIndex = f->IsUniqueIndex;
        x.IsLazyLoad = f->IsLazyLoad;
        x.IsLookupKey = f->IsLookupKey();
        x.IsLookupValue = f->IsLookupValue();
        e.Fields.push_back(std::move(x));
    }
    return e;
}

std::vector<EntityTable> entityTablesOf(const std::vector<TTableProperty*>& tables) {
    // The pass lives until the function returns, so it spans the conversion of every table.
    const DiskCheckPass pass;  // every field's base class asks the type map
    std::vector<EntityTable> out;
    out.reserve(tables.size());
    for (const TTableProperty* t : tables) out.push_back(entityTableOf(*t));
    return out;
}

EntityUnitSettings entitySettingsOf(const TAppGenerateSetup& p, TDatabaseType kind) {
    EntityUnitSettings s;
    s.PersistUnitName = p.PersistUnitName();
    s.PersistPropertyUnitName = p.PersistPropertyUnitName();
    s.ConnName = p.ConnName();
    s.DatabaseTypeName = DBTypeToStr(kind);
    s.FrameClasses = p.OnFrameClasses();
    return s;
}

// Worked cases: a single TInt32F key is drawn, so AutoCode becomes false; a composite key of two
// TInt32F columns has keys == 2, so neither key is drawn and both get AutoCode true; a single text
// key gets true.
void normaliseFieldsForOutput(TTableProperty& t) {
    const int keys = t.PrimaryKeyCount();
    for (TFieldProperty* f : t.FieldProperties) {
        // A key the runtime supplies (generated, a GUID, or the one integer key the identifier
        // generator draws) gets no control; a key the user supplies (text, a column of a composite
        // key) must have one, or a new row could never be saved.
        // Any other field keeps the user's choice: one switched off stays without a control.
        const bool drawn = f->IsPrimaryKey() && keys == 1 &&
                           (sameText(f->BaseClassName(), "TInt64F") || sameText(f->BaseClassName(), "TInt32F"));
        if (f->IsGuid() || f->IsAutoIncrement() || drawn)
            f->AutoCode = false;
        else if (f->IsPrimaryKey())
            f->AutoCode = true;
        f->SetIsLookupKey(f->IsLookupKey());
        f->SetIsLookupValue(f->IsLookupValue());
    }
}

namespace {

// Trims the name and adds ".pas" unless it already ends that way, in any case: " Orders.PAS "
// gives "Orders.PAS", and "DB_Classes" gives "DB_Classes.pas"; because the length must be over 4,
// a bare ".pas" becomes ".pas.pas".
std::string pasFileName(const std::string& unitName) {
    const std::string name = trimmed(unitName);
    if (name.size() > 4 && sameText(name.substr(name.size() - 4), ".pas")) return name;
    return name + ".pas";
}

UnitFileOutput writeUnit(const std::string& dir, const std::string& unitName, bool autoRename,
                         const std::function<void(TTextStream&)>& generate) {
    // The clock starts before the stream is created, so the measured time covers both generation
    // and writing.
    const auto start = std::chrono::steady_clock::now();
    UnitFileOutput out;
    const StreamedFile written = writeGeneratedStream(dir, pasFileName(unitName), autoRename, generate);
    out.file = written.file;
    out.stats.lines = written.lines;
    out.stats.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return out;
}

}  // namespace

// Writes the entity unit into a file named after PersistUnitName; the field-class unit below uses
// PersistPropertyUnitName in the same way.
UnitFileOutput OutputPersistClassFile(const std::string& dir, const std::vector<EntityTable>& tables,
                                      const EntityUnitSettings& s, bool autoRename,
                                      const GenerationWarn& warn) {
    return writeUnit(dir, s.PersistUnitName, autoRename,
                     [&](TTextStream& text) { writeEntityUnit(tables, s, warn, text); });
}

UnitFileOutput OutputFieldClassFile(const std::string& dir, const std::vector<EntityTable>& tables,
                                    const EntityUnitSettings& s, bool autoRename,
                                    const GenerationWarn& warn) {
    return writeUnit(dir, s.PersistPropertyUnitName, autoRename,
                     [&](TTextStream& text) { writeFieldClassUnit(tables, s, warn, text); });
}

// The first trimmed line that starts with "unit " in any case decides the result; for example
// "unit Foo;" gives "Foo", or "Foo.pas" when withExtension is set.
std::string UnitNameOfText(const std::vector<std::string>& lines, bool withExtension) {
    for (const auto& line : lines) {
        const std::string t = trimmed(line);
        if (t.empty() || t.size() < 5 || !sameText(t.substr(0, 5), "unit ")) continue;
        std::string name = trimmed(t.substr(5));
        // Only one trailing semicolon is removed, and the name is not trimmed again, so "unit Foo
        // ;" leaves "Foo " for the file-name check to judge.
        if (!name.empty() && name.back() == ';') name.pop_back();
        if (withExtension) name += ".pas";
        // A name that is not a plain file name gives an empty string, and later lines are not
        // searched.
        return winpath::isPlainFileName(name) ? name : std::string();
    }
    return {};
}

}  // namespace wf
