#pragma once
// Pieces of generated text shared by the data-entry and browse units of frame-class projects.
#include <string>

#include "codegen/forms/form_schema.h"

namespace wf {

// A column's name as a Pascal literal: frame objects and data sets name columns so.
std::string frameColumn(const FormField& f);

// The line that fills a control's items from a lookup object (lookup = "F" + R): keyed by the
// referenced key column, showing its value column, or the key itself when the reference stores
// what it shows; rows whose shown column is empty are left out.
std::string frameFillStrings(const FormSchema& schema, const FormField& f, const std::string& lookup,
                             const std::string& control);

}  // namespace wf
