/*
 * Builds and queries the code model's pieces before they are written. Uses lists keep a case-blind
 * index from unit name to entry. Classes and units create members through append-only owning lists
 * and hand back raw pointers into them. Each method made by AddMethod calls back into its class on
 * every rename, so methods sharing a name are flagged as overloads of each other. Members dispatch
 * to a visitor by their concrete kind.
 */
#include "codegen/writer/code_model.h"

#include "codegen/writer/text_util.h"

namespace wf {

std::string TComments::Text() const {
    std::string text = Prefix;
    for (const auto& line : Lines) text += line;
    return text + Suffix;
}

std::string TComments::LineText(int index) const {
    // Out of range gives a truly empty string, without even Prefix or Suffix.
    if (index < 0 || index >= static_cast<int>(Lines.size())) return {};
    return Prefix + Lines[static_cast<std::size_t>(index)] + Suffix;
}

namespace {
// The key is the text before the first "="; with no "=" find gives npos and substr keeps the whole
// entry, so "SysUtils=lib\SysUtils.pas" and "sysutils" both key to "SYSUTILS".
std::string unitKey(std::string_view entry) { return upperAscii(entry.substr(0, entry.find('='))); }
}  // namespace

void TUsesEntries::push_back(std::string entry) {
    // The index is taken before the push, so it is the new entry's position; emplace leaves an
    // existing key alone, so a repeated unit name keeps pointing at its first entry.
    index_.emplace(unitKey(entry), static_cast<int>(entries_.size()));
    entries_.push_back(std::move(entry));
}

void TUsesEntries::assign(TStrings entries) {
    entries_.clear();
    index_.clear();
    for (auto& entry : entries) push_back(std::move(entry));
}

int TUsesEntries::indexOf(std::string_view unitName) const {
    const auto it = index_.find(upperAscii(unitName));
    return it == index_.end() ? -1 : it->second;
}

int TImportDef::IndexOf(const std::string& name) const { return Units.indexOf(trimmed(name)); }

bool TImportDef::Contains(const std::string& name) const { return IndexOf(name) >= 0; }

int TImportDef::Add(const std::string& name, const std::string& path) {
    const std::string unit = trimmed(name);
    if (unit.empty()) return -1;
    // A repeat is found by unit name alone, so a different path for a known unit is dropped.
    if (const int found = IndexOf(unit); found >= 0) return found;
    const std::string where = trimmed(path);
    Units.push_back(where.empty() ? unit : unit + "=" + where);
    return static_cast<int>(Units.size()) - 1;
}

TArgumentDef* TArgumentList::AddArg(const std::string& name) {
    items_.push_back(std::make_unique<TArgumentDef>());
    items_.back()->SetName(name);
    return items_.back().get();
}

void TClassMember::Accept(TClassMemberVisitor& visitor) { visitor.VisitMember(*this); }
void TClassField::Accept(TClassMemberVisitor& visitor) { visitor.VisitField(*this); }
void TClassMethod::Accept(TClassMemberVisitor& visitor) { visitor.VisitMethod(*this); }
void TClassProperty::Accept(TClassMemberVisitor& visitor) { visitor.VisitProperty(*this); }

void TClassMethod::SetName(const std::string& name) {
    Name = name;
    if (OnNameChanged) OnNameChanged(*this);
}

int TClassMethod::AddParam(const std::string& name, const std::string& typeName,
                           const std::string& defaultValue) {
    std::string text = name;
    if (!typeName.empty()) text += ":" + typeName;
    if (!defaultValue.empty()) text += "=" + defaultValue;
    Params.push_back(text);
    // Returns the new count, one more than the new parameter's index.
    return static_cast<int>(Params.size());
}

TClassField* TClassDef::AddField() { return Fields.Append(std::make_unique<TClassField>()); }

TClassMethod* TClassDef::AddMethod() {
    auto* method = Methods.Append(std::make_unique<TClassMethod>());
    // The callback keeps this class's address, so renaming the method checks it against this
    // class's methods.
    method->OnNameChanged = [this](TClassMethod& changed) { CheckOverload(changed); };
    return method;
}

TClassProperty* TClassDef::AddProperty() {
    return Properties.Append(std::make_unique<TClassProperty>());
}

void TClassDef::CheckOverload(TClassMethod& changed) {
    bool any = false;
    for (const auto& other : Methods) {
        // With Load, Save and a third method renamed Load, both Load methods get mdOverload; a
        // name found nowhere else sets nothing, and the bit is never cleared here.
        if (other.get() == &changed || other->GetName() != changed.GetName()) continue;
        other->Directives |= mdOverload;
        any = true;
    }
    if (any) changed.Directives |= mdOverload;
}

TClassDef* TUnitDef::AddClass() { return Classes.Append(std::make_unique<TClassDef>()); }
TCodeSnippet* TUnitDef::AddCodeSnippet() {
    return CodeSnippets.Append(std::make_unique<TCodeSnippet>());
}
TConstDef* TUnitDef::AddConst() { return Consts.Append(std::make_unique<TConstDef>()); }
TFunctionDef* TUnitDef::AddFunction(const std::string& name) { return Functions.Add(name); }
TImportDef* TUnitDef::AddImport() { return Imports.Append(std::make_unique<TImportDef>()); }
TProcedureDef* TUnitDef::AddProcedure(const std::string& name) { return Procedures.Add(name); }
TTypeDef* TUnitDef::AddType() { return Types.Append(std::make_unique<TTypeDef>()); }
TVarDef* TUnitDef::AddVar() { return Vars.Append(std::make_unique<TVarDef>()); }

}  // namespace wf
