#pragma once
// The pieces of a data-entry form's unit, shared by the files that write its methods. Internal to
// the data-entry form generator.
#include <string>
#include <vector>

#include "codegen/forms/frame_text.h"
#include "codegen/forms/input_form_generator.h"
#include "codegen/writer/code_model.h"

namespace wf::input_unit {

// The names a method body needs, fixed once per unit.
struct UnitNames {
    const TInputFormGenerator& g;
    std::string O;       // the object property (and the name of the table's object)
    std::string TC;      // its class, T<O>
    std::string FO;      // the field that holds it, F<O>

    explicit UnitNames(const TInputFormGenerator& generator);
    // O.M of a field.
    std::string om(const InputFieldControl& fc) const { return O + "." + fc.member; }
    // F<R>: the lookup object of a field's referenced table.
    std::string lookup(const InputFieldControl& fc) const;
    // The field holding the lookup object of a referenced class: F<R>, or F<O>Lookup when a table
    // refers to itself (F<O> holds the edited object).
    std::string lookupField(const std::string& referencedClass) const;
    // The control a field's meta class chooses (no option control): edits, memo, check box, viewer.
    static bool byMetaClass(const InputFieldControl& fc);
};

// Meta class families.
bool isInteger(const FormField& f);
bool isNumeric(const FormField& f);  // TNumericF or a descendant, integers included
bool is(const FormField& f, const char* exactClass);
// The TField accessor that reads a key column of the class's type from a data set.
std::string fieldAccessor(const FormField& f);

TStrings setDataBody(const UnitNames& n);
TStrings getDataBody(const UnitNames& n);
bool getDataNeedsText(const UnitNames& n);  // GetData declares "s:string"

// Child relation methods: name -> body, in the unit's order, and the per-child query handlers.
struct MethodText {
    std::string name;
    std::uint8_t visibility;
    std::uint8_t kind;
    std::vector<std::pair<std::string, std::string>> params;
    std::string resultType;
    TStrings body;
    bool override_ = false;
};
std::vector<MethodText> relationMethods(const UnitNames& n);

// The frame-classes variant: the object's columns are plain typed properties.
std::string framePlainType(const FormField& f);  // the property's Pascal type
std::string frameFillStrings(const UnitNames& n, const InputFieldControl& fc);
TStrings frameSetDataBody(const UnitNames& n);
TStrings frameGetDataBody(const UnitNames& n);
std::vector<MethodText> frameFileMethods(const UnitNames& n);
std::vector<MethodText> fileMethods(const UnitNames& n);  // per blob field
std::vector<MethodText> failListMethods();               // when a blob field exists

}  // namespace wf::input_unit
