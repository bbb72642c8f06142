/*
 * Creates a method or field on a code-model class in one call, filling it from the given heading
 * or arguments and returning a reference to the object the class itself created.
 */
#include "codegen/forms/method_builder.h"

namespace wf {

TClassMethod& addMethod(TClassDef& cls, const MethodHeading& entry, TStrings body) {
    TClassMethod* method = cls.AddMethod();
    method->Kind = entry.kind;
    method->Visibility = entry.visibility;
    method->Directives = entry.directives;
    method->ResultType = entry.resultType;
    method->SetName(entry.name);
    // Parameters are added in the order the heading lists them, so that order is the order of the
    // generated signature.
    for (const auto& [name, type] : entry.params) method->AddParam(name, type);
    method->Body = std::move(body);
    return *method;
}

TClassField& addField(TClassDef& cls, const std::string& name, const std::string& type, std::uint8_t visibility) {
    TClassField* field = cls.AddField();
    field->Prefix.clear();
    field->SetName(name);
    field->TypeName = type;
    field->Visibility = visibility;
    return *field;
}

}  // namespace wf
