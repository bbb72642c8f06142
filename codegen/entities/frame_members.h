#pragma once
// Entity classes of projects built on frame classes: each column is a plain typed property of the
// object (O.M instead of O.M.Value), read and written through the member list of uDBObject's
// TDBObject by the member's position.
#include <string>

namespace wf {

struct FramePropertyType {
    std::string pascalType;  // Integer, Int64, Double, TDateTime, Boolean, string, TMemoryStream
    std::string reader;      // TDBObject's indexed getter
    std::string writer;      // its indexed setter
};

// The property type of a column whose runtime field class is metaClass.
FramePropertyType framePropertyType(const std::string& metaClass);

}  // namespace wf
