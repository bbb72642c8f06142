/*
 * Decides whether one runtime field class is another or descends from it, by walking a fixed
 * child-to-parent table upward from the given class name.
 */
#include "codegen/forms/meta_classes.h"

#include "codegen/writer/text_util.h"

namespace wf {

namespace {
struct Parent {
    const char* cls;
    const char* parent;
};
const Parent kParents[] = {
    {"TNumericF", "TMetaField"},  {"TIntegerF", "TNumericF"},  {"TByteF", "TIntegerF"},
    {"TWordF", "TIntegerF"},      {"TLongWordF", "TIntegerF"}, {"TInt8F", "TIntegerF"},
    {"TInt16F", "TIntegerF"},     {"TInt32F", "TIntegerF"},    {"TInt64F", "TIntegerF"},
    {"TFloatF", "TNumericF"},     {"TDoubleF", "TFloatF"},     {"TSingleF", "TFloatF"},
    {"TExtendedF", "TFloatF"},    {"TCurrencyF", "TNumericF"}, {"TBoolF", "TMetaField"},
    {"TStringF", "TMetaField"},   {"TTextF", "TStringF"},      {"TBinaryF", "TMetaField"},
    {"TBlobF", "TMetaField"},     {"TDateTimeF", "TMetaField"}, {"TDateF", "TDateTimeF"},
    {"TTimeF", "TDateTimeF"},
};

const char* parentOf(const std::string& cls) {
    for (const auto& p : kParents)
        if (sameText(p.cls, cls)) return p.parent;
    return nullptr;
}
}  // namespace

bool isMetaClassOf(const std::string& metaClass, const std::string& ancestor) {
    std::string current = metaClass;
    // Each step compares the current name with ancestor before moving to its parent, so for
    // "TDoubleF" and "TNumericF" the walk goes TDoubleF, TFloatF, TNumericF and answers true. A
    // class with no table entry, TMetaField included, ends the walk with false once it fails to
    // match, and an empty metaClass gives false at once. The longest chain in the table is four
    // names, well inside the cap of eight.
    for (int depth = 0; depth < 8 && !current.empty(); ++depth) {
        if (sameText(current, ancestor)) return true;
        const char* parent = parentOf(current);
        if (!parent) return false;
        current = parent;
    }
    return false;
}

}  // namespace wf
