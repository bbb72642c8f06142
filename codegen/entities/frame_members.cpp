/*
 * Maps a runtime field class name to three things for a frame-class property: the Pascal property
 * type, and the indexed getter and setter on TDBObject. Names are compared with sameText, so case
 * does not matter, and any class not listed here falls back to string access.
 */
#include "codegen/entities/frame_members.h"

#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// True when name equals any of the given names under sameText; an empty list gives false.
bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (sameText(name, n)) return true;
    return false;
}

}  // namespace

FramePropertyType framePropertyType(const std::string& metaClass) {
    if (sameText(metaClass, "TBoolF")) return {"Boolean", "GetBoolProp", "SetBoolProp"};
    if (sameText(metaClass, "TInt64F")) return {"Int64", "GetInt64Prop", "SetInt64Prop"};
    if (oneOf(metaClass, {"TByteF", "TWordF", "TLongWordF", "TInt8F", "TInt16F", "TInt32F"}))
        return {"Integer", "GetIntProp", "SetIntProp"};
    if (oneOf(metaClass, {"TFloatF", "TSingleF", "TDoubleF", "TExtendedF", "TCurrencyF"}))
        return {"Double", "GetFloatProp", "SetFloatProp"};
    if (oneOf(metaClass, {"TDateTimeF", "TDateF", "TTimeF"})) return {"TDateTime", "GetDateProp", "SetDateProp"};
    if (sameText(metaClass, "TBlobF")) return {"TMemoryStream", "GetStreamProp", "SetStreamProp"};
    // The fallback for every other class name, for example "TStringF", "TTextF" or an unknown
    // class, is a string property.
    return {"string", "GetStrProp", "SetStrProp"};
}

}  // namespace wf
