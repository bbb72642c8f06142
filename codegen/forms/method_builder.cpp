#include "codegen/forms/method_builder.h"

namespace wf {

TClassMethod& addMethod(TClassDef& cls, const MethodSpec& spec, TStrings body) {
    TClassMethod* method = cls.AddMethod();
    method->Kind = spec.kind;
    method->Visibility = spec.visibility;
    method->Directives = spec.directives;
    method->ResultType = spec.resultType;
    method->SetName(spec.name);
    for (const auto& [name, type] : spec.params) method->AddParam(name, type);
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
