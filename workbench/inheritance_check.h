#pragma once
// The inheritance check ("检查继承关系" in the object list, the check box of the batch field dialog):
// a field is marked when its meta class is not the one the type map gives its column by default,
// so a user sees every class chosen by hand.
#include <string_view>

namespace wf {

class TDataTypeMap;
class TFieldProperty;

// metaClass: the class the field has, or is being given.
bool inheritanceDiffers(const TFieldProperty& field, std::string_view metaClass, const TDataTypeMap& map);

}  // namespace wf
