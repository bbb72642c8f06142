#include "workbench/inheritance_check.h"

#include "base/text_case.h"
#include "schema/field_property.h"
#include "schema/stores/data_type_map.h"

namespace wf {

bool inheritanceDiffers(const TFieldProperty& field, std::string_view metaClass, const TDataTypeMap& map) {
    // Precision and scale count: an exact decimal's default class depends on them.
    return !sameText(metaClass, map.DataTypeToMetaField(field.DataType, field.Length, field.Scale));
}

}  // namespace wf
