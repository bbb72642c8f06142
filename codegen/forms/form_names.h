#pragma once
// The one place that names what the form generators write: classes and objects of tables (as the
// entity unit names them), members of fields, form, unit and field names derived from them, and the
// component names of one form, which must be distinct valid identifiers whatever the schema holds.
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/entities/entity_generator.h"
#include "codegen/forms/form_schema.h"
#include "codegen/writer/pascal_identifier.h"

namespace wf {

// The name of a form the project names by a setting (main, login): the name itself when it starts
// with "frm" (any case), else "frm" + the name. Its class is "T" + that name.
std::string formNameOf(const std::string& name);

class FormNames {
public:
    // Resolves the entity names of every table of the schema, exactly as the entity unit does.
    FormNames(const FormSchema& schema, const EntityUnitSettings& settings);

    // T<O>: the table's class in the entity unit; a table outside the schema gets "T" + its name
    // made an identifier.
    std::string className(const std::string& tableName) const;
    // O: the class name without its first character.
    std::string objectName(const std::string& tableName) const { return className(tableName).substr(1); }
    // F<O>: the form field that holds an object of the table.
    std::string objectField(const std::string& tableName) const { return "F" + objectName(tableName); }
    // M: the property of a field in the entity class (blanks as "_", renamed where needed).
    std::string member(const std::string& tableName, const std::string& fieldName) const;
    std::string inputFormName(const std::string& tableName) const { return "frm" + objectName(tableName) + "_Input"; }
    std::string inputUnitName(const std::string& tableName) const { return "unt" + objectName(tableName) + "_Input"; }
    std::string browseFormName(const std::string& tableName) const { return "frm" + objectName(tableName) + "_Browse"; }
    std::string browseUnitName(const std::string& tableName) const { return "unt" + objectName(tableName) + "_Browse"; }

private:
    const FormSchema& schema_;
    EntityNames names_;
    std::unordered_map<std::string, int> tableIndex_;  // upper-cased name -> first table of that name
    int indexOf(const std::string& tableName) const;
};

// Component names of one form. Every name taken is distinct from the others (without case) and
// from Pascal's reserved words; a clash gets "_2", "_3", ... as the identifier resolver does.
class ComponentNames {
public:
    // Names the form's base class or its own code declares, which components may not take.
    void reserve(const std::string& name) { scope_.reserve(name); }
    std::string take(const std::string& candidate) { return scope_.resolve(candidate); }

private:
    PascalIdentifierResolver scope_;
};

}  // namespace wf
