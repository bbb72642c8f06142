#pragma once
// Adding a method with its whole body to a class of the code model in one call.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "codegen/writer/code_model.h"

namespace wf {

struct MethodHeading {
    std::string name;
    std::uint8_t visibility = cvPublished;
    std::uint8_t kind = mkProcedure;
    std::string resultType;                               // functions only
    std::vector<std::pair<std::string, std::string>> params;  // name (with var/const), type
    std::uint8_t directives = 0;
};

TClassMethod& addMethod(TClassDef& cls, const MethodHeading& entry, TStrings body);
TClassField& addField(TClassDef& cls, const std::string& name, const std::string& type,
                      std::uint8_t visibility = cvPublished);

}  // namespace wf
